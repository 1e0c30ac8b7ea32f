// The pulse decoder on arbitrary bytes: a value or the one whole-document failure, the same
// records every time, and no decoded field outside what its reading rule can give.

#include "feed/dates.h"
#include "feed/records.h"
#include "fuzzcheck.h"

#include <cmath>
#include <QByteArray>
#include <simdjson.h>

namespace {

const Time now = Time(std::chrono::seconds(1'741'089'600));

bool isWebUrl(const std::optional<QUrl>& url)
{
    if (!url)
        return true;
    const QString scheme = url->scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url->isRelative();
}

// A JSON object whose "items" is an array: the one shape that is a list.
bool isListDocument(const uint8_t* data, size_t size)
{
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    simdjson::dom::element items;
    const simdjson::padded_string padded(reinterpret_cast<const char*>(data), size);
    return parser.parse(padded).get(root) == simdjson::SUCCESS && root.is_object() &&
           root["items"].get(items) == simdjson::SUCCESS && items.is_array();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const std::optional<Pulse> first = Pulse::decode(bytes, now);
    const std::optional<Pulse> second = Pulse::decode(bytes.toByteArray(), now);
    FUZZ_CHECK(first.has_value() == second.has_value());
    // A document with a list is a pulse, one without is not; nothing inside it fails the whole.
    FUZZ_CHECK(first.has_value() == isListDocument(data, size));
    if (!first)
        return 0;
    FUZZ_CHECK(*first == *second);
    FUZZ_CHECK(first->asOfKnown || first->asOf == now);
    FUZZ_CHECK(qHash(first->items) == qHash(second->items));

    for (const PulseItem& item : first->items) {
        FUZZ_CHECK(CVEID::normalized(item.cveID) == item.cveID);
        FUZZ_CHECK(int(item.momentum) >= -2 && int(item.momentum) <= 2);
        FUZZ_CHECK(!item.cvss || std::isfinite(*item.cvss));
        FUZZ_CHECK(isWebUrl(item.url));
    }
    for (const QList<TVIRecord>* list : {&first->tvi, &first->tviEvents}) {
        for (const TVIRecord& record : *list) {
            FUZZ_CHECK(record.tier == record.tier.toUpper());
            FUZZ_CHECK(!record.repoName || !record.repoName->isEmpty());
            FUZZ_CHECK(isWebUrl(record.url));
        }
    }

    (void)first->totalLast24h();
    return 0;
}

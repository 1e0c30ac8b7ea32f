// The pulse decoder on arbitrary bytes: a value or the one whole-document failure, the same
// records every time, and no decoded field outside what its reading rule can give.

#include "feed/dates.h"
#include "feed/records.h"
#include "fuzzcheck.h"

#include <algorithm>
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

// What plain simdjson makes of the bytes: not JSON (or what it refuses, such as a BOM or a wide
// integer, which the decoder reads), an object without an "items" array, or one with.
enum class Shape
{
    unknown,
    noList,
    list
};

Shape shapeOf(const uint8_t* data, size_t size)
{
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    simdjson::dom::element items;
    const simdjson::padded_string padded(reinterpret_cast<const char*>(data), size);
    if (parser.parse(padded).get(root) != simdjson::SUCCESS || !root.is_object())
        return Shape::unknown;
    return root["items"].get(items) == simdjson::SUCCESS && items.is_array() ? Shape::list : Shape::noList;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const std::optional<Pulse> first = Pulse::decode(bytes, now);
    const std::optional<Pulse> second = Pulse::decode(bytes.toByteArray(), now);
    FUZZ_CHECK(first.has_value() == second.has_value());
    // A document with a list is a pulse, one without is not; nothing inside it fails the whole.
    if (const Shape shape = shapeOf(data, size); shape != Shape::unknown)
        FUZZ_CHECK(first.has_value() == (shape == Shape::list));
    if (!first)
        return 0;
    FUZZ_CHECK(*first == *second);
    FUZZ_CHECK(first->asOfKnown || first->asOf == now);
    FUZZ_CHECK(qHash(first->items) == qHash(second->items));
    FUZZ_CHECK(first->recentHours >= 0 && first->totalLast24h() >= 0);

    for (const PulseItem& item : first->items) {
        FUZZ_CHECK(CVEID::normalized(item.cveID) == item.cveID);
        FUZZ_CHECK(int(item.momentum) >= -2 && int(item.momentum) <= 2);
        FUZZ_CHECK(!item.cvss || (*item.cvss >= 0 && *item.cvss <= 10));
        FUZZ_CHECK(item.signals24h >= 0 && item.recent >= 0 && item.baseline >= 0);
        FUZZ_CHECK(std::all_of(item.hourly.cbegin(), item.hourly.cend(), [](qint64 n) { return n >= 0; }));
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

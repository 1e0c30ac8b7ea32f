// The home page on arbitrary bytes: the cutter that reads the page's bytes agrees with the one
// that reads its text, and the payload decodes to a board or the one whole-document failure,
// the same every time.

#include "feed/records.h"
#include "fuzzcheck.h"

#include <cmath>
#include <QByteArray>
#include <QStringDecoder>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView page(data, qsizetype(size));

    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString html = decoder.decode(page);
    const std::optional<QByteArray> fromBytes = HotBoard::payloadFromPage(page);
    if (decoder.hasError()) {
        FUZZ_CHECK(!fromBytes);
    } else {
        FUZZ_CHECK(fromBytes == HotBoard::payload(html));
    }

    // The payload when there is one, else the bytes themselves as a board snapshot would be.
    const QByteArrayView json = fromBytes ? QByteArrayView(*fromBytes) : page;
    if (fromBytes)
        FUZZ_CHECK(!fromBytes->isEmpty() && fromBytes->trimmed() == *fromBytes);

    const std::optional<HotBoard> first = HotBoard::decode(json);
    const std::optional<HotBoard> second = HotBoard::decode(json.toByteArray());
    FUZZ_CHECK(first.has_value() == second.has_value());
    if (!first)
        return 0;
    FUZZ_CHECK(*first == *second);
    FUZZ_CHECK(qHash(first->items) == qHash(second->items));

    for (const HotItem& item : first->items) {
        FUZZ_CHECK(item.cveID == item.cveID.toUpper());
        FUZZ_CHECK(!item.cvss || (*item.cvss >= 0 && *item.cvss <= 10));
        FUZZ_CHECK(!item.epss || (*item.epss >= 0 && *item.epss <= 1));
        FUZZ_CHECK(!item.codeCount || *item.codeCount >= 0);
        FUZZ_CHECK(item.referencesToday >= 0 && item.sourcesToday >= 0 && item.postsToday >= 0 &&
                   item.linksToday >= 0);
        for (const Report& report : item.reports) {
            FUZZ_CHECK(!report.title || !report.title->isEmpty());
            FUZZ_CHECK(!report.label || !report.label->isEmpty());
            // Only a link whose whole host is "www." leaves an empty domain.
            FUZZ_CHECK(!report.domain || !report.domain->isEmpty() ||
                       (report.url && report.url->host() == QLatin1String("www.")));
            FUZZ_CHECK(report.kind == Report::Kind::link || report.kind == Report::Kind::post);
        }
    }
    return 0;
}

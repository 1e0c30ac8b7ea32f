/*
 * Converts severities, momenta and report kinds between enum values and text or numbers, sums the
 * tail of a pulse series, and hashes the feed records. One severity table, in rawValue, serves
 * writing, labelling and parsing, so a spelling changed there changes in all three; the translated
 * word has its own switch. Parsers return no value for input they don't recognise and leave the
 * fallback to the caller.
 */
#include "records.h"

#include "hashing.h"

#include <limits>
#include <QCoreApplication>

namespace {
// Gives the free functions below a tr() whose translation context is "Severity"; existing
// translations are looked up under that name, so changing it would lose them.
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(Severity)
};
} // namespace

namespace SeverityText {

QString word(Severity severity)
{
    switch (severity) {
    case Severity::critical:
        //: A CVE's severity, in lower case as in "critical 9.8"
        return Tr::tr("critical");
    case Severity::high:
        //: A CVE's severity, in lower case as in "high 7.5"
        return Tr::tr("high");
    case Severity::medium:
        //: A CVE's severity, in lower case as in "medium 5.0"
        return Tr::tr("medium");
    case Severity::low:
        //: A CVE's severity, in lower case as in "low 2.1"
        return Tr::tr("low");
    case Severity::unknown:
        // Leaving the switch lets the final return also cover a value outside the enumerators.
        break;
    }
    //: A CVE with no severity yet
    return Tr::tr("unscored");
}

QString rawValue(Severity severity)
{
    switch (severity) {
    case Severity::critical:
        return QStringLiteral("critical");
    case Severity::high:
        return QStringLiteral("high");
    case Severity::medium:
        return QStringLiteral("medium");
    case Severity::low:
        return QStringLiteral("low");
    case Severity::unknown:
        break;
    }
    return QStringLiteral("unknown");
}

QString label(Severity severity)
{
    // The label doesn't round-trip: fromRawValue accepts "unknown" but not "unscored".
    return severity == Severity::unknown ? QStringLiteral("unscored") : rawValue(severity);
}

std::optional<Severity> fromRawValue(QStringView raw)
{
    // The match is exact and case-sensitive: "High" gives no value, while "unknown" gives
    // Severity::unknown.
    for (Severity severity : allSeverities) {
        if (raw == rawValue(severity))
            return severity;
    }
    return std::nullopt;
}

} // namespace SeverityText

namespace MomentumValue {

std::optional<Momentum> fromRawValue(qint64 raw)
{
    // The range is checked at 64 bits before narrowing; otherwise 4294967297 would become 1 and
    // pass as rising.
    if (raw < -2 || raw > 2)
        return std::nullopt;
    return Momentum(int(raw));
}

} // namespace MomentumValue

QString Report::rawValue(Kind kind)
{
    return kind == Kind::post ? QStringLiteral("post") : QStringLiteral("link");
}

std::optional<Report::Kind> Report::kindFromRawValue(QStringView raw)
{
    if (raw == u"link")
        return Kind::link;
    if (raw == u"post")
        return Kind::post;
    return std::nullopt;
}

qint64 Pulse::totalLast24h() const
{
    // The size is signed, so 10 points give -14, raised to 0; 30 points start at index 6. Position
    // in the series decides, not each point's time.
    const qsizetype first = std::max<qsizetype>(0, series.size() - 24);
    qint64 sum = 0;
    for (qsizetype i = first; i < series.size(); ++i) {
        // On overflow the builtin stores a wrapped sum, which is replaced by a limit. Overflow
        // needs both operands of the same sign, so the point's sign picks the end.
        if (__builtin_add_overflow(sum, series[i].total, &sum))
            sum =
                series[i].total > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    }
    return sum;
}

size_t qHash(const PulsePoint& value, size_t seed) noexcept
{
    return Hashing::fields(seed, value.t, value.total);
}

size_t qHash(const PulseItem& value, size_t seed) noexcept
{
    return Hashing::fields(seed, value.cveID, value.title, value.severity, value.cvss, value.inKEV,
                           value.signals24h, value.recent, value.baseline, value.momentum, value.isNew,
                           value.hourly, value.url);
}

size_t qHash(const TVIRecord& value, size_t seed) noexcept
{
    return Hashing::fields(seed, value.tviID, value.tier, value.title, value.description, value.repoName,
                           value.detectedAt, value.url);
}

size_t qHash(const Report& value, size_t seed) noexcept
{
    return Hashing::fields(seed, value.id, value.kind, value.title, value.url, value.domain, value.label,
                           value.publishedAt);
}

size_t qHash(const HotItem& value, size_t seed) noexcept
{
    // Equality compares every member, so a field added to the struct belongs here too, or items
    // differing only in it will collide.
    return Hashing::fields(seed, value.cveID, value.title, value.heat, value.referencesToday,
                           value.sourcesToday, value.postsToday, value.linksToday, value.hotTopic,
                           value.severity, value.cvss, value.threatScore, value.epss, value.inKEV,
                           value.codeCount, value.domains, value.lastSeen, value.reports);
}

#include "records.h"

#include <limits>
#include <QCoreApplication>

namespace {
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
    return severity == Severity::unknown ? QStringLiteral("unscored") : rawValue(severity);
}

std::optional<Severity> fromRawValue(QStringView raw)
{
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
    const qsizetype first = std::max<qsizetype>(0, series.size() - 24);
    qint64 sum = 0;
    for (qsizetype i = first; i < series.size(); ++i) {
        if (__builtin_add_overflow(sum, series[i].total, &sum))
            sum =
                series[i].total > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    }
    return sum;
}

namespace {

// Chained like boost::hash_combine so that the order of fields matters.
struct Hasher
{
    size_t seed;

    void add(size_t h) { seed ^= h + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); }
    void add(const QString& v) { add(qHash(v)); }
    void add(qint64 v) { add(qHash(v)); }
    void add(bool v) { add(size_t(v ? 0x51 : 0x17)); }
    void add(double v) { add(qHash(v == 0 ? 0.0 : v)); }
    void add(Time v) { add(qHash(qint64(v.time_since_epoch().count()))); }
    void add(const QUrl& v) { add(qHash(v)); }
    void add(Severity v) { add(qHash(int(v))); }
    void add(Momentum v) { add(qHash(int(v))); }
    void add(Report::Kind v) { add(qHash(int(v))); }
    template <typename T> void add(const std::optional<T>& v)
    {
        if (v) {
            add(size_t(1));
            add(*v);
        } else {
            add(size_t(0));
        }
    }
    template <typename T> void add(const QList<T>& list)
    {
        add(qHash(list.size()));
        for (const T& element : list)
            addElement(element);
    }
    template <typename T> void addElement(const T& element)
    {
        if constexpr (std::is_same_v<T, Report>)
            add(qHash(element));
        else
            add(element);
    }
};

} // namespace

size_t qHash(const PulsePoint& value, size_t seed) noexcept
{
    Hasher h{seed};
    h.add(value.t);
    h.add(value.total);
    return h.seed;
}

size_t qHash(const PulseItem& value, size_t seed) noexcept
{
    Hasher h{seed};
    h.add(value.cveID);
    h.add(value.title);
    h.add(value.severity);
    h.add(value.cvss);
    h.add(value.inKEV);
    h.add(value.signals24h);
    h.add(value.recent);
    h.add(value.baseline);
    h.add(value.momentum);
    h.add(value.isNew);
    h.add(value.hourly);
    h.add(value.url);
    return h.seed;
}

size_t qHash(const TVIRecord& value, size_t seed) noexcept
{
    Hasher h{seed};
    h.add(value.tviID);
    h.add(value.tier);
    h.add(value.title);
    h.add(value.description);
    h.add(value.repoName);
    h.add(value.detectedAt);
    h.add(value.url);
    return h.seed;
}

size_t qHash(const Report& value, size_t seed) noexcept
{
    Hasher h{seed};
    h.add(value.id);
    h.add(value.kind);
    h.add(value.title);
    h.add(value.url);
    h.add(value.domain);
    h.add(value.label);
    h.add(value.publishedAt);
    return h.seed;
}

size_t qHash(const HotItem& value, size_t seed) noexcept
{
    Hasher h{seed};
    h.add(value.cveID);
    h.add(value.title);
    h.add(value.heat);
    h.add(value.referencesToday);
    h.add(value.sourcesToday);
    h.add(value.postsToday);
    h.add(value.linksToday);
    h.add(value.hotTopic);
    h.add(value.severity);
    h.add(value.cvss);
    h.add(value.threatScore);
    h.add(value.epss);
    h.add(value.inKEV);
    h.add(value.codeCount);
    h.add(value.domains);
    h.add(value.lastSeen);
    h.add(value.reports);
    return h.seed;
}

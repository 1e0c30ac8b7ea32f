#pragma once

#include "time.h"

#include <array>
#include <optional>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <QUrl>

// Declared from the lowest to the highest so that the built-in comparison operators give the
// product's ordering (unknown < low < medium < high < critical); `allSeverities` keeps the
// enumeration order of the raw values.
enum class Severity
{
    unknown = 0,
    low = 1,
    medium = 2,
    high = 3,
    critical = 4
};

inline constexpr std::array<Severity, 5> allSeverities{Severity::critical, Severity::high, Severity::medium,
                                                       Severity::low, Severity::unknown};

namespace SeverityText {
QString rawValue(Severity severity);
// The word screens show: the raw value, except "unscored" for unknown.
QString label(Severity severity);
// The same word in the user's language, for people rather than files.
QString word(Severity severity);
std::optional<Severity> fromRawValue(QStringView raw);
} // namespace SeverityText

enum class Momentum : int
{
    coolingFast = -2,
    cooling = -1,
    steady = 0,
    rising = 1,
    surging = 2
};

inline constexpr std::array<Momentum, 5> allMomenta{Momentum::coolingFast, Momentum::cooling,
                                                    Momentum::steady, Momentum::rising, Momentum::surging};

namespace MomentumValue {
std::optional<Momentum> fromRawValue(qint64 raw);
} // namespace MomentumValue

struct PulsePoint
{
    Time t{};
    qint64 total = 0;

    bool operator==(const PulsePoint&) const = default;
};

struct PulseItem
{
    QString cveID;
    QString title;
    Severity severity = Severity::unknown;
    std::optional<double> cvss;
    bool inKEV = false;
    qint64 signals24h = 0;
    qint64 recent = 0;
    qint64 baseline = 0;
    Momentum momentum = Momentum::steady;
    bool isNew = false;
    QList<qint64> hourly;
    std::optional<QUrl> url;

    const QString& id() const { return cveID; }
    bool operator==(const PulseItem&) const = default;
};

struct TVIRecord
{
    QString tviID;
    QString tier;
    QString title;
    QString description;
    std::optional<QString> repoName;
    std::optional<Time> detectedAt;
    std::optional<QUrl> url;

    const QString& id() const { return tviID; }
    bool operator==(const TVIRecord&) const = default;
};

struct Pulse
{
    Time asOf{};
    // False when the document gave no usable time: `asOf` then holds the time it was fetched.
    bool asOfKnown = true;
    qint64 recentHours = 6;
    QList<PulsePoint> series;
    QList<PulseItem> items;
    bool fromYesterday = false;
    QList<TVIRecord> tvi;
    QList<TVIRecord> tviEvents;

    bool operator==(const Pulse&) const = default;

    // The document's own time, for machine formats that must not pass the fetch time off as it.
    std::optional<Time> knownAsOf() const { return asOfKnown ? std::optional(asOf) : std::nullopt; }

    // Tolerant decoding of the pulse feed. Fails (no value) when the bytes are not JSON, the top
    // level is not an object or it has no "items" array (an error body such as {"error": …} is
    // no list, not an empty one). `now`, the time of the fetch, stands in for an unusable "as_of".
    static std::optional<Pulse> decode(QByteArrayView json, Time now);

    // The same document moved in time so that its asOf is `to`; relations inside stay intact.
    Pulse rebased(Time to) const;

    // Sum of `total` over the last 24 points of the series (all of them when fewer), saturating.
    qint64 totalLast24h() const;
};

struct Report
{
    enum class Kind
    {
        link,
        post
    };

    QString id;
    Kind kind = Kind::link;
    std::optional<QString> title;
    std::optional<QUrl> url;
    std::optional<QString> domain;
    std::optional<QString> label;
    std::optional<Time> publishedAt;

    bool operator==(const Report&) const = default;

    static QString rawValue(Kind kind);
    static std::optional<Kind> kindFromRawValue(QStringView raw);
};

struct HotItem
{
    QString cveID;
    QString title;
    std::optional<qint64> heat;
    qint64 referencesToday = 0;
    qint64 sourcesToday = 0;
    qint64 postsToday = 0;
    qint64 linksToday = 0;
    bool hotTopic = false;
    Severity severity = Severity::unknown;
    std::optional<double> cvss;
    qint64 threatScore = 0;
    // Heat, EPSS and the code count are absent when the board gave none it could stand behind
    // (missing, unreadable, out of range), so the history keeps no made-up 0; screens show 0.
    std::optional<double> epss;
    bool inKEV = false;
    std::optional<qint64> codeCount;
    QStringList domains;
    std::optional<Time> lastSeen;
    QList<Report> reports;

    const QString& id() const { return cveID; }
    bool operator==(const HotItem&) const = default;
};

struct HotBoard
{
    std::optional<Time> asOf;
    std::optional<QString> day;
    QList<HotItem> items;

    bool operator==(const HotBoard&) const = default;

    // Tolerant decoding of the board JSON (the payload cut from the home page, or the snapshot).
    static std::optional<HotBoard> decode(QByteArrayView json);

    // The JSON inside the first element marked id="hot-payload" of the home page, trimmed.
    static std::optional<QByteArray> payload(QStringView html);
    // The same cut straight from the page's bytes, without decoding the whole page to UTF-16;
    // no value also when the bytes are not valid UTF-8.
    static std::optional<QByteArray> payloadFromPage(QByteArrayView page);

    // The same document shifted by `to - from`; its day becomes the UTC day of `to`.
    HotBoard rebased(Time from, Time to) const;
};

// Hashes cover every field; a score of -0.0 hashes like 0.0.
size_t qHash(const PulsePoint& value, size_t seed = 0) noexcept;
size_t qHash(const PulseItem& value, size_t seed = 0) noexcept;
size_t qHash(const TVIRecord& value, size_t seed = 0) noexcept;
size_t qHash(const Report& value, size_t seed = 0) noexcept;
size_t qHash(const HotItem& value, size_t seed = 0) noexcept;

#pragma once

#include "feed/time.h"

#include <array>
#include <optional>
#include <QList>
#include <QString>
#include <QStringView>

// One CVE's place on the list in one hour, with the board's figures where it had them. Absent
// figures stay absent: an hour without EPSS is not an EPSS of 0.
struct ChangeRow
{
    Time hour{};
    QString cveID;
    qint64 rank = 0;
    qint64 signalsToday = 0;
    std::optional<qint64> heat;
    std::optional<double> epss;
    std::optional<qint64> codeCount;
    bool inKEV = false;
    QString title;

    bool operator==(const ChangeRow&) const = default;
};

// Declared from the most to the least important: the order events are listed in.
enum class ChangeKind
{
    knownExploited,
    breakout,
    newcomer,
    epssJump,
    climbed,
    left
};

inline constexpr std::array<ChangeKind, 6> allChangeKinds{ChangeKind::knownExploited, ChangeKind::breakout,
                                                          ChangeKind::newcomer,       ChangeKind::epssJump,
                                                          ChangeKind::climbed,        ChangeKind::left};

// What happened to one CVE between two moments, first seen in the hour `at`. Figures an event
// does not have stay absent.
struct Change
{
    ChangeKind kind = ChangeKind::newcomer;
    QString cveID;
    QString title;
    Time at{};
    std::optional<qint64> rank;
    std::optional<qint64> previousRank;
    std::optional<double> multiple;
    std::optional<double> epss;
    std::optional<double> previousEPSS;

    bool operator==(const Change&) const = default;
};

namespace Changes {

// How far back a CVE must have been off the list to count as new, and the days a breakout is
// measured against.
inline constexpr int lookbackDays = 7;
// A breakout needs at least this many of those days on the list to know the usual level.
inline constexpr int minimumUsualDays = 3;
inline constexpr double breakoutMultiple = 3.0;
inline constexpr qint64 climbPlaces = 10;
inline constexpr double epssRise = 0.1;
inline constexpr qint64 leftFromTop = 10;

// The events of the hours in [from, to), most important first, then by rank. `rows` are every
// kept row from at least `lookbackDays` days before `from` up to `to`, in any order; an hour
// missing from them is an hour the store has no pulse of.
QList<Change> between(const QList<ChangeRow>& rows, Time from, Time to);

// The usual level of a CVE's attention: the median of its daily peak signals on the days it was
// on the list; none from fewer than `minimumUsualDays` days or a median of 0.
std::optional<double> usualLevel(const QList<qint64>& dailyPeaks);

// The median of the CVE's daily peak signals over the `lookbackDays` UTC days before the day of
// `at`, from the days it was on the list; none with fewer than `minimumUsualDays` such days or a
// median of 0.
std::optional<double> usualSignals(const QList<ChangeRow>& cveRows, Time at);

// The machine word of a kind, as JSON and the command line write it: "new", "known_exploited"…
QString rawValue(ChangeKind kind);
std::optional<ChangeKind> kindFromRawValue(QStringView raw);

// A multiple as the user reads it: "4", "3.2", "12" (one decimal below 10, none from 10 on).
QString multipleText(double multiple);

// One line for the user: "CVE-2025-1234 is now known exploited".
QString text(const Change& change);

} // namespace Changes

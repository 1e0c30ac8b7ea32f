#pragma once

#include "feed/time.h"
#include "history/historystore.h"

#include <optional>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>

// How a CVE's place moved against the same hour yesterday, as the list rows and the detail
// header show it. Nothing shows unless the store holds yesterday's hour.
namespace RankMovement {

enum class Kind
{
    up,
    down,
    same,
    newToday
};

struct Movement
{
    Kind kind = Kind::same;
    qint64 places = 0; // up and down only

    bool operator==(const Movement&) const = default;
};

// The hour to compare a list dated `listTime` with: the same hour of the day before.
Time comparedHour(Time listTime);

// None when `yesterday` is none (the store has no list of that hour); "new today" when the CVE
// was not on it.
std::optional<Movement> movement(const QString& id, qint64 rank,
                                 const std::optional<QHash<QString, qint64>>& yesterday);

// "▲ 3", "▼ 5", "new today"; empty for the same place, which shows nothing.
QString text(const Movement& movement);
// "up 3 places since yesterday", "down 1 place since yesterday", "new on the list today",
// "same place as yesterday".
QString accessibilityLabel(const Movement& movement);

} // namespace RankMovement

// The detail page's card of the CVE's last 30 days: each day's peak signals and best rank.
namespace HistoryChart {

inline constexpr int dayCount = 30;
// The month's worst rank sits above the foot of the plot, where it would read as a day off the
// list.
inline constexpr double worstRankDepth = 0.75;

// A day of the card: absent values on a day the CVE was not on the list.
struct Day
{
    Time day{};
    std::optional<qint64> peakSignals;
    std::optional<qint64> bestRank;
    // The bar's height and the rank mark's depth as fractions of the plot: the bar against the
    // month's peak, the mark from the top (the month's best rank) to `worstRankDepth` (its
    // worst).
    double barFraction = 0;
    double rankFraction = 0;
    // Today's bar counts the hours since midnight: a day still filling, drawn apart.
    bool sinceMidnight = false;

    bool operator==(const Day&) const = default;
};

// The card shows only with at least two days kept; with fewer the page is as before.
bool isShown(const QList<HistoryDay>& days);

// The 30 days that end with `today` (any time of that day), oldest first. A kept day's bar is
// the most signals in 24 hours the CVE had that day; shortly after midnight that is still the
// day before's count, so today's bar is `todaySoFar` (the signals since midnight) when given.
QList<Day> lastDays(const QList<HistoryDay>& days, Time today,
                    std::optional<qint64> todaySoFar = std::nullopt);
// The signals of the hours since midnight (UTC, like the kept days) of a 24-hour series that
// ends with the hour of `asOf`, oldest first.
qint64 signalsSinceMidnight(const QList<qint64>& hourly, Time asOf);

QString heading(); // "last 30 days"
// What the bars and dots mean.
QString legend();
// "first seen trending 18 Dec 2026"
QString firstSeenText(Time firstDay, const QLocale& locale);
// The axis' ends: "21 Nov" and "20 Dec".
QString dayLabel(Time day, const QLocale& locale);
// The chart as one element: "Last 30 days: on the list 10 days, peak 1,204 signals on 19 Dec,
// best rank #2 on 20 Dec".
QString accessibilityLabel(const QList<Day>& days, const QLocale& locale);

} // namespace HistoryChart

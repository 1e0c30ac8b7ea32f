#pragma once

#include "feed/time.h"
#include "insight/changes.h"
#include "insight/whytrending.h"

#include <chrono>
#include <optional>
#include <QList>
#include <QString>

// The section above the today list that says what changed while the user was away.
namespace SinceLastLook {

// Away for less than this, nothing is said: the list has not changed enough to need it.
inline constexpr auto minimumAway = std::chrono::hours(6);
// Lines shown before "Show all".
inline constexpr qsizetype shortCount = 5;

// Whether opening the window at `now` tells what changed since `lastLook`: only after a look
// kept at least six hours earlier. A look ahead of the clock is no look.
bool isDue(std::optional<Time> lastLook, Time now);

// The events the section lists: at most five until the user asks for all of them.
QList<Change> shown(const QList<Change>& changes, bool all);
bool hasMore(const QList<Change>& changes, bool all);

QString title();          // "Since you last looked"
QString count(qsizetype); // "7 changes"
QString showAll();        // "Show all"
QString showFewer();      // "Show fewer"
QString dismiss();        // "Dismiss"
// What a line reads out: the line, then "opens its page".
QString lineAccessibleName(const Change& change);

} // namespace SinceLastLook

// The card on a CVE's page that explains its attention.
namespace WhyTrendingCard {

QString title(); // "why it's trending"
// The evidence for one CVE: its board item's reports, publishers and code count, and today's
// signals against the daily peaks kept for the days before (each day's peak, any order).
TrendingEvidence evidence(const std::optional<HotItem>& board, std::optional<qint64> signalsToday,
                          const QList<qint64>& earlierDailyPeaks);

} // namespace WhyTrendingCard

/*
 * Works out how a CVE's rank moved in a day and lays out its last 30 days for a chart. For
 * movement, the caller looks up the ranks of comparedHour(), movement() compares them, and the two
 * text functions word the result for the eye and for a screen reader. For the chart, lastDays()
 * spreads the kept days over fixed slots and scales them, and accessibilityLabel() sums up those
 * slots. The functions share no state.
 */
#include "rankhistory.h"

#include <algorithm>
#include <QDateTime>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

QDate dateOf(Time time)
{
    // floor rounds towards the past, so a time before 1970 also lands on its own day. No time zone
    // is applied, so the date does not depend on the machine's.
    const auto days = std::chrono::floor<std::chrono::days>(time).time_since_epoch().count();
    return QDate(1970, 1, 1).addDays(days);
}

QString places(qint64 count)
{
    return QString::number(count) + (count == 1 ? u" place"_s : u" places"_s);
}

} // namespace

Time RankMovement::comparedHour(Time listTime)
{
    return HistoryStore::hourOf(listTime) - 24h;
}

std::optional<RankMovement::Movement>
RankMovement::movement(const QString& id, qint64 rank, const std::optional<QHash<QString, qint64>>& yesterday)
{
    if (!yesterday)
        return std::nullopt;
    // Looked up with constFind because value() would give 0 for an absent CVE, which would read as
    // a fall from rank 0.
    const auto found = yesterday->constFind(id);
    if (found == yesterday->cend())
        return Movement{Kind::newToday, 0};
    // A smaller rank is a better place: 7 yesterday and 4 now is up 3. Each branch subtracts the
    // smaller from the larger, so places stays positive.
    if (*found > rank)
        return Movement{Kind::up, *found - rank};
    if (*found < rank)
        return Movement{Kind::down, rank - *found};
    return Movement{Kind::same, 0};
}

QString RankMovement::text(const Movement& movement)
{
    switch (movement.kind) {
    case Kind::up:
        return u"\u25B2 "_s + QString::number(movement.places);
    case Kind::down:
        return u"\u25BC "_s + QString::number(movement.places);
    case Kind::newToday:
        return u"new today"_s;
    case Kind::same:
        break;
    }
    return {};
}

QString RankMovement::accessibilityLabel(const Movement& movement)
{
    // Unlike text(), this has words for an unchanged place too.
    switch (movement.kind) {
    case Kind::up:
        return u"up "_s + places(movement.places) + u" since yesterday"_s;
    case Kind::down:
        return u"down "_s + places(movement.places) + u" since yesterday"_s;
    case Kind::newToday:
        return u"new on the list today"_s;
    case Kind::same:
        break;
    }
    return u"same place as yesterday"_s;
}

bool HistoryChart::isShown(const QList<HistoryDay>& days)
{
    return days.size() >= 2;
}

QList<HistoryChart::Day> HistoryChart::lastDays(const QList<HistoryDay>& days, Time today)
{
    const Time last = HistoryStore::dayOf(today);
    // Both ends count, so the first day lies 29 back: 20 December starts at 21 November.
    const Time first = last - std::chrono::days(dayCount - 1);
    QList<Day> result;
    // Every slot exists before any data goes in, so a day off the list keeps its absent values and
    // still takes its place on the axis.
    for (int i = 0; i < dayCount; ++i)
        result.append(Day{first + std::chrono::days(i), std::nullopt, std::nullopt, 0, 0});
    qint64 peak = 0;
    // Zero means no rank seen yet; a plain minimum would stay at 0.
    qint64 bestRank = 0;
    qint64 worstRank = 0;
    for (const HistoryDay& kept : days) {
        const Time day = HistoryStore::dayOf(kept.day);
        // This also keeps the index below within 0 to 29.
        if (day < first || day > last)
            continue;
        Day& slot = result[(day - first) / std::chrono::days(1)];
        slot.peakSignals = kept.peakSignals;
        slot.bestRank = kept.bestRank;
        peak = std::max(peak, kept.peakSignals);
        bestRank = bestRank == 0 ? kept.bestRank : std::min(bestRank, kept.bestRank);
        worstRank = std::max(worstRank, kept.bestRank);
    }
    // A second pass, since the peak and the worst rank are known only after all days are read.
    for (Day& day : result) {
        // With a peak of 1000, a day of 400 gets 0.4. A negative count is drawn as 0.
        if (day.peakSignals && peak > 0)
            day.barFraction = double(std::max<qint64>(*day.peakSignals, 0)) / double(peak);
        // With ranks from 2 to 10, rank 4 gets (4 - 2) / (10 - 2) = 0.25. When all ranks are equal
        // the mark stays at the top and nothing is divided by zero.
        if (day.bestRank && worstRank > bestRank)
            day.rankFraction = double(*day.bestRank - bestRank) / double(worstRank - bestRank);
    }
    return result;
}

QString HistoryChart::heading()
{
    return u"last 30 days"_s;
}

QString HistoryChart::firstSeenText(Time firstDay, const QLocale& locale)
{
    return u"first seen trending "_s + locale.toString(dateOf(firstDay), u"d MMM yyyy"_s);
}

QString HistoryChart::dayLabel(Time day, const QLocale& locale)
{
    return locale.toString(dateOf(day), u"d MMM"_s);
}

QString HistoryChart::accessibilityLabel(const QList<Day>& days, const QLocale& locale)
{
    const Day* peak = nullptr;
    const Day* best = nullptr;
    qsizetype seen = 0;
    for (const Day& day : days) {
        // lastDays() sets signals and rank together, so this one test also covers reading bestRank
        // below.
        if (!day.peakSignals)
            continue;
        ++seen;
        // The latest of equal days: what it reached most recently.
        if (!peak || *day.peakSignals >= *peak->peakSignals)
            peak = &day;
        if (!best || *day.bestRank <= *best->bestRank)
            best = &day;
    }
    // Peak and best are first set on the same day, so best is not null past this point.
    if (!peak)
        return u"Last 30 days: not on the list"_s;
    return u"Last 30 days: on the list "_s + locale.toString(seen) + (seen == 1 ? u" day"_s : u" days"_s) +
           u", peak "_s + locale.toString(*peak->peakSignals) +
           (*peak->peakSignals == 1 ? u" signal on "_s : u" signals on "_s) + dayLabel(peak->day, locale) +
           u", best rank #"_s + QString::number(*best->bestRank) + u" on "_s + dayLabel(best->day, locale);
}

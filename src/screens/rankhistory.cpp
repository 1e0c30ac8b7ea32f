#include "rankhistory.h"

#include "language/language.h"

#include <algorithm>
#include <QCoreApplication>
#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(RankHistory)
};
} // namespace
using namespace std::chrono_literals;

namespace {

// Month names come from the locale; the order of day, month and year from the translation.
QString dateFormat()
{
    //: A date's format (QLocale): day, short month name, year, as in "3 Jan 2027"
    return Tr::tr("d MMM yyyy");
}

QString dayFormat()
{
    //: A day's format (QLocale): day and short month name, as in "3 Jan"
    return Tr::tr("d MMM");
}

QDate dateOf(Time time)
{
    // floor rounds towards the past, so a time before 1970 also lands on its own day. No time zone
    // is applied, so the date does not depend on the machine's.
    const auto days = std::chrono::floor<std::chrono::days>(time).time_since_epoch().count();
    return QDate(1970, 1, 1).addDays(days);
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
        //: A CVE's movement on the list: not on yesterday's list
        return Tr::tr("new today");
    case Kind::same:
        break;
    }
    return {};
}

QString RankMovement::accessibilityLabel(const Movement& movement)
{
    switch (movement.kind) {
    case Kind::up:
        //: Read aloud: how many places a CVE moved up on the list
        return Tr::tr("up %n places since yesterday", nullptr, Language::pluralCount(movement.places));
    case Kind::down:
        //: Read aloud: how many places a CVE moved down on the list
        return Tr::tr("down %n places since yesterday", nullptr, Language::pluralCount(movement.places));
    case Kind::newToday:
        return Tr::tr("new on the list today");
    case Kind::same:
        break;
    }
    return Tr::tr("same place as yesterday");
}

bool HistoryChart::isShown(const QList<HistoryDay>& days)
{
    return days.size() >= 2;
}

qint64 HistoryChart::signalsSinceMidnight(const QList<qint64>& hourly, Time asOf)
{
    const qint64 hours = (HistoryStore::hourOf(asOf) - HistoryStore::dayOf(asOf)) / std::chrono::hours(1) + 1;
    qint64 sum = 0;
    for (qsizetype i = std::max<qsizetype>(0, hourly.size() - hours); i < hourly.size(); ++i)
        sum += std::max<qint64>(0, hourly.at(i));
    return sum;
}

QList<HistoryChart::Day> HistoryChart::lastDays(const QList<HistoryDay>& days, Time today,
                                                std::optional<qint64> todaySoFar)
{
    const Time last = HistoryStore::dayOf(today);
    const Time first = last - std::chrono::days(dayCount - 1);
    QList<Day> result;
    for (int i = 0; i < dayCount; ++i)
        result.append(Day{first + std::chrono::days(i), std::nullopt, std::nullopt, 0, 0});
    qint64 peak = 0;
    qint64 bestRank = 0;
    qint64 worstRank = 0;
    for (const HistoryDay& kept : days) {
        const Time day = HistoryStore::dayOf(kept.day);
        if (day < first || day > last)
            continue;
        Day& slot = result[(day - first) / std::chrono::days(1)];
        slot.sinceMidnight = day == last && todaySoFar;
        slot.peakSignals = slot.sinceMidnight ? *todaySoFar : kept.peakSignals;
        slot.bestRank = kept.bestRank;
        peak = std::max(peak, *slot.peakSignals);
        bestRank = bestRank == 0 ? kept.bestRank : std::min(bestRank, kept.bestRank);
        worstRank = std::max(worstRank, kept.bestRank);
    }
    for (Day& day : result) {
        if (day.peakSignals && peak > 0)
            day.barFraction = double(std::max<qint64>(*day.peakSignals, 0)) / double(peak);
        if (day.bestRank && worstRank > bestRank)
            day.rankFraction =
                worstRankDepth * double(*day.bestRank - bestRank) / double(worstRank - bestRank);
    }
    return result;
}

QString HistoryChart::heading()
{
    //: A section heading on the CVE page, in lower case like the others
    return Tr::tr("last 30 days");
}

QString HistoryChart::legend()
{
    //: Under the CVE page's chart of its last 30 days
    return Tr::tr("Bars: the most signals in 24 hours each day; today's fainter bar, the signals since "
                  "midnight UTC. Dots: the best rank that day, higher is better.");
}

QString HistoryChart::firstSeenText(Time firstDay, const QLocale& locale)
{
    //: %1 is a date such as "3 Jan 2027"
    return Tr::tr("first seen trending %1").arg(locale.toString(dateOf(firstDay), dateFormat()));
}

QString HistoryChart::dayLabel(Time day, const QLocale& locale)
{
    return locale.toString(dateOf(day), dayFormat());
}

QString HistoryChart::accessibilityLabel(const QList<Day>& days, const QLocale& locale)
{
    const Day* peak = nullptr;
    const Day* best = nullptr;
    qsizetype seen = 0;
    for (const Day& day : days) {
        if (!day.peakSignals)
            continue;
        ++seen;
        // The latest of equal days: what it reached most recently.
        if (!peak || *day.peakSignals >= *peak->peakSignals)
            peak = &day;
        if (!best || *day.bestRank <= *best->bestRank)
            best = &day;
    }
    if (!peak)
        return Tr::tr("Last 30 days: not on the list");
    //: Read aloud; %1 says how many days ("on the list 3 days"), %2 the peak ("peak 40 signals on 2 Jan"),
    //: %3 the best rank ("best rank #4 on 1 Jan")
    return Tr::tr("Last 30 days: %1, %2, %3")
        .arg(
            Language::count("RankHistory", QT_TRANSLATE_N_NOOP("RankHistory", "on the list %n days"), seen,
                            locale),
            //: %1 is a day such as "2 Jan"
            Language::count("RankHistory", QT_TRANSLATE_N_NOOP("RankHistory", "peak %n signals on %1"),
                            *peak->peakSignals, locale)
                .arg(dayLabel(peak->day, locale)),
            //: %1 is a rank, %2 a day such as "1 Jan"
            Tr::tr("best rank #%1 on %2").arg(QString::number(*best->bestRank), dayLabel(best->day, locale)));
}

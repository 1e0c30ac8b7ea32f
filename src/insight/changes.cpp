/*
 * Turns hourly list rows into a sorted set of notable changes per CVE, and turns those changes
 * into stored names and display text. between() groups the rows into one Track per CVE, indexes
 * each track once, then walks its rows in time order and keeps the first hour that meets each
 * rule. Rows before the window are never reported, but they supply the baselines the rules compare
 * with. Tracks hold pointers into the caller's row list, so that list must stay alive and
 * unmodified while they are in use.
 */
#include "changes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QMap>

using namespace std::chrono;

namespace {

struct Tr
{
    // Gives the free functions below a tr() whose translation context is "Changes".
    Q_DECLARE_TR_FUNCTIONS(Changes)
};

constexpr auto oneDay = hours(24);

Time dayOf(Time time)
{
    // Rounds down rather than toward zero, so times before 1970 also land on the midnight that
    // precedes them.
    return floor<days>(time);
}

qint64 key(Time time)
{
    return duration_cast<seconds>(time.time_since_epoch()).count();
}

// Needs at least one value, since an empty list would take the even branch and read index -1. The
// list is taken by value because sorting reorders it. For 3, 9, 4, 8 the sorted middle pair is 4
// and 8, giving 6.0.
double median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    if (values.size() % 2 == 1)
        return double(values[middle]);
    return (double(values[middle - 1]) + double(values[middle])) / 2.0;
}

// One CVE's rows, oldest first, with what the rules look up in them.
struct Track
{
    QList<const ChangeRow*> rows;
    QHash<qint64, const ChangeRow*> byHour;
    QMap<qint64, qint64> dailyPeaks; // midnight → most signals that day
    QHash<qint64, std::optional<double>> usualByDay;

    // Call once, after rows is filled and before usual() or a byHour lookup. If two rows share an
    // hour, byHour keeps the one sorted later.
    void index()
    {
        std::sort(rows.begin(), rows.end(),
                  [](const ChangeRow* a, const ChangeRow* b) { return a->hour < b->hour; });
        for (const ChangeRow* row : rows) {
            byHour.insert(key(row->hour), row);
            qint64& peak = dailyPeaks[key(dayOf(row->hour))];
            peak = std::max(peak, row->signalsToday);
        }
    }

    // The median of the daily peaks in the lookbackDays days before the day of `at`. That day
    // itself is left out, so a spike cannot raise the level it is measured against. The answer is
    // thus the same for every hour of a day and is cached per day, including the answer that there
    // is no usual level.
    std::optional<double> usual(Time at)
    {
        const Time today = dayOf(at);
        const auto cached = usualByDay.constFind(key(today));
        if (cached != usualByDay.cend())
            return *cached;
        QList<qint64> peaks;
        for (auto it = dailyPeaks.lowerBound(key(today - days(Changes::lookbackDays)));
             it != dailyPeaks.cend() && it.key() < key(today); ++it)
            peaks.append(it.value());
        const std::optional<double> value = Changes::usualLevel(peaks);
        usualByDay.insert(key(today), value);
        return value;
    }

    QString title() const
    {
        // Searches from the newest row back, so the latest non-empty title wins.
        for (auto it = rows.crbegin(); it != rows.crend(); ++it)
            if (!(*it)->title.isEmpty())
                return (*it)->title;
        return {};
    }
};

Change event(ChangeKind kind, const ChangeRow& row)
{
    Change change;
    change.kind = kind;
    change.cveID = row.cveID;
    change.at = row.hour;
    change.rank = row.rank;
    return change;
}

} // namespace

namespace Changes {

std::optional<double> usualLevel(const QList<qint64>& dailyPeaks)
{
    if (dailyPeaks.size() < minimumUsualDays)
        return std::nullopt;
    const double middle = median(dailyPeaks);
    // A median of zero counts as no usual level: any signal count would pass a threshold of zero,
    // and the multiple would divide by it.
    return middle > 0 ? std::optional(middle) : std::nullopt;
}

std::optional<double> usualSignals(const QList<ChangeRow>& cveRows, Time at)
{
    Track track;
    for (const ChangeRow& row : cveRows)
        if (row.hour < at)
            track.rows.append(&row);
    track.index();
    return track.usual(at);
}

QList<Change> between(const QList<ChangeRow>& rows, Time from, Time to)
{
    // Hash order varies, so the result depends on the final sort for a stable order.
    QHash<QString, Track> tracks;
    // Hours in which any CVE has a row, sorted and without duplicates. They show when a list was
    // kept at all, which tells a CVE's absence from a gap in the data.
    QMap<qint64, Time> keptHours;
    for (const ChangeRow& row : rows) {
        if (row.hour >= to)
            continue;
        tracks[row.cveID].rows.append(&row);
        keptHours.insert(key(row.hour), row.hour);
    }
    const QList<Time> hours = keptHours.values();
    const auto firstInWindow = std::lower_bound(hours.cbegin(), hours.cend(), from);
    if (firstInWindow == hours.cend())
        return {};
    const Time lastHour = hours.last();

    QList<Change> changes;
    for (auto it = tracks.begin(); it != tracks.end(); ++it) {
        Track& track = it.value();
        track.index();
        std::optional<Change> newcomer, exploited, breakout, climbed, epssJump;
        const ChangeRow* previous = nullptr;
        for (const ChangeRow* row : std::as_const(track.rows)) {
            const ChangeRow* before = previous;
            // Updated before the window check, so the first row inside the window is compared with
            // the last one before it.
            previous = row;
            if (row->hour < from)
                continue;

            if (!newcomer) {
                const Time since = row->hour - days(lookbackDays);
                const auto earliest = std::lower_bound(hours.cbegin(), hours.cend(), since);
                // Some CVE must have a row in the lookback period before this hour. Without this,
                // the first hour ever kept would report its whole list as new.
                const bool storeKeptThen = earliest != hours.cend() && *earliest < row->hour;
                // A CVE that returns after more than lookbackDays away counts as new again.
                if (storeKeptThen && (!before || before->hour < since))
                    newcomer = event(ChangeKind::newcomer, *row);
            }
            // Needs an earlier row without the flag, so a CVE already exploited when first seen is
            // not reported here.
            if (!exploited && row->inKEV && before && !before->inKEV)
                exploited = event(ChangeKind::knownExploited, *row);
            if (!breakout) {
                const std::optional<double> usual = track.usual(row->hour);
                if (usual && double(row->signalsToday) >= breakoutMultiple * *usual) {
                    breakout = event(ChangeKind::breakout, *row);
                    // The multiple belongs to the first hour that crossed the threshold, not to
                    // the highest one.
                    breakout->multiple = double(row->signalsToday) / *usual;
                }
            }
            if (!climbed) {
                // Looks for the row exactly 24 hours earlier; if that hour is missing, no climb is
                // reported for this row.
                const ChangeRow* dayBefore = track.byHour.value(key(row->hour - oneDay));
                // A smaller rank is a better place, so moving from 30 to 12 is a climb of 18.
                if (dayBefore && dayBefore->rank - row->rank >= climbPlaces) {
                    climbed = event(ChangeKind::climbed, *row);
                    climbed->previousRank = dayBefore->rank;
                }
            }
            if (!epssJump && row->epss) {
                // EPSS moves once a day: the value it had a day earlier is the newest one kept in
                // the day before that moment, so a missing hour does not hide a jump.
                const ChangeRow* reference = nullptr;
                for (const ChangeRow* earlier : std::as_const(track.rows)) {
                    if (earlier->hour > row->hour - oneDay)
                        break;
                    // For a row at Wednesday 12:00 this accepts hours after Monday 12:00 up to and
                    // including Tuesday 12:00. Later matches overwrite earlier ones, which leaves
                    // the newest.
                    if (earlier->hour > row->hour - 2 * oneDay && earlier->epss)
                        reference = earlier;
                }
                // The small tolerance keeps a rise equal to the threshold from being lost to
                // rounding: 0.3 - 0.2 in doubles is slightly below 0.1.
                if (reference && *row->epss - *reference->epss >= epssRise - 1e-9) {
                    epssJump = event(ChangeKind::epssJump, *row);
                    epssJump->epss = row->epss;
                    epssJump->previousEPSS = reference->epss;
                }
            }
        }

        // Left: off the list in the newest hour, after a kept hour that had it in the top ten.
        // The departure named is the last one, the one that stuck.
        std::optional<Change> left;
        if (!track.byHour.contains(key(lastHour))) {
            // Walks back from the newest hour to the first pair where the CVE is present in the
            // earlier hour and absent in the later one. The later hour dates the departure and
            // must lie in the window; the earlier may precede it.
            for (auto hour = hours.crbegin(); hour != hours.crend() && *hour >= from; ++hour) {
                const auto earlier = std::next(hour);
                if (earlier == hours.crend())
                    break;
                const ChangeRow* there = track.byHour.value(key(*earlier));
                if (!there)
                    continue;
                if (there->rank <= leftFromTop) {
                    left = Change{};
                    left->kind = ChangeKind::left;
                    left->cveID = there->cveID;
                    left->at = *hour;
                    left->previousRank = there->rank;
                }
                // Stops at the last departure even when its rank was too low to report, so an
                // older departure from a higher place is not named instead.
                break;
            }
        }

        const QString title = track.title();
        for (std::optional<Change>* found : {&exploited, &breakout, &newcomer, &epssJump, &climbed, &left}) {
            if (*found) {
                (*found)->title = title;
                changes.append(**found);
            }
        }
    }

    std::sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) {
        // A departure has no current rank and sorts by the rank it left from. With kind, time and
        // ID as the other keys, no two changes tie, as a CVE has at most one change of each kind.
        const qint64 rankA = a.rank.value_or(a.previousRank.value_or(std::numeric_limits<qint64>::max()));
        const qint64 rankB = b.rank.value_or(b.previousRank.value_or(std::numeric_limits<qint64>::max()));
        return std::tie(a.kind, rankA, a.at, a.cveID) < std::tie(b.kind, rankB, b.at, b.cveID);
    });
    return changes;
}

QString multipleText(double multiple)
{
    const QLocale locale;
    const double tenths = std::round(multiple * 10.0) / 10.0;
    // Whole numbers and values from 10 up lose the decimal: 3.96 gives "4", 3.52 gives "3.5" and
    // 12.4 gives "12".
    if (tenths >= 10.0 || tenths == std::floor(tenths))
        return locale.toString(qint64(std::llround(multiple)));
    return locale.toString(tenths, 'f', 1);
}

QString rawValue(ChangeKind kind)
{
    switch (kind) {
    case ChangeKind::knownExploited:
        return QStringLiteral("known_exploited");
    case ChangeKind::breakout:
        return QStringLiteral("breakout");
    case ChangeKind::newcomer:
        return QStringLiteral("new");
    case ChangeKind::epssJump:
        return QStringLiteral("epss_jump");
    case ChangeKind::climbed:
        return QStringLiteral("climbed");
    case ChangeKind::left:
        return QStringLiteral("left");
    }
    // Reached only by a value outside the enum.
    return {};
}

std::optional<ChangeKind> kindFromRawValue(QStringView raw)
{
    // Compares with rawValue() itself, so the two directions cannot drift apart.
    for (ChangeKind kind : allChangeKinds)
        if (raw == rawValue(kind))
            return kind;
    return std::nullopt;
}

QString text(const Change& change)
{
    const QLocale locale;
    const QString rank = change.rank ? QString::number(*change.rank) : QString();
    const QString previousRank = change.previousRank ? QString::number(*change.previousRank) : QString();
    // Turns a fraction into a percentage with one decimal in the user's locale, so 0.1234 becomes
    // 12.3; an absent value becomes empty text.
    const auto percent = [&locale](std::optional<double> value) {
        return value ? locale.toString(*value * 100.0, 'f', 1) : QString();
    };
    switch (change.kind) {
    case ChangeKind::knownExploited:
        return Tr::tr("%1 is now known exploited").arg(change.cveID);
    case ChangeKind::breakout:
        //: %2 is how many times its usual attention, e.g. "4" or "3.5".
        return Tr::tr("%1 broke out: %2× its usual attention")
            .arg(change.cveID, multipleText(change.multiple.value_or(0)));
    case ChangeKind::newcomer:
        return Tr::tr("%1 is new on the list at #%2").arg(change.cveID, rank);
    case ChangeKind::epssJump:
        //: EPSS is the exploit prediction score; %2 and %3 are percentages without the sign.
        return Tr::tr("%1's EPSS rose from %2% to %3%")
            .arg(change.cveID, percent(change.previousEPSS), percent(change.epss));
    case ChangeKind::climbed:
        return Tr::tr("%1 climbed from #%2 to #%3").arg(change.cveID, previousRank, rank);
    case ChangeKind::left:
        return Tr::tr("%1 left the list from #%2").arg(change.cveID, previousRank);
    }
    return {};
}

} // namespace Changes

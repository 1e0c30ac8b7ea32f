#include "pulsechart.h"

#include "counttext.h"
#include "language/language.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <QCoreApplication>
#include <QDateTime>

using namespace Qt::Literals::StringLiterals;

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(PulseChart)
};
} // namespace

namespace {

QDateTime toDateTime(Time t, const QTimeZone& zone)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(ms, zone);
}

double secondsOf(Time t)
{
    return Seconds(t.time_since_epoch()).count();
}

// Does the locale write times with an AM/PM marker? Quoted literals do not count.
bool usesDayPeriod(const QLocale& locale)
{
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    bool quoted = false;
    for (QChar c : format) {
        // A doubled quote flips the flag twice, so an escaped apostrophe leaves the state as it
        // was.
        if (c == u'\'')
            quoted = !quoted;
        else if (!quoted && (c == u'a' || c == u'A'))
            return true;
    }
    return false;
}

// Qt's hh counts to 12 only because AP stands in the same pattern; 14:00 gives 02 with a marker,
// or 14 without.
QString hourPattern(const QLocale& locale)
{
    return usesDayPeriod(locale) ? u"hh AP"_s : u"HH"_s;
}

qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    // Two numbers can only overflow when they share a sign, so the sign of b alone tells which
    // limit was passed.
    if (qAddOverflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

} // namespace

namespace PulseChart {

QList<TVIRecord> events(const Pulse& pulse)
{
    QList<TVIRecord> result;
    if (pulse.series.isEmpty())
        return result;
    // A point's time is the end of its hour, so a first point at 10:00 covers signals from 09:00,
    // and a marker at 09:30 still belongs on the chart.
    const double earliest = secondsOf(pulse.series.first().t) - 3600;
    for (const TVIRecord& record : pulse.tviEvents) {
        // A record without a detection time has no place on the time axis and is left out.
        if (record.detectedAt && secondsOf(*record.detectedAt) >= earliest)
            result.append(record);
    }
    return result;
}

std::optional<PulsePoint> selected(const Pulse& pulse, std::optional<Time> selection)
{
    if (!selection || pulse.series.isEmpty())
        return std::nullopt;
    const double at = secondsOf(*selection);
    const PulsePoint* best = nullptr;
    double bestDistance = 0;
    for (const PulsePoint& point : pulse.series) {
        const double distance = std::abs(secondsOf(point.t) - at);
        // Points at 10:00 and 11:00 are equally far from 10:30; the strict comparison keeps 10:00,
        // the one met first.
        if (!best || distance < bestDistance) {
            best = &point;
            bestDistance = distance;
        }
    }
    return *best;
}

QString hourRange(Time t, const QLocale& locale, const QTimeZone& zone)
{
    // Hour and minute only: some locales' short format carries the seconds.
    const QString time = usesDayPeriod(locale) ? u"h:mm AP"_s : u"HH:mm"_s;
    const QDateTime end = toDateTime(t, zone);
    const QDateTime start = end.addSecs(-3600);
    return locale.toString(start, u"ddd "_s + time) + QChar(0x2013) + locale.toString(end, time);
}

QString chartAxisLabel(Time t, const QLocale& locale, const QTimeZone& zone)
{
    return locale.toString(toDateTime(t, zone), u"ddd "_s + hourPattern(locale));
}

QList<Time> axisMarks(Time first, Time last, const QTimeZone& zone)
{
    QList<Time> marks;
    if (last < first)
        return marks;
    // Each day's midnight and noon on the wall clock: twelve hours on from a mark is 13:00 or
    // 11:00 on the day the clocks change.
    const QDate end = toDateTime(last, zone).date();
    for (QDate day = toDateTime(first, zone).date(); day <= end; day = day.addDays(1)) {
        for (const int hour : {0, 12}) {
            const QDateTime mark(day, QTime(hour, 0), zone);
            const Time t{
                std::chrono::duration_cast<Duration>(std::chrono::milliseconds(mark.toMSecsSinceEpoch()))};
            if (t >= first && t <= last && (marks.isEmpty() || marks.last() < t))
                marks.append(t);
        }
    }
    return marks;
}

QList<bool> shownLabels(const QList<LabelSpan>& labels, double left, double right, double gap)
{
    QList<bool> shown;
    shown.reserve(labels.size());
    double taken = -std::numeric_limits<double>::infinity();
    for (const LabelSpan& label : labels) {
        // Kept inside the chart at either end, as it is drawn.
        const double from =
            std::clamp(label.centre - label.width / 2, left, std::max(left, right - label.width));
        const bool fits = from >= taken + gap;
        shown.append(fits);
        if (fits)
            taken = from + label.width;
    }
    return shown;
}

double eventFraction(Time detected, const Pulse& pulse)
{
    if (pulse.series.size() < 2)
        return 1;
    const double first = secondsOf(pulse.series.first().t);
    const double last = secondsOf(pulse.series.last().t);
    return std::clamp((secondsOf(detected) - first) / std::max(1.0, last - first), 0.0, 1.0);
}

QString barAxisLabel(Time t, const QLocale& locale, const QTimeZone& zone)
{
    return locale.toString(toDateTime(t, zone), hourPattern(locale));
}

bool showsLatestPoint(const Pulse& pulse, const std::optional<PulsePoint>& selectedPoint)
{
    return !pulse.series.isEmpty() && !selectedPoint;
}

QString readOutValue(const PulsePoint& point, const QLocale& locale)
{
    return CountText::signalCount(point.total, locale);
}

QString eventAccessibilityLabel(const TVIRecord& record)
{
    //: Read aloud; %1 is a record's identifier, %2 its tier (P0, P1), %3 its title
    return Tr::tr("%1, %2: %3. Detected before a CVE existed.").arg(record.tviID, record.tier, record.title);
}

QString accessibilityLabel()
{
    return Tr::tr("Signals per hour over the last 48 hours");
}

QString accessibilityValue(const Pulse& pulse, const QLocale& locale)
{
    const qint64 latest = pulse.series.isEmpty() ? 0 : pulse.series.last().total;
    //: Read aloud; %1 and %2 are counts of signals such as "40 signals"
    QString value = Tr::tr("Latest hour: %1. Last 24 hours: %2.")
                        .arg(CountText::signalCount(latest, locale),
                             CountText::signalCount(pulse.totalLast24h(), locale));
    // The chart's markers are drawn in one colour only; a reader hears what each one stands for.
    for (const TVIRecord& record : events(pulse))
        value += u' ' + eventAccessibilityLabel(record);
    return value;
}

qint64 recentHours(const Pulse& pulse)
{
    return std::max<qint64>(0, pulse.recentHours);
}

qint64 recentTotal(const Pulse& pulse)
{
    // Capping at the series size keeps the start index from going negative. With 48 points and 6
    // recent hours the sum covers indices 42 to 47.
    const qsizetype count = qsizetype(std::min<qint64>(recentHours(pulse), pulse.series.size()));
    qint64 sum = 0;
    for (qsizetype i = pulse.series.size() - count; i < pulse.series.size(); ++i)
        sum = saturatingAdd(sum, pulse.series[i].total);
    return sum;
}

} // namespace PulseChart

namespace PulseCard {

Body body(const std::optional<Pulse>& pulse, bool isLoading)
{
    if (pulse && (!pulse->items.isEmpty() || pulse->totalLast24h() > 0))
        return Body::Chart;
    if (pulse)
        return Body::Nothing;
    return isLoading ? Body::Progress : Body::Nothing;
}

QString heading()
{
    //: The heading of the chart of signals, in lower case like the others
    return Tr::tr("pulse");
}
QString totalLabel()
{
    //: The caption under the count of signals in the last 24 hours
    return Tr::tr("signals in 24 hours");
}

QString recentLabel(const Pulse& pulse)
{
    //: The caption under a count of signals
    return Tr::tr("in the last %n hours", nullptr, Language::pluralCount(PulseChart::recentHours(pulse)));
}

QString caption(const Pulse& pulse)
{
    if (pulse.fromYesterday)
        return Tr::tr("signals per hour · last 48 hours · the list still leans on yesterday");
    return Tr::tr("signals per hour · last 48 hours");
}

QString problemSymbol()
{
    return u"wifi.exclamationmark"_s;
}

std::optional<QString> eventsLegend(const Pulse& pulse)
{
    if (PulseChart::events(pulse).isEmpty())
        return std::nullopt;
    //: Under the chart: what its red diamonds mark
    return Tr::tr("◆ detected before it had a CVE");
}

} // namespace PulseCard

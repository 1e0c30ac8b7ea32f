#pragma once

#include "feed/records.h"

#include <optional>
#include <QList>
#include <QLocale>
#include <QString>
#include <QtCore/qobjectdefs.h>
#include <QTimeZone>

// The 48-hour chart of hourly totals and the pulse card around it.
namespace PulseChart {

// The publisher's records detected no earlier than an hour before the first point, feed order.
QList<TVIRecord> events(const Pulse& pulse);
// The point nearest to the scrub position; on a tie the earlier point wins.
std::optional<PulsePoint> selected(const Pulse& pulse, std::optional<Time> selection);
// The hour ending at `t`, e.g. "Mon 2:00 PM–3:00 PM" in English.
QString hourRange(Time t, const QLocale& locale, const QTimeZone& zone);
// Horizontal axis labels: weekday and two-digit hour ("Mon 02 PM"); the bars' axis: "02 PM".
QString chartAxisLabel(Time t, const QLocale& locale, const QTimeZone& zone);
// The chart's marks: every local midnight and noon from `first` to `last`, both included.
QList<Time> axisMarks(Time first, Time last, const QTimeZone& zone);

// A time label along the axis: where its mark is and how wide its text.
struct LabelSpan
{
    double centre = 0;
    double width = 0;
};
// Which labels to draw, in order, so that none runs into the one before it (each kept between
// `left` and `right`); the marks' lines stay whichever labels are left out.
QList<bool> shownLabels(const QList<LabelSpan>& labels, double left, double right, double gap);

// Where an event's mark sits along the series, 0 at its first point and 1 at its last: one
// detected in the hour before the first point or after the last sits at that edge.
double eventFraction(Time detected, const Pulse& pulse);
QString barAxisLabel(Time t, const QLocale& locale, const QTimeZone& zone);

// The latest point is marked only while nothing is selected.
bool showsLatestPoint(const Pulse& pulse, const std::optional<PulsePoint>& selectedPoint);

// The selection read-out's count, "1 signal" or "1,234 signals".
QString readOutValue(const PulsePoint& point, const QLocale& locale);
QString eventAccessibilityLabel(const TVIRecord& record);
QString accessibilityLabel();
// The latest hour, the last 24 hours, then each marker the chart draws.
QString accessibilityValue(const Pulse& pulse, const QLocale& locale);

// The feed's recent-hours count as the card uses it: a negative count reads as 0.
qint64 recentHours(const Pulse& pulse);
// Sum of the last recentHours() points of the series, saturating.
qint64 recentTotal(const Pulse& pulse);

} // namespace PulseChart

namespace PulseCard {
Q_NAMESPACE

enum class Body
{
    Chart,
    Progress,
    Nothing
};
Q_ENUM_NS(Body)
// A pulse with no CVE and no signal draws no chart of zeros: the list says the day is empty.
Body body(const std::optional<Pulse>& pulse, bool isLoading);

QString heading();                       // "pulse"
QString totalLabel();                    // "signals in 24 hours"
QString recentLabel(const Pulse& pulse); // "in the last 6 hours"
QString caption(const Pulse& pulse);
QString problemSymbol(); // "wifi.exclamationmark"
// What the chart's diamonds mark; none while it shows none.
std::optional<QString> eventsLegend(const Pulse& pulse);
inline constexpr double chartHeight = 132;
inline constexpr double progressMinimumHeight = 150;

} // namespace PulseCard

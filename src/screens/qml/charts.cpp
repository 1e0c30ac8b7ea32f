/*
 * Paints the sparkline, the hourly bars, the pulse chart and the brand mark as Qt Quick items
 * drawn with QPainter. Setters store a value and emit changed, which each constructor ties to
 * update(), so painting follows later from the stored state. The two charts with axes look up
 * their ViewContext in componentComplete and draw nothing without it, since fonts, colours and the
 * pulse data come from there. They measure the value axis, draw it, then scale their shapes by the
 * top value it returns. Hovering stores a time through scrubTo, which paint and readOut turn back
 * into a point.
 */
#include "charts.h"

#include "model/appmodel.h"
#include "qmlbrand.h"
#include "screens/brand.h"
#include "screens/labels.h"
#include "viewcontext.h"
#include "visuals/hourlybars.h"
#include "visuals/pulsechart.h"
#include "visuals/sparkline.h"

#include <chrono>
#include <cmath>
#include <QFontMetricsF>
#include <QHoverEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QTimeZone>

using namespace Qt::Literals::StringLiterals;

namespace {

// Milliseconds since the epoch, the unit QDateTime and the chart arithmetic here share. The cast
// cuts off a finer fraction, so a trip through fromMs may lose it.
qint64 toMs(Time t)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

Time fromMs(qint64 ms)
{
    return Time(std::chrono::duration_cast<Duration>(std::chrono::milliseconds(ms)));
}

// Takes the colour by value, so the caller's stays as it was. The alpha replaces the one the
// colour had and is not multiplied with it.
QColor faded(QColor c, double alpha)
{
    c.setAlphaF(float(alpha));
    return c;
}

// The room the value axis's labels take on the leading side, so that "10,000" keeps its first
// digit as well as "10" does.
double valueAxisWidth(qint64 maximum, const QmlBrand& theme)
{
    // Must be the same font and the same tick choice as in drawValueAxis, or the labels would not
    // fit the room reserved for them.
    return ChartAxis::labelWidth(maximum, theme.mono(10));
}

// The ticks and labels of a vertical axis on the leading side; returns the top of the scale. The
// zero sits above the baseline, clear of the time labels under it.
qint64 drawValueAxis(QPainter* p, const QRectF& plot, qint64 maximum, const QmlBrand& theme)
{
    const QList<qint64> ticks = ChartAxis::ticks(maximum);
    // The ticks run until they reach the maximum, so the last one is the top and no value rises
    // above the plot. With no data the only tick is 0, and the floor of 1 keeps the divisions by
    // the top, here and in the callers, from dividing by zero.
    const qint64 top = ticks.isEmpty() ? 1 : qMax<qint64>(1, ticks.last());
    p->setFont(theme.mono(10));
    const double half = QFontMetricsF(p->font()).height() / 2;
    for (qint64 t : ticks) {
        const double y = plot.bottom() - double(t) / double(top) * plot.height();
        p->setPen(QPen(theme.resolve(Brand::grid), 1));
        p->drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p->setPen(theme.resolve(Brand::quiet));
        const double centre = qMin(y, plot.bottom() - half);
        // The labels end 4 short of the plot, right-aligned, so their last digits line up whatever
        // their length.
        p->drawText(QRectF(0, centre - half, plot.left() - 4, 2 * half), Qt::AlignRight | Qt::AlignVCenter,
                    QLocale().toString(t));
    }
    return top;
}

// Starts from zero, so an empty or wholly negative list gives 0, which the axis shows as a single
// zero tick.
qint64 largest(const QList<qint64>& values)
{
    qint64 maximum = 0;
    for (qint64 v : values)
        maximum = qMax(maximum, v);
    return maximum;
}

qint64 largestTotal(const QList<PulsePoint>& series)
{
    qint64 maximum = 0;
    for (const PulsePoint& point : series)
        maximum = qMax(maximum, point.total);
    return maximum;
}

} // namespace

namespace ChartAxis {

// Measures the same ticks, in the same locale format, that drawValueAxis writes. Of the 6 added, 4
// are the gap between label and plot and 2 are slack for the text.
double labelWidth(qint64 maximum, const QFont& font)
{
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (qint64 t : ticks(maximum))
        widest = qMax(widest, metrics.horizontalAdvance(QLocale().toString(t)));
    return std::ceil(widest) + 6;
}

// Round steps from 0 to the first one at or above the maximum; count is the number of intervals
// aimed at, not of ticks. For a maximum of 130 and a count of 4 the raw step is 32.5, the
// magnitude 10, and the first multiple that is large enough is 50, giving 0, 50, 100, 150.
QList<qint64> ticks(qint64 maximum, int count)
{
    // Must come before the logarithm below, which has no finite value for zero.
    if (maximum <= 0)
        return {0};
    count = qMax(1, count);
    const double raw = double(maximum) / count;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = magnitude;
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        step = m * magnitude;
        if (step >= raw)
            break;
    }
    // The values are whole counts, so a fractional step is rounded up. A maximum of 10 with a
    // count of 4 gives 2.5, which becomes 3 and the ticks 0, 3, 6, 9, 12. The lower bound of 1
    // also guarantees that the loop below advances.
    const qint64 whole = qMax<qint64>(1, qint64(std::ceil(step)));
    QList<qint64> result;
    for (qint64 v = 0;; v += whole) {
        result.append(v);
        // Tested after the append, so the list includes the tick that reaches or passes the
        // maximum.
        if (v >= maximum)
            break;
    }
    return result;
}

} // namespace ChartAxis

// --- Sparkline ------------------------------------------------------------------------------

SparklineItem::SparklineItem(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &SparklineItem::changed, this, [this] { update(); });
}

void SparklineItem::setValues(const HourlyCounts& values)
{
    // Equal values stop here, so setting the same data again causes neither a signal nor a
    // repaint.
    if (values == m_values)
        return;
    m_values = values;
    Q_EMIT changed();
}

void SparklineItem::setColor(const QColor& color)
{
    m_color = color;
    Q_EMIT changed();
}

void SparklineItem::paint(QPainter* p)
{
    const QList<qint64>& values = m_values.counts;
    const QSizeF size(width(), height());
    const QList<QPointF> points = Sparkline::points(values, size);
    // A line needs two points; with fewer the item stays blank.
    if (points.size() < 2)
        return;
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    p->setBrush(faded(m_color, Sparkline::fillOpacity));
    p->drawPolygon(Sparkline::area(values, size));
    QPen pen(m_color, Sparkline::lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    // Drawn after the fill, so that the line keeps its full colour on top of it.
    p->drawPolyline(QPolygonF(points));
}

// --- Hourly bars ----------------------------------------------------------------------------

HourlyBarsItem::HourlyBarsItem(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &HourlyBarsItem::changed, this, [this] { update(); });
}

void HourlyBarsItem::setHourly(const HourlyCounts& hourly)
{
    if (hourly == m_hourly)
        return;
    m_hourly = hourly;
    Q_EMIT changed();
}

// The bars carry no times of their own: paint derives each bar's end from this moment, so it has
// to belong to the same data as the counts.
void HourlyBarsItem::setAsOf(const QDateTime& asOf)
{
    m_asOf = asOf;
    Q_EMIT changed();
}

void HourlyBarsItem::setRecentHours(int hours)
{
    m_recentHours = hours;
    Q_EMIT changed();
}

void HourlyBarsItem::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    // The context stays null until this point, and paint returns early while it is. The theme has
    // its own connection because a change of colours does not pass through this item's changed
    // signal.
    m_context = ViewContext::of(this);
    if (m_context)
        connect(&m_context->theme, &QmlBrand::changed, this, [this] { update(); });
    update();
}

void HourlyBarsItem::paint(QPainter* p)
{
    if (!m_context)
        return;
    const QmlBrand& theme = m_context->theme;
    const QList<qint64>& counts = m_hourly.counts;
    const QList<HourlyBars::Bar> bars = HourlyBars::bars(counts, fromMs(m_asOf.toMSecsSinceEpoch()));
    p->setRenderHint(QPainter::Antialiasing);
    const qint64 maximum = largest(counts);
    const double leading = valueAxisWidth(maximum, theme);
    // The margins are 4 at the top and right and 18 below, where the time labels go: they start 3
    // under the plot and are 14 high.
    const QRectF plot(leading, 4, qMax(0.0, width() - leading - 4), qMax(0.0, height() - 22));
    const qint64 top = drawValueAxis(p, plot, maximum, theme);
    // Checked only after the axis is drawn, so a chart without data still shows its baseline and
    // zero.
    if (bars.isEmpty())
        return;
    const double slot = plot.width() / double(bars.size());
    // The gap is 2 wide, but at most a fifth of the slot, so narrow bars keep most of their width:
    // a slot of 20 leaves a gap of 2, a slot of 5 a gap of 1.
    const double gap = qMin(2.0, slot * 0.2);
    p->setPen(Qt::NoPen);
    for (const auto& bar : bars) {
        // A negative count is drawn as no bar, since it would otherwise reach below the baseline.
        // With a top of 150 and a plot 100 high, a count of 75 gives a bar of 50.
        const double h = double(qMax<qint64>(0, bar.value)) / double(top) * plot.height();
        const QRectF r(plot.left() + double(bar.index) * slot + gap / 2, plot.bottom() - h, slot - gap, h);
        const bool recent = HourlyBars::isRecent(bar.index, bars.size(), m_recentHours);
        p->setBrush(theme.resolve(recent ? Brand::cyan : HourlyBars::olderBarColor));
        p->drawRoundedRect(r, 2, 2);
    }
    // A label every six hours, at the bars that end on such an hour.
    p->setFont(theme.mono(10));
    p->setPen(theme.resolve(Brand::quiet));
    const QLocale locale;
    const QTimeZone zone = QTimeZone::systemTimeZone();
    for (const auto& bar : bars) {
        const QDateTime local = QDateTime::fromMSecsSinceEpoch(toMs(bar.end), zone);
        // Only the hour of the local end time is tested, so a bar ending at 06:30 gets a label
        // just as one ending at 06:00 does.
        if (local.time().hour() % 6 != 0)
            continue;
        // From the bar's leading edge, so the first label starts where the bars do.
        const double x = plot.left() + double(bar.index) * slot;
        p->drawText(QRectF(x, plot.bottom() + 3, 60, 14), Qt::AlignLeft | Qt::AlignVCenter,
                    PulseChart::barAxisLabel(bar.end, locale, zone));
    }
}

// --- Pulse chart ----------------------------------------------------------------------------

PulseChartItem::PulseChartItem(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setAcceptHoverEvents(true);
    connect(this, &PulseChartItem::changed, this, [this] { update(); });
}

void PulseChartItem::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    m_context = ViewContext::of(this);
    if (m_context) {
        // The series is read from the model at paint time and never stored here, so new data needs
        // only a repaint.
        connect(&m_context->model, &AppModel::pulseChanged, this, [this] { update(); });
        connect(&m_context->theme, &QmlBrand::changed, this, [this] { update(); });
    }
    update();
}

// The one source of the plot's geometry for both paint and scrubTo. If they measured it
// separately, the pointer would select a different hour from the one drawn under it.
QRectF PulseChartItem::plotRect() const
{
    // The conditional yields a value of its own, not a reference into the model; the const
    // reference keeps it alive until the function returns.
    const auto& pulse = m_context ? m_context->model.pulse() : std::nullopt;
    const double leading =
        m_context ? valueAxisWidth(pulse ? largestTotal(pulse->series) : 0, m_context->theme) : 34;
    return QRectF(leading, 6, qMax(0.0, width() - leading - 6), qMax(0.0, height() - 24));
}

// Turns a pointer position into a time between the first and last point, which therefore have to
// be in time order. On a plot 470 wide that spans 47 hours, a pointer 100 past its left edge
// selects the moment 10 hours after the first point. A negative position clears the selection.
void PulseChartItem::scrubTo(double x)
{
    if (!m_context || !m_context->model.pulse() || m_context->model.pulse()->series.isEmpty() || x < 0) {
        // Signals only when there was something to clear.
        if (m_selection) {
            m_selection.reset();
            Q_EMIT changed();
        }
        return;
    }
    const auto& series = m_context->model.pulse()->series;
    const qint64 first = toMs(series.first().t);
    const qint64 last = toMs(series.last().t);
    const QRectF plot = plotRect();
    // Positions over the axis labels or past the right edge count as the first or last hour. A
    // plot without width would divide by zero, so it selects the first.
    const double f = plot.width() > 0 ? qBound(0.0, (x - plot.left()) / plot.width(), 1.0) : 0;
    // Kept as a time and not as a pixel or an index, so it still means the same hour after a
    // resize.
    m_selection = first + qint64(f * double(last - first));
    Q_EMIT changed();
}

// The selected point as two lines of text, the same range and value that paint puts in its box;
// empty without a context, a pulse, a selection or a matching point.
QString PulseChartItem::readOut() const
{
    if (!m_context || !m_context->model.pulse() || !m_selection)
        return {};
    const auto point = PulseChart::selected(*m_context->model.pulse(), fromMs(*m_selection));
    if (!point)
        return {};
    return PulseChart::hourRange(point->t, QLocale(), QTimeZone::systemTimeZone()) + u'\n' +
           PulseChart::readOutValue(*point, QLocale());
}

void PulseChartItem::hoverMoveEvent(QHoverEvent* event)
{
    scrubTo(event->position().x());
}

void PulseChartItem::hoverLeaveEvent(QHoverEvent*)
{
    // Any negative position makes scrubTo drop the selection.
    scrubTo(-1);
}

void PulseChartItem::paint(QPainter* p)
{
    if (!m_context || !m_context->model.pulse())
        return;
    const QmlBrand& theme = m_context->theme;
    const Pulse& pulse = *m_context->model.pulse();
    const QList<PulsePoint>& series = pulse.series;
    p->setRenderHint(QPainter::Antialiasing);
    const QRectF plot = plotRect();

    const qint64 top = drawValueAxis(p, plot, largestTotal(series), theme);
    if (series.isEmpty())
        return;

    const qint64 first = toMs(series.first().t);
    const qint64 last = toMs(series.last().t);
    // At least one millisecond, so that a series with a single point does not divide by zero; its
    // point then sits at the left edge.
    const double span = double(qMax<qint64>(1, last - first));
    auto xAt = [&](qint64 ms) { return plot.left() + double(ms - first) / span * plot.width(); };
    auto yAt = [&](qint64 v) {
        return plot.bottom() - double(qMax<qint64>(0, v)) / double(top) * plot.height();
    };

    // Time marks every twelve hours on the local clock.
    const QLocale locale;
    const QTimeZone zone = QTimeZone::systemTimeZone();
    p->setFont(theme.mono(10));
    const QFontMetricsF metrics(p->font());
    const QList<Time> marks = PulseChart::axisMarks(series.first().t, series.last().t, zone);
    QStringList labels;
    // Labels, spans and marks share one index, so each mark must add exactly one entry to both
    // lists.
    QList<PulseChart::LabelSpan> spans;
    for (const Time mark : marks) {
        labels.append(PulseChart::chartAxisLabel(mark, locale, zone));
        spans.append({xAt(toMs(mark)), metrics.horizontalAdvance(labels.last()) + 2});
    }
    const QList<bool> shown = PulseChart::shownLabels(spans, plot.left(), plot.right(), 6);
    for (qsizetype i = 0; i < marks.size(); ++i) {
        const double x = spans[i].centre;
        p->setPen(QPen(theme.resolve(Brand::grid), 1));
        p->drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        // The grid line is already drawn by now: a label left out for lack of room still keeps its
        // mark.
        if (!shown[i])
            continue;
        p->setPen(theme.resolve(Brand::quiet));
        const double w = spans[i].width;
        // Kept inside the chart at either end.
        const double left = qBound(plot.left(), x - w / 2, qMax(plot.left(), plot.right() - w));
        p->drawText(QRectF(left, plot.bottom() + 4, w, 14), Qt::AlignCenter, labels[i]);
    }

    QPolygonF line;
    for (const auto& point : series)
        line.append(QPointF(xAt(toMs(point.t)), yAt(point.total)));
    const QColor cyan = theme.resolve(Brand::cyan);
    QPolygonF area = line;
    // Closes the shape along the baseline, last point first; the other order would make the
    // outline cross itself.
    area.append(QPointF(line.last().x(), plot.bottom()));
    area.append(QPointF(line.first().x(), plot.bottom()));
    QLinearGradient gradient(0, plot.top(), 0, plot.bottom());
    gradient.setColorAt(0, faded(cyan, 0.28));
    gradient.setColorAt(1, faded(cyan, 0.02));
    p->setPen(Qt::NoPen);
    p->setBrush(gradient);
    p->drawPolygon(area);
    p->setPen(QPen(cyan, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p->setBrush(Qt::NoBrush);
    p->drawPolyline(line);

    const auto selected = m_selection ? PulseChart::selected(pulse, fromMs(*m_selection)) : std::nullopt;
    // Symbol sizes are areas: 36 is a dot of 6 points, 40 a little more.
    if (!selected) {
        p->setPen(Qt::NoPen);
        p->setBrush(cyan);
        p->drawEllipse(line.last(), 3, 3);
    }

    const QColor alert = theme.resolve(Brand::alert);
    for (const TVIRecord& event : PulseChart::events(pulse)) {
        if (!event.detectedAt)
            continue;
        // Whole inside the plot: on its floor, between its first and last hour.
        const double r = 4.7;
        const double x = plot.left() + PulseChart::eventFraction(*event.detectedAt, pulse) * plot.width();
        // The centre stays one radius away from both sides and the floor, so with a plot from 40
        // to 400 it lies between 44.7 and 395.3. The qMax keeps the bounds in order on a very
        // narrow plot.
        const QPointF c(qBound(plot.left() + r, x, qMax(plot.left() + r, plot.right() - r)),
                        plot.bottom() - r);
        p->setPen(Qt::NoPen);
        p->setBrush(alert);
        p->drawPolygon(
            QPolygonF{{c.x(), c.y() - r}, {c.x() + r, c.y()}, {c.x(), c.y() + r}, {c.x() - r, c.y()}});
    }

    // Painted last, so that the rule and the box cover the line and the event marks.
    if (selected) {
        const double x = xAt(toMs(selected->t));
        p->setPen(QPen(theme.resolve(Brand::rule), 1));
        p->drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        p->setPen(Qt::NoPen);
        p->setBrush(cyan);
        p->drawEllipse(QPointF(x, yAt(selected->total)), 3.2, 3.2);

        const QString range = PulseChart::hourRange(selected->t, locale, zone);
        const QString value = PulseChart::readOutValue(*selected, locale);
        const QFont small = theme.mono(10);
        const QFont big = theme.mono(13, 2);
        const double w =
            qMax(QFontMetricsF(small).horizontalAdvance(range), QFontMetricsF(big).horizontalAdvance(value)) +
            16;
        // The 12 is 5 above the first line, 2 between the two and 5 below the second, matching the
        // offsets used for the text; the 16 in the width is 8 on either side.
        const double h = QFontMetricsF(small).height() + QFontMetricsF(big).height() + 12;
        // Held within the whole item and not just the plot, so near the left edge the box may
        // cover the axis labels.
        const double left = qBound(0.0, x - w / 2, qMax(0.0, width() - w));
        const QRectF box(left, 0, w, h);
        p->setPen(QPen(theme.resolve(Brand::line), 1));
        p->setBrush(theme.resolve(Brand::card));
        // Moved in by half the pen's width, so the outline falls wholly inside the box and is not
        // cut off at the item's edge.
        p->drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        p->setFont(small);
        p->setPen(theme.resolve(Brand::quiet));
        p->drawText(box.adjusted(8, 5, -8, 0), Qt::AlignLeft | Qt::AlignTop, range);
        p->setFont(big);
        p->setPen(theme.resolve(Brand::ink));
        p->drawText(box.adjusted(8, 5 + QFontMetricsF(small).height() + 2, -8, 0),
                    Qt::AlignLeft | Qt::AlignTop, value);
    }
}

// --- Brand mark -----------------------------------------------------------------------------

BrandMarkItem::BrandMarkItem(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &BrandMarkItem::changed, this, [this] { update(); });
}

void BrandMarkItem::setInk(const QColor& ink)
{
    m_ink = ink;
    Q_EMIT changed();
}

void BrandMarkItem::setAccent(const QColor& accent)
{
    m_accent = accent;
    Q_EMIT changed();
}

// Fits the mark into the largest centred square: an item of 30 by 20 uses a side of 20, starting 5
// from the left. Both shapes are derived from that same square, which keeps them in proportion at
// any size, and the accent goes on second, over the ink.
void BrandMarkItem::paint(QPainter* p)
{
    const double side = qMin(width(), height());
    const QRectF square((width() - side) / 2, (height() - side) / 2, side, side);
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    p->setBrush(m_ink);
    p->drawPolygon(MarkBlock::polygon(square));
    p->setBrush(m_accent);
    p->drawRect(MarkSquare::square(square));
}

#pragma once

#include "viewitems.h"

#include <optional>
#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QList>
#include <QQmlEngine>
#include <QQuickPaintedItem>

struct ViewContext;

// Vertical axis values: about `count` round steps from zero that cover `maximum`.
namespace ChartAxis {
QList<qint64> ticks(qint64 maximum, int count = 3);
// The room the labels of those ticks take beside the plot in `font`, with a small gap.
double labelWidth(qint64 maximum, const QFont& font);
} // namespace ChartAxis

// One CVE's hourly counts as a tiny filled line.
class SparklineItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SparklineChart)
    Q_PROPERTY(HourlyCounts values READ values WRITE setValues NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
public:
    explicit SparklineItem(QQuickItem* parent = nullptr);
    HourlyCounts values() const { return m_values; }
    void setValues(const HourlyCounts& values);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    void paint(QPainter* painter) override;
Q_SIGNALS:
    void changed();

private:
    HourlyCounts m_values;
    QColor m_color;
};

// One CVE's hourly counts as bars, the newest `recentHours` in the accent.
class HourlyBarsItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(HourlyBarsChart)
    Q_PROPERTY(HourlyCounts hourly READ hourly WRITE setHourly NOTIFY changed)
    Q_PROPERTY(QDateTime asOf READ asOf WRITE setAsOf NOTIFY changed)
    Q_PROPERTY(int recentHours READ recentHours WRITE setRecentHours NOTIFY changed)
public:
    explicit HourlyBarsItem(QQuickItem* parent = nullptr);
    HourlyCounts hourly() const { return m_hourly; }
    void setHourly(const HourlyCounts& hourly);
    QDateTime asOf() const { return m_asOf; }
    void setAsOf(const QDateTime& asOf);
    int recentHours() const { return m_recentHours; }
    void setRecentHours(int hours);
    void paint(QPainter* painter) override;
    void componentComplete() override;
Q_SIGNALS:
    void changed();

private:
    HourlyCounts m_hourly;
    QDateTime m_asOf;
    int m_recentHours = 0;
    const ViewContext* m_context = nullptr;
};

// The 48-hour chart of hourly totals with the publisher's records as diamonds; hovering scrubs.
class PulseChartItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PulseChartView)
    Q_PROPERTY(QString readOut READ readOut NOTIFY changed)
public:
    explicit PulseChartItem(QQuickItem* parent = nullptr);
    QString readOut() const;
    // Scrubs to the time under x (item coordinates); a negative x ends the scrub.
    Q_INVOKABLE void scrubTo(double x);
    void paint(QPainter* painter) override;
    void componentComplete() override;
Q_SIGNALS:
    void changed();

protected:
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    QRectF plotRect() const;
    const ViewContext* m_context = nullptr;
    std::optional<qint64> m_selection; // ms since the epoch
};

// The logo: the notched block in `ink` and the small cyan square, kept square and centred.
class BrandMarkItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(BrandMarkShape)
    Q_PROPERTY(QColor ink READ ink WRITE setInk NOTIFY changed)
    Q_PROPERTY(QColor accent READ accent WRITE setAccent NOTIFY changed)
public:
    explicit BrandMarkItem(QQuickItem* parent = nullptr);
    QColor ink() const { return m_ink; }
    void setInk(const QColor& ink);
    QColor accent() const { return m_accent; }
    void setAccent(const QColor& accent);
    void paint(QPainter* painter) override;
Q_SIGNALS:
    void changed();

private:
    QColor m_ink;
    QColor m_accent;
};

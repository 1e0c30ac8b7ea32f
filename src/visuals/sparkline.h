#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QSizeF>

// The tiny line of one CVE's hourly counts in a list row.
namespace Sparkline {

// Polyline points in a canvas of `size`; empty with fewer than two values. Zero sits 1 point
// above the bottom, the top value (at least 2) 1 point below the top.
QList<QPointF> points(const QList<qint64>& values, const QSizeF& size);
// The polyline continued to the bottom corners and closed; empty with fewer than two values.
QPolygonF area(const QList<qint64>& values, const QSizeF& size);

inline constexpr double lineWidth = 1.4;
inline constexpr double fillOpacity = 0.16;

} // namespace Sparkline

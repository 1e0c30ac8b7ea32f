#pragma once

#include <QList>
#include <QRectF>

namespace Treemap {

// Squarified treemap that keeps the caller's order, so the map reads like the list. Result i
// belongs to weight i; weights that cannot be drawn (zero, negative, infinite, NaN) get the zero
// rectangle. The rectangle is read in standardized form. Nothing is rounded.
QList<QRectF> squarify(const QList<double>& weights, const QRectF& rect);

} // namespace Treemap

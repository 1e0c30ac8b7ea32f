#pragma once

#include <optional>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Items at their ideal size, left to right, wrapping when the next one does not fit. An item
// wider than the space sits alone on its row at full size; rows align at their tops.
namespace FlowLayout {

// The size the layout asks for; no proposed width means unbounded.
QSizeF measure(const QList<QSizeF>& items, std::optional<double> proposedWidth, double spacing);
// The top-left corner of each item inside `bounds`.
QList<QPointF> place(const QList<QSizeF>& items, const QRectF& bounds, double spacing);

} // namespace FlowLayout

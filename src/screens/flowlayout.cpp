/*
 * Wraps sized items into rows in two separate passes: measure() finds the space they need and
 * place() gives each one its origin. Both must break rows by the same test, or the items would not
 * fit the measured size.
 */
#include "flowlayout.h"

#include <algorithm>
#include <limits>

namespace FlowLayout {

QSizeF measure(const QList<QSizeF>& items, std::optional<double> proposedWidth, double spacing)
{
    const double maxWidth = proposedWidth.value_or(std::numeric_limits<double>::infinity());
    double x = 0, y = 0, rowHeight = 0, widest = 0;
    for (const QSizeF& item : items) {
        // The first test keeps an item too wide for any row from leaving an empty row above it. At
        // width 100 and spacing 10, items 60 and 40 wide wrap, since 70 + 40 exceeds 100.
        if (x > 0 && x + item.width() > maxWidth) {
            y += rowHeight + spacing;
            x = 0;
            rowHeight = 0;
        }
        rowHeight = std::max(rowHeight, item.height());
        x += item.width() + spacing;
        widest = std::max(widest, x - spacing);
    }
    // The width leaves out the gap after the last item and never exceeds the proposal, even when
    // an item does. No items give a zero size.
    return QSizeF(std::min(maxWidth, widest), y + rowHeight);
}

QList<QPointF> place(const QList<QSizeF>& items, const QRectF& bounds, double spacing)
{
    QList<QPointF> origins;
    origins.reserve(items.size());
    double x = bounds.left(), y = bounds.top(), rowHeight = 0;
    for (const QSizeF& item : items) {
        if (x > bounds.left() && x + item.width() > bounds.right()) {
            x = bounds.left();
            y += rowHeight + spacing;
            rowHeight = 0;
        }
        origins.append(QPointF(x, y));
        x += item.width() + spacing;
        rowHeight = std::max(rowHeight, item.height());
    }
    return origins;
}

} // namespace FlowLayout

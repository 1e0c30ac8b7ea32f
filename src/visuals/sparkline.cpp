/*
 * Scales a row of counts into a line and a closed area beneath it; fewer than two values give
 * neither.
 */
#include "sparkline.h"

#include <algorithm>

namespace Sparkline {

QList<QPointF> points(const QList<qint64>& values, const QSizeF& size)
{
    QList<QPointF> result;
    if (values.size() < 2)
        return result;
    qint64 top = *std::max_element(values.cbegin(), values.cend());
    // A floor of 2 avoids division by zero and keeps a lone signal at half height: at height 20,
    // value 1 lands at y 10.
    if (top < 3)
        top = 2;
    const double w = size.width();
    const double h = size.height();
    const double step = w / double(values.size() - 1);
    result.reserve(values.size());
    for (qsizetype i = 0; i < values.size(); ++i)
        result.append(QPointF(double(i) * step, (h - 1) - (double(values[i]) / double(top)) * (h - 2)));
    return result;
}

QPolygonF area(const QList<qint64>& values, const QSizeF& size)
{
    const QList<QPointF> line = points(values, size);
    if (line.isEmpty())
        return {};
    QPolygonF polygon(line);
    polygon << QPointF(size.width(), size.height()) << QPointF(0, size.height()) << line.first();
    return polygon;
}

} // namespace Sparkline

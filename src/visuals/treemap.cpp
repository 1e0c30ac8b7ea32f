/*
 * Turns weights into rectangles whose areas share out the given rectangle in proportion.
 * `squarify` cleans and scales the weights, then grows one row at a time, asking `stats` and
 * `worst` whether the next item would make the row's shapes less square. A finished row goes to
 * `place`, which lays it along the shorter side and shrinks the free area for the next row. Items
 * carry their list index, so dropped weights leave gaps in the result and not shifts.
 */
#include "treemap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Treemap {
namespace {

struct Item
{
    qsizetype index;
    double area;
};

struct Area
{
    double x, y, w, h;
};

struct RowStats
{
    double sum = 0;
    double largest = 0;
    double smallest = 0;
};

// Sum, largest and smallest of the row, optionally with one more area; sums run in list order.
RowStats stats(const std::vector<double>& row, const double* extra)
{
    RowStats s;
    bool first = true;
    auto take = [&](double a) {
        s.sum += a;
        if (first) {
            s.largest = s.smallest = a;
            first = false;
        } else {
            s.largest = std::max(s.largest, a);
            s.smallest = std::min(s.smallest, a);
        }
    };
    for (double a : row)
        take(a);
    if (extra)
        take(*extra);
    return s;
}

// Worst aspect ratio in a row laid along `side`, 1 being a square. Areas 6 and 6 on side 6 give q
// = 36 and max(36*6/144, 144/(36*6)) = 1.5, matching two tiles of 3 by 2.
double worst(const RowStats& s, bool empty, double side)
{
    if (empty || s.sum <= 0 || s.smallest <= 0)
        return std::numeric_limits<double>::infinity();
    const double q = side * side;
    return std::max((q * s.largest) / (s.sum * s.sum), (s.sum * s.sum) / (q * s.smallest));
}

void place(const std::vector<double>& row, Area& remaining, QList<QRectF>& placed)
{
    double s = 0;
    for (double a : row)
        s += a;
    // A wide area takes the row as a column at its left edge: 6 by 4 with a row sum of 12 gives
    // thickness 3 and leaves 3 by 4.
    if (remaining.w >= remaining.h) {
        const double t = remaining.h > 0 ? s / remaining.h : 0;
        double y = remaining.y;
        for (double a : row) {
            const double h = t > 0 ? a / t : 0;
            placed.append(QRectF(remaining.x, y, t, h));
            y += h;
        }
        // Rounding can make `t` slightly larger than the width; the clamp keeps the remainder from
        // going negative.
        remaining = {remaining.x + t, remaining.y, std::max(remaining.w - t, 0.0), remaining.h};
    } else {
        const double t = remaining.w > 0 ? s / remaining.w : 0;
        double x = remaining.x;
        for (double a : row) {
            const double w = t > 0 ? a / t : 0;
            placed.append(QRectF(x, remaining.y, w, t));
            x += w;
        }
        remaining = {remaining.x, remaining.y + t, remaining.w, std::max(remaining.h - t, 0.0)};
    }
}

} // namespace

QList<QRectF> squarify(const QList<double>& weights, const QRectF& rect)
{
    if (weights.isEmpty())
        return {};

    const double width = std::abs(rect.width());
    const double height = std::abs(rect.height());
    const Area bounds{std::min(rect.x(), rect.x() + rect.width()),
                      std::min(rect.y(), rect.y() + rect.height()), width, height};

    std::vector<double> cleaned;
    cleaned.reserve(size_t(weights.size()));
    double total = 0;
    for (double w : weights) {
        const double c = (std::isfinite(w) && w > 0) ? w : 0.0;
        cleaned.push_back(c);
        total += c;
    }

    QList<QRectF> result(weights.size(), QRectF(0, 0, 0, 0));
    // Written as negations so that NaN also ends here, before the division by `total`.
    if (!(total > 0) || !(width > 0) || !(height > 0))
        return result;

    const double factor = (width * height) / total;
    std::vector<Item> items;
    items.reserve(cleaned.size());
    for (size_t i = 0; i < cleaned.size(); ++i) {
        const double area = cleaned[i] * factor;
        // A tiny weight can underflow to zero when scaled, so it is filtered again.
        if (area > 0)
            items.push_back({qsizetype(i), area});
    }

    Area remaining = bounds;
    std::vector<double> row;
    QList<QRectF> placed;
    placed.reserve(qsizetype(items.size()));
    size_t k = 0;
    while (k < items.size()) {
        const double side = std::min(remaining.w, remaining.h);
        const double a = items[k].area;
        if (row.empty()) {
            row.push_back(a);
            ++k;
            continue;
        }
        const double with = worst(stats(row, &a), false, side);
        const double without = worst(stats(row, nullptr), false, side);
        if (with <= without) { // a tie joins the row; NaN never does
            row.push_back(a);
            ++k;
        } else {
            place(row, remaining, placed);
            // `k` stays put: the same item opens the next row, measured against the shrunken area.
            row.clear();
        }
    }
    if (!row.empty())
        place(row, remaining, placed);

    for (size_t j = 0; j < items.size() && qsizetype(j) < placed.size(); ++j)
        result[items[j].index] = placed[qsizetype(j)];
    return result;
}

} // namespace Treemap

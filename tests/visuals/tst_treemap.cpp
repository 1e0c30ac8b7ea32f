/*
 * Checks that Treemap::squarify() divides a rectangle into tiles whose areas follow the given
 * weights. The first test compares whole layouts with a table, while the other two check rules
 * that must hold for any layout, namely that tiles stay inside and areas come out right. Results
 * are matched by index throughout, because tile i belongs to weight i.
 */
#include "visuals/treemap.h"

#include <cmath>
#include <limits>
#include <QRandomGenerator>
#include <QTest>

using Rects = QList<QRectF>;
using Weights = QList<double>;

namespace {

// The tolerance absorbs the rounding in expected values such as 1.714285714. A NaN coordinate
// makes the comparison false, so it counts as a mismatch.
bool near(const QRectF& a, const QRectF& b)
{
    auto eq = [](double x, double y) { return std::abs(x - y) < 0.00005; };
    return eq(a.x(), b.x()) && eq(a.y(), b.y()) && eq(a.width(), b.width()) && eq(a.height(), b.height());
}

QString describe(const Rects& rects)
{
    QString s;
    for (const QRectF& r : rects)
        s += QString::asprintf("(%.4f, %.4f, %.4f, %.4f) ", r.x(), r.y(), r.width(), r.height());
    return s;
}

} // namespace

class TreemapTest : public QObject
{
    Q_OBJECT

private slots:
    void squarify_data()
    {
        QTest::addColumn<Weights>("weights");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<Rects>("expected");

        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        const QRectF zero(0, 0, 0, 0);

        QTest::newRow("no weights") << Weights{} << QRectF(0, 0, 10, 10) << Rects{};
        // Unusable weights get an empty rectangle at the origin instead of being dropped, so a
        // caller can keep pairing weights and tiles by index.
        QTest::newRow("unusable weights keep their length")
            << Weights{0, -1, inf, -inf, nan} << QRectF(0, 0, 10, 10) << Rects(5, zero);
        QTest::newRow("zero width") << Weights{1, 2} << QRectF(0, 0, 0, 10) << Rects(2, zero);
        QTest::newRow("zero height") << Weights{1, 2} << QRectF(5, 5, 10, 0) << Rects(2, zero);
        QTest::newRow("one weight fills the rectangle")
            << Weights{42} << QRectF(3, 4, 50, 20) << Rects{QRectF(3, 4, 50, 20)};
        QTest::newRow("two halves of a wide rectangle")
            << Weights{1, 1} << QRectF(0, 0, 2, 1) << Rects{QRectF(0, 0, 1, 1), QRectF(1, 0, 1, 1)};
        // Alone, the first tile would be 1 × 2; sharing a row, it is 2 × 1. Both have an aspect
        // ratio of 2, and the tie must go to sharing.
        QTest::newRow("a tie joins the row in a square")
            << Weights{1, 1} << QRectF(0, 0, 2, 2) << Rects{QRectF(0, 0, 2, 1), QRectF(0, 1, 2, 1)};
        // The weights add up to 24, the area of 6 × 4, so each weight equals its tile's area. The
        // two 6s fill a column 3 wide. Then 4 and 3 share a strip 7 / 3 = 2.33 high, and 2, 2 and
        // 1 stand side by side in the remaining 1.67.
        QTest::newRow("classic example, caller order")
            << Weights{6, 6, 4, 3, 2, 2, 1} << QRectF(0, 0, 6, 4)
            << Rects{QRectF(0, 0, 3, 2),
                     QRectF(0, 2, 3, 2),
                     QRectF(3, 0, 1.714285714, 2.333333333),
                     QRectF(4.714285714, 0, 1.285714286, 2.333333333),
                     QRectF(3, 2.333333333, 1.2, 1.666666667),
                     QRectF(4.2, 2.333333333, 1.2, 1.666666667),
                     QRectF(5.4, 2.333333333, 0.6, 1.666666667)};
        // Only 3, 1 and 2 count, 6 in all. Weight 3 takes half the width, 150, and the other half
        // is split 1 to 2 in height: 66.67 and 133.33.
        QTest::newRow("unusable weights keep empty slots")
            << Weights{3, 0, 1, -2, nan, 2} << QRectF(10, 20, 300, 200)
            << Rects{QRectF(10, 20, 150, 200),
                     zero,
                     QRectF(160, 20, 150, 66.66666667),
                     zero,
                     zero,
                     QRectF(160, 86.66666667, 150, 133.3333333)};
        // The rectangle normalises to 2 × 1 at the origin, so the layout equals that of the two
        // halves above.
        QTest::newRow("negative size is standardized")
            << Weights{1, 1} << QRectF(2, 1, -2, -1) << Rects{QRectF(0, 0, 1, 1), QRectF(1, 0, 1, 1)};
        // Sorting by size would put the tile of weight 3 on the left.
        QTest::newRow("ascending weights are not reordered")
            << Weights{1, 3} << QRectF(0, 0, 4, 1) << Rects{QRectF(0, 0, 1, 1), QRectF(1, 0, 3, 1)};
    }

    void squarify()
    {
        QFETCH(Weights, weights);
        QFETCH(QRectF, rect);
        QFETCH(Rects, expected);

        const Rects actual = Treemap::squarify(weights, rect);
        // This must come before the loop: a failed QCOMPARE leaves the function, so the index
        // below is valid in both lists.
        QCOMPARE(actual.size(), expected.size());
        for (qsizetype i = 0; i < actual.size(); ++i)
            QVERIFY2(near(actual[i], expected[i]), qPrintable(describe(actual)));
    }

    // The areas must add up to the whole rectangle and no tile may leave it, whatever the weights.
    void coversTheRectangle()
    {
        Weights weights;
        // As 37 % 11 is 4, the weights run 1, 5, 9, 2, 6 and so on: unsorted, between 1 and 11,
        // and all usable.
        for (int i = 0; i < 30; ++i)
            weights.append(double((i * 37) % 11 + 1));
        const QRectF bounds(5, 7, 900, 400);
        const Rects rects = Treemap::squarify(weights, bounds);
        double total = 0;
        for (const QRectF& r : rects) {
            total += r.width() * r.height();
            QVERIFY(r.left() >= bounds.left() - 1e-9 && r.right() <= bounds.right() + 1e-9);
            QVERIFY(r.top() >= bounds.top() - 1e-9 && r.bottom() <= bounds.bottom() + 1e-9);
        }
        QVERIFY(std::abs(total - bounds.width() * bounds.height()) < 1e-6);
    }

    // Mixed good and unusable weights in many rectangles: the length always holds, every usable
    // weight gets a tile inside the rectangle with its share of the area, the rest get nothing.
    void mixedWeightsStayInside()
    {
        // The fixed seed makes each run use the same cases, so a failure can be repeated.
        QRandomGenerator random(7);
        auto between = [&](double low, double high) { return low + random.bounded(high - low); };
        const double specials[] = {0, -3, std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::quiet_NaN()};
        for (int round = 0; round < 200; ++round) {
            Weights weights;
            // Conversion to int drops the fraction, giving 1 to 39 weights and never an empty
            // list.
            const int count = between(1, 40);
            for (int i = 0; i < count; ++i)
                weights.append(random.bounded(4) == 0 ? specials[random.bounded(4)] : between(1.0, 500.0));
            const QRectF bounds(between(-50.0, 50.0), between(-50.0, 50.0), between(1.0, 900.0),
                                between(1.0, 900.0));
            // This stays 0 when a list has no usable weight. The division by it below is reached
            // only for a usable weight, so it never divides by zero.
            double usable = 0;
            for (double w : weights)
                usable += (std::isfinite(w) && w > 0) ? w : 0;

            const Rects rects = Treemap::squarify(weights, bounds);
            QCOMPARE(rects.size(), weights.size());
            // Rounding errors grow with the coordinates, so the allowance grows with the sides.
            const double slack = 1e-6 * (bounds.width() + bounds.height());
            for (qsizetype i = 0; i < rects.size(); ++i) {
                const QRectF& r = rects[i];
                if (!(std::isfinite(weights[i]) && weights[i] > 0)) {
                    QCOMPARE(r, QRectF(0, 0, 0, 0));
                    continue;
                }
                QVERIFY(r.width() >= 0 && r.height() >= 0);
                QVERIFY(r.left() >= bounds.left() - slack && r.right() <= bounds.right() + slack);
                QVERIFY(r.top() >= bounds.top() - slack && r.bottom() <= bounds.bottom() + slack);
                // For example, weight 100 out of 400 usable in a 20 × 10 rectangle must get an
                // area of 50.
                const double share = weights[i] / usable * bounds.width() * bounds.height();
                QVERIFY(std::abs(r.width() * r.height() - share) <= 1e-6 * bounds.width() * bounds.height());
            }
        }
    }
};

QTEST_GUILESS_MAIN(TreemapTest)
#include "tst_treemap.moc"

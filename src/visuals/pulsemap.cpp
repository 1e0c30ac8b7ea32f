/*
 * Chooses which list entries become tiles of the pulse map and how each looks. items() filters and
 * caps the list, weights() and tileFrames() turn entries into rectangles, tier() classes a
 * rectangle by size, and content() says what is drawn in it. Colour and ink follow an entry's
 * momentum, independent of the tile's size. Nothing is stored between these steps.
 */
#include "pulsemap.h"

#include "counttext.h"
#include "treemap.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace PulseMap {

int tileLimit(double screenWidth)
{
    if (screenWidth >= 900)
        return 30;
    if (screenWidth >= 560)
        return 22;
    return 14;
}

QList<TrendingCVE> items(const QList<TrendingCVE>& list, double screenWidth)
{
    const qsizetype limit = tileLimit(screenWidth);
    QList<TrendingCVE> result;
    for (const TrendingCVE& cve : list) {
        // The limit counts kept entries, so one without a pulse item takes no slot from those
        // after it.
        if (result.size() >= limit)
            break;
        if (cve.pulse)
            result.append(cve);
    }
    return result;
}

QList<double> weights(const QList<TrendingCVE>& items)
{
    QList<double> result;
    result.reserve(items.size());
    for (const TrendingCVE& cve : items)
        result.append(double(std::max<qint64>(1, cve.signalsToday())));
    return result;
}

QList<QRectF> tileFrames(const QList<TrendingCVE>& items, const QSizeF& size)
{
    QList<QRectF> frames = Treemap::squarify(weights(items), QRectF(0, 0, size.width(), size.height()));
    // Insetting each side by 1 leaves a gap of 2 between neighbours; a rectangle 1.5 wide gets
    // width 0 rather than a negative one.
    for (QRectF& r : frames)
        r = QRectF(r.x() + 1, r.y() + 1, std::max(r.width() - 2, 0.0), std::max(r.height() - 2, 0.0));
    return frames;
}

TileTier tier(const QSizeF& tileSize)
{
    const double w = tileSize.width();
    const double h = tileSize.height();
    // Both sides must reach a tier's minimum, tested from the largest down: a tile of 300 by 60 is
    // too low for large and medium and ends up small.
    if (w >= 220 && h >= 120)
        return TileTier::large;
    if (w >= 130 && h >= 66)
        return TileTier::medium;
    if (w >= 64 && h >= 30)
        return TileTier::small;
    return TileTier::bare;
}

TileContent content(TileTier tier, bool inKEV)
{
    TileContent c;
    switch (tier) {
    case TileTier::bare:
        // Bare and small tiles mark a KEV entry by their border, the larger tiers by a dot, so no
        // tile carries both.
        c.showsKEVBorder = inKEV;
        break;
    case TileTier::small:
        c.showsIdentifier = true;
        c.showsKEVBorder = inKEV;
        c.identifierPointSize = 10;
        c.padding = 6;
        break;
    case TileTier::medium:
    case TileTier::large: {
        const bool large = tier == TileTier::large;
        c.showsIdentifier = true;
        c.showsKEVDot = inKEV;
        c.showsTitle = true;
        c.showsMomentumLine = true;
        c.identifierPointSize = large ? 13 : 10;
        c.titlePointSize = large ? 14 : 11;
        c.titleMaxLines = large ? 3 : 2;
        c.padding = large ? 10 : 6;
        break;
    }
    }
    return c;
}

Momentum colourMomentum(const TrendingCVE& cve)
{
    if (!cve.pulse)
        return Momentum::steady;
    return cve.pulse->isNew ? Momentum::rising : cve.pulse->momentum;
}

TileInk textInk(const TrendingCVE& cve)
{
    // A new entry is filled as rising by colourMomentum() even when its momentum says surging, so
    // it must keep the normal ink; change the two together.
    const bool surging = cve.pulse && !cve.pulse->isNew && cve.pulse->momentum == Momentum::surging;
    return surging ? TileInk::onSurging : TileInk::ink;
}

QString momentumLine(const TrendingCVE& cve, const QLocale& locale)
{
    return cve.momentumText() + u" · "_s + CountText::grouped(cve.signalsToday(), locale);
}

QString accessibilityLabel(const TrendingCVE& cve)
{
    return cve.cveID + u": "_s + cve.title();
}

QString accessibilityValue(const TrendingCVE& cve, const QLocale& locale)
{
    QString value = CountText::signalCount(cve.signalsToday(), locale) + u" today, "_s + cve.momentumLabel();
    if (cve.inKEV())
        value += u", known exploited"_s;
    return value;
}

QString legendWord(Momentum momentum)
{
    switch (momentum) {
    case Momentum::coolingFast:
        return u"cooling fast"_s;
    case Momentum::cooling:
        return u"cooling"_s;
    case Momentum::steady:
        return u"steady"_s;
    case Momentum::rising:
        return u"rising"_s;
    case Momentum::surging:
        return u"surging"_s;
    }
    // Reached only by a value outside the cases above.
    return u"steady"_s;
}

QString legendAccessibilityLabel()
{
    return u"Colours run from cooling fast to surging"_s;
}

} // namespace PulseMap

namespace PulseMapText {
QString title()
{
    return u"Pulse Map"_s;
}
QString heading()
{
    return u"today's most active CVEs"_s;
}
// The words describe weights() and colourMomentum(), so they need to follow if either rule
// changes.
QString explanation()
{
    return u"Same order as the list. Size = signals today, colour = the last 6 hours against the 42 before."_s;
}
QString emptyTitle()
{
    return u"No pulse yet"_s;
}
QString emptySymbol()
{
    return u"square.grid.3x3"_s;
}
QString emptyDescription()
{
    return u"Press Ctrl+R to refresh the list."_s;
}
QString done()
{
    return u"Done"_s;
}
} // namespace PulseMapText

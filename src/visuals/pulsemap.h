#pragma once

#include "adaptivecolor.h"
#include "feed/trendingcve.h"

#include <functional>
#include <QList>
#include <QLocale>
#include <QRectF>
#include <QSizeF>
#include <QString>

// What the pulse map shows and how each tile looks, decided from the list and the tile's size.
namespace PulseMap {

// How many tiles a screen of this width shows: 14, 22 or 30.
int tileLimit(double screenWidth);
// The entries that have a pulse item, in list order, cut to the limit for the width.
QList<TrendingCVE> items(const QList<TrendingCVE>& list, double screenWidth);
// One weight per item: its signals today, at least 1, so every item gets a tile.
QList<double> weights(const QList<TrendingCVE>& items);
// The tiles' frames in a map of `size`: the treemap rectangles inset by 1 point on every side.
QList<QRectF> tileFrames(const QList<TrendingCVE>& items, const QSizeF& size);

enum class TileTier
{
    bare,
    small,
    medium,
    large
};
TileTier tier(const QSizeF& tileSize);

// What a tile of a tier draws. Point sizes and padding are zero where the part is not drawn.
struct TileContent
{
    bool showsIdentifier = false;
    bool showsKEVDot = false;
    bool showsKEVBorder = false;
    bool showsTitle = false;
    bool showsMomentumLine = false;
    double identifierPointSize = 0;
    double titlePointSize = 0;
    int titleMaxLines = 0;
    double padding = 0;

    bool operator==(const TileContent&) const = default;
};
TileContent content(TileTier tier, bool inKEV);
// What a tile of this size draws: its tier's content, and in a small tile with room for a line of
// title under the identifier (at least 84 × 48), that line too, or two where it is 66 high, so
// that only the tiles too small to hold a title show the identifier alone.
TileContent content(const QSizeF& tileSize, bool inKEV);

// The momentum whose scale colour fills the tile: new counts as rising; no pulse item is steady.
Momentum colourMomentum(const TrendingCVE& cve);

// Surging tiles are dark enough to need light text; every other tile uses the ink colour.
enum class TileInk
{
    ink,
    onSurging
};
TileInk textInk(const TrendingCVE& cve);
// Light on the dark surging fill of either appearance.
inline constexpr AdaptiveColor onSurgingText{0xFFFFFF, 0xEFF3F8};

// "▲ rising · 1,234"
QString momentumLine(const TrendingCVE& cve, const QLocale& locale);
// The line for a tile `room` wide, `width` measuring a text: "▲ · 3,723" where the word does not fit.
QString momentumLine(const TrendingCVE& cve, const QLocale& locale, double room,
                     const std::function<double(const QString&)>& width);
QString accessibilityLabel(const TrendingCVE& cve);
// "1 signal today, rising, known exploited"
QString accessibilityValue(const TrendingCVE& cve, const QLocale& locale);

// The legend's words in the order of the scale, and its one accessibility label.
QString legendWord(Momentum momentum);
QString legendAccessibilityLabel();

} // namespace PulseMap

namespace PulseMapText {
QString title();   // "Pulse Map"
QString heading(); // "today's most active CVEs"
QString explanation();
QString emptySymbol(); // "square.grid.3x3"
// The legend's entry beside the colours: what a red border or dot means.
QString exploitedLegend(); // "known exploited"
QString done();            // "Done"
} // namespace PulseMapText

/*
 * Chooses which CVEs the map shows, sizes their tiles and decides what each one draws and says.
 * The list first goes through items(), whose result goes to tileFrames(), which weighs the entries
 * and lays them out. Frames match entries by index, so the tiles must be drawn from the same list
 * in the same order. A frame's size then selects the content, while fill, ink and wording come
 * from the entry itself. No state is kept between calls.
 */
#include "pulsemap.h"

#include "counttext.h"
#include "language/language.h"
#include "treemap.h"

#include <algorithm>
#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace {
// Gives the free functions a tr() in the "PulseMap" context. PulseMapText uses it too, so its
// strings are looked up under "PulseMap" as well.
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(PulseMap)
};
} // namespace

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
        // Counts the entries kept, not those read: at width 600 the result holds the first 22 with
        // a pulse item, however many without one stand between them.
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
    // Neighbouring tiles end up 2 points apart. The floor keeps a sliver from turning negative: a
    // rectangle 1.5 wide gets width 0, not -0.5.
    for (QRectF& r : frames)
        r = QRectF(r.x() + 1, r.y() + 1, std::max(r.width() - 2, 0.0), std::max(r.height() - 2, 0.0));
    return frames;
}

TileTier tier(const QSizeF& tileSize)
{
    const double w = tileSize.width();
    const double h = tileSize.height();
    // Both sides must reach a step, tried from the largest down: 300 × 100 is too low for large
    // and becomes medium, 300 × 40 is small and 300 × 20 is bare.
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
        // Bare and small tiles mark a known-exploited CVE with the border; medium and large ones
        // use the dot instead.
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

TileContent content(const QSizeF& tileSize, bool inKEV)
{
    const TileTier t = tier(tileSize);
    TileContent c = content(t, inKEV);
    // A small tile can be tall, since medium also needs a width of 130: 100 × 50 gets one line of
    // title and 100 × 70 gets two, both without the momentum line.
    if (t == TileTier::small && tileSize.width() >= 84 && tileSize.height() >= 48) {
        c.showsTitle = true;
        c.titlePointSize = 11;
        c.titleMaxLines = tileSize.height() >= 66 ? 2 : 1;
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
    // Has to agree with colourMomentum(): a new item is filled as rising even if its momentum is
    // surging, so it must not get the text colour meant for the surging fill.
    const bool surging = cve.pulse && !cve.pulse->isNew && cve.pulse->momentum == Momentum::surging;
    return surging ? TileInk::onSurging : TileInk::ink;
}

QString momentumLine(const TrendingCVE& cve, const QLocale& locale)
{
    //: A tile's line; %1 is the momentum ("▲ rising"), %2 the count of signals today
    return Tr::tr("%1 · %2").arg(cve.momentumText(), CountText::grouped(cve.signalsToday(), locale));
}

QString momentumLine(const TrendingCVE& cve, const QLocale& locale, double room,
                     const std::function<double(const QString&)>& width)
{
    const QString full = momentumLine(cve, locale);
    // The translated text is measured, so one tile may show the word in one language and only the
    // glyph in another. The shorter line is returned unmeasured and may still exceed `room`.
    if (width(full) <= room)
        return full;
    // The glyph and the tile's colour still say the momentum; the word is what a narrow tile
    // in a longer language has no room for.
    return Tr::tr("%1 · %2").arg(cve.momentumGlyph(), CountText::grouped(cve.signalsToday(), locale));
}

// Both places are filled in a single arg() call, so a "%1" or "%2" inside a title stays as
// written; chained calls would replace it.
QString accessibilityLabel(const TrendingCVE& cve)
{
    //: Read aloud; %1 is a CVE identifier, %2 its title
    return Tr::tr("%1: %2").arg(cve.cveID, cve.title());
}

QString accessibilityValue(const TrendingCVE& cve, const QLocale& locale)
{
    //: Read aloud; %1 is a count of signals today, %2 the momentum
    const QString value = Tr::tr("%1 today, %2")
                              .arg(Language::count("PulseMap", QT_TRANSLATE_N_NOOP("PulseMap", "%n signals"),
                                                   cve.signalsToday(), locale),
                                   cve.momentumWord());
    //: Read aloud after the signals and the momentum
    return cve.inKEV() ? Tr::tr("%1, known exploited").arg(value) : value;
}

QString legendWord(Momentum momentum)
{
    switch (momentum) {
    case Momentum::coolingFast:
        //: A word of the map's colour legend
        return Tr::tr("cooling fast");
    case Momentum::cooling:
        return Tr::tr("cooling");
    case Momentum::steady:
        return Tr::tr("steady");
    case Momentum::rising:
        return Tr::tr("rising");
    case Momentum::surging:
        return Tr::tr("surging");
    }
    // A value that matches no case reads as steady.
    return Tr::tr("steady");
}

QString legendAccessibilityLabel()
{
    return Tr::tr("Colours run from cooling fast to surging");
}

} // namespace PulseMap

namespace PulseMapText {
QString title()
{
    return Tr::tr("Pulse Map");
}
QString heading()
{
    //: The map's heading, in lower case like the others
    return Tr::tr("today's most active CVEs");
}
QString explanation()
{
    return Tr::tr(
        "Same order as the list. Size = signals today, colour = the last 6 hours against the 42 before.");
}
QString emptySymbol()
{
    return u"square.grid.3x3"_s;
}
QString exploitedLegend()
{
    //: The map legend's entry for the red border and dot of a known-exploited CVE
    return Tr::tr("known exploited");
}
QString done()
{
    //: Closes the map
    return Tr::tr("Done");
}
} // namespace PulseMapText

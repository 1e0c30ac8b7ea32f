#include "brand.h"

#include <QFontDatabase>

using namespace Qt::Literals::StringLiterals;

namespace Brand {

AdaptiveColor trend(Momentum momentum)
{
    // Dark fills stay dark enough for the light label and the known-exploited border to stand 3:1
    // against every one of them, so the steps differ in hue as much as in lightness: grey-blue,
    // blue, teal, green-teal, indigo.
    switch (momentum) {
    case Momentum::coolingFast:
        return dynamic(0xEEF4F6, 0x1C2630);
    case Momentum::cooling:
        return dynamic(0xC6E2EB, 0x173A4C);
    case Momentum::steady:
        return dynamic(0x8FCBDB, 0x0C4F5E);
    case Momentum::rising:
        return dynamic(0x3FA7BF, 0x095A56);
    case Momentum::surging:
        return dynamic(link.light, 0x3140B0);
    }
    return dynamic(0x8FCBDB, 0x0C4F5E);
}

// The list is kept by hand: a colour added to the header is not exposed until it is entered here
// with its name.
QList<std::pair<QString, AdaptiveColor>> palette()
{
    return {{u"paper"_s, paper}, {u"canvas"_s, canvas}, {u"card"_s, card},   {u"ink"_s, ink},
            {u"soft"_s, soft},   {u"quiet"_s, quiet},   {u"line"_s, line},   {u"rule"_s, rule},
            {u"grid"_s, grid},   {u"alert"_s, alert},   {u"amber"_s, amber}, {u"link"_s, link},
            {u"cyan"_s, cyan}};
}

} // namespace Brand

namespace Font {

QString suffix(MonoWeight weight)
{
    switch (weight) {
    case MonoWeight::regular:
        return u"Regular"_s;
    case MonoWeight::medium:
        return u"Medium"_s;
    case MonoWeight::semibold:
        return u"SemiBold"_s;
    }
    return u"Regular"_s;
}

QString faceName(MonoWeight weight)
{
    return u"JetBrainsMono-"_s + suffix(weight);
}

QFont::Weight qtWeight(MonoWeight weight)
{
    switch (weight) {
    case MonoWeight::regular:
        return QFont::Normal;
    case MonoWeight::medium:
        return QFont::Medium;
    case MonoWeight::semibold:
        return QFont::DemiBold;
    }
    return QFont::Normal;
}

QFont mono(double pointSize, MonoWeight weight)
{
    // fontconfig knows the typeface by family, and picks the face from the weight.
    const QString family = u"JetBrains Mono"_s;
    QFont font = QFontDatabase::hasFamily(family) ? QFont(family)
                                                  : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The hint steers Qt's font matching towards a fixed-pitch face if the family itself cannot be
    // matched.
    font.setStyleHint(QFont::Monospace);
    font.setWeight(qtWeight(weight));
    // Qt refuses a point size of zero or less with a warning, so such a size leaves the font's
    // default in place.
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    return font;
}

} // namespace Font

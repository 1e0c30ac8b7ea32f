#pragma once

#include "feed/records.h"
#include "visuals/adaptivecolor.h"

#include <QFont>
#include <QList>
#include <QString>
#include <utility>

// The palette every screen draws with, as light and dark values.
namespace Brand {

constexpr AdaptiveColor dynamic(quint32 light, quint32 dark)
{
    return AdaptiveColor{light, dark};
}

inline constexpr AdaptiveColor paper = dynamic(0xFFFFFF, 0x0B0D11);
inline constexpr AdaptiveColor canvas = dynamic(0xF5F7F9, 0x0B0D11);
inline constexpr AdaptiveColor card = dynamic(0xFFFFFF, 0x12161D);
inline constexpr AdaptiveColor ink = dynamic(0x17202F, 0xEFF3F8);
inline constexpr AdaptiveColor soft = dynamic(0x4B5565, 0xC3CAD6);
inline constexpr AdaptiveColor quiet = dynamic(0x667080, 0xA3ADBD);
inline constexpr AdaptiveColor line = dynamic(0xE7EBEF, 0x26313E);
inline constexpr AdaptiveColor rule = dynamic(0xD5DBE2, 0x323D4B);
inline constexpr AdaptiveColor grid = dynamic(0xEEF1F5, 0x1A1F27);
inline constexpr AdaptiveColor alert = dynamic(0xCC4B3C, 0xEF8670);
inline constexpr AdaptiveColor amber = dynamic(0xB45309, 0xF5A524);
inline constexpr AdaptiveColor link = dynamic(0x0E7490, 0x22D3EE);
inline constexpr AdaptiveColor cyan = dynamic(0x0891B2, 0x22D3EE);

// The momentum scale, from near-background for fast cooling to full cyan for surging.
AdaptiveColor trend(Momentum momentum);

// The thirteen named colours, for exposing the palette to the screens by name.
QList<std::pair<QString, AdaptiveColor>> palette();

} // namespace Brand

// The monospaced typeface for figures, identifiers and small labels.
namespace Font {

enum class MonoWeight
{
    regular,
    medium,
    semibold
};

QString suffix(MonoWeight weight);   // "Regular", "Medium", "SemiBold"
QString faceName(MonoWeight weight); // "JetBrainsMono-" + suffix
QFont::Weight qtWeight(MonoWeight weight);

// JetBrains Mono in the weight's face when it is installed, otherwise the system's fixed-pitch
// font at the same weight. Needs a GUI application.
QFont mono(double pointSize, MonoWeight weight);

} // namespace Font

#pragma once

#include <QString>

// The screens' symbols as the desktop's icon theme names them (freedesktop symbolic icons), so
// they come in the desktop's own drawing, one weight and one size scale.
namespace Icons {
// Empty for a symbol the theme has no name for; such a symbol keeps its glyph.
QString themeName(const QString& symbol);
} // namespace Icons

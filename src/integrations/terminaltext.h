#pragma once

#include <QString>
#include <QStringView>

// Text from the service or a caller, made safe to print on a terminal: it can neither drive the
// terminal (escape sequences, a window title, the clipboard), move the cursor, nor reorder what
// is shown, and it stays on one line.
namespace TerminalText {

// Line breaks and tabs become spaces; every other C0 and C1 control, DEL and the bidirectional
// controls (U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069) become U+FFFD.
QString inert(QStringView text);

} // namespace TerminalText

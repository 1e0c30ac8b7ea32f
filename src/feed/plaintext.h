#pragma once

#include <QString>
#include <QStringView>

// Text from the service made harmless where it is shown or written as plain text: no control
// character can drive a terminal or a viewer (an escape sequence, a window title, a bell), and no
// bidirectional formatting character can reorder what is shown ("evil" inside U+202E reads
// "live"). Machine formats that can escape them (JSON) keep them escaped instead.
namespace PlainText {

// C0 and C1 controls and DEL.
bool isControl(char16_t c);
// The bidirectional formatting characters: U+061C, U+200E, U+200F, the embeddings and overrides
// U+202A to U+202E and the isolates U+2066 to U+2069.
bool isBidiControl(char16_t c);

enum class Breaks
{
    keep,   // tab, line feed and carriage return stay (a CSV field is quoted around them)
    asSpace // each becomes a space, a CR LF pair one space: the text stays on one line
};

// `text` without controls and bidirectional formatting, line breaks as `breaks` says.
QString stripped(const QString& text, Breaks breaks = Breaks::asSpace);

// One line of `text` for a view, stripped, between U+2068 FIRST STRONG ISOLATE and U+2069 POP
// DIRECTIONAL ISOLATE: it takes its direction from its own first strong letter and neither
// reorders the text around it nor is reordered by it.
QString isolated(const QString& text);

} // namespace PlainText

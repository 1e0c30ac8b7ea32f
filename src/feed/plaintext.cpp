/*
 * Filters text one UTF-16 unit at a time: a first scan looks for anything to change, and a new
 * string is built just when it finds something.
 */
#include "plaintext.h"

#include <algorithm>

namespace PlainText {

bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool isBidiControl(char16_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

namespace {

bool isBreak(char16_t c)
{
    return c == u'\t' || c == u'\n' || c == u'\r';
}

// Has to cover each unit that stripped() drops or replaces, or its early return would let that
// unit through.
bool changes(char16_t c, Breaks breaks)
{
    return isControl(c) || isBidiControl(c) || (breaks == Breaks::asSpace && (c == 0x2028 || c == 0x2029));
}

} // namespace

QString stripped(const QString& text, Breaks breaks)
{
    // Nearly every title has nothing to take out: it is shared, not copied.
    if (std::none_of(text.cbegin(), text.cend(), [breaks](QChar c) { return changes(c.unicode(), breaks); }))
        return text;
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Comes before the isControl() test, which would drop tab, LF and CR. With asSpace, the CR
        // of "a\r\nb" adds nothing and the LF adds the space: "a b".
        if (isBreak(c) || c == 0x2028 || c == 0x2029) {
            if (breaks == Breaks::keep)
                result += QChar(c);
            else if (!(c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n'))
                result += u' ';
            continue;
        }
        if (!isControl(c) && !isBidiControl(c))
            result += QChar(c);
    }
    return result;
}

QString isolated(const QString& text)
{
    // A U+2069 left inside the text would close the isolate early, so stripping comes first.
    return QChar(0x2068) + stripped(text, Breaks::asSpace) + QChar(0x2069);
}

} // namespace PlainText

/*
 * Rewrites text one UTF-16 unit at a time into a single line without control characters; units
 * that are neither breaks nor controls, surrogate pairs included, pass unchanged.
 */
#include "terminaltext.h"

namespace {

bool breaksLine(char16_t ch)
{
    return ch == u'\n' || ch == u'\r' || ch == u'\t' || ch == u'\v' || ch == u'\f' || ch == 0x85 ||
           ch == 0x2028 || ch == 0x2029;
}

bool isControl(char16_t ch)
{
    return ch < 0x20 || (ch >= 0x7F && ch <= 0x9F) || ch == 0x200E || ch == 0x200F ||
           (ch >= 0x202A && ch <= 0x202E) || (ch >= 0x2066 && ch <= 0x2069);
}

} // namespace

QString TerminalText::inert(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        // The LF that follows gives the space: "a\r\nb" becomes "a b", while a lone CR gives a
        // space itself.
        if (ch == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue; // one space for a CR LF pair
        // Tested first, because most line breaks also count as controls and would become U+FFFD.
        if (breaksLine(ch))
            result += u' ';
        else if (isControl(ch))
            result += QChar(0xFFFD);
        else
            result += QChar(ch);
    }
    return result;
}

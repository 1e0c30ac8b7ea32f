#pragma once

// Small text helpers shared by the feed's implementation files; not part of the feed's API.

#include "time.h"

#include <optional>
#include <QString>
#include <QStringView>
#include <string_view>

namespace Text {

// Blanks, tabs and the other space separators, but not line breaks.
inline bool isBlank(char32_t c)
{
    return c == U'\t' || QChar::category(c) == QChar::Separator_Space;
}

inline QStringView trimmedBlanks(QStringView text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin].unicode()))
        ++begin;
    while (end > begin && isBlank(text[end - 1].unicode()))
        --end;
    return text.sliced(begin, end - begin);
}

inline bool isAscii(std::string_view bytes)
{
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

inline QString fromUtf8(std::string_view bytes)
{
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

} // namespace Text

namespace Dates {
// A Time counts nanoseconds in 64 bits, from late 1677 to early 2262; only the whole years in
// between are read, so no reading ever overflows (an offset moves at most a day).
inline bool holdsYear(int year)
{
    return year >= 1678 && year <= 2261;
}
} // namespace Dates

namespace ISODate {
// The same rules as parse(), read straight from the UTF-8 of a JSON string.
std::optional<Time> parseUtf8(std::string_view text);
} // namespace ISODate

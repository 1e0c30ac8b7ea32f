#include "dates.h"

#include "textutil.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <QCoreApplication>
#include <QList>
#include <QVarLengthArray>

using namespace std::chrono;

namespace {

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Checks nothing: callers run allDigits over the same span first. Counts here are at most four, so
// the int cannot overflow.
int digits(const char16_t* p, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i)
        value = value * 10 + (p[i] - u'0');
    return value;
}

bool allDigits(const char16_t* p, int count)
{
    for (int i = 0; i < count; ++i) {
        if (!isDigit(p[i]))
            return false;
    }
    return true;
}

// "yyyy-MM-dd" with ASCII digits and a real calendar day.
std::optional<sys_days> readDay(const char16_t* p)
{
    // Reads ten units without knowing the length, so the caller must have checked that they exist.
    if (!allDigits(p, 4) || p[4] != u'-' || !allDigits(p + 5, 2) || p[7] != u'-' || !allDigits(p + 8, 2))
        return std::nullopt;
    // A Time counts nanoseconds in 64 bits, which holds the years 1678 to 2261 and no others.
    if (digits(p, 4) < 1678 || digits(p, 4) > 2261)
        return std::nullopt;
    if (!Dates::holdsYear(digits(p, 4)))
        return std::nullopt;
    const year_month_day day{year{digits(p, 4)}, month{unsigned(digits(p + 5, 2))},
                             std::chrono::day{unsigned(digits(p + 8, 2))}};
    // Conversion to sys_days would carry an impossible day over, 2023-02-30 becoming 2 March, so
    // it has to be refused first.
    if (!day.ok())
        return std::nullopt;
    return sys_days{day};
}

// The internet date-time form without fraction: yyyy-MM-ddTHH:mm:ss then Z or ±HH:mm.
std::optional<Time> readInternetDateTime(const char16_t* p, qsizetype size)
{
    // Twenty units end in Z, twenty-five in an offset such as +02:00. Settling the length first
    // keeps the fixed indexes below in bounds.
    if (size != 20 && size != 25)
        return std::nullopt;
    const std::optional<sys_days> day = readDay(p);
    if (!day || p[10] != u'T' || !allDigits(p + 11, 2) || p[13] != u':' || !allDigits(p + 14, 2) ||
        p[16] != u':' || !allDigits(p + 17, 2))
        return std::nullopt;
    const int hour = digits(p + 11, 2), minute = digits(p + 14, 2), second = digits(p + 17, 2);
    if (hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    Time result = Time{*day} + hours{hour} + minutes{minute} + seconds{second};
    if (size == 20)
        return p[19] == u'Z' ? std::optional<Time>(result) : std::nullopt;
    const char16_t sign = p[19];
    if ((sign != u'+' && sign != u'-') || !allDigits(p + 20, 2) || p[22] != u':' || !allDigits(p + 23, 2))
        return std::nullopt;
    const int offsetHours = digits(p + 20, 2), offsetMinutes = digits(p + 23, 2);
    if (offsetHours > 23 || offsetMinutes > 59)
        return std::nullopt;
    const minutes offset{offsetHours * 60 + offsetMinutes};
    // Local time = UTC + offset, so the instant is the local reading minus the offset.
    return sign == u'+' ? result - offset : result + offset;
}

} // namespace

namespace ISODate {

// Trims blanks, takes a bare date as midnight UTC, and brings anything else to the strict form;
// the fraction is held aside and added at the end.
std::optional<Time> parse(QStringView text)
{
    text = Text::trimmedBlanks(text);

    if (text.size() == 10) {
        if (const std::optional<sys_days> day = readDay(reinterpret_cast<const char16_t*>(text.utf16())))
            return Time{*day};
    }
    // Anything longer than a zoned timestamp with a long fraction is still read; the buffer only
    // avoids the heap for the usual shapes.
    QVarLengthArray<char16_t, 48> s(reinterpret_cast<const char16_t*>(text.utf16()),
                                    reinterpret_cast<const char16_t*>(text.utf16()) + text.size());

    // Every blank turns into T, so a second one, such as a blank before the offset, makes the
    // strict reader refuse the text.
    if (s.size() > 10 && !s.contains(u'T')) {
        for (char16_t& c : s) {
            if (c == u' ')
                c = u'T';
        }
    }

    Duration fraction{0};
    const auto dot = std::find(s.begin(), s.end(), u'.');
    // Date and time fill nineteen units, so a fraction starts no earlier. A dot before that stays
    // and makes the strict read fail.
    if (dot != s.end() && dot - s.begin() >= 19) {
        auto end = dot + 1;
        qint64 nanos = 0;
        int taken = 0;
        bool roundUp = false;
        for (; end != s.end() && isDigit(*end); ++end) {
            // Nine digits fill the nanoseconds, the tenth decides the rounding and later ones are
            // skipped: .1234567895 gives 123456790.
            if (taken < 9) {
                nanos = nanos * 10 + (*end - u'0');
                ++taken;
            } else if (taken == 9) {
                roundUp = *end >= u'5';
                ++taken;
            }
        }
        // Scales short fractions up, so .5 becomes 500000000. The min is there because taken
        // reaches 10 once a rounding digit was seen.
        for (int i = std::min(taken, 9); i < 9; ++i)
            nanos *= 10;
        fraction = Duration{nanos + (roundUp ? 1 : 0)};
        s.erase(dot, end);
    }

    // Text without a zone counts as UTC. The search for a sign starts after the seconds, since the
    // date's hyphens would otherwise pass for one.
    if (s.isEmpty() || s.back() != u'Z') {
        const bool hasSign = s.size() > 19 && std::any_of(s.begin() + 19, s.end(),
                                                          [](char16_t c) { return c == u'+' || c == u'-'; });
        if (!hasSign)
            s.append(u'Z');
    }

    const std::optional<Time> parsed = readInternetDateTime(s.data(), s.size());
    if (!parsed)
        return std::nullopt;
    return *parsed + fraction;
}

} // namespace ISODate

namespace DayKey {

QString format(Time time)
{
    // Rounding down rather than toward zero matters before 1970: one second before the epoch
    // belongs to 1969-12-31, not 1970-01-01.
    const year_month_day day{floor<days>(time)};
    const int y = int(day.year());
    QString result = QString::number(y < 0 ? -y : y).rightJustified(4, u'0');
    if (y < 0)
        result.prepend(u'-');
    result += u'-';
    result += QString::number(unsigned(day.month())).rightJustified(2, u'0');
    result += u'-';
    result += QString::number(unsigned(day.day())).rightJustified(2, u'0');
    return result;
}

// Stricter than ISODate::parse: nothing is trimmed, so a surrounding blank or a time of day yields
// nullopt.
std::optional<Time> parse(QStringView text)
{
    if (text.size() != 10)
        return std::nullopt;
    if (const std::optional<sys_days> day = readDay(reinterpret_cast<const char16_t*>(text.utf16())))
        return Time{*day};
    return std::nullopt;
}

} // namespace DayKey

namespace CVEID {

std::optional<QString> normalized(QStringView text)
{
    const QString candidate = text.trimmed().toString().toUpper();
    const QList<QStringView> pieces = QStringView(candidate).split(u'-');
    if (pieces.size() != 3 || pieces[0] != u"CVE" || pieces[1].size() != 4 || pieces[2].size() < 4 ||
        pieces[2].size() > 19)
        return std::nullopt;
    const auto ascii = [](QStringView piece) {
        return std::all_of(piece.begin(), piece.end(), [](QChar c) { return isDigit(c.unicode()); });
    };
    if (!ascii(pieces[1]) || !ascii(pieces[2]))
        return std::nullopt;
    return candidate;
}

} // namespace CVEID

namespace Format {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(Format)
};

bool underAMinute(Time date, Time now)
{
    return std::round(duration_cast<Seconds>(now.time_since_epoch()).count() -
                      duration_cast<Seconds>(date.time_since_epoch()).count()) < 60;
}
} // namespace

QString age(Time date, Time now)
{
    // Two Times can lie further apart than a Time difference holds; seconds as doubles cannot.
    const double elapsed = std::round(duration_cast<Seconds>(now.time_since_epoch()).count() -
                                      duration_cast<Seconds>(date.time_since_epoch()).count());
    if (elapsed < 60)
        //: An age under a minute, as short as the others ("3m")
        return Tr::tr("now");
    const qint64 s = elapsed < 9.2e18 ? qint64(elapsed) : std::numeric_limits<qint64>::max();
    if (s <= 3599)
        //: An age in minutes, as short as possible; %1 is the number
        return Tr::tr("%1m").arg(s / 60);
    if (s <= 86399)
        //: An age in hours, as short as possible; %1 is the number
        return Tr::tr("%1h").arg(s / 3600);
    //: An age in days, as short as possible; %1 is the number
    return Tr::tr("%1d").arg(s / 86400);
}

bool isJustNow(Time date, Time now)
{
    return underAMinute(date, now);
}

QString updated(Time date, Time now)
{
    if (underAMinute(date, now))
        return Tr::tr("updated just now");
    //: %1 is a short age such as "3h"
    return Tr::tr("updated %1 ago").arg(age(date, now));
}

} // namespace Format

namespace {

bool isDigit8(char c)
{
    return c >= '0' && c <= '9';
}

// Checks and reads in one pass. Digits alone never give a negative value, so -1 is free to mark a
// non-digit.
int digits8(const char* p, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i) {
        if (!isDigit8(p[i]))
            return -1;
        value = value * 10 + (p[i] - '0');
    }
    return value;
}

// The shapes the service actually writes, read without copying: date, T or one blank, time,
// an optional fraction, then Z, an offset or nothing. For these the general rules give exactly
// this reading; anything else (including every failure) is left to them.
std::optional<Time> readCommonShape(std::string_view s)
{
    if (s.size() < 19 || s[4] != '-' || s[7] != '-' || (s[10] != 'T' && s[10] != ' ') || s[13] != ':' ||
        s[16] != ':')
        return std::nullopt;
    const int y = digits8(s.data(), 4), mo = digits8(s.data() + 5, 2), d = digits8(s.data() + 8, 2);
    const int h = digits8(s.data() + 11, 2), mi = digits8(s.data() + 14, 2), se = digits8(s.data() + 17, 2);
    if (y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || se < 0 || h > 23 || mi > 59 || se > 59 ||
        !Dates::holdsYear(y))
        return std::nullopt;
    if (y < 1678 || y > 2261) // beyond what a Time holds; the general rules refuse these too
        return std::nullopt;
    const year_month_day day{year{y}, month{unsigned(mo)}, std::chrono::day{unsigned(d)}};
    if (!day.ok())
        return std::nullopt;
    size_t i = 19;
    qint64 nanos = 0;
    if (i < s.size() && s[i] == '.') {
        ++i;
        int taken = 0;
        for (; i < s.size() && isDigit8(s[i]); ++i) {
            if (taken < 9) {
                nanos = nanos * 10 + (s[i] - '0');
                ++taken;
            } else if (taken == 9) {
                // The carry can be added at once because nine digits are already in place; taken
                // then becomes 10, which skips further digits and the padding below.
                nanos += s[i] >= '5' ? 1 : 0;
                ++taken;
            }
        }
        for (int k = taken; k < 9; ++k)
            nanos *= 10;
    }
    Time result = Time{sys_days{day}} + hours{h} + minutes{mi} + seconds{se} + nanoseconds{nanos};
    const std::string_view zone = s.substr(i);
    if (zone.empty() || zone == "Z")
        return result;
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':')
        return std::nullopt;
    const int oh = digits8(zone.data() + 1, 2), om = digits8(zone.data() + 4, 2);
    if (oh < 0 || om < 0 || oh > 23 || om > 59)
        return std::nullopt;
    const minutes offset{oh * 60 + om};
    return zone[0] == '+' ? result - offset : result + offset;
}

} // namespace

namespace ISODate {

std::optional<Time> parseUtf8(std::string_view text)
{
    if (const std::optional<Time> common = readCommonShape(text))
        return common;
    // ASCII bytes map one to one onto UTF-16 units, so short text is widened on the stack. Other
    // text becomes a temporary QString that lives until parse returns.
    if (text.size() <= 64 && Text::isAscii(text)) {
        char16_t buffer[64];
        for (size_t i = 0; i < text.size(); ++i)
            buffer[i] = char16_t(static_cast<unsigned char>(text[i]));
        return parse(QStringView(buffer, qsizetype(text.size())));
    }
    return parse(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

} // namespace ISODate

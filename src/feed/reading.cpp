#include "reading.h"

#include "textutil.h"

#include <charconv>
#include <cmath>
#include <limits>

using simdjson::SUCCESS;
using simdjson::dom::element;
using simdjson::dom::element_type;

namespace {

// Present = the key exists and is not null.
bool present(const Read::Object& object, std::string_view key, element& value)
{
    return object.at_key(key).get(value) == SUCCESS && !value.is_null();
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A whole string spelling a decimal or exponent literal: [+-]digits[.digits][e[+-]digits], with
// at least one digit before the exponent. Infinity, NaN and hex floats are not spelled this way.
std::optional<double> numberFromText(std::string_view s)
{
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    const size_t mantissaBegin = i;
    size_t mantissaDigits = 0;
    while (i < s.size() && isDigit(s[i]))
        ++i, ++mantissaDigits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        size_t exponentDigits = 0;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++exponentDigits;
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != s.size())
        return std::nullopt;
    double value = 0;
    const char* first = s.data() + mantissaBegin;
    const auto [end, ec] = std::from_chars(first, s.data() + s.size(), value);
    if (end != s.data() + s.size())
        return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Too small to represent reads as zero (as the platform's readers do); too large is not finite.
        const size_t e = s.find_first_of("eE");
        if (e == std::string_view::npos || s[e + 1] != '-')
            return std::nullopt;
        value = 0;
    } else if (ec != std::errc{}) {
        return std::nullopt;
    }
    if (s[0] == '-')
        value = -value;
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<qint64> roundedToInteger(double value)
{
    const double rounded = std::round(value);
    // 2^63 is exactly representable; every double below it in magnitude fits.
    constexpr double limit = 9223372036854775808.0;
    if (!(rounded >= -limit && rounded < limit))
        return std::nullopt;
    return qint64(rounded);
}

} // namespace

namespace Read {

QString text(const Object& object, std::string_view key, const QString& fallback)
{
    element value;
    std::string_view s;
    if (present(object, key, value) && value.get_string().get(s) == SUCCESS)
        return Text::fromUtf8(s);
    return fallback;
}

std::optional<QString> optionalText(const Object& object, std::string_view key)
{
    element value;
    std::string_view s;
    if (present(object, key, value) && value.get_string().get(s) == SUCCESS)
        return Text::fromUtf8(s);
    return std::nullopt;
}

bool flag(const Object& object, std::string_view key, bool fallback)
{
    element value;
    bool b = false;
    if (present(object, key, value) && value.get_bool().get(b) == SUCCESS)
        return b;
    return fallback;
}

qint64 wholeNumber(const Object& object, std::string_view key, qint64 fallback)
{
    element value;
    int64_t n = 0;
    if (present(object, key, value) && value.get_int64().get(n) == SUCCESS)
        return n;
    return fallback;
}

QList<qint64> wholeNumbers(const Object& object, std::string_view key, const QList<qint64>& fallback)
{
    element value;
    simdjson::dom::array array;
    if (!present(object, key, value) || value.get_array().get(array) != SUCCESS)
        return fallback;
    QList<qint64> result;
    result.reserve(qsizetype(array.size()));
    for (element e : array) {
        int64_t n = 0;
        if (e.get_int64().get(n) != SUCCESS)
            return fallback;
        result.append(n);
    }
    return result;
}

QStringList texts(const Object& object, std::string_view key, const QStringList& fallback)
{
    element value;
    simdjson::dom::array array;
    if (!present(object, key, value) || value.get_array().get(array) != SUCCESS)
        return fallback;
    QStringList result;
    result.reserve(qsizetype(array.size()));
    for (element e : array) {
        std::string_view s;
        if (e.get_string().get(s) != SUCCESS)
            return fallback;
        result.append(Text::fromUtf8(s));
    }
    return result;
}

std::optional<double> number(const Object& object, std::string_view key)
{
    element value;
    if (!present(object, key, value))
        return std::nullopt;
    switch (value.type()) {
    case element_type::INT64:
    case element_type::UINT64:
    case element_type::DOUBLE: {
        const double d = value.get_double().value_unsafe();
        return std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
    }
    case element_type::STRING:
        return numberFromText(value.get_string().value_unsafe());
    default:
        return std::nullopt;
    }
}

std::optional<qint64> integer(const Object& object, std::string_view key)
{
    element value;
    int64_t n = 0;
    if (present(object, key, value) && value.get_int64().get(n) == SUCCESS)
        return n;
    if (const std::optional<double> d = number(object, key))
        return roundedToInteger(*d);
    return std::nullopt;
}

std::optional<QUrl> url(const Object& object, std::string_view key)
{
    element value;
    std::string_view s;
    if (!present(object, key, value) || value.get_string().get(s) != SUCCESS || s.empty())
        return std::nullopt;
    QUrl parsed(Text::fromUtf8(s), QUrl::StrictMode);
    if (!parsed.isValid() || parsed.isRelative())
        return std::nullopt;
    const QString scheme = parsed.scheme();
    if (scheme.compare(u"http", Qt::CaseInsensitive) != 0 && scheme.compare(u"https", Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return parsed;
}

std::optional<Time> timeText(const Object& object, std::string_view key)
{
    element value;
    std::string_view s;
    if (present(object, key, value) && value.get_string().get(s) == SUCCESS)
        return ISODate::parseUtf8(s);
    return std::nullopt;
}

std::optional<QString> requiredText(const Object& object, std::string_view key)
{
    element value;
    std::string_view s;
    if (object.at_key(key).get(value) == SUCCESS && value.get_string().get(s) == SUCCESS)
        return Text::fromUtf8(s);
    return std::nullopt;
}

} // namespace Read

namespace {

// simdjson rejects a whole document for one number it cannot hold: an integer beyond 64 bits or
// a literal beyond the double range. The rules treat those as values like any other (an integer
// that does not fit, a number that is not finite), so such a document is read again with each of
// them rewritten into a form with the same meaning: a wide integer as the same digits with ".0"
// (a double, which no integer rule accepts) and an overflowing literal as null (absent).
QByteArray withRepresentableNumbers(QByteArrayView bytes)
{
    QByteArray out;
    out.reserve(bytes.size() + 64);
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    bool inString = false;
    while (p < end) {
        const char c = *p;
        if (inString) {
            out.append(c);
            ++p;
            if (c == '\\' && p < end) {
                out.append(*p);
                ++p;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
            out.append(c);
            ++p;
            continue;
        }
        if (c != '-' && !isDigit(c)) {
            out.append(c);
            ++p;
            continue;
        }
        const char* begin = p;
        ++p;
        bool whole = true;
        while (p < end && (isDigit(*p) || *p == '.' || *p == 'e' || *p == 'E' || *p == '+' || *p == '-')) {
            if (!isDigit(*p))
                whole = false;
            ++p;
        }
        const std::string_view token(begin, size_t(p - begin));
        const std::string_view digitsPart = token[0] == '-' ? token.substr(1) : token;
        if (whole) {
            int64_t asSigned = 0;
            uint64_t asUnsigned = 0;
            const bool fits = std::from_chars(token.data(), token.data() + token.size(), asSigned).ec == std::errc{}
                              || std::from_chars(token.data(), token.data() + token.size(), asUnsigned).ec
                                         == std::errc{};
            if (fits) {
                out.append(token.data(), qsizetype(token.size()));
            } else if (numberFromText(token)) {
                out.append(token.data(), qsizetype(token.size()));
                out.append(".0");
            } else {
                out.append("null");
            }
            continue;
        }
        double d = 0;
        const auto result = std::from_chars(digitsPart.data(), digitsPart.data() + digitsPart.size(), d);
        if (result.ec == std::errc::result_out_of_range && !numberFromText(token))
            out.append("null");
        else
            out.append(token.data(), qsizetype(token.size()));
    }
    return out;
}

} // namespace

namespace Read {

std::optional<Object> topLevelObject(simdjson::dom::parser& parser, QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    element root;
    simdjson::error_code error = parser.parse(bytes.data() ? bytes.data() : "", size_t(bytes.size())).get(root);
    if (error == simdjson::NUMBER_ERROR) {
        const QByteArray rewritten = withRepresentableNumbers(bytes);
        error = parser.parse(rewritten.constData(), size_t(rewritten.size())).get(root);
    }
    Object object;
    if (error != SUCCESS || root.get_object().get(object) != SUCCESS)
        return std::nullopt;
    return object;
}

} // namespace Read

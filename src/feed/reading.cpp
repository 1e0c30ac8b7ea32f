#include "reading.h"

#include "decoding.h"
#include "textutil.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#if defined(__linux__)
#include <sys/mman.h>
#endif

using simdjson::SUCCESS;
using simdjson::dom::element;
using simdjson::dom::element_type;

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The power of ten of a valid literal's leading digit, plus one (saturating); the sign tells an
// overflow from an underflow when the literal does not fit a double.
qint64 decimalMagnitude(std::string_view s)
{
    size_t i = 0;
    qint64 magnitude = 0;
    bool significant = false;
    for (; i < s.size() && isDigit(s[i]); ++i) {
        significant = significant || s[i] != '0';
        if (significant)
            ++magnitude;
    }
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && isDigit(s[i]); ++i) {
            if (significant)
                continue;
            if (s[i] != '0')
                significant = true;
            else
                --magnitude;
        }
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        const bool negative = i < s.size() && s[i] == '-';
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        qint64 exponent = 0;
        for (; i < s.size(); ++i)
            exponent = std::min<qint64>(exponent * 10 + (s[i] - '0'), qint64(1) << 40);
        magnitude += negative ? -exponent : exponent;
    }
    return magnitude;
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
        if (decimalMagnitude(s.substr(mantissaBegin)) > 0)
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

namespace Field {

using simdjson::dom::element;

// Present = found and not null.
bool present(const element* value)
{
    return value && !value->is_null();
}

QString text(const element* value, const QString& fallback)
{
    std::string_view s;
    if (present(value) && value->get_string().get(s) == SUCCESS)
        return Decoding::text(s);
    return fallback;
}

std::optional<QString> optionalText(const element* value)
{
    std::string_view s;
    if (present(value) && value->get_string().get(s) == SUCCESS)
        return Decoding::text(s);
    return std::nullopt;
}

bool flag(const element* value, bool fallback)
{
    bool b = false;
    if (present(value) && value->get_bool().get(b) == SUCCESS)
        return b;
    return fallback;
}

qint64 wholeNumber(const element* value, qint64 fallback)
{
    int64_t n = 0;
    if (present(value) && value->get_int64().get(n) == SUCCESS)
        return n;
    return fallback;
}

QList<qint64> wholeNumbers(const element* value, const QList<qint64>& fallback)
{
    simdjson::dom::array array;
    if (!present(value) || value->get_array().get(array) != SUCCESS)
        return fallback;
    // Hourly series are the bulk of a pulse: fill the list in place rather than append by append.
    qint64* out = nullptr;
    QList<qint64> result = Decoding::counts(qsizetype(array.size()), out);
    for (element e : array) {
        int64_t n = 0;
        if (e.get_int64().get(n) != SUCCESS)
            return fallback;
        *out++ = n;
    }
    return result;
}

QStringList texts(const element* value, const QStringList& fallback)
{
    simdjson::dom::array array;
    if (!present(value) || value->get_array().get(array) != SUCCESS)
        return fallback;
    QStringList result;
    result.reserve(qsizetype(array.size()));
    for (element e : array) {
        std::string_view s;
        if (e.get_string().get(s) != SUCCESS)
            return fallback;
        result.append(Decoding::text(s));
    }
    return result;
}

std::optional<double> number(const element* value)
{
    if (!present(value))
        return std::nullopt;
    switch (value->type()) {
    case element_type::INT64:
    case element_type::UINT64:
    case element_type::DOUBLE: {
        const double d = value->get_double().value_unsafe();
        return std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
    }
    case element_type::STRING:
        return numberFromText(value->get_string().value_unsafe());
    default:
        return std::nullopt;
    }
}

std::optional<qint64> integer(const element* value)
{
    int64_t n = 0;
    if (present(value) && value->get_int64().get(n) == SUCCESS)
        return n;
    if (const std::optional<double> d = number(value))
        return roundedToInteger(*d);
    return std::nullopt;
}

std::optional<QUrl> url(const element* value)
{
    std::string_view s;
    if (!present(value) || value->get_string().get(s) != SUCCESS || s.empty())
        return std::nullopt;
    return Decoding::link(s).url;
}

const Decoding::Link* link(const element* value)
{
    std::string_view s;
    if (!present(value) || value->get_string().get(s) != SUCCESS || s.empty())
        return nullptr;
    return &Decoding::link(s);
}

std::optional<std::string_view> optionalBytes(const element* value)
{
    std::string_view s;
    if (present(value) && value->get_string().get(s) == SUCCESS)
        return s;
    return std::nullopt;
}

std::optional<Time> timeText(const element* value)
{
    std::string_view s;
    if (present(value) && value->get_string().get(s) == SUCCESS)
        return ISODate::parseUtf8(s);
    return std::nullopt;
}

std::optional<QString> requiredText(const element* value)
{
    std::string_view s;
    if (value && value->get_string().get(s) == SUCCESS)
        return Decoding::text(s);
    return std::nullopt;
}

} // namespace Field

namespace {

// The value of `key`, or null when the object has none; the element lives in `slot`.
const element* find(const Read::Object& object, std::string_view key, element& slot)
{
    return object.at_key(key).get(slot) == SUCCESS ? &slot : nullptr;
}

} // namespace

namespace Read {

QString text(const Object& object, std::string_view key, const QString& fallback)
{
    element slot;
    return Field::text(find(object, key, slot), fallback);
}

std::optional<QString> optionalText(const Object& object, std::string_view key)
{
    element slot;
    return Field::optionalText(find(object, key, slot));
}

bool flag(const Object& object, std::string_view key, bool fallback)
{
    element slot;
    return Field::flag(find(object, key, slot), fallback);
}

qint64 wholeNumber(const Object& object, std::string_view key, qint64 fallback)
{
    element slot;
    return Field::wholeNumber(find(object, key, slot), fallback);
}

QList<qint64> wholeNumbers(const Object& object, std::string_view key, const QList<qint64>& fallback)
{
    element slot;
    return Field::wholeNumbers(find(object, key, slot), fallback);
}

QStringList texts(const Object& object, std::string_view key, const QStringList& fallback)
{
    element slot;
    return Field::texts(find(object, key, slot), fallback);
}

std::optional<double> number(const Object& object, std::string_view key)
{
    element slot;
    return Field::number(find(object, key, slot));
}

std::optional<qint64> integer(const Object& object, std::string_view key)
{
    element slot;
    return Field::integer(find(object, key, slot));
}

std::optional<QUrl> url(const Object& object, std::string_view key)
{
    element slot;
    return Field::url(find(object, key, slot));
}

std::optional<Time> timeText(const Object& object, std::string_view key)
{
    element slot;
    return Field::timeText(find(object, key, slot));
}

std::optional<QString> requiredText(const Object& object, std::string_view key)
{
    element slot;
    return Field::requiredText(find(object, key, slot));
}

} // namespace Read

namespace Decoding {

namespace {

// An "@" between the "//" and the path, query or fragment, even with nothing before it.
bool hasUserInfo(std::string_view text)
{
    const size_t slashes = text.find("//");
    if (slashes == std::string_view::npos)
        return false;
    const size_t begin = slashes + 2;
    const std::string_view authority = text.substr(begin, text.find_first_of("/?#", begin) - begin);
    return authority.find('@') != std::string_view::npos;
}

Link parseFullLink(std::string_view text)
{
    QUrl parsed(Text::fromUtf8(text), QUrl::StrictMode);
    if (!parsed.isValid() || parsed.isRelative())
        return {};
    const QString scheme = parsed.scheme();
    if (scheme.compare(u"http", Qt::CaseInsensitive) != 0 &&
        scheme.compare(u"https", Qt::CaseInsensitive) != 0)
        return {};
    // "https://trusted.example@evil.example/" reads as the first host and opens the second; no
    // link of the service needs a user name or password.
    if (!parsed.userInfo().isEmpty() || hasUserInfo(text))
        return {};
    Link link;
    QString host = parsed.host(QUrl::FullyDecoded);
    if (!host.isEmpty()) {
        if (host.startsWith(u"www."))
            host.remove(0, 4);
        link.domain = std::move(host);
    }
    link.url = std::move(parsed);
    return link;
}

// The form nearly every link takes: "http" or "https" in lower case, "://", a host of lower-case
// letters, digits, dots and hyphens, then nothing or a path of characters no component parser
// encodes, decodes or rejects (no percent sign, query, fragment, port or user). `origin` is the
// part up to the path.
struct PlainLink
{
    std::string_view origin;
    std::string_view path;
};

std::optional<PlainLink> plainLink(std::string_view text)
{
    size_t i = 0;
    if (text.starts_with("https://"))
        i = 8;
    else if (text.starts_with("http://"))
        i = 7;
    else
        return std::nullopt;
    const size_t hostBegin = i;
    for (; i < text.size() && text[i] != '/'; ++i) {
        const char c = text[i];
        if (!((c >= 'a' && c <= 'z') || isDigit(c) || c == '.' || c == '-'))
            return std::nullopt;
    }
    if (i == hostBegin)
        return std::nullopt;
    const size_t pathBegin = i;
    static constexpr std::string_view pathMarks = "-._~!$&'()*+,;=:@/";
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) ||
              pathMarks.find(c) != std::string_view::npos))
            return std::nullopt;
    }
    return PlainLink{text.substr(0, pathBegin), text.substr(pathBegin)};
}

struct BytesHash
{
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept
    {
        return qHash(QByteArrayView(s.data(), qsizetype(s.size())));
    }
};

Link parseLink(std::string_view text);

// Parsing a link costs about a microsecond, more than everything else an item needs, and the
// service sends nearly the same links every minute, in nearly the same order. The links of the
// last decode are kept in the order it first read them, and each link read is first compared with
// the one after the link found last: a walk through memory in order, where a hash lookup would
// visit a random place of a large table for every item. After a decode only the links it read
// remain, so the cache holds one document's links whatever its size, and those of a large
// document only until the next decode.
class LinkCache
{
public:
    const Link& get(std::string_view text)
    {
        size_t at = 0;
        if (m_next < m_entries.size() && textOf(m_entries[m_next]) == text) {
            at = m_next++;
        } else if (const std::optional<size_t> found = find(text)) {
            at = *found;
            m_next = at + 1;
        } else {
            // A new link leaves the walk where it was: the document's next link is likely the
            // one the last document had there.
            at = m_entries.size();
            m_entries.push_back(Entry{m_texts.size(), text.size(), parseLink(text), 0});
            m_texts.append(text);
        }
        Entry& entry = m_entries[at];
        if (entry.decode != m_decode) {
            entry.decode = m_decode;
            m_order.push_back(at);
        }
        return entry.link;
    }

    void beginDecode()
    {
        ++m_decode;
        m_next = 0;
    }

    void endDecode()
    {
        std::vector<Entry> kept;
        kept.reserve(m_order.size());
        std::string texts;
        texts.reserve(m_texts.size());
        for (const size_t at : m_order) {
            Entry& entry = m_entries[at];
            const std::string_view text = textOf(entry);
            entry.offset = texts.size();
            texts.append(text);
            kept.push_back(std::move(entry));
        }
        m_entries = std::move(kept);
        m_texts = std::move(texts);
        // What a large document grew is given back with its links.
        if (m_order.capacity() > 2 * m_entries.size() + 64)
            m_order = {};
        if (m_texts.capacity() > 2 * m_texts.size() + 4096)
            m_texts.shrink_to_fit();
        m_order.clear();
        m_slots = {};
        m_indexed = 0;
    }

    size_t size() const { return m_entries.size(); }

    void clear()
    {
        m_entries = {};
        m_texts = {};
        m_order = {};
        m_slots = {};
        m_indexed = 0;
        m_next = 0;
    }

private:
    // The texts lie one after the other in one string, in the order the walk compares them, so
    // that comparing a large document's links reads memory in order instead of a block per link.
    struct Entry
    {
        size_t offset;
        size_t size;
        Link link;
        quint64 decode;
    };

    std::string_view textOf(const Entry& entry) const
    {
        return std::string_view(m_texts).substr(entry.offset, entry.size);
    }

    // Open addressing over the entries, built only when the walk first misses in a decode.
    std::optional<size_t> find(std::string_view text)
    {
        if (m_entries.empty())
            return std::nullopt;
        if (m_slots.size() < 2 * m_entries.size()) {
            m_slots.assign(std::bit_ceil(2 * m_entries.size() + 16), 0);
            m_indexed = 0;
        }
        for (; m_indexed < m_entries.size(); ++m_indexed) {
            size_t slot = BytesHash()(textOf(m_entries[m_indexed])) & (m_slots.size() - 1);
            while (m_slots[slot])
                slot = (slot + 1) & (m_slots.size() - 1);
            m_slots[slot] = m_indexed + 1;
        }
        for (size_t slot = BytesHash()(text) & (m_slots.size() - 1); m_slots[slot];
             slot = (slot + 1) & (m_slots.size() - 1)) {
            if (textOf(m_entries[m_slots[slot] - 1]) == text)
                return m_slots[slot] - 1;
        }
        return std::nullopt;
    }

    std::vector<Entry> m_entries; // the last decode's links in order, then this decode's new ones
    std::string m_texts;          // the entries' texts
    std::vector<size_t> m_order;  // the entries this decode read, in the order it first read them
    std::vector<size_t> m_slots;  // entry + 1, or 0 for a free slot
    size_t m_indexed = 0;
    size_t m_next = 0;
    quint64 m_decode = 0;
};

// Parsing the scheme and host is most of a link's cost and links share a few of them: a plain
// link is its origin, parsed in full once, with the path set on a copy, which goes through the
// same path rules as a whole parse and gives the same URL.
struct OriginCache
{
    static constexpr size_t limit = 512;
    std::unordered_map<std::string, Link, BytesHash, std::equal_to<>> origins;

    const Link& get(std::string_view origin)
    {
        if (const auto hit = origins.find(origin); hit != origins.end())
            return hit->second;
        if (origins.size() >= limit)
            origins.clear();
        return origins.emplace(std::string(origin), parseFullLink(origin)).first->second;
    }
};

thread_local OriginCache originCache;

Link parseLink(std::string_view text)
{
    const std::optional<PlainLink> plain = plainLink(text);
    if (!plain)
        return parseFullLink(text);
    const Link& origin = originCache.get(plain->origin);
    if (!origin.url)
        return parseFullLink(text);
    Link link = origin;
    if (!plain->path.empty()) {
        link.url->setPath(QString::fromLatin1(plain->path.data(), qsizetype(plain->path.size())),
                          QUrl::StrictMode);
        if (!link.url->isValid())
            return parseFullLink(text);
    }
    return link;
}

} // namespace

} // namespace Decoding

namespace {

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The UTF-16 unit a "\uXXXX" escape at `p` spells; -1 when there is none.
int escapedUnit(const char* p, const char* end)
{
    if (end - p < 6 || p[0] != '\\' || p[1] != 'u')
        return -1;
    int unit = 0;
    for (int i = 2; i < 6; ++i) {
        const int digit = hexValue(p[i]);
        if (digit < 0)
            return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

bool isHighSurrogate(int unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(int unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Just past the container that opens at `p`; `end` when it never closes.
const char* pastContainer(const char* p, const char* end)
{
    size_t depth = 0;
    bool inString = false;
    for (; p < end; ++p) {
        const char c = *p;
        if (inString) {
            if (c == '\\' && p + 1 < end)
                ++p;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if ((c == ']' || c == '}') && --depth == 0) {
            return p + 1;
        }
    }
    return end;
}

// simdjson rejects a whole document for one value it cannot hold, where the rules would lose only
// that value: an integer beyond 64 bits, a literal beyond the double range, a string escaping half
// of a surrogate pair, a value nested deeper than the parser goes. Such a document is read again
// with each of them rewritten into a form with the same meaning to the rules: a wide integer as the
// same digits with ".0" (a double, which no integer rule accepts), an overflowing literal as null
// (absent), a lone surrogate as U+FFFD (as a UTF-16 decoder reads it), and a container that would
// open deeper than `maxDepth` as null, so the field holding it has no value of its kind and the
// item around it keeps its other fields.
QByteArray withReadableValues(QByteArrayView bytes, size_t maxDepth)
{
    QByteArray out;
    out.reserve(bytes.size() + 64);
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    const char* copied = p; // the bytes before it are in `out`
    const auto replace = [&](const char* from, const char* to, std::string_view with) {
        out.append(copied, from - copied);
        out.append(with.data(), qsizetype(with.size()));
        copied = to;
    };
    size_t depth = 0;
    bool inString = false;
    while (p < end) {
        const char c = *p;
        if (inString) {
            if (c == '"')
                inString = false;
            if (c != '\\') {
                ++p;
                continue;
            }
            const int unit = escapedUnit(p, end);
            if (unit < 0) {
                p += std::min<qsizetype>(2, end - p);
            } else if (isHighSurrogate(unit) && isLowSurrogate(escapedUnit(p + 6, end))) {
                p += 12;
            } else {
                if (isHighSurrogate(unit) || isLowSurrogate(unit))
                    replace(p, p + 6, "\\ufffd");
                p += 6;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
            ++p;
            continue;
        }
        if (c == '[' || c == '{') {
            if (depth < maxDepth) {
                ++depth;
                ++p;
            } else {
                const char* const after = pastContainer(p, end);
                replace(p, after, "null");
                p = after;
            }
            continue;
        }
        if (c == ']' || c == '}') {
            depth -= depth > 0 ? 1 : 0;
            ++p;
            continue;
        }
        if (c != '-' && !isDigit(c)) {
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
            const bool fits =
                std::from_chars(token.data(), token.data() + token.size(), asSigned).ec == std::errc{} ||
                std::from_chars(token.data(), token.data() + token.size(), asUnsigned).ec == std::errc{};
            if (fits)
                continue;
            if (numberFromText(token))
                replace(p, p, ".0");
            else
                replace(begin, p, "null");
            continue;
        }
        double d = 0;
        const auto result = std::from_chars(digitsPart.data(), digitsPart.data() + digitsPart.size(), d);
        if (result.ec == std::errc::result_out_of_range && !numberFromText(token))
            replace(begin, p, "null");
    }
    out.append(copied, end - copied);
    return out;
}

} // namespace

namespace Decoding {
void releaseLargeInput();
} // namespace Decoding

namespace {

// A large document's buffers are new memory each time (they are released after its decode) and
// are filled front to back: in 2 MiB pages, where the system grants them to memory that asks,
// they cost a 512th of the page faults, which were most of the time its parse took.
void preferLargePages(const void* data, size_t size)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr uintptr_t page = uintptr_t(1) << 21;
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(data) + page - 1) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + size) & ~(page - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data;
    (void)size;
#endif
}

constexpr size_t largeDocument = 1 << 20;

// The parser's buffers for a large document of `size` bytes, allocated before the parse (which
// would allocate them itself) so that they can ask for large pages.
bool makeRoom(simdjson::dom::parser& parser, size_t size)
{
    if (size < largeDocument)
        return true;
    if (parser.capacity() < size) {
        if (parser.allocate(size, parser.max_depth()) != SUCCESS)
            return false;
        preferLargePages(parser.implementation->structural_indexes.get(), size * sizeof(uint32_t));
    }
    if (parser.doc.capacity() < size) {
        if (parser.doc.allocate(size) != SUCCESS)
            return false;
        // What simdjson 3.0.1 allocates at least, for a document of that size.
        preferLargePages(parser.doc.tape.get(), (size + 3) * sizeof(uint64_t));
        preferLargePages(parser.doc.string_buf.get(), 5 * size / 3);
    }
    return true;
}

simdjson::error_code parseInto(simdjson::dom::parser& parser, QByteArrayView bytes, element& root)
{
    if (!makeRoom(parser, size_t(bytes.size())))
        return simdjson::MEMALLOC;
    const simdjson::error_code error =
        parser.parse(Decoding::padded(bytes), size_t(bytes.size()), false).get(root);
    // The parsed values hold copies of what they need: a large copy goes before the records
    // are built from them, instead of after.
    Decoding::releaseLargeInput();
    return error;
}

simdjson::error_code parseReadable(simdjson::dom::parser& parser, QByteArrayView bytes, element& root)
{
    simdjson::error_code error = parseInto(parser, bytes, root);
    if (error == simdjson::NUMBER_ERROR || error == simdjson::STRING_ERROR ||
        error == simdjson::DEPTH_ERROR) {
        // A value inside a container at the parser's full depth already fails it: one level of room.
        const QByteArray rewritten = withReadableValues(bytes, parser.max_depth() - 1);
        error = parseInto(parser, rewritten, root);
    }
    return error;
}

} // namespace

namespace Read {

std::optional<Object> topLevelObject(simdjson::dom::parser& parser, QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    element root;
    Object object;
    if (parseReadable(parser, bytes, root) != SUCCESS || root.get_object().get(object) != SUCCESS)
        return std::nullopt;
    return object;
}

} // namespace Read

namespace Decoding {

namespace {

// simdjson's parser sizes its buffers to the largest document it has read (about fourteen times
// the document, of which it touches about a third) and reads past the end of its input. For
// documents up to this size both are kept for the next document of the same kind, so a refresh
// of an ordinary list allocates nothing here; after a larger one they are given back at once,
// so a large list costs its buffers only while it is read.
constexpr size_t keptDocumentFloor = 1 << 20;

// A large document's lists are read a piece at a time. Where they are is found by a scan that
// follows only strings and brackets; whether the bytes are JSON is left to the parses of the
// pieces and of the rest, which between them read every byte once. Whatever the scan does not
// expect reads the document whole, as a smaller one is.
constexpr size_t listedDocument = 1 << 20;
constexpr size_t pieceTarget = 256 << 10;
// The parser of the pieces goes one level less deep: a piece's elements sit one level higher
// than in the document (no root object around their list), and their values fail where they did.
constexpr size_t pieceDepth = simdjson::DEFAULT_MAX_DEPTH - 1;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

const char* skipBlanks(const char* p, const char* end)
{
    while (p < end && isBlank(*p))
        ++p;
    return p;
}

// The bytes the scan stops at. Between them are the numbers, words and texts that make up most of
// a document, which are skipped sixteen bytes at a time where the processor can compare them so.
enum class Marks
{
    stringEnd, // '"' and '\\'
    structure, // '"' and brackets
    structureAndCommas
};

template <Marks marks> bool isMark(char c)
{
    if constexpr (marks == Marks::stringEnd)
        return c == '"' || c == '\\';
    // '[' and '{', ']' and '}' differ only in the bit 0x20.
    const char folded = char(c | 0x20);
    const bool structure = c == '"' || folded == '{' || folded == '}';
    if constexpr (marks == Marks::structure)
        return structure;
    return structure || c == ',';
}

// The first mark from `p` on; `end` when there is none.
template <Marks marks> const char* nextMark(const char* p, const char* end)
{
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i fold = _mm_set1_epi8(0x20);
    const __m128i open = _mm_set1_epi8('{');
    const __m128i close = _mm_set1_epi8('}');
    const __m128i comma = _mm_set1_epi8(',');
    for (; end - p >= 16; p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i found = _mm_cmpeq_epi8(bytes, quote);
        if constexpr (marks == Marks::stringEnd) {
            found = _mm_or_si128(found, _mm_cmpeq_epi8(bytes, backslash));
        } else {
            const __m128i folded = _mm_or_si128(bytes, fold);
            found = _mm_or_si128(found,
                                 _mm_or_si128(_mm_cmpeq_epi8(folded, open), _mm_cmpeq_epi8(folded, close)));
            if constexpr (marks == Marks::structureAndCommas)
                found = _mm_or_si128(found, _mm_cmpeq_epi8(bytes, comma));
        }
        if (const int mask = _mm_movemask_epi8(found))
            return p + std::countr_zero(unsigned(mask));
    }
#endif
    while (p < end && !isMark<marks>(*p))
        ++p;
    return p;
}

// Just past the string opening at `p`; null when it does not close.
const char* pastString(const char* p, const char* end)
{
    for (++p;; p += 2) {
        p = nextMark<Marks::stringEnd>(p, end);
        if (p == end)
            return nullptr;
        if (*p == '"')
            return p + 1;
        // An escape: the byte after the backslash is never the string's end.
        if (end - p < 2)
            return nullptr;
    }
}

// Just past the value starting at `p`; null when it does not end.
const char* pastValue(const char* p, const char* end)
{
    if (p >= end)
        return nullptr;
    if (*p == '"')
        return pastString(p, end);
    if (*p != '[' && *p != '{') {
        while (p < end && *p != ',' && *p != '}' && *p != ']' && !isBlank(*p))
            ++p;
        return p;
    }
    size_t depth = 0;
    while ((p = nextMark<Marks::structure>(p, end)) < end) {
        const char c = *p;
        if (c == '"') {
            p = pastString(p, end);
            if (!p)
                return nullptr;
            continue;
        }
        if (c == '[' || c == '{')
            ++depth;
        else if ((c == ']' || c == '}') && --depth == 0)
            return p + 1;
        ++p;
    }
    return nullptr;
}

} // namespace

struct ListPieces
{
    std::string key;
    // Runs of whole elements, the commas between runs left out.
    std::vector<std::pair<const char*, const char*>> pieces;
    qsizetype elements = 0;
    bool read = false;
};

namespace {

// The array opening at `p` cut into runs of whole elements about `pieceTarget` long; null
// (nothing cut) when it does not close with its own kind of bracket or a run would be blank.
const char* cutList(const char* p, const char* end, ListPieces& list)
{
    const char* const open = p;
    const char* begin = p + 1;
    size_t depth = 0;
    qsizetype commas = 0;
    const auto cut = [&](const char* at) {
        if (skipBlanks(begin, at) == at)
            return false;
        list.pieces.emplace_back(begin, at);
        begin = at + 1;
        return true;
    };
    // Commas matter between the list's own elements only.
    while ((p = depth == 1 ? nextMark<Marks::structureAndCommas>(p, end)
                           : nextMark<Marks::structure>(p, end)) < end) {
        const char c = *p;
        if (c == '"') {
            p = pastString(p, end);
            if (!p)
                return nullptr;
            continue;
        }
        if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            if (--depth == 0) {
                if (c != ']')
                    return nullptr;
                if (commas == 0 && list.pieces.empty() && skipBlanks(open + 1, p) == p)
                    return p + 1; // an empty list
                if (!cut(p))
                    return nullptr;
                list.elements = commas + 1;
                return p + 1;
            }
        } else if (c == ',' && depth == 1) {
            ++commas;
            if (size_t(p - begin) >= pieceTarget && !cut(p))
                return nullptr;
        }
        ++p;
    }
    return nullptr;
}

// The top-level object with the first array under each of `keys` replaced by an empty one, and
// those arrays cut into pieces; nothing when the bytes are not of that shape or a key is escaped
// (its first occurrence could then be another than it seems).
std::optional<QByteArray> cutLists(QByteArrayView bytes, std::initializer_list<std::string_view> keys,
                                   std::vector<ListPieces>& lists)
{
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    QByteArray rest;
    const char* copied = p;
    std::vector<std::string_view> seen;
    p = skipBlanks(p, end);
    if (p == end || *p != '{')
        return std::nullopt;
    p = skipBlanks(p + 1, end);
    if (p < end && *p == '}')
        return std::nullopt;
    while (p < end) {
        if (*p != '"')
            return std::nullopt;
        const char* const keyEnd = pastString(p, end);
        if (!keyEnd)
            return std::nullopt;
        const std::string_view key(p + 1, size_t(keyEnd - p - 2));
        if (key.find('\\') != std::string_view::npos)
            return std::nullopt;
        p = skipBlanks(keyEnd, end);
        if (p == end || *p != ':')
            return std::nullopt;
        p = skipBlanks(p + 1, end);
        const bool wanted = std::find(keys.begin(), keys.end(), key) != keys.end() &&
                            std::find(seen.begin(), seen.end(), key) == seen.end();
        if (wanted)
            seen.push_back(key);
        if (wanted && p < end && *p == '[') {
            ListPieces list;
            list.key = std::string(key);
            const char* const after = cutList(p, end, list);
            if (!after)
                return std::nullopt;
            rest.append(copied, p - copied);
            rest.append("[]");
            copied = after;
            lists.push_back(std::move(list));
            p = after;
        } else {
            p = pastValue(p, end);
            if (!p)
                return std::nullopt;
        }
        p = skipBlanks(p, end);
        if (p < end && *p == ',') {
            p = skipBlanks(p + 1, end);
            continue;
        }
        break;
    }
    if (lists.empty())
        return std::nullopt;
    rest.append(copied, end - copied);
    return rest;
}

} // namespace

struct Buffers
{
    simdjson::dom::parser parser;
    // Not a vector: growing one zero-fills the whole document before it is copied over.
    std::unique_ptr<char[]> input;
    size_t inputSize = 0;
    LinkCache links;
    // The lists of the document being decoded that are read in pieces, and their parser.
    std::vector<ListPieces> lists;
    simdjson::dom::parser pieceParser;
    bool brokenPiece = false;
};

namespace {

// One per kind of document, and one for parses outside a decode (which remember no links).
thread_local std::array<Buffers, 3> buffers;
thread_local Buffers* active = &buffers[2];

} // namespace

Workspace::Workspace(Document document, qsizetype) : m_outer(active)
{
    Buffers& own = buffers[size_t(document)];
    own.links.beginDecode();
    active = &own;
}

Workspace::~Workspace()
{
    Buffers& own = *active;
    own.links.endDecode();
    if (own.parser.capacity() > keptDocumentFloor)
        own.parser = simdjson::dom::parser();
    if (!own.lists.empty()) {
        own.lists.clear();
        own.pieceParser = simdjson::dom::parser();
    }
    own.brokenPiece = false;
    active = m_outer;
}

std::optional<Read::Object> Workspace::root(QByteArrayView json,
                                            std::initializer_list<std::string_view> lists) const
{
    Buffers& own = *active;
    own.lists.clear();
    own.brokenPiece = false;
    if (json.startsWith("\xEF\xBB\xBF"))
        json = json.sliced(3);
    if (size_t(json.size()) < listedDocument || lists.size() == 0)
        return Read::topLevelObject(own.parser, json);
    const std::optional<QByteArray> rest = cutLists(json, lists, own.lists);
    if (!rest) {
        own.lists.clear();
        return Read::topLevelObject(own.parser, json);
    }
    return Read::topLevelObject(own.parser, *rest);
}

qsizetype Workspace::listSize(std::string_view key) const
{
    for (const ListPieces& list : active->lists) {
        if (list.key == key)
            return list.elements;
    }
    return -1;
}

void Workspace::readList(std::string_view key,
                         const std::function<void(const simdjson::dom::array&)>& each) const
{
    Buffers& own = *active;
    for (ListPieces& list : own.lists) {
        if (list.key != key)
            continue;
        list.read = true;
        QByteArray text;
        for (const auto& [begin, end] : list.pieces) {
            if (own.brokenPiece)
                return;
            // One buffer for all the pieces: freeing a block this large consolidates the heap.
            text.truncate(0);
            text.reserve(end - begin + 2);
            text.append('[');
            text.append(begin, end - begin);
            text.append(']');
            simdjson::dom::parser& parser = own.pieceParser;
            const size_t size = size_t(text.size());
            if (parser.max_depth() != pieceDepth || parser.capacity() < size) {
                if (parser.allocate(std::max(size, pieceTarget + pieceTarget / 2), pieceDepth) != SUCCESS) {
                    own.brokenPiece = true;
                    return;
                }
            }
            element piece;
            simdjson::dom::array array;
            if (parseReadable(parser, text, piece) != SUCCESS || piece.get_array().get(array) != SUCCESS) {
                own.brokenPiece = true;
                return;
            }
            each(array);
        }
        return;
    }
}

bool Workspace::complete() const
{
    for (const ListPieces& list : active->lists) {
        if (!list.read)
            readList(list.key, [](const simdjson::dom::array&) {});
    }
    return !active->brokenPiece;
}

void releaseLargeInput()
{
    Buffers& own = *active;
    if (own.inputSize > keptDocumentFloor + simdjson::SIMDJSON_PADDING) {
        own.input.reset();
        own.inputSize = 0;
    }
}

simdjson::dom::parser& Workspace::parser() const
{
    return active->parser;
}

const char* padded(QByteArrayView bytes)
{
    Buffers& own = *active;
    const size_t needed = size_t(bytes.size()) + simdjson::SIMDJSON_PADDING;
    if (own.inputSize < needed) {
        own.input.reset(new char[needed]);
        own.inputSize = needed;
        if (needed >= largeDocument)
            preferLargePages(own.input.get(), needed);
    }
    char* const buffer = own.input.get();
    if (!bytes.isEmpty())
        std::memcpy(buffer, bytes.data(), size_t(bytes.size()));
    std::memset(buffer + bytes.size(), 0, simdjson::SIMDJSON_PADDING);
    return buffer;
}

const Link& link(std::string_view text)
{
    if (active == &buffers[2]) {
        thread_local Link once;
        once = parseLink(text);
        return once;
    }
    return active->links.get(text);
}

void clearLinkCache()
{
    for (Buffers& b : buffers)
        b.links.clear();
    originCache.origins.clear();
}

size_t rememberedLinks(Document document)
{
    return buffers[size_t(document)].links.size();
}

namespace {

bool decoding()
{
    return active != &buffers[2];
}

} // namespace

// Every value gets a block of its own, exactly its size: a value sharing a block with its
// neighbours kept the whole block alive, and a copy of it that was then written to took the
// block's remaining room as its capacity (a title's label kilobytes large).
QString text(std::string_view utf8)
{
    // Texts of the service are nearly all ASCII, widened in place; others go through the decoder.
    if (!decoding() || utf8.empty() || !Text::isAscii(utf8))
        return Text::fromUtf8(utf8);
    const qsizetype size = qsizetype(utf8.size());
    QString result(size, Qt::Uninitialized);
    char16_t* const out = reinterpret_cast<char16_t*>(result.data());
    for (qsizetype i = 0; i < size; ++i)
        out[i] = char16_t(static_cast<unsigned char>(utf8[size_t(i)]));
    return result;
}

QList<qint64> counts(qsizetype size, qint64*& out)
{
    QList<qint64> list(size);
    out = list.data();
    return list;
}

} // namespace Decoding

#pragma once

// Pieces both document decoders share; not part of the feed's API.

#include "reading.h"
#include "records.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <new>
#include <type_traits>

namespace Decoding {
// A link read by the url rule, with the domain a report takes from it (host without "www.").
struct Link
{
    std::optional<QUrl> url;
    std::optional<QString> domain;
};

// A string's text, and a list of `size` counts for the caller to fill; inside a decode both are
// cut from blocks the decode's values share (see reading.cpp), elsewhere allocated on their own.
QString text(std::string_view utf8);
QList<qint64> counts(qsizetype size, qint64*& out);
} // namespace Decoding

// The reading rules of reading.h applied to a value already looked up: null = the key is missing.
namespace Field {
using simdjson::dom::element;
bool present(const element* value);
QString text(const element* value, const QString& fallback);
std::optional<QString> optionalText(const element* value);
bool flag(const element* value, bool fallback);
qint64 wholeNumber(const element* value, qint64 fallback);
QList<qint64> wholeNumbers(const element* value, const QList<qint64>& fallback);
QStringList texts(const element* value, const QStringList& fallback);
std::optional<double> number(const element* value);
std::optional<qint64> integer(const element* value);
std::optional<QUrl> url(const element* value);
std::optional<Time> timeText(const element* value);
std::optional<QString> requiredText(const element* value);
// The url rule with the link's domain; null when absent. Valid until the next link is read.
const Decoding::Link* link(const element* value);
// A string's UTF-8 as it stands in the document, for values only compared, never kept.
std::optional<std::string_view> optionalBytes(const element* value);
} // namespace Field

namespace Decoding {

// The ranges of the documents' numbers: a value outside its range is not given (a score of -5,
// an EPSS of 1e308, a count of -9223372036854775808 are no readings to show, sum or keep).
inline std::optional<double> within(std::optional<double> value, double low, double high)
{
    return value && *value >= low && *value <= high ? value : std::nullopt;
}
inline std::optional<qint64> count(std::optional<qint64> value)
{
    return value && *value >= 0 ? value : std::nullopt;
}
inline std::optional<double> cvss(std::optional<double> value)
{
    return within(value, 0, 10);
}

// Lower-cased, trimmed of blanks (not line breaks), and looked up among the raw values.
Severity severity(const Field::element* value);

// A CVE identifier as CVEID::normalized reads it; null when the value is none.
std::optional<QString> cveID(const Field::element* value);

// The documents a decode can read. Each keeps its own parser buffers and remembered links, so
// the board, read every few minutes, neither drops the pulse's links nor resizes its parser.
enum class Document
{
    pulse,
    board
};

// The parser of this thread for the span of one decode of `document`, `bytes` long. Decoding
// copies every value out before it returns, so the buffers and the links parsed for one document
// serve the next one of its kind; what the next one does not need goes: the buffers of a large
// document are released when its decode ends, links a decode did not use after it.
struct Buffers;

class Workspace
{
public:
    Workspace(Document document, qsizetype bytes);
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;
    ~Workspace();
    simdjson::dom::parser& parser() const;

    // The document's top-level object, as Read::topLevelObject reads it. In a large document the
    // arrays under `lists` (a key's first occurrence) show as empty arrays and are read by
    // objects() a piece at a time: the parser's buffers, many times a document's size, then hold
    // one piece of the list instead of all of it. `json` must outlive the decode.
    std::optional<Read::Object> root(QByteArrayView json,
                                     std::initializer_list<std::string_view> lists) const;
    // Each object of the array `value` (found under `key` of the root) decoded as lossyObjects()
    // does, the list read in pieces included.
    template <typename T, typename Decode>
    QList<T> objects(std::string_view key, const Field::element* value, Decode&& decode) const;
    // False when a piece of a list read in pieces is no JSON, which makes the whole document
    // unreadable, as a parse of all of it would have found.
    bool complete() const;

private:
    // The size of the list under `key` when it is read in pieces, else -1.
    qsizetype listSize(std::string_view key) const;
    // Calls `each` with the list's pieces in order, each an array of its elements.
    void readList(std::string_view key, const std::function<void(const simdjson::dom::array&)>& each) const;

    Buffers* m_outer;
};

// `bytes` copied into a per-thread buffer with simdjson's padding after them.
const char* padded(QByteArrayView bytes);

// An absolute http or https link (no url when it is not one); remembered while the documents of
// the decode's kind keep using it.
const Link& link(std::string_view text);
// Forgets the remembered links (for measuring the first decode of a document).
void clearLinkCache();
// How many links decodes of `document` remember now.
size_t rememberedLinks(Document document);

// The values of an object's known keys, found in one pass over its fields instead of one
// search per key. The first occurrence of a key counts, as with a search.
template <size_t N> class Fields
{
public:
    Fields(const Read::Object& object, const std::array<std::string_view, N>& keys)
    {
        // The service writes the keys in one fixed order, so each field is most likely the key
        // after the one matched last; the search starts there and wraps around.
        size_t next = 0;
        for (const simdjson::dom::key_value_pair field : object) {
            for (size_t n = 0, i = next; n < N; ++n, i = i + 1 == N ? 0 : i + 1) {
                if (sameKey(field.key, keys[i])) {
                    if (!m_found[i]) {
                        new (&m_values[i].value) simdjson::dom::element(field.value);
                        m_found[i] = true;
                    }
                    next = i + 1 == N ? 0 : i + 1;
                    break;
                }
            }
        }
    }

    const Field::element* operator[](size_t i) const { return m_found[i] ? &m_values[i].value : nullptr; }

private:
    // Keys are short: an inline loop beats a call to memcmp for each candidate.
    static bool sameKey(std::string_view a, std::string_view b)
    {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i] != b[i])
                return false;
        }
        return true;
    }

    // Left unconstructed until found: zeroing every slot for every object cost more than the search.
    union Slot {
        Slot() {}
        simdjson::dom::element value;
    };
    static_assert(std::is_trivially_destructible_v<simdjson::dom::element>);
    std::array<Slot, N> m_values;
    std::array<bool, N> m_found{};
};

template <typename T, typename Decode>
void appendObjects(QList<T>& result, const simdjson::dom::array& array, Decode&& decode)
{
    for (const simdjson::dom::element element : array) {
        Read::Object o;
        if (element.get_object().get(o) != simdjson::SUCCESS)
            continue;
        if (std::optional<T> decoded = decode(o))
            result.append(std::move(*decoded));
    }
}

template <typename T, typename Decode> QList<T> lossyObjects(const Field::element* value, Decode&& decode)
{
    QList<T> result;
    simdjson::dom::array array;
    if (!value || value->get_array().get(array) != simdjson::SUCCESS)
        return result;
    result.reserve(qsizetype(array.size()));
    appendObjects(result, array, decode);
    return result;
}

template <typename T, typename Decode>
QList<T> Workspace::objects(std::string_view key, const Field::element* value, Decode&& decode) const
{
    const qsizetype size = listSize(key);
    if (size < 0)
        return lossyObjects<T>(value, decode);
    QList<T> result;
    result.reserve(size);
    readList(key, [&](const simdjson::dom::array& piece) { appendObjects(result, piece, decode); });
    return result;
}

} // namespace Decoding

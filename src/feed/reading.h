#pragma once

// The tolerant reading rules shared by the feed decoders and the update manifest. Each reads one
// key of a JSON object; a key is present when it exists and is not null. None of them fails.

#include "time.h"

#include <optional>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <simdjson.h>
#include <string_view>

namespace Read {

using Object = simdjson::dom::object;

// The value when present and of exactly the field's JSON type; otherwise `fallback`.
QString text(const Object& object, std::string_view key, const QString& fallback);
std::optional<QString> optionalText(const Object& object, std::string_view key);
bool flag(const Object& object, std::string_view key, bool fallback);
qint64 wholeNumber(const Object& object, std::string_view key, qint64 fallback);
QList<qint64> wholeNumbers(const Object& object, std::string_view key, const QList<qint64>& fallback);
QStringList texts(const Object& object, std::string_view key, const QStringList& fallback);

// A finite JSON number, or a string that spells one in full (C locale); otherwise absent.
std::optional<double> number(const Object& object, std::string_view key);
// A whole JSON number that fits, else number() rounded half away from zero when it fits in 64 bits.
std::optional<qint64> integer(const Object& object, std::string_view key);
// A non-empty string parsing as an absolute http or https URL.
std::optional<QUrl> url(const Object& object, std::string_view key);
// A string parsed by ISODate::parse.
std::optional<Time> timeText(const Object& object, std::string_view key);
// A string (empty accepted), or no value, which makes the enclosing record fail.
std::optional<QString> requiredText(const Object& object, std::string_view key);

// Decodes each element of an array with `decode` (element -> std::optional<T>), keeping those
// that succeed, in order. Not an array, missing or null: the empty list.
template <typename T, typename Decode>
QList<T> lossyArray(const Object& object, std::string_view key, Decode&& decode)
{
    QList<T> result;
    simdjson::dom::element value;
    if (object.at_key(key).get(value) != simdjson::SUCCESS || !value.is_array())
        return result;
    const simdjson::dom::array array = value.get_array().value_unsafe();
    result.reserve(qsizetype(array.size()));
    for (simdjson::dom::element element : array) {
        if (std::optional<T> decoded = decode(element))
            result.append(std::move(*decoded));
    }
    return result;
}

// Parses `bytes` as a JSON document whose top level must be an object; a UTF-8 byte-order mark
// before it is skipped. The object is valid until the parser's next parse.
// simdjson refuses a whole document for one value it cannot hold; such a document is read a second
// time with those values given a form it holds and that means the same to the rules: an integer
// wider than 64 bits becomes the double it spells (no integer rule accepts it, number() gives its
// value), a literal beyond the double range becomes null, an escaped lone surrogate U+FFFD, and a
// value nested deeper than the parser's depth null (absent, so only the field holding it is lost).
std::optional<Object> topLevelObject(simdjson::dom::parser& parser, QByteArrayView bytes);

} // namespace Read

#pragma once

// Pieces both document decoders share; not part of the feed's API.

#include "records.h"
#include "reading.h"

namespace Decoding {

// Lower-cased, trimmed of blanks (not line breaks), and looked up among the raw values.
Severity severity(const Read::Object& object, std::string_view key);

// One parser per thread: decoding copies every value out before it returns, so the parser's
// buffers are reused across documents instead of being allocated for each.
simdjson::dom::parser& parser();

template <typename T, typename Decode>
QList<T> lossyObjects(const Read::Object& object, std::string_view key, Decode&& decode)
{
    return Read::lossyArray<T>(object, key, [&](const simdjson::dom::element& element) -> std::optional<T> {
        Read::Object o;
        if (element.get_object().get(o) != simdjson::SUCCESS)
            return std::nullopt;
        return decode(o);
    });
}

} // namespace Decoding

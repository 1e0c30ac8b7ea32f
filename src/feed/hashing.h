#pragma once

// Hashing of the feed's records through qHashMulti, for the fields Qt has no qHash for; not part
// of the feed's API.

#include "time.h"

#include <optional>
#include <QHashFunctions>
#include <type_traits>
#include <utility>

namespace Hashing {

template <typename T>
requires(!std::is_enum_v<T>) const T& key(const T& value)
{
    return value;
}

inline qint64 key(Time time)
{
    return qint64(time.time_since_epoch().count());
}

template <typename E>
requires std::is_enum_v<E>
int key(E value)
{
    return int(value);
}

// Absent and a default value hash apart.
template <typename T> auto key(const std::optional<T>& value)
{
    using Key = std::decay_t<decltype(key(*value))>;
    return value ? std::pair<bool, Key>(true, key(*value)) : std::pair<bool, Key>(false, Key{});
}

template <typename... Fields> size_t fields(size_t seed, const Fields&... values)
{
    return qHashMulti(seed, key(values)...);
}

} // namespace Hashing

/*
 * Lets test tables state instants as calendar fields, and makes failed comparisons print them as a
 * count or "absent".
 */
#pragma once

#include "feed/time.h"

#include <chrono>
#include <optional>
#include <QMetaType>
#include <QTest>

// Readable instants for test tables: at(2024, 5, 1, 10, 20, 30) plus an optional nanosecond part.
inline Time at(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0, qint64 nanos = 0)
{
    using namespace std::chrono;
    // The time of day is added as durations, so h = 24 gives the next day's midnight.
    return Time{sys_days{year{y} / month{mo} / day{d}}} + hours{h} + minutes{mi} + seconds{s} +
           nanoseconds{nanos};
}

using OptionalTime = std::optional<Time>;
Q_DECLARE_METATYPE(Time)
Q_DECLARE_METATYPE(OptionalTime)

namespace QTest {
template <> inline char* toString(const OptionalTime& value)
{
    // Qt Test frees the returned text with delete[], hence qstrdup.
    if (!value)
        return qstrdup("absent");
    return qstrdup(QByteArray::number(qint64(value->time_since_epoch().count())).append(" ns").constData());
}
template <> inline char* toString(const Time& value)
{
    return toString(OptionalTime(value));
}
} // namespace QTest

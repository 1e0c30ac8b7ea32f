#pragma once

#include <chrono>

// Feed times keep the microseconds the service sends; QDateTime would cut them to milliseconds.
using Time = std::chrono::sys_time<std::chrono::nanoseconds>;
using Duration = std::chrono::nanoseconds;

// Seconds as a floating-point count, the unit every rule about ages and shifts is written in.
using Seconds = std::chrono::duration<double>;

inline constexpr Duration toDuration(Seconds s)
{
    return std::chrono::duration_cast<Duration>(s);
}

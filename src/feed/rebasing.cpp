#include "dates.h"
#include "records.h"

#include <algorithm>
#include <limits>

namespace {

__extension__ typedef __int128 Wide;

// A shift between two Times, and a Time moved by it, can leave the 64-bit range when the times
// are centuries apart; the arithmetic is done wider and the result held at the range's ends.
class Shift
{
public:
    Shift(Time from, Time to)
        : m_nanos(Wide(to.time_since_epoch().count()) - Wide(from.time_since_epoch().count()))
    {
    }

    Time apply(Time t) const
    {
        constexpr Wide lowest = std::numeric_limits<Duration::rep>::min();
        constexpr Wide highest = std::numeric_limits<Duration::rep>::max();
        const Wide moved = std::clamp(Wide(t.time_since_epoch().count()) + m_nanos, lowest, highest);
        return Time{Duration{Duration::rep(moved)}};
    }

private:
    Wide m_nanos;
};

} // namespace

Pulse Pulse::rebased(Time to) const
{
    const Shift shift(asOf, to);
    Pulse copy = *this;
    copy.asOf = to;
    for (PulsePoint& point : copy.series)
        point.t = shift.apply(point.t);
    for (QList<TVIRecord>* records : {&copy.tvi, &copy.tviEvents}) {
        for (TVIRecord& record : *records) {
            if (record.detectedAt)
                record.detectedAt = shift.apply(*record.detectedAt);
        }
    }
    return copy;
}

HotBoard HotBoard::rebased(Time from, Time to) const
{
    const Shift shift(from, to);
    HotBoard copy = *this;
    if (copy.asOf)
        copy.asOf = shift.apply(*copy.asOf);
    copy.day = DayKey::format(to);
    for (HotItem& item : copy.items) {
        if (item.lastSeen)
            item.lastSeen = shift.apply(*item.lastSeen);
        for (Report& report : item.reports) {
            if (report.publishedAt)
                report.publishedAt = shift.apply(*report.publishedAt);
        }
    }
    return copy;
}

#include "dates.h"
#include "records.h"

Pulse Pulse::rebased(Time to) const
{
    const Duration shift = to - asOf;
    Pulse copy = *this;
    copy.asOf = to;
    for (PulsePoint& point : copy.series)
        point.t += shift;
    for (QList<TVIRecord>* records : {&copy.tvi, &copy.tviEvents}) {
        for (TVIRecord& record : *records) {
            if (record.detectedAt)
                *record.detectedAt += shift;
        }
    }
    return copy;
}

HotBoard HotBoard::rebased(Time from, Time to) const
{
    const Duration shift = to - from;
    HotBoard copy = *this;
    if (copy.asOf)
        *copy.asOf += shift;
    copy.day = DayKey::format(to);
    for (HotItem& item : copy.items) {
        if (item.lastSeen)
            *item.lastSeen += shift;
        for (Report& report : item.reports) {
            if (report.publishedAt)
                *report.publishedAt += shift;
        }
    }
    return copy;
}

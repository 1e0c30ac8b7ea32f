#pragma once

#include "feed/records.h"
#include "feed/trendingcve.h"

#include <chrono>
#include <QList>
#include <QString>

// Pulses made up for the store's tests: `count` CVEs ranked in order, every field varied, and
// 48 hourly totals ending at asOf. `salt` changes the counts, so two pulses differ.
namespace HistoryFixture {

inline QString cveID(int n)
{
    return QStringLiteral("CVE-2026-%1").arg(10000 + n);
}

inline Pulse pulse(Time asOf, int count, qint64 salt = 0)
{
    Pulse pulse;
    pulse.asOf = asOf;
    for (int h = 48; h >= 1; --h)
        pulse.series.append(PulsePoint{asOf - std::chrono::hours(h), 100 * h + salt});
    for (int i = 0; i < count; ++i) {
        PulseItem item;
        item.cveID = cveID(i);
        item.title = QStringLiteral("Title %1").arg(i);
        item.severity = allSeverities[std::size_t(i) % allSeverities.size()];
        if (i % 4 != 3)
            item.cvss = 4.5 + double(i % 5);
        item.inKEV = i % 5 == 0;
        item.signals24h = 10'000 - 10 * i + salt;
        item.momentum = allMomenta[std::size_t(i) % allMomenta.size()];
        pulse.items.append(item);
    }
    return pulse;
}

// The list as the model builds it from the pulse alone.
inline QList<TrendingCVE> list(const Pulse& pulse)
{
    return TrendingCVE::merge(&pulse, nullptr);
}

} // namespace HistoryFixture

/*
 * Flattens the stored hourly lists into rows for the change rules, reading further back than the
 * span asked about so that the rules have earlier hours to compare with.
 */
#include "changesreading.h"

#include <algorithm>
#include <QHash>

QList<ChangeRow> ChangesReading::rows(HistoryStore& store, Time from, Time to,
                                      const QList<TrendingCVE>& current)
{
    QHash<QString, QString> titles;
    for (const TrendingCVE& cve : current)
        titles.insert(cve.cveID, cve.title());
    QList<ChangeRow> rows;
    const Time since = HistoryStore::dayOf(from) - std::chrono::days(Changes::lookbackDays);
    for (const Time hour : store.hours(since, to)) {
        const std::optional<QList<HistoryEntry>> list = store.listAt(hour);
        // An hour that gives no list leaves a gap instead of failing the whole reading.
        if (!list)
            continue;
        for (const HistoryEntry& entry : *list)
            rows.append(ChangeRow{entry.hour, entry.cveID, entry.rank, entry.signalsToday, entry.heat,
                                  entry.epss, entry.codeCount, entry.inKEV, titles.value(entry.cveID)});
    }
    return rows;
}

QList<Change> ChangesReading::between(HistoryStore& store, Time from, Time to,
                                      const QList<TrendingCVE>& current)
{
    return Changes::between(rows(store, from, to, current), from, to);
}

Time ChangesReading::end(HistoryStore& store, Time now)
{
    const std::optional<Time> newest = store.newestHour();
    // The end lies past the newest hour: at 10:20, a newest hour of 10:00 gives 11:00, while one
    // of 08:00 gives 10:20.
    return newest ? std::max(now, *newest + std::chrono::hours(1)) : now;
}

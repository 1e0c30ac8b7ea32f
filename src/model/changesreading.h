#pragma once

#include "feed/trendingcve.h"
#include "history/historystore.h"
#include "insight/changes.h"

#include <QList>

// The changes between two moments as the history on this device tells them.
namespace ChangesReading {

// Every CVE-hour the rules need for [from, to): from the week before the day of `from` on. The
// store keeps no titles: they come from `current`, the list as it is now.
QList<ChangeRow> rows(HistoryStore& store, Time from, Time to, const QList<TrendingCVE>& current);

QList<Change> between(HistoryStore& store, Time from, Time to, const QList<TrendingCVE>& current);

// Where a span that runs up to `now` ends: after the newest hour kept when that lies ahead of the
// clock (a simulator's days run faster; the store believes at most a day ahead).
Time end(HistoryStore& store, Time now);

} // namespace ChangesReading

#pragma once

#include "feed/trendingcve.h"
#include "insight/watchmatch.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The list views the screens show, as pure functions of the model's state.
namespace ListOps {

// The entries of `cves`, in rank order, that pass `filter` and match `searchText`.
// `watchMatches` are the entries that match the watch list, by identifier.
QList<TrendingCVE> visible(const QList<TrendingCVE>& cves, ListFilter filter, const QString& searchText,
                           const QStringList& saved, const QHash<QString, WatchMatch>& watchMatches = {});

// The saved identifiers that are not on the list, in saved order, whose lower-cased text
// contains the trimmed, lower-cased search text. Independent of the filter.
QStringList savedOffList(const QList<TrendingCVE>& cves, const QStringList& saved, const QString& searchText);

} // namespace ListOps

#pragma once

#include "alerts/searchindex.h"
#include "feed/trendingcve.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

// The desktop search items built from the list and the saved CVEs. Pure.
namespace SpotlightItems {

// How many of the top entries are indexed as trending.
inline constexpr qsizetype maximumTrending = 60;
// Trending items expire on their own after three days unless a rewrite replaces them.
inline constexpr Seconds trendingLifetime{259'200};

// "CVE title\n#3 on vexlo today · 1,204 signals · surging · critical · CVSS 9.8 · known exploited".
QString trendingDescription(const TrendingCVE& entry, const QLocale& locale = QLocale());

SearchableItem trendingItem(const TrendingCVE& entry, Time builtAt, const QLocale& locale = QLocale());
SearchableItem savedItem(const QString& id);

// The trending items of `trending` (already cut to the first 60) in rank order, then a saved item
// for every identifier of `saved` without a trending item, in saved order.
QList<SearchableItem> build(const QList<TrendingCVE>& trending, const QStringList& saved, Time builtAt,
                            const QLocale& locale = QLocale());

} // namespace SpotlightItems

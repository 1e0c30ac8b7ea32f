/*
 * Works out which entries of the CVE list show under a filter and a search text, and which saved
 * identifiers the list does not contain. Neither function changes its input or sorts: one result
 * follows the order of the list, the other that of the saved identifiers.
 */
#include "model/listops.h"

#include <QSet>

namespace {

bool passes(const TrendingCVE& entry, ListFilter filter, const QStringList& saved,
            const QHash<QString, WatchMatch>& watchMatches)
{
    switch (filter) {
    case ListFilter::All:
        return true;
    case ListFilter::Rising:
        // An entry without a board item can pass only by heating up; the board is tested before
        // its topic flag is read.
        return entry.isHeatingUp() || (entry.board && entry.board->hotTopic);
    case ListFilter::Exploited:
        return entry.inKEV();
    case ListFilter::Saved:
        return saved.contains(entry.cveID);
    case ListFilter::Watched:
        return watchMatches.contains(entry.cveID);
    }
    return true;
}

} // namespace

QList<TrendingCVE> ListOps::visible(const QList<TrendingCVE>& cves, ListFilter filter,
                                    const QString& searchText, const QStringList& saved,
                                    const QHash<QString, WatchMatch>& watchMatches)
{
    // The common case shares the list instead of copying every entry.
    if (filter == ListFilter::All && searchText.trimmed().isEmpty())
        return cves;
    QList<TrendingCVE> result;
    for (const TrendingCVE& entry : cves) {
        if (passes(entry, filter, saved, watchMatches) && entry.matches(searchText))
            result.append(entry);
    }
    return result;
}

QStringList ListOps::savedOffList(const QList<TrendingCVE>& cves, const QStringList& saved,
                                  const QString& searchText)
{
    // Collecting the identifiers once makes each lookup below a hash access instead of a walk
    // through the list.
    QSet<QString> listed;
    listed.reserve(cves.size());
    for (const TrendingCVE& entry : cves)
        listed.insert(entry.cveID);
    const QString query = searchText.trimmed().toLower();
    QStringList result;
    for (const QString& id : saved) {
        if (listed.contains(id))
            continue;
        // These CVEs have no entry here, so only the identifier can be searched. Both sides are
        // lower-cased: "cve-2027" finds "CVE-2027-0001".
        if (query.isEmpty() || id.toLower().contains(query))
            result.append(id);
    }
    return result;
}

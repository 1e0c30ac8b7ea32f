#include "historycache.h"

const HistoryCache::CVEHistory& HistoryCache::cve(const QString& cveID, Time from, Time to)
{
    if (const auto kept = m_cves.constFind(cveID);
        kept != m_cves.cend() && kept->from == from && kept->to == to)
        return kept->history;
    if (m_cves.size() >= maximumKept)
        m_cves.clear();
    Kept& kept = m_cves[cveID];
    kept = Kept{from, to, CVEHistory{m_store.days(cveID, from, to), m_store.firstSeen(cveID)}};
    return kept.history;
}

const std::optional<QHash<QString, qint64>>& HistoryCache::ranksAt(Time hour)
{
    const Time start = HistoryStore::hourOf(hour);
    if (m_ranksHour != start) {
        m_ranks = m_store.ranksAt(start);
        m_ranksHour = start;
    }
    return m_ranks;
}

void HistoryCache::clear()
{
    m_cves.clear();
    m_ranksHour.reset();
    m_ranks.reset();
}

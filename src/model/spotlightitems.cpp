/*
 * Turns list entries and saved identifiers into items for the desktop's search. Trending entries
 * come first and carry a description and an expiry; the saved identifiers they did not cover
 * follow as bare items. The functions hold no state, and the caller supplies the build time from
 * which the expiry is counted.
 */
#include "model/spotlightitems.h"

#include <cmath>
#include <QSet>

using namespace Qt::StringLiterals;

QString SpotlightItems::trendingDescription(const TrendingCVE& entry, const QLocale& locale)
{
    // Only exactly 1 takes the singular, so 0 reads "0 signals". The count is grouped by the given
    // locale, while the rank is plain digits.
    const qint64 count = entry.signalsToday();
    QStringList facts;
    facts << u"#"_s + QString::number(entry.rank) + u" on vexlo today"_s
          << locale.toString(count) + (count == 1 ? u" signal"_s : u" signals"_s) << entry.momentumLabel();
    if (entry.severity() != Severity::unknown)
        facts << SeverityText::label(entry.severity());
    // Rounding before formatting settles ties away from zero: 8.25 becomes 82.5, then 83, and
    // prints as "8.3". An entry without a score leaves the fact out.
    if (const std::optional<double> score = entry.cvss())
        facts << u"CVSS "_s + QString::asprintf("%.1f", std::round(*score * 10) / 10);
    if (entry.inKEV())
        facts << u"known exploited"_s;
    return entry.title() + u'\n' + facts.join(u" · "_s);
}

SearchableItem SpotlightItems::trendingItem(const TrendingCVE& entry, Time builtAt, const QLocale& locale)
{
    QStringList keywords{entry.cveID, u"CVE"_s, u"vulnerability"_s, SeverityText::label(entry.severity())};
    // The domains become search words too, where the entry has a board.
    if (entry.board)
        keywords += entry.board->domains;
    return SearchableItem{entry.cveID,         SearchDomain::trending(),
                          entry.cveID,         trendingDescription(entry, locale),
                          std::move(keywords), builtAt + toDuration(trendingLifetime)};
}

SearchableItem SpotlightItems::savedItem(const QString& id)
{
    // No expiry: a saved item does not lapse with time as a trending one does.
    return SearchableItem{id, SearchDomain::saved(), id, u"Saved in vexlo"_s, {id, u"CVE"_s}, std::nullopt};
}

// An identifier in both lists gets its trending item only. With A and B trending and B and C
// saved, the result is A and B as trending, then C as saved. The list is not cut here, so the
// caller must limit it first.
QList<SearchableItem> SpotlightItems::build(const QList<TrendingCVE>& trending, const QStringList& saved,
                                            Time builtAt, const QLocale& locale)
{
    QList<SearchableItem> items;
    items.reserve(trending.size() + saved.size());
    QSet<QString> indexed;
    indexed.reserve(trending.size());
    for (const TrendingCVE& entry : trending) {
        items.append(trendingItem(entry, builtAt, locale));
        indexed.insert(entry.cveID);
    }
    for (const QString& id : saved) {
        if (!indexed.contains(id))
            items.append(savedItem(id));
    }
    return items;
}

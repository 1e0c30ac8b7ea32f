/*
 * Turns the list and the saved identifiers into items for the search index, keeping no state
 * between calls. The build function makes a trending item for each list entry, with its text from
 * trendingDescription, then adds plain saved items for identifiers that got none. Trending items
 * carry an expiry counted from the build time, while saved ones carry none.
 */
#include "model/spotlightitems.h"

#include "language/language.h"

#include <cmath>
#include <QCoreApplication>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(SpotlightItems)
};
} // namespace

QString SpotlightItems::trendingDescription(const TrendingCVE& entry, const QLocale& locale)
{
    const qint64 count = entry.signalsToday();
    QStringList facts;
    //: A search result's fact; %1 is the CVE's rank today
    facts << Tr::tr("#%1 on vexlo today").arg(entry.rank)
          << Language::count("SpotlightItems", QT_TRANSLATE_N_NOOP("SpotlightItems", "%n signals"), count,
                             locale)
          << entry.momentumWord();
    // An unknown severity adds no fact here, though trendingItem still puts its label among the
    // keywords.
    if (entry.severity() != Severity::unknown)
        facts << SeverityText::word(entry.severity());
    // Rounded to a tenth before formatting: 7.25 becomes 72.5, then 73, and prints as 7.3. The
    // locale plays no part in this number.
    if (const std::optional<double> score = entry.cvss())
        //: A search result's fact; %1 is a CVSS score such as 9.8
        facts << Tr::tr("CVSS %1").arg(QString::asprintf("%.1f", std::round(*score * 10) / 10));
    if (entry.inKEV())
        facts << Tr::tr("known exploited");
    return entry.title() + u'\n' + facts.join(u" · "_s);
}

SearchableItem SpotlightItems::trendingItem(const TrendingCVE& entry, Time builtAt, const QLocale& locale)
{
    QStringList keywords{entry.cveID, u"CVE"_s, u"vulnerability"_s, SeverityText::label(entry.severity())};
    if (entry.board)
        keywords += entry.board->domains;
    return SearchableItem{entry.cveID,         SearchDomain::trending(),
                          entry.cveID,         trendingDescription(entry, locale),
                          std::move(keywords), builtAt + toDuration(trendingLifetime)};
}

SearchableItem SpotlightItems::savedItem(const QString& id)
{
    return SearchableItem{id,          SearchDomain::saved(), id, Tr::tr("Saved in vexlo"), {id, u"CVE"_s},
                          std::nullopt};
}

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
        // An identifier on both lists stays a trending item only: trending A, B with saved B, C
        // gives A, B, C.
        if (!indexed.contains(id))
            items.append(savedItem(id));
    }
    return items;
}

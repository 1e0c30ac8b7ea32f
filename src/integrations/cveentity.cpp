/*
 * Turns CVEs into id, title and subtitle records for callers outside the window. Each query reads
 * the model's list and passes the entries it finds to from(), which builds the status line;
 * entitiesFor and entitiesMatching fall back to offList() for a valid identifier the list lacks.
 * The model is only read, so a result reflects the list as it stands at the call.
 */
#include "cveentity.h"

#include "feed/dates.h"
#include "feed/plaintext.h"
#include "feed/trendingcve.h"
#include "model/appmodel.h"

using namespace Qt::StringLiterals;

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(CVEEntity)
};
} // namespace

QString CVEEntity::typeDisplayName()
{
    return u"CVE"_s;
}

CVEEntity CVEEntity::from(const TrendingCVE& entry)
{
    //: A CVE's status in search answers; %1 is its rank on today's list
    QStringList parts{Tr::tr("#%1 today").arg(entry.rank), entry.momentumWord()};
    if (entry.severity() != Severity::unknown)
        parts.append(SeverityText::word(entry.severity()));
    if (entry.inKEV())
        parts.append(Tr::tr("known exploited"));
    // Answers go to other programs' screens (D-Bus callers, the desktop's search): no controls,
    // no reordering.
    return {entry.cveID, PlainText::stripped(entry.title()), parts.join(u" \u00B7 "_s)};
}

CVEEntity CVEEntity::offList(const QString& canonicalID, const QString& subtitle)
{
    return {canonicalID, canonicalID, subtitle};
}

QList<CVEEntity> CVEQuery::entitiesFor(const AppModel& model, const QStringList& ids)
{
    QList<CVEEntity> result;
    result.reserve(ids.size());
    for (const QString& id : ids) {
        // People type identifiers in any case and with spaces around; the list holds the canonical form.
        const std::optional<QString> canonical = CVEID::normalized(id);
        // The text is tried as given first and in canonical form only if that finds nothing, so "
        // cve-2024-1234 " can still reach the entry CVE-2024-1234.
        std::optional<TrendingCVE> entry = model.cve(id);
        if (!entry && canonical)
            entry = model.cve(*canonical);
        // Text that is neither listed nor valid adds nothing, so the result can be shorter than
        // `ids` and positions need not line up; a repeated identifier gives a repeated entity.
        if (entry)
            result.append(CVEEntity::from(*entry));
        else if (canonical)
            result.append(CVEEntity::offList(*canonical, Tr::tr("not on today's list")));
    }
    return result;
}

QList<CVEEntity> CVEQuery::entitiesMatching(const AppModel& model, QStringView text)
{
    QList<CVEEntity> result;
    for (const TrendingCVE& entry : model.cves()) {
        if (!entry.matches(text))
            continue;
        result.append(CVEEntity::from(entry));
        if (result.size() == maximumMatches)
            break;
    }
    if (result.isEmpty()) {
        if (const std::optional<QString> canonical = CVEID::normalized(text))
            result.append(CVEEntity::offList(*canonical, Tr::tr("look up on Tarvik")));
    }
    return result;
}

QList<CVEEntity> CVEQuery::suggestedEntities(const AppModel& model)
{
    QList<CVEEntity> result;
    const QStringList& saved = model.saved();
    for (const QString& id : saved) {
        // Tested before the append, so the cap holds; a full result also skips the top entries.
        if (result.size() == maximumSuggestions)
            return result;
        if (const std::optional<TrendingCVE> entry = model.cve(id))
            result.append(CVEEntity::from(*entry));
    }
    const QList<TrendingCVE>& list = model.cves();
    // `i` counts list positions, not additions: if 3 of the first 10 are saved, at most 7 are
    // added here.
    for (qsizetype i = 0; i < list.size() && i < suggestedFromTop && result.size() < maximumSuggestions;
         ++i) {
        if (!saved.contains(list[i].cveID))
            result.append(CVEEntity::from(list[i]));
    }
    return result;
}
#include <QCoreApplication>

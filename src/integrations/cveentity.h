#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

class AppModel;
struct TrendingCVE;

// A CVE as automation sees it: the identifier is its identity and its displayed title, the
// subtitle a short status line. `title` is carried along but not displayed.
struct CVEEntity
{
    QString id;
    QString title;
    QString subtitle;

    bool operator==(const CVEEntity&) const = default;

    // "CVE".
    static QString typeDisplayName();

    // Subtitle "#<rank> today · <momentum> · <severity> · known exploited", the last two only
    // when they apply.
    static CVEEntity from(const TrendingCVE& entry);
    // A valid identifier that is not on the list: `id` and `title` are the identifier.
    static CVEEntity offList(const QString& canonicalID, const QString& subtitle);
};

// Finds CVEs for automation in the model's current list. It keeps no state.
namespace CVEQuery {

inline constexpr qsizetype maximumMatches = 20;
inline constexpr qsizetype maximumSuggestions = 15;
inline constexpr qsizetype suggestedFromTop = 10;

// Entities for `ids`, in their order: an exact match on the list, else the canonical identifier
// marked "not on today's list"; text that is no CVE identifier is left out.
QList<CVEEntity> entitiesFor(const AppModel& model, const QStringList& ids);
// Up to 20 list entries that match `text`, in list order; when none does and `text` is a CVE
// identifier, one entity for it marked "look up on Tarvik"; otherwise nothing.
QList<CVEEntity> entitiesMatching(const AppModel& model, QStringView text);
// Up to 15: the saved CVEs that are on the list, in saved order, then those of the first 10
// entries that are not saved.
QList<CVEEntity> suggestedEntities(const AppModel& model);

} // namespace CVEQuery

#pragma once

#include "feed/time.h"

#include <optional>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

namespace SearchDomain {
// Today's ranked list (at most its first 60 entries).
inline QString trending()
{
    return QStringLiteral("trending");
}
// Saved CVEs that are not among the trending items.
inline QString saved()
{
    return QStringLiteral("saved");
}
} // namespace SearchDomain

// One result the desktop's search may show. All items are plain text.
struct SearchableItem
{
    // The CVE identifier: unique across both domains, and the CVE that activating the result
    // opens (handed to the model's search continuation as it stands).
    QString identifier;
    QString domain;
    QString title;
    QString contentDescription;
    QStringList keywords;
    // Absent: the item stays until the next rewrite.
    std::optional<Time> expirationDate;

    bool operator==(const SearchableItem&) const = default;
};

// The desktop's on-device search index. The model rewrites it as a whole: delete both domains,
// then add the new items. Both calls always complete; `false` reports a failure, which callers
// ignore (the next rewrite starts from a clean delete again).
class SearchIndex
{
public:
    virtual ~SearchIndex() = default;

    virtual QCoro::Task<bool> deleteItems(QStringList domains) = 0;
    virtual QCoro::Task<bool> addItems(QList<SearchableItem> items) = 0;

protected:
    SearchIndex() = default;
    SearchIndex(const SearchIndex&) = default;
    SearchIndex& operator=(const SearchIndex&) = default;
};

// For systems without a search service: keeps nothing and says so.
class NullSearchIndex final : public SearchIndex
{
public:
    QCoro::Task<bool> deleteItems(QStringList) override { co_return false; }
    QCoro::Task<bool> addItems(QList<SearchableItem>) override { co_return false; }
};

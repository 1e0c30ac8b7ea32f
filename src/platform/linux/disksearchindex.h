#pragma once

#include "alerts/searchindex.h"

#include <functional>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// The search index kept in one JSON file, so the desktop's search can be answered from the last
// rewrite before the application has fetched anything. Every change is written atomically; a
// file that cannot be read counts as an empty index and is replaced by the next rewrite. A
// rewrite deletes a domain's items and adds them again: the deletion is written a moment later,
// so the pair makes one write, and none when the file already holds the same text.
class DiskSearchIndex final : public QObject, public SearchIndex
{
    Q_OBJECT
public:
    // `now` tells expired items apart; `filePath` is where the index lives.
    DiskSearchIndex(QString filePath, std::function<Time()> now, QObject* parent = nullptr);
    // A deletion not yet written is written now.
    ~DiskSearchIndex() override;

    // ~/.cache/vexlo/SearchIndex.json, following XDG_CACHE_HOME.
    static QString defaultFilePath();

    QCoro::Task<bool> deleteItems(QStringList domains) override;
    QCoro::Task<bool> addItems(QList<SearchableItem> items) override;

    // Items that have not expired and match every term (case-insensitive, anywhere in the title,
    // the description or a keyword), in index order. No terms, no results.
    QList<SearchableItem> search(const QStringList& terms) const;
    // Narrows earlier results to those still matching `terms`.
    QList<SearchableItem> search(const QStringList& previousIdentifiers, const QStringList& terms) const;
    // Whether any item has not expired.
    bool hasItems() const;
    // The unexpired item with this identifier.
    std::optional<SearchableItem> item(const QString& identifier) const;

    // Splits what the user typed into terms.
    static QStringList terms(const QString& query);
    static bool matches(const SearchableItem& item, const QStringList& terms);

    // The file's text for `items`, and `items` from such a text (unreadable entries are dropped).
    static QByteArray encode(const QList<SearchableItem>& items);
    static QList<SearchableItem> decode(const QByteArray& bytes);

Q_SIGNALS:
    void changed();

private:
    bool save();
    bool isLive(const SearchableItem& item) const;

    QString m_filePath;
    std::function<Time()> m_now;
    QList<SearchableItem> m_items;
    // The file's text as last read or written.
    QByteArray m_onDisk;
    bool m_unwritten = false;
};

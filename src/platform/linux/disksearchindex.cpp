/*
 * Keeps the searchable items in memory, in index order, and mirrors them to one JSON file. The
 * constructor loads the file, deleteItems() and addItems() change the list, and save() writes it
 * when its text differs from m_onDisk. A deletion only marks the list as unwritten and leaves the
 * writing to a zero timer, an addition or the destructor, whichever comes first. Searches read the
 * list alone and skip expired items without removing them.
 */
#include "platform/linux/disksearchindex.h"

#include "service/atomicfile.h"

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
// Far more than the 60 trending and the saved items; a larger file is not ours to trust.
constexpr qint64 maximumFileSize = 8 * 1024 * 1024;
} // namespace

DiskSearchIndex::DiskSearchIndex(QString filePath, std::function<Time()> now, QObject* parent)
    : QObject(parent), m_filePath(std::move(filePath)), m_now(std::move(now))
{
    // Leftover temporary files beside the index, from writes that were cut short, are cleared
    // before the file is read.
    const QFileInfo info(m_filePath);
    AtomicFile::removeStaleTemporaryFiles(info.absolutePath(), {info.fileName()});
    QFile file(m_filePath);
    // The size is checked before any reading, so an oversized file costs no memory. A missing file
    // has size 0 and then fails to open, which leaves the index empty.
    if (file.size() <= maximumFileSize && file.open(QIODevice::ReadOnly)) {
        m_onDisk = file.readAll();
        m_items = decode(m_onDisk);
    }
}

// The timer from deleteItems() is bound to this object and will not fire after its destruction, so
// a pending deletion has to be written here.
DiskSearchIndex::~DiskSearchIndex()
{
    if (m_unwritten)
        save();
}

QString DiskSearchIndex::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           u"/vexlo/SearchIndex.json"_s;
}

// Searches stop finding the items at once. True is returned before the file is written, so it says
// nothing about the disk.
QCoro::Task<bool> DiskSearchIndex::deleteItems(QStringList domains)
{
    m_items.removeIf([&](const SearchableItem& item) { return domains.contains(item.domain); });
    if (!m_unwritten) {
        m_unwritten = true;
        // Runs when control returns to the event loop. If addItems() has saved in the meantime the
        // flag is already down and the timer does nothing; several deletions in a row share the
        // one timer.
        QTimer::singleShot(0, this, [this] {
            if (m_unwritten)
                save();
        });
    }
    Q_EMIT changed();
    co_return true;
}

QCoro::Task<bool> DiskSearchIndex::addItems(QList<SearchableItem> items)
{
    // Replaced items move to the end of the index order. If one batch holds the same identifier
    // twice, the later entry wins.
    for (SearchableItem& item : items) {
        // One item per identifier: a newer one replaces the older.
        m_items.removeIf([&](const SearchableItem& old) { return old.identifier == item.identifier; });
        m_items.append(std::move(item));
    }
    // Writes the deletion that came before as well. On failure the new items still serve searches
    // in this process, and only the result tells the caller.
    const bool saved = save();
    Q_EMIT changed();
    co_return saved;
}

bool DiskSearchIndex::save()
{
    m_unwritten = false;
    QByteArray bytes = encode(m_items);
    // The existence check makes an unchanged index get written again if the file was removed from
    // outside.
    if (bytes == m_onDisk && QFile::exists(m_filePath))
        return true;
    if (!AtomicFile::write(m_filePath, bytes))
        return false;
    // Updated only after a successful write, so after a failure the next save() still sees a
    // difference and tries again.
    m_onDisk = std::move(bytes);
    return true;
}

// An item expires at its exact date: with an expiration of 12:00 it is gone at 12:00, not just
// after. No date means that it never expires.
bool DiskSearchIndex::isLive(const SearchableItem& item) const
{
    return !item.expirationDate || *item.expirationDate > m_now();
}

// Only the space character separates, and runs of it count once, so two words with three spaces
// between them give two terms.
QStringList DiskSearchIndex::terms(const QString& query)
{
    return query.split(u' ', Qt::SkipEmptyParts);
}

bool DiskSearchIndex::matches(const SearchableItem& item, const QStringList& terms)
{
    if (terms.isEmpty())
        return false;
    for (const QString& term : terms) {
        // Tabs and other white space survive terms(), so they are trimmed here.
        const QString trimmed = term.trimmed();
        if (trimmed.isEmpty())
            continue;
        // Terms may be found in different fields: one in the title and another in a keyword still
        // make a match.
        const bool found =
            item.title.contains(trimmed, Qt::CaseInsensitive) ||
            item.contentDescription.contains(trimmed, Qt::CaseInsensitive) ||
            std::any_of(item.keywords.begin(), item.keywords.end(), [&](const QString& keyword) {
                return keyword.contains(trimmed, Qt::CaseInsensitive);
            });
        if (!found)
            return false;
    }
    return true;
}

QList<SearchableItem> DiskSearchIndex::search(const QStringList& terms) const
{
    QList<SearchableItem> found;
    for (const SearchableItem& item : m_items)
        if (isLive(item) && matches(item, terms))
            found.append(item);
    return found;
}

// Searches afresh and then filters, so items that have expired since the earlier search drop out.
// The result follows index order, not the order of previousIdentifiers.
QList<SearchableItem> DiskSearchIndex::search(const QStringList& previousIdentifiers,
                                              const QStringList& terms) const
{
    QList<SearchableItem> found;
    for (const SearchableItem& item : search(terms))
        if (previousIdentifiers.contains(item.identifier))
            found.append(item);
    return found;
}

bool DiskSearchIndex::hasItems() const
{
    return std::any_of(m_items.cbegin(), m_items.cend(),
                       [this](const SearchableItem& item) { return isLive(item); });
}

std::optional<SearchableItem> DiskSearchIndex::item(const QString& identifier) const
{
    for (const SearchableItem& item : m_items)
        if (item.identifier == identifier && isLive(item))
            return item;
    return std::nullopt;
}

// save() compares this text byte for byte, so equal items in equal order must give equal text.
// Adding a timestamp or anything else that varies would cause a write each time.
QByteArray DiskSearchIndex::encode(const QList<SearchableItem>& items)
{
    QJsonArray array;
    for (const SearchableItem& item : items) {
        QJsonObject object{
            {u"identifier"_s, item.identifier},
            {u"domain"_s, item.domain},
            {u"title"_s, item.title},
            {u"description"_s, item.contentDescription},
            {u"keywords"_s, QJsonArray::fromStringList(item.keywords)},
        };
        if (item.expirationDate) {
            // Stored as whole milliseconds, which a JSON number holds exactly for present-day
            // dates; finer parts of the time are lost.
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                item.expirationDate->time_since_epoch());
            object.insert(u"expires"_s, double(ms.count()));
        }
        array.append(object);
    }
    return QJsonDocument(QJsonObject{{u"version"_s, 1}, {u"items"_s, array}}).toJson(QJsonDocument::Compact);
}

QList<SearchableItem> DiskSearchIndex::decode(const QByteArray& bytes)
{
    QList<SearchableItem> items;
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    // Broken JSON, a missing version or one other than 1 gives an empty list. A change to the
    // format therefore needs a new number here and in encode().
    if (!document.isObject() || document.object().value(u"version"_s).toInt() != 1)
        return items;
    for (const QJsonValue& value : document.object().value(u"items"_s).toArray()) {
        const QJsonObject object = value.toObject();
        SearchableItem item;
        item.identifier = object.value(u"identifier"_s).toString();
        if (item.identifier.isEmpty())
            continue;
        item.domain = object.value(u"domain"_s).toString();
        item.title = object.value(u"title"_s).toString();
        item.contentDescription = object.value(u"description"_s).toString();
        for (const QJsonValue& keyword : object.value(u"keywords"_s).toArray())
            if (keyword.isString())
                item.keywords.append(keyword.toString());
        // An absent date means that the item never expires. A date that is present but not a
        // number drops the item, since keeping it would make it permanent.
        const QJsonValue expires = object.value(u"expires"_s);
        if (expires.isDouble())
            item.expirationDate = Time(std::chrono::milliseconds(qint64(expires.toDouble())));
        else if (!expires.isUndefined())
            continue;
        items.append(std::move(item));
    }
    return items;
}

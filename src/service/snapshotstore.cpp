/*
 * Keeps the latest feed documents as raw bytes in a cache folder and decodes them again on
 * restore. Writes and restores take their locations from the same two path methods; an empty
 * `folder` becomes an empty path, which stops either before a file is opened. Writing does not
 * look at the bytes, so the caller must have decoded them first.
 */
#include "snapshotstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

SnapshotStore SnapshotStore::standard()
{
    // The generic location keeps the folder independent of the application name Qt was given.
    const QString caches = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (caches.isEmpty())
        return {};
    return {caches + u"/vexlo/Snapshot"_s};
}

QString SnapshotStore::pulseFile() const
{
    return folder.isEmpty() ? QString() : folder + u"/pulse.json"_s;
}

QString SnapshotStore::boardFile() const
{
    return folder.isEmpty() ? QString() : folder + u"/board.json"_s;
}

AtomicFile::Outcome SnapshotStore::write(const QByteArray& data, const QString& location) const
{
    // `location` comes from the caller, so even a non-empty one is refused when the store has no
    // folder.
    if (folder.isEmpty() || location.isEmpty())
        return {AtomicFile::Problem::notWritable};
    return AtomicFile::write(location, data);
}

namespace {

std::optional<QByteArray> readAll(const QString& location)
{
    if (location.isEmpty())
        return std::nullopt;
    QFile file(location);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

std::optional<Pulse> SnapshotStore::restorePulse(Time now) const
{
    const std::optional<QByteArray> bytes = readAll(pulseFile());
    if (!bytes)
        return std::nullopt;
    // A document that gave no usable time of its own was fetched when its file was written.
    Time fetched = now;
    // The clamp keeps a file dated in the future, as after the clock was set back, from giving a
    // time ahead of `now`: written at 12:05 with `now` at 12:00 gives 12:00.
    if (const QDateTime written = QFileInfo(pulseFile()).lastModified(); written.isValid())
        fetched = std::min(now, Time(std::chrono::milliseconds(written.toMSecsSinceEpoch())));
    return Pulse::decode(*bytes, fetched);
}

std::optional<HotBoard> SnapshotStore::restoreBoard() const
{
    const std::optional<QByteArray> bytes = readAll(boardFile());
    return bytes ? HotBoard::decode(*bytes) : std::nullopt;
}

void SnapshotStore::removeStaleTemporaryFiles() const
{
    AtomicFile::removeStaleTemporaryFiles(folder, {u"pulse.json"_s, u"board.json"_s});
}

#pragma once

#include "feed/records.h"
#include "service/atomicfile.h"

#include <optional>
#include <QByteArray>
#include <QString>

// The last good pulse feed and hot board, kept as "pulse.json" and "board.json" in one folder so
// the list is there at once after a restart and while the service cannot be reached. Only bytes
// that have just decoded are written; a failed write leaves the old file as it was.
struct SnapshotStore
{
    // The snapshot directory; empty when the system names no cache location, which makes every
    // write a no-op and every restore absent.
    QString folder;

    bool operator==(const SnapshotStore&) const = default;

    // "Snapshot" under $XDG_CACHE_HOME/vexlo (~/.cache/vexlo by default).
    static SnapshotStore standard();

    QString pulseFile() const;
    QString boardFile() const;

    // Creates the folder when missing and replaces `location` through the checked atomic writer.
    AtomicFile::Outcome write(const QByteArray& data, const QString& location) const;
    AtomicFile::Outcome writePulse(const QByteArray& data) const { return write(data, pulseFile()); }
    AtomicFile::Outcome writeBoard(const QByteArray& data) const { return write(data, boardFile()); }

    // The stored documents, each on its own: a missing, unreadable or undecodable file gives no
    // value and is left as it is. `now` stands in for a pulse without "as_of".
    std::optional<Pulse> restorePulse(Time now) const;
    std::optional<HotBoard> restoreBoard() const;

    // Removes temporary files that a process killed mid-write left beside the two files.
    void removeStaleTemporaryFiles() const;
};

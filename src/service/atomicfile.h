#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The one way the application replaces a file of its own: the bytes go to a temporary file
// beside it, every write and the flush are checked, the file is synced, renamed over the old one
// and the folder synced. A reader sees the old or the new file, never part of one; after any
// failure the old file is still there byte for byte and the temporary file is gone.
namespace AtomicFile {

enum class Problem
{
    none,
    noSpace,     // the disk, a quota or the file-size limit is full
    notWritable, // no permission, a read-only file system, or a folder in the file's place
    busy,        // another process kept the file locked too long
    other
};

struct Outcome
{
    Problem problem = Problem::none;
    int error = 0; // the system's error number, where the system gave one
    explicit operator bool() const { return problem == Problem::none; }
};

// Where the temporary file lies: `beside` the file as NAME.XXXXXX (QSaveFile's name, which the
// preferences' clean-up knows), or `hidden` as .NAME.vexlo-XXXXXX, a name no one else's file
// has, so a stale one can be cleaned from any folder without knowing which file it was for.
enum class Temporary
{
    beside,
    hidden
};

#ifdef Q_OS_UNIX
// Writes all of `data` to the descriptor, through interrupted and short writes; on failure
// errno says why (a write that takes nothing is a full device).
bool writeAll(int fd, const QByteArray& data);
#endif

// Creates the folder when missing. `location` must name a file, not a folder.
Outcome write(const QString& location, const QByteArray& data, Temporary temporary = Temporary::beside);

// While a write is under way, the temporary file is removed if the process is ended by SIGINT,
// SIGTERM, SIGHUP, SIGQUIT or SIGXFSZ (which then end it as before). For short-lived programs whose user
// may press Ctrl+C in the middle of a large write.
void removeTemporaryOnSignals();

// Why a write of the file named `fileName` failed, to follow a colon: "the disk is full",
// "vexlo.conf can't be written", ...
QString reason(Problem problem, const QString& fileName);

// Removes temporary files that a writer killed mid-write left beside the files named in `names`
// (file names within `folder`). A temporary file another process is still writing is left alone.
void removeStaleTemporaryFiles(const QString& folder, const QStringList& names);

// Removes the `hidden` temporary files of writers that were killed (kill -9, a power cut) from
// `folder`. One another process is still writing is left alone.
void removeStaleHiddenTemporaryFiles(const QString& folder);

} // namespace AtomicFile

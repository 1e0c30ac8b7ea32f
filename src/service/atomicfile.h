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
    explicit operator bool() const { return problem == Problem::none; }
};

// Creates the folder when missing. `location` must name a file, not a folder.
Outcome write(const QString& location, const QByteArray& data);

// Why a write of the file named `fileName` failed, to follow a colon: "the disk is full",
// "vexlo.conf can't be written", ...
QString reason(Problem problem, const QString& fileName);

// Removes temporary files that a writer killed mid-write left beside the files named in `names`
// (file names within `folder`). A temporary file another process is still writing is left alone.
void removeStaleTemporaryFiles(const QString& folder, const QStringList& names);

} // namespace AtomicFile

#pragma once

#include "service/atomicfile.h"

#include <functional>
#include <optional>
#include <QHash>
#include <QString>
#include <QVariant>

// The ini file of the user's choices, read as QSettings reads it and written only through the
// checked atomic writer. A write is a read-modify-write of the keys it names, under a lock beside
// the file (the one QSettings takes too) and on the file as it is inside that lock; every other
// line of the file is kept byte for byte.
namespace PreferencesFile {

// The keys of the [General] section and their values, as QSettings reads them.
using Values = QHash<QString, QVariant>;

Values read(const QString& path);

// What to write: a string, a string list or a bool for each key, nothing to remove the key.
using Changes = QHash<QString, std::optional<QVariant>>;

struct Written
{
    AtomicFile::Outcome outcome;
    // The values as stored after the write (as before it when the write failed).
    Values values;
    // The values as stored when the write began, inside the lock.
    Values before = {};
};

// `change` gets the values stored at this moment, inside the lock, and says what to write.
Written update(const QString& path, const std::function<Changes(const Values& stored)>& change);

// `file` with `key` set to `value` (or removed), the rest of the file as it was.
QByteArray withValue(const QByteArray& file, const QString& key, const std::optional<QVariant>& value);

} // namespace PreferencesFile

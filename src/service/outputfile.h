#pragma once

#include <QByteArray>
#include <QString>

// A document written where the user named it, reached as the shell's `>` would reach it: a
// symbolic link is followed and the file it names replaced whole (a reader sees the old file or
// the new one, never part of one); a device, a FIFO, /dev/stdout or /dev/fd/N is written
// straight through; a file the user may not write is refused, never replaced by a new one. A
// failed or interrupted write leaves no temporary file behind.
namespace OutputFile {

struct Outcome
{
    int error = 0; // the system's error number; 0 on success
    explicit operator bool() const { return error == 0; }
};

Outcome write(const QString& location, const QByteArray& data);

// The system's own words for a failed write ("Permission denied", "No space left on device").
QString reason(const Outcome& outcome);

} // namespace OutputFile

#include "outputfile.h"

#include "atomicfile.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <QDir>
#include <QFileInfo>
#include <variant>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

#ifdef Q_OS_UNIX

// The descriptor a name of the process's own open files stands for, as the shell reads it:
// /dev/stdout is descriptor 1 itself, whatever it is open on, not a new opening of its file.
int descriptorNamed(const QString& location)
{
    if (location == u"/dev/stdout")
        return 1;
    if (location == u"/dev/stderr")
        return 2;
    for (const QStringView prefix : {u"/dev/fd/", u"/proc/self/fd/"}) {
        if (!location.startsWith(prefix))
            continue;
        bool ok = false;
        const int fd = QStringView(location).sliced(prefix.size()).toInt(&ok);
        return ok && fd >= 0 ? fd : -1;
    }
    return -1;
}

OutputFile::Outcome writeThrough(int fd, const QByteArray& data)
{
    return AtomicFile::writeAll(fd, data) ? OutputFile::Outcome{} : OutputFile::Outcome{errno};
}

// The file a chain of symbolic links ends at, which need not exist yet (the shell creates the
// missing file a link names). Relative links are read from the folder of the link.
std::variant<QString, int> linkedFile(const QString& location)
{
    QString path = QFileInfo(location).absoluteFilePath();
    for (int hops = 0; hops < 40; ++hops) {
        const QByteArray name = QFile::encodeName(path);
        struct stat status = {};
        if (::lstat(name.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        QByteArray target(qsizetype(PATH_MAX), Qt::Uninitialized);
        const ssize_t size = ::readlink(name.constData(), target.data(), size_t(target.size()));
        if (size < 0)
            return errno;
        target.truncate(size);
        const QString next = QFile::decodeName(target);
        path = QDir::cleanPath(QFileInfo(next).isAbsolute() ? next
                                                            : QFileInfo(path).absolutePath() + u'/' + next);
    }
    return ELOOP;
}

#endif

} // namespace

OutputFile::Outcome OutputFile::write(const QString& location, const QByteArray& data)
{
    if (location.isEmpty())
        return {ENOENT};
    if (location.endsWith(u'/'))
        return {EISDIR};
#ifdef Q_OS_UNIX
    if (const int fd = descriptorNamed(location); fd >= 0)
        return writeThrough(fd, data);
    const QByteArray name = QFile::encodeName(location);
    struct stat status = {};
    if (::stat(name.constData(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            return {EISDIR};
        if (!S_ISREG(status.st_mode)) {
            // A terminal, /dev/null, a FIFO or a process substitution: there is no file to
            // replace, only a reader to hand the bytes to.
            const int fd = ::open(name.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
            if (fd < 0)
                return {errno};
            const Outcome written = writeThrough(fd, data);
            if (::close(fd) != 0 && written)
                return {errno};
            return written;
        }
        // Replacing a file the user may not write would need only the folder's permission; the
        // shell refuses it, and so do we.
        if (::access(name.constData(), W_OK) != 0)
            return {errno};
    } else if (errno == ENOTDIR) {
        return {ENOTDIR}; // a file stands where a folder of the name should be
    }
    const std::variant<QString, int> file = linkedFile(location);
    if (const int* error = std::get_if<int>(&file))
        return {*error};
    const QString& target = std::get<QString>(file);
    const QString folder = QFileInfo(target).absolutePath();
    // Writers killed before their rename (kill -9, a power cut) left their temporary files.
    AtomicFile::removeStaleHiddenTemporaryFiles(folder);
    const AtomicFile::Outcome written = AtomicFile::write(target, data, AtomicFile::Temporary::hidden);
    if (written)
        return {};
    return {written.error != 0 ? written.error : EIO};
#else
    const AtomicFile::Outcome written = AtomicFile::write(location, data);
    return written ? Outcome{} : Outcome{written.error != 0 ? written.error : EIO};
#endif
}

QString OutputFile::reason(const Outcome& outcome)
{
    return QString::fromLocal8Bit(std::strerror(outcome.error));
}

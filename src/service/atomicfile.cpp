#include "atomicfile.h"

#include <algorithm>
#include <cerrno>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

using namespace Qt::StringLiterals;

namespace {

AtomicFile::Outcome failed(int error)
{
    switch (error) {
    case ENOSPC:
    case EFBIG:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return {AtomicFile::Problem::noSpace};
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ENOTDIR:
        return {AtomicFile::Problem::notWritable};
    default:
        return {AtomicFile::Problem::other};
    }
}

#ifdef Q_OS_UNIX

// Keeps errno across the clean-up of a failed write.
struct Temporary
{
    QByteArray path;
    int fd = -1;

    ~Temporary()
    {
        const int saved = errno;
        if (fd >= 0)
            ::close(fd);
        if (!path.isEmpty())
            ::unlink(path.constData());
        errno = saved;
    }
};

bool writeAll(int fd, const QByteArray& data)
{
    const char* next = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

#endif

} // namespace

AtomicFile::Outcome AtomicFile::write(const QString& location, const QByteArray& data)
{
    const QFileInfo info(location);
    const QString folder = info.absolutePath();
    if (!QDir().mkpath(folder))
        return {Problem::notWritable};
#ifdef Q_OS_UNIX
    if (info.isDir())
        return {Problem::notWritable};
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    // The same name QSaveFile gives its temporary file, so the clean-up at start knows both.
    Temporary temporary{target + ".XXXXXX"};
    temporary.fd = ::mkostemp(temporary.path.data(), O_CLOEXEC);
    if (temporary.fd < 0) {
        const int error = errno;
        temporary.path.clear();
        return failed(error);
    }
    // Held while the file is written, so a clean-up running meanwhile knows it is not stale.
    ::flock(temporary.fd, LOCK_EX);
    // The new file keeps the old one's permissions; a first one gets the usual ones.
    struct stat old = {};
    const mode_t mode = ::stat(target.constData(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    if (::fchmod(temporary.fd, mode) != 0 || !writeAll(temporary.fd, data) || ::fsync(temporary.fd) != 0)
        return failed(errno);
    // Still open and locked at the rename: the data is on disk, and a clean-up leaves it alone.
    if (::rename(temporary.path.constData(), target.constData()) != 0)
        return failed(errno);
    temporary.path.clear();
    // The rename is only durable once the folder's entry is on disk too.
    const int directory = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    return {};
#else
    QSaveFile file(location);
    if (!file.open(QIODevice::WriteOnly))
        return {Problem::notWritable};
    if (file.write(data) != data.size() || !file.flush()) {
        file.cancelWriting();
        return {Problem::noSpace};
    }
    return file.commit() ? Outcome{} : Outcome{Problem::other};
#endif
}

QString AtomicFile::reason(Problem problem, const QString& fileName)
{
    switch (problem) {
    case Problem::noSpace:
        return u"the disk is full"_s;
    case Problem::notWritable:
        return fileName + u" can't be written"_s;
    case Problem::busy:
        return u"another program is writing "_s + fileName;
    case Problem::other:
        return fileName + u" could not be written"_s;
    case Problem::none:
        break;
    }
    return {};
}

namespace {

// A temporary file of QSaveFile for one of `names`: the name, a dot and six ASCII letters or
// digits. Checked by hand: every start runs this, and a regular expression would load and
// compile PCRE for one pattern.
bool isTemporaryOf(const QString& candidate, const QStringList& names)
{
    constexpr qsizetype suffix = 6;
    if (candidate.size() <= suffix + 1 || candidate.at(candidate.size() - suffix - 1) != u'.')
        return false;
    const QStringView letters = QStringView(candidate).last(suffix);
    const bool plain = std::all_of(letters.begin(), letters.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
    });
    return plain && names.contains(candidate.first(candidate.size() - suffix - 1));
}

} // namespace

void AtomicFile::removeStaleTemporaryFiles(const QString& folder, const QStringList& names)
{
    if (folder.isEmpty() || names.isEmpty())
        return;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!isTemporaryOf(name, names))
            continue;
        const QString path = dir.filePath(name);
#ifdef Q_OS_UNIX
        // A writer holds its temporary file locked until the rename; only a dead one's is free.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        const bool stale = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (stale)
            QFile::remove(path);
        ::close(fd);
#else
        QFile::remove(path);
#endif
    }
}

#include "atomicfile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <QCoreApplication>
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
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(AtomicFile)
};
} // namespace

namespace {

AtomicFile::Outcome failed(int error)
{
    switch (error) {
    case ENOSPC:
    case EFBIG:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return {AtomicFile::Problem::noSpace, error};
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ENOTDIR:
        return {AtomicFile::Problem::notWritable, error};
    default:
        return {AtomicFile::Problem::other, error};
    }
}

#ifdef Q_OS_UNIX

// The temporary file being written, for a signal handler to remove: a fixed buffer, as a handler
// may touch nothing else. One write at a time claims it; others (other threads) go unregistered.
constexpr size_t pathCapacity = 4096;
char registeredPath[pathCapacity];
std::atomic<int> registrySlot{0};          // 1 while a write owns the buffer
volatile std::sig_atomic_t registered = 0; // 1 while the buffer names a file to remove

bool registerTemporary(const QByteArray& path)
{
    int free = 0;
    if (size_t(path.size()) >= pathCapacity || !registrySlot.compare_exchange_strong(free, 1))
        return false;
    std::memcpy(registeredPath, path.constData(), size_t(path.size()) + 1);
    registered = 1;
    return true;
}

void unregisterTemporary()
{
    registered = 0;
    registrySlot.store(0);
}

void removeTemporaryAndEnd(int signal)
{
    if (registered)
        ::unlink(registeredPath);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Keeps errno across the clean-up of a failed write.
struct TemporaryFile
{
    QByteArray path;
    int fd = -1;
    bool isRegistered = false;

    ~TemporaryFile()
    {
        const int saved = errno;
        if (fd >= 0)
            ::close(fd);
        if (!path.isEmpty())
            ::unlink(path.constData());
        if (isRegistered)
            unregisterTemporary();
        errno = saved;
    }
};

#endif

} // namespace

#ifdef Q_OS_UNIX
bool AtomicFile::writeAll(int fd, const QByteArray& data)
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

AtomicFile::Outcome AtomicFile::write(const QString& location, const QByteArray& data, Temporary naming)
{
    const QFileInfo info(location);
    const QString folder = info.absolutePath();
    errno = 0;
    if (!QDir().mkpath(folder))
        return {Problem::notWritable, errno != 0 ? errno : ENOENT};
#ifdef Q_OS_UNIX
    if (info.isDir())
        return {Problem::notWritable, EISDIR};
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    // The same name QSaveFile gives its temporary file, so the clean-up at start knows both.
    TemporaryFile temporary{naming == Temporary::beside
                                ? target + ".XXXXXX"
                                : QFile::encodeName(folder) + "/." + QFile::encodeName(info.fileName()) +
                                      ".vexlo-XXXXXX"};
    temporary.fd = ::mkostemp(temporary.path.data(), O_CLOEXEC);
    if (temporary.fd < 0) {
        const int error = errno;
        temporary.path.clear();
        return failed(error);
    }
    temporary.isRegistered = registerTemporary(temporary.path);
    // Held while the file is written, so a clean-up running meanwhile knows it is not stale.
    ::flock(temporary.fd, LOCK_EX);
    // The new file keeps the old one's permissions and, where we may give it (root replacing a
    // user's file), its owner; a first one gets the usual permissions.
    struct stat old = {};
    const bool replacing = ::stat(target.constData(), &old) == 0;
    const mode_t mode = replacing ? (old.st_mode & 07777) : 0644;
    if (replacing && (old.st_uid != ::geteuid() || old.st_gid != ::getegid()))
        (void)!::fchown(temporary.fd, old.st_uid, old.st_gid);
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
    Q_UNUSED(naming)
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

void AtomicFile::removeTemporaryOnSignals()
{
#ifdef Q_OS_UNIX
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGXFSZ}) {
        struct sigaction action = {};
        ::sigaction(signal, nullptr, &action);
        if (action.sa_handler == SIG_IGN)
            continue; // ignored by whoever started us (nohup): stays ignored
        action.sa_handler = removeTemporaryAndEnd;
        ::sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        ::sigaction(signal, &action, nullptr);
    }
#endif
}

QString AtomicFile::reason(Problem problem, const QString& fileName)
{
    switch (problem) {
    case Problem::noSpace:
        //: Why a file was not saved; it follows a colon, so it starts in lower case
        return Tr::tr("the disk is full");
    case Problem::notWritable:
        //: Why a file was not saved, after a colon; %1 is the file's name
        return Tr::tr("%1 can't be written").arg(fileName);
    case Problem::busy:
        //: Why a file was not saved, after a colon; %1 is the file's name
        return Tr::tr("another program is writing %1").arg(fileName);
    case Problem::other:
        //: Why a file was not saved, after a colon; %1 is the file's name
        return Tr::tr("%1 could not be written").arg(fileName);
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

// .NAME.vexlo-XXXXXX, the `hidden` temporary file of any NAME.
bool isHiddenTemporary(const QString& candidate)
{
    constexpr QStringView marker = u".vexlo-";
    constexpr qsizetype suffix = 6;
    if (!candidate.startsWith(u'.') || candidate.size() <= 1 + marker.size() + suffix)
        return false;
    const QStringView letters = QStringView(candidate).last(suffix);
    return QStringView(candidate).chopped(suffix).endsWith(marker) &&
           std::all_of(letters.begin(), letters.end(), [](QChar c) {
               const char16_t u = c.unicode();
               return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
           });
}

// A writer holds its temporary file locked until the rename; only a dead one's is free.
void removeIfUnlocked(const QString& path)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return;
    const bool stale = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (stale)
        QFile::remove(path);
    ::close(fd);
#else
    QFile::remove(path);
#endif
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
        removeIfUnlocked(dir.filePath(name));
    }
}

void AtomicFile::removeStaleHiddenTemporaryFiles(const QString& folder)
{
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({u".*.vexlo-*"_s}, QDir::Files | QDir::Hidden | QDir::System)) {
        if (isHiddenTemporary(name))
            removeIfUnlocked(dir.filePath(name));
    }
}

/*
 * Keeps small pieces of state that must outlast the process in one JSON file shared between
 * processes. AppState wraps the parsed object: its getters turn missing or malformed entries into
 * absent or empty values, and its setters touch only their own key. StateFile loads that object
 * and saves it through update(), which locks, reads, lets a callback edit a copy, and writes only
 * if the copy differs. The one-line StateFile methods are update() with a single AppState setter
 * as the callback, so a new kind of change should go the same way.
 */
#include "statefile.h"

#include "feed/dates.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>

using namespace Qt::StringLiterals;

namespace {

// Each holder keeps the lock for one small synced write; a queue of them on a slow disk can
// still take seconds.
constexpr int lockWaitMs = 20000;

// A file many times larger than any state is not ours to read.
constexpr qint64 largestFile = 1 << 20;

// These names are the file format: after a rename, the value stored under the old name is no
// longer found.
const QString lastLookKey = u"lastLook"_s;
const QString baselineKey = u"alertBaseline"_s;
const QString sentKey = u"alertsSent"_s;
const QString nextTryKey = u"nextTry"_s;
const QString backOffKey = u"backOffSeconds"_s;
const QString mutedKey = u"muted"_s;
const QString lastDigestKey = u"lastDigest"_s;
const QString savedTitlesKey = u"savedTitles"_s;

// Full precision, so a time read back equals the time written.
QString formatted(Time time)
{
    using namespace std::chrono;
    // Rounding down, not toward zero, keeps the remainder non-negative before 1970 too: -0.25 s
    // splits into second -1 and 750000000 ns.
    const auto seconds = floor<std::chrono::seconds>(time);
    const qint64 nanos = (time - seconds).count();
    const QDateTime at = QDateTime::fromSecsSinceEpoch(seconds.time_since_epoch().count(), Qt::UTC);
    // The zero padding to nine digits matters: 5000000 ns must become ".005000000", since
    // ".5000000" would read back as half a second.
    return at.toString(u"yyyy-MM-ddTHH:mm:ss"_s) + u'.' + u"%1"_s.arg(nanos, 9, 10, QChar(u'0')) + u'Z';
}

std::optional<Time> timeAt(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!value.isString())
        return std::nullopt;
    return ISODate::parse(value.toString());
}

void setTime(QJsonObject& object, const QString& key, std::optional<Time> time)
{
    if (time)
        object.insert(key, formatted(*time));
    else
        object.remove(key);
}

QStringList stringsAt(const QJsonObject& object, const QString& key)
{
    QStringList strings;
    // A missing key or a value that is not an array gives an empty array here, so the result is an
    // empty list.
    for (const QJsonValue& value : object.value(key).toArray()) {
        if (value.isString())
            strings.append(value.toString());
    }
    return strings;
}

QString stateHome()
{
    // Relative paths in the variable are invalid and are ignored, as for the other XDG homes.
    const QString configured = qEnvironmentVariable("XDG_STATE_HOME");
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured))
        return configured;
    return QDir::homePath() + u"/.local/state"_s;
}

QJsonObject readObject(const QString& path)
{
    QFile file(path);
    // A missing file has size 0 and then fails to open. That, an oversized file and unparsable
    // JSON all give an empty object, which reads as a state with nothing set.
    if (file.size() > largestFile || !file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

std::optional<Time> AppState::lastLook() const
{
    return timeAt(m_object, lastLookKey);
}

void AppState::setLastLook(std::optional<Time> time)
{
    setTime(m_object, lastLookKey, time);
}

std::optional<QStringList> AppState::alertBaseline() const
{
    // No baseline yet and a baseline that is an empty list are different answers, so the type is
    // checked before the strings are read. For the same reason setAlertBaseline() stores an empty
    // array instead of removing the key.
    if (!m_object.value(baselineKey).isArray())
        return std::nullopt;
    return stringsAt(m_object, baselineKey);
}

void AppState::setAlertBaseline(const QStringList& topTen)
{
    m_object.insert(baselineKey, QJsonArray::fromStringList(topTen));
}

QStringList AppState::alertsSent() const
{
    return stringsAt(m_object, sentKey);
}

void AppState::setAlertsSent(const QStringList& entries)
{
    // Absent and empty read the same through alertsSent(), so the key is dropped when there is
    // nothing to keep.
    if (entries.isEmpty())
        m_object.remove(sentKey);
    else
        m_object.insert(sentKey, QJsonArray::fromStringList(entries));
}

std::optional<QDate> AppState::lastDigest() const
{
    // A missing or non-string value becomes an empty string, which parses to an invalid date and
    // so to no value.
    const QDate day = QDate::fromString(m_object.value(lastDigestKey).toString(), Qt::ISODate);
    return day.isValid() ? std::optional(day) : std::nullopt;
}

void AppState::setLastDigest(QDate day)
{
    m_object.insert(lastDigestKey, day.toString(Qt::ISODate));
}

std::optional<Time> AppState::nextTry() const
{
    return timeAt(m_object, nextTryKey);
}

void AppState::setNextTry(std::optional<Time> time)
{
    setTime(m_object, nextTryKey, time);
}

std::optional<std::chrono::seconds> AppState::backOff() const
{
    const QJsonValue value = m_object.value(backOffKey);
    // Accepts waits above zero and up to 604800 seconds, one week, inclusive; anything else counts
    // as no back-off. Fractions are cut off, so 90.7 gives 90 seconds.
    if (!value.isDouble() || value.toDouble() <= 0 || value.toDouble() > 7 * 24 * 3600)
        return std::nullopt;
    return std::chrono::seconds(qint64(value.toDouble()));
}

void AppState::setBackOff(std::optional<std::chrono::seconds> wait)
{
    if (wait)
        m_object.insert(backOffKey, double(wait->count()));
    else
        m_object.remove(backOffKey);
}

// Gives only the mutes still running: an entry whose time equals `now` has already ended. Ended
// entries are skipped here but stay in the object until mute() rebuilds it.
QHash<QString, Time> AppState::muted(Time now) const
{
    QHash<QString, Time> result;
    const QJsonObject mutes = m_object.value(mutedKey).toObject();
    for (auto it = mutes.begin(); it != mutes.end(); ++it) {
        const std::optional<Time> until =
            it.value().isString() ? ISODate::parse(it.value().toString()) : std::nullopt;
        if (until && *until > now)
            result.insert(it.key(), *until);
    }
    return result;
}

bool AppState::isMuted(const QString& cveID, Time now) const
{
    return muted(now).contains(cveID);
}

void AppState::mute(const QString& cveID, Time until, Time now)
{
    // Starting from the running mutes drops ended and unparsable entries, so the stored object
    // does not grow with every CVE ever muted.
    const QHash<QString, Time> running = muted(now);
    QJsonObject mutes;
    for (auto it = running.begin(); it != running.end(); ++it)
        mutes.insert(it.key(), formatted(it.value()));
    // An end time that is later than `now` replaces the one stored for this CVE, even if it is
    // shorter. One that is not adds nothing, and a mute already running for the same CVE stays.
    if (until > now)
        mutes.insert(cveID, formatted(until));
    if (mutes.isEmpty())
        m_object.remove(mutedKey);
    else
        m_object.insert(mutedKey, mutes);
}

void AppState::unmute(const QString& cveID)
{
    // Works on the stored object rather than on muted(), so it needs no clock and leaves the other
    // entries as they are, ended ones included.
    QJsonObject mutes = m_object.value(mutedKey).toObject();
    // Returning before the insert leaves the state equal to what was read, so update() skips the
    // write.
    if (!mutes.contains(cveID))
        return;
    mutes.remove(cveID);
    if (mutes.isEmpty())
        m_object.remove(mutedKey);
    else
        m_object.insert(mutedKey, mutes);
}

QHash<QString, QString> AppState::savedTitles() const
{
    QHash<QString, QString> result;
    const QJsonObject titles = m_object.value(savedTitlesKey).toObject();
    for (auto it = titles.begin(); it != titles.end(); ++it) {
        if (it.value().isString() && !it.value().toString().isEmpty())
            result.insert(it.key(), it.value().toString());
    }
    return result;
}

void AppState::setSavedTitles(const QHash<QString, QString>& titles)
{
    // The map replaces all stored titles; titles missing from it are forgotten.
    if (titles.isEmpty()) {
        m_object.remove(savedTitlesKey);
        return;
    }
    QJsonObject object;
    for (auto it = titles.begin(); it != titles.end(); ++it)
        object.insert(it.key(), it.value());
    m_object.insert(savedTitlesKey, object);
}

StateFile::StateFile() : m_path(defaultPath()) {}

StateFile::StateFile(QString path) : m_path(std::move(path)) {}

QString StateFile::defaultPath()
{
    return stateHome() + u"/vexlo/state"_s;
}

AppState StateFile::read() const
{
    return AppState(readObject(m_path));
}

// `change` runs while the lock is held, so it should be quick and must not call update() on the
// same file, which would wait for the lock held here. The returned state is what the file holds as
// far as this call knows: the edited one on success, the earlier one on failure.
StateFile::Written StateFile::update(const std::function<void(AppState& state)>& change) const
{
    const QFileInfo info(m_path);
    if (info.isDir())
        return {{AtomicFile::Problem::notWritable}, read()};
    // The lock file lives in this folder, so the folder has to exist before the lock is tried.
    if (!QDir().mkpath(info.absolutePath()))
        return {{AtomicFile::Problem::notWritable}, read()};
    QLockFile lock(m_path + u".lock"_s);
    if (!lock.tryLock(lockWaitMs)) {
        const QFileInfo folder(info.absolutePath());
        // LockFailedError means another holder kept the lock for the whole wait. Other errors mean
        // the lock file could not be made, and the folder's permissions decide which problem is
        // reported.
        const AtomicFile::Problem problem =
            lock.error() == QLockFile::LockFailedError ? AtomicFile::Problem::busy
            : folder.isDir() && folder.isWritable()    ? AtomicFile::Problem::noSpace
                                                       : AtomicFile::Problem::notWritable;
        return {{problem}, read()};
    }
    // Done only under the lock, because a temporary file seen without it could belong to a write
    // still in progress.
    AtomicFile::removeStaleTemporaryFiles(info.absolutePath(), {info.fileName()});

    // Reading must come after locking. If two processes each mute a different CVE, the second then
    // starts from the first one's result instead of overwriting it.
    const AppState before = read();
    AppState after = before;
    change(after);
    // An unchanged state costs no disk write, and a missing file is not created for it.
    if (after == before)
        return {{}, after};
    const QByteArray bytes = QJsonDocument(after.object()).toJson(QJsonDocument::Indented);
    if (const AtomicFile::Outcome outcome = AtomicFile::write(m_path, bytes); !outcome)
        return {outcome, before};
    return {{}, after};
}

AtomicFile::Outcome StateFile::setLastLook(Time time) const
{
    return update([time](AppState& state) { state.setLastLook(time); }).outcome;
}

AtomicFile::Outcome StateFile::setNextTry(std::optional<Time> time) const
{
    return update([time](AppState& state) { state.setNextTry(time); }).outcome;
}

AtomicFile::Outcome StateFile::mute(const QString& cveID, Time until, Time now) const
{
    // Capturing by reference works because update() runs the callback before it returns. Ended
    // mutes are dropped from the list as it stands inside the lock.
    return update([&](AppState& state) { state.mute(cveID, until, now); }).outcome;
}

AtomicFile::Outcome StateFile::unmute(const QString& cveID) const
{
    return update([&](AppState& state) { state.unmute(cveID); }).outcome;
}

#pragma once

#include "feed/time.h"
#include "service/atomicfile.h"

#include <functional>
#include <optional>
#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// The small state the window and `vexlo check` share: what the user last looked at, what the
// last alert evaluation saw, when the service may be asked again, which CVEs are muted. One JSON
// object in `$XDG_STATE_HOME/vexlo/state`; keys this build does not know are kept as they are.
class AppState
{
public:
    AppState() = default;
    explicit AppState(QJsonObject object) : m_object(std::move(object)) {}

    // When the window last showed the list; only the window moves it.
    std::optional<Time> lastLook() const;
    void setLastLook(std::optional<Time> time);

    // The top ten by rank (the first is #1) as the last alert evaluation saw them; absent
    // before the first evaluation.
    std::optional<QStringList> alertBaseline() const;
    void setAlertBaseline(const QStringList& topTen);

    // Entries "yyyy-MM-dd|kind|CVE-…" of the alerts already posted.
    QStringList alertsSent() const;
    void setAlertsSent(const QStringList& entries);

    // The earliest moment a fetch may ask the service again after it asked us to wait.
    std::optional<Time> nextTry() const;
    void setNextTry(std::optional<Time> time);

    // The last back-off wait after the service was busy, which the next busy answer doubles;
    // absent once a fetch succeeds.
    std::optional<std::chrono::seconds> backOff() const;
    void setBackOff(std::optional<std::chrono::seconds> wait);

    // The local day the last morning digest was posted on; absent before the first.
    std::optional<QDate> lastDigest() const;
    void setLastDigest(QDate day);

    // Muted CVEs and the moment each mute ends, those still running at `now` only.
    QHash<QString, Time> muted(Time now) const;
    bool isMuted(const QString& cveID, Time now) const;
    // Also drops every mute that has ended by `now`.
    void mute(const QString& cveID, Time until, Time now);
    void unmute(const QString& cveID);

    // The last title seen for each saved CVE, so that one which leaves the list keeps its name.
    QHash<QString, QString> savedTitles() const;
    void setSavedTitles(const QHash<QString, QString>& titles);

    const QJsonObject& object() const { return m_object; }
    bool operator==(const AppState&) const = default;

private:
    QJsonObject m_object;
};

class StateFile
{
public:
    // The default location, `$XDG_STATE_HOME/vexlo/state` (`~/.local/state/vexlo/state`).
    StateFile();
    explicit StateFile(QString path);

    static QString defaultPath();
    const QString& path() const { return m_path; }

    // An absent or unreadable file reads as the empty state.
    AppState read() const;

    struct Written
    {
        AtomicFile::Outcome outcome;
        // The state as stored after the call (as before it when the write failed).
        AppState state;
    };

    // Read-modify-write under the lock beside the file: `change` gets the state as stored inside
    // the lock and edits it. Nothing is written when it leaves the state as it was. Two
    // processes' updates never interleave, so an update is the place to decide and record at
    // once (which alerts to post and that they were posted).
    Written update(const std::function<void(AppState& state)>& change) const;

    // Shorthands for one accessor each.
    AtomicFile::Outcome setLastLook(Time time) const;
    AtomicFile::Outcome setNextTry(std::optional<Time> time) const;
    AtomicFile::Outcome mute(const QString& cveID, Time until, Time now) const;
    AtomicFile::Outcome unmute(const QString& cveID) const;

private:
    QString m_path;
};

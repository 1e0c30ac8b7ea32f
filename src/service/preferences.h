#pragma once

#include "feed/time.h"
#include "service/atomicfile.h"
#include "service/preferencesfile.h"

#include <array>
#include <memory>
#include <optional>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>

class QFileSystemWatcher;

// In a namespace of its own only for the meta-object that names its values to QML.
namespace Appearances {
Q_NAMESPACE
enum class Appearance
{
    System,
    Light,
    Dark
};
Q_ENUM_NS(Appearance)
} // namespace Appearances
using Appearances::Appearance;

inline constexpr std::array<Appearance, 3> allAppearances{Appearance::System, Appearance::Light,
                                                          Appearance::Dark};

namespace AppearanceText {
// "system", "light", "dark".
QString rawValue(Appearance appearance);
// Exact, case-sensitive match of a raw value.
std::optional<Appearance> fromRawValue(QStringView raw);
} // namespace AppearanceText

// Which alerts the background refresh may post.
struct AlertPreferences
{
    bool savedHeatingUp = true;     // "alertSaved"
    bool exploitedInTopTen = false; // "alertKEV"
    bool newNumberOne = false;      // "alertTop"
    bool watchTrending = false;     // "alertWatch": a CVE on the watch list is trending
    bool morningDigest = false;     // "alertDigest": what changed overnight, once a morning

    bool operator==(const AlertPreferences&) const = default;
};

// One alert rule by the name the command line, the JSON documents and D-Bus give it.
struct AlertRule
{
    QString name;                 // "saved"
    QString key;                  // "alertSaved"
    bool AlertPreferences::*flag; // &AlertPreferences::savedHeatingUp
};

// Every rule, in the order `vexlo alerts` lists them.
const QList<AlertRule>& alertRules();
const AlertRule* alertRuleNamed(QStringView name);

// Switches set from outside at launch and never written by the app.
struct LaunchSwitches
{
    bool demo = false;                        // "VexloDemo"
    QString screen = QStringLiteral("today"); // "VexloScreen": today, detail, map, saved or settings

    bool operator==(const LaunchSwitches&) const = default;
};

// The launch switches the program's arguments give (`-VexloDemo YES|NO|true|false|1|0`,
// `-VexloScreen NAME`, `--demo`, `--screen NAME`); they win over the ones stored.
struct LaunchOverrides
{
    std::optional<bool> demo{};
    std::optional<QString> screen{};

    bool operator==(const LaunchOverrides&) const = default;

    LaunchSwitches over(LaunchSwitches stored) const;
    // A flag as the argument domain writes one, case-insensitive; nothing for another word.
    static std::optional<bool> flag(const QString& text);
};

// The user's choices, kept in $XDG_CONFIG_HOME/vexlo.conf (~/.config/vexlo.conf). Reads never fail:
// a missing or odd value reads as its default. Every write goes to the file at once, as a
// read-modify-write of its own keys on the file as it is then (see PreferencesFile), and says
// whether it was stored; a failed write changes nothing, in the file or here.
//
// The file has no types of its own, so a flag reads as a boolean only when it is stored as
// "true" or "false"; any other text is "not a boolean" (for "alertSaved" that means on, for the
// other flags off). A list written with one element reads back as that element.
class Preferences : public QObject
{
    Q_OBJECT

public:
    using Outcome = AtomicFile::Outcome;

    // The launch switches given in `launch` win over any stored in the file, as an argument
    // domain does. In demo mode "savedCVEs" is neither read (it reads as empty) nor written.
    explicit Preferences(const QString& filePath = defaultFilePath(), const LaunchOverrides& launch = {});
    ~Preferences() override;

    static QString defaultFilePath();
    const QString& filePath() const { return m_filePath; }

    // "VexloDemo" and "VexloScreen", read once at construction.
    const LaunchSwitches& launchSwitches() const { return m_launch; }
    bool demoMode() const { return m_launch.demo; }

    QStringList savedCVEs() const;
    // Replaces the whole list.
    Outcome setSavedCVEs(const QStringList& ids);
    // Put first in, or taken out of, the list as stored at this moment; what other processes
    // saved meanwhile stays.
    Outcome addSavedCVE(const QString& id);
    Outcome removeSavedCVE(const QString& id);

    Appearance appearance() const;
    Outcome setAppearance(Appearance appearance);

    // "watchWords": the watch list as stored, in the order the words were added.
    QStringList watchWords() const;
    // Replaces the stored list by `change(stored)`, where `stored` is the list in the file at this
    // moment, inside its lock; no value from `change` leaves the file as it is. So words another
    // process added or removed meanwhile are kept.
    Outcome
    updateWatchWords(const std::function<std::optional<QStringList>(const QStringList& stored)>& change);

    AlertPreferences alerts() const;
    // Writes every alert key.
    Outcome setAlerts(const AlertPreferences& alerts);
    // Writes the rule's key alone, so a switch made elsewhere meanwhile is kept. Switching one on
    // from the command line is also the user's consent to notifications.
    Outcome setAlertRule(const AlertRule& rule, bool on, bool giveConsent);
    // "backgroundOnMetered": background checks go out on a metered connection too (off unless set).
    bool checksOnMeteredConnections() const;
    Outcome setChecksOnMeteredConnections(bool on);
    // The key of the notification consent ("allowed" or "denied"), which the platform reads.
    static QString notificationConsentKey();
    // Whether the file holds the user's consent to notifications, read afresh (the platform's
    // notification centre writes it).
    bool consentsToNotifications() const;

    // The update checker's own keys.
    std::optional<Time> macUpdateCheckedAt() const;
    Outcome setMacUpdateCheckedAt(Time time);
    std::optional<QString> macUpdateOffered() const;
    Outcome setMacUpdateOffered(const QString& build);

    // From now on, a change of the file by anyone else (another process, a hand edit) is read
    // at once and announced by changed().
    void watch();
    // Reads the file again; true when a value changed.
    bool reload();

Q_SIGNALS:
    // The file was changed from outside this object and its values were read again.
    void changed();

private:
    Outcome update(const std::function<PreferencesFile::Changes(const PreferencesFile::Values&)>& change);
    void watchFile();

    QString m_filePath;
    PreferencesFile::Values m_values;
    LaunchSwitches m_launch;
    QFileSystemWatcher* m_watcher = nullptr;
};

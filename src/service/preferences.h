#pragma once

#include "feed/time.h"

#include <array>
#include <memory>
#include <optional>
#include <QString>
#include <QStringList>
#include <QStringView>

class QSettings;

enum class Appearance
{
    system,
    light,
    dark
};

inline constexpr std::array<Appearance, 3> allAppearances{Appearance::system, Appearance::light,
                                                          Appearance::dark};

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

    bool operator==(const AlertPreferences&) const = default;
};

// Switches set from outside at launch and never written by the app.
struct LaunchSwitches
{
    bool demo = false;                        // "VexloDemo"
    QString screen = QStringLiteral("today"); // "VexloScreen": today, detail, map, saved or settings

    bool operator==(const LaunchSwitches&) const = default;

    // Reads `-VexloDemo YES|NO|true|false|1|0`, `-VexloScreen NAME`, `--demo` and `--screen NAME`
    // from the program's arguments (the first being the program itself), over `base`; other
    // arguments are left for others to read.
    static LaunchSwitches fromArguments(const QStringList& arguments);
    static LaunchSwitches fromArguments(const QStringList& arguments, LaunchSwitches base);
};

// The user's choices, kept in $XDG_CONFIG_HOME/vexlo.conf (~/.config/vexlo.conf). Reads never fail:
// a missing or odd value reads as its default. Every write is flushed at once; failures are silent.
//
// The file has no types of its own, so a flag reads as a boolean only when it is stored as
// "true" or "false"; any other text is "not a boolean" (for "alertSaved" that means on, for the
// other flags off). A list written with one element reads back as that element.
class Preferences
{
public:
    // `arguments` are the program's arguments; the launch switches given there win over any
    // stored in the file, as the original platform's argument domain does. In demo mode
    // "savedCVEs" is neither read (it reads as empty) nor written.
    explicit Preferences(const QString& filePath = defaultFilePath(), const QStringList& arguments = {});
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    static QString defaultFilePath();

    // "VexloDemo" and "VexloScreen", read once at construction.
    const LaunchSwitches& launchSwitches() const { return m_launch; }
    bool demoMode() const { return m_launch.demo; }

    QStringList savedCVEs() const;
    void setSavedCVEs(const QStringList& ids);

    Appearance appearance() const;
    void setAppearance(Appearance appearance);

    AlertPreferences alerts() const;
    // Writes all three keys.
    void setAlerts(const AlertPreferences& alerts);

    // Entries "yyyy-MM-dd|kind|CVE-…" of the alerts already posted.
    QStringList alertsSent() const;
    void setAlertsSent(const QStringList& entries);

    // The update checker's own keys.
    std::optional<Time> macUpdateCheckedAt() const;
    void setMacUpdateCheckedAt(Time time);
    std::optional<QString> macUpdateOffered() const;
    void setMacUpdateOffered(const QString& build);

private:
    std::unique_ptr<QSettings> m_settings;
    LaunchSwitches m_launch;
};

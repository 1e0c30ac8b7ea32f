#pragma once

#include "feed/time.h"

#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTimeZone>
#include <QUrl>
#include <QVariant>

// What the settings screen shows.
namespace Settings {

// The notification centre's answer about permission.
enum class NotificationStatus
{
    notDetermined,
    denied,
    authorized,
    provisional,
    ephemeral
};

enum class PermissionButton
{
    none,
    allow,
    openSystemSettings
};
// Whether a notification server takes the application's notifications.
enum class NotificationService
{
    available,
    absent,
    refused
};

// Only while an alert switch is on and a server takes notifications: ask when nobody has answered
// yet, ask again after a refusal.
PermissionButton permissionButton(bool anyAlertOn, NotificationStatus status,
                                  NotificationService service = NotificationService::available);
QString permissionButtonTitle(PermissionButton button);
// In the button's place while an alert switch is on and no server takes notifications: one line
// that says so. Empty otherwise.
QString permissionNote(bool anyAlertOn, NotificationService service);

// The window's own question before the first alert.
QString consentTitle();   // "Allow vexlo to show notifications?"
QString consentMessage(); // what the alerts are and where to change the answer
QString consentAllow();   // "Allow"
QString consentDeny();    // "Don't Allow"

// "1.4 (27)"; an entry that is missing or not text reads "1.0" for the version and "1" for the
// build.
QString versionText(const QVariant& shortVersion, const QVariant& build);

// A segment's text: the appearance's raw value with its first letter capitalised.
QString appearanceTitle(const QString& rawValue);

// A CVE whose alerts are muted, as Settings lists it with its Unmute button.
struct MutedRow
{
    QString id;
    QString until;      // "until 11 Mar"
    QString unmuteName; // the button's accessible name, "Unmute CVE-…"

    bool operator==(const MutedRow&) const = default;
};
// Soonest end first; the day a mute ends in `zone`.
QList<MutedRow> mutedRows(const QHash<QString, Time>& muted, const QLocale& locale, const QTimeZone& zone);
QString checksOnMetered();     // "Check on metered connections too"
QString checksOnMeteredNote(); // that checks wait offline and on metered connections, and catch up
QString mutedHeader();         // "Muted alerts"
QString unmute();              // "Unmute"

struct LinkRow
{
    QString title;
    QString symbol;
    QUrl url;
    // Opens at once and keeps the sheet open; the others close the sheet first.
    bool external = false;

    bool operator==(const LinkRow&) const = default;
};
QList<LinkRow> followRows();
// The row's small trailing image: leaves the app at once, or opens after the sheet closes.
QString trailingSymbol(bool external); // "arrow.up.forward.app" / "chevron.right"
QList<LinkRow> aboutLinkRows();
// Closing the sheet takes this long before the browser may open.
inline constexpr int webRowDelayMilliseconds = 450;

QString title();        // "Settings"
QString alertsHeader(); // "Alerts"
// How the alerts come: the checks in the background and the limits; `scheduleMissing` when
// background checks are wanted but the system would not run them.
QString alertsFooter(bool scheduleMissing);
QString savedHeatsUp(); // "A saved CVE heats up"
QString exploitedInTopTen();
QString newNumberOne();
QString morningDigest();    // "A morning digest of what changed overnight"
QString appearanceHeader(); // "Appearance"
QString themeLabel();       // "Theme"
QString followHeader();     // "Follow vexlo"
QString aboutHeader();      // "About"
QString dataLabel();        // "Data"
QString dataValue();        // "vexlo and Tarvik"
QString versionLabel();     // "Version"
QString aboutFooter();

} // namespace Settings

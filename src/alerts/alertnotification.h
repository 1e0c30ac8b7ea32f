#pragma once

#include "alerts/alertrules.h"
#include "alerts/notificationcenter.h"
#include "feed/time.h"

#include <chrono>
#include <optional>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// How an alert looks to the notification centre, and what a tap on one means.
namespace AlertNotification {

// Every alert groups into this one thread.
inline QString threadIdentifier()
{
    return QStringLiteral("vexlo");
}
// The user-info key that carries the CVE identifier.
inline QString cveKey()
{
    return QStringLiteral("cve");
}

// The user-info key of the morning digest: the moment its changes are counted from, as
// "yyyy-MM-ddTHH:mm:ssZ".
inline QString changesSinceKey()
{
    return QStringLiteral("changesSince");
}

// The buttons of an alert: open it, save it (only offered for a CVE not saved yet), mute its
// alerts for a week.
inline QString openAction()
{
    return QStringLiteral("open");
}
inline QString saveAction()
{
    return QStringLiteral("save");
}
inline QString muteAction()
{
    return QStringLiteral("mute");
}
// How long "Mute" silences a CVE's alerts.
inline constexpr std::chrono::hours muteDuration{7 * 24};

// The button's label; empty for an action the application does not have.
QString actionLabel(const QString& action);
// The body's last line where the server shows no buttons: how to open the CVE from a terminal.
QString openHint(const QString& cveID);

// Identifier = the alert's id (which keeps it to one per CVE a day), title, body, the default
// sound, the "vexlo" thread, the CVE under "cve" and the buttons (Save only while `saved` is
// false); delivered at once.
NotificationCenter::Request request(const PendingAlert& alert, bool saved = false);

// The morning digest of the local day `day`: identifier "yyyy-MM-dd|digest", `summary` as the
// title, `lines` (the first changes) as the body, the moment the changes count from under
// "changesSince"; no sound, and no button but Open.
NotificationCenter::Request digestRequest(const QString& day, const QString& summary,
                                          const QStringList& lines, Time since);

// The moment a tapped digest's changes count from; none for an alert about one CVE.
std::optional<Time> changesSince(const QVariantMap& userInfo);

// While the application is in front: banner, list and sound, never a badge.
NotificationCenter::PresentationOptions foregroundPresentation();

// The CVE a tapped notification opens: the "cve" entry exactly as stored, when it is text.
std::optional<QString> cveToOpen(const QVariantMap& userInfo);

} // namespace AlertNotification

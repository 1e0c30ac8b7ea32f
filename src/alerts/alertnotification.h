#pragma once

#include "alerts/alertrules.h"
#include "alerts/notificationcenter.h"

#include <optional>
#include <QString>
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

// Identifier = the alert's id (which keeps it to one per CVE a day), title, body, the default
// sound, the "vexlo" thread and the CVE under "cve"; delivered at once.
NotificationCenter::Request request(const PendingAlert& alert);

// While the application is in front: banner, list and sound, never a badge.
NotificationCenter::PresentationOptions foregroundPresentation();

// The CVE a tapped notification opens: the "cve" entry exactly as stored, when it is text.
std::optional<QString> cveToOpen(const QVariantMap& userInfo);

} // namespace AlertNotification

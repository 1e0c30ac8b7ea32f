#include "settings.h"

#include "links.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace Settings {

PermissionButton permissionButton(bool anyAlertOn, NotificationStatus status, NotificationService service)
{
    // Asking would change nothing the user could see: the note says why instead.
    if (!anyAlertOn || service != NotificationService::available)
        return PermissionButton::none;
    switch (status) {
    case NotificationStatus::denied:
        return PermissionButton::openSystemSettings;
    case NotificationStatus::notDetermined:
        return PermissionButton::allow;
    case NotificationStatus::authorized:
    case NotificationStatus::provisional:
    case NotificationStatus::ephemeral:
        break;
    }
    return PermissionButton::none;
}

QString permissionButtonTitle(PermissionButton button)
{
    switch (button) {
    case PermissionButton::none:
        break;
    case PermissionButton::allow:
        return u"Allow notifications"_s;
    case PermissionButton::openSystemSettings:
        return u"Allow notifications again"_s;
    }
    return QString();
}

QString permissionNote(bool anyAlertOn, NotificationService service)
{
    if (!anyAlertOn)
        return QString();
    switch (service) {
    case NotificationService::available:
        break;
    case NotificationService::absent:
        return QCoreApplication::translate(
            "Settings", "No notification server answers on this desktop, so alerts cannot appear.");
    case NotificationService::refused:
        return QCoreApplication::translate("Settings",
                                           "The desktop's notification server turned vexlo's alerts away.");
    }
    return QString();
}

QString consentTitle()
{
    return QCoreApplication::translate("Settings", "Allow vexlo to show notifications?");
}

QString consentMessage()
{
    return QCoreApplication::translate("Settings",
                                       "Alerts about saved CVEs and the top of the list appear as desktop "
                                       "notifications. You can change this later in the settings.");
}

QString consentAllow()
{
    //: Answers the question whether vexlo may show notifications.
    return QCoreApplication::translate("Settings", "Allow");
}

QString consentDeny()
{
    //: Answers the question whether vexlo may show notifications.
    return QCoreApplication::translate("Settings", "Don't Allow");
}

QString versionText(const QVariant& shortVersion, const QVariant& build)
{
    auto textOr = [](const QVariant& value, const QString& fallback) {
        return value.typeId() == QMetaType::QString ? value.toString() : fallback;
    };
    return textOr(shortVersion, u"1.0"_s) + u" ("_s + textOr(build, u"1"_s) + u')';
}

QString appearanceTitle(const QString& rawValue)
{
    if (rawValue.isEmpty())
        return rawValue;
    return rawValue.first(1).toUpper() + rawValue.sliced(1);
}

QList<LinkRow> followRows()
{
    return {{u"The daily digest by email"_s, u"envelope"_s, Links::subscribe(), false},
            {u"vexlo on the web"_s, u"globe"_s, Links::site(), false},
            {u"Vulnerabilities without a CVE"_s, u"exclamationmark.triangle"_s, Links::tviIndex(), false},
            {u"Bluesky"_s, u"at"_s, Links::bluesky(), true},
            {u"Mastodon"_s, u"bubble.left.and.bubble.right"_s, Links::mastodon(), true},
            {u"Telegram channel"_s, u"paperplane"_s, Links::telegram(), true}};
}

QList<LinkRow> aboutLinkRows()
{
    return {{u"Privacy"_s, u"hand.raised"_s, Links::privacy(), false},
            {u"Legal notice"_s, u"building.columns"_s, Links::impressum(), false}};
}

QString title()
{
    return u"Settings"_s;
}
QString alertsHeader()
{
    return u"Alerts"_s;
}
QString alertsFooter()
{
    return u"While an alert is on, vexlo keeps running in the tray when its window closes and checks the "
           u"pulse "
           u"in the background, usually every hour or so. It sends at most three alerts at a time and one "
           u"per "
           u"CVE a day. \"Heats up\" means new, rising or surging."_s;
}
QString savedHeatsUp()
{
    return u"A saved CVE heats up"_s;
}
QString exploitedInTopTen()
{
    return u"A known-exploited CVE enters the top 10"_s;
}
QString newNumberOne()
{
    return u"A new #1 on the list"_s;
}
QString appearanceHeader()
{
    return u"Appearance"_s;
}
QString themeLabel()
{
    return u"Theme"_s;
}
QString followHeader()
{
    return u"Follow vexlo"_s;
}
QString aboutHeader()
{
    return u"About"_s;
}
QString dataLabel()
{
    return u"Data"_s;
}
QString dataValue()
{
    return u"vexlo and Tarvik"_s;
}
QString versionLabel()
{
    return u"Version"_s;
}
QString aboutFooter()
{
    return u"vexlo ranks CVEs by how much attention they get right now: references, posts and links, every "
           u"minute. "
           u"It is published by Tarvik Intelligence. The app has no account and collects nothing; saved CVEs "
           u"stay on "
           u"this device."_s;
}

QString trailingSymbol(bool external)
{
    return external ? u"arrow.up.forward.app"_s : u"chevron.right"_s;
}

} // namespace Settings

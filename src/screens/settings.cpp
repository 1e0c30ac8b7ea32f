#include "settings.h"

#include "links.h"

#include <algorithm>
#include <QCoreApplication>
#include <QDateTime>

using namespace Qt::Literals::StringLiterals;

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(Settings)
};
} // namespace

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
        return Tr::tr("Allow notifications");
    case PermissionButton::openSystemSettings:
        return Tr::tr("Allow notifications again");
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
        // Tests the type held, not whether it converts: a build stored as the number 27 reads "1",
        // while the text "27" is kept. An empty text is still text and stays empty.
        return value.typeId() == QMetaType::QString ? value.toString() : fallback;
    };
    return textOr(shortVersion, u"1.0"_s) + u" ("_s + textOr(build, u"1"_s) + u')';
}

QString appearanceTitle(const QString& rawValue)
{
    //: A theme: follow the desktop's light or dark style
    if (rawValue == u"system"_s)
        return Tr::tr("System");
    if (rawValue == u"light"_s)
        return Tr::tr("Light");
    if (rawValue == u"dark"_s)
        return Tr::tr("Dark");
    if (rawValue.isEmpty())
        return rawValue;
    return rawValue.first(1).toUpper() + rawValue.sliced(1);
}

QList<MutedRow> mutedRows(const QHash<QString, Time>& muted, const QLocale& locale, const QTimeZone& zone)
{
    QList<std::pair<Time, QString>> ordered;
    for (auto it = muted.cbegin(); it != muted.cend(); ++it)
        ordered.append({it.value(), it.key()});
    std::sort(ordered.begin(), ordered.end());
    QList<MutedRow> rows;
    for (const auto& [until, id] : std::as_const(ordered)) {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(until.time_since_epoch()).count();
        //: A day's format (QLocale): day and short month name, as in "3 Jan"
        const QString day = locale.toString(QDateTime::fromMSecsSinceEpoch(ms, zone).date(), Tr::tr("d MMM"));
        //: When a muted CVE's alerts come back; %1 is a day, as in "3 Jan"
        rows.append({id, Tr::tr("until %1").arg(day),
                     //: The accessible name of the Unmute button beside a muted CVE
                     Tr::tr("Unmute %1").arg(id)});
    }
    return rows;
}

QString checksOnMetered()
{
    //: A switch: background checks also go out on a metered (paid by the amount) connection
    return Tr::tr("Check on metered connections too");
}

QString checksOnMeteredNote()
{
    return Tr::tr(
        "Background checks wait while the computer is offline, and on a metered connection unless "
        "this is on. The next check that goes out catches up; the open window refreshes either way.");
}

QString mutedHeader()
{
    return Tr::tr("Muted alerts");
}

QString unmute()
{
    //: Lets a muted CVE alert again
    return Tr::tr("Unmute");
}

QList<LinkRow> followRows()
{
    return {
        {Tr::tr("The daily digest by email"), u"envelope"_s, Links::subscribe(), false},
        {Tr::tr("vexlo on the web"), u"globe"_s, Links::site(), false},
        {Tr::tr("Vulnerabilities without a CVE"), u"exclamationmark.triangle"_s, Links::tviIndex(), false},
        {u"Bluesky"_s, u"at"_s, Links::bluesky(), true},
        {u"Mastodon"_s, u"bubble.left.and.bubble.right"_s, Links::mastodon(), true},
        {Tr::tr("Telegram channel"), u"paperplane"_s, Links::telegram(), true}};
}

QList<LinkRow> aboutLinkRows()
{
    return {{Tr::tr("Privacy"), u"hand.raised"_s, Links::privacy(), false},
            {Tr::tr("Legal notice"), u"building.columns"_s, Links::impressum(), false}};
}

QString title()
{
    return Tr::tr("Settings");
}
QString alertsHeader()
{
    return Tr::tr("Alerts");
}
QString alertsFooter(bool scheduleMissing)
{
    // The checks are the user's timer or autostart entry, not the window: both run only while
    // the user is logged in, and both catch up after a reboot or sleep.
    if (scheduleMissing)
        return Tr::tr(
            "This system does not let vexlo check in the background, so alerts come only from the "
            "refreshes of its open window. They appear as desktop notifications, at most three at a "
            "time and one per CVE a day. \"Heats up\" means new, rising or surging.");
    return Tr::tr(
        "While an alert is on, vexlo checks the list in the background about every 30 minutes while "
        "you are logged in, also after a reboot, whether its window is open or not. Alerts appear as "
        "desktop notifications, at most three at a time and one per CVE a day. \"Heats up\" means "
        "new, rising or surging.");
}
QString savedHeatsUp()
{
    return Tr::tr("A saved CVE heats up");
}
QString exploitedInTopTen()
{
    return Tr::tr("A known-exploited CVE enters the top 10");
}
QString newNumberOne()
{
    return Tr::tr("A new #1 on the list");
}
QString morningDigest()
{
    //: A switch among the alert rules: one notification each morning after seven
    return Tr::tr("A morning digest of what changed overnight");
}
QString appearanceHeader()
{
    return Tr::tr("Appearance");
}
QString themeLabel()
{
    return Tr::tr("Theme");
}
QString followHeader()
{
    return Tr::tr("Follow vexlo");
}
QString aboutHeader()
{
    return Tr::tr("About");
}
QString dataLabel()
{
    return Tr::tr("Data");
}
QString dataValue()
{
    //: Where the data comes from
    return Tr::tr("vexlo and Tarvik");
}
QString versionLabel()
{
    return Tr::tr("Version");
}
QString aboutFooter()
{
    return Tr::tr("vexlo ranks CVEs by how much attention they get right now: references, posts and links, "
                  "every minute. It is published by Tarvik Intelligence. The app has no account and collects "
                  "nothing; saved CVEs stay on this device.");
}

QString trailingSymbol(bool external)
{
    return external ? u"arrow.up.forward.app"_s : u"chevron.right"_s;
}

} // namespace Settings

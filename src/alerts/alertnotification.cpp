#include "alertnotification.h"

#include <QCoreApplication>

namespace AlertNotification {

QString actionLabel(const QString& action)
{
    //: A button on an alert: shows the CVE in vexlo.
    if (action == openAction())
        return QCoreApplication::translate("AlertNotification", "Open");
    //: A button on an alert: adds the CVE to the saved list.
    if (action == saveAction())
        return QCoreApplication::translate("AlertNotification", "Save");
    //: A button on an alert: no more alerts for this CVE for a week.
    if (action == muteAction())
        return QCoreApplication::translate("AlertNotification", "Mute");
    return {};
}

QString openHint(const QString& cveID)
{
    //: The last line of an alert where the desktop shows no buttons; %1 is the CVE identifier.
    return QCoreApplication::translate("AlertNotification", "Open it with: vexlo open %1").arg(cveID);
}

NotificationCenter::Request request(const PendingAlert& alert, bool saved)
{
    NotificationCenter::Content content;
    content.title = alert.title;
    content.body = alert.body;
    content.defaultSound = true;
    content.threadIdentifier = threadIdentifier();
    content.userInfo.insert(cveKey(), alert.cveID);
    content.actions = saved ? QStringList{openAction(), muteAction()}
                            : QStringList{openAction(), saveAction(), muteAction()};
    return {alert.id, content};
}

NotificationCenter::PresentationOptions foregroundPresentation()
{
    return {.banner = true, .list = true, .sound = true, .badge = false};
}

std::optional<QString> cveToOpen(const QVariantMap& userInfo)
{
    const auto entry = userInfo.constFind(cveKey());
    if (entry == userInfo.cend() || entry->metaType() != QMetaType::fromType<QString>())
        return std::nullopt;
    return entry->toString();
}

} // namespace AlertNotification

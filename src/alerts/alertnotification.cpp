#include "alertnotification.h"

#include <QCoreApplication>
#include <QDateTime>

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

NotificationCenter::Request digestRequest(const QString& day, const QString& summary,
                                          const QStringList& lines, Time since)
{
    NotificationCenter::Content content;
    content.title = summary;
    content.body = lines.join(u'\n');
    content.threadIdentifier = threadIdentifier();
    const qint64 seconds = std::chrono::floor<std::chrono::seconds>(since).time_since_epoch().count();
    content.userInfo.insert(
        changesSinceKey(),
        QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss'Z'")));
    content.actions = {openAction()};
    return {day + QStringLiteral("|digest"), content};
}

std::optional<Time> changesSince(const QVariantMap& userInfo)
{
    const auto entry = userInfo.constFind(changesSinceKey());
    if (entry == userInfo.cend() || entry->metaType() != QMetaType::fromType<QString>())
        return std::nullopt;
    const QDateTime at = QDateTime::fromString(entry->toString(), Qt::ISODate);
    if (!at.isValid())
        return std::nullopt;
    return Time(std::chrono::seconds(at.toSecsSinceEpoch()));
}

NotificationCenter::PresentationOptions foregroundPresentation()
{
    return {.banner = true, .list = true, .sound = true, .badge = false};
}

std::optional<QString> cveToOpen(const QVariantMap& userInfo)
{
    const auto entry = userInfo.constFind(cveKey());
    // Checked before converting, because toString() would also turn a number into text.
    if (entry == userInfo.cend() || entry->metaType() != QMetaType::fromType<QString>())
        return std::nullopt;
    return entry->toString();
}

} // namespace AlertNotification

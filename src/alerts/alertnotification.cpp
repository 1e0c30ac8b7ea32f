/*
 * Carries an alert's CVE through a notification and back: request() stores it in the user info
 * under cveKey(), and cveToOpen() reads it from there after a tap.
 */
#include "alertnotification.h"

namespace AlertNotification {

NotificationCenter::Request request(const PendingAlert& alert)
{
    NotificationCenter::Content content;
    content.title = alert.title;
    content.body = alert.body;
    content.defaultSound = true;
    content.threadIdentifier = threadIdentifier();
    content.userInfo.insert(cveKey(), alert.cveID);
    return {alert.id, content};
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

/*
 * Reads the colour scheme once without blocking and then follows the portal's change signal. Both
 * paths go through schemeFrom into set, the one place that stores the value and emits changed().
 * The signal is connected before the read is sent, so a change made while the read is under way is
 * still heard.
 */
#include "platform/linux/portalappearance.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

using namespace Qt::StringLiterals;

namespace {

const QString portalService = u"org.freedesktop.portal.Desktop"_s;
const QString portalPath = u"/org/freedesktop/portal/desktop"_s;
const QString portalInterface = u"org.freedesktop.portal.Settings"_s;
const QString appearanceGroup = u"org.freedesktop.appearance"_s;
const QString colorSchemeKey = u"color-scheme"_s;

} // namespace

PortalAppearance::PortalAppearance(QDBusConnection connection, QObject* parent)
    : SystemAppearance(parent), m_connection(std::move(connection))
{
    // Without a bus the preference stays nullopt.
    if (!m_connection.isConnected())
        return;
    m_connection.connect(portalService, portalPath, portalInterface, u"SettingChanged"_s, this,
                         SLOT(settingChanged(QString, QString, QDBusVariant)));
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, portalInterface, u"Read"_s);
    call << appearanceGroup << colorSchemeKey;
    // The watcher is a child of this object, so no callback arrives after destruction. An error,
    // such as no reply within 2000 ms, leaves the stored value alone.
    auto* watcher = new QDBusPendingCallWatcher(m_connection.asyncCall(call, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<QVariant> reply = *w;
        if (!reply.isError())
            set(schemeFrom(reply.value()));
        w->deleteLater();
    });
}

std::optional<bool> PortalAppearance::schemeFrom(QVariant value)
{
    // Read() wraps the value in one more variant than SettingChanged does.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    bool ok = false;
    const uint scheme = value.toUInt(&ok);
    // A value that does not convert to a number counts as no preference.
    if (!ok)
        return std::nullopt;
    if (scheme == 1)
        return true;
    if (scheme == 2)
        return false;
    return std::nullopt;
}

void PortalAppearance::settingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    // SettingChanged is sent for other settings too, so both group and key must match.
    if (group == appearanceGroup && key == colorSchemeKey)
        set(schemeFrom(value.variant()));
}

void PortalAppearance::set(std::optional<bool> dark)
{
    // A first read of 0 gives nullopt, equals the initial value and emits nothing.
    if (dark == m_dark)
        return;
    m_dark = dark;
    Q_EMIT changed();
}

#pragma once

#include "screens/qml/systemappearance.h"

#include <optional>
#include <QDBusConnection>
#include <QDBusVariant>

// The desktop portal's org.freedesktop.appearance color-scheme, read once and followed live.
class PortalAppearance final : public SystemAppearance
{
    Q_OBJECT
public:
    explicit PortalAppearance(QDBusConnection connection, QObject* parent = nullptr);

    std::optional<bool> prefersDark() const override { return m_dark; }

    // 1 prefers dark, 2 prefers light, 0 (and anything else) has no preference.
    static std::optional<bool> schemeFrom(QVariant value);

private Q_SLOTS:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void set(std::optional<bool> dark);

    QDBusConnection m_connection;
    std::optional<bool> m_dark;
};

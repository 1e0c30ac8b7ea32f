#pragma once

#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

// The structured values the application's D-Bus interfaces send.
namespace DBusNames {
inline QString service()
{
    return QStringLiteral("io.vexlo.Vexlo");
}
inline QString applicationPath()
{
    return QStringLiteral("/io/vexlo/Vexlo");
}
inline QString searchProviderPath()
{
    return QStringLiteral("/io/vexlo/Vexlo/SearchProvider");
}
inline QString runnerPath()
{
    return QStringLiteral("/io/vexlo/Vexlo/Runner");
}
inline QString applicationInterface()
{
    return QStringLiteral("io.vexlo.Vexlo.Application");
}
inline QString automationInterface()
{
    return QStringLiteral("io.vexlo.Vexlo.Automation");
}
// Errors a caller may see.
inline QString invalidArgumentError()
{
    return QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");
}
inline QString unavailableError()
{
    return QStringLiteral("io.vexlo.Vexlo.Error.Unavailable");
}
// A save that the running instance could not store.
inline QString notStoredError()
{
    return QStringLiteral("io.vexlo.Vexlo.Error.NotStored");
}
} // namespace DBusNames

// A CVE entity as (identifier, title, subtitle).
struct DBusEntity
{
    QString id;
    QString title;
    QString subtitle;

    bool operator==(const DBusEntity&) const = default;
};
using DBusEntityList = QList<DBusEntity>;

// One KRunner match: (id, text, icon name, category relevance, relevance, properties).
struct RunnerMatch
{
    QString id;
    QString text;
    QString iconName;
    int categoryRelevance = 0;
    double relevance = 0;
    QVariantMap properties;

    bool operator==(const RunnerMatch&) const = default;
};
using RunnerMatchList = QList<RunnerMatch>;

// One KRunner action: (id, text, icon name).
struct RunnerAction
{
    QString id;
    QString text;
    QString iconName;

    bool operator==(const RunnerAction&) const = default;
};
using RunnerActionList = QList<RunnerAction>;

using VariantMapList = QList<QVariantMap>;

QDBusArgument& operator<<(QDBusArgument& argument, const DBusEntity& entity);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusEntity& entity);
QDBusArgument& operator<<(QDBusArgument& argument, const RunnerMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& argument, RunnerMatch& match);
QDBusArgument& operator<<(QDBusArgument& argument, const RunnerAction& action);
const QDBusArgument& operator>>(const QDBusArgument& argument, RunnerAction& action);

Q_DECLARE_METATYPE(DBusEntity)
Q_DECLARE_METATYPE(RunnerMatch)
Q_DECLARE_METATYPE(RunnerAction)

namespace DBusTypes {
// Registers every type above with Qt's D-Bus marshalling; safe to call more than once.
void registerAll();
} // namespace DBusTypes

/*
 * Converts the structured values to and from their D-Bus form. Each type has a writer and a reader
 * that open one structure, stream the fields and close it again. Both must name the fields in the
 * same order, because a D-Bus structure carries types but no field names. registerAll() must run
 * before such values are sent or received.
 */
#include "platform/linux/dbustypes.h"

#include <QDBusMetaType>

QDBusArgument& operator<<(QDBusArgument& argument, const DBusEntity& entity)
{
    argument.beginStructure();
    argument << entity.id << entity.title << entity.subtitle;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusEntity& entity)
{
    argument.beginStructure();
    // All three fields are strings, so a swapped order would still fit the signature and silently
    // mix up the values.
    argument >> entity.id >> entity.title >> entity.subtitle;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const RunnerMatch& match)
{
    argument.beginStructure();
    // This order makes the signature three strings, an integer, a double and a map, which the
    // receiver expects exactly.
    argument << match.id << match.text << match.iconName << match.categoryRelevance << match.relevance
             << match.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RunnerMatch& match)
{
    argument.beginStructure();
    argument >> match.id >> match.text >> match.iconName >> match.categoryRelevance >> match.relevance >>
        match.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const RunnerAction& action)
{
    argument.beginStructure();
    argument << action.id << action.text << action.iconName;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RunnerAction& action)
{
    argument.beginStructure();
    argument >> action.id >> action.text >> action.iconName;
    argument.endStructure();
    return argument;
}

void DBusTypes::registerAll()
{
    // The initializer of a local static runs once, even with several threads, so later calls do
    // nothing.
    static const bool registered = [] {
        qDBusRegisterMetaType<DBusEntity>();
        qDBusRegisterMetaType<DBusEntityList>();
        qDBusRegisterMetaType<RunnerMatch>();
        qDBusRegisterMetaType<RunnerMatchList>();
        qDBusRegisterMetaType<RunnerAction>();
        qDBusRegisterMetaType<RunnerActionList>();
        qDBusRegisterMetaType<VariantMapList>();
        return true;
    }();
    (void)registered;
}

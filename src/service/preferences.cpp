#include "preferences.h"

#include <QDateTime>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace {

const QString savedKey = u"savedCVEs"_s;
const QString appearanceKey = u"appearance"_s;
const QString alertSavedKey = u"alertSaved"_s;
const QString alertKEVKey = u"alertKEV"_s;
const QString alertTopKey = u"alertTop"_s;
const QString alertsSentKey = u"alertsSent"_s;
const QString demoKey = u"VexloDemo"_s;
const QString screenKey = u"VexloScreen"_s;
const QString checkedAtKey = u"macUpdateCheckedAt"_s;
const QString offeredKey = u"macUpdateOffered"_s;

// A stored boolean: a bool, or the text the settings file writes for one.
std::optional<bool> storedFlag(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (text == u"true"_s)
            return true;
        if (text == u"false"_s)
            return false;
    }
    return std::nullopt;
}

// The settings file keeps a one-element list as a plain string.
QStringList storedTexts(const QVariant& value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList();
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        return text.isEmpty() ? QStringList() : QStringList{text};
    }
    if (value.typeId() == QMetaType::QVariantList) {
        QStringList texts;
        for (const QVariant& element : value.toList()) {
            if (element.typeId() != QMetaType::QString)
                return {};
            texts.append(element.toString());
        }
        return texts;
    }
    return {};
}

std::optional<bool> argumentFlag(const QString& text)
{
    const QString lower = text.toLower();
    if (lower == u"yes"_s || lower == u"true"_s || lower == u"1"_s)
        return true;
    if (lower == u"no"_s || lower == u"false"_s || lower == u"0"_s)
        return false;
    return std::nullopt;
}

} // namespace

QString AppearanceText::rawValue(Appearance appearance)
{
    switch (appearance) {
    case Appearance::light:
        return u"light"_s;
    case Appearance::dark:
        return u"dark"_s;
    case Appearance::system:
        break;
    }
    return u"system"_s;
}

std::optional<Appearance> AppearanceText::fromRawValue(QStringView raw)
{
    for (Appearance appearance : allAppearances) {
        if (raw == rawValue(appearance))
            return appearance;
    }
    return std::nullopt;
}

LaunchSwitches LaunchSwitches::fromArguments(const QStringList& arguments)
{
    return fromArguments(arguments, LaunchSwitches());
}

LaunchSwitches LaunchSwitches::fromArguments(const QStringList& arguments, LaunchSwitches base)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        const bool hasValue = i + 1 < arguments.size();
        if (argument == u"--demo"_s) {
            base.demo = true;
        } else if (argument == u"-VexloDemo"_s && hasValue) {
            if (std::optional<bool> flag = argumentFlag(arguments.at(i + 1)))
                base.demo = *flag;
            ++i;
        } else if ((argument == u"-VexloScreen"_s || argument == u"--screen"_s) && hasValue) {
            base.screen = arguments.at(++i);
        } else if (argument.startsWith(u"--screen="_s)) {
            base.screen = argument.mid(9);
        }
    }
    return base;
}

Preferences::Preferences(const QString& filePath, const QStringList& arguments)
    : m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
{
    LaunchSwitches stored;
    stored.demo = storedFlag(m_settings->value(demoKey)).value_or(false);
    const QVariant screen = m_settings->value(screenKey);
    if (screen.typeId() == QMetaType::QString)
        stored.screen = screen.toString();
    m_launch = LaunchSwitches::fromArguments(arguments, stored);
}

Preferences::~Preferences() = default;

QString Preferences::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/vexlo.conf"_s;
}

QStringList Preferences::savedCVEs() const
{
    if (m_launch.demo)
        return {};
    return storedTexts(m_settings->value(savedKey));
}

void Preferences::setSavedCVEs(const QStringList& ids)
{
    if (m_launch.demo)
        return;
    m_settings->setValue(savedKey, ids);
    m_settings->sync();
}

Appearance Preferences::appearance() const
{
    const QVariant value = m_settings->value(appearanceKey);
    if (value.typeId() != QMetaType::QString)
        return Appearance::system;
    return AppearanceText::fromRawValue(value.toString()).value_or(Appearance::system);
}

void Preferences::setAppearance(Appearance appearance)
{
    m_settings->setValue(appearanceKey, AppearanceText::rawValue(appearance));
    m_settings->sync();
}

AlertPreferences Preferences::alerts() const
{
    AlertPreferences alerts;
    alerts.savedHeatingUp = storedFlag(m_settings->value(alertSavedKey)).value_or(true);
    alerts.exploitedInTopTen = storedFlag(m_settings->value(alertKEVKey)).value_or(false);
    alerts.newNumberOne = storedFlag(m_settings->value(alertTopKey)).value_or(false);
    return alerts;
}

void Preferences::setAlerts(const AlertPreferences& alerts)
{
    m_settings->setValue(alertSavedKey, alerts.savedHeatingUp);
    m_settings->setValue(alertKEVKey, alerts.exploitedInTopTen);
    m_settings->setValue(alertTopKey, alerts.newNumberOne);
    m_settings->sync();
}

QStringList Preferences::alertsSent() const
{
    return storedTexts(m_settings->value(alertsSentKey));
}

void Preferences::setAlertsSent(const QStringList& entries)
{
    m_settings->setValue(alertsSentKey, entries);
    m_settings->sync();
}

std::optional<Time> Preferences::macUpdateCheckedAt() const
{
    const QVariant value = m_settings->value(checkedAtKey);
    QDateTime time;
    if (value.typeId() == QMetaType::QDateTime)
        time = value.toDateTime();
    else if (value.typeId() == QMetaType::QString)
        time = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    if (!time.isValid())
        return std::nullopt;
    return Time(std::chrono::milliseconds(time.toMSecsSinceEpoch()));
}

void Preferences::setMacUpdateCheckedAt(Time time)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    m_settings->setValue(checkedAtKey,
                         QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODateWithMs));
    m_settings->sync();
}

std::optional<QString> Preferences::macUpdateOffered() const
{
    const QVariant value = m_settings->value(offeredKey);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

void Preferences::setMacUpdateOffered(const QString& build)
{
    m_settings->setValue(offeredKey, build);
    m_settings->sync();
}

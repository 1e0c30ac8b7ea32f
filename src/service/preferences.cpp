/*
 * Holds a copy of the settings file's values and turns them into typed preferences. Getters read
 * the copy and fall back to a default for a missing or mistyped value, except the notification
 * consent, which is read from the file each time. Setters hand a change function to update(),
 * which passes it to PreferencesFile and takes the values that come back as the new copy. Launch
 * overrides are laid over the stored switches once, at construction. After watch(), changed()
 * reports what others wrote to the file, not the object's own writes.
 */
#include "preferences.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QStandardPaths>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace {

// These names are the entries in the settings file: after renaming one, the value stored under the
// old name reads as absent and its default applies.
const QString savedKey = u"savedCVEs"_s;
const QString appearanceKey = u"appearance"_s;
const QString alertSavedKey = u"alertSaved"_s;
const QString alertKEVKey = u"alertKEV"_s;
const QString alertTopKey = u"alertTop"_s;
const QString alertWatchKey = u"alertWatch"_s;
const QString alertDigestKey = u"alertDigest"_s;
const QString backgroundOnMeteredKey = u"backgroundOnMetered"_s;
const QString watchWordsKey = u"watchWords"_s;
const QString demoKey = u"VexloDemo"_s;
const QString screenKey = u"VexloScreen"_s;
const QString checkedAtKey = u"macUpdateCheckedAt"_s;
const QString offeredKey = u"macUpdateOffered"_s;

// A stored boolean: a bool, or the text the settings file writes for one.
std::optional<bool> storedFlag(const QVariant& value)
{
    // Any other type or spelling, "TRUE" or the number 1 for example, gives no value, so the
    // caller's default applies. LaunchOverrides::flag is the more lenient reader.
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
            // One element that is not text discards the whole list, so a caller never gets part of
            // it.
            if (element.typeId() != QMetaType::QString)
                return {};
            texts.append(element.toString());
        }
        return texts;
    }
    return {};
}

} // namespace

QString AppearanceText::rawValue(Appearance appearance)
{
    switch (appearance) {
    case Appearance::Light:
        return u"light"_s;
    case Appearance::Dark:
        return u"dark"_s;
    case Appearance::System:
        break;
    }
    return u"system"_s;
}

std::optional<Appearance> AppearanceText::fromRawValue(QStringView raw)
{
    // Compares with rawValue() itself, so both directions use the same spelling. The match is
    // exact: "dark" is found, "Dark" is not.
    for (Appearance appearance : allAppearances) {
        if (raw == rawValue(appearance))
            return appearance;
    }
    return std::nullopt;
}

LaunchSwitches LaunchOverrides::over(LaunchSwitches stored) const
{
    // An override that is set wins even when it is false: stored true with an override of false
    // gives false. Only an unset one lets the stored value through.
    stored.demo = demo.value_or(stored.demo);
    stored.screen = screen.value_or(stored.screen);
    return stored;
}

std::optional<bool> LaunchOverrides::flag(const QString& text)
{
    const QString lower = text.toLower();
    if (lower == u"yes"_s || lower == u"true"_s || lower == u"1"_s)
        return true;
    if (lower == u"no"_s || lower == u"false"_s || lower == u"0"_s)
        return false;
    // Unknown text, the empty one included, is kept apart from a plain "no".
    return std::nullopt;
}

Preferences::Preferences(const QString& filePath, const LaunchOverrides& launch)
    : m_filePath(filePath), m_values(PreferencesFile::read(filePath))
{
    LaunchSwitches stored;
    stored.demo = storedFlag(m_values.value(demoKey)).value_or(false);
    const QVariant screen = m_values.value(screenKey);
    if (screen.typeId() == QMetaType::QString)
        stored.screen = screen.toString();
    // reload() and update() leave m_launch as it is, so a demo or screen switch edited in the file
    // later has no effect on this object.
    m_launch = launch.over(stored);
}

Preferences::~Preferences() = default;

QString Preferences::defaultFilePath()
{
    // The generic location has no folder for the application, so on Linux this is usually
    // ~/.config/vexlo.conf.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/vexlo.conf"_s;
}

Preferences::Outcome
Preferences::update(const std::function<PreferencesFile::Changes(const PreferencesFile::Values&)>& change)
{
    PreferencesFile::Written written = PreferencesFile::update(m_filePath, change);
    // Must be compared before m_values is replaced below. If the copy says "dark", another process
    // has stored "light" and this call changes only an alert, `before` differs and changed() is
    // due.
    const bool changedOutside = written.before != m_values;
    m_values = std::move(written.values);
    // What others wrote before this write is news to whoever shows the values.
    if (changedOutside && m_watcher)
        Q_EMIT changed();
    return written.outcome;
}

void Preferences::watch()
{
    if (m_watcher)
        return;
    m_watcher = new QFileSystemWatcher(this);
    // The file is replaced by a rename at every write, so its folder is watched as well.
    const auto onChange = [this] {
        // The watcher drops a file that is renamed over or removed, so the path has to be added
        // again after each replacement.
        watchFile();
        // One write can raise both signals; the second finds equal values and stays silent, as
        // does the signal for a write made through update().
        if (reload())
            Q_EMIT changed();
    };
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, onChange);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, onChange);
    const QString folder = QFileInfo(m_filePath).absolutePath();
    // The watcher can't add a folder that doesn't exist, so it is created first.
    QDir().mkpath(folder);
    m_watcher->addPath(folder);
    watchFile();
}

void Preferences::watchFile()
{
    // Before the first save there is no file to add; the folder's signal brings control back here
    // once it appears.
    if (m_watcher && QFileInfo::exists(m_filePath) && !m_watcher->files().contains(m_filePath))
        m_watcher->addPath(m_filePath);
}

bool Preferences::reload()
{
    PreferencesFile::Values values = PreferencesFile::read(m_filePath);
    if (values == m_values)
        return false;
    m_values = std::move(values);
    return true;
}

QStringList Preferences::savedCVEs() const
{
    if (m_launch.demo)
        return {};
    return storedTexts(m_values.value(savedKey));
}

Preferences::Outcome Preferences::setSavedCVEs(const QStringList& ids)
{
    if (m_launch.demo)
        return {};
    // Replaces the list whatever is stored, while addSavedCVE() and removeSavedCVE() edit the list
    // handed to their callback.
    return update([&](const PreferencesFile::Values&) { return PreferencesFile::Changes{{savedKey, ids}}; });
}

Preferences::Outcome Preferences::addSavedCVE(const QString& id)
{
    if (m_launch.demo)
        return {};
    return update([&](const PreferencesFile::Values& stored) {
        // Starts from the stored list, not from m_values, so an ID another process has added
        // survives: with B, A stored and only A in the copy, adding C gives C, B, A. The newest
        // comes first, and an ID already there keeps its place.
        QStringList ids = storedTexts(stored.value(savedKey));
        if (ids.contains(id))
            return PreferencesFile::Changes{};
        ids.prepend(id);
        return PreferencesFile::Changes{{savedKey, ids}};
    });
}

Preferences::Outcome Preferences::removeSavedCVE(const QString& id)
{
    if (m_launch.demo)
        return {};
    return update([&](const PreferencesFile::Values& stored) {
        QStringList ids = storedTexts(stored.value(savedKey));
        // Takes out repeated entries too: removing A from A, B, A leaves B. When nothing matched,
        // the empty change set leaves the stored list alone.
        if (ids.removeAll(id) == 0)
            return PreferencesFile::Changes{};
        return PreferencesFile::Changes{{savedKey, ids}};
    });
}

Appearance Preferences::appearance() const
{
    const QVariant value = m_values.value(appearanceKey);
    if (value.typeId() != QMetaType::QString)
        return Appearance::System;
    return AppearanceText::fromRawValue(value.toString()).value_or(Appearance::System);
}

Preferences::Outcome Preferences::setAppearance(Appearance appearance)
{
    return update([&](const PreferencesFile::Values&) {
        return PreferencesFile::Changes{{appearanceKey, AppearanceText::rawValue(appearance)}};
    });
}

AlertPreferences Preferences::alerts() const
{
    AlertPreferences alerts;
    // The one alert that is on until the user turns it off; the other four start off.
    alerts.savedHeatingUp = storedFlag(m_values.value(alertSavedKey)).value_or(true);
    alerts.exploitedInTopTen = storedFlag(m_values.value(alertKEVKey)).value_or(false);
    alerts.newNumberOne = storedFlag(m_values.value(alertTopKey)).value_or(false);
    alerts.watchTrending = storedFlag(m_values.value(alertWatchKey)).value_or(false);
    alerts.morningDigest = storedFlag(m_values.value(alertDigestKey)).value_or(false);
    return alerts;
}

const QList<AlertRule>& alertRules()
{
    // Each rule ties a short name to its stored key and its field, so "kev" stands for alertKEV
    // and exploitedInTopTen. The list is static, which keeps the pointers from alertRuleNamed()
    // valid. A new alert also needs its line in alerts() and setAlerts().
    static const QList<AlertRule> rules{
        {u"saved"_s, alertSavedKey, &AlertPreferences::savedHeatingUp},
        {u"kev"_s, alertKEVKey, &AlertPreferences::exploitedInTopTen},
        {u"top"_s, alertTopKey, &AlertPreferences::newNumberOne},
        {u"watch"_s, alertWatchKey, &AlertPreferences::watchTrending},
        {u"digest"_s, alertDigestKey, &AlertPreferences::morningDigest},
    };
    return rules;
}

const AlertRule* alertRuleNamed(QStringView name)
{
    for (const AlertRule& rule : alertRules()) {
        if (rule.name == name)
            return &rule;
    }
    return nullptr;
}

QString Preferences::notificationConsentKey()
{
    return u"notificationConsent"_s;
}

bool Preferences::checksOnMeteredConnections() const
{
    return storedFlag(m_values.value(backgroundOnMeteredKey)).value_or(false);
}

Preferences::Outcome Preferences::setChecksOnMeteredConnections(bool on)
{
    return update([&](const PreferencesFile::Values&) {
        return PreferencesFile::Changes{{backgroundOnMeteredKey, on}};
    });
}

bool Preferences::consentsToNotifications() const
{
    // Read from the file rather than the copy, so consent given by another process counts at once,
    // even without watch(). Only the exact text "allowed" is consent; a missing entry is not.
    return PreferencesFile::read(m_filePath).value(notificationConsentKey()).toString() == u"allowed"_s;
}

Preferences::Outcome Preferences::setAlertRule(const AlertRule& rule, bool on, bool giveConsent)
{
    return update([&](const PreferencesFile::Values&) {
        PreferencesFile::Changes changes{{rule.key, on}};
        // The consent travels in the same change set as the rule. Without giveConsent the stored
        // consent is left untouched, also when the rule is turned off.
        if (giveConsent)
            changes.insert(notificationConsentKey(), u"allowed"_s);
        return changes;
    });
}

Preferences::Outcome Preferences::setAlerts(const AlertPreferences& alerts)
{
    return update([&](const PreferencesFile::Values&) {
        return PreferencesFile::Changes{{alertSavedKey, alerts.savedHeatingUp},
                                        {alertKEVKey, alerts.exploitedInTopTen},
                                        {alertTopKey, alerts.newNumberOne},
                                        {alertWatchKey, alerts.watchTrending},
                                        {alertDigestKey, alerts.morningDigest}};
    });
}

QStringList Preferences::watchWords() const
{
    return storedTexts(m_values.value(watchWordsKey));
}

Preferences::Outcome Preferences::updateWatchWords(
    const std::function<std::optional<QStringList>(const QStringList& stored)>& change)
{
    return update([&](const PreferencesFile::Values& stored) {
        const std::optional<QStringList> words = change(storedTexts(stored.value(watchWordsKey)));
        // No value means leave the words as they are; an empty list is a real change and clears
        // them.
        if (!words)
            return PreferencesFile::Changes{};
        return PreferencesFile::Changes{{watchWordsKey, *words}};
    });
}

std::optional<Time> Preferences::macUpdateCheckedAt() const
{
    const QVariant value = m_values.value(checkedAtKey);
    QDateTime time;
    // Accepts a date value as well as the ISO text that setMacUpdateCheckedAt() writes. A missing
    // entry or unreadable text leaves `time` invalid and so gives no value.
    if (value.typeId() == QMetaType::QDateTime)
        time = value.toDateTime();
    else if (value.typeId() == QMetaType::QString)
        time = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    if (!time.isValid())
        return std::nullopt;
    return Time(std::chrono::milliseconds(time.toMSecsSinceEpoch()));
}

Preferences::Outcome Preferences::setMacUpdateCheckedAt(Time time)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    // Written in UTC, so the text names the same instant after a change of time zone: 1500 ms
    // after the epoch becomes "1970-01-01T00:00:01.500Z" and reads back as 1500. Anything finer
    // than a millisecond is cut off.
    const QString text = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODateWithMs);
    return update([&](const PreferencesFile::Values&) {
        return PreferencesFile::Changes{{checkedAtKey, text}};
    });
}

std::optional<QString> Preferences::macUpdateOffered() const
{
    const QVariant value = m_values.value(offeredKey);
    // An empty text still comes back as a value; only a missing or non-text entry gives none.
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

Preferences::Outcome Preferences::setMacUpdateOffered(const QString& build)
{
    return update([&](const PreferencesFile::Values&) {
        return PreferencesFile::Changes{{offeredKey, build}};
    });
}

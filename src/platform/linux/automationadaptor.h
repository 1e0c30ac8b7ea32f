#pragma once

#include "integrations/cveentity.h"
#include "platform/linux/dbustypes.h"

#include <functional>
#include <optional>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>

class AppModel;
class Clock;

// io.vexlo.Vexlo.Automation: the four actions, the three CVE queries and the watch list, for
// scripts and launchers. Entities travel as (identifier, title, subtitle). Arguments are checked before
// anything reaches the model; a bad one, or an action that fails, is a D-Bus error whose
// message is the one the user would read.
class AutomationAdaptor final : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.vexlo.Vexlo.Automation")

public:
    // Longest text and most identifiers one call may pass.
    static constexpr qsizetype maximumTextLength = 256;
    static constexpr qsizetype maximumIdentifiers = 100;

    // `present` brings the window to the front for the actions that open the application.
    AutomationAdaptor(QObject* parent, AppModel& model, Clock& clock, QDBusConnection connection,
                      std::function<void()> present);

public Q_SLOTS:
    // Today's top `count` (1 to 20) and the dialog lines; refreshes first when the list is stale.
    DBusEntityList TrendingCVEs(int count, const QDBusMessage& message, QString& dialog);
    void OpenCVE(const QString& id, const QDBusMessage& message);
    // The dialog "Saved <id>.".
    QString SaveCVE(const QString& id, const QDBusMessage& message);
    void OpenPulseMap();
    DBusEntityList CVEsForIdentifiers(const QStringList& ids, const QDBusMessage& message);
    DBusEntityList CVEsMatching(const QString& text, const QDBusMessage& message);
    DBusEntityList SuggestedCVEs();
    // The watch list, one word an element, as kept.
    QStringList WatchWords();
    // The list after adding `words`; a word that breaks the rules is an InvalidArgs error whose
    // message says why, and then nothing is stored.
    QStringList AddWatchWords(const QStringList& words, const QDBusMessage& message);
    // The list after removing `words`; `missing` gets those that were not on it.
    QStringList RemoveWatchWords(const QStringList& words, const QDBusMessage& message, QStringList& missing);
    // Today's CVEs that match the watch list, in rank order.
    DBusEntityList WatchedCVEs();

Q_SIGNALS:
    // The list was refreshed: whatever shows it should read it again.
    void ListChanged();

private:
    // The entity for a caller's identifier, or an error reply already sent.
    std::optional<CVEEntity> entityFor(const QString& id, const QDBusMessage& message);
    // Whether `words` are within a call's limits; else an error reply already sent.
    bool withinLimits(const QStringList& words, const QDBusMessage& message);
    void fail(const QDBusMessage& message, const QString& name, const QString& text);

    AppModel& m_model;
    Clock& m_clock;
    QDBusConnection m_connection;
    std::function<void()> m_present;
};

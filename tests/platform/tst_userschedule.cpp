/*
 * Runs UserSchedule on a private D-Bus against a fake systemd user manager and checks whether
 * checks end up scheduled by the timer unit, by an autostart entry or not at all. Each test gets a
 * fresh bus and home directory. When a test starts the fake, the schedule's calls cross the bus to
 * a second thread, which logs them and tracks enabled and active units; the test then compares
 * that log, those sets and the autostart file. The last test needs no manager and gives the
 * entry's text to desktop-file-validate.
 */
#include "platform/linux/userschedule.h"
#include "privatebus.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;
using Kind = AlertSchedule::Kind;

namespace {

// The part of the user manager's interface that enabling a timer uses. Knows only the units
// in `installed`, as a manager without the package's units would.
class FakeManager final : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.systemd1.Manager")

public:
    FakeManager(QObject* parent, QDBusConnection connection)
        : QDBusAbstractAdaptor(parent), m_connection(std::move(connection))
    {
    }

    // One line per call, name then arguments, in order of arrival. Calls are logged before the
    // unit is looked up, so a refused one shows up too.
    QStringList calls;
    QSet<QString> installed{u"vexlo-check.timer"_s, u"vexlo-check.service"_s};
    // Kept apart from active because enabling a unit does not start it: a schedule that skipped
    // StartUnit would fill only this set.
    QSet<QString> enabled;
    QSet<QString> active;

public Q_SLOTS:
    // Qt passes the trailing QDBusMessage itself; it is no part of the D-Bus signature, so callers
    // send just the file name.
    QString GetUnitFileState(const QString& file, const QDBusMessage& message)
    {
        calls.append(u"GetUnitFileState "_s + file);
        if (!known(file, message))
            return {};
        return enabled.contains(file) ? u"enabled"_s : u"disabled"_s;
    }
    bool EnableUnitFiles(const QStringList& files, bool runtime, bool force, const QDBusMessage& message)
    {
        calls.append(u"EnableUnitFiles %1 %2 %3"_s.arg(files.join(u','), flag(runtime), flag(force)));
        for (const QString& file : files) {
            if (!known(file, message))
                return false;
            enabled.insert(file);
        }
        return true;
    }
    void DisableUnitFiles(const QStringList& files, bool runtime)
    {
        calls.append(u"DisableUnitFiles %1 %2"_s.arg(files.join(u','), flag(runtime)));
        for (const QString& file : files)
            enabled.remove(file);
    }
    void Reload() { calls.append(u"Reload"_s); }
    QDBusObjectPath StartUnit(const QString& name, const QString& mode)
    {
        calls.append(u"StartUnit %1 %2"_s.arg(name, mode));
        active.insert(name);
        return QDBusObjectPath(u"/org/freedesktop/systemd1/job/1"_s);
    }
    QDBusObjectPath StopUnit(const QString& name, const QString& mode)
    {
        calls.append(u"StopUnit %1 %2"_s.arg(name, mode));
        active.remove(name);
        return QDBusObjectPath(u"/org/freedesktop/systemd1/job/2"_s);
    }

private:
    static QString flag(bool value) { return value ? u"true"_s : u"false"_s; }
    bool known(const QString& file, const QDBusMessage& message)
    {
        if (installed.contains(file))
            return true;
        // Without the delayed flag Qt would also send the slot's return value as a normal reply.
        // With it the error below is the sole answer, and what the caller returns after false is
        // dropped.
        message.setDelayedReply(true);
        m_connection.send(message.createErrorReply(u"org.freedesktop.systemd1.NoSuchUnit"_s,
                                                   u"Unit file %1 does not exist."_s.arg(file)));
        return false;
    }

    QDBusConnection m_connection;
};

// A file that cannot be opened reads as empty, so a search for text in a missing entry fails the
// test.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestUserSchedule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_bus = std::make_unique<PrivateBus>();
        QVERIFY(m_bus->isRunning());
        // Replacing the previous test's directory deletes it with whatever autostart entry it
        // still held.
        m_home = std::make_unique<QTemporaryDir>();
    }
    void cleanup()
    {
        if (m_manager) {
            // Attaches to the existing connection of that name rather than opening another. Object
            // and name are withdrawn before the object is deleted.
            QDBusConnection connection(u"manager"_s);
            connection.unregisterObject(u"/org/freedesktop/systemd1"_s);
            connection.unregisterService(u"org.freedesktop.systemd1"_s);
            // Gone on its own thread, as the bus's relay of its signals wants.
            QObject* manager = m_manager.release();
            // Must come before quit(), since the deletion runs in the manager thread's event loop.
            // The call blocks until it is done, so it would deadlock if made from that thread
            // itself.
            QMetaObject::invokeMethod(
                manager, [manager] { delete manager; }, Qt::BlockingQueuedConnection);
        }
        // In tests that never started the thread, both calls return at once.
        m_managerThread.quit();
        m_managerThread.wait();
        m_bus.reset();
    }

    void theTimerIsEnabledAndDisabledThroughTheManager();
    void withoutTheUnitsTheAutostartEntryStandsIn();
    void withoutAManagerTheAutostartEntryStandsIn();
    void theAutostartEntryIsValid();

private:
    // The user manager, on a connection of its own under its well-known name, answering from a
    // thread of its own while the schedule's calls block this one.
    FakeManager& startManager()
    {
        QDBusConnection connection = m_bus->connect(u"manager"_s);
        m_manager = std::make_unique<QObject>();
        // As a child of the registered object, the adaptor is exported with it, moves to the
        // thread with it and is deleted with it. The returned reference is therefore valid only
        // until cleanup().
        auto* manager = new FakeManager(m_manager.get(), connection);
        m_manager->moveToThread(&m_managerThread);
        m_managerThread.start();
        // The object goes first, so that whoever sees the service name can already reach it.
        connection.registerObject(u"/org/freedesktop/systemd1"_s, m_manager.get());
        connection.registerService(u"org.freedesktop.systemd1"_s);
        return *manager;
    }
    QString autostartFile() const { return m_home->filePath(u"autostart/io.vexlo.Vexlo.check.desktop"_s); }
    UserSchedule schedule(const QString& program = u"/usr/bin/vexlo"_s)
    {
        return UserSchedule(m_bus->connect(u"client"_s), autostartFile(), program);
    }

    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<QObject> m_manager;
    QThread m_managerThread;
};

void TestUserSchedule::theTimerIsEnabledAndDisabledThroughTheManager()
{
    FakeManager& manager = startManager();
    // A stale entry from a session without a manager goes once the timer runs the checks.
    QVERIFY(QDir().mkpath(m_home->filePath(u"autostart"_s)));
    QFile stale(autostartFile());
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();

    UserSchedule user = schedule();
    // The empty file alone counts as autostart while the timer is still disabled.
    QCOMPARE(user.current(), Kind::autostart);
    // Drops whatever current() asked, so the comparison below covers apply() alone.
    manager.calls.clear();
    QCOMPARE(user.apply(true), Kind::timer);
    // The order matters: the state is asked first, and the timer is started only after enabling
    // and reloading.
    QCOMPARE(manager.calls, (QStringList{u"GetUnitFileState vexlo-check.timer"_s,
                                         u"EnableUnitFiles vexlo-check.timer false false"_s, u"Reload"_s,
                                         u"StartUnit vexlo-check.timer replace"_s}));
    QCOMPARE(manager.enabled, QSet<QString>{u"vexlo-check.timer"_s});
    QCOMPARE(manager.active, QSet<QString>{u"vexlo-check.timer"_s});
    QVERIFY(!QFile::exists(autostartFile()));
    QCOMPARE(user.current(), Kind::timer);

    // Already there: asked, not enabled again.
    manager.calls.clear();
    QCOMPARE(user.apply(true), Kind::timer);
    QCOMPARE(manager.calls, QStringList{u"GetUnitFileState vexlo-check.timer"_s});

    manager.calls.clear();
    QCOMPARE(user.apply(false), Kind::none);
    // Turning off runs the other way: stop, then disable, then reload.
    QCOMPARE(manager.calls,
             (QStringList{u"GetUnitFileState vexlo-check.timer"_s, u"StopUnit vexlo-check.timer replace"_s,
                          u"DisableUnitFiles vexlo-check.timer false"_s, u"Reload"_s}));
    QVERIFY(manager.enabled.isEmpty());
    QVERIFY(manager.active.isEmpty());
    QCOMPARE(user.current(), Kind::none);

    // Off while off asks and changes nothing.
    manager.calls.clear();
    QCOMPARE(user.apply(false), Kind::none);
    QCOMPARE(manager.calls, QStringList{u"GetUnitFileState vexlo-check.timer"_s});
}

void TestUserSchedule::withoutTheUnitsTheAutostartEntryStandsIn()
{
    FakeManager& manager = startManager();
    // GetUnitFileState now answers NoSuchUnit, although the manager itself is on the bus.
    manager.installed.clear();
    UserSchedule user = schedule();
    QCOMPARE(user.apply(true), Kind::autostart);
    QVERIFY(manager.enabled.isEmpty());
    // The newlines on both sides pin the whole line, so extra arguments or a different prefix
    // would not match.
    QVERIFY(contents(autostartFile()).contains("\nExec=/usr/bin/vexlo check --repeat\n"));
    QCOMPARE(user.current(), Kind::autostart);
    QCOMPARE(user.apply(false), Kind::none);
    QVERIFY(!QFile::exists(autostartFile()));
}

void TestUserSchedule::withoutAManagerTheAutostartEntryStandsIn()
{
    // No startManager() here, so nobody owns the systemd name. The space in the path makes the
    // program need quotes in Exec.
    UserSchedule user = schedule(u"/opt/my tools/vexlo"_s);
    QCOMPARE(user.current(), Kind::none);
    QCOMPARE(user.apply(true), Kind::autostart);
    QVERIFY(contents(autostartFile()).contains("\nExec=\"/opt/my tools/vexlo\" check --repeat\n"));
    // Applying the same state twice keeps the entry.
    QCOMPARE(user.apply(true), Kind::autostart);
    QCOMPARE(user.apply(false), Kind::none);
    QVERIFY(!QFile::exists(autostartFile()));
    // Catches other files left beside the entry; a removed directory passes as well.
    QVERIFY(QDir(m_home->filePath(u"autostart"_s)).isEmpty());
}

void TestUserSchedule::theAutostartEntryIsValid()
{
    const QString validator = QStandardPaths::findExecutable(u"desktop-file-validate"_s);
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed");
    // The second path holds a space, quotes, a dollar and a percent sign, characters with special
    // meaning in an Exec line.
    for (const QString& program : {u"/usr/bin/vexlo"_s, u"/opt/a \"quoted\" $dir/100%/vexlo"_s}) {
        // The validator expects the .desktop suffix. Opening for writing truncates, so the second
        // entry replaces the first.
        QFile file(m_home->filePath(u"entry.desktop"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(UserSchedule::autostartEntry(program));
        file.close();
        QProcess validate;
        validate.start(validator, {file.fileName()});
        // Also false when the validator could not be started.
        QVERIFY(validate.waitForFinished(10000));
        QVERIFY2(validate.exitCode() == 0, validate.readAllStandardOutput().constData());
    }
}

QTEST_GUILESS_MAIN(TestUserSchedule)
#include "tst_userschedule.moc"

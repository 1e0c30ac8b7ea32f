/*
 * Brings up a throwaway desktop for end-to-end tests and tears it down again. The steps of start()
 * depend on each other: the display number and the bus address must be stored before the mock
 * server starts, because environment() passes both on to what startProcess() and run() launch.
 * install() changes the data directory for processes started afterwards, while those already
 * running keep the environment they were given.
 */
#include "desktopharness.h"

#include <csignal>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QStandardPaths>
#include <QTest>
#include <sys/types.h>

using namespace Qt::StringLiterals;

namespace {
// Qt keeps connections by name for the whole process, so bus() can fetch this one again without a
// member holding it.
const QString busName = u"vexlo-e2e"_s;
} // namespace

DesktopHarness::DesktopHarness() = default;

DesktopHarness::~DesktopHarness()
{
    QDBusConnection::disconnectFromBus(busName);
    // Reverse order of starting. A pointer is still null when start() gave up before reaching that
    // step.
    for (QProcess* process : {m_notifications.get(), m_xvfb.get()}) {
        if (process && process->state() != QProcess::NotRunning) {
            process->terminate();
            // Three seconds for an orderly exit, then a forced one. The second wait collects the
            // killed process and returns at once if it has already ended.
            if (!process->waitForFinished(3000))
                process->kill();
            process->waitForFinished(3000);
        }
    }
    // The daemon forked itself away, so there is no QProcess to stop, only its PID. Zero means
    // none was recorded, and kill() with 0 would signal the test's own process group.
    if (m_busPid > 0)
        ::kill(pid_t(m_busPid), SIGTERM);
}

QProcessEnvironment DesktopHarness::environment() const
{
    // PATH and the rest come from the test's own environment; the lines below override or remove
    // what would lead back to the user's real session.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString home = m_dir.path();
    env.insert(u"HOME"_s, home);
    env.insert(u"XDG_CACHE_HOME"_s, home + u"/cache"_s);
    env.insert(u"XDG_CONFIG_HOME"_s, home + u"/config"_s);
    env.insert(u"XDG_DATA_HOME"_s, home + u"/data"_s);
    env.insert(u"XDG_RUNTIME_DIR"_s, home + u"/run"_s);
    env.insert(u"XDG_CONFIG_DIRS"_s, home + u"/etc"_s);
    // Once installed, the prefix is the session's only data directory, and its bin/ is not on
    // PATH: what the desktop finds of the application is what the install put there, and the
    // launchers must name the program by its absolute path.
    env.insert(u"XDG_DATA_DIRS"_s, m_installed ? prefix() + u"/share"_s : u"/usr/share"_s);
    // m_display holds the bare number, so 99 becomes ":99".
    env.insert(u"DISPLAY"_s, u":"_s + m_display);
    env.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, m_busAddress);
    env.insert(u"QT_QUICK_BACKEND"_s, u"software"_s);
    env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    env.remove(u"WAYLAND_DISPLAY"_s);
    env.remove(u"XDG_CURRENT_DESKTOP"_s);
    env.remove(u"DESKTOP_SESSION"_s);
    env.remove(u"VEXLO_SERVICE_URL"_s);
    return env;
}

QDBusConnection DesktopHarness::bus() const
{
    // Before start() has connected, this yields a connection that is not connected.
    return QDBusConnection(busName);
}

std::unique_ptr<QProcess> DesktopHarness::startProcess(const QString& program, const QStringList& arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment());
    process->setProgram(program);
    process->setArguments(arguments);
    process->start();
    return process;
}

bool DesktopHarness::start(QString& why)
{
    for (const QString& tool : {u"Xvfb"_s, u"dbus-daemon"_s, u"gdbus"_s, u"gio"_s}) {
        if (QStandardPaths::findExecutable(tool).isEmpty()) {
            why = tool + u" is not installed (scripts/setup installs it)"_s;
            return false;
        }
    }
    // A Python module is not found through PATH, so its file is checked instead.
    if (!QFile::exists(u"/usr/lib/python3/dist-packages/dbusmock/__init__.py"_s)) {
        why = u"python3-dbusmock is not installed (scripts/setup installs it)"_s;
        return false;
    }
    for (const char* sub : {"cache", "config", "data", "run", "etc"})
        QDir().mkpath(m_dir.path() + u'/' + QString::fromLatin1(sub));
    // The XDG rules want the runtime directory open to its owner alone (0700).
    QFile::setPermissions(m_dir.path() + u"/run"_s,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // The display number Xvfb picks is written to the descriptor given, here its standard output.
    m_xvfb = std::make_unique<QProcess>();
    m_xvfb->setProgram(u"Xvfb"_s);
    m_xvfb->setArguments(
        {u"-displayfd"_s, u"1"_s, u"-nolisten"_s, u"tcp"_s, u"-screen"_s, u"0"_s, u"1280x900x24"_s});
    m_xvfb->start();
    QDeadlineTimer deadline(10'000);
    // Ends on the first output, after ten seconds, or as soon as Xvfb exits, so a failed start
    // does not use up the whole wait.
    while (m_display.isEmpty() && !deadline.hasExpired() && m_xvfb->state() != QProcess::NotRunning) {
        m_xvfb->waitForReadyRead(100);
        m_display = QString::fromLatin1(m_xvfb->readAllStandardOutput()).trimmed();
    }
    if (m_display.isEmpty()) {
        why = u"Xvfb did not start"_s;
        return false;
    }

    QProcess daemon;
    // With --fork the launched process exits once the daemon is running, so waiting for it to
    // finish also means its output is complete.
    daemon.start(u"dbus-daemon"_s, {u"--session"_s, u"--fork"_s, u"--print-address=1"_s, u"--print-pid=1"_s});
    if (!daemon.waitForFinished(10'000) || daemon.exitCode() != 0) {
        why = u"dbus-daemon did not start"_s;
        return false;
    }
    const QStringList lines =
        QString::fromLatin1(daemon.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    if (lines.size() < 2) {
        why = u"dbus-daemon gave no address"_s;
        return false;
    }
    // The address is read from the first line and the PID from the second.
    m_busAddress = lines[0].trimmed();
    m_busPid = lines[1].trimmed().toLongLong();
    if (!QDBusConnection::connectToBus(m_busAddress, busName).isConnected()) {
        why = u"cannot connect to the private bus"_s;
        return false;
    }

    m_notifications = startProcess(u"/usr/bin/python3"_s,
                                   {u"-m"_s, u"dbusmock"_s, u"--template"_s, u"notification_daemon"_s});
    // A running process is not enough: calls can reach the mock only once it owns its name.
    if (!waitForName(u"org.freedesktop.Notifications"_s, 15'000)) {
        why = u"the mock notification server did not start"_s;
        return false;
    }
    return true;
}

bool DesktopHarness::install(QString& why)
{
    int code = -1;
    const QString output =
        run(u"cmake"_s, {u"--install"_s, QStringLiteral(VEXLO_BUILD_DIR), u"--prefix"_s, prefix()}, &code,
            120'000);
    if (code != 0) {
        why = u"cmake --install failed: "_s + output;
        return false;
    }
    // Set only after success, so the cmake run itself still sees /usr/share.
    m_installed = true;
    return true;
}

QString DesktopHarness::run(const QString& program, const QStringList& arguments, int* exitCode,
                            int timeoutMs) const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    // Error output is merged in, so the text install() reports includes cmake's messages.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(3000);
    }
    // A process ended by a signal, as by the kill above, reports -1.
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAll());
}

bool DesktopHarness::waitForName(const QString& name, int timeoutMs) const
{
    QDBusConnection connection = bus();
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // interface() is null without a connection; the loop then runs to its timeout and returns
        // false.
        if (connection.interface() && connection.interface()->isServiceRegistered(name))
            return true;
        QTest::qWait(50);
    }
    return false;
}

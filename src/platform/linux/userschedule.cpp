/*
 * Switches the periodic alert checks on or off through one of two mechanisms: a systemd user timer
 * driven over D-Bus, or an autostart entry written to disk. apply prefers the timer and falls back
 * to the entry, and current looks for them in the same order. Neither remembers a choice in the
 * object; both ask the manager and the file system each time. The D-Bus calls block, so a caller
 * waits for the replies.
 */
#include "platform/linux/userschedule.h"

#include "service/atomicfile.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

const QString managerService = u"org.freedesktop.systemd1"_s;
const QString managerPath = u"/org/freedesktop/systemd1"_s;
const QString managerInterface = u"org.freedesktop.systemd1.Manager"_s;

// The manager answers at once; a hung one must not hang a switch in the window.
constexpr int callTimeoutMs = 5000;

// One argument of a desktop entry's Exec line: in quotes when it holds a reserved character, with
// the characters that stay special inside quotes escaped, then escaped once more as a string value.
QString execArgument(QString argument)
{
    // Holds the characters that force quoting; only four of them also need a backslash inside the
    // quotes, as the loop below shows.
    static const QString reserved = u" \t\n\"'\\><~|&;$*?#()`"_s;
    const bool quoted =
        std::any_of(argument.cbegin(), argument.cend(), [](QChar c) { return reserved.contains(c); });
    if (quoted) {
        QString escaped;
        for (const QChar c : std::as_const(argument)) {
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                escaped += u'\\';
            escaped += c;
        }
        argument = u'"' + escaped + u'"';
    }
    // A single percent sign would start a field code such as %f, so a literal one is doubled.
    argument.replace(u'%', u"%%"_s);
    // This has to come after the quoting, since it must also double the backslashes added there. A
    // path /opt/a$b becomes "/opt/a\$b" in quotes and then "/opt/a\\$b" in the file.
    argument.replace(u'\\', u"\\\\"_s);
    return argument;
}

} // namespace

UserSchedule::UserSchedule(QDBusConnection connection, QString autostartFile, QString program)
    : m_connection(std::move(connection)), m_autostartFile(std::move(autostartFile)),
      m_program(std::move(program))
{
}

QString UserSchedule::timerUnit()
{
    return u"vexlo-check.timer"_s;
}

QString UserSchedule::serviceUnit()
{
    return u"vexlo-check.service"_s;
}

QString UserSchedule::defaultAutostartFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           u"/autostart/io.vexlo.Vexlo.check.desktop"_s;
}

QByteArray UserSchedule::autostartEntry(const QString& program)
{
    // Only the program path is escaped; the arguments are appended after it, so they stay separate
    // words even when the path is quoted.
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=vexlo alert checks\n"
           "Comment=Checks the list every 30 minutes for the alerts switched on in vexlo\n"
           "Exec=" +
           execArgument(program).toUtf8() +
           " check --repeat\n"
           "Icon=io.vexlo.Vexlo\n"
           "NoDisplay=true\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

bool UserSchedule::managerAnswers() const
{
    if (!m_connection.isConnected() || !m_connection.interface())
        return false;
    // Asks the bus whether the name has an owner, which does not start the manager.
    const QDBusReply<bool> registered = m_connection.interface()->isServiceRegistered(managerService);
    return registered.isValid() && registered.value();
}

namespace {

QDBusMessage call(QDBusConnection connection, const QString& method, const QVariantList& arguments)
{
    QDBusMessage message =
        QDBusMessage::createMethodCall(managerService, managerPath, managerInterface, method);
    message.setArguments(arguments);
    // Keeps a call from starting the manager when it is not running; the call then fails instead.
    message.setAutoStartService(false);
    return connection.call(message, QDBus::Block, callTimeoutMs);
}

bool succeeded(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace

bool UserSchedule::timerEnabled() const
{
    // An error reply, as for a unit that does not exist, and states such as "disabled" all count
    // as not enabled.
    const QDBusMessage reply = call(m_connection, u"GetUnitFileState"_s, {timerUnit()});
    return succeeded(reply) && !reply.arguments().isEmpty() &&
           reply.arguments().first().toString() == u"enabled"_s;
}

bool UserSchedule::enableTimer()
{
    // Not for this boot only, and never over a unit file the user made of the same name.
    if (!succeeded(call(m_connection, u"EnableUnitFiles"_s, {QStringList{timerUnit()}, false, false})))
        return false;
    // Makes the manager read the changed unit links before the start. Its reply is ignored; the
    // result of StartUnit decides.
    call(m_connection, u"Reload"_s, {});
    return succeeded(call(m_connection, u"StartUnit"_s, {timerUnit(), u"replace"_s}));
}

void UserSchedule::disableTimer()
{
    // Disabling only affects later starts, so a running timer has to be stopped as well. The
    // replies are not checked, and each step is tried even if the one before failed.
    call(m_connection, u"StopUnit"_s, {timerUnit(), u"replace"_s});
    call(m_connection, u"DisableUnitFiles"_s, {QStringList{timerUnit()}, false});
    call(m_connection, u"Reload"_s, {});
}

bool UserSchedule::writeAutostart()
{
    if (m_autostartFile.isEmpty() || m_program.isEmpty())
        return false;
    const QByteArray entry = autostartEntry(m_program);
    QFile existing(m_autostartFile);
    // An entry that already matches byte for byte is left untouched and counts as success.
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == entry)
        return true;
    return bool(AtomicFile::write(m_autostartFile, entry));
}

void UserSchedule::removeAutostart()
{
    if (!m_autostartFile.isEmpty())
        QFile::remove(m_autostartFile);
}

// Returns the mechanism now in use, which can be none even when wanted is true.
AlertSchedule::Kind UserSchedule::apply(bool wanted)
{
    const bool manager = managerAnswers();
    if (!wanted) {
        if (manager && timerEnabled())
            disableTimer();
        // Runs whether or not a manager answers, as an entry may remain from an earlier session
        // without one.
        removeAutostart();
        return Kind::none;
    }
    // A manager that cannot enable the timer (the package's units not installed, as when run
    // from a build) leaves it to the autostart entry.
    if (manager && (timerEnabled() || enableTimer())) {
        // With the timer on, a leftover entry would run the checks a second time.
        removeAutostart();
        return Kind::timer;
    }
    // The last resort; none tells the caller that no checks were scheduled.
    return writeAutostart() ? Kind::autostart : Kind::none;
}

AlertSchedule::Kind UserSchedule::current() const
{
    if (managerAnswers() && timerEnabled())
        return Kind::timer;
    if (!m_autostartFile.isEmpty() && QFile::exists(m_autostartFile))
        return Kind::autostart;
    return Kind::none;
}

/*
 * Starts a forked dbus-daemon, keeps the address and PID it prints, and opens named Qt connections
 * to it. If the start fails, the address stays empty and isRunning() is false, so check that
 * before connect(). The destructor first drops the connections opened through connect(), then
 * signals the daemon.
 */
#pragma once

#include <csignal>
#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <sys/types.h>

// A session bus of the test's own, stopped by its PID when the object goes.
class PrivateBus
{
public:
    PrivateBus()
    {
        QProcess daemon;
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--fork"),
                      QStringLiteral("--print-address=1"), QStringLiteral("--print-pid=1")});
        // With --fork the started process ends once the daemon runs in the background, so by then
        // both printed lines can be read.
        if (!daemon.waitForFinished(10'000) || daemon.exitCode() != 0)
            return;
        const QStringList lines =
            QString::fromLatin1(daemon.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        if (lines.size() < 2)
            return;
        m_address = lines[0].trimmed();
        m_pid = lines[1].trimmed().toLongLong();
    }
    ~PrivateBus()
    {
        for (const QString& name : m_connections)
            QDBusConnection::disconnectFromBus(name);
        // A failed start leaves m_pid at 0, and kill() with PID 0 would signal the test's own
        // process group.
        if (m_pid > 0)
            ::kill(pid_t(m_pid), SIGTERM);
    }
    // A copy would stop the same daemon a second time.
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    bool isRunning() const { return !m_address.isEmpty(); }
    QString address() const { return m_address; }

    // A new connection to the bus under `name`.
    QDBusConnection connect(const QString& name)
    {
        m_connections.append(name);
        return QDBusConnection::connectToBus(m_address, name);
    }

private:
    QString m_address;
    qint64 m_pid = 0;
    QStringList m_connections;
};

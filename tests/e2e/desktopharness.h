#pragma once

#include <memory>
#include <QDBusConnection>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A private desktop session for one test program: a temp HOME with its own XDG folders, an Xvfb
// display, a session bus of its own and python-dbusmock as the notification server. Every
// process it starts is stopped by its own PID when the harness goes.
class DesktopHarness
{
public:
    DesktopHarness();
    ~DesktopHarness();
    DesktopHarness(const DesktopHarness&) = delete;
    DesktopHarness& operator=(const DesktopHarness&) = delete;

    // Starts everything; on failure `why` says what is missing (the test then skips).
    bool start(QString& why);

    QString home() const { return m_dir.path(); }
    QString configHome() const { return m_dir.path() + QStringLiteral("/config"); }
    QString prefix() const { return m_dir.path() + QStringLiteral("/prefix"); }
    QString busAddress() const { return m_busAddress; }
    // The session's environment, for every process started inside it.
    QProcessEnvironment environment() const;
    QDBusConnection bus() const;

    // Installs the build into prefix() and makes its share/ the session's data directory.
    bool install(QString& why);

    // Runs a short-lived tool inside the session and returns its standard output.
    QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr,
                int timeoutMs = 20'000) const;

    // Waits, spinning the event loop, until `name` has an owner on the bus.
    bool waitForName(const QString& name, int timeoutMs = 20'000) const;

private:
    std::unique_ptr<QProcess> startProcess(const QString& program, const QStringList& arguments);

    QTemporaryDir m_dir;
    QString m_display;
    QString m_busAddress;
    qint64 m_busPid = 0;
    std::unique_ptr<QProcess> m_xvfb;
    std::unique_ptr<QProcess> m_notifications;
    bool m_installed = false;
};

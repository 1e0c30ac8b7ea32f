#pragma once

#include "model/alertschedule.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QString>

// The background checks on Linux. Where the user's systemd answers on the session bus, the
// package's timer is enabled and started through the manager's D-Bus interface, as
// `systemctl --user enable --now` would; elsewhere an XDG autostart entry starts
// `vexlo check --repeat` at login. Switching off disables the timer and removes the entry, so
// nothing of either stays in the user's home.
class UserSchedule final : public AlertSchedule
{
public:
    // `autostartFile` is the entry's path; `program` the command-line program's absolute path.
    UserSchedule(QDBusConnection connection, QString autostartFile, QString program);

    Kind apply(bool wanted) override;
    Kind current() const override;

    static QString timerUnit();
    static QString serviceUnit();
    // $XDG_CONFIG_HOME/autostart/io.vexlo.Vexlo.check.desktop
    static QString defaultAutostartFile();
    // The autostart entry that runs `program check --repeat`.
    static QByteArray autostartEntry(const QString& program);

private:
    bool managerAnswers() const;
    bool timerEnabled() const;
    bool enableTimer();
    void disableTimer();
    bool writeAutostart();
    void removeAutostart();

    QDBusConnection m_connection;
    QString m_autostartFile;
    QString m_program;
};

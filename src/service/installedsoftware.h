#pragma once

#include <chrono>
#include <QByteArrayView>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

// The names of the software installed on this computer, from whichever of the package
// databases exist here (dpkg, rpm, pacman, Flatpak), each read through its own query program on
// PATH. The names are only returned: nothing here keeps, sends or logs them.
namespace InstalledSoftware {

struct Reader
{
    QString program;
    QStringList arguments;
    QStringList (*parse)(QByteArrayView output);
};

// dpkg, rpm, pacman, Flatpak, in that order.
const QList<Reader>& readers();

// `dpkg-query -W -f '${db:Status-Abbrev}\t${Package}\n'`: the installed packages only.
QStringList parseDpkg(QByteArrayView output);
// One name a line (rpm's and pacman's queries).
QStringList parseLines(QByteArrayView output);
// `flatpak list --app --columns=application`: each application's identifier's last part
// ("org.mozilla.firefox" is firefox).
QStringList parseFlatpak(QByteArrayView output);

// The most one query may print, and how long it may take.
inline constexpr qsizetype maximumOutput = 16 * 1024 * 1024;
inline constexpr std::chrono::milliseconds timeLimit{15'000};

struct Names
{
    QStringList names;
    qsizetype databases = 0; // how many of the query programs were found and answered
};

// Runs every reader whose program is on PATH, one after another; a program that fails, prints
// too much or takes too long adds nothing.
QCoro::Task<Names> read();

} // namespace InstalledSoftware

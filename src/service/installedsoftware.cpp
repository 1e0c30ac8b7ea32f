/*
 * Asks each package manager found on PATH for its installed packages and gathers the names in one
 * list. A table pairs every query program with the parser for its output; read() walks it in
 * order, runs one process at a time and parses the output only after a clean exit. The parsers
 * share one line splitter and one name check. Names found in two databases stay in the list twice.
 */
#include "service/installedsoftware.h"

#include <memory>
#include <QCoroProcess>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace InstalledSoftware {

namespace {

// A name as a package database gives it: printable ASCII-range text without blanks; anything
// else is not a package name and is dropped.
bool plausible(QStringView name)
{
    if (name.isEmpty() || name.size() > 256)
        return false;
    for (const QChar c : name) {
        if (c.isSpace() || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return false;
    }
    return true;
}

QStringList lines(QByteArrayView output)
{
    return QString::fromUtf8(output).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

const QList<Reader>& readers()
{
    static const QList<Reader> all{
        {u"dpkg-query"_s, {u"-W"_s, u"-f"_s, u"${db:Status-Abbrev}\\t${Package}\\n"_s}, parseDpkg},
        {u"rpm"_s, {u"-qa"_s, u"--qf"_s, u"%{NAME}\\n"_s}, parseLines},
        {u"pacman"_s, {u"-Qq"_s}, parseLines},
        {u"flatpak"_s, {u"list"_s, u"--app"_s, u"--columns=application"_s}, parseFlatpak},
    };
    return all;
}

QStringList parseDpkg(QByteArrayView output)
{
    QStringList names;
    for (const QString& line : lines(output)) {
        // The abbreviation's second letter is the package's state: i for installed.
        const qsizetype tab = line.indexOf(u'\t');
        // The tab test also covers a missing tab (-1) and keeps line[1] in range. "ii \tnginx" has
        // its tab at 3 and passes; "rc \tnginx", removed with its settings left behind, is
        // skipped.
        if (tab < 2 || line[1] != u'i')
            continue;
        const QString name = line.sliced(tab + 1).trimmed();
        if (plausible(name))
            names.append(name);
    }
    return names;
}

QStringList parseLines(QByteArrayView output)
{
    QStringList names;
    for (const QString& line : lines(output)) {
        const QString name = line.trimmed();
        if (plausible(name))
            names.append(name);
    }
    return names;
}

QStringList parseFlatpak(QByteArrayView output)
{
    QStringList names;
    for (const QString& line : lines(output)) {
        const QString id = line.trimmed();
        // A header line, where one is printed, has a blank in it.
        if (!plausible(id) || !id.contains(u'.'))
            continue;
        const QString name = id.section(u'.', -1);
        // Checked again, as an identifier ending in a dot, such as "org.example.", leaves an empty
        // last part.
        if (plausible(name))
            names.append(name);
    }
    return names;
}

QCoro::Task<Names> read()
{
    Names result;
    for (const Reader& reader : readers()) {
        const QString program = QStandardPaths::findExecutable(reader.program);
        if (program.isEmpty())
            continue;
        // Declared first so that they outlive the process and its last signal.
        QByteArray output;
        bool tooMuch = false;
        auto process = std::make_unique<QProcess>();
        process->setProgram(program);
        process->setArguments(reader.arguments);
        process->setStandardInputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LC_ALL overrides the user's other locale variables, so the text arrives as the UTF-8
        // that lines() decodes.
        environment.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
        process->setProcessEnvironment(environment);
        QProcess* raw = process.get();
        QObject::connect(raw, &QProcess::readyReadStandardOutput, raw, [raw, &output, &tooMuch] {
            output += raw->readAllStandardOutput();
            // Killing the process ends the wait below early, and tooMuch then has the output
            // dropped whole rather than parsed up to a cut.
            if (output.size() > maximumOutput && !tooMuch) {
                tooMuch = true;
                raw->kill();
            }
        });
        if (!co_await qCoro(*raw).start(QIODevice::ReadOnly))
            continue;
        if (!co_await qCoro(*raw).waitForFinished(timeLimit)) {
            raw->kill();
            // Gives the killed process up to a second to end before its QProcess is destroyed;
            // unlike the awaited calls, this one blocks the thread.
            raw->waitForFinished(1000);
            continue;
        }
        output += raw->readAllStandardOutput();
        if (tooMuch || raw->exitStatus() != QProcess::NormalExit || raw->exitCode() != 0)
            continue;
        // Counted even when no name was parsed, so a caller can tell an empty database from none
        // read.
        ++result.databases;
        result.names += reader.parse(output);
    }
    co_return result;
}

} // namespace InstalledSoftware

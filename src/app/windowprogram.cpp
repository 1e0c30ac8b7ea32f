#include "app/windowprogram.h"

#include "model/appmodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <cstring>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};
} // namespace

QString WindowProgram::fileName()
{
    return u"vexlo-window"_s;
}

QString WindowProgram::locate(const QString& programFolder, const QString& installedRelativePath)
{
    const QDir folder(programFolder);
    // The folder itself is tried first. cleanPath() folds the relative step away: from /usr/bin, a
    // relative path of ../libexec gives /usr/libexec/vexlo-window.
    for (const QString& candidate :
         {folder.filePath(fileName()),
          QDir::cleanPath(folder.filePath(installedRelativePath + u'/' + fileName()))}) {
        const QFileInfo file(candidate);
        if (file.isFile() && file.isExecutable())
            return file.absoluteFilePath();
    }
    return {};
}

QString WindowProgram::path()
{
    return locate(QCoreApplication::applicationDirPath(), QStringLiteral(VEXLO_WINDOW_RELATIVE_DIR));
}

QString WindowProgram::commandPath()
{
    const QDir folder(QCoreApplication::applicationDirPath());
    for (const QString& candidate :
         {QCoreApplication::applicationFilePath(), folder.filePath(u"vexlo"_s),
          QDir::cleanPath(folder.filePath(QStringLiteral(VEXLO_COMMAND_RELATIVE_DIR) + u"/vexlo"_s))}) {
        if (QFileInfo(candidate).fileName() == u"vexlo"_s && QFileInfo(candidate).isExecutable())
            return candidate;
    }
    return u"vexlo"_s;
}

QString WindowProgram::replaceProcess(const QStringList& arguments)
{
    const QString program = path();
    if (program.isEmpty())
        //: %1 is a program's file name
        return Tr::tr("%1 is not installed beside vexlo").arg(fileName());
#if defined(Q_OS_UNIX)
    QList<QByteArray> encoded{QFile::encodeName(program)};
    for (const QString& argument : arguments)
        encoded.append(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& argument : encoded)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    ::execv(argv.front(), argv.data());
    //: %1 is a program's file name, %2 the system's reason
    return Tr::tr("%1 could not be started: %2")
        .arg(fileName(), QString::fromLocal8Bit(std::strerror(errno)));
#else
    // No exec here: the window runs as a process of its own and this one ends.
    if (!QProcess::startDetached(program, arguments))
        //: %1 is a program's file name
        return Tr::tr("%1 could not be started").arg(fileName());
    std::exit(0);
#endif
}

QStringList WindowProgram::resumeArguments(const AppModel& model, const QStringList& options)
{
    QStringList arguments = options;
    arguments.append(u"--replace-service"_s);
    if (!model.searchText().isEmpty())
        arguments << u"--resume-search"_s << model.searchText();
    // The most specific page wins, as the window would show it: a sheet over the map or list.
    if (model.settingsPresented())
        arguments << u"open"_s << u"vexlo://settings"_s;
    else if (model.mapPresented())
        arguments << u"map"_s;
    else if (model.selectedID())
        // As a link: the window opens it whether or not its restored list holds the CVE.
        arguments << u"open"_s
                  << u"vexlo://cve/"_s + QString::fromLatin1(QUrl::toPercentEncoding(*model.selectedID()));
    else if (model.filter() == ListFilter::Saved)
        arguments << u"open"_s << u"vexlo://saved"_s;
    return arguments;
}

#pragma once

#include <QString>
#include <QStringList>

class AppModel;

// The window lives in a program of its own, so that the command line and the bus-started
// service load none of the display, Qt Quick or widget libraries. `vexlo` becomes that program
// for a window launch, and the service starts it when something asks to see the window.
namespace WindowProgram {

// The file name of the window program, installed in the library-executables folder.
QString fileName();

// Beside this program (a build tree), else in the installation's library-executables folder;
// empty when neither has it. `installedRelativePath` is that folder as seen from the folder of
// the installed `vexlo`.
QString locate(const QString& programFolder, const QString& installedRelativePath);

// Where this process finds the window program.
QString path();
// The command-line program `vexlo` as an absolute path, for entries that start it (the autostart
// entry of the background checks): this program when it is that one, else the one installed or
// built beside the window; the bare name when neither is found.
QString commandPath();

// Replaces this process with the window program, given `arguments` after the program name;
// returns only when that could not be done, with the reason.
QString replaceProcess(const QStringList& arguments);

// The arguments (after the program name) with which a window comes up where `model` stands:
// `options` (the service's own, see CommandLine::windowOptions) with the window program's
// --replace-service, so that it takes the application's bus name over, the model's search text
// (--resume-search) and its page as a link.
QStringList resumeArguments(const AppModel& model, const QStringList& options);

} // namespace WindowProgram

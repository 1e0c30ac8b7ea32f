#pragma once

#include <optional>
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

// Replaces this process with the window program, given `arguments` after the program name;
// returns only when that could not be done, with the reason.
QString replaceProcess(const QStringList& arguments);

// The option with which the bus-started service starts the window program to take its place:
// the window program then takes the application's bus name over from it.
QString replaceOption();
// The option that carries the search text over.
QString searchOption();

// The arguments (after the program name) with which a window comes up where `model` stands:
// `launch` (a service's own options) with the model's page as a link and its search text.
QStringList resumeArguments(const AppModel& model, const QStringList& launch);

// What resumeArguments() added beyond the command line: whether this window takes the bus name
// over, and the search text. Both are taken out of `arguments`.
struct Resumed
{
    bool replaces = false;
    std::optional<QString> searchText;
};
Resumed takeResumed(QStringList& arguments);

} // namespace WindowProgram

#pragma once

#include "commandlinedescription.h"
#include "feed/time.h"
#include "feed/trendingcve.h"

#include <optional>
#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

class AppModel;
class QTextStream;

// The command line of the one program: windowless subcommands that run the automation actions on
// the same model, preferences and snapshot as the window, and the switches of the window itself.
namespace CommandLine {

// Which program reads the arguments: the window program also takes the options with which the
// bus-started service hands its place over.
enum class Program
{
    commandLine,
    window
};

struct Parsed
{
    std::optional<Invocation> invocation;
    // One line saying what is wrong when `invocation` is absent.
    QString error;
};

// Reads the program's arguments (the first being the program itself) with the one description.
// Options come before or after the command; a value is the next argument whatever it holds, or
// follows `=`; `--` ends the options. A first word that is a link of the application reads as
// `open LINK`, as a desktop launcher passes it; a URL of another scheme is left out, as a link the
// application does not know is ignored.
Parsed parse(const QStringList& arguments, Program program = Program::commandLine);

// The options a window started from this invocation is given to come up as this process would:
// the service, the launch switches and the toolkit's options.
QStringList windowOptions(const Invocation& invocation);

// The full help text, and the hint that follows every error line.
QString usage();
QString hint();

// open, map and the bare program show the window; every other subcommand runs without one.
bool showsWindow(Subcommand subcommand);

// Exit codes: 0 done, 1 the action failed or found nothing, 2 bad arguments.
inline constexpr int exitOK = 0;
inline constexpr int exitFailed = 1;
inline constexpr int exitUsage = 2;

// Writes `text` to `out` and flushes it: exitOK when every byte was taken, else exitFailed with
// one line on `err` saying why (standard output on a full disk, /dev/full or a closed descriptor).
int print(QTextStream& out, QTextStream& err, const QString& text);
// The same for a document's UTF-8: straight to `out`'s device when it has one, so a large
// document is never widened to UTF-16 on its way out.
int print(QTextStream& out, QTextStream& err, const QByteArray& utf8);

// Writes "vexlo: MESSAGE" and the hint to `err`; returns exitUsage.
int usageError(QTextStream& err, const QString& message);

// Runs a windowless subcommand on the model; results go to `out`, messages to `err`.
QCoro::Task<int> run(Invocation invocation, AppModel& model, Time now, QTextStream& out, QTextStream& err);

// Applies the link of `open` or `map` to the model before the window shows (nothing for the bare
// program). A vexlo, https or http address that is not a link of the application changes
// nothing. exitUsage, with a message on `err`, when `open` names neither a CVE nor such an
// address.
int prepareWindow(const Invocation& invocation, AppModel& model, QTextStream& err);

} // namespace CommandLine

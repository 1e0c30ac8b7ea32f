#pragma once

#include "feed/time.h"
#include "feed/trendingcve.h"
#include "model/listexport.h"

#include <optional>
#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

class AppModel;
class QTextStream;

// The command line of the one program: windowless subcommands that run the automation actions on
// the same model, preferences and snapshot as the window, and the switches of the window itself.
namespace CommandLine {

enum class Subcommand
{
    window,
    help,
    trending,
    search,
    suggest,
    save,
    open,
    map,
    history,
    exportList
};

struct Invocation
{
    Subcommand subcommand = Subcommand::window;
    qint64 count = 5; // trending
    QString text;     // search: the text; save, history: the identifier; open: the identifier or link
    QString service;  // --service, empty when not given
    ListExport::Format format = ListExport::Format::text; // trending, history, export
    bool all = false;                                     // trending: the whole list
    qint64 days = 30;                                     // history
    ListFilter filter = ListFilter::all;                  // export
    QString search{};                                     // export
    QString output{};                                     // export: the file, empty for standard output

    bool operator==(const Invocation&) const = default;
};

// The range of `history --days`.
inline constexpr qint64 minimumHistoryDays = 1;
inline constexpr qint64 maximumHistoryDays = 400;

struct Parsed
{
    std::optional<Invocation> invocation;
    // One line saying what is wrong when `invocation` is absent.
    QString error;
};

// Reads the program's arguments (the first being the program itself). The launch switches
// (--demo, --screen NAME, -VexloDemo VALUE, -VexloScreen NAME) and the toolkit's own options
// (-platform NAME, -style NAME, ...) are accepted anywhere and otherwise left to their readers.
Parsed parse(const QStringList& arguments);

// Whether `option` (without `=VALUE`) takes the next argument as its value, so that argument is
// no positional: the launch switches and the toolkit's options above.
bool takesValue(QStringView option);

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

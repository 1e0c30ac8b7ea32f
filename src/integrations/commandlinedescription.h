#pragma once

#include "model/listexport.h"
#include "service/preferences.h"

#include <functional>
#include <optional>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// The one description of the command line. The parser reads arguments with it, and `vexlo --help`,
// the manual page vexlo(1) and the shell completions are written from it, so none of them can
// drift from the others or from what the program accepts.
//
// A new command is one `Command` entry in description() (its words, its options, what it sets on
// the `Invocation`), a `Subcommand` value for it, and its case in run(); a new option is one
// `Option` entry in the command's list or in the options every command takes.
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
    exportList,
    version,
    unsave,
    alerts,
    check,
    changes,
    watch
};

// The one typed value the arguments become, for the command line, the window launcher and the
// single-instance hand-over alike.
struct Invocation
{
    Subcommand subcommand = Subcommand::window;
    qint64 count = 5;  // trending
    QString text{};    // search: the text; save, history: the identifier; open: the identifier or link
    QString service{}; // --service, empty when not given
    ListExport::Format format = ListExport::Format::text; // trending, history, export
    bool all = false;                                     // trending: the whole list
    qint64 days = 30;                                     // history
    ListFilter filter = ListFilter::All;                  // export, trending
    QString search{};                                     // export
    QString output{};                                     // export: the file, empty for standard output
    bool repeat = false;                                  // check: again every half hour
    QString rule{};                                       // alerts: the rule to switch, empty to list
    bool ruleOn = false;                                  // alerts: what to switch it to
    std::optional<Time> since{};                          // changes: from this moment
    std::optional<qint64> hours{};                        // changes: over the last N hours
    QString watchAction{};                                // watch: add, remove or suggest, empty to list
    QStringList watchWords{};                             // watch add, watch remove: the words

    // --demo, --screen and their -VexloDemo, -VexloScreen forms, over what the preferences keep.
    LaunchOverrides launch{};
    // The toolkit's own options (-platform NAME, -reverse, ...), as given, for the toolkit to read.
    QStringList toolkit{};
    // Started by the bus rather than by the user (the D-Bus service file's option).
    bool busService = false;
    // The window program only: it takes the application's bus name over from the bus-started
    // service, and comes up with that service's search text.
    bool replacesService = false;
    std::optional<QString> resumedSearch{};

    bool operator==(const Invocation&) const = default;
};

// Who may be given an option.
enum class Reach
{
    listed,        // everyone; in the help, the manual page and the completions
    unlisted,      // everyone, but said nowhere: aliases, the toolkit's and the bus's options
    windowProgram, // only the window program, from the service that starts it
};

struct Option
{
    QString name;      // "--service"
    QString shortName; // "-h", or empty
    QString value;     // the value's placeholder ("URL"), empty for a switch
    // One sentence; '\n' breaks the help text's line (the manual page fills its own lines).
    QString summary;
    // What the value may be, for completion; empty: anything (a value named FILE completes as a
    // file name).
    QStringList choices;
    // Sets the option's value (empty for a switch) on the invocation; says what is wrong with the
    // value, or nothing.
    std::function<QString(Invocation&, const QString& value)> read = {};
    Reach reach = Reach::listed;
};

struct Command
{
    QString name;      // "trending"
    QString arguments; // "ID|URL", empty when none
    QString summary;
    QList<Option> options; // the command's own options
    Subcommand subcommand = Subcommand::window;
    // Reads the words after the command, once every option is read; says what is wrong, or
    // nothing. Empty: the command takes no words.
    std::function<QString(Invocation&, const QStringList& words)> finish = {};
    bool showsWindow = false;
};

struct Description
{
    QString program;
    QString purpose; // the manual's NAME line
    // Paragraphs; '\n' inside one breaks the help text's line.
    QStringList description;
    QList<Command> commands;
    QStringList commandNotes;
    QList<Option> options; // accepted before or after any command
    QString exitStatus;
    // The environment variables read, with what each does.
    QList<std::pair<QString, QString>> environment;
    // The manual page's FILES: every file vexlo writes, with what it holds.
    QList<std::pair<QString, QString>> files{};
    // The manual page's SEE ALSO: other pages as "name(section)", then installed documents.
    QStringList seeAlso{};
};

const Description& description();

// Where the installed documents are (the README and the JSON formats).
QString documentsFolder();

// The range of `changes --hours`: the hours the history keeps by the hour.
inline constexpr qint64 minimumChangesHours = 1;
inline constexpr qint64 maximumChangesHours = 720;

// The range of `history --days`.
inline constexpr qint64 minimumHistoryDays = 1;
inline constexpr qint64 maximumHistoryDays = 400;

} // namespace CommandLine

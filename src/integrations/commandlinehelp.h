#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// The one description of the command line, from which `vexlo --help`, the manual page vexlo(1)
// and the shell completions are all written, so none of them can drift from the others. A new
// subcommand or option is one entry in `commandLine()`; the parser in commandline.cpp still
// reads it (a test holds the two together).
namespace CommandLineHelp {

struct Option
{
    QString name;      // "--service"
    QString shortName; // "-h", or empty
    QString value;     // the value's placeholder ("URL"), empty for a switch
    // One sentence; '\n' breaks the help text's line (the manual page fills its own lines).
    QString summary;
    // What the value may be, for completion; empty: anything.
    QStringList choices;
};

struct Command
{
    QString name;      // "trending"
    QString arguments; // "ID|URL", empty when none
    QString summary;
    QList<Option> options; // the command's own options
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
};

const Description& commandLine();

// `vexlo --help`.
QString helpText();
// vexlo(1) in the man macros; `version` goes in the page's footer.
QString manPage(const QString& version);
QString bashCompletion();
QString zshCompletion();
QString fishCompletion();

// Text as roff prints it literally: backslashes, hyphens and a leading dot or quote escaped.
QString roffEscaped(const QString& text);

} // namespace CommandLineHelp

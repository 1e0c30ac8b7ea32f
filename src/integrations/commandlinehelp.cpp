/*
 * Builds five texts from the shared command line description: the terminal help, the manual page,
 * and the completion scripts for bash, zsh and fish. Each builder fetches the description through
 * commandLine(), passes options through listed() so that unlisted ones stay out, and returns one
 * string without writing it anywhere. The help and the manual share optionTerm() and commandTerm()
 * for their synopses, while the shells put options together in their own syntax. Escaping differs
 * by target, so text has to go through the helper that belongs to the output being built.
 */
#include "commandlinehelp.h"

#include "commandlinedescription.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {
struct Tr
{
    // tr() looks texts up under the context named here, not under the struct's own name. Changing
    // the argument would leave translations filed under it unfound.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};
} // namespace

namespace CommandLineHelp {

using CommandLine::Command;
using CommandLine::Description;
using CommandLine::Option;

namespace {

// A term of up to 21 characters shares the line with its summary: with the two leading spaces it
// makes 23, and two more spaces reach column 25. At 22 characters the summary moves to the next
// line.
constexpr qsizetype summaryColumn = 25;

const Description& commandLine()
{
    return CommandLine::description();
}

// What the help, the manual page and the completions say: the listed options only.
QList<Option> listed(const QList<Option>& options)
{
    // The result is a new list, which a range-for keeps alive for the whole loop. A reference to
    // an element must not outlive that list.
    QList<Option> shown;
    for (const Option& option : options) {
        if (option.reach == CommandLine::Reach::listed)
            shown.append(option);
    }
    return shown;
}

QString oneLine(const QString& text)
{
    // replace() changes the string in place, so it works on a copy of the caller's text.
    return QString(text).replace(u'\n', u' ');
}

QString optionTerm(const Option& option)
{
    // Gives "-h, --help" for a switch with a short name, and "--service URL" for an option that
    // has only a long name and takes a value.
    QString term = option.shortName.isEmpty() ? option.name : option.shortName + u", "_s + option.name;
    if (!option.value.isEmpty())
        term += u' ' + option.value;
    return term;
}

QString commandTerm(const Command& command)
{
    // A command "find" with arguments "ID|URL" and one listed option becomes "find ID|URL
    // [--service URL]". roffTerm() relies on these brackets, bars and capitals to choose its
    // faces.
    QString term = command.name;
    if (!command.arguments.isEmpty())
        term += u' ' + command.arguments;
    for (const Option& option : listed(command.options))
        term += u" ["_s + optionTerm(option) + u']';
    return term;
}

// "  TERM   summary", the summary's further lines under its first.
void appendEntry(QString& text, const QString& term, const QString& summary)
{
    const QString indent(summaryColumn, u' ');
    QString line = u"  "_s + term;
    // A term too long for its column gets a line of its own.
    if (line.size() < summaryColumn - 1)
        line += QString(summaryColumn - line.size(), u' ');
    else
        line += u'\n' + indent;
    // Further summary lines get the same indent, so they align under the first whether or not the
    // term had a line of its own.
    text += line + QString(summary).replace(u'\n', u'\n' + indent) + u'\n';
}

// A synopsis in the manual's faces: words bold, placeholders (capitals) italic, brackets and
// bars roman.
QString roffTerm(const QString& term)
{
    QString out;
    enum class Face
    {
        roman,
        bold,
        italic
    } face = Face::roman;
    const auto setFace = [&](Face next) {
        // A font escape is written only when the face changes, so "--help" becomes \fB\-\-help\fR
        // rather than carrying an escape for each letter.
        if (next == face)
            return;
        out += next == Face::roman ? u"\\fR"_s : next == Face::bold ? u"\\fB"_s : u"\\fI"_s;
        face = next;
    };
    for (qsizetype i = 0; i < term.size(); ++i) {
        const QChar c = term[i];
        // A digit continues a placeholder but never starts one: in "N2" it stays italic, while in
        // "utf8" it is bold like the letters before it.
        if (c == u'[' || c == u']' || c == u'|' || c == u' ' || c == u',')
            setFace(Face::roman);
        else if (c.isUpper() || (c.isDigit() && face == Face::italic))
            setFace(Face::italic);
        else
            setFace(Face::bold);
        // Characters are escaped one at a time, so each counts as the start of a line and any full
        // stop gains a \& in front. That escape has no width and does not show.
        out += roffEscaped(QString(c));
    }
    // Ends in roman so that the face does not carry over into the text after the term.
    setFace(Face::roman);
    return out;
}

QString shellWords(const QStringList& words)
{
    return words.join(u' ');
}

QStringList valueOptions()
{
    // These names form the bash pattern for options whose next word is a value. An option shared
    // by several commands is added once.
    QStringList names;
    const Description& d = commandLine();
    for (const Option& option : listed(d.options)) {
        if (!option.value.isEmpty())
            names.append(option.name);
    }
    for (const Command& command : d.commands) {
        for (const Option& option : listed(command.options)) {
            if (!option.value.isEmpty() && !names.contains(option.name))
                names.append(option.name);
        }
    }
    return names;
}

QStringList optionNames(const QList<Option>& options)
{
    QStringList names;
    for (const Option& option : options) {
        // The short and long forms are separate words here, since each can be completed by itself.
        if (!option.shortName.isEmpty())
            names.append(option.shortName);
        names.append(option.name);
    }
    return names;
}

// Inside single quotes, for zsh's _arguments: a quote ends and restarts the quoting; brackets and
// colons are _arguments' own syntax.
QString zshDescription(const QString& text)
{
    QString out = oneLine(text);
    // Backslashes are doubled first, or the ones added below would be doubled too. The quote comes
    // last because its replacement holds a backslash that must stay single. For example, a:b's
    // becomes a\:b'\''s.
    out.replace(u'\\', u"\\\\"_s);
    out.replace(u'[', u"\\["_s).replace(u']', u"\\]"_s).replace(u':', u"\\:"_s);
    out.replace(u'\'', u"'\\''"_s);
    return out;
}

QString fishQuoted(const QString& text)
{
    QString out = oneLine(text);
    // Within fish's single quotes a backslash escapes only a quote or another backslash.
    // Backslashes go first so that the one added before a quote is not doubled.
    out.replace(u'\\', u"\\\\"_s).replace(u'\'', u"\\'"_s);
    return u'\'' + out + u'\'';
}

} // namespace

// Declared in the header, since roffTerm() calls it above this definition. Text is escaped exactly
// once: a second pass would turn the backslashes of the first into visible ones.
QString roffEscaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // roff takes a line that begins with a full stop or an apostrophe as a request and would
        // not print it. The zero-width \& in front makes it ordinary text.
        const bool lineStart = i == 0 || text[i - 1] == u'\n';
        if (lineStart && (c == u'.' || c == u'\''))
            out += u"\\&"_s;
        // A plain backslash would start a roff escape, and a plain hyphen may be set as a
        // typographic one, which breaks options copied from the page.
        if (c == u'\\')
            out += u"\\e"_s;
        else if (c == u'-')
            out += u"\\-"_s;
        else
            out += c;
    }
    return out;
}

QString helpText()
{
    const Description& d = commandLine();
    //: The help's first line; %1 is the program's name. OPTIONS and COMMAND may be translated.
    QString text = Tr::tr("Usage: %1 [OPTIONS] [COMMAND]").arg(d.program) + u'\n';
    // Line breaks inside paragraphs are kept here, whereas manPage() joins the lines and lets roff
    // fill them.
    for (const QString& paragraph : d.description)
        text += paragraph + u'\n';
    text += u'\n' + Tr::tr("Commands:") + u'\n';
    for (const Command& command : d.commands)
        appendEntry(text, commandTerm(command), command.summary);
    text += u'\n';
    for (const QString& note : d.commandNotes)
        text += note + u'\n';
    text += u'\n' + Tr::tr("Options:") + u'\n';
    for (const Option& option : listed(d.options))
        appendEntry(text, optionTerm(option), option.summary);
    text += u'\n' + Tr::tr("Environment:") + u'\n';
    for (const auto& [name, meaning] : d.environment)
        appendEntry(text, name, meaning);
    //: %1 says what each exit status means
    text += u'\n' + Tr::tr("Exit status: %1").arg(d.exitStatus) + u'\n';
    return text;
}

QString manPage(const QString& version, const QString& date)
{
    const Description& d = commandLine();
    const QString name = d.program.toUpper();
    // The .TH arguments are quoted because they may hold spaces, such as the one between program
    // and version.
    QString page = u".TH "_s + name + u" 1 \""_s + roffEscaped(date) + u"\" \""_s +
                   roffEscaped(d.program + u' ' + version) + u"\" \"User Commands\"\n"_s;
    page += u".SH NAME\n"_s + roffEscaped(d.program) + u" \\- "_s + roffEscaped(d.purpose) + u'\n';
    page += u".SH SYNOPSIS\n"_s + roffTerm(d.program + u" [OPTIONS] [COMMAND]"_s) + u'\n';
    page += u".SH DESCRIPTION\n"_s;
    // Lines are joined before escaping, so only the first character of a paragraph can still fall
    // at the start of a line.
    for (const QString& paragraph : d.description)
        page += roffEscaped(oneLine(paragraph)) + u'\n';
    page += u".SH COMMANDS\n"_s;
    for (const Command& command : d.commands) {
        page += u".TP\n"_s + roffTerm(commandTerm(command)) + u'\n' + roffEscaped(oneLine(command.summary)) +
                u'\n';
        for (const Option& option : listed(command.options)) {
            // .RS and .RE indent the option list beneath its command. Each option opens and closes
            // its own pair, so the next command returns to the outer margin.
            page += u".RS\n.TP\n"_s + roffTerm(optionTerm(option)) + u'\n' +
                    roffEscaped(oneLine(option.summary)) + u"\n.RE\n"_s;
        }
    }
    for (const QString& note : d.commandNotes)
        page += u".PP\n"_s + roffEscaped(oneLine(note)) + u'\n';
    page += u".SH OPTIONS\n"_s;
    for (const Option& option : listed(d.options))
        page +=
            u".TP\n"_s + roffTerm(optionTerm(option)) + u'\n' + roffEscaped(oneLine(option.summary)) + u'\n';
    page += u".SH ENVIRONMENT\n"_s;
    for (const auto& [variable, meaning] : d.environment)
        page += u".TP\n.B "_s + roffEscaped(variable) + u'\n' + roffEscaped(oneLine(meaning)) + u'\n';
    page += u".SH \"EXIT STATUS\"\n"_s + roffEscaped(d.exitStatus) + u'\n';
    page += u".SH FILES\n"_s;
    for (const auto& [path, meaning] : d.files)
        page += u".TP\n.I "_s + roffEscaped(path) + u'\n' + roffEscaped(oneLine(meaning)) + u'\n';
    // Other pages in a sentence, then the installed documents one a line.
    page += u".SH \"SEE ALSO\"\n"_s;
    QStringList pages;
    QString documents;
    for (const QString& reference : d.seeAlso) {
        // "name(1)" is split at the bracket, and .BR sets the name bold and the section roman. An
        // entry with no bracket, or with nothing before it, is listed as a document.
        const qsizetype section = reference.indexOf(u'(');
        if (section > 0 && reference.endsWith(u')'))
            pages.append(u".BR "_s + roffEscaped(reference.left(section)) + u' ' +
                         roffEscaped(reference.mid(section)));
        else
            documents += u".br\n"_s + roffEscaped(reference) + u'\n';
    }
    // The comma lands directly after the closing bracket, giving ".BR name (1)," and then the next
    // request on a line of its own.
    page += pages.join(u",\n"_s) + u'\n';
    // Each document starts with ".br" and a newline, four characters. The first one drops them
    // because .PP already starts a new line.
    if (!documents.isEmpty())
        page += u".PP\n"_s + documents.mid(4);
    return page;
}

QString bashCompletion()
{
    const Description& d = commandLine();
    QStringList commands;
    for (const Command& command : d.commands)
        commands.append(command.name);
    const QStringList takingValues = valueOptions();

    QString script = u"# bash completion for "_s + d.program + u"\n_"_s + d.program + u"()\n{\n"_s;
    script += u"    local cur=\"${COMP_WORDS[COMP_CWORD]}\" prev=\"${COMP_WORDS[COMP_CWORD-1]}\"\n"_s;
    // The command is the first word that is neither an option nor an option's value.
    script += u"    local i command=\n"_s;
    // The loop stops before the word under the cursor, so a half-typed command is not taken as the
    // command and can still be completed.
    script += u"    for ((i = 1; i < COMP_CWORD; i++)); do\n"_s;
    script += u"        case \"${COMP_WORDS[i]}\" in\n"_s;
    // Bash runs the first pattern that matches, so this one must precede "-*". The extra increment
    // steps over the value: in "--service X find", X is skipped and "find" becomes the command.
    script += u"        "_s + takingValues.join(u'|') + u") ((i++)) ;;\n"_s;
    script += u"        -*) ;;\n"_s;
    script += u"        *) command=\"${COMP_WORDS[i]}\"; break ;;\n"_s;
    script += u"        esac\n    done\n"_s;
    // An option's value, as the command it follows reads it: its choices, a file name, or free
    // text with nothing to offer.
    script += u"    case \"$command:$prev\" in\n"_s;
    const auto valueCase = [&script](const QString& pattern, const Option& option) {
        if (option.value.isEmpty())
            return;
        script += u"    "_s + pattern + u")\n"_s;
        if (!option.choices.isEmpty())
            script += u"        COMPREPLY=($(compgen -W \""_s + shellWords(option.choices) +
                      u"\" -- \"$cur\"))\n"_s;
        else if (option.value == u"FILE"_s)
            script +=
                u"        compopt -o filenames 2>/dev/null\n        COMPREPLY=($(compgen -f -- \"$cur\"))\n"_s;
        else
            script += u"        COMPREPLY=()\n"_s;
        // Returning here keeps the option and command lists below from replacing what was offered
        // for the value.
        script += u"        return\n        ;;\n"_s;
    };
    // Command patterns are written before the "*:" ones, so where a command and the general
    // options share a name, the command's own choices win.
    for (const Command& command : d.commands) {
        for (const Option& option : listed(command.options))
            valueCase(command.name + u':' + option.name, option);
    }
    for (const Option& option : listed(d.options))
        valueCase(u"*:"_s + option.name, option);
    script += u"    esac\n"_s;
    script += u"    if [[ \"$cur\" == -* ]]; then\n"_s;
    script += u"        local options=\""_s + shellWords(optionNames(listed(d.options))) + u"\"\n"_s;
    script += u"        case \"$command\" in\n"_s;
    for (const Command& command : d.commands) {
        // Commands without listed options get no case, and the general options alone are offered
        // after them.
        if (!listed(command.options).isEmpty())
            script += u"        "_s + command.name + u") options+=\" "_s +
                      shellWords(optionNames(listed(command.options))) + u"\" ;;\n"_s;
    }
    script += u"        esac\n"_s;
    script += u"        COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"_s;
    script += u"    elif [[ -z \"$command\" ]]; then\n"_s;
    script += u"        COMPREPLY=($(compgen -W \""_s + shellWords(commands) + u"\" -- \"$cur\"))\n"_s;
    script += u"    fi\n}\ncomplete -F _"_s + d.program + u' ' + d.program + u'\n';
    return script;
}

QString zshCompletion()
{
    const Description& d = commandLine();
    const auto spec = [](const Option& option) {
        // The square brackets delimit the help text for _arguments, which is why zshDescription()
        // escapes any inside it.
        const QString help = u'[' + zshDescription(option.summary) + u']';
        QString value;
        if (!option.value.isEmpty()) {
            // Builds the ":message:action" part. An option with value FILE gives ":file:_files",
            // and one with choices a and b puts "(a b)" as the action.
            value = QString(u':') + option.value.toLower() + u':';
            if (!option.choices.isEmpty())
                value += u'(' + shellWords(option.choices) + u')';
            else if (option.value == u"FILE"_s)
                value += u"_files"_s;
        }
        // The bracketed list stops zsh from offering one form once the other is typed. The braces
        // stay outside the quotes so that the shell expands them into one specification per form.
        if (!option.shortName.isEmpty())
            return u"'("_s + option.shortName + u' ' + option.name + u")'{"_s + option.shortName + u',' +
                   option.name + u"}'"_s + help + value + u'\'';
        // The "=" lets the value follow either in the same word, as --service=URL, or as the next
        // word.
        return u'\'' + option.name + (option.value.isEmpty() ? QString() : u"="_s) + help + value + u'\'';
    };

    QString script = u"#compdef "_s + d.program + u"\n# zsh completion for "_s + d.program + u"\n\n"_s;
    script += u"_"_s + d.program + u"() {\n"_s;
    script += u"    local -a commands\n    commands=(\n"_s;
    for (const Command& command : d.commands)
        script += u"        '"_s + command.name + u':' + zshDescription(command.summary) + u"'\n"_s;
    script += u"    )\n"_s;
    // _arguments -C changes curcontext and the "->" actions set state, so these are local to keep
    // them out of the user's shell.
    script += u"    local curcontext=\"$curcontext\" state line\n"_s;
    script += u"    _arguments -C \\\n"_s;
    for (const Option& option : listed(d.options))
        script += u"        "_s + spec(option) + u" \\\n"_s;
    // The double colon narrows the words array to the non-option arguments, so $words[1] in the
    // case below is the command, not the program.
    script += u"        '1:command:->command' \\\n        '*::argument:->argument'\n"_s;
    script += u"    case $state in\n"_s;
    script += u"    command) _describe -t commands '"_s + d.program + u" command' commands ;;\n"_s;
    script += u"    argument)\n        case $words[1] in\n"_s;
    for (const Command& command : d.commands) {
        if (listed(command.options).isEmpty())
            continue;
        script += u"        "_s + command.name + u") _arguments"_s;
        for (const Option& option : listed(command.options))
            script += u' ' + spec(option);
        script += u" ;;\n"_s;
    }
    script += u"        esac\n        ;;\n    esac\n}\n\n_"_s + d.program + u" \"$@\"\n"_s;
    return script;
}

QString fishCompletion()
{
    const Description& d = commandLine();
    QStringList commands;
    for (const Command& command : d.commands)
        commands.append(command.name);
    const QString prefix = u"complete -c "_s + d.program;
    QString script = u"# fish completion for "_s + d.program + u'\n';
    // Turns file names off for the whole program. Options that take a FILE turn them on again with
    // -F.
    script += prefix + u" -f\n"_s;
    // Command names are offered only until one of them has been typed, so the condition on each
    // line lists them all.
    for (const Command& command : d.commands)
        script += prefix + u" -n 'not __fish_seen_subcommand_from "_s + shellWords(commands) + u"' -a "_s +
                  command.name + u" -d "_s + fishQuoted(command.summary) + u'\n';
    const auto line = [&](const Option& option, const QString& condition) {
        QString text = prefix;
        if (!condition.isEmpty())
            text += u" -n '__fish_seen_subcommand_from "_s + condition + u'\'';
        if (!option.shortName.isEmpty())
            text += u" -s "_s + option.shortName.mid(1);
        // fish wants names without dashes: "--service" is passed as "service", and "-h" above as
        // "h".
        text += u" -l "_s + option.name.mid(2);
        // -x: a value and no file names; -r -F: a value that is a file name.
        if (option.value == u"FILE"_s && option.choices.isEmpty())
            text += u" -r -F"_s;
        else if (!option.value.isEmpty())
            text += u" -x"_s;
        if (!option.choices.isEmpty())
            text += u" -a '"_s + shellWords(option.choices) + u'\'';
        return text + u" -d "_s + fishQuoted(option.summary) + u'\n';
    };
    // An empty condition leaves out -n, so the general options are offered before and after any
    // command, while a command's own options wait until its name appears.
    for (const Option& option : listed(d.options))
        script += line(option, {});
    for (const Command& command : d.commands) {
        for (const Option& option : listed(command.options))
            script += line(option, command.name);
    }
    return script;
}

} // namespace CommandLineHelp

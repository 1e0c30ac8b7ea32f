// The one description of the command line against the parser that reads it, and the completion
// and manual texts written from it.

#include "integrations/commandline.h"
#include "integrations/commandlinehelp.h"

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using CommandLine::Command;
using CommandLine::Option;

namespace {

// A value the parser accepts for a placeholder of the description.
QString sample(const QString& placeholder, const QStringList& choices)
{
    // Listed choices win over the placeholder, so an option with a fixed set of values is tried
    // with the first of them, whatever its placeholder is.
    if (!choices.isEmpty())
        return choices.first();
    if (placeholder == u"N"_s)
        return u"3"_s;
    if (placeholder == u"URL"_s)
        return u"http://127.0.0.1:8080"_s;
    if (placeholder == u"TEXT"_s)
        return u"apache"_s;
    if (placeholder == u"FILE"_s)
        return u"list.csv"_s;
    if (placeholder == u"TIME"_s)
        return u"2025-01-08T06:30Z"_s;
    if (placeholder == u"ID"_s || placeholder == u"ID|URL"_s)
        return u"CVE-2025-1234"_s;
    if (placeholder == u"YES|NO"_s)
        return u"YES"_s;
    if (placeholder == u"NAME"_s || placeholder == u"VALUE"_s)
        return u"x"_s;
    // A placeholder not known above gives a null string. For a command's argument and for the
    // program's own options the first test checks for that; for a command's own option the empty
    // text goes to the parser as the value. A new placeholder in the description needs a branch
    // here.
    return {};
}

QStringList optionArguments(const Option& option)
{
    // Name and value become two separate arguments, not one joined by an equals sign: an option
    // with placeholder N gives its name and then "3", a flag its name alone.
    QStringList arguments{option.name};
    if (!option.value.isEmpty())
        arguments.append(sample(option.value, option.choices));
    return arguments;
}

// The words bash's completion offers after `words` (the last one being completed), run in `folder`.
QStringList bashOffers(const QString& script, const QStringList& words, const QString& folder)
{
    // Element 0 of COMP_WORDS is the program itself, so the typed words start at 1 and the index
    // of the last equals words.size(). For trending and --c the array is (vexlo 'trending' '--c')
    // and COMP_CWORD is 2.
    QStringList quoted{u"vexlo"_s};
    // The quotes keep an empty word as an element of the array; bare, it would vanish and
    // COMP_CWORD would point past the end. A word must hold no single quote itself.
    for (const QString& word : words)
        quoted.append(u'\'' + word + u'\'');
    // printf repeats its format for each element of COMPREPLY, giving one offer a line. With no
    // offers it still prints one empty line, which SkipEmptyParts drops below.
    const QString run = u"source '"_s + script + u"'; COMP_WORDS=("_s + quoted.join(u' ') +
                        u"); COMP_CWORD="_s + QString::number(words.size()) +
                        u"; _vexlo; printf '%s\\n' \"${COMPREPLY[@]}\""_s;
    QProcess bash;
    bash.setWorkingDirectory(folder);
    bash.start(u"bash"_s, {u"--norc"_s, u"-c"_s, run});
    // The wait also fails when bash can't be started or runs past ten seconds. The marker then
    // stands in the list where offers would, so the caller's comparison fails and its message
    // shows why.
    if (!bash.waitForFinished(10'000) || bash.exitCode() != 0)
        return {u"(bash failed)"_s};
    return QString::fromUtf8(bash.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// What fish's completion offers for the line typed so far, run in `folder` with `home` for the
// files fish keeps of its own.
QStringList fishOffers(const QString& script, const QString& line, const QString& folder, const QString& home)
{
    QProcess fish;
    // Starting from the system's environment keeps PATH and the rest; an empty QProcessEnvironment
    // would hand fish just the three variables set below.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"HOME"_s, home);
    environment.insert(u"XDG_CONFIG_HOME"_s, home);
    environment.insert(u"XDG_DATA_HOME"_s, home);
    fish.setProcessEnvironment(environment);
    fish.setWorkingDirectory(folder);
    // `complete -C` prints what fish would offer at the end of the given line, so a trailing space
    // in `line` asks for a new, empty word. The line sits in single quotes and must hold none.
    fish.start(u"fish"_s,
               {u"--no-config"_s, u"-c"_s, u"source '"_s + script + u"'; complete -C '"_s + line + u"'"_s});
    if (!fish.waitForFinished(10'000) || fish.exitCode() != 0)
        return {u"(fish failed)"_s};
    QStringList offered;
    // fish prints the offer, a tab and its description, if there is one. The first section is the
    // offer; an entry without a tab stays whole.
    for (const QString& entry :
         QString::fromUtf8(fish.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
        offered.append(entry.section(u'\t', 0, 0));
    return offered;
}

bool writeFile(const QString& path, const QString& text)
{
    // QFile closes as it leaves scope, so the text has been flushed by the time the caller starts
    // a shell that reads it. Writing an empty text returns 0 and counts as success; -1 is the
    // failure.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

} // namespace

// The slots share no members, so each can run by itself. Qt Test takes the rows for a test from
// the slot of the same name ending in _data and runs the test once for each row.
class TestCommandLineHelp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each command and option described is one the parser takes, so the help, the manual and the
    // completions offer exactly what works.
    void theDescriptionIsWhatTheParserReads()
    {
        const CommandLine::Description& description = CommandLine::description();
        QStringList described;
        for (const Command& command : description.commands) {
            described.append(command.name);
            QStringList arguments{u"vexlo"_s, command.name};
            // Words in brackets may be left out.
            if (!command.arguments.isEmpty() && !command.arguments.startsWith(u'[')) {
                // Checked before the parse, so a placeholder that sample() lacks is reported by
                // name and not as a puzzling complaint about an empty argument.
                QVERIFY2(!sample(command.arguments, {}).isEmpty(), qPrintable(command.arguments));
                arguments.append(sample(command.arguments, {}));
            }
            // Options that exclude one another are tried apart: the first of them with the rest.
            static const QHash<QString, QString> excludes{{u"--hours"_s, u"--since"_s}};
            // All the command's options go into one command line except the keys of `excludes`. A
            // command with both --since and --hours is parsed here with --since, and the loop
            // below tries --hours on a line of its own. Only the keys are looked up; the value
            // records the partner.
            for (const Option& option : command.options)
                if (!excludes.contains(option.name))
                    arguments += optionArguments(option);
            const CommandLine::Parsed parsed = CommandLine::parse(arguments);
            QVERIFY2(parsed.invocation, qPrintable(arguments.join(u' ') + u": "_s + parsed.error));
            for (const Option& option : command.options)
                if (excludes.contains(option.name)) {
                    // This line leaves out the command's argument, so an option listed in
                    // `excludes` has to belong to a command that can be run without one.
                    const QStringList alone = QStringList{u"vexlo"_s, command.name} + optionArguments(option);
                    QVERIFY2(CommandLine::parse(alone).invocation, qPrintable(alone.join(u' ')));
                }
        }
        for (const Option& option : description.options) {
            QVERIFY2(option.value.isEmpty() || !sample(option.value, option.choices).isEmpty(),
                     qPrintable(option.value));
            // The program's own options are parsed one at a time and with no command, as the
            // window is started, so none can hide a failure of another.
            const CommandLine::Parsed parsed = CommandLine::parse(
                QStringList{u"vexlo"_s} + optionArguments(option), CommandLine::Program::window);
            QVERIFY2(parsed.invocation, qPrintable(option.name + u": "_s + parsed.error));
            if (!option.shortName.isEmpty())
                QVERIFY(CommandLine::parse({u"vexlo"_s, option.shortName}).invocation);
        }
        // The set drops repeated names, so two commands with the same name make it smaller than
        // the list: 13 names with one pair would give 12 against 13.
        QCOMPARE(QSet<QString>(described.begin(), described.end()).size(), described.size());
        QVERIFY(CommandLine::usage().startsWith(u"Usage: vexlo [OPTIONS] [COMMAND]\n"_s));
    }

    // The parser finds an option's entry by its name before it knows the command: a name takes a
    // value everywhere or nowhere, and a name every command takes is no command's own.
    void optionNamesReadAlike()
    {
        const CommandLine::Description& description = CommandLine::description();
        QHash<QString, bool> takesValue;
        for (const Option& option : description.options) {
            QVERIFY2(!takesValue.contains(option.name), qPrintable(option.name));
            QVERIFY2(option.read, qPrintable(option.name));
            takesValue.insert(option.name, !option.value.isEmpty());
        }
        // Copied before the loop adds the commands' names. Checking against `takesValue` itself
        // would refuse a name that two commands share, which is allowed as long as both read it
        // alike.
        const QHash<QString, bool> everyCommand = takesValue;
        for (const Command& command : description.commands) {
            for (const Option& option : command.options) {
                QVERIFY2(!everyCommand.contains(option.name), qPrintable(option.name));
                QVERIFY2(option.read, qPrintable(option.name));
                // For a name not seen before, value() falls back to the option's own answer, so
                // the first use passes and is recorded. Were a later command to declare the same
                // name as a flag after one that takes a value, true would meet false and fail.
                QCOMPARE(takesValue.value(option.name, !option.value.isEmpty()), !option.value.isEmpty());
                takesValue.insert(option.name, !option.value.isEmpty());
            }
        }
    }

    void roffEscaping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // roff may set a plain hyphen as a typographic one; the escaped form prints the minus sign
        // that a shell accepts when the text is copied.
        QTest::newRow("hyphens") << u"--count"_s << u"\\-\\-count"_s;
        // Written without C++ escapes, a\b becomes a\eb: \e prints the escape character itself,
        // where a lone backslash would start an escape sequence.
        QTest::newRow("backslash") << u"a\\b"_s << u"a\\eb"_s;
        QTest::newRow("leading dot, a request otherwise")
            << u".SH not a heading"_s << u"\\&.SH not a heading"_s;
        // An apostrophe opens a request at the start of a line just as a dot does. The zero-width
        // \& in front makes the line plain text and prints nothing.
        QTest::newRow("leading quote") << u"'br"_s << u"\\&'br"_s;
        QTest::newRow("dot inside a line") << u"e.g. this"_s << u"e.g. this"_s;
    }
    void roffEscaping()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(CommandLineHelp::roffEscaped(text), expected);
    }

    // Every value of every option, as each shell completes it after its command, is what that
    // command accepts: its choices, a file name for a FILE, nothing for free text.
    void everyValueCompletesAsItsCommandReadsIt()
    {
        // Only fish is optional here. bash has to be installed, as bashOffers() otherwise returns
        // its failure marker and the comparison fails.
        const bool haveFish = !QStandardPaths::findExecutable(u"fish"_s).isEmpty();
        QTemporaryDir dir;
        const QString bash = dir.filePath(u"vexlo.bash"_s);
        const QString fish = dir.filePath(u"vexlo.fish"_s);
        QVERIFY(writeFile(bash, CommandLineHelp::bashCompletion()));
        QVERIFY(writeFile(fish, CommandLineHelp::fishCompletion()));
        // zsh is not run: its script is checked as text, so this part needs no zsh on the machine.
        const QString zsh = CommandLineHelp::zshCompletion();
        // The folder completed in holds one file, which a file name's completion offers.
        const QString folder = dir.filePath(u"here"_s);
        // A folder apart from the scripts, or vexlo.bash and vexlo.fish would be offered as file
        // names beside list.csv.
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFile(folder + u"/list.csv"_s, u"x"_s));

        int checked = 0;
        for (const Command& command : CommandLine::description().commands) {
            for (const Option& option : command.options) {
                // Flags have no value to complete, and options whose reach is not `listed` are
                // passed over; neither adds to `checked`.
                if (option.value.isEmpty() || option.reach != CommandLine::Reach::listed)
                    continue;
                ++checked;
                const QString what = command.name + u' ' + option.name;
                // For free text this stays empty, and the shells must then offer nothing at all,
                // not even file names.
                QStringList expected = option.choices;
                if (expected.isEmpty() && option.value == u"FILE"_s)
                    expected = {u"list.csv"_s};
                // The null string at the end is the empty word under the cursor, right after the
                // option's name. bash's offers are compared in the order of the description,
                // unsorted.
                QStringList offered = bashOffers(bash, {command.name, option.name, QString()}, folder);
                QVERIFY2(offered == expected, qPrintable(u"bash, "_s + what + u": "_s + offered.join(u' ')));
                if (haveFish) {
                    // The space at the end moves fish on to the value; without it fish would
                    // complete the option's name.
                    offered = fishOffers(fish, u"vexlo "_s + command.name + u' ' + option.name + u' ', folder,
                                         dir.path());
                    // fish puts offers in an order of its own, so both sides are sorted and just
                    // the set of words counts.
                    std::sort(offered.begin(), offered.end());
                    QStringList sorted = expected;
                    std::sort(sorted.begin(), sorted.end());
                    QVERIFY2(offered == sorted,
                             qPrintable(u"fish, "_s + what + u": "_s + offered.join(u' ')));
                }
                // zsh's _arguments completes from the option list of the command's own arm.
                const qsizetype arm = zsh.indexOf(u"        "_s + command.name + u") _arguments"_s);
                QVERIFY2(arm >= 0, qPrintable(u"zsh, "_s + what));
                // The line runs from the arm to the next newline, so the script must keep a
                // command's whole arm on one line for its options to be found.
                const QString line = zsh.mid(arm, zsh.indexOf(u'\n', arm) - arm);
                // The last part of an _arguments entry is its action: choices saved and settings
                // give (saved settings), a FILE gives _files, and free text gives an empty action,
                // which completes nothing.
                const QString action = !option.choices.isEmpty()   ? u'(' + option.choices.join(u' ') + u')'
                                       : option.value == u"FILE"_s ? u"_files"_s
                                                                   : QString();
                // In zsh the equals sign after the name lets the value follow in the same word or
                // in the next one. The lowercased placeholder is the message shown for the value.
                QVERIFY2(line.contains(option.name + u"=["_s) &&
                             line.contains(u':' + option.value.toLower() + u':' + action + u'\''),
                         qPrintable(u"zsh, "_s + what + u": "_s + line));
            }
        }
        // Guards against a pass that compared nothing, should the filter above skip everything. It
        // is a lower limit, so further options need no change here.
        QVERIFY(checked >= 7);
    }

    // The bash completion, run by bash on the words typed so far.
    void bashCompletes_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("a command") << QStringList{u"tr"_s} << QStringList{u"trending"_s};
        // The lists are compared in order, so a new command has to be added here at the place
        // where the script offers it.
        QTest::newRow("every command")
            << QStringList{QString()}
            << QStringList{u"trending"_s, u"search"_s, u"suggest"_s, u"save"_s,    u"unsave"_s,
                           u"open"_s,     u"map"_s,    u"history"_s, u"changes"_s, u"export"_s,
                           u"alerts"_s,   u"check"_s,  u"watch"_s};
        // The script must step over the value of --service; taking the URL for the command would
        // leave nothing to offer for "sa".
        QTest::newRow("after an option's value")
            << QStringList{u"--service"_s, u"http://127.0.0.1:1"_s, u"sa"_s} << QStringList{u"save"_s};
        QTest::newRow("a value's choices")
            << QStringList{u"--screen"_s, u"s"_s} << QStringList{u"saved"_s, u"settings"_s};
        // The empty word is the value of --service, not the place of a command, so the commands
        // must not be offered for it.
        QTest::newRow("a free value") << QStringList{u"--service"_s, QString()} << QStringList{};
        QTest::newRow("the command's own option")
            << QStringList{u"trending"_s, u"--c"_s} << QStringList{u"--count"_s};
        QTest::newRow("not another command's") << QStringList{u"search"_s, u"--c"_s} << QStringList{};
        QTest::newRow("nothing after the command") << QStringList{u"map"_s, QString()} << QStringList{};
    }
    void bashCompletes()
    {
        QFETCH(QStringList, words);
        QFETCH(QStringList, expected);
        if (QStandardPaths::findExecutable(u"bash"_s).isEmpty())
            QSKIP("no bash");
        QTemporaryDir dir;
        QFile script(dir.filePath(u"vexlo.bash"_s));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(CommandLineHelp::bashCompletion().toUtf8());
        // Closing flushes the buffered text; bash opens the file by name and could otherwise read
        // an incomplete script.
        script.close();

        QStringList quoted{u"vexlo"_s};
        for (const QString& word : words)
            quoted.append(u'\'' + word + u'\'');
        const QString run = u"source '"_s + script.fileName() + u"'; COMP_WORDS=("_s + quoted.join(u' ') +
                            u"); COMP_CWORD="_s + QString::number(words.size()) +
                            u"; _vexlo; printf '%s\\n' \"${COMPREPLY[@]}\""_s;
        QProcess bash;
        // Runs in the test's own working directory, unlike bashOffers(), which is fine because no
        // row completes a file name.
        bash.start(u"bash"_s, {u"--norc"_s, u"-c"_s, run});
        QVERIFY(bash.waitForFinished(10'000));
        QCOMPARE(bash.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(bash.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts), expected);
    }

    // The fish completion, asked by fish for the line typed so far.
    void fishCompletes_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("a command") << u"vexlo tr"_s << QStringList{u"trending"_s};
        QTest::newRow("a value's choices") << u"vexlo --screen s"_s << QStringList{u"saved"_s, u"settings"_s};
        QTest::newRow("the command's own option") << u"vexlo trending --c"_s << QStringList{u"--count"_s};
        QTest::newRow("not another command's") << u"vexlo search --c"_s << QStringList{};
    }
    void fishCompletes()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, expected);
        if (QStandardPaths::findExecutable(u"fish"_s).isEmpty())
            QSKIP("no fish (scripts/setup installs it)");
        QTemporaryDir dir;
        QFile script(dir.filePath(u"vexlo.fish"_s));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(CommandLineHelp::fishCompletion().toUtf8());
        script.close();

        QProcess fish;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"HOME"_s, dir.path());
        environment.insert(u"XDG_CONFIG_HOME"_s, dir.path());
        environment.insert(u"XDG_DATA_HOME"_s, dir.path());
        fish.setProcessEnvironment(environment);
        // The line goes between single quotes, so no row may contain one.
        const QString command = u"source '"_s + script.fileName() + u"'; complete -C '"_s + line + u"'"_s;
        fish.start(u"fish"_s, {u"--no-config"_s, u"-c"_s, command});
        QVERIFY(fish.waitForFinished(10'000));
        QCOMPARE(fish.exitCode(), 0);
        QStringList offered;
        const QString output = QString::fromUtf8(fish.readAllStandardOutput());
        for (const QString& entry : output.split(u'\n', Qt::SkipEmptyParts))
            offered.append(entry.section(u'\t', 0, 0));
        // Compared unsorted here, so a row with several offers lists them in fish's order.
        QCOMPARE(offered, expected);
    }
};

// Creates a QCoreApplication, which is enough for QProcess and needs no display. The class with
// Q_OBJECT lives in a source file, hence the include of its moc output below.
QTEST_GUILESS_MAIN(TestCommandLineHelp)
#include "tst_commandlinehelp.moc"

/*
 * Builds the table that describes the command line: commands, options, the files and environment
 * variables named in the help, and the exit codes. Each option carries a reader that checks one
 * value and stores it in an Invocation, and most commands carry a function that takes the words
 * left over and checks the whole. Both kinds answer with an empty string when they accept and with
 * a translated message when they refuse. The checks that combine options look at fields the
 * readers filled in, so they have to run after the readers. The table is made on the first call of
 * description() and shared from then on.
 */
#include "commandlinedescription.h"

#include "intents.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {
// Gives the free functions and lambdas here a tr() to call, since they belong to no QObject class.
// Q_DECLARE_TR_FUNCTIONS ends in a private section, so a member added below it needs its own
// access specifier.
struct Tr
{
    // The argument is the translation context. Translations are looked up under this exact word,
    // so changing it makes the messages here fall back to their source text until the translation
    // files follow.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};
} // namespace

namespace CommandLine {

namespace {

// The machine formats first: the one a bare --format completes to without text's limits.
QStringList listFormats()
{
    return {u"json"_s, u"csv"_s, u"markdown"_s, u"text"_s};
}

// Shared by every --format option, so it accepts all four formats even where a command takes
// fewer. The command's own function refuses the rest: changes turns down csv, and export turns
// down text.
QString readFormat(Invocation& invocation, const QString& value)
{
    const std::optional<ListExport::Format> format = ListExport::formatNamed(value);
    // An unknown name returns before the assignment, so the invocation keeps the format it had.
    if (!format)
        //: %1 is what the user gave
        return Tr::tr("--format must be text, json, csv or markdown, not %1").arg(value);
    invocation.format = *format;
    return {};
}

// A whole number in [minimum, maximum], or the error that names the option and its range.
std::optional<qint64> readNumber(const QString& option, const QString& value, qint64 minimum, qint64 maximum,
                                 QString& error)
{
    // A failed conversion returns 0, which could pass for a number when the range includes 0, so
    // success is told by this flag and not by the value.
    bool ok = false;
    // Reads base 10 whatever the locale. An empty string, "1.5" and a number too large for 64 bits
    // all leave ok false, so overflow is refused with the same message as a word.
    const qint64 number = value.toLongLong(&ok);
    // Both ends are allowed: for 1 to 20, "1" and "20" pass, while "21" converts but falls through
    // to the error. The message fills its four places in one arg() call, so a "%1" typed by the
    // user is printed as it is and not replaced in turn.
    if (ok && number >= minimum && number <= maximum)
        return number;
    //: %1 is an option such as --count, %2 and %3 its range, %4 what the user gave
    error = Tr::tr("%1 must be a whole number from %2 to %3, not %4")
                .arg(option, QString::number(minimum), QString::number(maximum), value);
    return std::nullopt;
}

// An option's reader that keeps a whole number in [minimum, maximum] in one field.
template <typename Field>
auto numberInto(const QString& option, qint64 minimum, qint64 maximum, Field Invocation::*field)
{
    // The option's name and the limits are copied into the closure because it outlives this call,
    // living on in the description. The field is a member pointer, so one template serves count,
    // days and hours. The range given must fit the field's type, as the 64-bit number is assigned
    // to it without a further check.
    return [option, minimum, maximum, field](Invocation& invocation, const QString& value) {
        QString error;
        // The field is written only when the number is good. After a refusal it keeps its earlier
        // value, and the error filled in by readNumber is what the caller gets.
        if (const std::optional<qint64> number = readNumber(option, value, minimum, maximum, error))
            invocation.*field = *number;
        return error;
    };
}

// A day (its midnight, UTC) or a minute in UTC: "2025-01-08" or "2025-01-08T06:30Z".
QString readSince(Invocation& invocation, const QString& value)
{
    // The shape is checked first because the length test below tells the two forms apart. The
    // anchors refuse extra text, and a time without the final Z is refused too, so nobody's local
    // time is silently read as UTC.
    static const QRegularExpression form(u"^\\d{4}-\\d{2}-\\d{2}(T\\d{2}:\\d{2}Z)?$"_s);
    // Starts out invalid, so input of the wrong shape skips the parsing and ends in the same error
    // as an impossible date.
    QDateTime time;
    if (form.match(value).hasMatch()) {
        // Ten characters are a day alone. "2025-01-08T06:30Z" has 17, and its Z is cut off because
        // the format string has no place for it.
        time = value.size() == 10 ? QDateTime::fromString(value, u"yyyy-MM-dd"_s)
                                  : QDateTime::fromString(value.chopped(1), u"yyyy-MM-ddTHH:mm"_s);
        // The string is parsed without a zone, which Qt takes as local time. This relabels the
        // same clock reading as UTC without shifting it, so 06:30 stays 06:30 on a machine in any
        // zone; converting with toUTC() would move it by the local offset.
        time.setTimeSpec(Qt::UTC);
    }
    // Also catches text of the right shape that is no real date or time, such as "2025-02-30" or
    // "2025-01-08T25:00Z".
    if (!time.isValid())
        //: %1 is what the user gave; the formats are typed as they stand
        return Tr::tr("--since must be a day (yyyy-MM-dd) or a time in UTC (yyyy-MM-ddTHH:MMZ), not %1")
            .arg(value);
    // Stored as milliseconds since 1970 in UTC: "2025-01-08" becomes 1736294400000, and
    // "2025-01-08T06:30Z" comes 23400000 later.
    invocation.since = Time(std::chrono::milliseconds(time.toMSecsSinceEpoch()));
    return {};
}

// The list's filters, as the window's segments order them.
Option filterOption()
{
    // The names come from the same list of filters the program uses, so a new filter appears here
    // by itself. The error message below spells the names out and has to be edited by hand.
    QStringList names;
    for (ListFilter filter : allListFilters)
        names.append(ListFilterText::rawValue(filter));
    return Option{
        u"--filter"_s,
        {},
        u"FILTER"_s,
        Tr::tr("the list's filter (default all)"),
        names,
        [](Invocation& invocation, const QString& value) {
            // The same text conversion that produced the names reads them back, so each name
            // offered is meant to be one that is accepted.
            const std::optional<ListFilter> filter = ListFilterText::fromRawValue(value);
            if (!filter)
                //: %1 is what the user gave; the filters' names are typed as they stand
                return Tr::tr("--filter must be all, rising, exploited, saved or watched, not %1").arg(value);
            invocation.filter = *filter;
            return QString();
        }};
}

// The check for commands that take no words of their own. It ignores the invocation but takes it
// to fit the signature the commands expect. Other checks call it last, after their own rules;
// "watch suggest now please" passes it the rest and gets "too many arguments: now please".
QString noWords(Invocation&, const QStringList& words)
{
    return words.isEmpty() ? QString() : Tr::tr("too many arguments: %1").arg(words.join(u' '));
}

// The one word of save, open and history.
std::function<QString(Invocation&, const QStringList&)> oneWord(const QString& missing)
{
    // The message is copied into the closure, already translated when the table was built.
    return [missing](Invocation& invocation, const QStringList& words) -> QString {
        // A single word of nothing but spaces counts as missing, so save "  " gets the command's
        // own hint and not an empty identifier.
        if (words.isEmpty() || (words.size() == 1 && words.first().trimmed().isEmpty()))
            return missing;
        if (words.size() != 1)
            return Tr::tr("too many arguments: %1").arg(words.join(u' '));
        // The word is kept without the spaces around it but is not otherwise examined: whether it
        // is a CVE identifier or a link is not decided here.
        invocation.text = words.first().trimmed();
        return {};
    };
}

// Options of the toolkit that QGuiApplication reads and removes itself: kept as given, for it.
QList<Option> toolkitOptions()
{
    QList<Option> options;
    // Makes a reader for one toolkit option. The name is captured by copy, since the loops below
    // hand in references to strings in temporary lists that are gone once the loop ends.
    const auto keep = [](const QString& name, bool takesValue) {
        return [name, takesValue](Invocation& invocation, const QString& value) -> QString {
            // The name and its value are appended as two entries in the order given, so "-platform
            // wayland" is passed on as "-platform", "wayland".
            invocation.toolkit.append(name);
            if (takesValue)
                invocation.toolkit.append(value);
            return {};
        };
    };
    // These take a value and the next group does not. An option in the wrong group would swallow
    // the argument after it, or leave its value behind to be read as a word.
    for (const QString& name : {u"-platform"_s, u"-platformpluginpath"_s, u"-platformtheme"_s, u"-plugin"_s,
                                u"-qwindowgeometry"_s, u"-qwindowicon"_s, u"-qwindowtitle"_s, u"-display"_s,
                                u"-geometry"_s, u"-style"_s, u"-stylesheet"_s, u"-session"_s, u"-title"_s})
        options.append(Option{name, {}, u"VALUE"_s, {}, {}, keep(name, true), Reach::unlisted});
    for (const QString& name : {u"-reverse"_s, u"-nograb"_s, u"-dograb"_s})
        options.append(Option{name, {}, {}, {}, {}, keep(name, false), Reach::unlisted});
    // The toolkit reads this one only in its attached form.
    options.append(Option{u"-qmljsdebugger"_s,
                          {},
                          u"VALUE"_s,
                          {},
                          {},
                          [](Invocation& invocation, const QString& value) -> QString {
                              // Name and value are joined into one entry, so a value of
                              // "port:3768" is kept as "-qmljsdebugger=port:3768".
                              invocation.toolkit.append(u"-qmljsdebugger="_s + value);
                              return {};
                          },
                          Reach::unlisted});
    return options;
}

// Fills the table in steps: the general texts first, then commands, options, files and further
// reading. The texts are translated as it runs, so they are in whichever language is installed at
// that moment.
Description make()
{
    Description d{
        u"vexlo"_s,
        Tr::tr("see which CVEs the security world is talking about right now"),
        {Tr::tr("Shows which CVEs the security world is talking about right now. Without a command it opens\n"
                "the window.")},
        {},
        {Tr::tr("search and suggest print one CVE a line: the identifier, a tab and its status."),
         Tr::tr("trending, search, suggest and export first fetch the list when the one kept is more than\n"
                "two minutes old, and use the kept one when the service cannot be reached."),
         //: %1 is the folder of the installed documents
         Tr::tr(
             "FORMAT is text, json, csv or markdown. JSON documents carry a version field; their fields\n"
             "are described in %1/json-output.md.\n"
             "CSV has a header row, and a cell that a spreadsheet would take for a formula starts with '.\n"
             "Every list fetched is kept by the hour for 30 days and by the day for 400 days in\n"
             "$XDG_DATA_HOME/vexlo/history.sqlite, which history reads.")
             .arg(QStringLiteral(VEXLO_DOCUMENTS_FOLDER))},
        {},
        Tr::tr("0 done, also when a document (export, trending, changes, history with a format) is empty; "
               "1 the service gave nothing to show, search, watch remove, watch suggest or unsave matched "
               "nothing, or a save "
               "or a write could not be done; 2 bad arguments. check exits 0 after a run or a skip (metered, "
               "offline, nothing to alert) and 1 when the service failed."),
        {{u"VEXLO_SERVICE_URL"_s, Tr::tr("the service's address when --service is not given")}},
    };

    // The ranges quoted in the help texts are typed by hand, while the readers take theirs from
    // constants. Changing a limit, such as the 20 of --count, means changing the text and its
    // translations too.
    d.commands = {
        Command{u"trending"_s,
                {},
                Tr::tr("print today's top N trending CVEs (N from 1 to 20, default 5)"),
                {Option{u"--count"_s,
                        {},
                        u"N"_s,
                        Tr::tr("how many CVEs to print, from 1 to 20"),
                        {},
                        numberInto(u"--count"_s, TrendingCVEsIntent::minimumCount,
                                   TrendingCVEsIntent::maximumCount, &Invocation::count)},
                 Option{u"--all"_s,
                        {},
                        {},
                        Tr::tr("print the whole list (json, csv and markdown only)"),
                        {},
                        [](Invocation& invocation, const QString&) {
                            invocation.all = true;
                            return QString();
                        }},
                 Option{u"--format"_s,
                        {},
                        u"FORMAT"_s,
                        Tr::tr("how to print it (default text)"),
                        listFormats(),
                        readFormat},
                 filterOption()},
                Subcommand::trending,
                [](Invocation& invocation, const QStringList& words) {
                    // Needs --format to have been read already, wherever it stood among the
                    // arguments. It counts on an invocation starting out as text, so a plain
                    // "trending --all" is refused just like one with --format text.
                    if (invocation.all && invocation.format == ListExport::Format::text)
                        return Tr::tr("--all needs --format json, csv or markdown");
                    return noWords(invocation, words);
                }},
        Command{u"search"_s,
                u"TEXT"_s,
                Tr::tr("print the CVEs on today's list that match TEXT"),
                {},
                Subcommand::search,
                [](Invocation& invocation, const QStringList& words) {
                    // Several words make one search, so quotes are not needed: search open ssl
                    // looks for "open ssl". Trimming after the join means words of spaces alone
                    // count as no text.
                    invocation.text = words.join(u' ').trimmed();
                    return invocation.text.isEmpty() ? Tr::tr("search needs the text to look for")
                                                     : QString();
                }},
        Command{u"suggest"_s,
                {},
                Tr::tr("print the suggested CVEs: saved ones first, then the top of the list"),
                {},
                Subcommand::suggest},
        Command{u"save"_s,
                u"ID"_s,
                Tr::tr("save a CVE"),
                {},
                Subcommand::save,
                oneWord(Tr::tr("save needs a CVE identifier"))},
        Command{u"unsave"_s,
                u"ID"_s,
                Tr::tr("take a CVE off the saved list"),
                {},
                Subcommand::unsave,
                oneWord(Tr::tr("unsave needs a CVE identifier"))},
        Command{u"open"_s,
                u"ID|URL"_s,
                Tr::tr("open the window on a CVE or on a vexlo link"),
                {},
                Subcommand::open,
                oneWord(Tr::tr("open needs a CVE identifier or a link")),
                true},
        Command{u"map"_s, {}, Tr::tr("open the window on the pulse map"), {}, Subcommand::map, {}, true},
        Command{u"history"_s,
                u"ID"_s,
                Tr::tr("print the CVE's days on the list as this device kept them: the best rank\n"
                       "and the peak signals of each of the last N days"),
                {Option{u"--days"_s,
                        {},
                        u"N"_s,
                        Tr::tr("how many days back, from 1 to 400 (default 30)"),
                        {},
                        numberInto(u"--days"_s, minimumHistoryDays, maximumHistoryDays, &Invocation::days)},
                 Option{u"--format"_s,
                        {},
                        u"FORMAT"_s,
                        Tr::tr("how to print them (default text)"),
                        listFormats(),
                        readFormat}},
                Subcommand::history,
                oneWord(Tr::tr("history needs a CVE identifier"))},
        Command{
            u"changes"_s,
            {},
            Tr::tr("print what changed on the list as this device kept it: CVEs that became known\n"
                   "exploited, broke out, are new, jumped in EPSS, climbed or left the top ten"),
            {Option{u"--since"_s,
                    {},
                    u"TIME"_s,
                    Tr::tr("from this day (yyyy-MM-dd) or time (yyyy-MM-ddTHH:MMZ), in UTC\n"
                           "(default: since the window was last looked at, else the last 24 hours)"),
                    {},
                    readSince},
             Option{u"--hours"_s,
                    {},
                    u"N"_s,
                    Tr::tr("over the last N hours, from 1 to 720"),
                    {},
                    numberInto(u"--hours"_s, minimumChangesHours, maximumChangesHours, &Invocation::hours)},
             Option{u"--format"_s,
                    {},
                    u"FORMAT"_s,
                    Tr::tr("text, json or markdown (default text)"),
                    {u"json"_s, u"markdown"_s, u"text"_s},
                    readFormat}},
            Subcommand::changes,
            [](Invocation& invocation, const QStringList& words) {
                // Each of the two sets where the changes begin, so giving both would leave it
                // unclear which one counts.
                if (invocation.since && invocation.hours)
                    return Tr::tr("--since and --hours cannot go together");
                // The shared format reader lets csv through, so it is refused here.
                if (invocation.format == ListExport::Format::csv)
                    return Tr::tr("changes prints text, json or markdown, not csv");
                return noWords(invocation, words);
            }},
        Command{u"export"_s,
                {},
                Tr::tr("write today's list as filtered and searched, to FILE or standard output"),
                {Option{u"--format"_s,
                        {},
                        u"FORMAT"_s,
                        Tr::tr("json, csv or markdown (required)"),
                        {u"json"_s, u"csv"_s, u"markdown"_s},
                        readFormat},
                 filterOption(),
                 Option{u"--search"_s,
                        {},
                        u"TEXT"_s,
                        Tr::tr("keep the CVEs that match TEXT"),
                        {},
                        [](Invocation& invocation, const QString& value) {
                            // A value of spaces alone becomes an empty search and is accepted,
                            // unlike the search command, which refuses it.
                            invocation.search = value.trimmed();
                            return QString();
                        }},
                 Option{u"--output"_s,
                        {},
                        u"FILE"_s,
                        Tr::tr("the file to replace, whole"),
                        {},
                        [](Invocation& invocation, const QString& value) {
                            // Only an empty name is refused. The name is not trimmed, as spaces
                            // can be part of a file name.
                            if (value.isEmpty())
                                return Tr::tr("--output needs a file name");
                            invocation.output = value;
                            return QString();
                        }}},
                Subcommand::exportList,
                [](Invocation& invocation, const QStringList& words) {
                    // One test covers both an explicit --format text and a missing --format, again
                    // because text is taken as the starting value. This is what makes the option
                    // required.
                    if (invocation.format == ListExport::Format::text)
                        return Tr::tr("export needs --format json, csv or markdown");
                    return noWords(invocation, words);
                }},
        Command{u"alerts"_s,
                u"[RULE on|off]"_s,
                Tr::tr("print each alert rule with on or off, or switch one: saved (saved CVEs\n"
                       "heating up), kev (known exploited entering the top ten), top (a new #1),\n"
                       "watch (CVEs on the watch list heating up), digest (what changed overnight,\n"
                       "once a morning)"),
                {},
                Subcommand::alerts,
                [](Invocation& invocation, const QStringList& words) -> QString {
                    // Without words nothing is set, which leaves the rule empty and stands for
                    // printing the rules.
                    if (words.isEmpty())
                        return {};
                    // The rule's name is checked before the switch, so "alerts foo" is told which
                    // rules exist and not that it lacks on or off. The names come from
                    // alertRules(), so the message follows that list.
                    if (!alertRuleNamed(words.first())) {
                        QStringList names;
                        for (const AlertRule& rule : alertRules())
                            names.append(rule.name);
                        //: %1 is what the user gave, %2 the rules' names
                        return Tr::tr("no alert rule %1: the rules are %2")
                            .arg(words.first(), names.join(Tr::tr(", ")));
                    }
                    // Exactly two words, with on and off in lower case: "alerts kev", "alerts kev
                    // ON" and "alerts kev on now" all end here, while "alerts kev on" sets the
                    // rule to kev and ruleOn to true.
                    if (words.size() != 2 || (words.at(1) != u"on"_s && words.at(1) != u"off"_s))
                        //: %1 is an alert rule's name; "on" and "off" are typed as they stand
                        return Tr::tr("alerts %1 needs on or off").arg(words.first());
                    invocation.rule = words.first();
                    invocation.ruleOn = words.at(1) == u"on"_s;
                    return {};
                }},
        Command{u"check"_s,
                {},
                Tr::tr("fetch the list once as the background does, keep it, post the alerts it\n"
                       "calls for and end (the user timer runs this every 30 minutes)"),
                {Option{u"--repeat"_s,
                        {},
                        {},
                        Tr::tr("check again every 30 minutes until no alert rule is on"),
                        {},
                        [](Invocation& invocation, const QString&) {
                            invocation.repeat = true;
                            return QString();
                        }}},
                Subcommand::check,
                noWords},
        Command{u"watch"_s,
                u"[add WORD...|remove WORD...|suggest]"_s,
                Tr::tr("print the watch list, one word a line, or add or remove words: products,\n"
                       "vendors or packages whose CVEs the Watched filter keeps; suggest prints the\n"
                       "names of software installed here that today's list names, each with its CVEs"),
                {},
                Subcommand::watch,
                [](Invocation& invocation, const QStringList& words) -> QString {
                    // No words leaves watchAction unset, which stands for printing the watch list.
                    if (words.isEmpty())
                        return {};
                    const QString action = words.first();
                    // Handled before add and remove because it takes no words, where those need at
                    // least one.
                    if (action == u"suggest"_s) {
                        invocation.watchAction = action;
                        return noWords(invocation, words.mid(1));
                    }
                    if (action != u"add"_s && action != u"remove"_s)
                        //: %1 is what the user gave; "add", "remove" and "suggest" are typed as they stand
                        return Tr::tr("watch takes add, remove or suggest, not %1").arg(action);
                    if (words.size() < 2)
                        //: %1 is add or remove, as typed
                        return Tr::tr("watch %1 needs at least one word").arg(action);
                    invocation.watchAction = action;
                    // The words after the action stay separate, unlike those of search: "watch add
                    // openssl nginx" keeps two entries, "openssl" and "nginx".
                    invocation.watchWords = words.mid(1);
                    return {};
                }},
    };

    // Shared by --screen and -VexloScreen so that both fill the same field. The value is stored
    // unchecked; the names listed with --screen do not limit what is accepted here.
    const auto screen = [](Invocation& invocation, const QString& value) {
        invocation.launch.screen = value;
        return QString();
    };
    d.options = {
        Option{u"--service"_s,
               {},
               u"URL"_s,
               Tr::tr("the service's address: https, or plain http on a loopback host\n"
                      "(default: the environment's VEXLO_SERVICE_URL, then the build's)"),
               {},
               [](Invocation& invocation, const QString& value) {
                   if (value.isEmpty())
                       return Tr::tr("--service needs an address");
                   // Stored as typed; only an empty address has been refused at this point.
                   invocation.service = value;
                   return QString();
               }},
        Option{u"--demo"_s,
               {},
               {},
               Tr::tr("show the fixed demo content (also -VexloDemo YES)"),
               {},
               [](Invocation& invocation, const QString&) {
                   invocation.launch.demo = true;
                   return QString();
               }},
        Option{
            u"--screen"_s,
            {},
            u"NAME"_s,
            Tr::tr("in demo mode, open on today, detail, map, saved or settings\n(also -VexloScreen NAME)"),
            {u"today"_s, u"detail"_s, u"map"_s, u"saved"_s, u"settings"_s},
            screen},
        Option{u"--version"_s,
               u"-V"_s,
               {},
               Tr::tr("print the version"),
               {},
               [](Invocation& invocation, const QString&) {
                   // Version and help are options that set the subcommand itself, which is why
                   // neither has an entry among the commands.
                   invocation.subcommand = Subcommand::version;
                   return QString();
               }},
        Option{u"--help"_s,
               u"-h"_s,
               {},
               Tr::tr("show this help"),
               {},
               [](Invocation& invocation, const QString&) {
                   invocation.subcommand = Subcommand::help;
                   return QString();
               }},
        // The argument domain's forms of the launch switches; a word that is no flag changes nothing.
        Option{u"-VexloDemo"_s,
               {},
               u"YES|NO"_s,
               {},
               {},
               [](Invocation& invocation, const QString& value) {
                   // A word that is no flag leaves an earlier choice standing: after --demo,
                   // "-VexloDemo maybe" keeps the demo on, while NO turns it off.
                   if (const std::optional<bool> demo = LaunchOverrides::flag(value))
                       invocation.launch.demo = *demo;
                   return QString();
               },
               Reach::unlisted},
        Option{u"-VexloScreen"_s, {}, u"NAME"_s, {}, {}, screen, Reach::unlisted},
        // The D-Bus service file's Exec line: the bus starts the application for a search or a call.
        Option{u"--gapplication-service"_s,
               {},
               {},
               {},
               {},
               [](Invocation& invocation, const QString&) {
                   invocation.busService = true;
                   return QString();
               },
               Reach::unlisted},
        Option{u"--replace-service"_s,
               {},
               {},
               {},
               {},
               [](Invocation& invocation, const QString&) {
                   invocation.replacesService = true;
                   return QString();
               },
               Reach::windowProgram},
        Option{u"--resume-search"_s,
               {},
               u"TEXT"_s,
               {},
               {},
               [](Invocation& invocation, const QString& value) {
                   // Kept exactly as given, without trimming, and an empty text is accepted.
                   invocation.resumedSearch = value;
                   return QString();
               },
               Reach::windowProgram},
    };
    // Has to follow the assignment above, which replaces the whole list.
    d.options += toolkitOptions();

    // These are texts for the reader and set no path. If the program starts keeping a file
    // elsewhere, its line here has to be changed by hand.
    d.files = {
        {u"$XDG_CONFIG_HOME/vexlo.conf"_s,
         Tr::tr(
             "the saved CVEs, the alert rules, the watch list and the other settings (default ~/.config)")},
        {u"$XDG_CACHE_HOME/vexlo/Snapshot/pulse.json"_s,
         Tr::tr("the last good list, shown when the service cannot be reached (default ~/.cache)")},
        {u"$XDG_CACHE_HOME/vexlo/Snapshot/board.json"_s, Tr::tr("the last good board of reports")},
        {u"$XDG_CACHE_HOME/vexlo/SearchIndex.json"_s, Tr::tr("what desktop search finds")},
        {u"$XDG_DATA_HOME/vexlo/history.sqlite"_s,
         Tr::tr(
             "every list fetched, by the hour for 30 days and by the day for 400 (default ~/.local/share)")},
        {u"$XDG_STATE_HOME/vexlo/state"_s,
         Tr::tr(
             "when the window was last looked at, what the alerts last saw, muted CVEs and when to try the "
             "service again (default ~/.local/state)")},
        {u"$XDG_STATE_HOME/vexlo/window.conf"_s, Tr::tr("where the window was on each screen")},
        {u"$XDG_CONFIG_HOME/systemd/user/"_s,
         Tr::tr("the links that enable the background check's timer while an alert rule is on")},
        {u"$XDG_CONFIG_HOME/autostart/"_s,
         Tr::tr("where no user service manager runs: the entry that starts the background check at login")},
    };
    d.seeAlso = {u"gdbus(1)"_s, u"systemctl(1)"_s, u"xdg-open(1)"_s, documentsFolder() + u"/README.md"_s,
                 documentsFolder() + u"/json-output.md"_s};
    return d;
}

} // namespace

// The build has to define the macro as a string literal, since QStringLiteral takes nothing else.
// The help text in make() uses the same macro, so both name one folder.
QString documentsFolder()
{
    return QStringLiteral(VEXLO_DOCUMENTS_FOLDER);
}

const Description& description()
{
    // Built once, on the first call, and safe to reach from several threads at that moment, as the
    // language guarantees for local statics. Translators must be installed before that first call:
    // the texts are fixed then, and a later change of language does not reach them. The reference
    // stays valid until the program ends.
    static const Description described = make();
    return described;
}

} // namespace CommandLine

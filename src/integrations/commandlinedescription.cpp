#include "commandlinedescription.h"

#include "intents.h"

#include <QDateTime>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace CommandLine {

namespace {

// The machine formats first: the one a bare --format completes to without text's limits.
QStringList listFormats()
{
    return {u"json"_s, u"csv"_s, u"markdown"_s, u"text"_s};
}

QString readFormat(Invocation& invocation, const QString& value)
{
    const std::optional<ListExport::Format> format = ListExport::formatNamed(value);
    if (!format)
        return u"--format must be text, json, csv or markdown, not "_s + value;
    invocation.format = *format;
    return {};
}

// A whole number in [minimum, maximum], or the error that names the option and its range.
std::optional<qint64> readNumber(const QString& option, const QString& value, qint64 minimum, qint64 maximum,
                                 QString& error)
{
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    if (ok && number >= minimum && number <= maximum)
        return number;
    error = option + u" must be a whole number from %1 to %2, not "_s.arg(minimum).arg(maximum) + value;
    return std::nullopt;
}

// A day (its midnight, UTC) or a minute in UTC: "2025-01-08" or "2025-01-08T06:30Z".
QString readSince(Invocation& invocation, const QString& value)
{
    static const QRegularExpression form(u"^\\d{4}-\\d{2}-\\d{2}(T\\d{2}:\\d{2}Z)?$"_s);
    QDateTime time;
    if (form.match(value).hasMatch()) {
        time = value.size() == 10 ? QDateTime::fromString(value, u"yyyy-MM-dd"_s)
                                  : QDateTime::fromString(value.chopped(1), u"yyyy-MM-ddTHH:mm"_s);
        time.setTimeSpec(Qt::UTC);
    }
    if (!time.isValid())
        return u"--since must be a day (yyyy-MM-dd) or a time in UTC (yyyy-MM-ddTHH:MMZ), not "_s + value;
    invocation.since = Time(std::chrono::milliseconds(time.toMSecsSinceEpoch()));
    return {};
}

QString noWords(Invocation&, const QStringList& words)
{
    return words.isEmpty() ? QString() : u"too many arguments: "_s + words.join(u' ');
}

// The one word of save, open and history.
std::function<QString(Invocation&, const QStringList&)> oneWord(const QString& missing)
{
    return [missing](Invocation& invocation, const QStringList& words) -> QString {
        if (words.isEmpty() || (words.size() == 1 && words.first().trimmed().isEmpty()))
            return missing;
        if (words.size() != 1)
            return u"too many arguments: "_s + words.join(u' ');
        invocation.text = words.first().trimmed();
        return {};
    };
}

// Options of the toolkit that QGuiApplication reads and removes itself: kept as given, for it.
QList<Option> toolkitOptions()
{
    QList<Option> options;
    const auto keep = [](const QString& name, bool takesValue) {
        return [name, takesValue](Invocation& invocation, const QString& value) -> QString {
            invocation.toolkit.append(name);
            if (takesValue)
                invocation.toolkit.append(value);
            return {};
        };
    };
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
                              invocation.toolkit.append(u"-qmljsdebugger="_s + value);
                              return {};
                          },
                          Reach::unlisted});
    return options;
}

Description make()
{
    Description d{
        u"vexlo"_s,
        u"see which CVEs the security world is talking about right now"_s,
        {u"Shows which CVEs the security world is talking about right now. Without a command it opens\n"
         u"the window."_s},
        {},
        {u"search and suggest print one CVE a line: the identifier, a tab and its status."_s,
         u"trending, search, suggest and export first fetch the list when the one kept is more than\n"
         u"two minutes old, and use the kept one when the service cannot be reached."_s,
         u"FORMAT is text, json, csv or markdown. JSON documents carry a version field; their fields\n"
         u"are described in " VEXLO_DOCUMENTS_FOLDER "/json-output.md.\n"
         u"CSV has a header row, and a cell that a spreadsheet would take for a formula starts with '.\n"
         u"Every list fetched is kept by the hour for 30 days and by the day for 400 days in\n"
         u"$XDG_DATA_HOME/vexlo/history.sqlite, which history reads."_s},
        {},
        u"0 done, also when a document (export, trending, changes, history with a format) is empty; "
        u"1 the service gave nothing to show, search, watch remove or unsave matched nothing, or a save "
        u"or a write could not be done; 2 bad arguments. check exits 0 after a run or a skip (metered, "
        u"offline, nothing to alert) and 1 when the service failed."_s,
        {{u"VEXLO_SERVICE_URL"_s, u"the service's address when --service is not given"_s}},
    };

    d.commands = {
        Command{u"trending"_s,
                {},
                u"print today's top N trending CVEs (N from 1 to 20, default 5)"_s,
                {Option{u"--count"_s,
                        {},
                        u"N"_s,
                        u"how many CVEs to print, from 1 to 20"_s,
                        {},
                        [](Invocation& invocation, const QString& value) {
                            QString error;
                            if (const std::optional<qint64> count =
                                    readNumber(u"--count"_s, value, TrendingCVEsIntent::minimumCount,
                                               TrendingCVEsIntent::maximumCount, error))
                                invocation.count = *count;
                            return error;
                        }},
                 Option{u"--all"_s,
                        {},
                        {},
                        u"print the whole list (json, csv and markdown only)"_s,
                        {},
                        [](Invocation& invocation, const QString&) {
                            invocation.all = true;
                            return QString();
                        }},
                 Option{u"--format"_s,
                        {},
                        u"FORMAT"_s,
                        u"how to print it (default text)"_s,
                        listFormats(),
                        readFormat}},
                Subcommand::trending,
                [](Invocation& invocation, const QStringList& words) {
                    if (invocation.all && invocation.format == ListExport::Format::text)
                        return u"--all needs --format json, csv or markdown"_s;
                    return noWords(invocation, words);
                }},
        Command{u"search"_s,
                u"TEXT"_s,
                u"print the CVEs on today's list that match TEXT"_s,
                {},
                Subcommand::search,
                [](Invocation& invocation, const QStringList& words) {
                    invocation.text = words.join(u' ').trimmed();
                    return invocation.text.isEmpty() ? u"search needs the text to look for"_s : QString();
                }},
        Command{u"suggest"_s,
                {},
                u"print the suggested CVEs: saved ones first, then the top of the list"_s,
                {},
                Subcommand::suggest},
        Command{u"save"_s,
                u"ID"_s,
                u"save a CVE"_s,
                {},
                Subcommand::save,
                oneWord(u"save needs a CVE identifier"_s)},
        Command{u"unsave"_s,
                u"ID"_s,
                u"take a CVE off the saved list"_s,
                {},
                Subcommand::unsave,
                oneWord(u"unsave needs a CVE identifier"_s)},
        Command{u"open"_s,
                u"ID|URL"_s,
                u"open the window on a CVE or on a vexlo link"_s,
                {},
                Subcommand::open,
                oneWord(u"open needs a CVE identifier or a link"_s),
                true},
        Command{u"map"_s, {}, u"open the window on the pulse map"_s, {}, Subcommand::map, {}, true},
        Command{u"history"_s,
                u"ID"_s,
                u"print the CVE's days on the list as this device kept them: the best rank\n"
                u"and the peak signals of each of the last N days"_s,
                {Option{u"--days"_s,
                        {},
                        u"N"_s,
                        u"how many days back, from 1 to 400 (default 30)"_s,
                        {},
                        [](Invocation& invocation, const QString& value) {
                            QString error;
                            if (const std::optional<qint64> days = readNumber(
                                    u"--days"_s, value, minimumHistoryDays, maximumHistoryDays, error))
                                invocation.days = *days;
                            return error;
                        }},
                 Option{u"--format"_s,
                        {},
                        u"FORMAT"_s,
                        u"how to print them (default text)"_s,
                        listFormats(),
                        readFormat}},
                Subcommand::history,
                oneWord(u"history needs a CVE identifier"_s)},
        Command{u"changes"_s,
                {},
                u"print what changed on the list as this device kept it: CVEs that became known\n"
                u"exploited, broke out, are new, jumped in EPSS, climbed or left the top ten"_s,
                {Option{u"--since"_s,
                        {},
                        u"TIME"_s,
                        u"from this day (yyyy-MM-dd) or time (yyyy-MM-ddTHH:MMZ), in UTC\n"
                        u"(default: since the window was last looked at, else the last 24 hours)"_s,
                        {},
                        readSince},
                 Option{u"--hours"_s,
                        {},
                        u"N"_s,
                        u"over the last N hours, from 1 to 720"_s,
                        {},
                        [](Invocation& invocation, const QString& value) {
                            QString error;
                            if (const std::optional<qint64> hours = readNumber(
                                    u"--hours"_s, value, minimumChangesHours, maximumChangesHours, error))
                                invocation.hours = *hours;
                            return error;
                        }},
                 Option{u"--format"_s,
                        {},
                        u"FORMAT"_s,
                        u"text, json or markdown (default text)"_s,
                        {u"json"_s, u"markdown"_s, u"text"_s},
                        readFormat}},
                Subcommand::changes,
                [](Invocation& invocation, const QStringList& words) {
                    if (invocation.since && invocation.hours)
                        return u"--since and --hours cannot go together"_s;
                    if (invocation.format == ListExport::Format::csv)
                        return u"changes prints text, json or markdown, not csv"_s;
                    return noWords(invocation, words);
                }},
        Command{u"export"_s,
                {},
                u"write today's list as filtered and searched, to FILE or standard output"_s,
                {Option{u"--format"_s,
                        {},
                        u"FORMAT"_s,
                        u"json, csv or markdown (required)"_s,
                        {u"json"_s, u"csv"_s, u"markdown"_s},
                        readFormat},
                 Option{u"--filter"_s,
                        {},
                        u"FILTER"_s,
                        u"the list's filter (default all)"_s,
                        {u"all"_s, u"rising"_s, u"exploited"_s, u"saved"_s},
                        [](Invocation& invocation, const QString& value) {
                            const std::optional<ListFilter> filter = ListFilterText::fromRawValue(value);
                            if (!filter)
                                return u"--filter must be all, rising, exploited or saved, not "_s + value;
                            invocation.filter = *filter;
                            return QString();
                        }},
                 Option{u"--search"_s,
                        {},
                        u"TEXT"_s,
                        u"keep the CVEs that match TEXT"_s,
                        {},
                        [](Invocation& invocation, const QString& value) {
                            invocation.search = value.trimmed();
                            return QString();
                        }},
                 Option{u"--output"_s,
                        {},
                        u"FILE"_s,
                        u"the file to replace, whole"_s,
                        {},
                        [](Invocation& invocation, const QString& value) {
                            if (value.isEmpty())
                                return u"--output needs a file name"_s;
                            invocation.output = value;
                            return QString();
                        }}},
                Subcommand::exportList,
                [](Invocation& invocation, const QStringList& words) {
                    if (invocation.format == ListExport::Format::text)
                        return u"export needs --format json, csv or markdown"_s;
                    return noWords(invocation, words);
                }},
        Command{u"alerts"_s,
                u"[RULE on|off]"_s,
                u"print each alert rule with on or off, or switch one: saved (saved CVEs\n"
                u"heating up), kev (known exploited entering the top ten), top (a new #1)"_s,
                {},
                Subcommand::alerts,
                [](Invocation& invocation, const QStringList& words) -> QString {
                    if (words.isEmpty())
                        return {};
                    if (!alertRuleNamed(words.first())) {
                        QStringList names;
                        for (const AlertRule& rule : alertRules())
                            names.append(rule.name);
                        return u"no alert rule %1: the rules are %2"_s.arg(words.first(),
                                                                           names.join(u", "_s));
                    }
                    if (words.size() != 2 || (words.at(1) != u"on"_s && words.at(1) != u"off"_s))
                        return u"alerts %1 needs on or off"_s.arg(words.first());
                    invocation.rule = words.first();
                    invocation.ruleOn = words.at(1) == u"on"_s;
                    return {};
                }},
        Command{u"check"_s,
                {},
                u"fetch the list once as the background does, keep it, post the alerts it\n"
                u"calls for and end (the user timer runs this every 30 minutes)"_s,
                {Option{u"--repeat"_s,
                        {},
                        {},
                        u"check again every 30 minutes until no alert rule is on"_s,
                        {},
                        [](Invocation& invocation, const QString&) {
                            invocation.repeat = true;
                            return QString();
                        }}},
                Subcommand::check,
                noWords},
        Command{u"watch"_s,
                u"[add WORD...|remove WORD...]"_s,
                u"print the watch list, one word a line, or add or remove words: products,\n"
                u"vendors or packages whose CVEs the Watched filter keeps"_s,
                {},
                Subcommand::watch,
                [](Invocation& invocation, const QStringList& words) -> QString {
                    if (words.isEmpty())
                        return {};
                    const QString action = words.first();
                    if (action != u"add"_s && action != u"remove"_s)
                        return u"watch takes add or remove, not %1"_s.arg(action);
                    if (words.size() < 2)
                        return u"watch %1 needs at least one word"_s.arg(action);
                    invocation.watchAction = action;
                    invocation.watchWords = words.mid(1);
                    return {};
                }},
    };

    const auto screen = [](Invocation& invocation, const QString& value) {
        invocation.launch.screen = value;
        return QString();
    };
    d.options = {
        Option{u"--service"_s,
               {},
               u"URL"_s,
               u"the service's address: https, or plain http on a loopback host\n"
               u"(default: the environment's VEXLO_SERVICE_URL, then the build's)"_s,
               {},
               [](Invocation& invocation, const QString& value) {
                   if (value.isEmpty())
                       return u"--service needs an address"_s;
                   invocation.service = value;
                   return QString();
               }},
        Option{u"--demo"_s,
               {},
               {},
               u"show the fixed demo content (also -VexloDemo YES)"_s,
               {},
               [](Invocation& invocation, const QString&) {
                   invocation.launch.demo = true;
                   return QString();
               }},
        Option{u"--screen"_s,
               {},
               u"NAME"_s,
               u"in demo mode, open on today, detail, map, saved or settings\n(also -VexloScreen NAME)"_s,
               {u"today"_s, u"detail"_s, u"map"_s, u"saved"_s, u"settings"_s},
               screen},
        Option{u"--version"_s,
               u"-V"_s,
               {},
               u"print the version"_s,
               {},
               [](Invocation& invocation, const QString&) {
                   invocation.subcommand = Subcommand::version;
                   return QString();
               }},
        Option{u"--help"_s,
               u"-h"_s,
               {},
               u"show this help"_s,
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
                   invocation.resumedSearch = value;
                   return QString();
               },
               Reach::windowProgram},
    };
    d.options += toolkitOptions();

    d.files = {
        {u"$XDG_CONFIG_HOME/vexlo.conf"_s,
         u"the saved CVEs, the alert rules, the watch list and the other settings (default ~/.config)"_s},
        {u"$XDG_CACHE_HOME/vexlo/Snapshot/pulse.json"_s,
         u"the last good list, shown when the service cannot be reached (default ~/.cache)"_s},
        {u"$XDG_CACHE_HOME/vexlo/Snapshot/board.json"_s, u"the last good board of reports"_s},
        {u"$XDG_CACHE_HOME/vexlo/SearchIndex.json"_s, u"what desktop search finds"_s},
        {u"$XDG_DATA_HOME/vexlo/history.sqlite"_s,
         u"every list fetched, by the hour for 30 days and by the day for 400 (default ~/.local/share)"_s},
        {u"$XDG_STATE_HOME/vexlo/state"_s,
         u"when the window was last looked at, what the alerts last saw, muted CVEs and when to try the "
         u"service again (default ~/.local/state)"_s},
        {u"$XDG_STATE_HOME/vexlo/window.conf"_s, u"where the window was on each screen"_s},
        {u"$XDG_CONFIG_HOME/systemd/user/"_s,
         u"the links that enable the background check's timer while an alert rule is on"_s},
        {u"$XDG_CONFIG_HOME/autostart/"_s,
         u"where no user service manager runs: the entry that starts the background check at login"_s},
    };
    d.seeAlso = {u"gdbus(1)"_s, u"systemctl(1)"_s, u"xdg-open(1)"_s, documentsFolder() + u"/README.md"_s,
                 documentsFolder() + u"/json-output.md"_s};
    return d;
}

} // namespace

QString documentsFolder()
{
    return QStringLiteral(VEXLO_DOCUMENTS_FOLDER);
}

const Description& description()
{
    static const Description described = make();
    return described;
}

} // namespace CommandLine

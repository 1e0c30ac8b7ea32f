#include "commandline.h"

#include "commandlinehelp.h"
#include "cveentity.h"
#include "feed/dates.h"
#include "insight/watchsuggest.h"
#include "insight/watchword.h"
#include "intents.h"
#include "language/language.h"
#include "model/appmodel.h"
#include "model/changesreading.h"
#include "model/deeplink.h"
#include "model/listops.h"
#include "service/installedsoftware.h"
#include "service/outputfile.h"
#include "service/vexloclient.h"
#include "terminaltext.h"

#include <algorithm>
#include <array>
#include <limits>
#include <QCoreApplication>
#include <QFileDevice>
#include <QFileInfo>
#include <QTextStream>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};
} // namespace

namespace {

QString notAnIdentifier(const QString& text)
{
    //: %1 is what the user typed
    return Tr::tr("%1 is not a CVE identifier").arg(text);
}

using CommandLine::Command;
using CommandLine::Description;
using CommandLine::Option;
using CommandLine::Program;
using CommandLine::Reach;

bool reaches(const Option& option, Program program)
{
    return option.reach != Reach::windowProgram || program == Program::window;
}

bool named(const Option& option, QStringView name)
{
    return option.name == name || (!option.shortName.isEmpty() && option.shortName == name);
}

const Option* optionIn(const QList<Option>& options, QStringView name, Program program)
{
    for (const Option& option : options) {
        if (named(option, name) && reaches(option, program))
            return &option;
    }
    return nullptr;
}

// The entry that says how `name` is written: the options every command takes first, then the
// commands' own (an option's name takes a value everywhere or nowhere).
const Option* anyOption(const Description& d, QStringView name, Program program)
{
    if (const Option* option = optionIn(d.options, name, program))
        return option;
    for (const Command& command : d.commands) {
        if (const Option* option = optionIn(command.options, name, program))
            return option;
    }
    return nullptr;
}

const Command* commandNamed(const Description& d, QStringView name)
{
    for (const Command& command : d.commands) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

// "the trending command", "the trending, history and export commands".
QString belongsTo(const Description& d, const QString& option)
{
    QStringList names;
    for (const Command& command : d.commands) {
        if (optionIn(command.options, option, Program::window))
            names.append(command.name);
    }
    if (names.size() == 1)
        //: %1 is an option such as --count, %2 the one command that takes it
        return Tr::tr("%1 belongs to the %2 command").arg(option, names.first());
    const QString last = names.takeLast();
    //: %1 is an option such as --count, %2 a list of commands ("trending, history"), %3 the last one
    return Tr::tr("%1 belongs to the %2 and %3 commands").arg(option, names.join(Tr::tr(", ")), last);
}

bool looksLikeURL(const QString& argument)
{
    const qsizetype colon = argument.indexOf(u':');
    // "x:" alone is no scheme worth reading; a scheme is letters first (RFC 3986).
    if (colon < 2 || !argument.at(0).isLetter())
        return false;
    const QUrl url(argument, QUrl::StrictMode);
    return url.isValid() && !url.scheme().isEmpty();
}

struct Given
{
    const Option* option;
    QString name;
    QString value;
};

} // namespace

CommandLine::Parsed CommandLine::parse(const QStringList& arguments, Program program)
{
    const Description& d = description();
    QList<Given> given;
    QStringList words;
    bool endOfOptions = false;
    // Whether the first word came before `--`: only then may it be a launcher's URL.
    bool firstWordIsOpen = false;

    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (endOfOptions || !argument.startsWith(u'-') || argument == u"-"_s) {
            if (words.isEmpty())
                firstWordIsOpen = !endOfOptions;
            words.append(argument);
            continue;
        }
        if (argument == u"--"_s) {
            endOfOptions = true;
            continue;
        }
        const qsizetype equals = argument.indexOf(u'=');
        const QString name = equals < 0 ? argument : argument.left(equals);
        const Option* option = anyOption(d, name, program);
        if (!option || (option->value.isEmpty() && equals >= 0))
            //: %1 is what the user typed
            return {std::nullopt, Tr::tr("unknown option %1").arg(argument)};
        if (option->name == u"--help"_s)
            return {Invocation{.subcommand = Subcommand::help}, {}};
        if (option->name == u"--version"_s)
            return {Invocation{.subcommand = Subcommand::version}, {}};
        QString value;
        if (!option->value.isEmpty()) {
            if (equals >= 0)
                value = argument.mid(equals + 1);
            else if (i + 1 < arguments.size())
                value = arguments[++i];
            else
                //: %1 is an option such as --count
                return {std::nullopt, Tr::tr("%1 needs a value").arg(argument)};
            const bool again = std::any_of(given.begin(), given.end(),
                                           [&](const Given& earlier) { return earlier.option == option; });
            if (again) {
                //: %1 is an option of the command line, such as --count.
                const QString twice = QCoreApplication::translate("CommandLine", "%1 is given twice");
                return {std::nullopt, twice.arg(name)};
            }
        }
        given.append({option, name, value});
    }

    const Command* command = nullptr;
    if (!words.isEmpty()) {
        command = commandNamed(d, words.first());
        // A desktop launcher's `vexlo URL`.
        if (!command && firstWordIsOpen && looksLikeURL(words.first())) {
            if (DeepLink::isAddress(words.first())) {
                command = commandNamed(d, u"open");
            } else {
                words.removeFirst();
                if (!words.isEmpty())
                    command = commandNamed(d, words.first());
            }
        } else if (command) {
            words.removeFirst();
        }
        if (!command && !words.isEmpty())
            //: %1 is what the user typed
            return {std::nullopt, Tr::tr("unknown command %1").arg(words.first())};
    }

    Invocation invocation;
    invocation.subcommand = command ? command->subcommand : Subcommand::window;
    for (const Given& option : given) {
        const Option* entry = optionIn(d.options, option.name, program);
        if (!entry && command)
            entry = optionIn(command->options, option.name, program);
        if (!entry)
            return {std::nullopt, belongsTo(d, option.option->name)};
        if (const QString error = entry->read(invocation, option.value); !error.isEmpty())
            return {std::nullopt, error};
    }
    const QString error = command && command->finish ? command->finish(invocation, words)
                          : words.isEmpty()          ? QString()
                                                     : Tr::tr("too many arguments: %1").arg(words.join(u' '));
    if (!error.isEmpty())
        return {std::nullopt, error};
    return {invocation, {}};
}

QStringList CommandLine::windowOptions(const Invocation& invocation)
{
    QStringList options = invocation.toolkit;
    if (!invocation.service.isEmpty())
        options << u"--service"_s << invocation.service;
    if (invocation.launch.demo)
        options << u"-VexloDemo"_s << (*invocation.launch.demo ? u"YES"_s : u"NO"_s);
    if (invocation.launch.screen)
        options << u"--screen"_s << *invocation.launch.screen;
    return options;
}

QString CommandLine::usage()
{
    return CommandLineHelp::helpText();
}

QString CommandLine::hint()
{
    return Tr::tr("Try 'vexlo --help' for more information.");
}

bool CommandLine::showsWindow(Subcommand subcommand)
{
    if (subcommand == Subcommand::window)
        return true;
    const QList<Command>& commands = description().commands;
    return std::any_of(commands.begin(), commands.end(), [subcommand](const Command& command) {
        return command.subcommand == subcommand && command.showsWindow;
    });
}

namespace {

int writeFailed(QTextStream& out, QTextStream& err)
{
    // The system's words when the stream can give them (a full disk, a closed descriptor).
    const auto* file = qobject_cast<const QFileDevice*>(out.device());
    const QString reason = file && file->error() != QFileDevice::NoError
                               ? file->errorString()
                               : QCoreApplication::translate("CommandLine", "the output was cut short");
    err << QCoreApplication::translate("CommandLine", "vexlo: couldn't write to standard output: %1")
               .arg(reason)
        << '\n';
    err.flush();
    return CommandLine::exitFailed;
}

} // namespace

int CommandLine::print(QTextStream& out, QTextStream& err, const QString& text)
{
    out << text;
    out.flush();
    if (out.status() == QTextStream::Ok)
        return exitOK;
    return writeFailed(out, err);
}

int CommandLine::print(QTextStream& out, QTextStream& err, const QByteArray& utf8)
{
    out.flush();
    QIODevice* device = out.device();
    if (!device || out.status() != QTextStream::Ok)
        return print(out, err, QString::fromUtf8(utf8));
    auto* file = qobject_cast<QFileDevice*>(device);
    if (device->write(utf8) == utf8.size() && (!file || file->flush()))
        return exitOK;
    out.setStatus(QTextStream::WriteFailed);
    return writeFailed(out, err);
}

// The message may quote arguments, so it is made inert before it reaches the terminal. Returns the
// exit status so that callers can report and return in one statement.
int CommandLine::usageError(QTextStream& err, const QString& message)
{
    err << "vexlo: " << TerminalText::inert(message) << '\n' << hint() << '\n';
    err.flush();
    return exitUsage;
}

namespace {

// Reports no failure: the list may still be empty afterwards, so callers look at the model before
// they print.
QCoro::Task<> refreshIfStale(AppModel& model, Time now)
{
    if (TrendingCVEsIntent::needsRefresh(model.lastSuccess(), now))
        co_await model.refresh(false);
}

// To standard output, or to the file named by --output, as `>` would reach it.
int writeDocument(const QByteArray& document, const QString& output, QTextStream& out, QTextStream& err)
{
    if (output.isEmpty())
        return CommandLine::print(out, err, document);
    if (const OutputFile::Outcome written = OutputFile::write(output, document); !written) {
        err << QCoreApplication::translate("CommandLine", "vexlo: couldn't write %1: %2")
                   .arg(TerminalText::inert(output), OutputFile::reason(written))
            << '\n';
        err.flush();
        return CommandLine::exitFailed;
    }
    return CommandLine::exitOK;
}

// No list to show: the client's own words for what went wrong in this run, where it has them.
int unavailable(const AppModel& model, QTextStream& err)
{
    QString said =
        model.problem() ? TerminalText::inert(*model.problem()) : IntentError::unavailable().message();
    // The offline text promises the last pulse, and there is none to show.
    if (said == VexloClient::Failure::offline().errorDescription())
        said = Tr::tr("You're offline, and this device has kept no list yet.");
    err << said << '\n';
    err.flush();
    return CommandLine::exitFailed;
}

// A list is shown though this run's refresh failed: what failed, and how old the kept list is
// (a list made of the board alone has no kept pulse to date).
void sayKeptList(const AppModel& model, Time now, QTextStream& err)
{
    if (!model.problem())
        return;
    if (!model.lastSuccess()) {
        err << TerminalText::inert(*model.problem()) << '\n';
        err.flush();
        return;
    }
    const qint64 minutes = std::max<qint64>(
        0, std::chrono::duration_cast<std::chrono::minutes>(now - *model.lastSuccess()).count());
    const int shown = int(std::min<qint64>(minutes, std::numeric_limits<int>::max()));
    err << TerminalText::inert(*model.problem()) << '\n';
    if (shown < 120)
        err << QCoreApplication::translate("CommandLine", "vexlo: showing the list kept %n minute(s) ago",
                                           nullptr, shown);
    else if (shown < 48 * 60)
        err << QCoreApplication::translate("CommandLine", "vexlo: showing the list kept %n hour(s) ago",
                                           nullptr, shown / 60);
    else {
        // Computed beforehand: Qt 6.4's lupdate never returns from brackets in a count argument
        // (no upstream report found; inline it again once lupdate from Qt 6.5 gets through).
        const int days = shown / (24 * 60);
        err << QCoreApplication::translate("CommandLine", "vexlo: showing the list kept %n day(s) ago",
                                           nullptr, days);
    }
    err << '\n';
    err.flush();
}

ListExport::ListContext listContext(const AppModel& model, ListFilter filter, const QString& search)
{
    return {model.pulse() ? model.pulse()->knownAsOf() : std::nullopt, filter, search, model.saved(),
            model.watchMatches()};
}

// Why the history can be neither read nor kept, in words; none when it can.
std::optional<QString> historyProblem(const HistoryStore& store)
{
    switch (store.problem()) {
    case HistoryStore::Problem::none:
    case HistoryStore::Problem::movedAside:
        return std::nullopt;
    case HistoryStore::Problem::noLocation:
        if (store.filePath().isEmpty())
            //: Why the history is unavailable
            return Tr::tr("the system names no folder for it");
        //: Why the history is unavailable; %1 is a folder
        return Tr::tr("the folder %1 can't be made")
            .arg(TerminalText::inert(QFileInfo(store.filePath()).absolutePath()));
    case HistoryStore::Problem::newerVersion:
        //: Why the history is unavailable; %1 is a file
        return Tr::tr("%1 was written by a newer version of vexlo")
            .arg(TerminalText::inert(store.filePath()));
    case HistoryStore::Problem::cannotOpen:
    case HistoryStore::Problem::writeFailed:
        //: Why the history is unavailable; %1 is a file, %2 what SQLite says went wrong
        return Tr::tr("%1: %2").arg(TerminalText::inert(store.filePath()), store.problemReason());
    }
    return std::nullopt;
}

void sayHistoryUnavailable(const QString& problem, QTextStream& err)
{
    //: %1 says why, such as "/home/me/.local/share/vexlo/history.sqlite: disk I/O error"
    err << Tr::tr("vexlo: history unavailable: %1").arg(problem) << '\n';
    err.flush();
}

// Said by the run that found it: a damaged history was moved aside and a new one begun.
void sayMovedAside(const HistoryStore& store, QTextStream& err)
{
    if (store.problem() != HistoryStore::Problem::movedAside)
        return;
    //: %1 is the name the damaged file was given
    err << Tr::tr("vexlo: the history was damaged; it is kept as %1 and a new one is started")
               .arg(TerminalText::inert(store.movedAsidePath()))
        << '\n';
    err.flush();
}

int printHistory(const CommandLine::Invocation& invocation, AppModel& model, Time now, QTextStream& out,
                 QTextStream& err)
{
    const std::optional<QString> id = CVEID::normalized(invocation.text);
    if (!id)
        return CommandLine::usageError(err, notAnIdentifier(invocation.text));
    HistoryStore* store = model.history();
    if (!store) {
        err << Tr::tr("vexlo: demo mode keeps no history") << '\n';
        err.flush();
        return CommandLine::exitFailed;
    }
    // The newest day kept may lie ahead of the device's clock (a simulator's days run faster).
    const Time to = HistoryStore::dayOf(std::max(now, store->newestHour().value_or(now)));
    const Time from = to - std::chrono::days(invocation.days - 1);
    const QList<HistoryDay> days = store->days(*id, from, to + std::chrono::days(1));
    sayMovedAside(*store, err);
    if (const std::optional<QString> problem = historyProblem(*store)) {
        sayHistoryUnavailable(*problem, err);
        return CommandLine::exitFailed;
    }
    // A document is written even when it holds no day: a script reads an empty one, not a failure.
    if (days.isEmpty() && invocation.format == ListExport::Format::text) {
        //: %1 is a CVE identifier
        err << (invocation.days == 1 ? Tr::tr("vexlo: nothing kept about %1 today").arg(*id)
                                     //: %1 is a CVE identifier
                                     : Tr::tr("vexlo: nothing kept about %1 in the last %n days", nullptr,
                                              Language::pluralCount(invocation.days))
                                           .arg(*id))
            << '\n';
        err.flush();
        return CommandLine::exitFailed;
    }
    return writeDocument(
        ListExport::history(invocation.format, days, {*id, store->firstSeen(*id), from, to, QLocale()}),
        QString(), out, err);
}

QString inertLines(const QString& text);

int printChanges(const CommandLine::Invocation& invocation, AppModel& model, Time now, QTextStream& out,
                 QTextStream& err)
{
    HistoryStore* store = model.history();
    if (!store) {
        err << Tr::tr("vexlo: demo mode keeps no history") << '\n';
        err.flush();
        return CommandLine::exitFailed;
    }
    const Time to = ChangesReading::end(*store, now);
    Time from = to - std::chrono::hours(invocation.hours.value_or(24));
    if (invocation.since)
        from = *invocation.since;
    else if (const std::optional<Time> lastLook = model.state().read().lastLook();
             lastLook && !invocation.hours)
        from = *lastLook;
    from = std::min(from, to);
    const QList<Change> rows = ChangesReading::between(*store, from, to, model.cves());
    sayMovedAside(*store, err);
    if (const std::optional<QString> problem = historyProblem(*store)) {
        sayHistoryUnavailable(*problem, err);
        return CommandLine::exitFailed;
    }
    const QByteArray document = ListExport::changes(invocation.format, rows, {from, to, QLocale()});
    if (invocation.format == ListExport::Format::text)
        return CommandLine::print(out, err, inertLines(QString::fromUtf8(document)));
    return writeDocument(document, QString(), out, err);
}

int printEntities(QTextStream& out, QTextStream& err, const QList<CVEEntity>& entities)
{
    QString text;
    for (const CVEEntity& entity : entities)
        text += TerminalText::inert(entity.id) + u'\t' + TerminalText::inert(entity.subtitle) + u'\n';
    return CommandLine::print(out, err, text);
}

// Each line of an action's answer, made inert on its own so the lines stay lines.
QString inertLines(const QString& text)
{
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        line = TerminalText::inert(line);
    return lines.join(u'\n');
}

// "vexlo: MESSAGE" on standard error; the message may quote the caller or the service.
void sayFailure(QTextStream& err, const QString& message)
{
    err << "vexlo: " << TerminalText::inert(message) << '\n';
    err.flush();
}

// Read here and dropped at the end of the run: the names of the installed software are never
// kept, sent or logged.
QCoro::Task<int> printWatchSuggestions(AppModel& model, Time now, QTextStream& out, QTextStream& err)
{
    co_await refreshIfStale(model, now);
    if (model.cves().isEmpty())
        co_return unavailable(model, err);
    sayKeptList(model, now, err);
    const InstalledSoftware::Names installed = co_await InstalledSoftware::read();
    if (installed.databases == 0) {
        sayFailure(err, Tr::tr("no package database to read here (dpkg, rpm, pacman or Flatpak)"));
        co_return CommandLine::exitFailed;
    }
    const QList<WatchSuggest::Suggestion> suggestions =
        WatchSuggest::suggestions(installed.names, model.cves(), model.watchWords());
    if (suggestions.isEmpty()) {
        sayFailure(err, Tr::tr("nothing installed here is named on today's list"));
        co_return CommandLine::exitFailed;
    }
    QString text;
    for (const WatchSuggest::Suggestion& suggestion : suggestions)
        text += TerminalText::inert(suggestion.word) + u'\t' + suggestion.cveIDs.join(u',') + u'\n';
    co_return CommandLine::print(out, err, text);
}

QCoro::Task<int> runSubcommand(CommandLine::Invocation invocation, AppModel& model, Time now,
                               QTextStream& out, QTextStream& err)
{
    using namespace CommandLine;
    switch (invocation.subcommand) {
    case Subcommand::help:
        co_return print(out, err, usage());

    case Subcommand::trending: {
        if (invocation.format != ListExport::Format::text || invocation.filter != ListFilter::All) {
            co_await refreshIfStale(model, now);
            if (model.cves().isEmpty())
                co_return unavailable(model, err);
            sayKeptList(model, now, err);
            const ListExport::ListContext context = listContext(model, invocation.filter, QString());
            const QList<TrendingCVE> passing =
                ListOps::visible(model.cves(), context.filter, {}, context.saved, context.watchMatches);
            const QList<TrendingCVE> entries = invocation.all ? passing : passing.mid(0, invocation.count);
            if (invocation.format != ListExport::Format::text)
                co_return writeDocument(ListExport::list(invocation.format, entries, context), QString(), out,
                                        err);
            if (entries.isEmpty()) {
                //: %1 is a filter's name as typed after --filter, such as watched
                sayFailure(err, Tr::tr("no CVE on today's list passes --filter %1")
                                    .arg(ListFilterText::rawValue(invocation.filter)));
                co_return exitOK;
            }
            QStringList lines;
            for (const TrendingCVE& entry : entries)
                lines.append(TrendingCVEsIntent::line(entry));
            co_return print(out, err, inertLines(lines.join(u'\n')) + u'\n');
        }
        const auto result = co_await TrendingCVEsIntent{invocation.count}.perform(model, now);
        if (std::holds_alternative<IntentError>(result))
            co_return unavailable(model, err);
        sayKeptList(model, now, err);
        co_return print(out, err, inertLines(std::get<TrendingCVEsIntent::Result>(result).dialog) + u'\n');
    }

    case Subcommand::search:
    case Subcommand::suggest: {
        co_await refreshIfStale(model, now);
        sayKeptList(model, now, err);
        const QList<CVEEntity> entities = invocation.subcommand == Subcommand::search
                                              ? CVEQuery::entitiesMatching(model, invocation.text)
                                              : CVEQuery::suggestedEntities(model);
        if (entities.isEmpty()) {
            sayFailure(err, invocation.subcommand == Subcommand::search
                                //: %1 is what the user searched for
                                ? Tr::tr("nothing on today's list matches %1").arg(invocation.text)
                                : Tr::tr("nothing to suggest yet"));
            co_return exitFailed;
        }
        co_return printEntities(out, err, entities);
    }

    case Subcommand::save: {
        const QList<CVEEntity> entities = CVEQuery::entitiesFor(model, {invocation.text});
        if (entities.isEmpty())
            co_return usageError(err, notAnIdentifier(invocation.text));
        const auto saved = SaveCVEIntent{entities.first()}.perform(model);
        if (const IntentError* error = std::get_if<IntentError>(&saved)) {
            sayFailure(err, error->message());
            co_return exitFailed;
        }
        co_return print(out, err, TerminalText::inert(std::get<QString>(saved)) + u'\n');
    }

    case Subcommand::unsave: {
        const std::optional<QString> id = CVEID::normalized(invocation.text);
        if (!id)
            co_return usageError(err, notAnIdentifier(invocation.text));
        if (!model.saved().contains(*id)) {
            //: %1 is a CVE identifier
            sayFailure(err, Tr::tr("%1 is not saved").arg(*id));
            co_return exitFailed;
        }
        if (const std::optional<QString> problem = model.unsave(*id)) {
            //: %1 is a CVE identifier, %2 why it could not be removed
            sayFailure(err, Tr::tr("could not remove %1: %2").arg(*id, *problem));
            co_return exitFailed;
        }
        //: %1 is a CVE identifier
        out << Tr::tr("Removed %1 from Saved").arg(*id) << '\n';
        out.flush();
        co_return exitOK;
    }

    case Subcommand::alerts: {
        if (!invocation.rule.isEmpty()) {
            const AlertRule* rule = alertRuleNamed(invocation.rule);
            if (!rule)
                //: %1 is what the user typed
                co_return usageError(err, Tr::tr("no alert rule %1").arg(invocation.rule));
            if (const std::optional<QString> problem = model.switchAlertRule(*rule, invocation.ruleOn)) {
                //: %1 is an alert rule's name such as kev, %2 why it could not be switched
                sayFailure(err, Tr::tr("could not switch %1: %2").arg(rule->name, *problem));
                co_return exitFailed;
            }
        }
        for (const AlertRule& rule : alertRules())
            out << rule.name << '\t' << (model.alerts().*rule.flag ? "on" : "off") << '\n';
        out.flush();
        co_return exitOK;
    }

    case Subcommand::check: {
        const AppModel::CheckOutcome outcome = co_await model.backgroundCheck();
        if (outcome == AppModel::CheckOutcome::failed) {
            sayFailure(err, model.lastCheckFailure().value_or(Tr::tr("the service could not be reached")));
            co_return exitFailed;
        }
        co_return exitOK;
    }

    case Subcommand::version:
        out << u"vexlo "_s << VexloClient::bundleVersion() << '\n';
        out.flush();
        co_return exitOK;

    case Subcommand::exportList: {
        co_await refreshIfStale(model, now);
        if (!model.pulse() && model.cves().isEmpty())
            co_return unavailable(model, err);
        sayKeptList(model, now, err);
        co_return writeDocument(
            ListExport::visibleList(invocation.format, model.cves(),
                                    listContext(model, invocation.filter, invocation.search)),
            invocation.output, out, err);
    }

    case Subcommand::history:
        co_return printHistory(invocation, model, now, out, err);

    case Subcommand::changes:
        co_return printChanges(invocation, model, now, out, err);

    case Subcommand::watch: {
        if (invocation.watchAction == u"suggest"_s)
            co_return co_await printWatchSuggestions(model, now, out, err);
        if (invocation.watchAction == u"add"_s) {
            // A word that breaks the rules is the caller's mistake: nothing is stored.
            for (const QString& word : invocation.watchWords) {
                WatchWord::Problem problem{};
                if (!WatchWord::normalized(word, &problem))
                    co_return usageError(err, WatchWord::problemText(problem, word));
            }
            if (const std::optional<QString> problem = model.addWatchWords(invocation.watchWords)) {
                if (*problem == WatchWord::tooManyText())
                    co_return usageError(err, *problem);
                sayFailure(err, *problem);
                co_return exitFailed;
            }
        } else if (invocation.watchAction == u"remove"_s) {
            QStringList missing;
            if (const std::optional<QString> problem =
                    model.removeWatchWords(invocation.watchWords, &missing)) {
                sayFailure(err, *problem);
                co_return exitFailed;
            }
            for (const QString& word : missing) {
                //: %1 is a word the user asked to take off the watch list
                sayFailure(err, QCoreApplication::translate("CommandLine", "%1 is not on the watch list")
                                    .arg(word.trimmed()));
            }
            if (missing.size() == invocation.watchWords.size())
                co_return exitFailed;
        }
        for (const QString& word : model.watchWords())
            out << TerminalText::inert(word) << '\n';
        out.flush();
        co_return exitOK;
    }

    case Subcommand::window:
    case Subcommand::open:
    case Subcommand::map:
        break;
    }
    co_return usageError(err, Tr::tr("this command opens the window"));
}

} // namespace

namespace {

// A fetch that could not be kept in the history says so, once; the list itself was shown, so
// the run's status stays as it is.
void sayHistoryKept(AppModel& model, bool sayMoved, QTextStream& err)
{
    HistoryStore* store = model.history();
    const std::optional<HistoryStore::Outcome> recorded = model.settleHistory();
    if (!store)
        return;
    if (sayMoved)
        sayMovedAside(*store, err);
    if (recorded != HistoryStore::Outcome::failed && recorded != HistoryStore::Outcome::unavailable)
        return;
    // The writer's reason stays on its thread; a file that cannot be opened tells this reader
    // the same, a write that failed (a full disk, say) has no reason here.
    store->newestHour();
    if (const std::optional<QString> problem = historyProblem(*store)) {
        sayHistoryUnavailable(*problem, err);
        return;
    }
    err << Tr::tr("vexlo: this list could not be kept in the history") << '\n';
    err.flush();
}

} // namespace

QCoro::Task<int> CommandLine::run(Invocation invocation, AppModel& model, Time now, QTextStream& out,
                                  QTextStream& err)
{
    const bool readsHistory =
        invocation.subcommand == Subcommand::history || invocation.subcommand == Subcommand::changes;
    const int status = co_await runSubcommand(std::move(invocation), model, now, out, err);
    sayHistoryKept(model, !readsHistory, err);
    // The process ends next, long before the index's debounce would: what this run saved or
    // fetched reaches the desktop's search now rather than at the next window run.
    co_await model.flushSpotlight();
    co_return status;
}

int CommandLine::prepareWindow(const Invocation& invocation, AppModel& model, QTextStream& err)
{
    if (invocation.subcommand == Subcommand::map) {
        OpenPulseMapIntent{}.perform(model);
        return exitOK;
    }
    if (invocation.subcommand != Subcommand::open)
        return exitOK;

    if (const QList<CVEEntity> entities = CVEQuery::entitiesFor(model, {invocation.text});
        !entities.isEmpty()) {
        OpenCVEIntent{entities.first()}.perform(model);
        return exitOK;
    }
    // The desktop entry hands any web or vexlo address it is given to `open`: one that is not a
    // link of the application is ignored, and the window starts as it would without it.
    if (DeepLink::isAddress(invocation.text)) {
        model.openURL(QUrl(invocation.text, QUrl::StrictMode));
        return exitOK;
    }
    //: %1 is what the user typed
    return usageError(err,
                      Tr::tr("%1 is neither a CVE identifier nor a link vexlo opens").arg(invocation.text));
}

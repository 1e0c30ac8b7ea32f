#include "commandline.h"

#include "commandlinehelp.h"
#include "cveentity.h"
#include "feed/dates.h"
#include "intents.h"
#include "model/appmodel.h"
#include "model/deeplink.h"
#include "model/listops.h"
#include "service/outputfile.h"
#include "terminaltext.h"

#include <algorithm>
#include <array>
#include <QCoreApplication>
#include <QFileDevice>
#include <QTextStream>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

struct Name
{
    QStringView text;
    CommandLine::Subcommand subcommand;
};

constexpr std::array<Name, 8> subcommandNames{{
    {u"trending", CommandLine::Subcommand::trending},
    {u"history", CommandLine::Subcommand::history},
    {u"export", CommandLine::Subcommand::exportList},
    {u"search", CommandLine::Subcommand::search},
    {u"suggest", CommandLine::Subcommand::suggest},
    {u"save", CommandLine::Subcommand::save},
    {u"open", CommandLine::Subcommand::open},
    {u"map", CommandLine::Subcommand::map},
}};

// Options that take the next argument as their value: the launch switches, then the options of
// the toolkit that QApplication reads and removes itself.
constexpr std::array<QStringView, 23> valueOptions{
    u"--service",      u"--screen",      u"--count",
    u"--format",       u"--days",        u"--filter",
    u"--search",       u"--output",      u"-VexloDemo",
    u"-VexloScreen",   u"-platform",     u"-platformpluginpath",
    u"-platformtheme", u"-plugin",       u"-qwindowgeometry",
    u"-qwindowicon",   u"-qwindowtitle", u"-display",
    u"-geometry",      u"-style",        u"-stylesheet",
    u"-session",       u"-title"};
constexpr std::array<QStringView, 3> toolkitFlags{u"-reverse", u"-nograb", u"-dograb"};

template <std::size_t N> bool among(const std::array<QStringView, N>& names, QStringView text)
{
    return std::find(names.begin(), names.end(), text) != names.end();
}

// `--name VALUE` or `--name=VALUE`; advances `i` past what it used.
std::optional<QString> optionValue(const QStringList& arguments, qsizetype& i, QStringView name,
                                   QString& error)
{
    const QString& argument = arguments[i];
    if (argument == name) {
        if (i + 1 >= arguments.size()) {
            error = argument + u" needs a value"_s;
            return std::nullopt;
        }
        return arguments[++i];
    }
    if (argument.startsWith(name) && argument.size() > name.size() && argument[name.size()] == u'=')
        return argument.mid(name.size() + 1);
    return std::nullopt;
}

QString commandName(CommandLine::Subcommand subcommand)
{
    for (const Name& name : subcommandNames) {
        if (name.subcommand == subcommand)
            return name.text.toString();
    }
    return {};
}

bool isOption(QStringView argument, QStringView name)
{
    return argument == name ||
           (argument.startsWith(name) && argument.size() > name.size() && argument[name.size()] == u'=');
}

} // namespace

bool CommandLine::takesValue(QStringView option)
{
    return among(valueOptions, option);
}

CommandLine::Parsed CommandLine::parse(const QStringList& arguments)
{
    Invocation invocation;
    QStringList positional;
    bool countGiven = false;
    bool formatGiven = false;
    bool daysGiven = false;
    bool filterGiven = false;
    bool searchGiven = false;
    bool outputGiven = false;
    bool endOfOptions = false;
    QString error;

    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (endOfOptions || !argument.startsWith(u'-') || argument == u"-"_s) {
            positional.append(argument);
            continue;
        }
        if (argument == u"--"_s) {
            endOfOptions = true;
            continue;
        }
        if (argument == u"-h"_s || argument == u"--help"_s) {
            Invocation help;
            help.subcommand = Subcommand::help;
            return {help, {}};
        }
        if (argument == u"--demo"_s || among(toolkitFlags, argument) ||
            argument.startsWith(u"-qmljsdebugger="_s))
            continue;
        if (isOption(argument, u"--service")) {
            const std::optional<QString> value = optionValue(arguments, i, u"--service", error);
            if (!value)
                return {std::nullopt, error};
            if (value->isEmpty())
                return {std::nullopt, u"--service needs an address"_s};
            invocation.service = *value;
            continue;
        }
        if (isOption(argument, u"--screen")) {
            if (!optionValue(arguments, i, u"--screen", error))
                return {std::nullopt, error};
            continue;
        }
        if (isOption(argument, u"--count")) {
            const std::optional<QString> value = optionValue(arguments, i, u"--count", error);
            if (!value)
                return {std::nullopt, error};
            bool ok = false;
            const qint64 count = value->toLongLong(&ok);
            if (!ok || !TrendingCVEsIntent::isValidCount(count))
                return {std::nullopt, u"--count must be a whole number from 1 to 20, not "_s + *value};
            invocation.count = count;
            countGiven = true;
            continue;
        }
        if (argument == u"--all"_s) {
            invocation.all = true;
            continue;
        }
        if (isOption(argument, u"--format")) {
            const std::optional<QString> value = optionValue(arguments, i, u"--format", error);
            if (!value)
                return {std::nullopt, error};
            const std::optional<ListExport::Format> format = ListExport::formatNamed(*value);
            if (!format)
                return {std::nullopt, u"--format must be text, json, csv or markdown, not "_s + *value};
            invocation.format = *format;
            formatGiven = true;
            continue;
        }
        if (isOption(argument, u"--days")) {
            const std::optional<QString> value = optionValue(arguments, i, u"--days", error);
            if (!value)
                return {std::nullopt, error};
            bool ok = false;
            const qint64 days = value->toLongLong(&ok);
            if (!ok || days < minimumHistoryDays || days > maximumHistoryDays)
                return {std::nullopt, u"--days must be a whole number from 1 to 400, not "_s + *value};
            invocation.days = days;
            daysGiven = true;
            continue;
        }
        if (isOption(argument, u"--filter")) {
            const std::optional<QString> value = optionValue(arguments, i, u"--filter", error);
            if (!value)
                return {std::nullopt, error};
            const std::optional<ListFilter> filter = ListFilterText::fromRawValue(*value);
            if (!filter)
                return {std::nullopt, u"--filter must be all, rising, exploited or saved, not "_s + *value};
            invocation.filter = *filter;
            filterGiven = true;
            continue;
        }
        if (isOption(argument, u"--search")) {
            const std::optional<QString> value = optionValue(arguments, i, u"--search", error);
            if (!value)
                return {std::nullopt, error};
            invocation.search = value->trimmed();
            searchGiven = true;
            continue;
        }
        if (isOption(argument, u"--output")) {
            const std::optional<QString> value = optionValue(arguments, i, u"--output", error);
            if (!value)
                return {std::nullopt, error};
            if (value->isEmpty())
                return {std::nullopt, u"--output needs a file name"_s};
            invocation.output = *value;
            outputGiven = true;
            continue;
        }
        // The options above were read with their `=VALUE` forms.
        if (takesValue(argument)) {
            if (i + 1 >= arguments.size())
                return {std::nullopt, argument + u" needs a value"_s};
            ++i;
            continue;
        }
        return {std::nullopt, u"unknown option "_s + argument};
    }

    if (!positional.isEmpty()) {
        const QString command = positional.takeFirst();
        const auto found = std::find_if(subcommandNames.begin(), subcommandNames.end(),
                                        [&](const Name& name) { return name.text == command; });
        if (found == subcommandNames.end())
            return {std::nullopt, u"unknown command "_s + command};
        invocation.subcommand = found->subcommand;
    }
    if (countGiven && invocation.subcommand != Subcommand::trending)
        return {std::nullopt, u"--count belongs to the trending command"_s};
    if (invocation.all && invocation.subcommand != Subcommand::trending)
        return {std::nullopt, u"--all belongs to the trending command"_s};
    if (invocation.all && invocation.format == ListExport::Format::text)
        return {std::nullopt, u"--all needs --format json, csv or markdown"_s};
    if (formatGiven && invocation.subcommand != Subcommand::trending &&
        invocation.subcommand != Subcommand::history && invocation.subcommand != Subcommand::exportList)
        return {std::nullopt, u"--format belongs to the trending, history and export commands"_s};
    if (daysGiven && invocation.subcommand != Subcommand::history)
        return {std::nullopt, u"--days belongs to the history command"_s};
    for (const auto& [given, name] :
         {std::pair{filterGiven, u"--filter"_s}, std::pair{searchGiven, u"--search"_s},
          std::pair{outputGiven, u"--output"_s}}) {
        if (given && invocation.subcommand != Subcommand::exportList)
            return {std::nullopt, name + u" belongs to the export command"_s};
    }
    if (invocation.subcommand == Subcommand::exportList && invocation.format == ListExport::Format::text)
        return {std::nullopt, u"export needs --format json, csv or markdown"_s};

    switch (invocation.subcommand) {
    case Subcommand::search:
        invocation.text = positional.join(u' ').trimmed();
        if (invocation.text.isEmpty())
            return {std::nullopt, u"search needs the text to look for"_s};
        return {invocation, {}};
    case Subcommand::save:
    case Subcommand::open:
    case Subcommand::history:
        if (positional.size() != 1 || positional.first().trimmed().isEmpty())
            return {std::nullopt, positional.isEmpty() ? (invocation.subcommand == Subcommand::open
                                                              ? u"open needs a CVE identifier or a link"_s
                                                              : commandName(invocation.subcommand) +
                                                                    u" needs a CVE identifier"_s)
                                                       : u"too many arguments: "_s + positional.join(u' ')};
        invocation.text = positional.first().trimmed();
        return {invocation, {}};
    case Subcommand::window:
    case Subcommand::help:
    case Subcommand::trending:
    case Subcommand::suggest:
    case Subcommand::map:
    case Subcommand::exportList:
        break;
    }
    if (!positional.isEmpty())
        return {std::nullopt, u"too many arguments: "_s + positional.join(u' ')};
    return {invocation, {}};
}

QString CommandLine::usage()
{
    return CommandLineHelp::helpText();
}

QString CommandLine::hint()
{
    return u"Try 'vexlo --help' for more information."_s;
}

bool CommandLine::showsWindow(Subcommand subcommand)
{
    return subcommand == Subcommand::window || subcommand == Subcommand::open ||
           subcommand == Subcommand::map;
}

int CommandLine::print(QTextStream& out, QTextStream& err, const QString& text)
{
    out << text;
    out.flush();
    if (out.status() == QTextStream::Ok)
        return exitOK;
    // The system's words when the stream can give them (a full disk, a closed descriptor).
    const auto* file = qobject_cast<const QFileDevice*>(out.device());
    const QString reason = file && file->error() != QFileDevice::NoError
                               ? file->errorString()
                               : QCoreApplication::translate("CommandLine", "the output was cut short");
    err << QCoreApplication::translate("CommandLine", "vexlo: couldn't write to standard output: %1")
               .arg(reason)
        << '\n';
    err.flush();
    return exitFailed;
}

int CommandLine::usageError(QTextStream& err, const QString& message)
{
    err << "vexlo: " << TerminalText::inert(message) << '\n' << hint() << '\n';
    err.flush();
    return exitUsage;
}

namespace {

QCoro::Task<> refreshIfStale(AppModel& model, Time now)
{
    if (TrendingCVEsIntent::needsRefresh(model.lastSuccess(), now))
        co_await model.refresh(false);
}

// To standard output, or to the file named by --output, as `>` would reach it.
int writeDocument(const QByteArray& document, const QString& output, QTextStream& out, QTextStream& err)
{
    if (output.isEmpty())
        return CommandLine::print(out, err, QString::fromUtf8(document));
    if (const OutputFile::Outcome written = OutputFile::write(output, document); !written) {
        err << QCoreApplication::translate("CommandLine", "vexlo: couldn't write %1: %2")
                   .arg(TerminalText::inert(output), OutputFile::reason(written))
            << '\n';
        err.flush();
        return CommandLine::exitFailed;
    }
    return CommandLine::exitOK;
}

int unavailable(QTextStream& err)
{
    err << IntentError::unavailable().message() << '\n';
    err.flush();
    return CommandLine::exitFailed;
}

ListExport::ListContext listContext(const AppModel& model, ListFilter filter, const QString& search)
{
    return {model.pulse() ? std::optional(model.pulse()->asOf) : std::nullopt, filter, search, model.saved()};
}

int printHistory(const CommandLine::Invocation& invocation, AppModel& model, Time now, QTextStream& out,
                 QTextStream& err)
{
    const std::optional<QString> id = CVEID::normalized(invocation.text);
    if (!id)
        return CommandLine::usageError(err, invocation.text + u" is not a CVE identifier"_s);
    HistoryStore* store = model.history();
    if (!store) {
        err << "vexlo: demo mode keeps no history\n";
        err.flush();
        return CommandLine::exitFailed;
    }
    // The newest day kept may lie ahead of the device's clock (a simulator's days run faster).
    const Time to = HistoryStore::dayOf(std::max(now, store->newestHour().value_or(now)));
    const Time from = to - std::chrono::days(invocation.days - 1);
    const QList<HistoryDay> days = store->days(*id, from, to + std::chrono::days(1));
    if (days.isEmpty()) {
        err << "vexlo: nothing kept about " << *id
            << (invocation.days == 1 ? u" today"_s
                                     : u" in the last "_s + QString::number(invocation.days) + u" days"_s)
            << '\n';
        err.flush();
        return CommandLine::exitFailed;
    }
    return writeDocument(ListExport::history(invocation.format, days, {*id, store->firstSeen(*id), from, to}),
                         QString(), out, err);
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

QCoro::Task<int> runSubcommand(CommandLine::Invocation invocation, AppModel& model, Time now,
                               QTextStream& out, QTextStream& err)
{
    using namespace CommandLine;
    switch (invocation.subcommand) {
    case Subcommand::help:
        co_return print(out, err, usage());

    case Subcommand::trending: {
        if (invocation.format != ListExport::Format::text) {
            co_await refreshIfStale(model, now);
            if (model.cves().isEmpty())
                co_return unavailable(err);
            const QList<TrendingCVE> entries =
                invocation.all ? model.cves() : model.cves().mid(0, invocation.count);
            co_return writeDocument(
                ListExport::list(invocation.format, entries, listContext(model, ListFilter::all, QString())),
                QString(), out, err);
        }
        const auto result = co_await TrendingCVEsIntent{invocation.count}.perform(model, now);
        if (const IntentError* error = std::get_if<IntentError>(&result)) {
            err << TerminalText::inert(error->message()) << '\n';
            err.flush();
            co_return exitFailed;
        }
        co_return print(out, err, inertLines(std::get<TrendingCVEsIntent::Result>(result).dialog) + u'\n');
    }

    case Subcommand::search:
    case Subcommand::suggest: {
        co_await refreshIfStale(model, now);
        const QList<CVEEntity> entities = invocation.subcommand == Subcommand::search
                                              ? CVEQuery::entitiesMatching(model, invocation.text)
                                              : CVEQuery::suggestedEntities(model);
        if (entities.isEmpty()) {
            sayFailure(err, invocation.subcommand == Subcommand::search
                                ? u"nothing on today's list matches "_s + invocation.text
                                : u"nothing to suggest yet"_s);
            co_return exitFailed;
        }
        co_return printEntities(out, err, entities);
    }

    case Subcommand::save: {
        const QList<CVEEntity> entities = CVEQuery::entitiesFor(model, {invocation.text});
        if (entities.isEmpty())
            co_return usageError(err, invocation.text + u" is not a CVE identifier"_s);
        const auto saved = SaveCVEIntent{entities.first()}.perform(model);
        if (const IntentError* error = std::get_if<IntentError>(&saved)) {
            sayFailure(err, error->message());
            co_return exitFailed;
        }
        co_return print(out, err, TerminalText::inert(std::get<QString>(saved)) + u'\n');
    }

    case Subcommand::exportList: {
        co_await refreshIfStale(model, now);
        if (!model.pulse() && model.cves().isEmpty())
            co_return unavailable(err);
        co_return writeDocument(
            ListExport::visibleList(invocation.format, model.cves(),
                                    listContext(model, invocation.filter, invocation.search)),
            invocation.output, out, err);
    }

    case Subcommand::history:
        co_return printHistory(invocation, model, now, out, err);

    case Subcommand::window:
    case Subcommand::open:
    case Subcommand::map:
        break;
    }
    co_return usageError(err, u"this command opens the window"_s);
}

} // namespace

QCoro::Task<int> CommandLine::run(Invocation invocation, AppModel& model, Time now, QTextStream& out,
                                  QTextStream& err)
{
    const int status = co_await runSubcommand(std::move(invocation), model, now, out, err);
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
    return usageError(err, invocation.text + u" is neither a CVE identifier nor a link vexlo opens"_s);
}

/*
 * Carries out the automation actions on the model: listing the top CVEs, opening or saving one,
 * and showing the map. Listing may first wait for a refresh and then gives both entities and text
 * to read out; saving reports a message or an error, and the two open actions hand the model a
 * link. The shortcut phrases are kept as patterns with tokens, which phrase() fills in.
 */
#include "intents.h"

#include "feed/trendingcve.h"
#include "model/appmodel.h"
#include "model/deeplink.h"
#include "terminaltext.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QString IntentError::message() const
{
    if (kind == Case::notStored)
        return u"couldn't save "_s + detail;
    return u"vexlo didn't answer. Try again in a minute."_s;
}

// ---- TrendingCVEsIntent --------------------------------------------------------------------

QString TrendingCVEsIntent::title()
{
    return u"Trending CVEs"_s;
}

QString TrendingCVEsIntent::countTitle()
{
    return u"How many"_s;
}

QString TrendingCVEsIntent::parameterSummary(const QString& count)
{
    return u"Get the top "_s + count + u" trending CVEs"_s;
}

// A success time later than `now`, as after the clock is set back, counts as stale; the negative
// age would otherwise pass as fresh. A list exactly maximumListAge old is still used.
bool TrendingCVEsIntent::needsRefresh(std::optional<Time> lastSuccess, Time now)
{
    return !lastSuccess || *lastSuccess > now || now - *lastSuccess > toDuration(maximumListAge);
}

QString TrendingCVEsIntent::line(const TrendingCVE& entry)
{
    QStringList details{entry.momentumLabel()};
    if (entry.severity() != Severity::unknown)
        details.append(SeverityText::label(entry.severity()));
    if (entry.inKEV())
        details.append(u"known exploited"_s);
    // The dialog is read out as lines, on a terminal too: a title neither breaks nor drives one.
    return QString::number(entry.rank) + u". "_s + entry.cveID + u": "_s +
           TerminalText::inert(entry.title()) + u" ("_s + details.join(u", "_s) + u")"_s;
}

QCoro::Task<std::variant<TrendingCVEsIntent::Result, IntentError>>
TrendingCVEsIntent::perform(AppModel& model, Time now) const
{
    // An out-of-range count is moved to the nearest limit and not rejected.
    const qint64 wanted = std::clamp(count, minimumCount, maximumCount);
    // The outcome of the refresh is not examined: the list is read afterwards, so whatever the
    // model then holds is used and only an empty list is an error. `model` is a reference used
    // after the suspension, so it must outlive the task.
    if (needsRefresh(model.lastSuccess(), now))
        co_await model.refresh(false);

    const QList<TrendingCVE> top = model.cves().mid(0, qsizetype(wanted));
    if (top.isEmpty())
        co_return IntentError::unavailable();

    Result result;
    QStringList lines;
    for (const TrendingCVE& entry : top) {
        result.entities.append(CVEEntity::from(entry));
        lines.append(line(entry));
    }
    result.dialog = lines.join(u'\n');
    co_return result;
}

// ---- The other actions ---------------------------------------------------------------------

QString OpenCVEIntent::title()
{
    return u"Open CVE"_s;
}

void OpenCVEIntent::perform(AppModel& model) const
{
    model.open(DeepLink::cve(cve.id));
}

QString SaveCVEIntent::title()
{
    return u"Save CVE"_s;
}

std::variant<QString, IntentError> SaveCVEIntent::perform(AppModel& model) const
{
    // save() returns a value only when there is a problem, so an empty optional leads to the
    // success message.
    if (const std::optional<QString> problem = model.save(cve.id))
        return IntentError::notStored(cve.id, *problem);
    return u"Saved "_s + cve.id + u"."_s;
}

QString OpenPulseMapIntent::title()
{
    return u"Open Pulse Map"_s;
}

void OpenPulseMapIntent::perform(AppModel& model) const
{
    model.open(DeepLink::map());
}

// ---- VexloShortcuts ------------------------------------------------------------------------

QList<VexloShortcuts::Shortcut> VexloShortcuts::appShortcuts()
{
    const QString app = applicationToken.toString();
    const QString cve = cveToken.toString();
    return {
        {Action::trendingCVEs,
         {u"What's trending on "_s + app, u"Trending CVEs in "_s + app},
         u"Trending CVEs"_s,
         u"waveform.path.ecg"_s},
        {Action::openCVE,
         {u"Open "_s + cve + u" in "_s + app, u"Open a CVE in "_s + app},
         u"Open CVE"_s,
         u"shield.lefthalf.filled"_s},
        {Action::saveCVE,
         {u"Save "_s + cve + u" in "_s + app, u"Save a CVE in "_s + app},
         u"Save CVE"_s,
         u"bookmark"_s},
        {Action::openPulseMap,
         {u"Show the "_s + app + u" pulse map"_s},
         u"Pulse Map"_s,
         u"square.grid.3x3.square"_s},
    };
}

QString VexloShortcuts::phrase(QStringView pattern, const QString& applicationName, const QString& cve)
{
    QString text = pattern.toString();
    // The application name goes in first, so a CVE token inside it would be replaced as well.
    // Patterns without a CVE token ignore `cve`.
    text.replace(applicationToken.toString(), applicationName);
    text.replace(cveToken.toString(), cve);
    return text;
}

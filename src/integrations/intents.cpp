/*
 * Carries out the actions offered to automation by calling the model, and supplies their titles,
 * dialogs and shortcut phrases. Opening goes through a deep link and saving through the model's
 * save, while listing may first wait for a refresh and then pairs entities with lines of text.
 * Failures come back as IntentError values, which message() turns into the sentence for the user.
 */
#include "intents.h"

#include "feed/plaintext.h"
#include "feed/trendingcve.h"
#include "model/appmodel.h"
#include "model/deeplink.h"

#include <algorithm>
#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(Intents)
};
} // namespace

// `detail` already holds the identifier and the reason, joined by notStored(), so it fills a
// single placeholder.
QString IntentError::message() const
{
    if (kind == Case::notStored)
        //: %1 is a CVE identifier, then why it could not be saved ("CVE-2024-1234: the disk is full")
        return Tr::tr("couldn't save %1").arg(detail);
    return Tr::tr("vexlo didn't answer. Try again in a minute.");
}

// ---- TrendingCVEsIntent --------------------------------------------------------------------

QString TrendingCVEsIntent::title()
{
    return Tr::tr("Trending CVEs");
}

QString TrendingCVEsIntent::countTitle()
{
    return Tr::tr("How many");
}

QString TrendingCVEsIntent::parameterSummary(const QString& count)
{
    //: %1 is a number of CVEs
    return Tr::tr("Get the top %1 trending CVEs").arg(count);
}

bool TrendingCVEsIntent::needsRefresh(std::optional<Time> lastSuccess, Time now)
{
    // The order matters: the time is read only once it is known to exist. A list exactly 120
    // seconds old is still used. A time 10 seconds ahead gives an age of -10 seconds, which would
    // never pass the limit, hence the separate test.
    return !lastSuccess || *lastSuccess > now || now - *lastSuccess > toDuration(maximumListAge);
}

// The four values go in through one arg() call, which replaces the placeholders in a single pass;
// with chained calls a title containing "%4" would be filled in as well.
QString TrendingCVEsIntent::line(const TrendingCVE& entry)
{
    QStringList details{entry.momentumWord()};
    if (entry.severity() != Severity::unknown)
        details.append(SeverityText::word(entry.severity()));
    if (entry.inKEV())
        details.append(Tr::tr("known exploited"));
    // The dialog is read out as lines, on a terminal and over D-Bus: a title neither breaks, drives
    // nor reorders one.
    //: One line of the trending list; %1 is the rank, %2 the CVE identifier, %3 its title,
    //: %4 its facts ("rising, critical, known exploited")
    return Tr::tr("%1. %2: %3 (%4)")
        .arg(QString::number(entry.rank), entry.cveID, PlainText::stripped(entry.title()),
             details.join(Tr::tr(", ")));
}

QCoro::Task<std::variant<TrendingCVEsIntent::Result, IntentError>>
TrendingCVEsIntent::perform(AppModel& model, Time now) const
{
    // The field can hold any number, so it is limited here: 0 becomes 1 and 50 becomes 20. It is
    // read before the wait, and nothing of this action is used after it; the model must outlive
    // the wait.
    const qint64 wanted = std::clamp(count, minimumCount, maximumCount);
    // The refresh's result is not examined. Whatever list the model holds afterwards is used, and
    // only an empty one is reported as unavailable.
    if (needsRefresh(model.lastSuccess(), now))
        co_await model.refresh(false);

    // Taken after the wait, so it sees the refreshed list. mid() accepts a short list: asking 7
    // entries for 20 gives 7.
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
    return Tr::tr("Open CVE");
}

void OpenCVEIntent::perform(AppModel& model) const
{
    model.open(DeepLink::cve(cve.id));
}

QString SaveCVEIntent::title()
{
    return Tr::tr("Save CVE");
}

std::variant<QString, IntentError> SaveCVEIntent::perform(AppModel& model) const
{
    // save() returns a text only when something went wrong; no value means success.
    if (const std::optional<QString> problem = model.save(cve.id))
        return IntentError::notStored(cve.id, *problem);
    //: %1 is a CVE identifier
    return Tr::tr("Saved %1.").arg(cve.id);
}

QString OpenPulseMapIntent::title()
{
    return Tr::tr("Open Pulse Map");
}

void OpenPulseMapIntent::perform(AppModel& model) const
{
    model.open(DeepLink::map());
}

// ---- VexloShortcuts ------------------------------------------------------------------------

QList<VexloShortcuts::Shortcut> VexloShortcuts::appShortcuts()
{
    // The phrases keep the tokens as literal text until phrase() replaces them.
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
    // Works on a copy: "Open ${cve} in ${applicationName}" with vexlo and CVE-2024-1234 becomes
    // "Open CVE-2024-1234 in vexlo".
    QString text = pattern.toString();
    text.replace(applicationToken.toString(), applicationName);
    text.replace(cveToken.toString(), cve);
    return text;
}

/*
 * Decides which alerts a pulse is worth and words them, from the arguments alone, with nothing
 * kept between calls. `evaluate` runs its four rules in a fixed order through one shared `add`
 * step that filters out blocked and repeated CVEs, then cuts the list to the limit. The other
 * public functions serve the calls around it: `baseline` yields the list to pass in next time, and
 * `pruned` shortens the set of sent ids that `evaluate` reads back to see who was already alerted.
 */
#include "alertrules.h"

#include "feed/dates.h"
#include "feed/plaintext.h"
#include "language/language.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <QCoreApplication>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {
// Gives the free functions a `tr()` in the "AlertRules" context, the same one `summary` names for
// its signal count.
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(AlertRules)
};
} // namespace

namespace AlertRules {

namespace {

// Shared by `baseline` and the known-exploited rule: were the rule to look deeper than the
// baseline, entries below the baseline's end would seem new each time.
constexpr qsizetype topTen = 10;
constexpr QChar separator = u'|';

// The CVEs any alert was posted for on `day`, whatever its kind.
QSet<QString> alertedOn(const QString& day, const QSet<QString>& alreadySent)
{
    const QString prefix = day + separator;
    QSet<QString> cves;
    for (const QString& id : alreadySent) {
        if (!id.startsWith(prefix))
            continue;
        // The CVE is the last piece: "2025-03-04|kev|CVE-2025-1234" gives "CVE-2025-1234", so an
        // alert of one kind also blocks the other kinds that day.
        const QStringList pieces = id.split(separator, Qt::SkipEmptyParts);
        if (!pieces.isEmpty())
            cves.insert(pieces.constLast());
    }
    return cves;
}

// Halves round away from zero before formatting: 6.25 becomes 62.5, then 63, and reads "CVSS 6.3".
QString cvssText(double score)
{
    //: %1 is a CVSS score such as 9.8
    return Tr::tr("CVSS %1").arg(QString::asprintf("%.1f", std::round(score * 10.0) / 10.0));
}

// Heating up is new, rising or surging; a steady or cooling CVE says nothing new.
std::optional<QString> heatingUpTitle(const PulseItem& item)
{
    // Tested before momentum, so a new CVE that is also surging is titled as new.
    if (item.isNew)
        //: A notification's title; %1 is a CVE identifier
        return Tr::tr("%1 is new on vexlo").arg(item.cveID);
    if (item.momentum == Momentum::rising)
        //: A notification's title; %1 is a CVE identifier
        return Tr::tr("%1 is rising").arg(item.cveID);
    if (item.momentum == Momentum::surging)
        //: A notification's title; %1 is a CVE identifier
        return Tr::tr("%1 is surging").arg(item.cveID);
    return std::nullopt;
}

} // namespace

QStringList baseline(const Pulse& pulse)
{
    QStringList ids;
    const qsizetype count = std::min(topTen, pulse.items.size());
    for (qsizetype i = 0; i < count; ++i)
        ids.append(pulse.items.at(i).cveID);
    return ids;
}

QList<PendingAlert> evaluate(const Pulse& current, const std::optional<QStringList>& baseline,
                             const QSet<QString>& saved, const AlertPreferences& preferences,
                             const QSet<QString>& alreadySent, const QSet<QString>& muted,
                             const QLocale& locale, const QHash<QString, QStringList>& watched)
{
    const QString today = DayKey::format(current.asOf);
    // No baseline and an empty one act alike: the new #1 rule stays quiet, while the
    // known-exploited rule counts the whole top ten as newcomers.
    const QStringList previousTopTen = baseline.value_or(QStringList());
    const QSet<QString> blocked = alertedOn(today, alreadySent) | muted;

    QList<PendingAlert> result;
    const auto add = [&](const PulseItem& item, QLatin1StringView kind, const QString& title,
                         const QString& body = {}) {
        if (blocked.contains(item.cveID))
            return;
        // The first rule to add a CVE keeps it, so the order of the rules below decides its kind
        // and title.
        for (const PendingAlert& alert : std::as_const(result)) {
            if (alert.cveID == item.cveID)
                return;
        }
        result.append(PendingAlert{today + separator + kind + separator + item.cveID, item.cveID, title,
                                   body.isEmpty() ? summary(item, locale) : body});
    };

    if (preferences.newNumberOne && !previousTopTen.isEmpty() && !current.items.isEmpty() &&
        current.items.constFirst().cveID != previousTopTen.constFirst()) {
        const PulseItem& first = current.items.constFirst();
        //: A notification's title; %1 is a CVE identifier
        add(first, "top"_L1, Tr::tr("New #1 on vexlo: %1").arg(first.cveID));
    }

    if (preferences.exploitedInTopTen) {
        const qsizetype count = std::min(topTen, current.items.size());
        for (qsizetype i = 0; i < count; ++i) {
            const PulseItem& item = current.items.at(i);
            // What counts is entering the top ten: a listed CVE climbing from rank 14 to 6
            // qualifies, one already in the baseline does not.
            if (item.inKEV && !previousTopTen.contains(item.cveID))
                add(item, "kev"_L1,
                    //: A notification's title; %1 is the CVE's rank, %2 its identifier
                    Tr::tr("Known exploited, now #%1: %2").arg(QString::number(i + 1), item.cveID));
        }
    }

    if (preferences.savedHeatingUp) {
        for (const PulseItem& item : current.items) {
            if (!saved.contains(item.cveID))
                continue;
            if (const std::optional<QString> title = heatingUpTitle(item))
                add(item, "saved"_L1, *title);
        }
    }

    if (preferences.watchTrending) {
        for (const PulseItem& item : current.items) {
            const auto words = watched.constFind(item.cveID);
            if (words == watched.cend() || words->isEmpty())
                continue;
            if (const std::optional<QString> title = heatingUpTitle(item))
                //: A notification's body; %1 is the watch words the CVE matched ("nginx, OpenSSH"),
                //: %2 the CVE's signals, severity and title
                add(item, "watch"_L1, *title,
                    Tr::tr("Matches your watch list: %1 · %2")
                        .arg(words->join(Tr::tr(", ")), summary(item, locale)));
        }
    }

    // Cutting last favours the earlier rules: one new #1, two known-exploited and two saved alerts
    // leave just the first three.
    if (result.size() > maximumAlerts)
        result.resize(maximumAlerts);
    return result;
}

QString summary(const PulseItem& item, const QLocale& locale)
{
    QStringList parts;
    parts.append(Language::count("AlertRules", QT_TRANSLATE_N_NOOP("AlertRules", "%n signals today"),
                                 item.signals24h, locale));

    QStringList facts;
    if (item.severity != Severity::unknown)
        facts.append(SeverityText::word(item.severity));
    if (item.cvss)
        facts.append(cvssText(*item.cvss));
    // Severity and score share one part, so when both are missing no stray dot is left between the
    // count and the title.
    if (!facts.isEmpty())
        parts.append(facts.join(u", "_s));

    // The desktop shows the body as it stands: no controls, no reordering.
    if (const QString title = PlainText::stripped(item.title); !title.isEmpty())
        parts.append(title);

    return parts.join(u" \u00B7 "_s);
}

QSet<QString> pruned(const QSet<QString>& sent, Time asOf)
{
    const QString today = DayKey::format(asOf);
    const QString yesterday = DayKey::format(asOf - std::chrono::seconds(86'400));
    QSet<QString> kept;
    for (const QString& id : sent) {
        // Ten characters is the length of the "yyyy-MM-dd" key that starts an id.
        const QStringView day = QStringView(id).left(10);
        if (day == today || day == yesterday)
            kept.insert(id);
    }
    return kept;
}

} // namespace AlertRules

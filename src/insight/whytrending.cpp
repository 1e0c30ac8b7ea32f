/*
 * Turns the evidence about one CVE into short translated lines for display. `lines` runs through
 * the evidence once per topic and appends a line where there is something to say, so the order of
 * its blocks is the order shown. `publisher` gives each report one comparable name, which the
 * tally and the first-coverage search share. The current time is passed in, so the result depends
 * only on the arguments and the locale.
 */
#include "whytrending.h"

#include "changes.h"

#include <algorithm>
#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QSet>

using namespace std::chrono;

namespace {

struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(WhyTrending)
};

QString firstCoverage(const QString& publisher, Time published, Time now)
{
    // A publication time ahead of the clock counts as age zero, which the minimum below shows as 1
    // min. Units are cut, not rounded: 59 min stays minutes, 47 h stays hours, 71 h reads as 2
    // days.
    const auto age = std::max(Duration::zero(), now - published);
    const auto minutes = duration_cast<std::chrono::minutes>(age).count();
    if (minutes < 60)
        //: %1 is the publisher's domain.
        return Tr::tr("first covered by %1 %n min ago", nullptr, int(std::max<qint64>(1, minutes)))
            .arg(publisher);
    const auto hours = duration_cast<std::chrono::hours>(age).count();
    if (hours < 48)
        //: %1 is the publisher's domain; "h" stands for hours.
        return Tr::tr("first covered by %1 %n h ago", nullptr, int(hours)).arg(publisher);
    //: %1 is the publisher's domain.
    return Tr::tr("first covered by %1 %n days ago", nullptr, int(hours / 24)).arg(publisher);
}

} // namespace

namespace WhyTrending {

// Lower case makes differently written domains count as one publisher. A blank domain falls
// through to the link's host.
QString publisher(const Report& report)
{
    if (report.domain && !report.domain->trimmed().isEmpty())
        return report.domain->trimmed().toLower();
    if (report.url)
        return report.url->host().toLower();
    return {};
}

QList<Line> lines(const TrendingEvidence& evidence, Time now)
{
    QList<Line> result;
    const QLocale locale;

    const auto posts = std::count_if(evidence.reports.cbegin(), evidence.reports.cend(),
                                     [](const Report& report) { return report.kind == Report::Kind::post; });
    const auto articles = evidence.reports.size() - posts;
    // Each count gets its own string because a translation can inflect for only one %n.
    const QString articleText = Tr::tr("%n articles", nullptr, int(articles));
    const QString postText = Tr::tr("%n posts", nullptr, int(posts));
    if (articles > 0 && posts > 0)
        //: The source mix of a CVE's coverage: "12 articles, 30 posts".
        result.append({LineKind::sources, Tr::tr("%1, %2").arg(articleText, postText)});
    else if (articles > 0)
        result.append({LineKind::sources, articleText});
    else if (posts > 0)
        result.append({LineKind::sources, postText});

    QSet<QString> publishers;
    for (const QString& domain : evidence.domains)
        if (!domain.trimmed().isEmpty())
            publishers.insert(domain.trimmed().toLower());
    // Reports with no known publisher are left out of this tally but still count in the total the
    // majority is measured against.
    QHash<QString, qsizetype> reportsBy;
    for (const Report& report : evidence.reports) {
        const QString name = publisher(report);
        if (!name.isEmpty())
            ++reportsBy[name];
    }
    // The reports' own publishers stand in only when the board's domains give no usable name; the
    // two are not merged.
    if (publishers.isEmpty())
        for (auto it = reportsBy.cbegin(); it != reportsBy.cend(); ++it)
            publishers.insert(it.key());
    if (!publishers.isEmpty())
        result.append({LineKind::breadth, Tr::tr("from %n publishers", nullptr, int(publishers.size()))});

    // One publisher carrying most of the coverage is worth a warning only when there is more
    // than one report to carry.
    if (evidence.reports.size() >= 2) {
        QString loudest;
        qsizetype most = 0;
        // Hash order is not stable, so equal counts go to the name that sorts first.
        for (auto it = reportsBy.cbegin(); it != reportsBy.cend(); ++it)
            if (it.value() > most || (it.value() == most && it.key() < loudest)) {
                loudest = it.key();
                most = it.value();
            }
        // Needs more than half: 2 of 4 reports adds no line, 3 of 5 does, as 6 > 5.
        if (most * 2 > evidence.reports.size())
            result.append({LineKind::loudPublisher,
                           //: %1 is a publisher's domain, %2 how many of the %n reports it published.
                           Tr::tr("mostly one publisher: %1 has %2 of the %n reports", nullptr,
                                  int(evidence.reports.size()))
                               .arg(loudest, locale.toString(qint64(most))),
                           true});
    }

    // No value means the count is unknown and adds no line, while a known zero is stated.
    if (evidence.codeCount) {
        if (*evidence.codeCount > 0)
            result.append(
                {LineKind::code, Tr::tr("published code: %1").arg(locale.toString(*evidence.codeCount))});
        else
            result.append({LineKind::code, Tr::tr("no published code yet")});
    }

    // Points into `evidence.reports`, which outlives it. Reports lacking a date or a publisher are
    // passed over, as the sentence needs both; on equal times the one listed first stays.
    const Report* first = nullptr;
    for (const Report& report : evidence.reports)
        if (report.publishedAt && !publisher(report).isEmpty() &&
            (!first || *report.publishedAt < *first->publishedAt))
            first = &report;
    if (first)
        result.append({LineKind::firstCoverage, firstCoverage(publisher(*first), *first->publishedAt, now)});

    if (evidence.usualMultiple)
        //: %1 is a multiple such as "3.2".
        result.append(
            {LineKind::usualAttention,
             Tr::tr("%1× its usual attention").arg(Changes::multipleText(*evidence.usualMultiple))});
    return result;
}

} // namespace WhyTrending

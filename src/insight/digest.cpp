/*
 * Decides when the morning summary is due and builds its one line from a list of changes. The due
 * check compares local calendar days, and the text depends only on the counts per kind, not on the
 * order of the changes.
 */
#include "digest.h"

#include <algorithm>
#include <QCoreApplication>
#include <QStringList>

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(Digest)
};
} // namespace

bool Digest::isDue(std::optional<QDate> lastPosted, const QDateTime& now)
{
    const QDateTime local = now.toLocalTime();
    if (local.time().hour() < hour)
        return false;
    // Strictly earlier: a last post dated today, or later after the clock went back, leaves
    // nothing due.
    return !lastPosted || *lastPosted < local.date();
}

std::optional<QString> Digest::text(const QList<Change>& changes)
{
    const auto count = [&changes](ChangeKind kind) {
        return int(std::count_if(changes.cbegin(), changes.cend(),
                                 [kind](const Change& change) { return change.kind == kind; }));
    };
    // Climbs and departures are not counted, so a night with only those gives no text.
    QStringList parts;
    if (const int n = count(ChangeKind::knownExploited))
        parts.append(Tr::tr("%n newly known exploited", nullptr, n));
    if (const int n = count(ChangeKind::breakout))
        parts.append(Tr::tr("%n breakouts", nullptr, n));
    if (const int n = count(ChangeKind::newcomer))
        parts.append(Tr::tr("%n new on the list", nullptr, n));
    if (const int n = count(ChangeKind::epssJump))
        parts.append(Tr::tr("%n EPSS jumps", nullptr, n));
    if (parts.isEmpty())
        return std::nullopt;
    QString list = parts.first();
    for (qsizetype i = 1; i < parts.size(); ++i)
        //: Joins the parts of the overnight summary: "2 newly known exploited, 1 breakout".
        list = Tr::tr("%1, %2").arg(list, parts[i]);
    //: The morning notification; %1 lists what changed overnight.
    return Tr::tr("Overnight: %1").arg(list);
}

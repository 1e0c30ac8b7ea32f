#include "sincelastlook.h"

#include <QCoreApplication>

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(SinceLastLook)
};
} // namespace

bool SinceLastLook::isDue(std::optional<Time> lastLook, Time now)
{
    return lastLook && *lastLook <= now && now - *lastLook >= minimumAway;
}

QList<Change> SinceLastLook::shown(const QList<Change>& changes, bool all)
{
    return all ? changes : changes.mid(0, shortCount);
}

bool SinceLastLook::hasMore(const QList<Change>& changes, bool all)
{
    return !all && changes.size() > shortCount;
}

QString SinceLastLook::title()
{
    //: The heading of the section that lists what changed while the window was not looked at.
    return Tr::tr("Since you last looked");
}

QString SinceLastLook::count(qsizetype n)
{
    return Tr::tr("%n changes", nullptr, int(n));
}

QString SinceLastLook::showAll()
{
    return Tr::tr("Show all");
}

QString SinceLastLook::showFewer()
{
    return Tr::tr("Show fewer");
}

QString SinceLastLook::dismiss()
{
    //: Hides the section until there is something new to say.
    return Tr::tr("Dismiss");
}

QString SinceLastLook::lineAccessibleName(const Change& change)
{
    //: %1 is one change, such as "CVE-2025-1234 is now known exploited".
    return Tr::tr("%1, opens its page").arg(Changes::text(change));
}

QString WhyTrendingCard::title()
{
    //: The heading of the card that explains why a CVE draws attention; lower case like the others.
    return QCoreApplication::translate("WhyTrendingCard", "why it's trending");
}

TrendingEvidence WhyTrendingCard::evidence(const std::optional<HotItem>& board,
                                           std::optional<qint64> signalsToday,
                                           const QList<qint64>& earlierDailyPeaks)
{
    TrendingEvidence evidence;
    if (board) {
        evidence.reports = board->reports;
        evidence.domains = board->domains;
        evidence.codeCount = board->codeCount;
    }
    const std::optional<double> usual = Changes::usualLevel(earlierDailyPeaks);
    if (usual && signalsToday)
        evidence.usualMultiple = double(*signalsToday) / *usual;
    return evidence;
}

#include "model/appmodel.h"
#include "model/spotlightitems.h"

#include <QPointer>

void AppModel::scheduleSpotlight()
{
    if (m_isDemo)
        return;
    const quint64 generation = ++m_spotlightGeneration;
    start(spotlightRewrite(generation, m_cves.first(std::min(m_cves.size(), SpotlightItems::maximumTrending)),
                           m_saved));
}

QCoro::Task<> AppModel::spotlightRewrite(quint64 generation, QList<TrendingCVE> trending, QStringList saved)
{
    QPointer<AppModel> self(this);
    co_await m_clock.sleep(toDuration(spotlightDebounce));
    if (!self || generation != m_spotlightGeneration)
        co_return;

    QList<SearchableItem> items = SpotlightItems::build(trending, saved, m_clock.now());
    // (A braced list straight in the co_await trips g++ 12.)
    QStringList domains{SearchDomain::trending(), SearchDomain::saved()};
    co_await m_searchIndex.deleteItems(std::move(domains));
    if (!self)
        co_return;
    co_await m_searchIndex.addItems(std::move(items));
    if (!self)
        co_return;
    Q_EMIT shortcutParametersUpdateRequested();
}

void AppModel::scheduleBackgroundRefresh()
{
    if (m_isDemo)
        return;
    if (!m_alerts.savedHeatingUp && !m_alerts.exploitedInTopTen && !m_alerts.newNumberOne)
        return;
    m_scheduler.submit(
        {BackgroundTask::refreshIdentifier(), m_clock.now() + toDuration(backgroundRefreshDelay)});
}

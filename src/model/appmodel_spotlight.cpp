/*
 * Keeps the system search index in step with the list and the saved CVEs. Changes are gathered
 * into one pending capture, which either the debounce timer or an explicit flush takes and writes;
 * whichever comes first empties it. Background refreshes are asked for here too, as long as an
 * alert is on.
 */
#include "model/appmodel.h"
#include "model/spotlightitems.h"

#include <QPointer>

void AppModel::scheduleSpotlight()
{
    if (m_isDemo)
        return;
    // A later call overwrites the capture and restarts the delay, so a burst of changes ends in
    // one write of the newest state.
    m_spotlightPending =
        SpotlightCapture{m_cves.first(std::min(m_cves.size(), SpotlightItems::maximumTrending)), m_saved};
    m_spotlightTimer = m_clock.startOnce(toDuration(spotlightDebounce), [this] {
        SpotlightCapture capture = std::move(*m_spotlightPending);
        m_spotlightPending.reset();
        m_spotlightTimer.reset();
        start(writeSpotlight(std::move(capture)));
    });
}

QCoro::Task<> AppModel::flushSpotlight()
{
    if (!m_spotlightPending)
        co_return;
    SpotlightCapture capture = std::move(*m_spotlightPending);
    m_spotlightPending.reset();
    m_spotlightTimer.reset();
    co_await writeSpotlight(std::move(capture));
}

QCoro::Task<> AppModel::writeSpotlight(SpotlightCapture capture)
{
    QPointer<AppModel> self(this);
    QList<SearchableItem> items = SpotlightItems::build(capture.trending, capture.saved, m_clock.now());
    // (A braced list straight in the co_await trips g++ 12.)
    QStringList domains{SearchDomain::trending(), SearchDomain::saved()};
    // Both domains are emptied first, so that CVEs gone from either list do not linger.
    co_await m_searchIndex.deleteItems(std::move(domains));
    if (!self)
        co_return;
    co_await m_searchIndex.addItems(std::move(items));
    if (!self)
        co_return;
    Q_EMIT shortcutParametersUpdateRequested();
}

bool AppModel::isSearchIndexCurrent() const
{
    return m_isDemo || (m_lastSuccess && m_clock.now() - *m_lastSuccess <= toDuration(timerInterval));
}

QCoro::Task<> AppModel::refreshSearchIndex()
{
    QPointer<AppModel> self(this);
    // A rebuild during the refresh only schedules the write, hence the flush afterwards.
    co_await refresh(false);
    if (!self)
        co_return;
    co_await flushSpotlight();
}

void AppModel::scheduleBackgroundRefresh()
{
    if (m_isDemo)
        return;
    if (!anyAlertOn())
        return;
    m_scheduler.submit(
        {BackgroundTask::refreshIdentifier(), m_clock.now() + toDuration(backgroundRefreshDelay)});
}

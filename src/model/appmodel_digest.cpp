#include "alerts/alertnotification.h"
#include "insight/digest.h"
#include "model/appmodel.h"
#include "model/changesreading.h"

#include <algorithm>
#include <QDateTime>

namespace {

// Lines of the digest's body: the changes of most note, as the section says them.
constexpr qsizetype digestLines = 3;

} // namespace

QCoro::Task<> AppModel::postDigest()
{
    HistoryStore* store = history();
    if (!m_alerts.morningDigest || !store || !notificationsAllowed())
        co_return;
    const Time now = m_clock.now();
    const qint64 ms = std::chrono::floor<std::chrono::milliseconds>(now).time_since_epoch().count();
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toLocalTime();
    if (!Digest::isDue(m_state.read().lastDigest(), local))
        co_return;

    // Decided and recorded under the lock, so two checks never both post the morning's digest.
    std::optional<Time> since;
    const StateFile::Written written = m_state.update([&](AppState& state) {
        if (!Digest::isDue(state.lastDigest(), local))
            return;
        state.setLastDigest(local.date());
        const Time dayAgo = now - std::chrono::hours(24);
        since = std::clamp(state.lastLook().value_or(dayAgo), dayAgo, now);
    });
    if (!written.outcome || !since)
        co_return;
    // The list this check fetched is part of the night.
    m_history->waitForPending();
    const QList<Change> changes =
        ChangesReading::between(*store, *since, ChangesReading::end(*store, now), m_cves);
    const std::optional<QString> summary = Digest::text(changes);
    if (!summary)
        co_return;
    QStringList lines;
    for (qsizetype i = 0; i < std::min(changes.size(), digestLines); ++i)
        lines.append(Changes::text(changes[i]));
    // A refused addition still counts as posted, as for the alerts: the morning is told once.
    co_await m_notifications.add(
        AlertNotification::digestRequest(local.date().toString(Qt::ISODate), *summary, lines, *since));
}

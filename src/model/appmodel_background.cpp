#include "alerts/alertnotification.h"
#include "alerts/alertrules.h"
#include "model/appmodel.h"

#include <algorithm>
#include <QPointer>
#include <QSet>

namespace {

QSet<QString> asSet(const QStringList& list)
{
    return QSet<QString>(list.cbegin(), list.cend());
}

// Sorted so that the stored record does not change order from one run to the next.
QStringList asSortedList(const QSet<QString>& set)
{
    QStringList list(set.cbegin(), set.cend());
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

bool AppModel::canAlert() const
{
    if (m_isDemo || !notificationsAllowed())
        return false;
    return (m_alerts.savedHeatingUp && !m_saved.isEmpty()) || m_alerts.exploitedInTopTen ||
           m_alerts.newNumberOne;
}

QCoro::Task<> AppModel::backgroundRefresh()
{
    QPointer<AppModel> self(this);

    // Requested before anything can fail, so the chain of runs never breaks.
    scheduleBackgroundRefresh();
    // Demo content is fixed and its snapshot is never written, so a run has nothing to do.
    if (m_isDemo)
        co_return;
    if (!m_alerts.savedHeatingUp && !m_alerts.exploitedInTopTen && !m_alerts.newNumberOne)
        co_return;

    // Only the pulse: the board adds nothing the rules look at.
    const VexloClient::Result<Pulse> result = co_await m_client.pulse();
    if (!self)
        co_return;
    const VexloClient::Fetched<Pulse>* fetched = result.fetched();
    if (!fetched)
        co_return;

    // Pruned by the device's day, while the rules count by the feed's day.
    const QSet<QString> kept = AlertRules::pruned(asSet(m_preferences.alertsSent()), m_clock.now());
    const QList<PendingAlert> alerts =
        AlertRules::evaluate(fetched->document, m_pulse, asSet(m_saved), m_alerts, kept);

    // The problem line and the loading flag belong to the foreground cycle.
    setPulse(fetched->document);
    m_store.writePulse(fetched->bytes);
    setLastSuccess(m_clock.now());
    rebuild();
    recordHistory();

    co_await checkNotificationPermission();
    if (!self)
        co_return;
    // Left as it was, so alerts not shown now may still be shown once permission is given.
    if (!notificationsAllowed())
        co_return;

    if (alerts.isEmpty()) {
        m_preferences.setAlertsSent(asSortedList(kept));
        co_return;
    }

    QSet<QString> sent = kept;
    for (const PendingAlert& alert : alerts) {
        NotificationCenter::Request request = AlertNotification::request(alert);
        // A refused addition still counts as posted: it is not retried the same day.
        co_await m_notifications.add(std::move(request));
        if (!self)
            co_return;
        sent.insert(alert.id);
    }
    m_preferences.setAlertsSent(asSortedList(sent));
    m_widgets.reloadAllTimelines();
}

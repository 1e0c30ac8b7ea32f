#include "alerts/alertnotification.h"
#include "alerts/alertrules.h"
#include "model/appmodel.h"

#include <algorithm>
#include <QCoro/QCoroSignal>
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

bool AppModel::anyAlertOn() const
{
    return m_alerts.savedHeatingUp || m_alerts.exploitedInTopTen || m_alerts.newNumberOne ||
           m_alerts.watchTrending || m_alerts.morningDigest;
}

bool AppModel::anyAlertCanFire() const
{
    // A rule about the user's own CVEs or words says nothing while there are none.
    return (m_alerts.savedHeatingUp && !m_saved.isEmpty()) || m_alerts.exploitedInTopTen ||
           m_alerts.newNumberOne || (m_alerts.watchTrending && !m_watchWords.isEmpty()) ||
           m_alerts.morningDigest;
}

bool AppModel::wantsAlertSchedule() const
{
    if (m_isDemo || !m_preferences.consentsToNotifications())
        return false;
    return anyAlertCanFire();
}

AlertSchedule::Kind AppModel::syncAlertSchedule()
{
    if (!m_schedule || m_isDemo)
        return AlertSchedule::Kind::none;
    const bool wanted = wantsAlertSchedule();
    const AlertSchedule::Kind kind = m_schedule->apply(wanted);
    const bool missing = wanted && kind == AlertSchedule::Kind::none;
    if (missing != m_scheduleMissing) {
        m_scheduleMissing = missing;
        Q_EMIT alertScheduleChanged();
    }
    return kind;
}

bool AppModel::alertScheduleMissing() const
{
    return m_scheduleMissing;
}

bool AppModel::canAlert() const
{
    if (m_isDemo || !notificationsAllowed())
        return false;
    return anyAlertCanFire();
}

QCoro::Task<> AppModel::backgroundRefresh()
{
    co_await backgroundCheck();
}

QCoro::Task<AppModel::CheckOutcome> AppModel::backgroundCheck()
{
    if (m_checking)
        co_return co_await qCoro(this, &AppModel::backgroundCheckFinished);
    QPointer<AppModel> self(this);
    m_checking = true;
    const CheckOutcome outcome = co_await runBackgroundCheck();
    if (!self)
        co_return outcome;
    m_checking = false;
    Q_EMIT backgroundCheckFinished(outcome);
    co_return outcome;
}

QCoro::Task<AppModel::CheckOutcome> AppModel::runBackgroundCheck()
{
    QPointer<AppModel> self(this);

    // Requested before anything can fail, so the chain of runs never breaks.
    scheduleBackgroundRefresh();
    // Demo content is fixed and its snapshot is never written, so a run has nothing to do.
    if (m_isDemo || !anyAlertOn())
        co_return CheckOutcome::skipped;
    // Nothing is fetched and the baseline stays, so the next check that goes out catches up.
    if (m_network &&
        (m_network->offline() || (m_network->metered() && !m_preferences.checksOnMeteredConnections())))
        co_return CheckOutcome::skipped;

    const bool fetchBoard = boardIsDue(false);
    QCoro::Task<VexloClient::Result<Pulse>> pulseTask = m_client.pulse();
    std::optional<QCoro::Task<VexloClient::Result<HotBoard>>> boardTask;
    if (fetchBoard)
        boardTask.emplace(m_client.board());
    const VexloClient::Result<Pulse> result = co_await pulseTask;
    std::optional<VexloClient::Result<HotBoard>> boardResult;
    if (boardTask)
        boardResult = co_await *boardTask;
    if (!self)
        co_return CheckOutcome::failed;
    const VexloClient::Fetched<Pulse>* fetched = result.fetched();
    if (!fetched) {
        m_checkFailure = result.errorDescription();
        co_return CheckOutcome::failed;
    }
    m_checkFailure.reset();

    const std::optional<Pulse> held = m_pulse;
    // The problem line and the loading flag belong to the foreground cycle.
    bool same = fetched->unchanged && m_pulse == fetched->document;
    setPulse(fetched->document);
    if (!fetched->unchanged)
        m_store.writePulse(fetched->bytes);
    setLastSuccess(m_clock.now());
    if (boardResult)
        same = takeBoard(*boardResult) && same;
    if (!same)
        rebuild();
    recordHistory();

    co_await evaluateAlerts(fetched->document, held);
    if (!self)
        co_return CheckOutcome::ran;
    co_await postDigest();
    if (!self)
        co_return CheckOutcome::ran;
    // Consent withdrawn or the last saved CVE gone since: the schedule ends here.
    syncAlertSchedule();
    co_return CheckOutcome::ran;
}

QHash<QString, QStringList> AppModel::watchedWords() const
{
    QHash<QString, QStringList> words;
    words.reserve(m_watchMatches.size());
    for (auto it = m_watchMatches.cbegin(); it != m_watchMatches.cend(); ++it)
        words.insert(it.key(), it->words());
    return words;
}

QCoro::Task<> AppModel::evaluateAlerts(Pulse current, std::optional<Pulse> held)
{
    QPointer<AppModel> self(this);
    if (m_isDemo)
        co_return;
    // Only a rule that can fire needs the permission read (which asks the notification server
    // over the session bus); the baseline moves either way.
    const bool wanted = anyAlertCanFire();
    if (wanted) {
        co_await checkNotificationPermission();
        if (!self)
            co_return;
    }
    const bool allowed = wanted && notificationsAllowed();

    // Decided and recorded in one step under the state file's lock, so a window and a check
    // that fetched the same list never both post its alerts.
    QList<PendingAlert> alerts;
    const Time now = m_clock.now();
    const StateFile::Written written = m_state.update([&](AppState& state) {
        // Before the first evaluation the list the user last saw stands in.
        std::optional<QStringList> baseline = state.alertBaseline();
        if (!baseline && held)
            baseline = AlertRules::baseline(*held);
        state.setAlertBaseline(AlertRules::baseline(current));
        // Left as it was without permission, so alerts not shown now may still be shown once
        // permission is given.
        if (!allowed)
            return;
        const QSet<QString> kept = AlertRules::pruned(asSet(state.alertsSent()), current.asOf);
        const QHash<QString, Time> muted = state.muted(now);
        alerts =
            AlertRules::evaluate(current, baseline, asSet(m_saved), m_alerts, kept,
                                 QSet<QString>(muted.keyBegin(), muted.keyEnd()), QLocale(), watchedWords());
        QSet<QString> sent = kept;
        for (const PendingAlert& alert : std::as_const(alerts))
            sent.insert(alert.id);
        state.setAlertsSent(asSortedList(sent));
    });
    // What cannot be recorded is not posted: it would be posted again by every run.
    if (!written.outcome || alerts.isEmpty())
        co_return;

    for (const PendingAlert& alert : std::as_const(alerts)) {
        NotificationCenter::Request request =
            AlertNotification::request(alert, m_saved.contains(alert.cveID));
        // A refused addition still counts as posted: it is not retried the same day.
        co_await m_notifications.add(std::move(request));
        if (!self)
            co_return;
    }
    m_widgets.reloadAllTimelines();
}

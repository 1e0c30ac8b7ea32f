/*
 * Holds the state the views show and announces its changes by signals. Setters compare first and
 * stay quiet when nothing changed; those that touch the list, the filter, the search or the saved
 * CVEs end in updateListViews, which derives the rows from them. Settings take two steps: a setter
 * writes to the preferences, and an adopt function updates the model and what depends on it. The
 * scene phase decides when the refresh timer and the age tick run. In demo mode, saved CVEs and
 * their titles stay in memory.
 */
#include "model/appmodel.h"

#include "alerts/alertnotification.h"
#include "feed/dates.h"
#include "insight/watchword.h"
#include "model/democontent.h"
#include "model/listops.h"
#include "vexloconfig.h"

#include <algorithm>
#include <QCoreApplication>
#include <QCoro/QCoroCore>
#include <QFileInfo>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {
// Lends tr() in the "AppModel" context to the free functions here, which have no QObject class of
// their own to take it from; the member functions use it too, so the texts share one context.
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(AppModel)
};
} // namespace

namespace {

// The hosts for links when the collaborators name none: the service's own and the publisher's,
// both in lower case so they have one form to compare.
DeepLink::Hosts defaultHosts(const VexloClient& client)
{
    return DeepLink::Hosts{client.baseURL().host().toLower(),
                           QUrl(QStringLiteral(VEXLO_PUBLISHER_URL)).host().toLower()};
}

} // namespace

AppModel::AppModel(Collaborators collaborators, QObject* parent)
    : QObject(parent), m_client(collaborators.client), m_store(std::move(collaborators.store)),
      m_preferences(collaborators.preferences), m_clock(collaborators.clock),
      m_notifications(collaborators.notifications), m_searchIndex(collaborators.searchIndex),
      m_scheduler(collaborators.scheduler), m_widgets(collaborators.widgets),
      m_history(collaborators.history), m_state(std::move(collaborators.state)),
      m_schedule(collaborators.schedule), m_network(collaborators.network),
      m_linkHosts(collaborators.linkHosts.value_or(defaultHosts(collaborators.client))),
      m_interactive(collaborators.interactive)
{
    if (m_history) {
        m_historyCache = std::make_unique<HistoryCache>(m_history->reader());
        connect(m_history, &HistoryRecorder::recorded, this, [this](HistoryStore::Outcome outcome) {
            // Kept whatever the outcome was, because settleHistory reports failures too.
            m_lastRecording = outcome;
            if (outcome != HistoryStore::Outcome::recorded)
                return;
            // Cleared before the signal, so a view that reads the history in response does not get
            // entries from before this recording.
            m_historyCache->clear();
            Q_EMIT historyRecorded();
        });
    }
    // From here the members are filled directly, not through the setters, which would write the
    // values just read back to the preferences.
    m_isDemo = m_preferences.demoMode();
    if (!m_isDemo) {
        m_saved = m_preferences.savedCVEs();
        m_savedTitles = m_state.read().savedTitles();
        m_watchWords = WatchWord::usable(m_preferences.watchWords());
        m_watchMatcher = WatchMatcher(m_watchWords);
    }
    m_alerts = m_preferences.alerts();
    m_appearance = m_preferences.appearance();
    connect(&m_preferences, &Preferences::changed, this, &AppModel::takeStoredPreferences);

    if (!m_isDemo) {
        m_pulse = m_store.restorePulse(m_clock.now());
        m_board = m_store.restoreBoard();
        // Another process (a background check) may have fetched it moments ago.
        if (m_board) {
            // The file's modification time stands for the time of the fetch; when it cannot be
            // read, m_boardFetchedAt keeps its initial value.
            const QDateTime written = QFileInfo(m_store.boardFile()).lastModified();
            if (written.isValid())
                m_boardFetchedAt = Time(std::chrono::milliseconds(written.toMSecsSinceEpoch()));
        }
        // A restored pulse counts as a success at its own time, not at the time of launch, so an
        // old one still leads to a refresh when the window becomes active.
        if (m_pulse)
            m_lastSuccess = m_pulse->asOf;
        rebuild();
    }
    // An empty list builds no views through its setter, yet saved CVEs must still be listed.
    updateListViews();
}

AppModel::~AppModel() = default;

// Gives the outcome of the latest recording once: the exchange empties m_lastRecording, so a
// second call with no new recording in between returns nullopt, as does a model without a history.
std::optional<HistoryStore::Outcome> AppModel::settleHistory()
{
    if (!m_history)
        return std::nullopt;
    // Waiting has to come first, since the outcome can be taken from the event queue only after
    // the recorder's thread has posted it.
    m_history->waitForPending();
    // The outcome is posted to the recorder from its thread; take it now rather than at the
    // next turn of the event loop, which a command line may never reach.
    QCoreApplication::sendPostedEvents(m_history, QEvent::MetaCall);
    return std::exchange(m_lastRecording, std::nullopt);
}

void AppModel::loadDemoContent()
{
    if (!m_isDemo)
        return;
    DemoContent::load(*this);
    updateListViews();
}

// Runs a task without waiting for it. The model is the context of the empty continuation, not of
// the task's body, which can resume after the model is gone; a task started here must therefore
// check a QPointer after a co_await before it touches a member.
void AppModel::start(QCoro::Task<> task)
{
    QCoro::connect(std::move(task), this, [] {});
}

void AppModel::startPermissionFlow()
{
    if (m_interactive)
        start(requestNotificationPermission());
}

// ---- Properties ------------------------------------------------------------------------------

void AppModel::setPulse(std::optional<Pulse> pulse)
{
    if (m_pulse == pulse)
        return;
    m_pulse = std::move(pulse);
    Q_EMIT pulseChanged();
    Q_EMIT statusLineChanged();
    // The tick is timed from the pulse's asOf, so a new pulse needs a new one.
    scheduleAgeTick();
}

// "updated 5m ago" is true only for as long as the minute lasts: while the window is shown the
// line is read again when its age reaches the next whole minute, whether or not a refresh lands
// (an inactive window refreshes nothing). One timer for every label that shows it.
void AppModel::scheduleAgeTick()
{
    if (!m_pulse || m_phase == ScenePhase::background) {
        m_ageTimer.reset();
        return;
    }
    // Remembered so that ageTicked can tell whether the words have changed by the time the timer
    // fires.
    m_agedStatus = statusLine();
    using namespace std::chrono;
    // The part of the current minute of age already used: a pulse 5 min 20 s old gives 20 s, so
    // the timer waits 40 s. A pulse stamped ahead of the clock leaves a negative remainder: 10 s
    // ahead gives -10 s, raised to 50 s, and the wait is 10 s. The wait is thus above zero and at
    // most one minute.
    auto intoMinute = duration_cast<milliseconds>(m_clock.now() - m_pulse->asOf) % minutes(1);
    if (intoMinute < milliseconds::zero())
        intoMinute += minutes(1);
    QPointer<AppModel> self(this);
    m_ageTimer = m_clock.startOnce(minutes(1) - intoMinute, [self] {
        if (self)
            self->ageTicked();
    });
}

void AppModel::ageTicked()
{
    // Compared before the next tick is scheduled, because scheduleAgeTick overwrites m_agedStatus
    // with the present line.
    const bool aged = statusLine() != m_agedStatus;
    scheduleAgeTick();
    // Past the first hour the words change once an hour; the views re-read only then.
    if (aged)
        Q_EMIT statusLineChanged();
}

void AppModel::setBoard(std::optional<HotBoard> board)
{
    if (m_board == board)
        return;
    m_board = std::move(board);
    Q_EMIT boardChanged();
}

void AppModel::setCves(QList<TrendingCVE> cves)
{
    if (m_cves == cves)
        return;
    m_cves = std::move(cves);
    // Matches and titles are brought up to date before the signal goes out; the list views come
    // last, as they filter by the watch matches.
    rematch();
    keepSavedTitles();
    Q_EMIT cvesChanged();
    updateListViews();
}

void AppModel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
    // While there is no pulse the status line depends on this flag, so it has to be read again as
    // well.
    Q_EMIT statusLineChanged();
}

void AppModel::setProblem(std::optional<QString> problem)
{
    if (m_problem == problem)
        return;
    m_problem = std::move(problem);
    Q_EMIT problemChanged();
    Q_EMIT statusLineChanged();
}

void AppModel::setLastSuccess(std::optional<Time> time)
{
    if (m_lastSuccess == time)
        return;
    m_lastSuccess = time;
    Q_EMIT lastSuccessChanged();
}

void AppModel::setSelectedID(std::optional<QString> id)
{
    if (m_selectedID == id)
        return;
    m_selectedID = std::move(id);
    Q_EMIT selectedIDChanged();
}

void AppModel::setFilter(ListFilter filter)
{
    if (m_filter == filter)
        return;
    m_filter = filter;
    Q_EMIT filterChanged();
    updateListViews();
}

void AppModel::setSearchText(QString text)
{
    if (m_searchText == text)
        return;
    m_searchText = std::move(text);
    Q_EMIT searchTextChanged();
    updateListViews();
}

void AppModel::setMapPresented(bool presented)
{
    if (m_mapPresented == presented)
        return;
    m_mapPresented = presented;
    Q_EMIT mapPresentedChanged();
}

void AppModel::setSettingsPresented(bool presented)
{
    if (m_settingsPresented == presented)
        return;
    m_settingsPresented = presented;
    Q_EMIT settingsPresentedChanged();
}

void AppModel::setWebPage(std::optional<WebPage> page)
{
    if (m_webPage == page)
        return;
    m_webPage = std::move(page);
    Q_EMIT webPageChanged();
}

void AppModel::setToastText(std::optional<QString> text)
{
    if (m_toastText == text)
        return;
    m_toastText = std::move(text);
    Q_EMIT toastTextChanged();
}

namespace {

QString storageProblem(AtomicFile::Outcome outcome, const Preferences& preferences)
{
    return AtomicFile::reason(outcome.problem, QFileInfo(preferences.filePath()).fileName());
}

QString settingNotKept(AtomicFile::Outcome outcome, const Preferences& preferences)
{
    //: %1 says why the change was not saved, such as "the disk is full"
    return Tr::tr("Setting changed for this session only: %1").arg(storageProblem(outcome, preferences));
}

} // namespace

void AppModel::setSaved(QStringList ids)
{
    // Persisted on every assignment, as the preference store is the list's home across launches;
    // the preferences themselves leave it alone in demo mode.
    if (!m_isDemo) {
        // A failed write is reported but does not stop the change: the new list is adopted below
        // and holds for this run.
        if (const Preferences::Outcome outcome = m_preferences.setSavedCVEs(ids); !outcome)
            //: %1 says why the change was not saved, such as "the disk is full"
            toast(Tr::tr("Saved list changed for this session only: %1")
                      .arg(storageProblem(outcome, m_preferences)));
    }
    adoptSaved(std::move(ids));
}

// Takes a list into the model without writing it to the preferences, so it serves both for the
// user's changes and for lists read back from the file.
void AppModel::adoptSaved(QStringList ids)
{
    if (m_saved == ids)
        return;
    const bool wasEmpty = m_saved.isEmpty();
    m_saved = std::move(ids);
    keepSavedTitles();
    Q_EMIT savedChanged();
    updateListViews();
    // The schedule is synchronised only when the list becomes empty or stops being empty: going
    // from none to one does it, going from one to two does not.
    if (wasEmpty != m_saved.isEmpty())
        syncAlertSchedule();
}

void AppModel::keepSavedTitles()
{
    // Demo content is not the user's: nothing of it goes into the state file.
    if (m_isDemo)
        return;
    // Built afresh from the saved list, which drops the titles of CVEs no longer saved. A CVE that
    // has left the trending list keeps the title it had there.
    QHash<QString, QString> titles;
    for (const QString& id : std::as_const(m_saved)) {
        const auto onList = std::find_if(m_cves.cbegin(), m_cves.cend(),
                                         [&id](const TrendingCVE& cve) { return cve.cveID == id; });
        // An entry titled with its bare identifier has no real title yet; it must not replace one
        // kept earlier, so the search goes on to the kept titles.
        if (onList != m_cves.cend() && onList->title() != id)
            titles.insert(id, onList->title());
        else if (const auto kept = m_savedTitles.constFind(id); kept != m_savedTitles.cend())
            titles.insert(id, kept.value());
    }
    if (titles == m_savedTitles)
        return;
    // Kept for this run even when the file cannot take it; the next change tries again.
    m_state.update([&titles](AppState& state) { state.setSavedTitles(titles); });
    m_savedTitles = std::move(titles);
    Q_EMIT savedTitlesChanged();
}

std::optional<QString> AppModel::knownTitle(const QString& id) const
{
    // The current list decides when it has the CVE: an entry titled with its bare identifier
    // yields nullopt, and the kept titles are not asked. They answer for CVEs off the list, and
    // only while those are still saved.
    if (const std::optional<TrendingCVE> entry = cve(id))
        return entry->title() != id ? std::optional<QString>(entry->title()) : std::nullopt;
    if (const auto kept = m_savedTitles.constFind(id); kept != m_savedTitles.cend() && m_saved.contains(id))
        return kept.value();
    return std::nullopt;
}

void AppModel::setAppearance(Appearance appearance)
{
    if (const Preferences::Outcome outcome = m_preferences.setAppearance(appearance); !outcome)
        toast(settingNotKept(outcome, m_preferences));
    adoptAppearance(appearance);
}

void AppModel::adoptAppearance(Appearance appearance)
{
    if (m_appearance == appearance)
        return;
    m_appearance = appearance;
    Q_EMIT appearanceChanged();
}

void AppModel::setAlerts(AlertPreferences alerts)
{
    if (const Preferences::Outcome outcome = m_preferences.setAlerts(alerts); !outcome)
        toast(settingNotKept(outcome, m_preferences));
    adoptAlerts(alerts);
}

void AppModel::adoptAlerts(AlertPreferences alerts)
{
    const AlertPreferences previous = m_alerts;
    if (previous == alerts)
        return;
    m_alerts = alerts;
    Q_EMIT alertsChanged();
    syncAlertSchedule();
    // Permission is asked for when one of these rules goes from off to on. Switching a rule off,
    // or a change elsewhere in the alerts, must not bring up the question.
    const bool switchedOn = (alerts.savedHeatingUp && !previous.savedHeatingUp) ||
                            (alerts.exploitedInTopTen && !previous.exploitedInTopTen) ||
                            (alerts.newNumberOne && !previous.newNumberOne) ||
                            (alerts.watchTrending && !previous.watchTrending);
    if (switchedOn)
        startPermissionFlow();
}

// Runs when the preferences report a change. It goes through the adopt functions because the
// setters would write the values back and could raise a toast for a change not made here. Saved
// CVEs and watch words are skipped in demo mode, so the user's own do not mix with the demo
// content.
void AppModel::takeStoredPreferences()
{
    if (!m_isDemo) {
        adoptSaved(m_preferences.savedCVEs());
        adoptWatchWords(WatchWord::usable(m_preferences.watchWords()));
    }
    adoptAppearance(m_preferences.appearance());
    adoptAlerts(m_preferences.alerts());
    // A rule switched on elsewhere (the command line, the bus) may have brought the consent.
    if (m_preferences.consentsToNotifications() != NotificationPermission::isAllowed(m_notificationStatus))
        start(checkNotificationPermission());
}

// Saves or removes one CVE and returns why the change was not stored, or nullopt when it was or in
// demo mode. After a successful write the list is read back from the preferences, so the model
// shows what they hold, not its own edit of an older list.
std::optional<QString> AppModel::storeSaved(const QString& id, bool saved)
{
    if (m_isDemo) {
        QStringList ids = m_saved;
        if (saved)
            ids.prepend(id);
        else
            ids.removeAll(id);
        adoptSaved(std::move(ids));
        return std::nullopt;
    }
    const Preferences::Outcome outcome =
        saved ? m_preferences.addSavedCVE(id) : m_preferences.removeSavedCVE(id);
    if (outcome) {
        adoptSaved(m_preferences.savedCVEs());
        return std::nullopt;
    }
    // The user's action holds until the application ends, on top of what the file holds.
    QStringList ids = m_preferences.savedCVEs();
    // Entries known only to this session are added behind the stored ones. With A, B stored and C,
    // A in the model, saving D gives D, A, B, C, and removing A gives B, C. The identifier is
    // taken out before it is put in front, so it cannot appear twice.
    for (const QString& kept : m_saved) {
        if (!ids.contains(kept))
            ids.append(kept);
    }
    ids.removeAll(id);
    if (saved)
        ids.prepend(id);
    adoptSaved(std::move(ids));
    return storageProblem(outcome, m_preferences);
}

std::optional<QString> AppModel::unsave(const QString& id)
{
    const std::optional<QString> problem = storeSaved(id, false);
    // Needed after a failed write too, since storeSaved has changed the model's list either way.
    scheduleSpotlight();
    return problem;
}

void AppModel::muteAlerts(const QString& id)
{
    const Time now = m_clock.now();
    m_state.mute(id, now + AlertNotification::muteDuration, now);
    Q_EMIT mutedAlertsChanged();
}

void AppModel::unmuteAlerts(const QString& id)
{
    m_state.unmute(id);
    Q_EMIT mutedAlertsChanged();
}

QHash<QString, Time> AppModel::mutedAlerts() const
{
    return m_state.read().muted(m_clock.now());
}

bool AppModel::checksOnMeteredConnections() const
{
    return m_preferences.checksOnMeteredConnections();
}

void AppModel::setChecksOnMeteredConnections(bool on)
{
    if (const Preferences::Outcome outcome = m_preferences.setChecksOnMeteredConnections(on); !outcome)
        toast(settingNotKept(outcome, m_preferences));
    Q_EMIT checksOnMeteredConnectionsChanged();
}

// Returns the reason for a failure instead of showing a toast, leaving the report to the caller.
// The model's alerts then stay as they were, unlike in setAlerts, which adopts them for the
// session.
std::optional<QString> AppModel::switchAlertRule(const AlertRule& rule, bool on)
{
    if (const Preferences::Outcome outcome = m_preferences.setAlertRule(rule, on, on); !outcome)
        return storageProblem(outcome, m_preferences);
    adoptAlerts(m_preferences.alerts());
    // adoptAlerts returns early when the model already has these alerts, as it may if the
    // preferences' change signal got here first; the schedule is synchronised even then.
    syncAlertSchedule();
    return std::nullopt;
}

void AppModel::setNotificationStatus(NotificationCenter::AuthorizationStatus status)
{
    if (m_notificationStatus == status)
        return;
    m_notificationStatus = status;
    Q_EMIT notificationStatusChanged();
    // The consent may have changed with it.
    syncAlertSchedule();
}

bool AppModel::notificationsAllowed() const
{
    return NotificationPermission::isAllowed(m_notificationStatus);
}

// A pulse outranks the rest: once there is one, the line gives its age, even while a refresh runs
// or after one has failed. Without a pulse, loading comes before a problem, and a problem before
// "no data yet".
QString AppModel::statusLine() const
{
    if (m_isLoading && !m_pulse)
        //: The status under the list's heading while the first pulse loads
        return Tr::tr("loading the pulse…");
    if (!m_pulse)
        return m_problem.value_or(Tr::tr("no data yet"));
    return Format::updated(m_pulse->asOf, m_clock.now());
}

void AppModel::updateListViews()
{
    // Each list is compared before it is replaced, so a letter typed into the search that changes
    // no row emits nothing.
    QList<TrendingCVE> visible = ListOps::visible(m_cves, m_filter, m_searchText, m_saved, m_watchMatches);
    if (visible != m_visible) {
        m_visible = std::move(visible);
        Q_EMIT visibleChanged();
    }
    // The filter plays no part here: these are chosen from the saved list and the search text
    // alone.
    QStringList offList = ListOps::savedOffList(m_cves, m_saved, m_searchText);
    if (offList != m_savedOffList) {
        m_savedOffList = std::move(offList);
        Q_EMIT savedOffListChanged();
    }
}

// ---- Notification permission and scene phases ------------------------------------------------

QCoro::Task<> AppModel::checkNotificationPermission()
{
    QPointer<AppModel> self(this);
    const NotificationCenter::AuthorizationStatus status = co_await m_notifications.authorizationStatus();
    if (!self)
        co_return;
    // A change of service is announced by itself, because setNotificationStatus stays silent when
    // the status is the same as before.
    if (const NotificationCenter::Service service = m_notifications.service();
        service != m_notificationService) {
        m_notificationService = service;
        Q_EMIT notificationStatusChanged();
    }
    setNotificationStatus(status);
}

QCoro::Task<> AppModel::requestNotificationPermission()
{
    QPointer<AppModel> self(this);
    const NotificationCenter::AuthorizationStatus status = co_await m_notifications.authorizationStatus();
    if (!self)
        co_return;
    // The question is put only while it is undetermined, so an answer already given is not asked
    // for again.
    if (status == NotificationCenter::AuthorizationStatus::notDetermined) {
        co_await m_notifications.requestAuthorization({.alert = true, .sound = true, .badge = true});
        if (!self)
            co_return;
    }
    // The status is read again whether or not the question was put, so the model holds what the
    // centre reports now before the background refresh is scheduled.
    co_await checkNotificationPermission();
    if (!self)
        co_return;
    scheduleBackgroundRefresh();
}

void AppModel::scenePhaseChanged(ScenePhase phase)
{
    m_phase = phase;
    // Must follow the assignment above, as it reads m_phase: going to the background drops the
    // tick and coming back sets a new one.
    scheduleAgeTick();
    switch (phase) {
    case ScenePhase::active:
        if (!m_isDemo) {
            // A success stamped ahead of the clock (a snapshot from a service whose clock runs
            // fast) would otherwise look fresh for as long as the difference lasts.
            const Time now = m_clock.now();
            if (!m_lastSuccess || *m_lastSuccess > now ||
                now - *m_lastSuccess > toDuration(activationRefreshAge))
                start(refresh(false));
            startTimer();
        }
        // Done in demo mode too, and on each activation, since the permission can change while the
        // window is not in use.
        start(checkNotificationPermission());
        break;
    case ScenePhase::inactive:
        // Only the refresh timer stops; the age tick goes on, because an inactive window can still
        // be visible.
        stopTimer();
        break;
    case ScenePhase::background:
        stopTimer();
        scheduleBackgroundRefresh();
        break;
    }
}

void AppModel::startTimer()
{
    // The timer never runs in demo mode, whoever asks.
    if (m_timer || m_isDemo)
        return;
    QPointer<AppModel> self(this);
    m_timer = m_clock.startRepeating(toDuration(timerInterval), toDuration(timerTolerance), [self] {
        if (self)
            self->requestRefresh(false);
    });
}

void AppModel::stopTimer()
{
    // Dropping the handle ends the repetition, and the empty m_timer lets startTimer set up a new
    // one.
    m_timer.reset();
}

QString AppModel::launchScreen() const
{
    return m_preferences.launchSwitches().screen;
}

void AppModel::loadDemo(std::optional<Pulse> pulse, std::optional<HotBoard> board)
{
    // Read before the pulse is moved into setPulse below.
    std::optional<Time> asOf = pulse ? std::optional<Time>(pulse->asOf) : std::nullopt;
    setPulse(std::move(pulse));
    setBoard(std::move(board));
    setLastSuccess(asOf);
    // The list is merged from the members, as both arguments have been moved from by now; a null
    // pointer stands for a missing pulse or board. This is why setPulse and setBoard must come
    // before setCves.
    const Pulse* current = m_pulse ? &*m_pulse : nullptr;
    setCves(TrendingCVE::merge(current, TrendingCVE::matchingBoard(m_board ? &*m_board : nullptr, current)));
}

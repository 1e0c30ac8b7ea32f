#pragma once

#include "alerts/notificationcenter.h"
#include "alerts/searchindex.h"
#include "feed/records.h"
#include "feed/trendingcve.h"
#include "history/historycache.h"
#include "history/historyrecorder.h"
#include "history/historystore.h"
#include "insight/watchmatch.h"
#include "model/alertschedule.h"
#include "model/backgroundscheduler.h"
#include "model/clock.h"
#include "model/deeplink.h"
#include "model/networkstatus.h"
#include "model/widgetcenter.h"
#include "service/preferences.h"
#include "service/snapshotstore.h"
#include "service/statefile.h"
#include "service/vexloclient.h"

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <utility>

// An in-app web page to present.
struct WebPage
{
    QUrl url;

    bool operator==(const WebPage&) const = default;
};

// The one observable object of the process: the last pulse feed and hot board, the ranked list,
// the selection and filter, the saved CVEs, the window's presentation flags, the preferences and
// the notification permission. Every way in from outside ends in one of its operations.
//
// Main thread only. Every property notifies when its value changes; an assignment that changes
// nothing emits nothing. Operations are spread over files by concern:
//   appmodel.cpp             construction, properties, permission flow, scene phases
//   appmodel_refresh.cpp     the foreground refresh cycle
//   appmodel_list.cpp        list, selection, saved CVEs, toast, delayed presentation
//   appmodel_links.cpp       deep links and continued activities
//   appmodel_spotlight.cpp   the desktop search index and the background schedule
//   appmodel_background.cpp  the background refresh
//   democontent.cpp          demo mode
class AppModel : public QObject
{
    Q_OBJECT

    Q_PROPERTY(std::optional<Pulse> pulse READ pulse NOTIFY pulseChanged)
    Q_PROPERTY(std::optional<HotBoard> board READ board NOTIFY boardChanged)
    Q_PROPERTY(QList<TrendingCVE> cves READ cves NOTIFY cvesChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(std::optional<QString> problem READ problem NOTIFY problemChanged)
    Q_PROPERTY(std::optional<Time> lastSuccess READ lastSuccess NOTIFY lastSuccessChanged)
    Q_PROPERTY(std::optional<QString> selectedID READ selectedID WRITE setSelectedID NOTIFY selectedIDChanged)
    Q_PROPERTY(ListFilter filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool mapPresented READ mapPresented WRITE setMapPresented NOTIFY mapPresentedChanged)
    Q_PROPERTY(bool settingsPresented READ settingsPresented WRITE setSettingsPresented NOTIFY
                   settingsPresentedChanged)
    Q_PROPERTY(std::optional<WebPage> webPage READ webPage WRITE setWebPage NOTIFY webPageChanged)
    Q_PROPERTY(std::optional<QString> toastText READ toastText NOTIFY toastTextChanged)
    Q_PROPERTY(QStringList saved READ saved WRITE setSaved NOTIFY savedChanged)
    Q_PROPERTY(QStringList watchWords READ watchWords NOTIFY watchWordsChanged)
    Q_PROPERTY(Appearance appearance READ appearance WRITE setAppearance NOTIFY appearanceChanged)
    Q_PROPERTY(AlertPreferences alerts READ alerts WRITE setAlerts NOTIFY alertsChanged)
    Q_PROPERTY(NotificationCenter::AuthorizationStatus notificationStatus READ notificationStatus NOTIFY
                   notificationStatusChanged)

    // Derived.
    Q_PROPERTY(bool notificationsAllowed READ notificationsAllowed NOTIFY notificationStatusChanged)
    Q_PROPERTY(QString statusLine READ statusLine NOTIFY statusLineChanged)
    Q_PROPERTY(QList<TrendingCVE> visible READ visible NOTIFY visibleChanged)
    Q_PROPERTY(QStringList savedOffList READ savedOffList NOTIFY savedOffListChanged)

public:
    enum class ScenePhase
    {
        active,
        inactive,
        background
    };
    Q_ENUM(ScenePhase)

    // What the model works with; the composition root owns all of them and they outlive the model.
    struct Collaborators
    {
        VexloClient& client;
        SnapshotStore store;
        Preferences& preferences;
        Clock& clock;
        NotificationCenter& notifications;
        SearchIndex& searchIndex;
        BackgroundScheduler& scheduler;
        WidgetCenter& widgets;
        // Absent: the host of the client's base address and the host of the publisher's site.
        std::optional<DeepLink::Hosts> linkHosts = std::nullopt;
        // False for a command-line run: nothing then starts the notification-permission flow,
        // which asks the user in a window.
        bool interactive = true;
        // Where every fetched pulse's list is kept across days; none in demo mode.
        HistoryRecorder* history = nullptr;
        // What the window and background checks share: the alert baseline, the alerts posted,
        // the muted CVEs.
        StateFile state = StateFile();
        // What runs the background checks; none for a model that never changes them.
        AlertSchedule* schedule = nullptr;
        // Whether a background check may go out now; none: always.
        const NetworkStatus* network = nullptr;
    };

    // Timings of the foreground cycle and the presentations.
    static constexpr Seconds timerInterval{60};
    // The longest wait a Retry-After is followed for, and the longest back-off of our own.
    static constexpr std::chrono::hours longestRetryAfter{6};
    static constexpr std::chrono::minutes longestBackOff{30};
    static constexpr Seconds timerTolerance{10};
    static constexpr Seconds activationRefreshAge{55};
    static constexpr Seconds boardMaximumAge{300};
    static constexpr Seconds toastDuration{2.2};
    static constexpr Seconds dismissalDelay{0.55};
    static constexpr Seconds spotlightDebounce{3};
    static constexpr Seconds backgroundRefreshDelay{1800};

    // Reads the preferences, then restores the snapshot and builds the list; in demo mode the
    // list stays empty until loadDemoContent().
    explicit AppModel(Collaborators collaborators, QObject* parent = nullptr);
    ~AppModel() override;

    // Demo mode: fills the model with the shipped documents, saves the demo's picks and opens the
    // launch screen. Nothing outside demo mode. The composition root calls it once.
    void loadDemoContent();

    // --- Observable state -------------------------------------------------------------------
    const std::optional<Pulse>& pulse() const { return m_pulse; }
    const std::optional<HotBoard>& board() const { return m_board; }
    const QList<TrendingCVE>& cves() const { return m_cves; }
    bool isLoading() const { return m_isLoading; }
    const std::optional<QString>& problem() const { return m_problem; }
    const std::optional<Time>& lastSuccess() const { return m_lastSuccess; }
    const std::optional<QString>& selectedID() const { return m_selectedID; }
    ListFilter filter() const { return m_filter; }
    const QString& searchText() const { return m_searchText; }
    bool mapPresented() const { return m_mapPresented; }
    bool settingsPresented() const { return m_settingsPresented; }
    const std::optional<WebPage>& webPage() const { return m_webPage; }
    const std::optional<QString>& toastText() const { return m_toastText; }
    const QStringList& saved() const { return m_saved; }
    Appearance appearance() const { return m_appearance; }
    const AlertPreferences& alerts() const { return m_alerts; }
    NotificationCenter::AuthorizationStatus notificationStatus() const { return m_notificationStatus; }
    // Whether a notification server took notifications when the status was last read.
    NotificationCenter::Service notificationService() const { return m_notificationService; }

    void setSelectedID(std::optional<QString> id);
    void setFilter(ListFilter filter);
    void setSearchText(QString text);
    void setMapPresented(bool presented);
    void setSettingsPresented(bool presented);
    void setWebPage(std::optional<WebPage> page);
    // Replaces the saved list as a whole; persisted (except in demo mode).
    void setSaved(QStringList ids);
    // Persisted.
    void setAppearance(Appearance appearance);
    // Persisted; switching any alert from off to on starts the permission request flow.
    void setAlerts(AlertPreferences alerts);

    bool notificationsAllowed() const;
    // "loading the pulse…", the problem, "no data yet", or the updated phrase of the pulse.
    QString statusLine() const;
    // The entries that pass the filter and the search, in rank order.
    const QList<TrendingCVE>& visible() const { return m_visible; }
    // Saved CVEs that are not on today's list, filtered by the search.
    const QStringList& savedOffList() const { return m_savedOffList; }

    // Plain state.
    // The injected clock's wall time, for ages shown beside the model's state.
    Time now() const { return m_clock.now(); }
    bool isDemo() const { return m_isDemo; }
    const DeepLink::Hosts& linkHosts() const { return m_linkHosts; }
    bool timerRunning() const { return m_timer != nullptr; }
    bool refreshing() const { return m_refreshPass != nullptr; }
    // The list across days, for the screens and the command line; null in demo mode.
    HistoryStore* history() const { return m_isDemo || !m_history ? nullptr : &m_history->reader(); }
    // The same, for the screens' reads, which ask again at every change: each answer is read once
    // and kept until the recorder writes (before historyRecorded). Null in demo mode.
    HistoryCache* historyCache() const { return m_isDemo ? nullptr : m_historyCache.get(); }
    // Waits until the history has written what this process gave it; how the last pulse given
    // since the previous call fared, none when none was given.
    std::optional<HistoryStore::Outcome> settleHistory();

    // --- Refresh cycle ----------------------------------------------------------------------
    // Joins the pass in flight or runs one; returns when that pass has finished. Never fails.
    QCoro::Task<> refresh(bool force);
    // Starts refresh(force) without waiting, for menu commands, pull to refresh and QML.
    Q_INVOKABLE void requestRefresh(bool force);
    // Recomputes the list from the pulse and the matching board, then schedules a search rewrite.
    void rebuild();
    void scenePhaseChanged(ScenePhase phase);
    void startTimer();
    void stopTimer();

    // --- Notifications and background ---------------------------------------------------------
    QCoro::Task<> checkNotificationPermission();
    // Asks for permission when it was never determined, reads it back, schedules the background run.
    QCoro::Task<> requestNotificationPermission();
    // Submits the next background run when alerts are wanted (never in demo mode).
    void scheduleBackgroundRefresh();
    enum class CheckOutcome
    {
        ran,     // the list was fetched and the alerts evaluated
        skipped, // nothing to do: demo mode, or every alert rule off
        failed   // the service could not be reached or answered badly; nothing changed
    };
    // One background run: fetches the list (and the board when it is due), keeps it, evaluates
    // the alert rules and posts what they say. Asked while one runs, it joins that run and
    // ends with its outcome: one fetch however many callers.
    QCoro::Task<CheckOutcome> backgroundCheck();
    // backgroundCheck() for schedulers that want no outcome.
    QCoro::Task<> backgroundRefresh();
    bool anyAlertOn() const;
    // Why the last background run could not fetch the list.
    const std::optional<QString>& lastCheckFailure() const { return m_checkFailure; }
    const StateFile& state() const { return m_state; }
    // Whether background checks should run: consent is given and a rule is on that can fire
    // (the saved rule cannot with nothing saved, the watch rule with no watch word). Never in
    // demo mode.
    bool wantsAlertSchedule() const;
    // Makes the schedule follow wantsAlertSchedule(); what exists afterwards.
    AlertSchedule::Kind syncAlertSchedule();
    // Background checks are wanted but this system would not set up anything to run them, as of
    // the last time the schedule was made to follow (false before that).
    bool alertScheduleMissing() const;
    // Whether a background run could post anything: an alert switch is on, notifications are
    // allowed (as last read) and, for the saved and watch rules, something is saved or watched.
    // Never in demo mode.
    bool canAlert() const;

    // --- List, selection, saved ----------------------------------------------------------------
    // The first entry with exactly this identifier.
    std::optional<TrendingCVE> cve(const QString& id) const;
    // The CVE's title: the list's, or for a saved CVE that left it the last one the list had.
    // None when neither says more than the identifier.
    std::optional<QString> knownTitle(const QString& id) const;
    Q_INVOKABLE void select(const QString& id);
    // Saves an unsaved CVE, unsaves a saved one; the stored list takes the change as one
    // operation. When it cannot be stored the change holds for this run and a toast says so.
    Q_INVOKABLE void toggleSaved(const QString& id);
    // Saves `id` unless it is saved already (the save action); stores it again when it is saved
    // here but not in the file. The reason it could not be stored, if so.
    std::optional<QString> save(const QString& id);
    // Takes `id` off the saved list (the unsave command); the reason when it could not be stored.
    std::optional<QString> unsave(const QString& id);
    // No alerts for `id` for a week (the Mute button of an alert).
    void muteAlerts(const QString& id);
    // Lets `id` alert again (Settings' Unmute).
    void unmuteAlerts(const QString& id);
    // The muted CVEs and when each mute ends, as the state file has them now.
    QHash<QString, Time> mutedAlerts() const;
    // Whether background checks go out on a metered connection (Settings' switch).
    bool checksOnMeteredConnections() const;
    void setChecksOnMeteredConnections(bool on);
    // Switches one alert rule from the command line, which is also the user's consent to
    // notifications when it switches one on; the reason when it could not be stored.
    std::optional<QString> switchAlertRule(const AlertRule& rule, bool on);
    // Shows `text` for 2.2 seconds; a newer toast replaces the older one and its timer.
    Q_INVOKABLE void toast(const QString& text);
    // Runs `action` now, or 0.55 seconds later when something is being dismissed.
    void presentAfterDismissal(bool dismissing, std::function<void(AppModel&)> action);

    // --- Watch list ------------------------------------------------------------------------------
    // The words as kept, in the order added; only words that meet the rules.
    const QStringList& watchWords() const { return m_watchWords; }
    // The entries of today's list that match them, by identifier.
    const QHash<QString, WatchMatch>& watchMatches() const { return m_watchMatches; }
    WatchMatch watchMatch(const QString& id) const { return m_watchMatches.value(id); }
    const WatchMatcher& watchMatcher() const { return m_watchMatcher; }
    // Adds the words the list lacks, or takes them off, as one operation on the stored list, so
    // what other processes changed meanwhile stays. A word that breaks the rules, a full list or
    // a failed write changes nothing; the line that says why is returned. `missing` gets the
    // words that were not on the list.
    std::optional<QString> addWatchWords(const QStringList& words);
    std::optional<QString> removeWatchWords(const QStringList& words, QStringList* missing = nullptr);

    // --- Links and activities -------------------------------------------------------------------
    void open(const DeepLink& link);
    // Parses `url` and opens it; a URL that is not a link of the application changes nothing.
    Q_INVOKABLE bool openURL(const QUrl& url);
    void continueActivity(const UserActivity& activity);
    void continueSpotlight(const UserActivity& activity);
    // The changes link last opened (the morning digest's), until the window takes it; it may
    // be opened before the window exists.
    std::optional<DeepLink> takeChangesRequest() { return std::exchange(m_changesRequest, std::nullopt); }

    // --- Search index ---------------------------------------------------------------------------
    // Rewrites the index 3 seconds after the last request of a burst (never in demo mode).
    void scheduleSpotlight();
    // Runs a pending rewrite now instead of at the end of its debounce; returns when it is
    // written. Nothing pending: returns at once.
    QCoro::Task<> flushSpotlight();
    bool spotlightPending() const { return m_spotlightPending.has_value(); }
    // A list older than the refresh interval (or none at all) is fetched once, as a refresh
    // does, and the index written at once instead of after its debounce: a desktop search that
    // woke the service is waiting for it.
    bool isSearchIndexCurrent() const;
    QCoro::Task<> refreshSearchIndex();

    // --- Demo -----------------------------------------------------------------------------------
    // Sets the documents and the list without touching the search index.
    void loadDemo(std::optional<Pulse> pulse, std::optional<HotBoard> board);
    // "VexloScreen" as given at launch.
    QString launchScreen() const;

Q_SIGNALS:
    // A background run ended; what joined it takes the outcome.
    void backgroundCheckFinished(AppModel::CheckOutcome outcome);
    // A changes link was opened; takeChangesRequest() has it.
    void changesRequested();
    void pulseChanged();
    void boardChanged();
    void cvesChanged();
    void isLoadingChanged();
    void problemChanged();
    void lastSuccessChanged();
    void selectedIDChanged();
    void filterChanged();
    void searchTextChanged();
    void mapPresentedChanged();
    void settingsPresentedChanged();
    void webPageChanged();
    void toastTextChanged();
    void savedChanged();
    void watchWordsChanged();
    // The words matched, or where, changed for some entry of the list.
    void watchMatchesChanged();
    void appearanceChanged();
    void alertsChanged();
    void notificationStatusChanged();
    void alertScheduleChanged();
    // This process muted or unmuted a CVE (another process's change is read when asked again).
    void mutedAlertsChanged();
    void checksOnMeteredConnectionsChanged();
    void statusLineChanged();
    void visibleChanged();
    void savedOffListChanged();
    void savedTitlesChanged();

    // After each search-index rewrite: automation should refresh its shortcut parameters.
    void shortcutParametersUpdateRequested();
    // A fetched pulse's list went into the history store.
    void historyRecorded();

private:
    void keepSavedTitles();
    struct RefreshPass;

    QCoro::Task<> performRefresh(bool force);
    // After the service said it is busy (429/503): when to ask again, stored for every process.
    void noteBusyService(const VexloClient::Failure& failure);
    void forgetBusyService();
    bool boardIsDue(bool force) const;
    // True when the board is the one already held (or none came), so the list need not be rebuilt.
    bool takeBoard(const VexloClient::Result<HotBoard>& result);
    // Evaluates the rules for a fetched list against the shared baseline and moves it; posts
    // the alerts. `held` is the list held before, the baseline's stand-in before the first run.
    QCoro::Task<> evaluateAlerts(Pulse current, std::optional<Pulse> held);
    // The morning digest, at the first check of the day from seven local time: what changed
    // since the last look (the last day at most), when anything of note did.
    QCoro::Task<> postDigest();
    bool anyAlertCanFire() const;
    // The watch words each matching entry matched, by identifier.
    QHash<QString, QStringList> watchedWords() const;
    struct SpotlightCapture
    {
        QList<TrendingCVE> trending;
        QStringList saved;
    };
    QCoro::Task<> writeSpotlight(SpotlightCapture capture);
    // Runs a task to its end; its continuation never reaches a destroyed model.
    void start(QCoro::Task<> task);
    // The permission flow as saving or an alert switch starts it: only in an interactive run.
    void startPermissionFlow();

    void setPulse(std::optional<Pulse> pulse);
    void setBoard(std::optional<HotBoard> board);
    void setCves(QList<TrendingCVE> cves);
    void setLoading(bool loading);
    void setProblem(std::optional<QString> problem);
    void setLastSuccess(std::optional<Time> time);
    void setToastText(std::optional<QString> text);
    void setNotificationStatus(NotificationCenter::AuthorizationStatus status);
    void updateListViews();
    // Adds `id` to the stored list or takes it out, and takes the list as stored; the reason when
    // it could not be stored, the change then made to the list here alone.
    std::optional<QString> storeSaved(const QString& id, bool saved);
    // toggleSaved for a CVE not saved yet.
    std::optional<QString> saveNew(const QString& id);
    void adoptSaved(QStringList ids);
    void adoptWatchWords(QStringList words);
    // Matches the list against the watch list again; true when the matches changed.
    bool rematch();
    // The saved list and the settings as the file holds them after a change from outside.
    void takeStoredPreferences();
    void adoptAppearance(Appearance appearance);
    void adoptAlerts(AlertPreferences alerts);
    QCoro::Task<CheckOutcome> runBackgroundCheck();
    // Keeps the list just built from a fetched pulse.
    void recordHistory();

    VexloClient& m_client;
    SnapshotStore m_store;
    Preferences& m_preferences;
    Clock& m_clock;
    NotificationCenter& m_notifications;
    SearchIndex& m_searchIndex;
    BackgroundScheduler& m_scheduler;
    WidgetCenter& m_widgets;
    bool m_checking = false;
    HistoryRecorder* m_history = nullptr;
    std::optional<HistoryStore::Outcome> m_lastRecording;
    std::unique_ptr<HistoryCache> m_historyCache;
    StateFile m_state;
    AlertSchedule* m_schedule = nullptr;
    const NetworkStatus* m_network = nullptr;
    bool m_scheduleMissing = false;
    DeepLink::Hosts m_linkHosts;
    std::optional<DeepLink> m_changesRequest;
    bool m_interactive = true;
    bool m_isDemo = false;

    std::optional<Pulse> m_pulse;
    std::optional<HotBoard> m_board;
    QList<TrendingCVE> m_cves;
    bool m_isLoading = false;
    std::optional<QString> m_problem;
    std::optional<Time> m_lastSuccess;
    std::optional<QString> m_selectedID;
    ListFilter m_filter = ListFilter::All;
    QString m_searchText;
    bool m_mapPresented = false;
    bool m_settingsPresented = false;
    std::optional<WebPage> m_webPage;
    std::optional<QString> m_toastText;
    QStringList m_saved;
    // The last title the list had for each saved CVE, kept in the state file.
    QHash<QString, QString> m_savedTitles;
    QStringList m_watchWords;
    WatchMatcher m_watchMatcher;
    QHash<QString, WatchMatch> m_watchMatches;
    Appearance m_appearance = Appearance::System;
    AlertPreferences m_alerts;
    NotificationCenter::AuthorizationStatus m_notificationStatus =
        NotificationCenter::AuthorizationStatus::notDetermined;
    NotificationCenter::Service m_notificationService = NotificationCenter::Service::available;

    void scheduleAgeTick();
    void ageTicked();

    QList<TrendingCVE> m_visible;
    QStringList m_savedOffList;

    std::unique_ptr<Clock::Timer> m_timer;
    // The status line's age, read again at its next whole minute while the window is shown.
    std::unique_ptr<Clock::Timer> m_ageTimer;
    QString m_agedStatus;
    ScenePhase m_phase = ScenePhase::background;
    std::shared_ptr<RefreshPass> m_refreshPass;
    // Delayed work is held here, so replacing it or destroying the model cancels it.
    std::unique_ptr<Clock::Timer> m_toastTimer;
    std::unique_ptr<Clock::Timer> m_spotlightTimer;
    std::optional<SpotlightCapture> m_spotlightPending;
    std::list<std::unique_ptr<Clock::Timer>> m_presentations;
    std::optional<Time> m_boardFetchedAt;
    std::optional<QString> m_checkFailure;
};

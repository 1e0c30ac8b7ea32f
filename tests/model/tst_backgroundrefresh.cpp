#include "alerts/alertnotification.h"
#include "alerts/testing/fakenotificationcenter.h"
#include "alerts/testing/fakesearchindex.h"
#include "manualclock.h"
#include "model/appdelegate.h"
#include "model/appmodel.h"
#include "model/testing/fakebackgroundscheduler.h"
#include "model/testing/fakewidgetcenter.h"
#include "testenvironment.h"

#include <memory>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

using Status = NotificationCenter::AuthorizationStatus;

// Lets the status be stored in the columns of the data-driven tests. The macro has to stand at
// global scope, hence its place ahead of the unnamed namespace.
Q_DECLARE_METATYPE(NotificationCenter::AuthorizationStatus)

namespace {

// A loopback stand-in for the service: answers every GET from a table of paths and keeps the
// paths asked for, so a test can tell what was fetched.
class FeedServer : public QObject
{
public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
    };

    FeedServer()
    {
        m_server.setMissingHandler(
            [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                const QString path = request.url().path();
                paths.append(path);
                const Answer answer = answers.value(path, Answer{404, "missing"});
                responder.write(answer.body, "application/json"_ba,
                                QHttpServerResponder::StatusCode(answer.status));
            });
    }

    bool listen()
    {
        m_port = m_server.listen(QHostAddress::LocalHost, 0);
        return m_port != 0;
    }
    QUrl url() const { return QUrl(u"http://127.0.0.1:%1"_s.arg(m_port)); }

    QHash<QString, Answer> answers;
    QStringList paths;

private:
    QHttpServer m_server;
    quint16 m_port = 0;
};

struct Item
{
    QString id;
    bool kev = false;
    int trend = 0;
    bool isNew = false;
    qint64 signals24h = 100;
    QString title = {};
};

QString iso(Time time)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODateWithMs);
}

QByteArray pulseJSON(Time asOf, const QList<Item>& items)
{
    QJsonArray array;
    for (const Item& item : items)
        array.append(QJsonObject{{u"cve_id"_s, item.id},
                                 {u"title"_s, item.title.isEmpty() ? u"Flaw in "_s + item.id : item.title},
                                 {u"severity"_s, u"critical"_s},
                                 {u"cvss"_s, 9.8},
                                 {u"in_kev"_s, item.kev},
                                 {u"signals_24h"_s, item.signals24h},
                                 {u"trend"_s, item.trend},
                                 {u"is_new"_s, item.isNew}});
    return QJsonDocument(QJsonObject{{u"as_of"_s, iso(asOf)}, {u"items"_s, array}})
        .toJson(QJsonDocument::Compact);
}

// Small numbers keep the tests readable: cve(1) is CVE-2025-1001 and cve(30) is CVE-2025-1030.
QString cve(int n)
{
    return u"CVE-2025-%1"_s.arg(1000 + n);
}

// Ten quiet entries: none known exploited, none moving.
QList<Item> quietTopTen()
{
    QList<Item> items;
    for (int n = 1; n <= 10; ++n)
        items.append(Item{cve(n)});
    return items;
}

// Used where a test cares about which entries are present and not about their order.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// 2025-03-04 12:00 UTC, the manual clock's start.
const Time today = ManualClock::defaultStart();
constexpr AlertPreferences allOn{.savedHeatingUp = true, .exploitedInTopTen = true, .newNumberOne = true};
constexpr AlertPreferences allOff{.savedHeatingUp = false, .exploitedInTopTen = false, .newNumberOne = false};

// Records what the model asks of the schedule.
class FakeSchedule final : public AlertSchedule
{
public:
    QList<bool> applied;
    // A system with neither a user manager nor a place for the autostart entry.
    bool refuses = false;
    Kind apply(bool wanted) override
    {
        applied.append(wanted);
        return current();
    }
    Kind current() const override
    {
        return !refuses && !applied.isEmpty() && applied.last() ? Kind::timer : Kind::none;
    }
};

// The connection as a test sets it.
class FakeNetworkStatus final : public NetworkStatus
{
public:
    bool isOffline = false;
    bool isMetered = false;
    bool offline() const override { return isOffline; }
    bool metered() const override { return isMetered; }
};

// A model with everything around it: a temporary home, virtual time, the loopback service behind
// a real client and recording fakes for the ports.
struct Rig
{
    TestEnvironment environment;
    ManualClock clock;
    FeedServer server;
    QNetworkAccessManager network;
    std::unique_ptr<VexloClient> client;
    Preferences preferences{environment.configHome() + u"/vexlo.conf"_s};
    FakeNotificationCenter notifications;
    FakeSearchIndex searchIndex;
    FakeBackgroundScheduler scheduler;
    FakeWidgetCenter widgets;
    FakeSchedule schedule;
    FakeNetworkStatus networkStatus;
    HistoryRecorder history{environment.home() + u"/data/vexlo/history.sqlite"_s,
                            [this] { return clock.now(); }};
    std::unique_ptr<AppModel> model;

    Rig()
    {
        notifications.status = Status::authorized;
        preferences.setAlerts(allOn);
        // The client needs the port that listen() chose. If listening fails the client stays null,
        // and make() dereferences it, hence the checks on rig.client at the start of tests.
        if (server.listen())
            client = std::make_unique<VexloClient>(server.url(), network, u"1.0"_s,
                                                   [this] { return clock.now(); });
    }
    ~Rig()
    {
        // Lets the pending search-index debounces finish; a sleep left pending is never resumed.
        clock.advance(toDuration(AppModel::spotlightDebounce));
        model.reset();
    }

    SnapshotStore store() const { return SnapshotStore{environment.cacheHome() + u"/vexlo/Snapshot"_s}; }
    StateFile state() const { return StateFile{environment.stateHome() + u"/vexlo/state"_s}; }
    QStringList sent() const { return state().read().alertsSent(); }
    void setSent(const QStringList& entries) const
    {
        QVERIFY(state().update([&](AppState& stored) { stored.setAlertsSent(entries); }).outcome);
    }

    // The pulse the model holds before the run, as it would after a restart.
    void holdBefore(Time asOf, const QList<Item>& items) const { store().writePulse(pulseJSON(asOf, items)); }

    AppModel& make()
    {
        model = std::make_unique<AppModel>(
            AppModel::Collaborators{*client, store(), preferences, clock, notifications, searchIndex,
                                    scheduler, widgets, DeepLink::Hosts{u"vexlo.test"_s, u"publisher.test"_s},
                                    true, &history, state(), &schedule, &networkStatus});
        return *model;
    }

    // How many CVEs the history holds for the hour of `asOf`; -1 for none of that hour.
    qsizetype kept(Time asOf)
    {
        // Writes to the history may still be queued; without this wait the count could miss a list
        // that was just handed over.
        history.waitForPending();
        const auto ranks = history.reader().ranksAt(asOf);
        return ranks ? ranks->size() : -1;
    }

    // Returns the exact bytes served, so a test can compare them with the stored snapshot.
    QByteArray serve(Time asOf, const QList<Item>& items)
    {
        QByteArray body = pulseJSON(asOf, items);
        server.answers.insert(u"/api/pulse"_s, {200, body});
        return body;
    }

    // Spins an event loop until the refresh has finished, which also lets the loopback server in
    // the same thread answer. It would not return while an addition is being held.
    void run() { QCoro::waitFor(model->backgroundRefresh()); }

    int pulseFetches() const { return int(server.paths.count(u"/api/pulse"_s)); }

    // A missing file and an empty one both give an empty array.
    QByteArray snapshot() const
    {
        QFile file(store().pulseFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace

class TestBackgroundRefresh : public QObject
{
    Q_OBJECT

private slots:
    void theRunKeepsItsListInTheHistory();
    void firstRunPostsTheExploitedTopTen();
    void theFiveQualifyingPostThreeAndTheRestLater();
    void aRisingSavedCVEPostsOncePerDay();
    void aWatchedCVEHeatingUpSaysItsWord();
    void theRecordFollowsTheFeedsDay();
    void aWindowAndACheckShareOneBaseline();
    void aMutedCVEStaysQuiet();
    void theScheduleFollowsConsentAndRules();
    void permission_data();
    void permission();
    void aRefusedAdditionIsStillRecorded();
    void additionsWaitForEachOther();
    void allSwitchesOffFetchesNothing();
    void connection_data();
    void connection();
    void aFeedFailureChangesNothing();
    void checksAskedTogetherShareOneFetch();
    void demoModeRunsNothing();
    void canAlert_data();
    void canAlert();
    void theMorningDigestPostsOnceAMorning();
    void theDigestSaysNothingOfAQuietNight();
    void aTappedDigestOpensItsChanges();

    void delegateAnswersInFront();
    void tap_data();
    void tap();
    void delegateAttachesAndDetaches();
};

void TestBackgroundRefresh::theRunKeepsItsListInTheHistory()
{
    Rig rig;
    QVERIFY(rig.client);
    AppModel& model = rig.make();
    // The screens' cached answer before the run is forgotten by the time they hear of the write.
    QCOMPARE(model.historyCache()->ranksAt(today), std::nullopt);
    qsizetype cachedOnSignal = -1;
    connect(&model, &AppModel::historyRecorded, &model, [&] {
        if (const auto& ranks = model.historyCache()->ranksAt(today))
            cachedOnSignal = ranks->size();
    });
    QSignalSpy recorded(rig.model.get(), &AppModel::historyRecorded);
    rig.serve(today, quietTopTen());
    rig.run();
    QCOMPARE(rig.kept(today), 10);
    QTRY_COMPARE(recorded.size(), 1);
    QCOMPARE(cachedOnSignal, 10);
}

void TestBackgroundRefresh::firstRunPostsTheExploitedTopTen()
{
    Rig rig;
    QVERIFY(rig.client);
    AppModel& model = rig.make();
    QVERIFY(!model.pulse());

    // A foreground failure leaves its problem line; the background run must not clear it.
    rig.server.answers.insert(u"/api/pulse"_s, {503, {}});
    QCoro::waitFor(model.refresh(false));
    const std::optional<QString> problem = model.problem();
    QVERIFY(problem);
    rig.server.paths.clear();
    rig.scheduler.requests.clear();
    rig.widgets.reloads = 0;

    rig.clock.advance(10min);
    QList<Item> items = quietTopTen();
    for (int n : {1, 3, 5, 7, 9})
        items[n - 1].kev = true;
    items[0].signals24h = 1;
    const QByteArray body = rig.serve(rig.clock.now(), items);
    rig.run();

    const QList<BackgroundScheduler::Request> scheduled{{u"io.vexlo.ios.refresh"_s, rig.clock.now() + 1800s}};
    QCOMPARE(rig.scheduler.requests, scheduled);
    // The board too: none is held.
    QCOMPARE(sorted(rig.server.paths), (QStringList{u"/"_s, u"/api/pulse"_s}));

    // No previous #1, so no "top"; the known-exploited of the top ten, three at most.
    QCOMPARE(rig.notifications.requestIdentifiers(),
             (QStringList{u"2025-03-04|kev|"_s + cve(1), u"2025-03-04|kev|"_s + cve(3),
                          u"2025-03-04|kev|"_s + cve(5)}));
    const NotificationCenter::Request expected{u"2025-03-04|kev|"_s + cve(1),
                                               {u"Known exploited, now #1: "_s + cve(1),
                                                u"1 signal today · critical, CVSS 9.8 · Flaw in "_s + cve(1),
                                                true,
                                                u"vexlo"_s,
                                                QVariantMap{{u"cve"_s, cve(1)}},
                                                {u"open"_s, u"save"_s, u"mute"_s}}};
    QCOMPARE(rig.notifications.requests.first(), expected);
    QCOMPARE(sorted(rig.sent()), sorted(rig.notifications.requestIdentifiers()));

    QVERIFY(model.pulse());
    QCOMPARE(model.pulse()->items.size(), 10);
    QCOMPARE(model.cves().size(), 10);
    QCOMPARE(rig.snapshot(), body);
    QCOMPARE(model.lastSuccess(), std::optional(rig.clock.now()));
    QCOMPARE(model.problem(), problem);
    QVERIFY(!model.isLoading());
    QCOMPARE(rig.notifications.statusReads, 1);
    QCOMPARE(rig.widgets.reloads, 1);
}

void TestBackgroundRefresh::theFiveQualifyingPostThreeAndTheRestLater()
{
    Rig rig;
    QVERIFY(rig.client);
    rig.preferences.setSavedCVEs({cve(20), cve(21)});
    QList<Item> before = quietTopTen();
    before.append({Item{cve(20)}, Item{cve(21)}, Item{cve(11), true}, Item{cve(12), true}});
    rig.holdBefore(today - 30min, before);
    AppModel& model = rig.make();

    // A new #1, two known-exploited entering the top ten and two saved heating up: five.
    QList<Item> now = quietTopTen();
    now.prepend(Item{cve(30)});
    now.insert(3, Item{cve(11), true});
    now.insert(5, Item{cve(12), true});
    now.append({Item{cve(20), false, 1}, Item{cve(21), false, 0, true}});
    rig.serve(today, now);

    rig.run();
    const QStringList first{u"2025-03-04|top|"_s + cve(30), u"2025-03-04|kev|"_s + cve(11),
                            u"2025-03-04|kev|"_s + cve(12)};
    QCOMPARE(rig.notifications.requestIdentifiers(), first);
    QCOMPARE(rig.notifications.requests.first().content.title, u"New #1 on vexlo: "_s + cve(30));
    QCOMPARE(rig.notifications.requests.at(1).content.title, u"Known exploited, now #4: "_s + cve(11));
    QCOMPARE(sorted(rig.sent()), sorted(first));

    // Later that day the same feed: the #1 and the exploited are no longer news, the two
    // saved ones that missed the cut now get through.
    rig.clock.advance(30min);
    rig.notifications.requests.clear();
    rig.run();
    const QStringList second{u"2025-03-04|saved|"_s + cve(20), u"2025-03-04|saved|"_s + cve(21)};
    QCOMPARE(rig.notifications.requestIdentifiers(), second);
    QCOMPARE(rig.notifications.requests.first().content.title, cve(20) + u" is rising"_s);
    QCOMPARE(rig.notifications.requests.last().content.title, cve(21) + u" is new on vexlo"_s);
    QCOMPARE(sorted(rig.sent()), sorted(first + second));
    QCOMPARE(model.pulse()->items.first().cveID, cve(30));
}

void TestBackgroundRefresh::aRisingSavedCVEPostsOncePerDay()
{
    Rig rig;
    QVERIFY(rig.client);
    rig.preferences.setSavedCVEs({cve(5)});
    QList<Item> items = quietTopTen();
    items[4].trend = 2;
    rig.holdBefore(today - 1h, items);
    rig.make();
    rig.serve(today, items);

    rig.run();
    rig.clock.advance(35min);
    rig.serve(rig.clock.now(), items);
    rig.run();

    QCOMPARE(rig.pulseFetches(), 2);
    QCOMPARE(rig.notifications.requestIdentifiers(), QStringList{u"2025-03-04|saved|"_s + cve(5)});
    QCOMPARE(rig.notifications.requests.first().content.title, cve(5) + u" is surging"_s);
    QCOMPARE(rig.sent(), QStringList{u"2025-03-04|saved|"_s + cve(5)});
    // Nothing new the second time: the widgets are not asked to reload.
    QCOMPARE(rig.widgets.reloads, 1);
}

void TestBackgroundRefresh::aWatchedCVEHeatingUpSaysItsWord()
{
    Rig rig;
    QVERIFY(rig.client);
    rig.preferences.setAlerts({.savedHeatingUp = false, .watchTrending = true});
    QVERIFY(rig.preferences.updateWatchWords([](const QStringList&) { return QStringList{u"nginx"_s}; }));
    QList<Item> items = quietTopTen();
    items[4] = Item{cve(5), false, 2, false, 100, u"nginx worker crash on a crafted header"_s};
    items[5].trend = 2;
    items[6].title = u"nginx module leaks memory"_s;
    rig.holdBefore(today - 1h, items);
    rig.make();
    rig.serve(today, items);

    rig.run();
    rig.clock.advance(35min);
    rig.serve(rig.clock.now(), items);
    rig.run();

    QCOMPARE(rig.notifications.requestIdentifiers(), QStringList{u"2025-03-04|watch|"_s + cve(5)});
    const NotificationCenter::Content& content = rig.notifications.requests.first().content;
    QCOMPARE(content.title, cve(5) + u" is surging"_s);
    QVERIFY2(content.body.startsWith(u"Matches your watch list: nginx \u00B7 100 signals today"_s),
             qPrintable(content.body));
}

// The record is kept by the feed's day, the day its alerts carry: a service whose days are not
// the device's (a simulator started in the past) must not have its alerts posted by every run.
void TestBackgroundRefresh::theRecordFollowsTheFeedsDay()
{
    Rig rig;
    QVERIFY(rig.client);
    // The feed says the 4th, just before midnight; the device is five days on.
    const Time asOf = today + 11h + 50min;
    rig.clock.setNow(asOf + 5 * 24h);
    rig.preferences.setSavedCVEs({cve(2)});
    rig.setSent({u"2025-03-02|kev|CVE-2025-0001"_s, u"2025-03-03|saved|"_s + cve(2),
                 u"2025-03-04|top|CVE-2025-0004"_s, u"2025-03-09|top|CVE-2025-0005"_s, u"garbage"_s});
    QList<Item> items = quietTopTen();
    rig.holdBefore(asOf - 1h, items);
    rig.make();

    // Nothing qualifies: the record is pruned to the feed's day and the day before.
    rig.serve(asOf, items);
    rig.run();
    QVERIFY(rig.notifications.requests.isEmpty());
    const QStringList kept{u"2025-03-03|saved|"_s + cve(2), u"2025-03-04|top|CVE-2025-0004"_s};
    QCOMPARE(rig.sent(), kept);

    // The entry of the 3rd does not block the saved CVE on the 4th; once posted, the next runs
    // on the same feed day post it no more.
    items[1].trend = 1;
    const QStringList posted{u"2025-03-04|saved|"_s + cve(2)};
    for (int run = 0; run < 3; ++run) {
        rig.serve(asOf, items);
        rig.run();
        QCOMPARE(rig.notifications.requestIdentifiers(), posted);
    }
    QCOMPARE(rig.sent(), sorted(kept + posted));
}

void TestBackgroundRefresh::aWindowAndACheckShareOneBaseline()
{
    Rig rig;
    QVERIFY(rig.client);
    AppModel& window = rig.make();
    // A background check: another process, with its own copies of everything but the files.
    Preferences checkPreferences{rig.environment.configHome() + u"/vexlo.conf"_s};
    AppModel check(AppModel::Collaborators{*rig.client, rig.store(), checkPreferences, rig.clock,
                                           rig.notifications, rig.searchIndex, rig.scheduler, rig.widgets,
                                           DeepLink::Hosts{u"vexlo.test"_s, u"publisher.test"_s}, false,
                                           nullptr, rig.state()});

    // The window's refresh evaluates too and leaves its baseline for the check.
    QList<Item> items = quietTopTen();
    rig.serve(today, items);
    QCoro::waitFor(window.refresh(true));
    QVERIFY(rig.notifications.requests.isEmpty());
    QCOMPARE(rig.state().read().alertBaseline().value_or(QStringList()).value(0), cve(1));

    // A new #1 and a known-exploited newcomer: whoever fetches first posts them, once.
    items.prepend(Item{cve(30)});
    items[3] = Item{cve(31), true};
    rig.clock.advance(1min);
    rig.serve(rig.clock.now(), items);
    QCOMPARE(QCoro::waitFor(check.backgroundCheck()), AppModel::CheckOutcome::ran);
    const QStringList posted{u"2025-03-04|top|"_s + cve(30), u"2025-03-04|kev|"_s + cve(31)};
    QCOMPARE(rig.notifications.requestIdentifiers(), posted);
    QCoro::waitFor(window.refresh(true));
    QCOMPARE(rig.notifications.requestIdentifiers(), posted);

    // Racing over the next change: still one post.
    items.prepend(Item{cve(32), true});
    rig.clock.advance(1min);
    rig.serve(rig.clock.now(), items);
    const std::shared_ptr<bool> windowDone = std::make_shared<bool>(false);
    QCoro::connect(window.refresh(true), &window, [windowDone] { *windowDone = true; });
    QCOMPARE(QCoro::waitFor(check.backgroundCheck()), AppModel::CheckOutcome::ran);
    QTRY_VERIFY(*windowDone);
    QCOMPARE(rig.notifications.requestIdentifiers(), posted + QStringList{u"2025-03-04|top|"_s + cve(32)});
    QCOMPARE(sorted(rig.sent()), sorted(rig.notifications.requestIdentifiers()));

    // A failed fetch is the check's exit 1 and moves nothing.
    const QStringList baseline = rig.state().read().alertBaseline().value_or(QStringList());
    rig.server.answers.insert(u"/api/pulse"_s, {503, {}});
    QCOMPARE(QCoro::waitFor(check.backgroundCheck()), AppModel::CheckOutcome::failed);
    QCOMPARE(rig.state().read().alertBaseline(), baseline);
}

void TestBackgroundRefresh::aMutedCVEStaysQuiet()
{
    Rig rig;
    QVERIFY(rig.client);
    rig.preferences.setSavedCVEs({cve(2), cve(3)});
    QVERIFY(rig.state().mute(cve(2), today + 7 * 24h, today));
    QVERIFY(rig.state().mute(cve(3), today + 1h, today));
    rig.make();
    QList<Item> items = quietTopTen();
    items[1].trend = items[2].trend = 2;
    rig.serve(today, items);
    rig.run();
    QVERIFY(rig.notifications.requests.isEmpty());

    // The short mute has ended; the week-long one holds.
    rig.clock.advance(2h);
    rig.serve(rig.clock.now(), items);
    rig.run();
    QCOMPARE(rig.notifications.requestIdentifiers(), QStringList{u"2025-03-04|saved|"_s + cve(3)});
}

void TestBackgroundRefresh::theScheduleFollowsConsentAndRules()
{
    Rig rig;
    AppModel& model = rig.make();
    const AlertRule& saved = *alertRuleNamed(u"saved");
    const AlertRule& kev = *alertRuleNamed(u"kev");
    const auto wanted = [&] { return !rig.schedule.applied.isEmpty() && rig.schedule.applied.last(); };

    // Rules on but no consent in the file yet.
    model.setAlerts(allOff);
    model.setAlerts(allOn);
    QVERIFY(!rig.schedule.applied.isEmpty());
    QVERIFY(!wanted());

    model.setAlerts(allOff);
    // Asking for a rule is the consent.
    QCOMPARE(model.switchAlertRule(kev, true), std::nullopt);
    QVERIFY(rig.preferences.consentsToNotifications());
    QVERIFY(wanted());
    QCOMPARE(model.switchAlertRule(kev, false), std::nullopt);
    QVERIFY(!wanted());
    // The saved rule cannot fire with nothing saved.
    QCOMPARE(model.switchAlertRule(saved, true), std::nullopt);
    QVERIFY(!wanted());
    model.setSaved({cve(1)});
    QVERIFY(wanted());
    QVERIFY(!model.alertScheduleMissing());

    // Where nothing can run the checks, the settings say so; once none is wanted, that is no news.
    QSignalSpy changed(&model, &AppModel::alertScheduleChanged);
    rig.schedule.refuses = true;
    QCOMPARE(model.switchAlertRule(kev, true), std::nullopt);
    QVERIFY(model.alertScheduleMissing());
    QCOMPARE(changed.size(), 1);
    model.setSaved({});
    QCOMPARE(model.switchAlertRule(kev, false), std::nullopt);
    QVERIFY(!wanted());
    QVERIFY(!model.alertScheduleMissing());
    QCOMPARE(changed.size(), 2);
    rig.schedule.refuses = false;
    // Nor the watch rule with no word on the watch list.
    QCOMPARE(model.switchAlertRule(saved, false), std::nullopt);
    QCOMPARE(model.switchAlertRule(*alertRuleNamed(u"watch"), true), std::nullopt);
    QVERIFY(!wanted());
    QCOMPARE(model.addWatchWords({u"nginx"_s}), std::nullopt);
    QVERIFY(wanted());
    QCOMPARE(model.removeWatchWords({u"nginx"_s}), std::nullopt);
    QVERIFY(!wanted());
}

void TestBackgroundRefresh::permission_data()
{
    QTest::addColumn<Status>("status");
    QTest::addColumn<bool>("posts");

    // Provisional and ephemeral consent count as permission to post; an undecided status counts
    // the same as a refusal.
    QTest::newRow("not determined") << Status::notDetermined << false;
    QTest::newRow("denied") << Status::denied << false;
    QTest::newRow("authorized") << Status::authorized << true;
    QTest::newRow("provisional") << Status::provisional << true;
    QTest::newRow("ephemeral") << Status::ephemeral << true;
}

void TestBackgroundRefresh::permission()
{
    QFETCH(Status, status);
    QFETCH(bool, posts);

    Rig rig;
    QVERIFY(rig.client);
    // An old entry that any completed run would prune.
    const QStringList record{u"2025-03-01|kev|CVE-2025-0001"_s};
    rig.setSent(record);
    AppModel& model = rig.make();
    // Read afresh during the run, not taken from what the model knew before.
    rig.notifications.status = status;

    QList<Item> items = quietTopTen();
    items[2].kev = true;
    const QByteArray body = rig.serve(today, items);
    rig.run();

    // The model and the snapshot are updated either way.
    QCOMPARE(model.cves().size(), 10);
    QCOMPARE(rig.snapshot(), body);
    QCOMPARE(model.notificationStatus(), status);
    if (posts) {
        QCOMPARE(rig.notifications.requestIdentifiers(), QStringList{u"2025-03-04|kev|"_s + cve(3)});
        QCOMPARE(rig.sent(), QStringList{u"2025-03-04|kev|"_s + cve(3)});
    } else {
        QVERIFY(rig.notifications.requests.isEmpty());
        QCOMPARE(rig.sent(), record);
        QCOMPARE(rig.widgets.reloads, 0);
    }
}

// What keeps a process the bus started running after it has sat idle.
void TestBackgroundRefresh::canAlert_data()
{
    QTest::addColumn<bool>("savedHeatingUp");
    QTest::addColumn<bool>("exploitedInTopTen");
    QTest::addColumn<bool>("somethingSaved");
    QTest::addColumn<Status>("status");
    QTest::addColumn<bool>("expected");

    // The saved rule needs at least one saved entry to be of use, while the exploited rule works
    // without any. Neither helps without consent, and saved entries do not help when the switches
    // are off.
    QTest::newRow("saved rule with something saved") << true << false << true << Status::authorized << true;
    QTest::newRow("saved rule with nothing saved") << true << false << false << Status::authorized << false;
    QTest::newRow("known-exploited rule, nothing saved")
        << false << true << false << Status::authorized << true;
    QTest::newRow("consent never given") << true << true << true << Status::notDetermined << false;
    QTest::newRow("consent refused") << true << true << true << Status::denied << false;
    QTest::newRow("every switch off") << false << false << true << Status::authorized << false;
}

void TestBackgroundRefresh::canAlert()
{
    QFETCH(bool, savedHeatingUp);
    QFETCH(bool, exploitedInTopTen);
    QFETCH(bool, somethingSaved);
    QFETCH(Status, status);
    QFETCH(bool, expected);

    Rig rig;
    // The third switch, for a new #1, stays off in all rows, so the result rests on the two
    // switches in the table.
    rig.preferences.setAlerts(AlertPreferences{savedHeatingUp, exploitedInTopTen, false});
    rig.notifications.status = status;
    AppModel& model = rig.make();
    if (somethingSaved)
        model.setSaved({cve(1)});
    // canAlert() answers at once from what the model knows, so the status has to be read into the
    // model beforehand.
    QCoro::waitFor(model.checkNotificationPermission());
    QCOMPARE(model.canAlert(), expected);
}

void TestBackgroundRefresh::aRefusedAdditionIsStillRecorded()
{
    Rig rig;
    QVERIFY(rig.client);
    rig.make();
    QList<Item> items = quietTopTen();
    items[0].kev = items[1].kev = true;
    rig.serve(today, items);
    rig.notifications.refused.insert(u"2025-03-04|kev|"_s + cve(1));

    rig.run();
    const QStringList both{u"2025-03-04|kev|"_s + cve(1), u"2025-03-04|kev|"_s + cve(2)};
    QCOMPARE(rig.notifications.requestIdentifiers(), both);
    QCOMPARE(rig.sent(), both);
    QCOMPARE(rig.widgets.reloads, 1);

    // Not retried the same day.
    rig.notifications.requests.clear();
    rig.run();
    QVERIFY(rig.notifications.requests.isEmpty());
}

void TestBackgroundRefresh::additionsWaitForEachOther()
{
    Rig rig;
    QVERIFY(rig.client);
    AppModel& model = rig.make();
    QList<Item> items = quietTopTen();
    items[0].kev = items[1].kev = items[2].kev = true;
    rig.serve(today, items);
    rig.notifications.holdAdditions = true;

    auto done = std::make_shared<bool>(false);
    QCoro::connect(model.backgroundRefresh(), &model, [done] { *done = true; });
    QTRY_COMPARE(rig.notifications.requests.size(), 1);
    for (int added = 1; added <= 3; ++added) {
        QCOMPARE(rig.notifications.requests.size(), added);
        // Recorded before the first addition, so a process running meanwhile posts none of them.
        QCOMPARE(rig.sent().size(), 3);
        QVERIFY(!*done);
        QVERIFY(rig.notifications.additionGate.openOne());
    }
    QVERIFY(*done);
    QCOMPARE(rig.sent().size(), 3);
}

void TestBackgroundRefresh::allSwitchesOffFetchesNothing()
{
    Rig rig;
    QVERIFY(rig.client);
    rig.preferences.setAlerts(allOff);
    rig.setSent({u"2025-03-01|kev|CVE-2025-0001"_s});
    AppModel& model = rig.make();
    QList<Item> items = quietTopTen();
    items[0].kev = true;
    rig.serve(today, items);

    rig.run();
    QVERIFY(rig.server.paths.isEmpty());
    QVERIFY(rig.scheduler.requests.isEmpty());
    QVERIFY(rig.notifications.requests.isEmpty());
    QCOMPARE(rig.notifications.statusReads, 0);
    QVERIFY(!model.pulse());
    QCOMPARE(rig.sent(), QStringList{u"2025-03-01|kev|CVE-2025-0001"_s});
}

void TestBackgroundRefresh::connection_data()
{
    QTest::addColumn<bool>("offline");
    QTest::addColumn<bool>("metered");
    QTest::addColumn<bool>("allowedOnMetered");
    QTest::addColumn<bool>("goesOut");
    QTest::newRow("unmetered") << false << false << false << true;
    QTest::newRow("offline") << true << false << false << false;
    QTest::newRow("metered") << false << true << false << false;
    QTest::newRow("metered, allowed") << false << true << true << true;
    QTest::newRow("offline, metered allowed") << true << true << true << false;
}

// A skipped check fetches nothing and leaves the baseline, so the first check that goes out
// afterwards posts what came up meanwhile.
void TestBackgroundRefresh::connection()
{
    QFETCH(bool, offline);
    QFETCH(bool, metered);
    QFETCH(bool, allowedOnMetered);
    QFETCH(bool, goesOut);
    Rig rig;
    QVERIFY(rig.client);
    rig.preferences.setChecksOnMeteredConnections(allowedOnMetered);
    rig.networkStatus.isOffline = offline;
    rig.networkStatus.isMetered = metered;
    // A known-exploited CVE new to the top ten.
    QList<Item> before = quietTopTen();
    before[2].id = cve(30);
    rig.holdBefore(today - 1h, before);
    AppModel& model = rig.make();
    QList<Item> items = quietTopTen();
    items[2].kev = true;
    rig.serve(today, items);

    QCOMPARE(QCoro::waitFor(model.backgroundCheck()),
             goesOut ? AppModel::CheckOutcome::ran : AppModel::CheckOutcome::skipped);
    QCOMPARE(rig.pulseFetches(), goesOut ? 1 : 0);
    QCOMPARE(rig.notifications.requestIdentifiers().size(), goesOut ? 1 : 0);
    QCOMPARE(rig.state().read().alertBaseline().has_value(), goesOut);

    rig.networkStatus.isOffline = false;
    rig.networkStatus.isMetered = false;
    QCOMPARE(QCoro::waitFor(model.backgroundCheck()), AppModel::CheckOutcome::ran);
    QCOMPARE(rig.notifications.requestIdentifiers(), QStringList{u"2025-03-04|kev|"_s + cve(3)});
}

// Fifty checks asked at once (a bus caller's RunBackgroundTask each): one fetch, one post, and
// every caller hears how it went; the next check asked afterwards fetches again.
void TestBackgroundRefresh::checksAskedTogetherShareOneFetch()
{
    Rig rig;
    QVERIFY(rig.client);
    QList<Item> before = quietTopTen();
    before[2].id = cve(30);
    rig.holdBefore(today - 1h, before);
    AppModel& model = rig.make();
    QList<Item> items = quietTopTen();
    items[2].kev = true;
    rig.serve(today, items);

    auto outcomes = std::make_shared<QList<AppModel::CheckOutcome>>();
    for (int i = 0; i < 50; ++i)
        QCoro::connect(model.backgroundCheck(), &model,
                       [outcomes](AppModel::CheckOutcome outcome) { outcomes->append(outcome); });
    QTRY_COMPARE(outcomes->size(), 50);
    QCOMPARE(*outcomes, QList<AppModel::CheckOutcome>(50, AppModel::CheckOutcome::ran));
    QCOMPARE(rig.pulseFetches(), 1);
    QCOMPARE(rig.notifications.requestIdentifiers().size(), 1);

    QCOMPARE(QCoro::waitFor(model.backgroundCheck()), AppModel::CheckOutcome::ran);
    QCOMPARE(rig.pulseFetches(), 2);
}

void TestBackgroundRefresh::aFeedFailureChangesNothing()
{
    Rig rig;
    QVERIFY(rig.client);
    const QList<Item> items = quietTopTen();
    rig.holdBefore(today - 1h, items);
    const QByteArray before = rig.snapshot();
    rig.setSent({u"2025-03-01|kev|CVE-2025-0001"_s});
    AppModel& model = rig.make();
    const std::optional<Pulse> pulse = model.pulse();
    const std::optional<Time> lastSuccess = model.lastSuccess();

    for (const FeedServer::Answer& answer :
         {FeedServer::Answer{503, {}}, FeedServer::Answer{200, "[not json"}}) {
        rig.server.answers.insert(u"/api/pulse"_s, answer);
        rig.run();
    }
    QCOMPARE(rig.pulseFetches(), 2);
    QCOMPARE(rig.scheduler.requests.size(), 2);
    QCOMPARE(model.pulse(), pulse);
    QCOMPARE(model.lastSuccess(), lastSuccess);
    QCOMPARE(model.problem(), std::nullopt);
    QCOMPARE(rig.snapshot(), before);
    QCOMPARE(rig.kept(today), -1);
    QVERIFY(rig.notifications.requests.isEmpty());
    QCOMPARE(rig.sent(), QStringList{u"2025-03-01|kev|CVE-2025-0001"_s});
}

void TestBackgroundRefresh::demoModeRunsNothing()
{
    Rig rig;
    QVERIFY(rig.client);
    Preferences demo(rig.environment.configHome() + u"/vexlo.conf"_s, LaunchOverrides{.demo = true});
    QList<Item> items = quietTopTen();
    items[0].kev = true;
    rig.serve(today, items);
    AppModel model({*rig.client, rig.store(), demo, rig.clock, rig.notifications, rig.searchIndex,
                    rig.scheduler, rig.widgets, DeepLink::Hosts{u"vexlo.test"_s, u"publisher.test"_s}});
    model.loadDemoContent();
    const std::optional<Pulse> pulse = model.pulse();

    QCoro::waitFor(model.backgroundRefresh());
    QVERIFY(rig.server.paths.isEmpty());
    QVERIFY(rig.scheduler.requests.isEmpty());
    QVERIFY(rig.notifications.requests.isEmpty());
    QCOMPARE(model.pulse(), pulse);
    QVERIFY(rig.snapshot().isEmpty());
}

namespace {

// The device's local time on a day of the manual clock's March, whatever the zone of the machine.
Time localTime(int day, int hour, int minute = 0)
{
    const QDateTime local(QDate(2025, 3, day), QTime(hour, minute));
    return Time(std::chrono::milliseconds(local.toMSecsSinceEpoch()));
}

} // namespace

// A night in which one CVE of the list became known exploited and another arrived: the first
// check from seven tells it once, beside the alerts and outside their three.
void TestBackgroundRefresh::theMorningDigestPostsOnceAMorning()
{
    Rig rig;
    QVERIFY(rig.client);
    AlertPreferences alerts = allOn;
    alerts.morningDigest = true;
    rig.preferences.setAlerts(alerts);
    AppModel& model = rig.make();
    QCOMPARE(model.alerts().morningDigest, true);

    rig.clock.setNow(localTime(4, 21));
    rig.serve(rig.clock.now(), quietTopTen());
    rig.run();
    QVERIFY(rig.notifications.requests.isEmpty());

    // Before seven: the night goes on.
    QList<Item> morning = quietTopTen();
    morning.append(Item{cve(40)});
    rig.clock.setNow(localTime(5, 6, 40));
    rig.serve(rig.clock.now(), morning);
    rig.run();
    QVERIFY(rig.notifications.requests.isEmpty());

    // Two of the list become known exploited, three arrive known exploited at the top (alerts).
    for (int n : {2, 4})
        morning[n - 1].kev = true;
    for (int n : {43, 42, 41})
        morning.prepend(Item{cve(n), true});
    rig.clock.setNow(localTime(5, 7, 10));
    rig.serve(rig.clock.now(), morning);
    rig.run();
    const QString day = QDate(2025, 3, 5).toString(Qt::ISODate);
    QCOMPARE(rig.notifications.requests.size(), 4);
    QCOMPARE(rig.notifications.requests.last().identifier, day + u"|digest"_s);
    const NotificationCenter::Content digest = rig.notifications.requests.last().content;
    QCOMPARE(digest.title, u"Overnight: 2 newly known exploited, 4 new on the list"_s);
    QCOMPARE(digest.body,
             (QStringList{cve(2) + u" is now known exploited"_s, cve(4) + u" is now known exploited"_s,
                          cve(41) + u" is new on the list at #1"_s}
                  .join(u'\n')));
    QCOMPARE(digest.actions, QStringList{u"open"_s});
    // Counted from a day back, as no look is kept.
    QCOMPARE(AlertNotification::changesSince(digest.userInfo),
             std::optional(std::chrono::floor<std::chrono::seconds>(rig.clock.now() - 24h)));
    QCOMPARE(rig.state().read().lastDigest(), std::optional(QDate(2025, 3, 5)));

    // Later that morning, and with the clock set back an hour: nothing more.
    rig.notifications.requests.clear();
    for (const Time at : {localTime(5, 9), localTime(5, 8)}) {
        rig.clock.setNow(at);
        rig.serve(rig.clock.now(), morning);
        rig.run();
    }
    QVERIFY(rig.notifications.requests.isEmpty());

    // Off, the next morning says nothing either.
    alerts.morningDigest = false;
    model.setAlerts(alerts);
    rig.clock.setNow(localTime(6, 7, 30));
    morning.prepend(Item{cve(44), true});
    rig.serve(rig.clock.now(), morning);
    rig.run();
    QCOMPARE(rig.notifications.requests.size(), 1);
    QVERIFY(!rig.notifications.requests.first().identifier.endsWith(u"|digest"_s));
}

// Since the last look, nothing of note: no notification, and the morning counts as told.
void TestBackgroundRefresh::theDigestSaysNothingOfAQuietNight()
{
    Rig rig;
    QVERIFY(rig.client);
    rig.preferences.setAlerts(AlertPreferences{.savedHeatingUp = false, .morningDigest = true});
    rig.make();
    QList<Item> evening = quietTopTen();
    evening.append(Item{cve(40)});
    rig.clock.setNow(localTime(4, 21));
    rig.serve(rig.clock.now(), evening);
    rig.run();
    // The newcomer came before the last look; only a climb since.
    QVERIFY(rig.state().setLastLook(localTime(4, 22)));
    std::swap(evening[0], evening[9]);
    rig.clock.setNow(localTime(5, 7, 5));
    rig.serve(rig.clock.now(), evening);
    rig.run();
    QVERIFY(rig.notifications.requests.isEmpty());
    QCOMPARE(rig.state().read().lastDigest(), std::optional(QDate(2025, 3, 5)));
}

void TestBackgroundRefresh::aTappedDigestOpensItsChanges()
{
    Rig rig;
    AppModel& model = rig.make();
    model.setSelectedID(cve(3));
    AppDelegate delegate(model);
    const Time since = Time(std::chrono::seconds(1'741'060'800)); // 2025-03-04 04:00 UTC
    const NotificationCenter::Request digest =
        AlertNotification::digestRequest(u"2025-03-05"_s, u"Overnight: 1 breakout"_s,
                                         {u"CVE-2025-1003 broke out: 4× its usual attention"_s}, since);
    QSignalSpy requested(&model, &AppModel::changesRequested);
    QCoro::waitFor(delegate.didReceive({digest.identifier, digest.content.userInfo}));
    QCOMPARE(requested.size(), 1);
    QCOMPARE(model.selectedID(), std::nullopt);
    QCOMPARE(model.takeChangesRequest(), std::optional(DeepLink::changes(since)));
    QCOMPARE(model.takeChangesRequest(), std::nullopt);

    // From a check, the window is started on the same link.
    QStringList opened;
    delegate.setOpener([&opened](const QString& target) { opened.append(target); });
    QCoro::waitFor(delegate.didReceive({digest.identifier, digest.content.userInfo}));
    QCOMPARE(opened, QStringList{u"vexlo://changes?since=2025-03-04T04:00:00Z"_s});
}

void TestBackgroundRefresh::delegateAnswersInFront()
{
    Rig rig;
    AppDelegate delegate(rig.make());
    const NotificationCenter::PresentationOptions expected{
        .banner = true, .list = true, .sound = true, .badge = false};
    // A notification that arrives while the application is in front is still shown, listed and
    // sounded, but sets no badge.
    QCOMPARE(QCoro::waitFor(delegate.willPresent({u"2025-03-04|kev|CVE-2025-1001"_s, {}})), expected);
}

void TestBackgroundRefresh::tap_data()
{
    QTest::addColumn<QVariantMap>("userInfo");
    QTest::addColumn<std::optional<QString>>("selected");

    // Only text under the key "cve" selects something. Its spelling is kept, so the lower-case id
    // comes back in lower case, while a number or another key is ignored.
    QTest::newRow("cve") << QVariantMap{{u"cve"_s, cve(3)}} << std::optional(cve(3));
    QTest::newRow("opened as stored")
        << QVariantMap{{u"cve"_s, u"cve-2025-1003"_s}} << std::optional(u"cve-2025-1003"_s);
    QTest::newRow("no cve") << QVariantMap{{u"id"_s, cve(3)}} << std::optional<QString>();
    QTest::newRow("cve not text") << QVariantMap{{u"cve"_s, 1003}} << std::optional<QString>();
}

void TestBackgroundRefresh::tap()
{
    QFETCH(QVariantMap, userInfo);
    QFETCH(std::optional<QString>, selected);

    Rig rig;
    AppModel& model = rig.make();
    // The map starts open, so that its closing, or staying open, tells whether the tap was acted
    // on.
    model.setMapPresented(true);
    AppDelegate delegate(model);

    bool completed = false;
    QCoro::connect(delegate.didReceive({u"2025-03-04|kev|CVE-2025-1003"_s, userInfo}), &model,
                   [&completed] { completed = true; });
    // No events are processed in between, so the handler has to complete without suspending; that
    // also keeps the captured local flag valid.
    QVERIFY(completed);
    QCOMPARE(model.selectedID(), selected);
    // Opening a CVE closes the map; an ignored tap leaves everything as it was.
    QCOMPARE(model.mapPresented(), !selected);
}

void TestBackgroundRefresh::delegateAttachesAndDetaches()
{
    Rig rig;
    AppModel& model = rig.make();
    {
        AppDelegate delegate(model);
        QVERIFY(delegate.didFinishLaunching(rig.notifications));
        QCOMPARE(rig.notifications.delegate, &delegate);
    }
    QCOMPARE(rig.notifications.delegate, nullptr);
    // One assignment attaches the delegate and the other clears it, so destruction must not leave
    // a dangling pointer behind.
    QCOMPARE(rig.notifications.delegateAssignments, 2);
}

// Creates an application object without a graphical interface, so the tests run without a display;
// it still provides the event loop the server and coroutines need. The moc file is included below
// because the test class is declared in a source file.
QTEST_GUILESS_MAIN(TestBackgroundRefresh)
#include "tst_backgroundrefresh.moc"

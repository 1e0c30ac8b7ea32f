/*
 * Drives an AppModel through launch, refresh passes, scene changes and permission checks, and
 * compares the requests, files and signals that come out of it. A test prepares a rig first
 * (stored snapshots, network answers, preferences), because the model restores its state when
 * rig.make() builds it. From then on time passes only when the test advances the rig's clock, and
 * network answers arrive within the call unless the rig holds them back. That is why most checks
 * follow the action directly, without waiting on an event loop. The tests share no state, as every
 * one builds its own rig.
 */
#include "feed/dates.h"
#include "modelfixture.h"

#include <QFile>
#include <QSignalSpy>

namespace {

// These paths key both the prepared answers and the request counts. The board is counted under the
// site root because its payload travels inside the home page.
const QString pulsePath = u"/api/pulse"_s;
const QString boardPath = u"/"_s;

// Taken from the client itself, so that the tests check where the message ends up and do not
// depend on its wording.
QString offlineMessage()
{
    return VexloClient::Failure::offline().errorDescription();
}

// A file that cannot be opened gives the same empty result as an empty one, so comparing with a
// non-empty document also proves that the file was written.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs the private slots in order of declaration; a slot ending in _data supplies the rows
// for the slot of the same name, which then runs once for each row.
class TestModelRefresh : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void launchRestoresSnapshotAndActivationRefreshes()
    {
        ModelRig rig;
        const Time asOf = rig.clock.now() - 10min;
        // The snapshot and the network answer differ in length, 3 against 4, so the size of the
        // list tells which of the two the model is showing.
        rig.store().writePulse(Fixture::pulseJSON(asOf, Fixture::items(3)));
        rig.servePulse(rig.clock.now(), Fixture::items(4));
        rig.serveBoard(rig.clock.now(), {});

        AppModel& model = rig.make();
        QCOMPARE(model.cves().size(), 3);
        // A restored list takes its last success from the document's own time, not from the
        // launch: stamped ten minutes back, it reads as "updated 10m ago" at once.
        QCOMPARE(model.lastSuccess(), std::optional<Time>(asOf));
        QCOMPARE(model.statusLine(), u"updated 10m ago"_s);
        QVERIFY(!model.refreshing());

        model.scenePhaseChanged(AppModel::ScenePhase::active);
        // A count of 1 here covers the launch too: restoring the snapshot asked the network for
        // nothing.
        QCOMPARE(rig.network.requestCount(pulsePath), 1);
        QCOMPARE(model.cves().size(), 4);
        QCOMPARE(model.lastSuccess(), std::optional<Time>(rig.clock.now()));
        QVERIFY(model.timerRunning());
        // The activation's read only: the list it fetched is evaluated without one, as the one
        // rule on (saved) cannot fire with nothing saved.
        QCOMPARE(rig.notifications.statusReads, 1);
    }

    // A success up to 55 s old still counts as recent and 56 s does not, which puts the limit just
    // under the 60 s timer interval.
    void activationRespectsRecentSuccess_data()
    {
        QTest::addColumn<int>("secondsSinceSuccess");
        QTest::addColumn<bool>("refreshes");
        QTest::newRow("30 s") << 30 << false;
        QTest::newRow("55 s") << 55 << false;
        QTest::newRow("56 s") << 56 << true;
    }
    void activationRespectsRecentSuccess()
    {
        QFETCH(int, secondsSinceSuccess);
        QFETCH(bool, refreshes);
        ModelRig rig;
        rig.servePulse(rig.clock.now(), Fixture::items(2));
        rig.serveBoard(rig.clock.now(), {});
        AppModel& model = rig.make();
        // track() gives a pointer to a flag that is set when the refresh completes. Dereferencing
        // it right away works only because the network is not held here.
        QVERIFY(*ModelRig::track(model.refresh(false), this));
        QCOMPARE(rig.network.requestCount(pulsePath), 1);

        rig.clock.advance(std::chrono::seconds(secondsSinceSuccess));
        model.scenePhaseChanged(AppModel::ScenePhase::active);
        // The first request is the explicit refresh above; only a second one can come from the
        // activation.
        QCOMPARE(rig.network.requestCount(pulsePath), refreshes ? 2 : 1);
        // This holds for every row: an activation that skips the read must still start the timer,
        // or the list would stay as it is while the window is in use.
        QVERIFY(model.timerRunning());
    }

    // A snapshot stamped ahead of this clock says nothing about how fresh the list is.
    void activationRefreshesOverASnapshotFromTheFuture()
    {
        ModelRig rig;
        // The age comes out as minus two hours, which a plain "younger than 55 s" comparison would
        // take for recent and so skip the request.
        QVERIFY(rig.store().writePulse(
            Fixture::pulseJSON(rig.clock.now() + std::chrono::hours(2), Fixture::items(2))));
        rig.servePulse(rig.clock.now(), Fixture::items(2));
        rig.serveBoard(rig.clock.now(), {});
        AppModel& model = rig.make();
        // Shows that the snapshot was accepted. Without this, the request below could just as well
        // come from having no list.
        QVERIFY(model.pulse());
        model.scenePhaseChanged(AppModel::ScenePhase::active);
        QCOMPARE(rig.network.requestCount(pulsePath), 1);
    }

    // Three overlapping calls have to share one request and all be told when it ends.
    void nonForcedCallersJoinThePassInFlight()
    {
        ModelRig rig;
        rig.servePulse(rig.clock.now(), Fixture::items(2));
        rig.serveBoard(rig.clock.now(), {});
        // Held requests stay unanswered until releaseAll(), which keeps the first pass open while
        // the other callers arrive.
        rig.network.hold = true;
        AppModel& model = rig.make();

        const auto first = ModelRig::track(model.refresh(false), this);
        const auto second = ModelRig::track(model.refresh(false), this);
        const auto third = ModelRig::track(model.refresh(false), this);
        QVERIFY(model.isLoading());
        QCOMPARE(rig.network.requestCount(pulsePath), 1);

        rig.network.releaseAll();
        // A single release completes all three, so the joined callers wait for the running pass
        // instead of being turned away or answered early.
        QVERIFY(*first && *second && *third);
        QCOMPARE(rig.network.requestCount(pulsePath), 1);
        QVERIFY(!model.isLoading());
        QVERIFY(!model.refreshing());
    }

    // A forced caller cannot join a running pass, since that pass may have skipped the board. It
    // waits for the next one, and all forced callers waiting at that time share it. Pulse requests
    // go 1, 2, 3 for the three passes, while the board goes 1, 1, 2.
    void forcedCallersDuringAPassRunExactlyOneMore()
    {
        ModelRig rig;
        rig.servePulse(rig.clock.now(), Fixture::items(2));
        rig.serveBoard(rig.clock.now(), {});
        rig.network.hold = true;
        AppModel& model = rig.make();

        // This first pass only serves to get the board read, so that the next non-forced pass has
        // a reason to leave it out.
        const auto timerPass = ModelRig::track(model.refresh(false), this);
        rig.network.releaseAll();
        QVERIFY(*timerPass);
        // The board is fresh now; a non-forced pass would skip it.
        const auto running = ModelRig::track(model.refresh(false), this);
        const auto pull = ModelRig::track(model.refresh(true), this);
        const auto menu = ModelRig::track(model.refresh(true), this);
        // The two forced calls have asked for nothing yet: the second pulse request belongs to the
        // running pass, and the board still stands at its first.
        QCOMPARE(rig.network.requestCount(pulsePath), 2);
        QCOMPARE(rig.network.requestCount(boardPath), 1);

        rig.network.releaseAll();
        QVERIFY(*running);
        // The end of the running pass must not be reported to the forced callers, whose own pass
        // has only just begun.
        QVERIFY(!*pull && !*menu);
        // One more pass, forced, so it reads the board whatever its age.
        QCOMPARE(rig.network.requestCount(pulsePath), 3);
        QCOMPARE(rig.network.requestCount(boardPath), 2);
        // releaseAll() lets go only of the requests waiting at that moment. Those of the follow-up
        // pass came later, so they need a release of their own.
        QVERIFY(model.isLoading());

        rig.network.releaseAll();
        QVERIFY(*pull && *menu);
        // Still 3: one extra pass served both forced callers, and no fourth was queued.
        QCOMPARE(rig.network.requestCount(pulsePath), 3);
        QVERIFY(!model.refreshing());
    }

    // A non-forced pass leaves the board alone until its last read is more than 300 s old. Exactly
    // 300 s still counts as fresh, 301 s does not.
    void boardIsThrottled_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<int>("boardRequests");
        QTest::newRow("299 s") << 299 << 1;
        QTest::newRow("300 s") << 300 << 1;
        QTest::newRow("301 s") << 301 << 2;
    }
    void boardIsThrottled()
    {
        QFETCH(int, age);
        QFETCH(int, boardRequests);
        ModelRig rig;
        rig.servePulse(rig.clock.now(), Fixture::items(2));
        // Each pair is a CVE and the number of reports the board holds for it.
        rig.serveBoard(rig.clock.now(), {{u"CVE-2025-1001"_s, 2}});
        AppModel& model = rig.make();
        QVERIFY(*ModelRig::track(model.refresh(false), this));
        QCOMPARE(rig.network.requestCount(boardPath), 1);
        QVERIFY(model.board());

        rig.clock.advance(std::chrono::seconds(age));
        QVERIFY(*ModelRig::track(model.refresh(false), this));
        // The pulse is read by both passes in every row; the throttle concerns the board alone.
        QCOMPARE(rig.network.requestCount(pulsePath), 2);
        QCOMPARE(rig.network.requestCount(boardPath), boardRequests);
    }

    // The throttle counts from a read made by this model, not from the age of a stored board. The
    // board here is stamped with the present moment, well within 300 s, and is requested all the
    // same.
    void restoredBoardIsReadAgainOnFirstRefresh()
    {
        ModelRig rig;
        rig.store().writeBoard(Fixture::boardPayload(rig.clock.now(), {{u"CVE-2025-1001"_s, 1}}));
        rig.servePulse(rig.clock.now(), Fixture::items(1));
        rig.serveBoard(rig.clock.now(), {});
        AppModel& model = rig.make();
        QVERIFY(model.board());
        QVERIFY(*ModelRig::track(model.refresh(false), this));
        QCOMPARE(rig.network.requestCount(boardPath), 1);
    }

    // Each store file must hold the bytes as served. For the board that means the payload taken
    // out of the home page, not the page around it.
    void successfulPassStoresBothDocuments()
    {
        ModelRig rig;
        const QByteArray pulse = Fixture::pulseJSON(rig.clock.now(), Fixture::items(3));
        const QByteArray payload = Fixture::boardPayload(rig.clock.now(), {{u"CVE-2025-1002"_s, 4}});
        // The answers are entered by hand instead of through servePulse() and serveBoard(), so
        // that the test keeps the exact bytes to compare with the files.
        rig.network.answers.insert(pulsePath, {200, pulse, QNetworkReply::NoError});
        rig.network.answers.insert(boardPath, {200, Fixture::homePage(payload), QNetworkReply::NoError});
        AppModel& model = rig.make();
        QSignalSpy cves(&model, &AppModel::cvesChanged);

        QVERIFY(*ModelRig::track(model.refresh(true), this));
        QCOMPARE(fileBytes(rig.store().pulseFile()), pulse);
        QCOMPARE(fileBytes(rig.store().boardFile()), payload);
        QCOMPARE(model.cves().size(), 3);
        // The payload gives CVE-2025-1002 four reports, and that CVE is the second of the three
        // items, hence index 1.
        QVERIFY(model.cves().at(1).board);
        QCOMPARE(model.cves().at(1).board->reports.size(), 4);
        // Two documents arrived but the list was announced once: a pass rebuilds it a single time
        // with both in place.
        QCOMPARE(cves.count(), 1);
        QCOMPARE(model.problem(), std::nullopt);
        QCOMPARE(rig.widgets.reloads, 1);
    }

    // The same answer again is news to nobody: no snapshot written, no list rebuilt; the next
    // answer that differs is taken as usual.
    void anUnchangedAnswerIsNeitherWrittenNorRebuilt()
    {
        ModelRig rig;
        const QByteArray pulse = Fixture::pulseJSON(rig.clock.now(), Fixture::items(3));
        const QByteArray payload = Fixture::boardPayload(rig.clock.now(), {{u"CVE-2025-1002"_s, 4}});
        rig.network.answers.insert(pulsePath, {200, pulse, QNetworkReply::NoError});
        rig.network.answers.insert(boardPath, {200, Fixture::homePage(payload), QNetworkReply::NoError});
        AppModel& model = rig.make();
        QVERIFY(*ModelRig::track(model.refresh(true), this));
        QCOMPARE(model.cves().size(), 3);
        // With the files gone, a needless write shows itself, because the file would be there
        // again after the second pass.
        QVERIFY(QFile::remove(rig.store().pulseFile()));
        QVERIFY(QFile::remove(rig.store().boardFile()));
        QSignalSpy cves(&model, &AppModel::cvesChanged);

        // Two minutes make a new last success distinguishable from the old one. The refresh is
        // forced because a board read 120 s ago is still within its 300 s.
        rig.clock.advance(2min);
        QVERIFY(*ModelRig::track(model.refresh(true), this));
        QCOMPARE(rig.network.requestCount(pulsePath), 2);
        QCOMPARE(rig.network.requestCount(boardPath), 2);
        QVERIFY(!QFile::exists(rig.store().pulseFile()));
        QVERIFY(!QFile::exists(rig.store().boardFile()));
        QCOMPARE(cves.count(), 0);
        // The pass counts as a success although nothing changed, and the time is that of the
        // answer, not the unchanged stamp inside the document.
        QCOMPARE(model.lastSuccess(), std::optional<Time>(rig.clock.now()));

        const QByteArray moved = Fixture::pulseJSON(rig.clock.now(), Fixture::items(4));
        rig.network.answers.insert(pulsePath, {200, moved, QNetworkReply::NoError});
        QVERIFY(*ModelRig::track(model.refresh(true), this));
        QCOMPARE(fileBytes(rig.store().pulseFile()), moved);
        // Each document is compared on its own: a new pulse is written without bringing the
        // unchanged board along.
        QVERIFY(!QFile::exists(rig.store().boardFile()));
        QCOMPARE(model.cves().size(), 4);
        QCOMPARE(cves.count(), 1);
    }

    // A failed pass may set the problem and nothing else: the list, its age and the snapshot on
    // disk stay as they were.
    void offlineWithSnapshotKeepsTheList()
    {
        ModelRig rig;
        const Time asOf = rig.clock.now() - 10min;
        const QByteArray snapshot = Fixture::pulseJSON(asOf, Fixture::items(3));
        rig.store().writePulse(snapshot);
        rig.goOffline();
        AppModel& model = rig.make();
        const QList<TrendingCVE> before = model.cves();

        // The flag says that the pass has ended, not that it succeeded; the failure is found in
        // problem().
        QVERIFY(*ModelRig::track(model.refresh(true), this));
        QCOMPARE(model.problem(), std::optional<QString>(offlineMessage()));
        QCOMPARE(model.cves(), before);
        QCOMPARE(model.lastSuccess(), std::optional<Time>(asOf));
        // While there is a list, the status line goes on giving its age. The failure text takes
        // that place only when there is nothing to show, as in firstLaunchOfflineWithoutSnapshot.
        QCOMPARE(model.statusLine(), u"updated 10m ago"_s);
        QCOMPARE(fileBytes(rig.store().pulseFile()), snapshot);
        // The reload follows every pass, failed ones too.
        QCOMPARE(rig.widgets.reloads, 1);

        // The next success clears the problem.
        rig.servePulse(rig.clock.now(), Fixture::items(1));
        QVERIFY(*ModelRig::track(model.refresh(false), this));
        QCOMPARE(model.problem(), std::nullopt);
        QCOMPARE(model.cves().size(), 1);
    }

    // The status line's age moves on with the clock while the window is shown, a refresh or
    // not (an inactive window refreshes nothing), and the views hear of it only when its words
    // change: each minute in the first hour, then each hour.
    void statusAgesOnItsOwnTick()
    {
        ModelRig rig;
        // Starting 30 s old puts the changes of wording off the round minutes of the clock: after
        // two minutes the age is 150 s, which reads as 2m, and the next change is due 30 s later.
        rig.store().writePulse(Fixture::pulseJSON(rig.clock.now() - 30s, Fixture::items(3)));
        AppModel& model = rig.make();
        QSignalSpy status(&model, &AppModel::statusLineChanged);
        rig.clock.advance(2min);
        QCOMPARE(status.count(), 0); // no window shown

        // An inactive window is still shown, so the tick starts here, yet no refresh can interfere
        // with the ages being checked.
        model.scenePhaseChanged(AppModel::ScenePhase::inactive);
        QCOMPARE(model.statusLine(), u"updated 2m ago"_s);
        rig.clock.advance(29s);
        QCOMPARE(status.count(), 0);
        rig.clock.advance(1s);
        QCOMPARE(status.count(), 1);
        QCOMPARE(model.statusLine(), u"updated 3m ago"_s);

        // The age is exactly 3 minutes now, so this step brings it to exactly 2 hours and the next
        // change of words is a full 60 minutes away.
        rig.clock.advance(2h - 3min);
        QCOMPARE(model.statusLine(), u"updated 2h ago"_s);
        // Drops whatever was announced on the way to two hours; the counts below are for the
        // hourly steps alone.
        status.clear();
        rig.clock.advance(59min);
        QCOMPARE(status.count(), 0);
        rig.clock.advance(1min);
        QCOMPARE(status.count(), 1);
        QCOMPARE(model.statusLine(), u"updated 3h ago"_s);

        model.scenePhaseChanged(AppModel::ScenePhase::background);
        status.clear();
        // Three hours would change the words several times, so a count of zero means that the tick
        // stopped with the window.
        rig.clock.advance(3h);
        QCOMPARE(status.count(), 0);
    }

    void firstLaunchOfflineWithoutSnapshot()
    {
        ModelRig rig;
        rig.goOffline();
        // Holding the request keeps the model in its loading state long enough to read the status
        // line there.
        rig.network.hold = true;
        AppModel& model = rig.make();
        QCOMPARE(model.statusLine(), u"no data yet"_s);
        QSignalSpy status(&model, &AppModel::statusLineChanged);

        const auto done = ModelRig::track(model.refresh(false), this);
        QVERIFY(model.isLoading());
        QCOMPARE(model.statusLine(), u"loading the pulse…"_s);
        rig.network.releaseAll();
        QVERIFY(*done);
        QVERIFY(!model.isLoading());
        QCOMPARE(model.statusLine(), offlineMessage());
        // The line goes from "no data yet" to loading and then to the offline message, which makes
        // at least two changes. A further signal is allowed.
        QVERIFY(status.count() >= 2);
        QVERIFY(model.cves().isEmpty());
    }

    // A busy service (429, 503) is asked again only when it said, or after a back-off doubling
    // from the refresh interval; the wait holds in every process, only Ctrl+R tries at once.
    void busyServiceIsWaitedFor_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("retryAfter");
        QTest::addColumn<QList<int>>("waits"); // seconds before each next try, answer after answer
        // The second round gives 3600 again: a wait named by the service is taken as it stands and
        // does not double.
        QTest::newRow("Retry-After: 3600") << 503 << QByteArray("3600") << QList<int>{3600, 3600};
        // 100000 s is more than 27 hours; the wait is cut to 21600 s, which is six.
        QTest::newRow("Retry-After beyond six hours") << 429 << QByteArray("100000") << QList<int>{21600};
        QTest::newRow("Retry-After: 0") << 503 << QByteArray("0") << QList<int>{0};
        // Doubling from 60 gives 960 at the fifth answer. The sixth would be 1920 and is cut to
        // 1800, where it stays.
        QTest::newRow("no Retry-After: back-off")
            << 503 << QByteArray() << QList<int>{60, 120, 240, 480, 960, 1800, 1800};
        // Only a number of seconds is honoured. The date form is handled like a missing header, so
        // the wait starts at 60 and doubles.
        QTest::newRow("Retry-After as a date: back-off")
            << 429 << QByteArray("Wed, 21 Oct 2015 07:28:00 GMT") << QList<int>{60, 120};
    }

    void busyServiceIsWaitedFor()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, retryAfter);
        QFETCH(QList<int>, waits);
        ModelRig rig;
        const QByteArray snapshot = Fixture::pulseJSON(rig.clock.now() - 10min, Fixture::items(3));
        rig.store().writePulse(snapshot);
        rig.network.answers.insert(pulsePath, {status, {}, QNetworkReply::NoError});
        rig.network.retryAfter.insert(pulsePath, retryAfter);
        AppModel& model = rig.make();
        const QList<TrendingCVE> kept = model.cves();

        int requests = 0;
        for (const int wait : waits) {
            QVERIFY(*ModelRig::track(model.refresh(false), this));
            QCOMPARE(rig.network.requestCount(pulsePath), ++requests);
            QCOMPARE(model.cves(), kept);
            // The time is read back from the stored state, not from the model, since other
            // processes have to find it there.
            const std::optional<Time> next = rig.state().read().nextTry();
            QVERIFY(next);
            QCOMPARE(std::chrono::duration_cast<std::chrono::seconds>(*next - rig.clock.now()).count(), wait);
            QVERIFY2(model.problem() &&
                         model.problem()->startsWith(u"vexlo is catching its breath. Trying again at "_s),
                     qPrintable(model.problem().value_or(QString())));
            // A wait is walked in two steps, for 60 s first 59 and then 1, to show that the
            // request stays away until the last second. A wait of 0 has no "before" to check and
            // would make the first step negative.
            if (wait > 1) {
                // Automatic refreshes before the time ask nothing, in this process or another.
                rig.clock.advance(std::chrono::seconds(wait - 1));
                QVERIFY(*ModelRig::track(model.refresh(false), this));
                QCOMPARE(rig.network.requestCount(pulsePath), requests);
                QCOMPARE(model.cves(), kept);
            }
            rig.clock.advance(std::chrono::seconds(wait > 1 ? 1 : wait));
        }

        // Within a wait, Ctrl+R tries at once; a success ends the wait and the back-off.
        QVERIFY(*ModelRig::track(model.refresh(false), this));
        QCOMPARE(rig.network.requestCount(pulsePath), ++requests);
        rig.servePulse(rig.clock.now(), Fixture::items(1));
        QVERIFY(*ModelRig::track(model.refresh(true), this));
        QCOMPARE(model.problem(), std::nullopt);
        QCOMPARE(model.cves().size(), 1);
        QCOMPARE(rig.state().read().nextTry(), std::nullopt);
        // The back-off is cleared together with the time, so the doubling reached so far does not
        // carry over to a later busy answer.
        QCOMPARE(rig.state().read().backOff(), std::nullopt);
    }

    // The board is an extra: its failure is not reported as a problem, and the pulse of the same
    // pass still counts.
    void failedBoardIsSilentAndRetried()
    {
        ModelRig rig;
        rig.servePulse(rig.clock.now(), Fixture::items(2));
        rig.network.answers.insert(boardPath, {500, {}, QNetworkReply::NoError});
        AppModel& model = rig.make();
        QVERIFY(*ModelRig::track(model.refresh(false), this));
        QCOMPARE(model.problem(), std::nullopt);
        QVERIFY(!model.board());

        // 60 s is far within the board's 300 s, so the second request shows that a failed read
        // does not start the throttle.
        rig.clock.advance(60s);
        rig.serveBoard(rig.clock.now(), {{u"CVE-2025-1001"_s, 1}});
        QVERIFY(*ModelRig::track(model.refresh(false), this));
        QCOMPARE(rig.network.requestCount(boardPath), 2);
        QVERIFY(model.board());
    }

    // Counts add up as 1 for the activation, then one more at 60 s and at 120 s. The check at 59 s
    // rules out an early tick.
    void timerRunsOnlyWhileActive()
    {
        ModelRig rig;
        rig.servePulse(rig.clock.now(), Fixture::items(2));
        rig.serveBoard(rig.clock.now(), {});
        AppModel& model = rig.make();
        model.scenePhaseChanged(AppModel::ScenePhase::active);
        QCOMPARE(rig.network.requestCount(pulsePath), 1);
        const auto settings = rig.clock.lastTimerSettings();
        QVERIFY(settings);
        QCOMPARE(settings->first, Duration(60s));
        QCOMPARE(settings->second, Duration(10s));

        rig.clock.advance(59s);
        QCOMPARE(rig.network.requestCount(pulsePath), 1);
        rig.clock.advance(1s);
        QCOMPARE(rig.network.requestCount(pulsePath), 2);
        rig.clock.advance(60s);
        QCOMPARE(rig.network.requestCount(pulsePath), 3);

        // A second activation does not start a second timer.
        model.scenePhaseChanged(AppModel::ScenePhase::active);
        QCOMPARE(rig.clock.runningTimers(), 1);

        model.scenePhaseChanged(AppModel::ScenePhase::inactive);
        QVERIFY(!model.timerRunning());
        // Three whole intervals pass without a request. The count of 3 also shows that the
        // repeated activation asked for nothing, as the last success was only just in.
        rig.clock.advance(180s);
        QCOMPARE(rig.network.requestCount(pulsePath), 3);
    }

    void backgroundStopsTimerAndSchedules_data()
    {
        QTest::addColumn<AlertPreferences>("alerts");
        QTest::addColumn<bool>("schedules");
        // The flags stand for saved, KEV and top, in that order. One of them being on is enough to
        // schedule.
        QTest::newRow("saved on") << AlertPreferences{true, false, false} << true;
        QTest::newRow("top only") << AlertPreferences{false, false, true} << true;
        QTest::newRow("all off") << AlertPreferences{false, false, false} << false;
    }
    void backgroundStopsTimerAndSchedules()
    {
        QFETCH(AlertPreferences, alerts);
        QFETCH(bool, schedules);
        ModelRig rig;
        // Set in the preferences before the model exists: switching an alert on through the model
        // schedules a request of its own and would upset the count.
        rig.preferences->setAlerts(alerts);
        rig.servePulse(rig.clock.now(), {});
        AppModel& model = rig.make();
        model.scenePhaseChanged(AppModel::ScenePhase::active);
        // Moves the clock between activation and background, so that the half hour below can only
        // be measured from the moment of leaving.
        rig.clock.advance(5s);
        model.scenePhaseChanged(AppModel::ScenePhase::background);
        QVERIFY(!model.timerRunning());
        if (!schedules) {
            QVERIFY(rig.scheduler.requests.isEmpty());
            return;
        }
        QCOMPARE(rig.scheduler.requests.size(), 1);
        QCOMPARE(rig.scheduler.requests.first().identifier, u"io.vexlo.ios.refresh"_s);
        QCOMPARE(rig.scheduler.requests.first().earliestBegin, rig.clock.now() + 1800s);
    }

    // The scheduler records a request even when it refuses it. Two recorded requests mean that the
    // first refusal neither raised an error nor kept the model from asking again.
    void refusedSchedulingIsIgnored()
    {
        ModelRig rig;
        rig.scheduler.refuse = true;
        AppModel& model = rig.make();
        model.scheduleBackgroundRefresh();
        model.scheduleBackgroundRefresh();
        QCOMPARE(rig.scheduler.requests.size(), 2);
    }

    void demoModeNeverRefreshes()
    {
        ModelRig rig(LaunchOverrides{.demo = true});
        // An answer is ready so that a stray request would succeed; the test must not pass merely
        // because the network had nothing to give.
        rig.servePulse(rig.clock.now(), Fixture::items(2));
        rig.notifications.status = NotificationCenter::AuthorizationStatus::denied;
        AppModel& model = rig.make();
        QVERIFY(model.isDemo());
        QVERIFY(*ModelRig::track(model.refresh(true), this));
        model.scenePhaseChanged(AppModel::ScenePhase::active);
        // Two full timer intervals, in case a timer had been started after all.
        rig.clock.advance(120s);
        QVERIFY(rig.network.requested.isEmpty());
        QVERIFY(!model.timerRunning());
        // The permission is still read.
        QCOMPARE(model.notificationStatus(), NotificationCenter::AuthorizationStatus::denied);
        model.scenePhaseChanged(AppModel::ScenePhase::background);
        QVERIFY(rig.scheduler.requests.isEmpty());
    }

    // Provisional and ephemeral permission count as allowed, like full authorization; a user who
    // has not been asked yet counts as not allowed.
    void notificationsAllowed_data()
    {
        using S = NotificationCenter::AuthorizationStatus;
        QTest::addColumn<S>("status");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("not determined") << S::notDetermined << false;
        QTest::newRow("denied") << S::denied << false;
        QTest::newRow("authorized") << S::authorized << true;
        QTest::newRow("provisional") << S::provisional << true;
        QTest::newRow("ephemeral") << S::ephemeral << true;
    }
    void notificationsAllowed()
    {
        QFETCH(NotificationCenter::AuthorizationStatus, status);
        QFETCH(bool, allowed);
        ModelRig rig;
        rig.notifications.status = status;
        AppModel& model = rig.make();
        QVERIFY(*ModelRig::track(model.checkNotificationPermission(), this));
        QCOMPARE(model.notificationStatus(), status);
        QCOMPARE(model.notificationsAllowed(), allowed);
    }

    // Only a flag going from off to on starts the permission flow. In the last row one alert goes
    // off while another comes on, and that is enough; alerts that were on already start nothing.
    void assigningAlertsStartsPermissionOnlyWhenSwitchedOn_data()
    {
        QTest::addColumn<AlertPreferences>("before");
        QTest::addColumn<AlertPreferences>("after");
        QTest::addColumn<bool>("starts");
        QTest::newRow("KEV on") << AlertPreferences{false, false, false}
                                << AlertPreferences{false, true, false} << true;
        QTest::newRow("KEV off") << AlertPreferences{false, true, false}
                                 << AlertPreferences{false, false, false} << false;
        QTest::newRow("same values") << AlertPreferences{true, true, false}
                                     << AlertPreferences{true, true, false} << false;
        QTest::newRow("one off, one on")
            << AlertPreferences{true, false, false} << AlertPreferences{false, false, true} << true;
    }
    void assigningAlertsStartsPermissionOnlyWhenSwitchedOn()
    {
        QFETCH(AlertPreferences, before);
        QFETCH(AlertPreferences, after);
        QFETCH(bool, starts);
        ModelRig rig;
        rig.preferences->setAlerts(before);
        rig.notifications.answer = NotificationCenter::AuthorizationStatus::authorized;
        AppModel& model = rig.make();
        QSignalSpy changed(&model, &AppModel::alertsChanged);

        model.setAlerts(after);
        QCOMPARE(rig.preferences->alerts(), after);
        // The signal follows any change of value, switching off included, while the permission
        // flow below follows only switching on.
        QCOMPARE(changed.count(), before == after ? 0 : 1);
        QCOMPARE(rig.notifications.authorizationRequests.size(), starts ? 1 : 0);
        QCOMPARE(rig.scheduler.requests.size(), starts ? 1 : 0);
        if (starts) {
            const NotificationCenter::AuthorizationOptions all{true, true, true};
            QCOMPARE(rig.notifications.authorizationRequests.first(), all);
            QCOMPARE(model.notificationStatus(), NotificationCenter::AuthorizationStatus::authorized);
        }
    }

    // Once the user has decided, the flow reads the status and does not ask again.
    void permissionFlowDoesNotPromptOnceDetermined()
    {
        ModelRig rig;
        rig.notifications.status = NotificationCenter::AuthorizationStatus::denied;
        AppModel& model = rig.make();
        QVERIFY(*ModelRig::track(model.requestNotificationPermission(), this));
        QVERIFY(rig.notifications.authorizationRequests.isEmpty());
        QCOMPARE(model.notificationStatus(), NotificationCenter::AuthorizationStatus::denied);
        // The background refresh is scheduled even with notifications denied; the flow does not
        // stop at the missing permission.
        QCOMPARE(rig.scheduler.requests.size(), 1);
    }

    void assignmentsThatChangeNothingEmitNothing()
    {
        ModelRig rig;
        AppModel& model = rig.make();
        QSignalSpy filter(&model, &AppModel::filterChanged);
        QSignalSpy search(&model, &AppModel::searchTextChanged);
        QSignalSpy map(&model, &AppModel::mapPresentedChanged);
        QSignalSpy appearance(&model, &AppModel::appearanceChanged);
        model.setFilter(ListFilter::All);
        model.setSearchText(QString());
        model.setMapPresented(false);
        model.setAppearance(Appearance::System);
        // Counts cannot be negative, so a sum of zero means that none of the four spoke.
        QCOMPARE(filter.count() + search.count() + map.count() + appearance.count(), 0);

        // Real changes do reach the same spies, which shows that the silence above was not a
        // missing connection.
        model.setFilter(ListFilter::Rising);
        model.setAppearance(Appearance::Dark);
        QCOMPARE(filter.count(), 1);
        QCOMPARE(appearance.count(), 1);
        QCOMPARE(rig.preferences->appearance(), Appearance::Dark);
    }
};

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc file is
// included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestModelRefresh)
#include "tst_modelrefresh.moc"

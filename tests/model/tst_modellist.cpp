/*
 * Drives the app model through what a user or the system can do to the list: filtering, searching,
 * saving, selecting, opening links and continuing activities. Most tests prepare a rig, call
 * make(), act on the model and read its state back, with the rig's fakes showing what reached the
 * outside. Order matters: snapshots, stored preferences and the permission status are set up
 * before make(). Toasts and delayed presentations run on the manual clock, so their deadlines are
 * tested to a hundredth of a second, while changes to the preferences file are awaited in real
 * time.
 */
#include "model/listops.h"
#include "modelfixture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

namespace {

// Ranks 1..5: 1 surging, 2 KEV, 3 steady with a hot-topic board item, 4 new, 5 cooling.
struct ListRig : ModelRig
{
    // Fills the store in the constructor, so the snapshot is there before a test calls make().
    // Both documents are dated with the rig's clock and therefore count as current.
    ListRig()
    {
        // After the identifier come the signals, the momentum level, the new flag and the KEV
        // flag. Left-out values mean steady, not new and not in KEV.
        store().writePulse(Fixture::pulseJSON(clock.now(), {{u"CVE-2025-0001"_s, 500, 2},
                                                            {u"CVE-2025-0002"_s, 400, 0, false, true},
                                                            {u"CVE-2025-0003"_s, 300},
                                                            {u"CVE-2024-0004"_s, 200, 0, true},
                                                            {u"CVE-2024-0005"_s, 100, -1}}));
        // The last value marks a hot topic. It is what brings the otherwise steady rank 3 into the
        // rising filter.
        store().writeBoard(Fixture::boardPayload(clock.now(), {{u"CVE-2025-0003"_s, 1, true}}));
    }
};

// Keeps the order of the entries, so the comparisons below check rank order too.
QStringList ids(const QList<TrendingCVE>& entries)
{
    QStringList result;
    for (const TrendingCVE& entry : entries)
        result.append(entry.cveID);
    return result;
}

} // namespace

class TestModelList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void visibleFiltersAndSearches_data()
    {
        QTest::addColumn<ListFilter>("filter");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("saved");
        QTest::addColumn<QStringList>("expected");
        const QStringList none;
        QTest::newRow("all") << ListFilter::All << QString() << none
                             << QStringList{u"CVE-2025-0001"_s, u"CVE-2025-0002"_s, u"CVE-2025-0003"_s,
                                            u"CVE-2024-0004"_s, u"CVE-2024-0005"_s};
        // Rising covers more than momentum: rank 1 is surging, rank 3 has the hot topic and rank 4
        // is new. KEV alone (rank 2) and cooling (rank 5) do not count.
        QTest::newRow("rising") << ListFilter::Rising << QString() << none
                                << QStringList{u"CVE-2025-0001"_s, u"CVE-2025-0003"_s, u"CVE-2024-0004"_s};
        // Filter and search both have to match. CVE-2024-0005 fits the search but is cooling, so
        // one entry remains. The padding and the lower case show that the text is trimmed and
        // compared without regard to case.
        QTest::newRow("rising and search")
            << ListFilter::Rising << u" cve-2024 "_s << none << QStringList{u"CVE-2024-0004"_s};
        QTest::newRow("exploited") << ListFilter::Exploited << QString() << none
                                   << QStringList{u"CVE-2025-0002"_s};
        QTest::newRow("saved, nothing saved") << ListFilter::Saved << QString() << none << QStringList();
        // The saved list holds the newest save first, but the visible list follows the ranks: 2
        // before 5.
        QTest::newRow("saved keeps rank order")
            << ListFilter::Saved << QString() << QStringList{u"CVE-2024-0005"_s, u"CVE-2025-0002"_s}
            << QStringList{u"CVE-2025-0002"_s, u"CVE-2024-0005"_s};
        QTest::newRow("blank search matches all")
            << ListFilter::Exploited << u"   "_s << none << QStringList{u"CVE-2025-0002"_s};
    }
    void visibleFiltersAndSearches()
    {
        QFETCH(ListFilter, filter);
        QFETCH(QString, search);
        QFETCH(QStringList, saved);
        QFETCH(QStringList, expected);
        ListRig rig;
        AppModel& model = rig.make();
        QCOMPARE(model.cves().size(), 5);
        // Connected after make(), so changes made by the launch are not counted. The three setters
        // below may each notify at most once.
        QSignalSpy visible(&model, &AppModel::visibleChanged);
        model.setSaved(saved);
        model.setFilter(filter);
        model.setSearchText(search);
        QCOMPARE(ids(model.visible()), expected);
        // The same inputs given straight to ListOps must agree, which ties the model's cached list
        // to the plain function.
        QCOMPARE(ids(ListOps::visible(model.cves(), filter, search, saved)), expected);
        // Only real changes of the derived list notify.
        QVERIFY(visible.count() <= 3);
    }

    void savedOffListSkipsListedAndFollowsSearch_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("expected");
        // CVE-2025-0001 is saved as well but has a rank, so it is left out. The other two keep the
        // order of the saved list.
        QTest::newRow("no search") << QString() << QStringList{u"CVE-2024-9999"_s, u"CVE-2023-1111"_s};
        QTest::newRow("padded lower case") << u"  cve-2024 "_s << QStringList{u"CVE-2024-9999"_s};
        QTest::newRow("no match") << u"zzz"_s << QStringList();
    }
    void savedOffListSkipsListedAndFollowsSearch()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, expected);
        ListRig rig;
        AppModel& model = rig.make();
        model.setSaved({u"CVE-2024-9999"_s, u"CVE-2025-0001"_s, u"CVE-2023-1111"_s});
        model.setFilter(ListFilter::Exploited); // does not matter
        model.setSearchText(search);
        QCOMPARE(model.savedOffList(), expected);
    }

    void savedAreListedAtLaunchWithoutSnapshot()
    {
        ModelRig rig;
        // Has to be stored before make(), since the launch reads the saved list from the
        // preferences. Without a snapshot nothing is ranked, so every save counts as off the list.
        rig.preferences->setSavedCVEs({u"CVE-2025-0009"_s, u"CVE-2025-0008"_s});
        AppModel& model = rig.make();
        QVERIFY(model.cves().isEmpty());
        QCOMPARE(model.savedOffList(), (QStringList{u"CVE-2025-0009"_s, u"CVE-2025-0008"_s}));
    }

    void cveLooksUpExactIdentifier()
    {
        ListRig rig;
        AppModel& model = rig.make();
        QVERIFY(model.cve(u"CVE-2025-0002"_s));
        QCOMPARE(model.cve(u"CVE-2025-0002"_s)->rank, 2);
        // Case is not folded in this lookup. Identifiers have to arrive in upper case, which is
        // the form that link parsing produces.
        QVERIFY(!model.cve(u"cve-2025-0002"_s));
    }

    void selectLeavesSavedFilterOnlyForUnsaved_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<ListFilter>("filterAfter");
        // Staying in the saved filter would hide the entry that was just selected, so an unsaved
        // one switches the filter to All.
        QTest::newRow("not saved") << u"CVE-2025-0003"_s << ListFilter::All;
        QTest::newRow("saved") << u"CVE-2025-0002"_s << ListFilter::Saved;
    }
    void selectLeavesSavedFilterOnlyForUnsaved()
    {
        QFETCH(QString, id);
        QFETCH(ListFilter, filterAfter);
        ListRig rig;
        AppModel& model = rig.make();
        model.setSaved({u"CVE-2025-0002"_s});
        model.setFilter(ListFilter::Saved);
        // Presented here so that the test can see select() close the map.
        model.setMapPresented(true);
        model.select(id);
        QCOMPARE(model.filter(), filterAfter);
        QVERIFY(!model.mapPresented());
        QCOMPARE(model.selectedID(), std::optional<QString>(id));
    }

    void toggleSavedTwiceRestoresAndToasts()
    {
        ListRig rig;
        AppModel& model = rig.make();
        model.setSaved({u"CVE-2025-0001"_s});
        model.toggleSaved(u"CVE-2025-0005"_s);
        // A new save goes to the front of the list, and the stored list has to match it at once.
        QCOMPARE(model.saved(), (QStringList{u"CVE-2025-0005"_s, u"CVE-2025-0001"_s}));
        QCOMPARE(rig.preferences->savedCVEs(), model.saved());
        QCOMPARE(model.toastText(), std::optional<QString>(u"Saved CVE-2025-0005"_s));
        model.toggleSaved(u"CVE-2025-0005"_s);
        QCOMPARE(model.saved(), QStringList{u"CVE-2025-0001"_s});
        QCOMPARE(rig.preferences->savedCVEs(), QStringList{u"CVE-2025-0001"_s});
        QCOMPARE(model.toastText(), std::optional<QString>(u"Removed CVE-2025-0005 from Saved"_s));
    }

    // A save the file cannot take holds for the session and says so; so does a setting.
    void unstoredChangesHoldAndSaySo()
    {
        ListRig rig;
        AppModel& model = rig.make();
        // Writes the preferences file for the first time; without it the removal below would fail.
        model.toggleSaved(u"CVE-2025-0001"_s);
        // The file turns into a folder: nothing can be stored any more.
        const QString file = rig.preferences->filePath();
        QVERIFY(QFile::remove(file));
        // A folder at this path blocks writing even for a user whom file permissions would not
        // stop.
        QVERIFY(QDir().mkpath(file));

        model.toggleSaved(u"CVE-2025-0005"_s);
        QCOMPARE(model.saved(), (QStringList{u"CVE-2025-0005"_s, u"CVE-2025-0001"_s}));
        QCOMPARE(model.toastText(), std::optional<QString>(u"Saved CVE-2025-0005 for this session only: "
                                                           u"vexlo.conf can't be written"_s));
        // This save did reach the file earlier. Its removal still holds in memory although the
        // file can't follow.
        model.toggleSaved(u"CVE-2025-0001"_s);
        QCOMPARE(model.saved(), QStringList{u"CVE-2025-0005"_s});
        QCOMPARE(model.toastText(), std::optional<QString>(u"Removed CVE-2025-0001 for this session only: "
                                                           u"vexlo.conf can't be written"_s));
        model.setAppearance(Appearance::Dark);
        QCOMPARE(model.appearance(), Appearance::Dark);
        QCOMPARE(model.toastText(), std::optional<QString>(u"Setting changed for this session only: "
                                                           u"vexlo.conf can't be written"_s));
        // CVE-2025-0005 is already in the session's list, but save() still tries the file and
        // returns the reason. It does not report success just because the identifier is known.
        QCOMPARE(model.save(u"CVE-2025-0005"_s), std::optional<QString>(u"vexlo.conf can't be written"_s));
    }

    // What another process or a hand edit writes reaches the running model by itself.
    void outsideChangesReachTheModel()
    {
        ListRig rig;
        AppModel& model = rig.make();
        // Watching has to begin before the outside change, or the model would not hear of it.
        rig.preferences->watch();
        model.toggleSaved(u"CVE-2025-0001"_s);
        // Connected after the model's own save, so the count below comes from the outside change.
        QSignalSpy saved(&model, &AppModel::savedChanged);

        // A second object on the same file plays the part of the other process. It shares no
        // memory with the model, so whatever arrives has come through the file.
        Preferences other(rig.preferences->filePath());
        QVERIFY(other.addSavedCVE(u"CVE-2025-0002"_s));
        QVERIFY(other.setAlerts({false, true, false}));
        // File notifications come through the event loop in real time, not through the manual
        // clock, so these checks poll for up to a second.
        QTRY_COMPARE_WITH_TIMEOUT(model.saved(), (QStringList{u"CVE-2025-0002"_s, u"CVE-2025-0001"_s}), 1000);
        QTRY_COMPARE_WITH_TIMEOUT(model.alerts(), (AlertPreferences{false, true, false}), 1000);
        QVERIFY(saved.count() >= 1);

        // The model's next save is an operation on the file as it is: the other save stays.
        model.toggleSaved(u"CVE-2025-0003"_s);
        // Returns true because the model's save has changed the file since this object last read
        // it.
        QCOMPARE(other.reload(), true);
        // Had the model written its own copy of the list from before, CVE-2025-0002 could be lost.
        // The new save is put in front of what the file holds.
        QCOMPARE(other.savedCVEs(),
                 (QStringList{u"CVE-2025-0003"_s, u"CVE-2025-0002"_s, u"CVE-2025-0001"_s}));
    }

    void savingToastAndPrompt_data()
    {
        using S = NotificationCenter::AuthorizationStatus;
        // Two rules make up the table. The promise to notify needs the alert switched on and a
        // status of authorized or provisional. The permission prompt needs the alert on, an
        // undecided status and an interactive run. In the remaining cases the save gets the plain
        // toast.
        QTest::addColumn<bool>("savedAlert");
        QTest::addColumn<S>("status");
        QTest::addColumn<bool>("interactive");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("prompts");
        const QString plain = u"Saved CVE-2025-0003"_s;
        const QString promise = u"Saved. You'll hear when it heats up."_s;
        QTest::newRow("alert on, denied") << true << S::denied << true << plain << false;
        QTest::newRow("alert on, authorized") << true << S::authorized << true << promise << false;
        QTest::newRow("alert on, provisional") << true << S::provisional << true << promise << false;
        QTest::newRow("alert on, not determined") << true << S::notDetermined << true << plain << true;
        QTest::newRow("alert off, not determined") << false << S::notDetermined << true << plain << false;
        QTest::newRow("command line, not determined") << true << S::notDetermined << false << plain << false;
    }
    void savingToastAndPrompt()
    {
        QFETCH(bool, savedAlert);
        QFETCH(NotificationCenter::AuthorizationStatus, status);
        QFETCH(bool, interactive);
        QFETCH(QString, toast);
        QFETCH(bool, prompts);
        ListRig rig;
        // The first of the three switches is the alert for saved entries, the one this test
        // varies.
        rig.preferences->setAlerts({savedAlert, false, false});
        rig.notifications.status = status;
        AppModel& model = rig.make(interactive);
        // The permission check has to be complete before the save, because the toast and the
        // prompt depend on the status it finds.
        QVERIFY(*ModelRig::track(model.checkNotificationPermission(), this));

        model.toggleSaved(u"CVE-2025-0003"_s);
        QCOMPARE(model.toastText(), std::optional<QString>(toast));
        QCOMPARE(rig.notifications.authorizationRequests.size(), prompts ? 1 : 0);
        // The flow ends by asking for the background run.
        QCOMPARE(rig.scheduler.requests.size(), prompts ? 1 : 0);
        // The save itself holds whatever the permission or the prompt says.
        QCOMPARE(model.saved(), QStringList{u"CVE-2025-0003"_s});
    }

    // Switching an alert on asks only in a window, too.
    void alertSwitchPromptsOnlyInteractively_data()
    {
        QTest::addColumn<bool>("interactive");
        QTest::newRow("window") << true;
        QTest::newRow("command line") << false;
    }
    void alertSwitchPromptsOnlyInteractively()
    {
        QFETCH(bool, interactive);
        ModelRig rig;
        AppModel& model = rig.make(interactive);
        // The second switch is exploitedInTopTen. It stays on in both rows: a run from the command
        // line skips the question, not the setting.
        model.setAlerts({true, true, false});
        QCOMPARE(rig.notifications.authorizationRequests.size(), interactive ? 1 : 0);
        QVERIFY(model.alerts().exploitedInTopTen);
    }

    void newerToastOutlivesTheOlderTimer()
    {
        ModelRig rig;
        AppModel& model = rig.make();
        model.toast(u"first"_s);
        rig.clock.advance(1s);
        model.toast(u"second"_s);
        // This is 3.1 seconds after the first toast and 2.1 after the second. The first toast's
        // 2.2 seconds are over, so a timer that cleared whatever is showing would have removed the
        // second one by now.
        rig.clock.advanceSeconds(2.1);
        QCOMPARE(model.toastText(), std::optional<QString>(u"second"_s));
        // Completes the second toast's own 2.2 seconds.
        rig.clock.advanceSeconds(0.1);
        QCOMPARE(model.toastText(), std::nullopt);
    }

    void presentAfterDismissal_data()
    {
        QTest::addColumn<bool>("dismissing");
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("nothing dismissed") << false << true;
        QTest::newRow("dismissing") << true << false;
    }
    void presentAfterDismissal()
    {
        QFETCH(bool, dismissing);
        QFETCH(bool, atOnce);
        ModelRig rig;
        AppModel& model = rig.make();
        // With nothing to dismiss, the action runs before the call returns. Otherwise it is held
        // for 0.55 seconds while the old presentation goes away.
        model.presentAfterDismissal(dismissing, [](AppModel& m) { m.setMapPresented(true); });
        QCOMPARE(model.mapPresented(), atOnce);
        // One hundredth of a second short of the delay, so the waiting row must still show
        // nothing.
        rig.clock.advanceSeconds(0.54);
        QCOMPARE(model.mapPresented(), atOnce);
        rig.clock.advanceSeconds(0.01);
        QVERIFY(model.mapPresented());
    }

    // Delayed work is cancelled with its owner instead of waiting forever on a clock that will
    // never resume it, whichever of the two goes first.
    void delayedWorkEndsWithTheModel_data()
    {
        QTest::addColumn<bool>("clockFirst");
        QTest::newRow("model goes first") << false;
        QTest::newRow("clock goes first") << true;
    }
    void delayedWorkEndsWithTheModel()
    {
        QFETCH(bool, clockFirst);
        ModelRig rig;
        // Clock and model are held by pointer so that either can be destroyed first. The model is
        // built by hand instead of with make(), which would tie it to the rig's own clock; its
        // other collaborators belong to the rig and outlive both.
        auto clock = std::make_unique<ManualClock>();
        auto model = std::make_unique<AppModel>(
            AppModel::Collaborators{*rig.client, rig.store(), *rig.preferences, *clock, rig.notifications,
                                    rig.searchIndex, rig.scheduler, rig.widgets});
        model->toggleSaved(u"CVE-2025-0001"_s); // a toast and a search rewrite
        model->presentAfterDismissal(true, [](AppModel& m) { m.setMapPresented(true); });
        model->presentAfterDismissal(true, [](AppModel& m) { m.setSettingsPresented(true); });
        QCOMPARE(clock->pendingSleeps(), 0);
        // One each for the toast and the search rewrite, and two for the presentations. A second
        // presentation does not replace the first.
        QCOMPARE(clock->pendingOneShots(), 4);

        if (clockFirst) {
            // The model now outlives the clock it was given, so its destructor must not touch that
            // clock when it drops the pending work.
            clock.reset();
            model.reset();
        } else {
            model.reset();
            // Destroying the model cancels its timers right away. The minute below is longer than
            // any of the delays and would set off whatever was left behind.
            QCOMPARE(clock->pendingOneShots(), 0);
            clock->advance(1min);
        }
        QVERIFY(rig.searchIndex.calls.isEmpty());
    }

    void delayedPresentationsAllRun()
    {
        ModelRig rig;
        AppModel& model = rig.make();
        model.presentAfterDismissal(true, [](AppModel& m) { m.setMapPresented(true); });
        rig.clock.advanceSeconds(0.3);
        model.presentAfterDismissal(true, [](AppModel& m) { m.setSettingsPresented(true); });
        // The map is due at 0.55 seconds and the settings at 0.3 + 0.55 = 0.85. The clock now
        // stands at 0.55, so just the map may be up.
        rig.clock.advanceSeconds(0.25);
        QVERIFY(model.mapPresented());
        QVERIFY(!model.settingsPresented());
        rig.clock.advanceSeconds(0.3);
        QVERIFY(model.settingsPresented());
        QCOMPARE(rig.clock.pendingOneShots(), 1); // the launch's search rewrite
    }

    void parseLinks_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<std::optional<DeepLink>>("expected");
        // Every accepted spelling leads to this one value, so the rows also check that the
        // identifier is put into upper case.
        const auto cve = std::optional<DeepLink>(DeepLink::cve(u"CVE-2025-1234"_s));
        const std::optional<DeepLink> nothing;
        QTest::newRow("vexlo://cve/id") << u"vexlo://cve/CVE-2025-1234"_s << cve;
        QTest::newRow("vexlo:cve/id lower") << u"vexlo:cve/cve-2025-1234"_s << cve;
        QTest::newRow("vexlo://id") << u"vexlo://CVE-2025-1234"_s << cve;
        QTest::newRow("scheme case") << u"VEXLO://cve/CVE-2025-1234"_s << cve;
        QTest::newRow("vexlo://") << u"vexlo://"_s << std::optional(DeepLink::today());
        QTest::newRow("vexlo://today") << u"vexlo://today"_s << std::optional(DeepLink::today());
        QTest::newRow("vexlo://map") << u"vexlo://map"_s << std::optional(DeepLink::map());
        QTest::newRow("vexlo://saved") << u"vexlo://saved"_s << std::optional(DeepLink::saved());
        QTest::newRow("vexlo://SETTINGS") << u"vexlo://SETTINGS"_s << std::optional(DeepLink::settings());
        QTest::newRow("vexlo:map") << u"vexlo:map"_s << std::optional(DeepLink::map());
        const Time since = Time(std::chrono::seconds(1798785000)); // 2027-01-01 06:30 UTC
        QTest::newRow("vexlo://changes")
            << u"vexlo://changes"_s << std::optional(DeepLink::changes(std::nullopt));
        // A round trip: the address written for a time has to parse back to the same time, to the
        // second.
        QTest::newRow("changes since")
            << DeepLink::changesAddress(since) << std::optional(DeepLink::changes(since));
        // An unreadable time is dropped, and the link still opens the changes, as if no time had
        // been given.
        QTest::newRow("changes since nonsense")
            << u"vexlo:changes?since=soon"_s << std::optional(DeepLink::changes(std::nullopt));
        QTest::newRow("vexlo://pulse") << u"vexlo://pulse"_s << nothing;
        // The word cve needs an identifier after it; alone it does not fall back to today's list.
        QTest::newRow("vexlo://cve alone") << u"vexlo://cve"_s << nothing;
        QTest::newRow("vexlo://cve/bad") << u"vexlo://cve/CVE-25-1"_s << nothing;
        QTest::newRow("service cve") << u"https://vexlo.test/cve/cve-2025-1234"_s << cve;
        // Subdomains of the service host are accepted, over http as well as https, and the path
        // ignores case.
        QTest::newRow("service subdomain cve") << u"http://www.vexlo.test/CVE/CVE-2025-1234"_s << cve;
        QTest::newRow("publisher cve") << u"https://publisher.test/cve/cve-2025-1234"_s << cve;
        QTest::newRow("service about") << u"https://vexlo.test/about"_s << nothing;
        QTest::newRow("bare service") << u"https://vexlo.test"_s << std::optional(DeepLink::today());
        QTest::newRow("service slash") << u"https://VEXLO.test/"_s << std::optional(DeepLink::today());
        // The publisher's host is recognised for its CVE pages. Its bare address is not a link to
        // today's list, unlike that of the service.
        QTest::newRow("bare publisher") << u"https://publisher.test/"_s << nothing;
        QTest::newRow("service bad id") << u"https://vexlo.test/cve/nope"_s << nothing;
        // This host ends with the same letters as the service host but is no subdomain of it.
        // Comparing the ending without the dot before it would let it through.
        QTest::newRow("look-alike host") << u"https://evilvexlo.test/cve/CVE-2025-1234"_s << nothing;
        QTest::newRow("other host") << u"https://example.org/cve/CVE-2025-1234"_s << nothing;
        QTest::newRow("other scheme") << u"ftp://vexlo.test/cve/CVE-2025-1234"_s << nothing;
        QTest::newRow("no scheme") << u"cve/CVE-2025-1234"_s << nothing;
    }
    void parseLinks()
    {
        QFETCH(QString, url);
        QFETCH(std::optional<DeepLink>, expected);
        // The hosts are passed in, so the rows do not depend on the addresses the app is
        // configured with. The first is the service, the second the publisher.
        const DeepLink::Hosts hosts{u"vexlo.test"_s, u"publisher.test"_s};
        QCOMPARE(DeepLink::parse(QUrl(url), hosts), expected);
    }

    void settingsLinkWhileWebPageIsShown()
    {
        ModelRig rig;
        AppModel& model = rig.make();
        model.setWebPage(WebPage{QUrl(u"https://news.example/a"_s)});
        // True means that the link was understood, not that its screen is up: the web page closes
        // at once and the settings follow after the delay.
        QVERIFY(model.openURL(QUrl(u"vexlo://settings"_s)));
        QCOMPARE(model.webPage(), std::nullopt);
        QVERIFY(!model.settingsPresented());
        rig.clock.advanceSeconds(0.55);
        QVERIFY(model.settingsPresented());
    }

    void settingsLinkWhileMapIsPresented()
    {
        ModelRig rig;
        AppModel& model = rig.make();
        model.setMapPresented(true);
        // open() takes a link that is already parsed. The map counts as a presentation to dismiss,
        // just as the web page does above.
        model.open(DeepLink::settings());
        QVERIFY(!model.mapPresented());
        QVERIFY(!model.settingsPresented());
        rig.clock.advanceSeconds(0.55);
        QVERIFY(model.settingsPresented());
    }

    void mapLink_data()
    {
        QTest::addColumn<bool>("settingsUp");
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("nothing presented") << false << true;
        QTest::newRow("after settings are dismissed") << true << false;
    }
    void mapLink()
    {
        QFETCH(bool, settingsUp);
        QFETCH(bool, atOnce);
        ModelRig rig;
        AppModel& model = rig.make();
        // Selected beforehand so that the test can see the map link clear it.
        model.setSelectedID(u"CVE-2025-0001"_s);
        model.setSettingsPresented(settingsUp);
        model.open(DeepLink::map());
        QCOMPARE(model.selectedID(), std::nullopt);
        QVERIFY(!model.settingsPresented());
        QCOMPARE(model.mapPresented(), atOnce);
        // A second link meanwhile is applied at once; the delayed map still follows.
        model.open(DeepLink::saved());
        // The delayed map does not block the second link; its filter applies while the map is
        // still waiting.
        QCOMPARE(model.filter(), ListFilter::Saved);
        rig.clock.advanceSeconds(0.55);
        // If the map was up at once, the saved link has closed it again. If it was still waiting
        // for the settings to go, the saved link did not cancel it, and it appears now.
        QCOMPARE(model.mapPresented(), !atOnce);
    }

    void todayAndSavedLinksResetTheView()
    {
        ModelRig rig;
        AppModel& model = rig.make();
        // Filter, selection and map are all moved off their defaults first, so each check below
        // sees a real reset.
        model.setFilter(ListFilter::Exploited);
        model.setSelectedID(u"CVE-2025-0001"_s);
        model.setMapPresented(true);
        model.open(DeepLink::today());
        QCOMPARE(model.filter(), ListFilter::All);
        QCOMPARE(model.selectedID(), std::nullopt);
        QVERIFY(!model.mapPresented());
    }

    void cveLinkLeavesSavedFilterForUnsaved()
    {
        ModelRig rig;
        AppModel& model = rig.make();
        model.setFilter(ListFilter::Saved);
        // There is no snapshot here, so a link can select an identifier that is not on the list.
        // It is not saved either, which is why the filter has to change.
        QVERIFY(model.openURL(QUrl(u"vexlo://cve/cve-2025-7777"_s)));
        QCOMPARE(model.filter(), ListFilter::All);
        QCOMPARE(model.selectedID(), std::optional<QString>(u"CVE-2025-7777"_s));
    }

    void unrecognisedURLChangesNothing()
    {
        ModelRig rig;
        AppModel& model = rig.make();
        model.setWebPage(WebPage{QUrl(u"https://news.example/a"_s)});
        // Connected after the page was set, so a count of zero means that the rejected address did
        // not even briefly close the page.
        QSignalSpy web(&model, &AppModel::webPageChanged);
        QVERIFY(!model.openURL(QUrl(u"vexlo://pulse"_s)));
        QVERIFY(model.webPage());
        QCOMPARE(web.count(), 0);
    }

    void continuedActivities_data()
    {
        QTest::addColumn<UserActivity>("activity");
        QTest::addColumn<bool>("spotlight");
        QTest::addColumn<std::optional<QString>>("selected");
        const auto id = std::optional<QString>(u"CVE-2025-1234"_s);
        const QString cveKey = ActivityType::cveKey();
        const QString resultKey = ActivityType::searchResultKey();
        // The leading space and the lower case are cleaned up before the identifier is checked and
        // selected.
        QTest::newRow("handoff") << UserActivity{ActivityType::cvePage(), {{cveKey, u" cve-2025-1234"_s}}}
                                 << false << id;
        QTest::newRow("handoff bad id") << UserActivity{ActivityType::cvePage(), {{cveKey, u"CVE-1"_s}}}
                                        << false << std::optional<QString>();
        // The value has to be a string. A number under the right key selects nothing and must not
        // cause a failure.
        QTest::newRow("handoff number") << UserActivity{ActivityType::cvePage(), {{cveKey, 20251234}}}
                                        << false << std::optional<QString>();
        // The identifier is valid but stands under the key for search results. Each kind of
        // activity reads its own key.
        QTest::newRow("handoff wrong key")
            << UserActivity{ActivityType::cvePage(), {{resultKey, *id}}} << false << std::optional<QString>();
        QTest::newRow("search result")
            << UserActivity{ActivityType::searchResult(), {{resultKey, u"CVE-2025-1234"_s}}} << true << id;
        QTest::newRow("search result empty")
            << UserActivity{ActivityType::searchResult(), {}} << true << std::optional<QString>();
    }
    void continuedActivities()
    {
        QFETCH(UserActivity, activity);
        QFETCH(bool, spotlight);
        QFETCH(std::optional<QString>, selected);
        ModelRig rig;
        AppModel& model = rig.make();
        // Search results and handed-over pages enter through separate methods, so each row names
        // the one it needs.
        if (spotlight)
            model.continueSpotlight(activity);
        else
            model.continueActivity(activity);
        QCOMPARE(model.selectedID(), selected);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestModelList)
#include "tst_modellist.moc"

/*
 * Checks the model's watch list: how words are accepted, matched against the CVEs, removed and
 * kept in the preferences file. Most tests start from a stored snapshot of four CVEs and need no
 * network, since the model restores the list when rig.make() builds it. Adding and removing return
 * an empty optional on success or one line of text for the user. The file is shared with other
 * processes, so several tests look at both the model and the preferences to see that the two
 * agree, or differ where they should.
 */
#include "modelfixture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

namespace {

// Four CVEs; the second and fourth name nginx, the third names OpenSSH in a report only.
struct WatchRig : ModelRig
{
    // The base class is complete by the time this body runs, so its store and clock can be used.
    // The snapshot has to be written here, before a test calls make().
    WatchRig()
    {
        Fixture::Item one{u"CVE-2025-0001"_s, 500};
        one.title = u"Kernel use-after-free"_s;
        Fixture::Item two{u"CVE-2025-0002"_s, 400};
        two.title = u"nginx resolver overflow"_s;
        Fixture::Item three{u"CVE-2025-0003"_s, 300};
        three.title = u"Remote login flaw"_s;
        Fixture::Item four{u"CVE-2025-0004"_s, 200};
        four.title = u"NGINX Plus worker crash"_s;
        store().writePulse(Fixture::pulseJSON(clock.now(), {one, two, three, four}));
    }
};

// Keeps the order of the entries, so a comparison checks the sorting as well as the selection.
QStringList ids(const QList<TrendingCVE>& entries)
{
    QStringList result;
    for (const TrendingCVE& entry : entries)
        result.append(entry.cveID);
    return result;
}

} // namespace

class TestModelWatch : public QObject
{
    Q_OBJECT

private slots:
    void addingWordsFiltersAndMarks()
    {
        WatchRig rig;
        AppModel& model = rig.make();
        QSignalSpy matches(&model, &AppModel::watchMatchesChanged);
        model.setFilter(ListFilter::Watched);
        // With no words the watched filter shows nothing; it does not fall back to the whole list.
        QVERIFY(model.visible().isEmpty());

        // Spaces around a word are dropped before it is stored, and matching ignores case: "nginx"
        // also finds the title with "NGINX Plus".
        QCOMPARE(model.addWatchWords({u"  nginx "_s}), std::nullopt);
        QCOMPARE(model.watchWords(), QStringList{u"nginx"_s});
        QCOMPARE(ids(model.visible()), (QStringList{u"CVE-2025-0002"_s, u"CVE-2025-0004"_s}));
        QCOMPARE(model.watchMatch(u"CVE-2025-0004"_s).hits, (QList<WatchHit>{WatchHit{u"nginx"_s, true}}));
        QCOMPARE(matches.count(), 1);

        // The same word again, in another case, changes nothing.
        QCOMPARE(model.addWatchWords({u"NGINX"_s}), std::nullopt);
        QCOMPARE(model.watchWords(), QStringList{u"nginx"_s});
        QCOMPARE(matches.count(), 1);

        // Removal ignores case too, so the spelling given need not be the one stored.
        QCOMPARE(model.removeWatchWords({u"Nginx"_s}), std::nullopt);
        QVERIFY(model.watchWords().isEmpty());
        QVERIFY(model.visible().isEmpty());
        QVERIFY(rig.preferences->watchWords().isEmpty());
    }

    // A refused word is said in one line and stores nothing, not even the good words beside it.
    void refusalsStoreNothing_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("problem");
        QTest::newRow("one letter") << QStringList{u"nginx"_s, u"x"_s}
                                    << u"“x” needs at least 2 letters or digits to be a watch word."_s;
        QTest::newRow("control") << QStringList{u"a\u0007b"_s}
                                 << u"A watch word cannot contain control characters."_s;
        QTest::newRow("empty") << QStringList{u"   "_s} << u"A watch word cannot be empty."_s;
    }

    void refusalsStoreNothing()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, problem);
        WatchRig rig;
        AppModel& model = rig.make();
        QCOMPARE(model.addWatchWords(words), std::optional<QString>(problem));
        QVERIFY(model.watchWords().isEmpty());
        // The file does not even come into being: the words are checked before anything is
        // written.
        QVERIFY(!QFile::exists(rig.preferences->filePath()));
    }

    // The limit applies to the outcome of the whole call. 199 and 2 make 201, so both words are
    // refused instead of one being let in; a single word then fills the list to 200.
    void fullListRefusesMore()
    {
        WatchRig rig;
        AppModel& model = rig.make();
        QStringList many;
        for (int i = 0; i < 199; ++i)
            many.append(u"product%1"_s.arg(i));
        QCOMPARE(model.addWatchWords(many), std::nullopt);
        QCOMPARE(model.addWatchWords({u"one more"_s, u"and another"_s}),
                 std::optional<QString>(u"The watch list holds at most 200 words."_s));
        QCOMPARE(model.watchWords().size(), 199);
        QCOMPARE(model.addWatchWords({u"the last"_s}), std::nullopt);
        QCOMPARE(model.watchWords().size(), 200);
    }

    // Unlike adding, removing is not all or nothing: words that are present go, the others are
    // handed back through the pointer, and the call still counts as a success.
    void removingMissingWordsSaysWhich()
    {
        WatchRig rig;
        AppModel& model = rig.make();
        QCOMPARE(model.addWatchWords({u"nginx"_s, u"openssh"_s}), std::nullopt);
        QStringList missing;
        QCOMPARE(model.removeWatchWords({u"exim"_s, u"OpenSSH"_s}, &missing), std::nullopt);
        QCOMPARE(missing, QStringList{u"exim"_s});
        QCOMPARE(model.watchWords(), QStringList{u"nginx"_s});
    }

    // Another process adding at the same time: both words stay, and the window takes the
    // other's word from the file by itself.
    void otherProcessesKeepTheirWords()
    {
        WatchRig rig;
        AppModel& model = rig.make();
        // From here on the preferences follow changes to their file, which is how the other side's
        // word reaches the model.
        rig.preferences->watch();
        model.setFilter(ListFilter::Watched);
        QCOMPARE(model.addWatchWords({u"nginx"_s}), std::nullopt);

        // A second object on the same path plays the other process; the two share nothing but the
        // file.
        Preferences other(rig.preferences->filePath());
        // The function is given the stored words and returns the new list, so adding to what it
        // receives keeps "nginx".
        QVERIFY(other.updateWatchWords([](const QStringList& stored) {
            return std::optional<QStringList>(stored + QStringList{u"login"_s});
        }));
        // The news of a changed file arrives through the event loop, so this check retries for up
        // to a second.
        QTRY_COMPARE_WITH_TIMEOUT(model.watchWords(), (QStringList{u"nginx"_s, u"login"_s}), 1000);
        QCOMPARE(ids(model.visible()),
                 (QStringList{u"CVE-2025-0002"_s, u"CVE-2025-0003"_s, u"CVE-2025-0004"_s}));

        QCOMPARE(model.addWatchWords({u"kernel"_s}), std::nullopt);
        // This object was not told to watch the file and has to read it again. Finding all three
        // words proves that the model added to the stored list and did not overwrite it.
        QVERIFY(other.reload());
        QCOMPARE(other.watchWords(), (QStringList{u"nginx"_s, u"login"_s, u"kernel"_s}));
    }

    // Words a hand edit broke are neither shown nor matched, and stay in the file.
    void brokenStoredWordsAreLeftAlone()
    {
        WatchRig rig;
        // Written straight to the preferences, past the checks in addWatchWords(). "x" is too
        // short and "NGINX" repeats "nginx" in another case, so one word of the three is left to
        // show.
        QVERIFY(rig.preferences->updateWatchWords([](const QStringList&) {
            return std::optional<QStringList>(QStringList{u"x"_s, u"nginx"_s, u"NGINX"_s});
        }));
        AppModel& model = rig.make();
        QCOMPARE(model.watchWords(), QStringList{u"nginx"_s});
        QCOMPARE(model.watchMatches().size(), 2);
        QCOMPARE(rig.preferences->watchWords().size(), 3);
    }

    void unwritableFileChangesNothing()
    {
        WatchRig rig;
        AppModel& model = rig.make();
        QCOMPARE(model.addWatchWords({u"nginx"_s}), std::nullopt);
        const QString file = rig.preferences->filePath();
        QVERIFY(QFile::remove(file));
        // A directory in the file's place makes the write fail whatever rights the user running
        // the test has, which permission bits would not do for root.
        QVERIFY(QDir().mkpath(file));
        QCOMPARE(
            model.addWatchWords({u"openssh"_s}),
            std::optional<QString>(u"The watch list could not be changed: vexlo.conf can't be written"_s));
        // The model keeps the list from before the failed call, so the refused word does not
        // appear in the window either.
        QCOMPARE(model.watchWords(), QStringList{u"nginx"_s});
    }

    // In a demo the words work as usual for the session, but the preferences file is never
    // created.
    void demoKeepsWordsInMemory()
    {
        LaunchOverrides launch;
        launch.demo = true;
        ModelRig rig(launch);
        AppModel& model = rig.make();
        QCOMPARE(model.addWatchWords({u"nginx"_s}), std::nullopt);
        QCOMPARE(model.watchWords(), QStringList{u"nginx"_s});
        QVERIFY(!QFile::exists(rig.preferences->filePath()));
    }
};

QTEST_GUILESS_MAIN(TestModelWatch)
#include "tst_modelwatch.moc"

/*
 * Runs the app model in demo mode and follows its writes to the search index. Each model comes
 * from a ModelRig, which supplies a manual clock, a temporary home and a recording fake index, so
 * delays pass by advancing the clock instead of waiting. Input has to be in the store or the
 * launch overrides before make(), because the launch builds the list from it. The saved picks and
 * the text of search items are tested directly, from entries built here by hand.
 */
#include "feed/dates.h"
#include "model/democontent.h"
#include "model/spotlightitems.h"
#include "modelfixture.h"

#include <QFile>
#include <QSet>
#include <QSignalSpy>

namespace {

// Recipe for one ranked entry. Left-out trailing members keep their defaults, so {3} is a board
// with three reports, not in KEV and steady.
struct EntrySpec
{
    int reports = -1; // -1: no board item
    bool kev = false;
    Momentum momentum = Momentum::steady;
};

// Position decides rank and identifier: the first spec becomes rank 1, CVE-2025-101. Every entry
// gets a pulse item, but a board only from zero reports upwards, so {0} (an empty board) and {-1}
// (no board) stay distinct cases.
QList<TrendingCVE> entries(const QList<EntrySpec>& specs)
{
    QList<TrendingCVE> result;
    for (qsizetype i = 0; i < specs.size(); ++i) {
        TrendingCVE entry;
        entry.rank = i + 1;
        entry.cveID = u"CVE-2025-%1"_s.arg(100 + i + 1);
        PulseItem item;
        item.cveID = entry.cveID;
        item.inKEV = specs.at(i).kev;
        item.momentum = specs.at(i).momentum;
        entry.pulse = item;
        if (specs.at(i).reports >= 0) {
            HotItem board;
            board.cveID = entry.cveID;
            for (int r = 0; r < specs.at(i).reports; ++r) {
                Report report;
                report.id = QString::number(r);
                board.reports.append(report);
            }
            entry.board = board;
        }
        result.append(entry);
    }
    return result;
}

// Has to use the same formula as entries(), since the expected picks are compared by identifier:
// rank 2 is CVE-2025-102.
QString rank(int r)
{
    return u"CVE-2025-%1"_s.arg(100 + r);
}

// Keeps the order of the items, so a comparison with the result checks order as well as
// membership.
QStringList searchIDs(const QList<SearchableItem>& items, const QString& domain)
{
    QStringList result;
    for (const SearchableItem& item : items) {
        if (item.domain == domain)
            result.append(item.identifier);
    }
    return result;
}

} // namespace

class TestModelDemo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shippedDemoLooksCurrent()
    {
        ModelRig rig(LaunchOverrides{.demo = true});
        AppModel& model = rig.make();
        // The demo is expected to look exactly 150 seconds old by the rig's clock. The comparisons
        // below use this one value, so the snapshot date, the last success, the board day and the
        // newest series point have to move together.
        const Time present = rig.clock.now() - 150s;

        QVERIFY(model.isDemo());
        QVERIFY(model.pulse() && model.board());
        QCOMPARE(model.pulse()->asOf, present);
        QCOMPARE(model.lastSuccess(), std::optional<Time>(present));
        QCOMPARE(model.statusLine(), Format::updated(present, rig.clock.now()));
        QCOMPARE(model.board()->day, std::optional<QString>(DayKey::format(present)));
        QCOMPARE(model.pulse()->series.size(), 48);
        QCOMPARE(model.pulse()->series.last().t, present);
        QVERIFY(!model.pulse()->tvi.isEmpty());
        QVERIFY(!model.pulse()->tviEvents.isEmpty());

        // Enough variety for every screen to show something true.
        const QList<TrendingCVE>& cves = model.cves();
        QVERIFY(cves.size() >= 35 && cves.size() <= 45);
        int kev = 0, fresh = 0, surging = 0, withBoard = 0, boardOnly = 0;
        QSet<QString> domains;
        for (const TrendingCVE& entry : cves) {
            // An entry may lack a pulse or a board, so each count tests for the part before
            // reading it. An entry without a pulse counts as board only.
            kev += entry.inKEV() ? 1 : 0;
            fresh += entry.pulse && entry.pulse->isNew ? 1 : 0;
            surging += entry.pulse && entry.pulse->momentum == Momentum::surging ? 1 : 0;
            withBoard += entry.board ? 1 : 0;
            boardOnly += entry.pulse ? 0 : 1;
            if (entry.board)
                for (const Report& report : entry.board->reports)
                    if (report.domain)
                        domains.insert(*report.domain);
        }
        QVERIFY(kev >= 3 && fresh >= 2 && surging >= 2 && boardOnly >= 1);
        // Integer division rounds down: of 41 entries at least 21 need a board.
        QVERIFY(withBoard > cves.size() / 2);
        QVERIFY(domains.size() >= 5);

        QCOMPARE(model.saved(), DemoContent::savedPicks(cves));
        QVERIFY(model.saved().size() > 1);
        QCOMPARE(model.selectedID(), std::nullopt);

        // Nothing of demo mode reaches the search index or the stored saved list.
        model.toggleSaved(cves.last().cveID);
        // Ten seconds is well past the three-second delay of the index rewrite, so a rewrite that
        // had been scheduled would show up in the calls.
        rig.clock.advance(10s);
        QVERIFY(rig.searchIndex.calls.isEmpty());
        QFile settings(rig.home.path() + u"/config/vexlo.conf"_s);
        // A settings file that does not exist passes too; the content is read just when the file
        // opens.
        QVERIFY(!settings.open(QIODevice::ReadOnly) || !settings.readAll().contains("savedCVEs"));
    }

    void launchScreen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("detail");
        QTest::addColumn<bool>("map");
        QTest::addColumn<ListFilter>("filter");
        QTest::addColumn<bool>("settings");
        QTest::newRow("today") << u"today"_s << false << false << ListFilter::All << false;
        QTest::newRow("detail") << u"detail"_s << true << false << ListFilter::All << false;
        // Screen names are case-sensitive: "Detail" behaves like the unknown name in the last row
        // and leaves the plain list.
        QTest::newRow("Detail") << u"Detail"_s << false << false << ListFilter::All << false;
        QTest::newRow("map") << u"map"_s << false << true << ListFilter::All << false;
        QTest::newRow("saved") << u"saved"_s << false << false << ListFilter::Saved << false;
        QTest::newRow("settings") << u"settings"_s << false << false << ListFilter::All << true;
        QTest::newRow("other") << u"chart"_s << false << false << ListFilter::All << false;
    }
    void launchScreen()
    {
        QFETCH(QString, screen);
        QFETCH(bool, detail);
        QFETCH(bool, map);
        QFETCH(ListFilter, filter);
        QFETCH(bool, settings);
        ModelRig rig(LaunchOverrides{.demo = true, .screen = screen});
        AppModel& model = rig.make();
        // Checked first because the detail case below takes first() of this list, which must not
        // be empty.
        QVERIFY(!model.saved().isEmpty());
        QCOMPARE(model.selectedID(), detail ? std::optional<QString>(model.saved().first()) : std::nullopt);
        QCOMPARE(model.mapPresented(), map);
        QCOMPARE(model.filter(), filter);
        QCOMPARE(model.settingsPresented(), settings);
    }

    // The rows pin down the pick rule. The featured entry comes first: the one with the most
    // reports among the top ranks, the earlier one on a tie. After it come up to three entries
    // from ranks 4 to 15 that are in KEV or heating up, in rank order and without repeating the
    // featured one.
    void featuredAndSavedPicks_data()
    {
        QTest::addColumn<QList<EntrySpec>>("specs");
        QTest::addColumn<QStringList>("picks");
        const EntrySpec plain{0};
        const EntrySpec exploited{0, true};
        QList<EntrySpec> list(15, plain);
        list[1].reports = 9;
        // Ranks start at 1 and indexes at 0. Four entries qualify, but the picks stop at four in
        // total with the featured one, so rank 12 is left out.
        for (int r : {4, 5, 9, 12})
            list[r - 1] = EntrySpec{1, true};
        QTest::newRow("rank 2 featured, KEV at 4 5 9 12")
            << list << QStringList{rank(2), rank(4), rank(5), rank(9)};

        QTest::newRow("two entries") << QList<EntrySpec>{{1}, {3}} << QStringList{rank(2)};

        // Ranks 2 and 4 have boards with zero reports. That does not beat rank 1 without a board,
        // because a challenger needs more reports than the current choice.
        QList<EntrySpec> noBoard{{-1}, {0}, {-1}, {0}};
        QTest::newRow("first without board stays") << noBoard << QStringList{rank(1)};

        QTest::newRow("tie keeps earlier") << QList<EntrySpec>{{2}, {5}, {5}} << QStringList{rank(2)};

        QList<EntrySpec> beyond(10, plain);
        // Index 8 is rank 9. Its 50 reports do not count, so the others tie at zero and rank 1
        // stays featured.
        beyond[8].reports = 50;
        QTest::newRow("rank 9 cannot be featured") << beyond << QStringList{rank(1)};

        QList<EntrySpec> rising(15, plain);
        rising[4] = EntrySpec{20, false, Momentum::surging}; // featured, and also heating up at rank 5
        // Momentum alone qualifies rank 7, without a KEV entry.
        rising[6].momentum = Momentum::rising;
        rising[14] = exploited; // rank 15
        QTest::newRow("featured saved once") << rising << QStringList{rank(5), rank(7), rank(15)};

        QList<EntrySpec> late(20, plain);
        late[15] = exploited; // rank 16 is past the window
        late[2] = exploited;  // rank 3 is before it
        QTest::newRow("window is ranks 4 to 15") << late << QStringList{rank(1)};
    }
    void featuredAndSavedPicks()
    {
        QFETCH(QList<EntrySpec>, specs);
        QFETCH(QStringList, picks);
        QCOMPARE(DemoContent::savedPicks(entries(specs)), picks);
    }

    void demoWithoutBothDocuments()
    {
        ModelRig rig(LaunchOverrides{.demo = true});
        AppModel& model = rig.make();
        // 480,000 hours are 20,000 days after the epoch, 2024-10-04, far from the rig's present,
        // so a shifted date would show in the comparison with the plain decode.
        const QByteArray payload =
            Fixture::boardPayload(Time(std::chrono::hours(480'000)), {{u"CVE-2025-0001"_s, 2}});
        DemoContent::load(model, QByteArray(), payload);
        // A board alone is used as read.
        QVERIFY(!model.pulse());
        QCOMPARE(model.board(), HotBoard::decode(payload));
        QCOMPARE(model.lastSuccess(), std::nullopt);
        QCOMPARE(model.cves().size(), 1);

        // Unreadable documents empty the model; the list from the previous load must not linger.
        DemoContent::load(model, "not json", "{");
        QVERIFY(model.cves().isEmpty());
        QVERIFY(!model.pulse() && !model.board());
    }

    void trendingDescription_data()
    {
        QTest::addColumn<TrendingCVE>("entry");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("keywords");

        TrendingCVE full;
        full.cveID = u"CVE-2025-1234"_s;
        full.rank = 3;
        PulseItem item;
        item.cveID = full.cveID;
        item.title = u"Gateway overflow"_s;
        item.severity = Severity::critical;
        item.cvss = 7.25; // exactly representable: %.1f alone would round it to even
        item.inKEV = true;
        item.signals24h = 1204;
        item.momentum = Momentum::surging;
        full.pulse = item;
        HotItem board;
        board.cveID = full.cveID;
        board.domains = QStringList{u"news.example"_s, u"blog.example"_s};
        full.board = board;
        // The momentum label is taken from the entry, so this row checks where it stands in the
        // text and not its wording.
        QTest::newRow("every fact")
            << full
            << u"Gateway overflow\n#3 on vexlo today · 1,204 signals · %1 · critical · CVSS 7.3 · known exploited"_s
                   .arg(full.momentumLabel())
            << QStringList{full.cveID,    u"CVE"_s,          u"vulnerability"_s,
                           u"critical"_s, u"news.example"_s, u"blog.example"_s};

        // The copy keeps title, rank and momentum. Each fact removed below has to vanish together
        // with its separator.
        TrendingCVE bare = full;
        bare.board.reset();
        bare.pulse->severity = Severity::unknown;
        bare.pulse->cvss.reset();
        bare.pulse->inKEV = false;
        bare.pulse->signals24h = 1;
        // An unknown severity is left out of the description, yet its label still appears among
        // the keywords.
        QTest::newRow("unknown severity, no score, no board")
            << bare << u"Gateway overflow\n#3 on vexlo today · 1 signal · %1"_s.arg(bare.momentumLabel())
            << QStringList{full.cveID, u"CVE"_s, u"vulnerability"_s, SeverityText::label(Severity::unknown)};
    }
    void trendingDescription()
    {
        QFETCH(TrendingCVE, entry);
        QFETCH(QString, description);
        QFETCH(QStringList, keywords);
        const Time built = ManualClock::defaultStart();
        // The locale is fixed because it decides the grouping of digits: 1204 reads as "1,204"
        // here whatever the machine's settings.
        const SearchableItem item =
            SpotlightItems::trendingItem(entry, built, QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(item.identifier, entry.cveID);
        QCOMPARE(item.title, entry.cveID);
        QCOMPARE(item.domain, u"trending"_s);
        QCOMPARE(item.contentDescription, description);
        QCOMPARE(item.keywords, keywords);
        // 259,200 seconds are three days, counted from the time the item was built.
        QCOMPARE(item.expirationDate, std::optional<Time>(built + 259'200s));
    }

    void threeSavesWithinASecondRewriteOnce()
    {
        ModelRig rig;
        rig.store().writePulse(Fixture::pulseJSON(rig.clock.now(), Fixture::items(80)));
        AppModel& model = rig.make();
        QSignalSpy shortcuts(&model, &AppModel::shortcutParametersUpdateRequested);
        rig.clock.advance(3s); // the rewrite that the launch's rebuild asked for
        QCOMPARE(rig.searchIndex.addCalls(), 1);
        QCOMPARE(shortcuts.count(), 1);
        // Drops the launch's calls, so the indexes below refer to the rewrite after the saves.
        rig.searchIndex.calls.clear();

        model.toggleSaved(u"CVE-2025-1012"_s); // ranked #12
        rig.clock.advanceSeconds(0.4);
        model.toggleSaved(u"CVE-2025-1075"_s); // ranked #75
        rig.clock.advanceSeconds(0.4);
        model.toggleSaved(u"CVE-2023-0001"_s); // not on the list
        // The saves fall at 0, 0.4 and 0.8 seconds, and each restarts the three-second wait. This
        // step ends at 3.79 seconds, past the first save's own deadline of 3.0, and the next one
        // reaches 3.8.
        rig.clock.advanceSeconds(2.99);
        QVERIFY(rig.searchIndex.calls.isEmpty());
        rig.clock.advanceSeconds(0.01);

        QCOMPARE(rig.searchIndex.calls.size(), 2);
        const FakeSearchIndex::Call& deletion = rig.searchIndex.calls.at(0);
        // The delete has to precede the add, or it would wipe the new items.
        QCOMPARE(deletion.kind, FakeSearchIndex::Call::Kind::deleteItems);
        QCOMPARE(deletion.domains, (QStringList{u"trending"_s, u"saved"_s}));
        const QList<SearchableItem>& items = rig.searchIndex.calls.at(1).items;
        QCOMPARE(searchIDs(items, u"trending"_s).size(), 60);
        // Newest save first. CVE-2025-1012 is missing because rank 12 is already among the 60
        // trending items, while rank 75 lies beyond them.
        QCOMPARE(searchIDs(items, u"saved"_s), (QStringList{u"CVE-2023-0001"_s, u"CVE-2025-1075"_s}));
        QCOMPARE(items.first().identifier, u"CVE-2025-1001"_s);
        // Index 60 is the first item after the 60 trending ones, the save that is not on the list.
        // With no entry to describe, it gets the fixed text, and it does not expire.
        QCOMPARE(items.at(60).contentDescription, u"Saved in vexlo"_s);
        QCOMPARE(items.at(60).keywords, (QStringList{u"CVE-2023-0001"_s, u"CVE"_s}));
        QCOMPARE(items.at(60).expirationDate, std::nullopt);
        QCOMPARE(shortcuts.count(), 2);
    }

    void indexFailuresAreIgnored()
    {
        ModelRig rig;
        rig.searchIndex.failDeletes = true;
        rig.searchIndex.failAdds = true;
        rig.store().writePulse(Fixture::pulseJSON(rig.clock.now(), Fixture::items(2)));
        AppModel& model = rig.make();
        QSignalSpy shortcuts(&model, &AppModel::shortcutParametersUpdateRequested);
        rig.clock.advance(3s);
        // The failed delete does not stop the add, and the shortcut update still follows.
        QCOMPARE(rig.searchIndex.calls.size(), 2);
        QCOMPARE(shortcuts.count(), 1);
    }

    void rewriteWaitsForTheIndex()
    {
        ModelRig rig;
        rig.searchIndex.holdCalls = true;
        AppModel& model = rig.make();
        QSignalSpy shortcuts(&model, &AppModel::shortcutParametersUpdateRequested);
        rig.clock.advance(3s);
        QCOMPARE(rig.searchIndex.calls.size(), 1); // the delete, still pending
        // Lets one held call finish. The add starts after the delete has completed, and the
        // shortcut signal waits for the add in turn.
        rig.searchIndex.gate.openOne();
        QCOMPARE(rig.searchIndex.calls.size(), 2);
        QCOMPARE(shortcuts.count(), 0);
        rig.searchIndex.gate.openOne();
        QCOMPARE(shortcuts.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestModelDemo)
#include "tst_modeldemo.moc"

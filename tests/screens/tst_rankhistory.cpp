/*
 * Checks how a CVE's rank is compared with the day before and how its kept days become a 30-day
 * chart. Ranks pass from a recorded list through the history store to a movement, then to a short
 * text and a spoken label. The chart tests turn kept days into bars and rank depths scaled to the
 * best and worst values in the window. Times are fixed, so results do not depend on when the tests
 * run.
 */
#include "historyfixture.h"
#include "screens/rankhistory.h"
#include "testtime.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using RankMovement::Kind;
using RankMovement::Movement;
using OptionalMovement = std::optional<Movement>;
using OptionalRanks = std::optional<QHash<QString, qint64>>;
// The alias is needed because the comma in the hash type would split the macro's argument. The
// declarations let these types serve as test columns.
Q_DECLARE_METATYPE(OptionalMovement)
Q_DECLARE_METATYPE(OptionalRanks)

namespace {

// A fixed locale keeps the expected "1,204" and "20 Dec" independent of the machine's settings.
const QLocale english(QLocale::English, QLocale::UnitedKingdom);

// The movement the list shows for the fixture's CVE at `index` of a list of `count` dated `asOf`,
// against what `store` holds.
OptionalMovement movementIn(HistoryStore& store, Time asOf, int index)
{
    // Ranks count from 1 and list positions from 0, hence the added one.
    return RankMovement::movement(HistoryFixture::cveID(index), index + 1,
                                  store.ranksAt(RankMovement::comparedHour(asOf)));
}

} // namespace

class TestRankHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void movement_data()
    {
        QTest::addColumn<qint64>("rank");
        QTest::addColumn<OptionalRanks>("yesterday");
        QTest::addColumn<OptionalMovement>("expected");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        // Yesterday's rank is 8, and a smaller number is better: rank 5 gives 8 - 5 = 3 places up,
        // rank 9 gives one place down.
        const QHash<QString, qint64> ranks{{u"CVE-2026-1"_s, 8}};
        QTest::newRow("up") << qint64(5) << OptionalRanks(ranks) << OptionalMovement(Movement{Kind::up, 3})
                            << u"▲ 3"_s << u"up 3 places since yesterday"_s;
        QTest::newRow("down one") << qint64(9) << OptionalRanks(ranks)
                                  << OptionalMovement(Movement{Kind::down, 1}) << u"▼ 1"_s
                                  << u"down 1 place since yesterday"_s;
        QTest::newRow("same") << qint64(8) << OptionalRanks(ranks)
                              << OptionalMovement(Movement{Kind::same, 0}) << QString()
                              << u"same place as yesterday"_s;
        // An empty list and a missing list differ. Here yesterday's list exists without the CVE,
        // so it is new; in the next row nothing is known about yesterday, so no movement is
        // claimed.
        QTest::newRow("not on yesterday's list")
            << qint64(1) << OptionalRanks(QHash<QString, qint64>{})
            << OptionalMovement(Movement{Kind::newToday, 0}) << u"new today"_s << u"new on the list today"_s;
        QTest::newRow("no list of that hour")
            << qint64(1) << OptionalRanks() << OptionalMovement() << QString() << QString();
    }
    void movement()
    {
        QFETCH(qint64, rank);
        QFETCH(OptionalRanks, yesterday);
        QFETCH(OptionalMovement, expected);
        QFETCH(QString, text);
        QFETCH(QString, label);
        const OptionalMovement movement = RankMovement::movement(u"CVE-2026-1"_s, rank, yesterday);
        QCOMPARE(movement, expected);
        // Without a movement there is nothing to put into words, so the text columns of that row
        // are not compared.
        if (movement) {
            QCOMPARE(RankMovement::text(*movement), text);
            QCOMPARE(RankMovement::accessibilityLabel(*movement), label);
        }
    }

    // The same hour of the day before, read from the store: over midnight it is yesterday's
    // date, and an hour the store missed yesterday shows nothing rather than another hour.
    void againstTheStoreAcrossMidnightAndAMissingHour()
    {
        QTemporaryDir dir;
        // The store gets a fixed clock, set later than the hours recorded below, instead of the
        // machine's time.
        HistoryStore store(dir.filePath(u"history.sqlite"_s), [] { return at(2026, 12, 23); });
        // Hours 0, 2 and 23 of 21 December are recorded; hour 1 is left out for the missing-hour
        // check below.
        for (const Time asOf : {at(2026, 12, 21, 0, 30), at(2026, 12, 21, 2, 10), at(2026, 12, 21, 23, 50)}) {
            Pulse pulse = HistoryFixture::pulse(asOf, 5);
            // Yesterday CVE 3 was first and CVE 4 absent.
            std::swap(pulse.items[0], pulse.items[3]);
            // The recorded order is now 3, 1, 2, 0, so these CVEs held ranks 1 to 4.
            pulse.items.removeLast();
            // Checked for each list, because a refused one would make the later empty results pass
            // for the wrong reason.
            QCOMPARE(store.record(pulse, HistoryFixture::list(pulse)), HistoryStore::Outcome::recorded);
        }

        // CVE 3 stands at index 3, rank 4 today, against rank 1 yesterday: down 3. The list used
        // was recorded at 00:30, so the clock hour has to match, not the exact minute.
        QCOMPARE(movementIn(store, at(2026, 12, 22, 0, 20), 3), OptionalMovement(Movement{Kind::down, 3}));
        QCOMPARE(movementIn(store, at(2026, 12, 22, 0, 20), 0), OptionalMovement(Movement{Kind::up, 3}));
        QCOMPARE(movementIn(store, at(2026, 12, 22, 0, 20), 4),
                 OptionalMovement(Movement{Kind::newToday, 0}));
        QCOMPARE(movementIn(store, at(2026, 12, 22, 23, 59), 1), OptionalMovement(Movement{Kind::same, 0}));
        // Hours 0 and 2 are both in the store, but neither may stand in for hour 1.
        QCOMPARE(movementIn(store, at(2026, 12, 22, 1, 5), 3), OptionalMovement());
        // The day compared here is 20 December, for which nothing was recorded.
        QCOMPARE(movementIn(store, at(2026, 12, 21, 12), 3), OptionalMovement());
    }

    void lastThirtyDays()
    {
        // Each entry holds a day, its peak number of signals and its best rank.
        const QList<HistoryDay> kept{{at(2026, 11, 21), 50, 9},
                                     {at(2026, 11, 22), 100, 12},
                                     {at(2026, 12, 18), 400, 2},
                                     {at(2026, 12, 20), 1204, 4}};
        // Two kept days are enough for a chart; a single one is not.
        QVERIFY(HistoryChart::isShown(kept.mid(0, 2)));
        QVERIFY(!HistoryChart::isShown(kept.mid(0, 1)));

        // The window includes today: 9 days from 22 November and 21 in December make 30. Index 26
        // is therefore 18 December and index 28 is 20 December.
        const QList<HistoryChart::Day> days = HistoryChart::lastDays(kept, at(2026, 12, 21, 14, 5));
        QCOMPARE(days.size(), 30);
        QCOMPARE(days.first().day, at(2026, 11, 22));
        // A day with no entry still takes its place in the chart, with empty values and no bar.
        QCOMPARE(days.last(), (HistoryChart::Day{at(2026, 12, 21), std::nullopt, std::nullopt, 0, 0}));
        // The day before the first is outside: the month's worst rank is 12, its best 2.
        QCOMPARE(days.first(),
                 (HistoryChart::Day{at(2026, 11, 22), 100, 12, 100.0 / 1204, HistoryChart::worstRankDepth}));
        QCOMPARE(days[26], (HistoryChart::Day{at(2026, 12, 18), 400, 2, 400.0 / 1204, 0}));
        // Rank depth runs from 0 at the best rank to the full depth at the worst. Rank 4 between 2
        // and 12 gives (4 - 2) / (12 - 2), or 2/10 of the depth. The bar is full because 1,204 is
        // the highest peak.
        QCOMPARE(days[28],
                 (HistoryChart::Day{at(2026, 12, 20), 1204, 4, 1, HistoryChart::worstRankDepth * 2 / 10}));

        // The entry of 21 November lies outside the window, so three days are counted and not
        // four.
        QCOMPARE(HistoryChart::accessibilityLabel(days, english),
                 u"Last 30 days: on the list 3 days, peak 1,204 signals on 20 Dec, best rank #2 on 18 Dec"_s);
        QCOMPARE(HistoryChart::firstSeenText(at(2026, 11, 21), english),
                 u"first seen trending 21 Nov 2026"_s);
        QCOMPARE(HistoryChart::dayLabel(days.first().day, english), u"22 Nov"_s);
    }

    // A minute after midnight the day's kept peak is still yesterday's 24 hours: today's bar
    // counts the hours since midnight, and the month's scale follows it.
    void todaysBarCountsToday()
    {
        // The newest hour comes last. At 00:01 only that 7 counts; at 02:30 three hours do, 10 +
        // 10 + 7 = 27; at 23:59 all 24 do, 23 * 10 + 7 = 237.
        QList<qint64> hourly(24, 10);
        hourly.last() = 7;
        QCOMPARE(HistoryChart::signalsSinceMidnight(hourly, at(2026, 12, 21, 0, 1)), 7);
        QCOMPARE(HistoryChart::signalsSinceMidnight(hourly, at(2026, 12, 21, 2, 30)), 27);
        QCOMPARE(HistoryChart::signalsSinceMidnight(hourly, at(2026, 12, 21, 23, 59)), 237);
        // At 05:00 six hours would count but only two are given, so the sum must stop at the start
        // of the list.
        QCOMPARE(HistoryChart::signalsSinceMidnight({3, 4}, at(2026, 12, 21, 5)), 7);

        const QList<HistoryDay> kept{{at(2026, 12, 20), 1000, 3}, {at(2026, 12, 21), 1000, 1}};
        // The extra argument replaces today's kept peak of 1,000 with 7. Yesterday's 1,000 still
        // sets the scale, which makes today's bar 7/1000.
        const QList<HistoryChart::Day> days = HistoryChart::lastDays(kept, at(2026, 12, 21, 0, 1), 7);
        QCOMPARE(days.last().peakSignals, std::optional<qint64>(7));
        QCOMPARE(days.last().barFraction, 7.0 / 1000);
        QVERIFY(days.last().sinceMidnight && !days[28].sinceMidnight);
        QCOMPARE(days[28].barFraction, 1.0);
        // Without a count since midnight, today falls back to its kept peak and is not marked as
        // counted from midnight.
        QCOMPARE(HistoryChart::lastDays(kept, at(2026, 12, 21, 0, 1)).last().peakSignals,
                 std::optional<qint64>(1000));
        QVERIFY(!HistoryChart::lastDays(kept, at(2026, 12, 21, 0, 1)).last().sinceMidnight);
    }
};

QTEST_GUILESS_MAIN(TestRankHistory)
#include "tst_rankhistory.moc"

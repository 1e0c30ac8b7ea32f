/*
 * Tests the rule for when a summary of changes is due, the cut of its list to five entries and the
 * figures worked out as evidence for a trending CVE. The first and last are table-driven: each
 * `_data` slot fills rows that the slot of the same name fetches. All calls are static and the
 * time is passed in, so no result depends on the machine's clock.
 */
#include "screens/sincelastlook.h"
#include "testtime.h"

#include <QTest>

using namespace std::chrono;

class SinceLastLookTest : public QObject
{
    Q_OBJECT

private slots:
    void due_data()
    {
        QTest::addColumn<std::optional<Time>>("lastLook");
        QTest::addColumn<bool>("due");
        const Time now = at(2025, 1, 8, 8);
        QTest::newRow("never looked") << std::optional<Time>() << false;
        QTest::newRow("an hour ago") << std::optional(now - 1h) << false;
        // One second inside the limit: the last look is 5 h 59 min 59 s old, so nothing is due.
        // With the next row this pins the limit as inclusive at exactly six hours.
        QTest::newRow("just under six hours") << std::optional(now - 6h + 1s) << false;
        QTest::newRow("six hours") << std::optional(now - 6h) << true;
        QTest::newRow("overnight") << std::optional(now - 14h) << true;
        // The last look lies seven hours in the future. Comparing the bare distance would call
        // this due, since 7 is more than 6; the sign has to count.
        QTest::newRow("ahead of the clock") << std::optional(now + 7h) << false;
    }
    void due()
    {
        QFETCH(std::optional<Time>, lastLook);
        QFETCH(bool, due);
        QCOMPARE(SinceLastLook::isDue(lastLook, at(2025, 1, 8, 8)), due);
    }

    void fiveUntilAll()
    {
        QList<Change> changes;
        for (int i = 0; i < 7; ++i)
            changes.append(Change{ChangeKind::newcomer,
                                  QStringLiteral("CVE-2025-000%1").arg(i),
                                  {},
                                  {},
                                  i + 1,
                                  {},
                                  {},
                                  {},
                                  {}});
        QCOMPARE(SinceLastLook::shown(changes, false).size(), 5);
        QVERIFY(SinceLastLook::hasMore(changes, false));
        QCOMPARE(SinceLastLook::shown(changes, true), changes);
        QVERIFY(!SinceLastLook::hasMore(changes, true));
        // Exactly five changes fill the short list, so there is nothing more to offer.
        QVERIFY(!SinceLastLook::hasMore(changes.mid(0, 5), false));
        QCOMPARE(SinceLastLook::count(7), QStringLiteral("7 changes"));
        QCOMPARE(SinceLastLook::count(1), QStringLiteral("1 change"));
    }

    // The card's evidence: the board's figures as they are, the usual level from the days kept.
    void evidence_data()
    {
        QTest::addColumn<bool>("hasBoard");
        QTest::addColumn<std::optional<qint64>>("signalsToday");
        QTest::addColumn<QList<qint64>>("peaks");
        QTest::addColumn<std::optional<double>>("multiple");
        // The usual level of 10, 20 and 30 is 20, and 64 / 20 gives 3.2.
        QTest::newRow("three days") << true << std::optional<qint64>(64) << QList<qint64>{10, 20, 30}
                                    << std::optional(3.2);
        QTest::newRow("two days are too few")
            << true << std::optional<qint64>(64) << QList<qint64>{10, 20} << std::optional<double>();
        QTest::newRow("no pulse item")
            << true << std::optional<qint64>() << QList<qint64>{10, 20, 30} << std::optional<double>();
        // 15 / 5 gives 3.0 even without a board item: the multiple needs only today's signals and
        // at least three peaks.
        QTest::newRow("no board") << false << std::optional<qint64>(15) << QList<qint64>{5, 5, 5, 5}
                                  << std::optional(3.0);
    }
    void evidence()
    {
        QFETCH(bool, hasBoard);
        QFETCH(std::optional<qint64>, signalsToday);
        QFETCH(QList<qint64>, peaks);
        QFETCH(std::optional<double>, multiple);
        std::optional<HotItem> board;
        if (hasBoard) {
            board.emplace();
            board->codeCount = 2;
            board->domains = {QStringLiteral("example.com")};
        }
        const TrendingEvidence evidence = WhyTrendingCard::evidence(board, signalsToday, peaks);
        QCOMPARE(evidence.usualMultiple, multiple);
        // Without a board the code count is absent, not zero.
        QCOMPARE(evidence.codeCount, hasBoard ? std::optional<qint64>(2) : std::nullopt);
        QCOMPARE(evidence.domains.size(), hasBoard ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(SinceLastLookTest)
#include "tst_sincelastlook.moc"

/*
 * Checks how a pulse and a hot board are joined into one ranked list of CVEs, and what each entry
 * of that list then answers about itself. Where a test has a table, a function ending in _data
 * declares the columns and rows, and the function of the same name runs once per row, fetching
 * columns by the same name and type. The small builders set an ID and a title, so a test states
 * the fields it is about and leans on the records' defaults for the others. Each test builds its
 * own records, so they can run in any order.
 */
#include "feed/trendingcve.h"
#include "testtime.h"

#include <QTest>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// Fields not set here keep their defaults, and later tests count on them: severity unknown, no
// CVSS score, not in KEV, 0 signals. Changing a default in the record makes riskFacts or
// signalsToday fail.
PulseItem pulseItem(const QString& id, const QString& title = {})
{
    PulseItem item;
    item.cveID = id;
    item.title = title;
    return item;
}

// The matches test relies on the defaults left here: its board-only entry is found by "unknown"
// and not by "kev" because neither severity nor the KEV flag was set.
HotItem hotItem(const QString& id, const QString& title = {})
{
    HotItem item;
    item.cveID = id;
    item.title = title;
    return item;
}

// At least one argument must hold a value, because without a pulse the ID is read through the
// board. The rank is fixed at 1; a test that needs another sets it afterwards, as entryHash does.
TrendingCVE entry(std::optional<PulseItem> pulse, std::optional<HotItem> board)
{
    // Copied before the optionals are moved from. When both are given the pulse's ID is taken, so
    // callers pass the same ID on both sides.
    const QString id = pulse ? pulse->cveID : board->cveID;
    return TrendingCVE{id, 1, std::move(pulse), std::move(board)};
}

} // namespace

class TestTrendingCVE : public QObject
{
    Q_OBJECT

private slots:
    // Fixes the order and the handling of repeats: the pulse's CVEs first, then those the board
    // alone has, the first of a repeated ID winning on either side, and ranks counted from 1
    // without gaps.
    void merge()
    {
        QVERIFY(TrendingCVE::merge(nullptr, nullptr).isEmpty());

        Pulse pulse;
        pulse.items = {pulseItem(u"A"_s, u"first A"_s), pulseItem(u"B"_s), pulseItem(u"A"_s, u"second A"_s)};
        HotBoard board;
        board.items = {hotItem(u"C"_s, u"first C"_s), hotItem(u"A"_s, u"board A"_s),
                       hotItem(u"C"_s, u"second C"_s), hotItem(u"A"_s, u"board A again"_s), hotItem(u"D"_s)};

        // Eight items shrink to four entries. A pairs the first A of the pulse with the first A of
        // the board, B has no board item, and C and D follow as 3 and 4 because the pulse lacks
        // them.
        const QList<TrendingCVE> list = TrendingCVE::merge(&pulse, &board);
        QCOMPARE(list.size(), 4);
        QCOMPARE(list[0], (TrendingCVE{u"A"_s, 1, pulse.items[0], board.items[1]}));
        QCOMPARE(list[1], (TrendingCVE{u"B"_s, 2, pulse.items[1], std::nullopt}));
        QCOMPARE(list[2], (TrendingCVE{u"C"_s, 3, std::nullopt, board.items[0]}));
        QCOMPARE(list[3], (TrendingCVE{u"D"_s, 4, std::nullopt, board.items[4]}));

        const QList<TrendingCVE> pulseOnly = TrendingCVE::merge(&pulse, nullptr);
        QCOMPARE(pulseOnly.size(), 2);
        QVERIFY(!pulseOnly[0].board);
        // Without a pulse the board's own order sets the ranks: C is 1, A is 2 and D is 3, though
        // A led the joined list.
        const QList<TrendingCVE> boardOnly = TrendingCVE::merge(nullptr, &board);
        QCOMPARE(boardOnly.size(), 3);
        QCOMPARE(boardOnly[1].rank, 2);
        QCOMPARE(boardOnly[1].cveID, u"A"_s);
    }

    void matchingBoard_data()
    {
        QTest::addColumn<OptionalTime>("boardAsOf");
        QTest::addColumn<bool>("kept");
        // The same moment as the pulse in matchingBoard. Change both together, or the offsets
        // below are measured from the wrong time.
        const Time pulseAsOf = at(2024, 5, 14, 9);
        QTest::newRow("no time") << OptionalTime() << true;
        QTest::newRow("same time") << OptionalTime(pulseAsOf) << true;
        QTest::newRow("two hours later") << OptionalTime(pulseAsOf + 2h) << true;
        QTest::newRow("two hours earlier") << OptionalTime(pulseAsOf - 2h) << true;
        QTest::newRow("two hours and a second later") << OptionalTime(pulseAsOf + 2h + 1s) << false;
        // The limit of two hours is inclusive but exact: a gap rounded to whole seconds would come
        // out as two hours here and keep the board.
        QTest::newRow("two hours and a microsecond earlier") << OptionalTime(pulseAsOf - 2h - 1us) << false;
        // A plain Time difference would wrap around to something small.
        QTest::newRow("centuries earlier") << OptionalTime(at(1678, 1, 1)) << false;
        QTest::newRow("centuries later") << OptionalTime(at(2261, 12, 31)) << false;
    }

    void matchingBoard()
    {
        QFETCH(OptionalTime, boardAsOf);
        QFETCH(bool, kept);
        Pulse pulse;
        pulse.asOf = at(2024, 5, 14, 9);
        pulse.items = {pulseItem(u"A"_s)};
        HotBoard board;
        board.asOf = boardAsOf;
        board.items = {hotItem(u"C"_s)};
        // Compared as pointers: the result is the very board passed in, or null, so it lives no
        // longer than the caller's board.
        QCOMPARE(TrendingCVE::matchingBoard(&board, &pulse), kept ? &board : nullptr);
        // With no pulse to compare against, the board is kept whatever its time, so this holds in
        // every row.
        QCOMPARE(TrendingCVE::matchingBoard(&board, nullptr), &board);
        QCOMPARE(TrendingCVE::matchingBoard(nullptr, &pulse), nullptr);
        // A dropped board reaches merge as null, which merge accepts. Kept, A and C make two
        // entries; dropped, A stands alone.
        const QList<TrendingCVE> list =
            TrendingCVE::merge(&pulse, TrendingCVE::matchingBoard(&board, &pulse));
        QCOMPARE(list.size(), kept ? 2 : 1);
    }

    void title_data()
    {
        QTest::addColumn<QString>("boardTitle"); // null = no board item
        QTest::addColumn<QString>("pulseTitle"); // null = no pulse item
        QTest::addColumn<QString>("expected");
        QTest::newRow("longer board")
            << u"Ivanti Connect Secure XXE!"_s << u"Ivanti 1"_s << u"Ivanti Connect Secure XXE!"_s;
        QTest::newRow("longer pulse") << u"short"_s << u"much longer"_s << u"much longer"_s;
        QTest::newRow("tie goes to the board") << u"board"_s << u"pulse"_s << u"board"_s;
        // Nine characters with its blanks but five without, so the six of the pulse's title win.
        QTest::newRow("trimmed before measuring") << u"  board  "_s << u"pulse!"_s << u"pulse!"_s;
        QTest::newRow("both blank") << u"  "_s << u"\n\t"_s << u"CVE-2024-1"_s;
        QTest::newRow("pulse only") << QString() << u" p "_s << u"p"_s;
        QTest::newRow("board only, empty") << u""_s << QString() << u"CVE-2024-1"_s;
        // Four letters with combining accents are four characters, not eight code units.
        QTest::newRow("characters, not code units")
            << u"e\u0301e\u0301e\u0301e\u0301"_s << u"abcde"_s << u"abcde"_s;
        // Three characters against four, so the pulse wins. Counted in code units both would have
        // four, and the tie would go to the board.
        QTest::newRow("CR LF is one character") << u"a\r\nb"_s << u"abcd"_s << u"abcd"_s;
    }

    void title()
    {
        QFETCH(QString, boardTitle);
        QFETCH(QString, pulseTitle);
        QFETCH(QString, expected);
        const QString id = u"CVE-2024-1"_s;
        // The test is for null, not for empty, so a blank title still yields an item and exercises
        // the fallback to the CVE ID. No row may leave both titles null, since entry needs one
        // item.
        const TrendingCVE e =
            entry(pulseTitle.isNull() ? std::nullopt : std::optional(pulseItem(id, pulseTitle)),
                  boardTitle.isNull() ? std::nullopt : std::optional(hotItem(id, boardTitle)));
        QCOMPARE(e.title(), expected);
    }

    // The pulse's severity and score come first, and the board's fill in where the pulse has none.
    void riskFacts()
    {
        PulseItem p = pulseItem(u"A"_s);
        HotItem h = hotItem(u"A"_s);
        h.severity = Severity::high;
        h.cvss = 7.5;
        h.inKEV = true;
        TrendingCVE e = entry(p, h);
        QCOMPARE(e.severity(), Severity::high);
        QCOMPARE(e.cvss(), std::optional(7.5));
        QVERIFY(e.inKEV());

        // Now both sides have an opinion, and the pulse wins even though the board's severity is
        // the graver one: low over critical, 3.1 over 7.5.
        e.pulse->severity = Severity::low;
        e.board->severity = Severity::critical;
        e.pulse->cvss = 3.1;
        QCOMPARE(e.severity(), Severity::low);
        QCOMPARE(e.cvss(), std::optional(3.1));

        const TrendingCVE bare = entry(pulseItem(u"A"_s), std::nullopt);
        QCOMPARE(bare.severity(), Severity::unknown);
        QCOMPARE(bare.cvss(), std::nullopt);
        QVERIFY(!bare.inKEV());
    }

    void momentum_data()
    {
        QTest::addColumn<bool>("hasPulse");
        QTest::addColumn<int>("momentum");
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("heating");
        // Being new outranks the momentum in the label, the text and the heating test alike, even
        // at the lowest momentum in the table.
        QTest::newRow("new and cooling fast") << true << -2 << true << u"new"_s << u"\u25CF new"_s << true;
        QTest::newRow("cooling fast")
            << true << -2 << false << u"cooling fast"_s << u"\u25BC\u25BC cooling fast"_s << false;
        QTest::newRow("cooling") << true << -1 << false << u"cooling"_s << u"\u25BC cooling"_s << false;
        QTest::newRow("steady") << true << 0 << false << u"steady"_s << u"\u25A0 steady"_s << false;
        QTest::newRow("rising") << true << 1 << false << u"rising"_s << u"\u25B2 rising"_s << true;
        QTest::newRow("surging") << true << 2 << false << u"surging"_s << u"\u25B2\u25B2 surging"_s << true;
        QTest::newRow("board only") << false << 0 << false << u"steady"_s << u"\u25A0 steady"_s << false;
    }

    void momentum()
    {
        QFETCH(bool, hasPulse);
        QFETCH(int, momentum);
        QFETCH(bool, isNew);
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(bool, heating);
        PulseItem p = pulseItem(u"A"_s);
        p.momentum = Momentum(momentum);
        p.isNew = isNew;
        HotItem h = hotItem(u"A"_s);
        // Set so that the board-only row proves something: a hot topic on the board does not count
        // as heating up without a pulse.
        h.hotTopic = true;
        const TrendingCVE e = hasPulse ? entry(p, std::nullopt) : entry(std::nullopt, h);
        QCOMPARE(e.momentumLabel(), label);
        QCOMPARE(e.momentumText(), text);
        QCOMPARE(e.isHeatingUp(), heating);
    }

    void signalsToday_data()
    {
        QTest::addColumn<qint64>("references");
        QTest::addColumn<qint64>("posts");
        QTest::addColumn<qint64>("expected");
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        // Posts weigh less than references, and less the more there are: 10 posts add 3 to the 3
        // references, 16 add 4 to the 4, and 3 add 1 to none. The result does not drop below 1.
        QTest::newRow("3 and 10") << qint64(3) << qint64(10) << qint64(6);
        QTest::newRow("4 and 16") << qint64(4) << qint64(16) << qint64(8);
        QTest::newRow("0 and 3") << qint64(0) << qint64(3) << qint64(1);
        QTest::newRow("nothing") << qint64(0) << qint64(0) << qint64(1);
        QTest::newRow("negative posts count as none") << qint64(5) << qint64(-9) << qint64(5);
        QTest::newRow("negative references") << qint64(-50) << qint64(4) << qint64(1);
        // A plain sum would overflow the signed type here, so the estimate has to stop at the
        // largest value.
        QTest::newRow("saturates") << max << max << max;
    }

    void signalsToday()
    {
        QFETCH(qint64, references);
        QFETCH(qint64, posts);
        QFETCH(qint64, expected);
        HotItem h = hotItem(u"A"_s);
        h.referencesToday = references;
        h.postsToday = posts;
        QCOMPARE(entry(std::nullopt, h).signalsToday(), expected);

        PulseItem p = pulseItem(u"A"_s);
        QCOMPARE(entry(p, h).signalsToday(), 0); // the pulse's count, even when it is 0
        p.signals24h = 42;
        QCOMPARE(entry(p, h).signalsToday(), 42);
    }

    void matches_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<bool>>("expected"); // kev critical apache entry, plain entry, board-only entry
        // A query without words matches everything, so clearing the search field brings back the
        // whole list.
        QTest::newRow("empty") << u""_s << QList<bool>{true, true, true};
        QTest::newRow("blanks") << u"  \n"_s << QList<bool>{true, true, true};
        QTest::newRow("KEV in capitals with blanks") << u"  KEV "_s << QList<bool>{true, false, false};
        // "known" is also part of "unknown", which the other two entries contain, so it is
        // "exploited" that keeps them out.
        QTest::newRow("known exploited") << u"known exploited"_s << QList<bool>{true, false, false};
        QTest::newRow("two words need both") << u"critical  kev"_s << QList<bool>{true, false, false};
        QTest::newRow("critical apache") << u"critical apache"_s << QList<bool>{true, false, false};
        QTest::newRow("year prefix") << u"cve-2024"_s << QList<bool>{true, true, false};
        // The search covers the raw severity value, not the word shown for it, as this row and the
        // next show together.
        QTest::newRow("label word unscored") << u"unscored"_s << QList<bool>{false, false, false};
        QTest::newRow("raw value unknown") << u"unknown"_s << QList<bool>{false, true, true};
        QTest::newRow("domain") << u"register"_s << QList<bool>{false, false, true};
        QTest::newRow("report title") << u"patch now"_s << QList<bool>{true, false, false};
        QTest::newRow("substring without word bounds") << u"pach"_s << QList<bool>{true, false, false};
        // Words are split at spaces, not at tabs, so this is one word that no entry contains,
        // although the first entry has both halves.
        QTest::newRow("tab stays in the token") << u"apache\tkev"_s << QList<bool>{false, false, false};
        QTest::newRow("no match") << u"zzz"_s << QList<bool>{false, false, false};
    }

    void matches()
    {
        QFETCH(QString, query);
        QFETCH(QList<bool>, expected);

        PulseItem kevPulse = pulseItem(u"CVE-2024-3400"_s, u"Apache Struts upload flaw"_s);
        kevPulse.severity = Severity::critical;
        HotItem kevBoard = hotItem(u"CVE-2024-3400"_s);
        kevBoard.inKEV = true;
        kevBoard.domains = {u"news.example"_s};
        kevBoard.reports = {Report{u"r"_s, Report::Kind::link, u"Patch now"_s, {}, {}, {}, {}},
                            Report{u"s"_s, Report::Kind::post, std::nullopt, {}, {}, {}, {}}};
        HotItem boardOnly = hotItem(u"CVE-2023-9999"_s, u"Mail server bug"_s);
        boardOnly.domains = {u"TheRegister.example"_s};

        const QList<TrendingCVE> entries{entry(kevPulse, kevBoard),
                                         entry(pulseItem(u"CVE-2024-0001"_s), std::nullopt),
                                         entry(std::nullopt, boardOnly)};
        // The CVE ID is the failure message, since the row name alone does not tell which of the
        // three entries went wrong.
        for (qsizetype i = 0; i < entries.size(); ++i)
            QVERIFY2(entries[i].matches(query) == expected[i], qPrintable(entries[i].cveID));
    }

    // Every filter must survive the trip to its raw value and back, and the order of
    // allListFilters is fixed too. A new filter needs its place in both lists below.
    void listFilter()
    {
        QStringList raws, titles;
        for (ListFilter f : allListFilters) {
            raws << ListFilterText::rawValue(f);
            titles << ListFilterText::title(f);
            QCOMPARE(ListFilterText::fromRawValue(raws.last()), std::optional(f));
        }
        QCOMPARE(raws, (QStringList{u"all"_s, u"rising"_s, u"exploited"_s, u"saved"_s, u"watched"_s}));
        QCOMPARE(titles, (QStringList{u"All"_s, u"Rising"_s, u"Exploited"_s, u"Saved"_s, u"Watched"_s}));
        // Raw values are matched by case: "All" is a title, not a raw value.
        QCOMPARE(ListFilterText::fromRawValue(u"All"), std::nullopt);
    }

    void entryHash()
    {
        const TrendingCVE a = entry(pulseItem(u"A"_s), hotItem(u"A"_s));
        TrendingCVE b = a;
        QCOMPARE(qHash(a), qHash(b));
        b.rank = 2;
        // Equal entries must hash alike, but unequal ones may collide in general. For these fixed
        // values a difference shows that the rank, and below the board, take part in the hash.
        QVERIFY(a != b && qHash(a) != qHash(b));
        b = a;
        b.board.reset();
        QVERIFY(a != b && qHash(a) != qHash(b));
    }
};

// Runs without an application object, so a test added here cannot count on an event loop. The
// include after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestTrendingCVE)
#include "tst_trendingcve.moc"

/*
 * Exercises the feed's text stripping, its enum conversions and the equality, hashing, summing and
 * time shifting of its record types. Qt Test runs the private slots by name, and a slot ending in
 * _data fills the table whose rows the slot of the same base name fetches one at a time. The slots
 * share no state: each builds its own records, so they can run singly or in any order. Times come
 * from the at() helper, which keeps the expected values fixed rather than tied to the clock.
 */
#include "feed/plaintext.h"
#include "feed/records.h"
#include "testtime.h"

#include <algorithm>
#include <QTest>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

class TestFeedRecords : public QObject
{
    Q_OBJECT

private slots:
    // What a terminal or a viewer would act on goes; every other character stays, in order.
    void plainText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");       // Breaks::asSpace
        QTest::addColumn<QString>("withBreaks"); // Breaks::keep
        QTest::newRow("plain, other scripts kept")
            << u"Acme CMS: שלום مرحبا ▲"_s << u"Acme CMS: שלום مرحبا ▲"_s << u"Acme CMS: שלום مرحبا ▲"_s;
        QTest::newRow("terminal title and bell") << u"a\u001b]0;x\u0007b"_s << u"a]0;xb"_s << u"a]0;xb"_s;
        // U+0085 is a next-line control, yet it goes even under Breaks::keep, unlike the breaks in
        // the "line breaks" row.
        QTest::newRow("C1 and DEL") << u"a\u009b2J\u0085\u007fb"_s << u"a2Jb"_s << u"a2Jb"_s;
        QTest::newRow("override") << u"evil \u202elive\u202c."_s << u"evil live."_s << u"evil live."_s;
        QTest::newRow("embeddings, isolates and marks")
            << u"\u202a1\u202b2\u202d3\u202c\u2066\u2067\u2068\u2069\u200e\u200f\u061c"_s << u"123"_s
            << u"123"_s;
        // The pair \r\n turns into one space, not two; a lone \n, a tab and U+2028 turn into one
        // each.
        QTest::newRow("line breaks") << u"one\r\ntwo\nthree\tfour\u2028five"_s << u"one two three four five"_s
                                     << u"one\r\ntwo\nthree\tfour\u2028five"_s;
        // QString compares null and empty as equal, so this row does not tell which of the two
        // comes back.
        QTest::newRow("empty") << QString() << QString() << QString();
    }
    void plainText()
    {
        QFETCH(QString, text);
        QFETCH(QString, line);
        QFETCH(QString, withBreaks);
        QCOMPARE(PlainText::stripped(text), line);
        QCOMPARE(PlainText::stripped(text, PlainText::Breaks::keep), withBreaks);
        // A view's title is the line between an isolate and its end, nothing of it able to
        // close the isolate early.
        QCOMPARE(PlainText::isolated(text), QChar(0x2068) + line + QChar(0x2069));
    }

    // Walks allSeverities, which lists critical first and unknown last, and checks that raw values
    // survive a round trip. Label and raw value differ for unknown: it is shown as "unscored" but
    // stored as "unknown", and the label is not accepted as a raw value.
    void severity()
    {
        QStringList labels, raws;
        for (Severity s : allSeverities) {
            labels << SeverityText::label(s);
            raws << SeverityText::rawValue(s);
            QCOMPARE(SeverityText::fromRawValue(SeverityText::rawValue(s)), std::optional(s));
        }
        QCOMPARE(labels, (QStringList{u"critical"_s, u"high"_s, u"medium"_s, u"low"_s, u"unscored"_s}));
        QCOMPARE(raws.last(), u"unknown"_s);
        QCOMPARE(SeverityText::fromRawValue(u"unscored"), std::nullopt);

        std::vector<Severity> sorted{Severity::low, Severity::unknown, Severity::critical, Severity::medium,
                                     Severity::high};
        // Sorting uses the enum's own order, which runs opposite to allSeverities: unknown ranks
        // below low, so an ascending sort puts unscored entries first.
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, (std::vector<Severity>{Severity::unknown, Severity::low, Severity::medium,
                                                Severity::high, Severity::critical}));
    }

    // Momentum values compare by strength, and allMomenta must stay in ascending order. Numbers
    // and strings that match no enumerator give nullopt instead of a default.
    void momentum()
    {
        QVERIFY(Momentum::rising > Momentum::steady);
        QVERIFY(Momentum::coolingFast < Momentum::cooling);
        QVERIFY(std::is_sorted(allMomenta.begin(), allMomenta.end()));
        QCOMPARE(MomentumValue::fromRawValue(-2), std::optional(Momentum::coolingFast));
        QCOMPARE(MomentumValue::fromRawValue(3), std::nullopt);
        QCOMPARE(Report::kindFromRawValue(u"post"), std::optional(Report::Kind::post));
        QCOMPARE(Report::kindFromRawValue(u"video"), std::nullopt);
    }

    // Equality and hashing must see every field, or lists diff and caches collide silently.
    void equalityAndHash()
    {
        PulseItem a;
        a.cveID = u"CVE-2024-3400"_s;
        a.hourly = {1, 2, 3};
        PulseItem b = a;
        QCOMPARE(a, b);
        QCOMPARE(qHash(a), qHash(b));

        // One changed hourly value must alter equality and hash but not id(), so an entry can be
        // recognised as the same one with new content.
        b.hourly = {1, 2, 4};
        QVERIFY(a != b);
        QVERIFY(qHash(a) != qHash(b));
        QCOMPARE(a.id(), b.id());

        // A score of 0.0 is a real value and must stay distinct from having no score.
        PulseItem zero = a, absent = a;
        zero.cvss = 0.0;
        QVERIFY(zero != absent);
        QVERIFY(qHash(zero) != qHash(absent));

        PulseItem negativeZero = a;
        // -0.0 == 0.0 holds for doubles, so both must hash alike although their bits differ;
        // hashing the raw bytes would break that.
        negativeZero.cvss = -0.0;
        QCOMPARE(qHash(negativeZero), qHash(zero));

        HotItem hot;
        hot.cveID = a.cveID;
        hot.reports = {Report{u"r1"_s, Report::Kind::link, {}, {}, {}, {}, {}}};
        HotItem otherReport = hot;
        // The change sits inside a nested report, so comparison and hash have to descend into the
        // list's elements.
        otherReport.reports[0].publishedAt = at(2024, 5, 1);
        QVERIFY(hot != otherReport);
        QVERIFY(qHash(hot) != qHash(otherReport));

        TVIRecord tvi{u"TVI-1"_s, {}, u"TVI-1"_s, {}, {}, {}, {}};
        TVIRecord tviRepo = tvi;
        // A repoName that is set but empty is not the same as one that is unset.
        tviRepo.repoName = QString();
        QVERIFY(tvi != tviRepo);
        QVERIFY(qHash(tvi) != qHash(tviRepo));
        QVERIFY(qHash(PulsePoint{at(2024, 5, 1), 3}) != qHash(PulsePoint{at(2024, 5, 1) + 1us, 3}));
    }

    void totalLast24h_data()
    {
        QTest::addColumn<QList<qint64>>("totals");
        QTest::addColumn<qint64>("expected");
        QList<qint64> fortyEight;
        for (qint64 i = 1; i <= 48; ++i)
            fortyEight << i;
        QTest::newRow("empty") << QList<qint64>{} << qint64(0);
        QTest::newRow("ten points") << QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << qint64(55);
        // The last 24 of 1 to 48 are 25 to 48: 73 * 24 / 2 = 876. With fewer than 24 points, as in
        // the row above, the whole series is summed.
        QTest::newRow("48 points sum the last 24") << fortyEight << qint64((25 + 48) * 24 / 2);
        // Adding 5 to the maximum would overflow a signed integer, which is undefined behaviour,
        // so the sum has to stop at the maximum.
        QTest::newRow("saturates") << QList<qint64>{std::numeric_limits<qint64>::max(), 5}
                                   << std::numeric_limits<qint64>::max();
    }

    void totalLast24h()
    {
        QFETCH(QList<qint64>, totals);
        QFETCH(qint64, expected);
        Pulse pulse;
        // Points are appended oldest first, one hour apart; asOf stays at its default.
        for (qsizetype i = 0; i < totals.size(); ++i)
            pulse.series.append(PulsePoint{at(2024, 5, 1) + std::chrono::hours{i}, totals[i]});
        QCOMPARE(pulse.totalLast24h(), expected);
    }

    void rebasePulse()
    {
        Pulse pulse;
        pulse.asOf = at(2024, 5, 1, 12);
        pulse.series = {PulsePoint{at(2024, 5, 1, 11), 4}, PulsePoint{at(2024, 5, 1, 12), 7}};
        pulse.items = {PulseItem{u"CVE-2024-1"_s,
                                 u"t"_s,
                                 Severity::high,
                                 7.0,
                                 false,
                                 3,
                                 1,
                                 2,
                                 Momentum::rising,
                                 false,
                                 {1, 2},
                                 {}}};
        pulse.tvi = {TVIRecord{u"TVI-1"_s, u"P1"_s, u"x"_s, {}, {}, at(2024, 4, 30, 8, 0, 0, 500), {}},
                     TVIRecord{u"TVI-2"_s, {}, u"y"_s, {}, {}, {}, {}}};
        pulse.tviEvents = {TVIRecord{u"TVI-3"_s, {}, u"z"_s, {}, {}, at(2024, 5, 1, 9), {}}};

        // The shift is the new asOf minus the old, here 31 days. So 30 April 08:00:00.500 becomes
        // 31 May 08:00:00.500, with the fraction kept, and a missing detectedAt stays missing.
        const Pulse moved = pulse.rebased(at(2024, 6, 1, 12));
        QCOMPARE(moved.asOf, at(2024, 6, 1, 12));
        QCOMPARE(moved.series[0], (PulsePoint{at(2024, 6, 1, 11), 4}));
        QCOMPARE(moved.series[1], (PulsePoint{at(2024, 6, 1, 12), 7}));
        QCOMPARE(moved.items, pulse.items);
        QCOMPARE(moved.tvi[0].detectedAt, OptionalTime(at(2024, 5, 31, 8, 0, 0, 500)));
        QCOMPARE(moved.tvi[1].detectedAt, std::nullopt);
        QCOMPARE(moved.tviEvents[0].detectedAt, OptionalTime(at(2024, 6, 1, 9)));

        QCOMPARE(pulse.rebased(pulse.asOf), pulse);
        QCOMPARE(pulse.rebased(at(2024, 4, 1, 12)).series[0].t, at(2024, 4, 1, 11)); // backwards too

        // Shifted past what a Time holds, a time stays at the end of the range instead of wrapping.
        Pulse old = pulse;
        // From 1700 to 2261 is a shift of 561 years, which would carry the 2024 points to 2585.
        old.asOf = at(1700, 1, 1);
        const Pulse late = old.rebased(at(2261, 1, 1));
        QCOMPARE(late.series[0].t, Time::max());
        HotBoard late2261;
        late2261.asOf = at(2261, 1, 1);
        QCOMPARE(late2261.rebased(at(1678, 1, 1), at(2261, 1, 1)).asOf, OptionalTime(Time::max()));
    }

    void rebaseBoard()
    {
        HotBoard board;
        board.day = u"2024-05-01"_s;
        Report dated{u"r1"_s, Report::Kind::post, {}, {}, {}, {}, at(2024, 6, 1, 20)};
        Report undated{u"r2"_s, Report::Kind::link, {}, {}, {}, {}, {}};
        HotItem item;
        item.cveID = u"CVE-2024-1"_s;
        item.lastSeen = at(2024, 6, 1, 21);
        item.reports = {dated, undated};
        board.items = {item, HotItem{}};

        const Time from = at(2024, 6, 1, 23);
        // A board takes its shift from two explicit times, so it works without an asOf. The day is
        // not shifted but replaced by the target's date: moving 2024-05-01 by one hour would not
        // give 2024-06-02.
        const HotBoard noTime = board.rebased(from, from + 1h);
        QCOMPARE(noTime.asOf, std::nullopt);
        QCOMPARE(noTime.day, std::optional(u"2024-06-02"_s));
        QCOMPARE(noTime.items[0].lastSeen, OptionalTime(at(2024, 6, 1, 22)));
        QCOMPARE(noTime.items[0].reports[0].publishedAt, OptionalTime(at(2024, 6, 1, 21)));
        QCOMPARE(noTime.items[0].reports[1].publishedAt, std::nullopt);
        QCOMPARE(noTime.items[1].lastSeen, std::nullopt);

        board.asOf = at(2024, 6, 1, 23, 10);
        board.day.reset();
        // The shift is 23:00 to 00:30, or 90 minutes, so asOf goes from 23:10 to 00:40, past the
        // target time. The day is filled in even though it was unset.
        const HotBoard timed = board.rebased(from, at(2024, 6, 2, 0, 30));
        QCOMPARE(timed.asOf, OptionalTime(at(2024, 6, 2, 0, 40)));
        QCOMPARE(timed.day, std::optional(u"2024-06-02"_s));
        QCOMPARE(timed.items.size(), 2);
        QCOMPARE(timed.items[0].cveID, item.cveID);
    }
};

// Supplies a main() that runs the slots without creating an application object. The class is
// declared in a .cpp, so its moc output must be included after it for the Q_OBJECT members to be
// defined.
QTEST_APPLESS_MAIN(TestFeedRecords)
#include "tst_feedrecords.moc"

/*
 * Pins down the values and texts the charts work out before anything is drawn: which events are
 * shown and where, the selected point, axis marks and labels, counts, sparkline geometry and
 * hourly bars. The helpers build inputs around one fixed instant, and the tests hand them to
 * static functions of PulseChart, PulseCard, Sparkline and HourlyBars and compare the results with
 * literals. Where a text depends on locale or time zone, the test passes these in, so the expected
 * strings do not follow the machine's settings. Table-driven tests take their rows from the slot
 * of the same name with _data added.
 */
#include "visuals/hourlybars.h"
#include "visuals/pulsechart.h"
#include "visuals/sparkline.h"

#include <chrono>
#include <QDateTime>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Monday 10 March 2025, 15:00 UTC.
Time at(std::chrono::seconds offset = 0s)
{
    // The zone is explicit, so the instant is the same on every machine. Minutes and hours convert
    // to the seconds offset by themselves: at(-59min) is 14:01 and at(5h) is 20:00.
    const qint64 base = QDateTime(QDate(2025, 3, 10), QTime(15, 0), QTimeZone::utc()).toSecsSinceEpoch();
    return Time(std::chrono::seconds(base)) + offset;
}

Pulse pulseWithTotals(const QList<qint64>& totals)
{
    // Points lie one hour apart from at() on, so three totals stand at 15:00, 16:00 and 17:00. An
    // empty list gives a pulse without points.
    Pulse pulse;
    for (qsizetype i = 0; i < totals.size(); ++i)
        pulse.series.append(PulsePoint{at(std::chrono::hours(i)), totals[i]});
    return pulse;
}

TVIRecord record(const QString& id, std::optional<Time> detected)
{
    // Tier and title are fixed because the expected accessibility texts spell them out; only the
    // id and the detection time vary.
    TVIRecord r;
    r.tviID = id;
    r.tier = u"P0"_s;
    r.title = u"Heap overflow"_s;
    r.detectedAt = detected;
    return r;
}

// Gives the expected texts their AM/PM hours and the comma in "1,239".
const QLocale english(QLocale::English, QLocale::UnitedStates);

} // namespace

// Qt Test runs each private slot as a test, apart from the _data ones, so helpers belong in the
// namespace above and not among the slots.
class ChartsTest : public QObject
{
    Q_OBJECT

private slots:
    void events()
    {
        // The first point is at 15:00 and an event may precede it by an hour at most: 14:00 (d) is
        // kept, 13:59 (b) is dropped. There is no such limit after the last point at 17:00, so e
        // at 20:00 stays. The undated c has no place on the axis.
        Pulse pulse = pulseWithTotals({1, 2, 3});
        pulse.tviEvents = {record(u"a"_s, at(-59min)), record(u"b"_s, at(-61min)),
                           record(u"c"_s, std::nullopt), record(u"d"_s, at(-60min)), record(u"e"_s, at(5h))};
        QStringList shown;
        for (const TVIRecord& r : PulseChart::events(pulse))
            shown.append(r.tviID);
        QCOMPARE(shown, (QStringList{u"a"_s, u"d"_s, u"e"_s}));

        // The events remain in the pulse, but without points there is no time span to show them
        // in.
        pulse.series.clear();
        QVERIFY(PulseChart::events(pulse).isEmpty());
        QCOMPARE(PulseChart::eventAccessibilityLabel(record(u"TVI-7"_s, std::nullopt)),
                 u"TVI-7, P0: Heap overflow. Detected before a CVE existed."_s);

        // Only the markers the chart draws are read with it.
        pulse = pulseWithTotals({1, 2, 3});
        pulse.tviEvents = {record(u"a"_s, at(-59min)), record(u"c"_s, std::nullopt)};
        // The undated c is left out of the spoken text just as it is left out of events().
        QCOMPARE(PulseChart::accessibilityValue(pulse, english),
                 u"Latest hour: 3 signals. Last 24 hours: 6 signals. a, P0: Heap overflow. Detected before a "
                 u"CVE existed."_s);
    }

    void selected_data()
    {
        QTest::addColumn<std::optional<Time>>("selection");
        QTest::addColumn<qint64>("expectedTotal"); // -1: none
        QTest::newRow("no selection") << std::optional<Time>() << qint64(-1);
        // The points with 20 and 30 stand at 60 and 120 minutes. 90 is 30 minutes from both and
        // the tie goes to the earlier; 91 is 31 from one and 29 from the other, so the later wins.
        QTest::newRow("halfway picks the earlier") << std::optional<Time>(at(90min)) << qint64(20);
        QTest::newRow("just past halfway") << std::optional<Time>(at(91min)) << qint64(30);
        QTest::newRow("before the first") << std::optional<Time>(at(-5h)) << qint64(10);
        QTest::newRow("after the last") << std::optional<Time>(at(50h)) << qint64(40);
    }

    void selected()
    {
        QFETCH(std::optional<Time>, selection);
        QFETCH(qint64, expectedTotal);
        const std::optional<PulsePoint> point =
            PulseChart::selected(pulseWithTotals({10, 20, 30, 40}), selection);
        QCOMPARE(point ? point->total : -1, expectedTotal);
        // Only a missing selection counts as showing the latest point. The "after the last" row
        // selects that very point, 40, and still expects false.
        QCOMPARE(PulseChart::showsLatestPoint(pulseWithTotals({10, 20, 30, 40}), point), !point);
        QVERIFY(!PulseChart::selected(Pulse{}, at()));
        QVERIFY(!PulseChart::showsLatestPoint(Pulse{}, std::nullopt));
    }

    void timeTexts()
    {
        const QTimeZone utc = QTimeZone::utc();
        // A point's time is the end of its hour, so 15:00 reads as 2 to 3 PM, while the axis
        // labels name the time itself.
        QCOMPARE(PulseChart::hourRange(at(), english, utc), u"Mon 2:00 PM–3:00 PM"_s);
        QCOMPARE(PulseChart::chartAxisLabel(at(), english, utc), u"Mon 03 PM"_s);
        QCOMPARE(PulseChart::barAxisLabel(at(), english, utc), u"03 PM"_s);

        const QLocale german(QLocale::German, QLocale::Germany);
        QCOMPARE(PulseChart::hourRange(at(), german, utc), u"Mo. 14:00–15:00"_s);
        QCOMPARE(PulseChart::barAxisLabel(at(), german, utc), u"15"_s);

        // Hour and minute, never the seconds a short format may carry.
        QCOMPARE(PulseChart::hourRange(at() + std::chrono::seconds(3232), QLocale::c(), utc),
                 u"Mon 14:53\u201315:53"_s);

        // A mark at every midnight and noon of the span, on the user's clock.
        const QList<Time> marks =
            PulseChart::axisMarks(at() - std::chrono::hours(47) - std::chrono::minutes(7), at(), utc);
        // The span runs from Saturday 15:53 to Monday 15:00, which holds midnight and noon of
        // Sunday and of Monday.
        QCOMPARE(marks.size(), 4);
        QCOMPARE(PulseChart::chartAxisLabel(marks.first(), german, utc), u"So. 00"_s);
        QCOMPARE(PulseChart::chartAxisLabel(marks.last(), german, utc), u"Mo. 12"_s);
        // A span that ends before it starts has no marks.
        QCOMPARE(PulseChart::axisMarks(at(), at() - std::chrono::hours(1), utc), QList<Time>());

        // Across a change of the clocks the marks stay at midnight and noon on the wall clock:
        // Berlin went from 02:00 to 03:00 on 29 March 2026, a day of 23 hours.
        const QTimeZone berlin("Europe/Berlin");
        // Berlin's rules come from the system's time zone data; this stops the test here if they
        // cannot be found.
        QVERIFY(berlin.isValid());
        const auto local = [&](int day, int hour) {
            return Time{std::chrono::milliseconds(
                QDateTime(QDate(2026, 3, day), QTime(hour, 0), berlin).toMSecsSinceEpoch())};
        };
        QStringList hours;
        for (const Time mark : PulseChart::axisMarks(local(28, 6), local(30, 18), berlin))
            hours.append(PulseChart::chartAxisLabel(mark, german, berlin));
        // From Sunday 00:00 to noon only 11 hours pass, so stepping by a fixed 12 hours would put
        // the next mark at 13:00.
        QCOMPARE(hours, (QStringList{u"Sa. 12"_s, u"So. 00"_s, u"So. 12"_s, u"Mo. 00"_s, u"Mo. 12"_s}));
        // And back in October, a day of 25 hours.
        hours.clear();
        const auto october = [&](int day, int hour) {
            return Time{std::chrono::milliseconds(
                QDateTime(QDate(2026, 10, day), QTime(hour, 0), berlin).toMSecsSinceEpoch())};
        };
        for (const Time mark : PulseChart::axisMarks(october(24, 6), october(26, 6), berlin))
            hours.append(PulseChart::chartAxisLabel(mark, german, berlin));
        // Here 13 hours pass between Sunday's midnight and noon, and a fixed step would land on
        // 11:00. The span ends on Monday at 06:00, before that day's noon.
        QCOMPARE(hours, (QStringList{u"Sa. 12"_s, u"So. 00"_s, u"So. 12"_s, u"Mo. 00"_s}));

        // The user's zone decides the wall-clock hour.
        QCOMPARE(PulseChart::barAxisLabel(at(), german, QTimeZone(3600)), u"16"_s);
    }

    void axisLabelsNeverCollide_data()
    {
        QTest::addColumn<QList<double>>("centres");
        QTest::addColumn<double>("width");
        QTest::addColumn<QList<bool>>("shown");
        QTest::newRow("room for all") << QList<double>{20, 120, 220} << 60.0 << QList<bool>{true, true, true};
        // The labels cover 10–70, 60–120, 110–170 and 160–220. The second runs into the first and
        // is dropped, which leaves room for the third, since only shown labels take up space.
        QTest::newRow("narrow: every other")
            << QList<double>{40, 90, 140, 190} << 60.0 << QList<bool>{true, false, true, false};
        // The first is pushed inside the chart's left edge and takes room from the second.
        QTest::newRow("first held at the edge") << QList<double>{0, 70} << 60.0 << QList<bool>{true, false};
        QTest::newRow("last held at the edge, clear")
            << QList<double>{120, 240} << 60.0 << QList<bool>{true, true};
        // The last label is pushed back from 210–270 to 180–240 and then overlaps 140–200. The
        // earlier label wins; without the push both would fit.
        QTest::newRow("last held at the edge, into the one before")
            << QList<double>{170, 240} << 60.0 << QList<bool>{true, false};
        QTest::newRow("none") << QList<double>{} << 60.0 << QList<bool>{};
    }

    void axisLabelsNeverCollide()
    {
        QFETCH(QList<double>, centres);
        QFETCH(double, width);
        QFETCH(QList<bool>, shown);
        QList<PulseChart::LabelSpan> spans;
        for (double centre : centres)
            spans.append({centre, width});
        // 0 and 240 are the edges that labels are held within.
        QCOMPARE(PulseChart::shownLabels(spans, 0, 240, 6), shown);
    }

    void eventsSitInsideThePlot()
    {
        const Pulse pulse = pulseWithTotals({1, 2, 3});
        const Time first = pulse.series.first().t;
        const Time last = pulse.series.last().t;
        // The ends of the series map to 0 and 1, and times outside are clamped to them, so the
        // late or early events that events() lets through still land inside the plot.
        QCOMPARE(PulseChart::eventFraction(first, pulse), 0.0);
        QCOMPARE(PulseChart::eventFraction(last, pulse), 1.0);
        QCOMPARE(PulseChart::eventFraction(first + (last - first) / 2, pulse), 0.5);
        // Detected in the hour before the first point, or after the last one.
        QCOMPARE(PulseChart::eventFraction(first - 59min, pulse), 0.0);
        QCOMPARE(PulseChart::eventFraction(last + 5h, pulse), 1.0);
    }

    void counts_data()
    {
        QTest::addColumn<QList<qint64>>("totals");
        QTest::addColumn<qint64>("recentHours");
        QTest::addColumn<qint64>("recentTotal");
        QTest::addColumn<QString>("accessibilityValue");

        // The older half is 1000 per hour, so taking even one point too many turns the expected
        // sum of 24 into 1,023.
        QList<qint64> fortyEight;
        for (int i = 0; i < 48; ++i)
            fortyEight.append(i < 24 ? 1000 : 1);
        QTest::newRow("empty series") << QList<qint64>{} << qint64(6) << qint64(0)
                                      << u"Latest hour: 0 signals. Last 24 hours: 0 signals."_s;
        // The last six totals are 5, 6, 7, 8, 9 and 1, which make 36; all ten make 46.
        QTest::newRow("ten points, all summed")
            << QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8, 9, 1} << qint64(6) << qint64(36)
            << u"Latest hour: 1 signal. Last 24 hours: 46 signals."_s;
        QTest::newRow("48 points, last 24 summed")
            << fortyEight << qint64(6) << qint64(6) << u"Latest hour: 1 signal. Last 24 hours: 24 signals."_s;
        QTest::newRow("negative recent hours count as 0")
            << QList<qint64>{1234, 5} << qint64(-3) << qint64(0)
            << u"Latest hour: 5 signals. Last 24 hours: 1,239 signals."_s;
        // A count larger than the series takes every point: 1 + 2 = 3.
        QTest::newRow("recent hours beyond the series")
            << QList<qint64>{1, 2} << qint64(30) << qint64(3)
            << u"Latest hour: 2 signals. Last 24 hours: 3 signals."_s;
    }

    void counts()
    {
        QFETCH(QList<qint64>, totals);
        QFETCH(qint64, recentHours);
        QFETCH(qint64, recentTotal);
        QFETCH(QString, accessibilityValue);
        Pulse pulse = pulseWithTotals(totals);
        pulse.recentHours = recentHours;
        QCOMPARE(PulseChart::recentTotal(pulse), recentTotal);
        QCOMPARE(PulseChart::accessibilityValue(pulse, english), accessibilityValue);
    }

    void readOut()
    {
        QCOMPARE(PulseChart::readOutValue(PulsePoint{at(), 1}, english), u"1 signal"_s);
        QCOMPARE(PulseChart::readOutValue(PulsePoint{at(), 1234}, english), u"1,234 signals"_s);
        // The locale changes only the digit grouping; the word stays English.
        QCOMPARE(PulseChart::readOutValue(PulsePoint{at(), 1234}, QLocale(QLocale::German)),
                 u"1.234 signals"_s);
    }

    void card()
    {
        Pulse pulse;
        pulse.recentHours = 6;
        QCOMPARE(PulseCard::caption(pulse), u"signals per hour · last 48 hours"_s);
        QCOMPARE(PulseCard::recentLabel(pulse), u"in the last 6 hours"_s);
        pulse.recentHours = 1;
        QCOMPARE(PulseCard::recentLabel(pulse), u"in the last 1 hour"_s);
        pulse.fromYesterday = true;
        QCOMPARE(PulseCard::caption(pulse),
                 u"signals per hour · last 48 hours · the list still leans on yesterday"_s);

        // Without a pulse the flag alone decides between progress and nothing; once there is one,
        // its items decide and the flag no longer matters.
        QCOMPARE(PulseCard::body(std::nullopt, true), PulseCard::Body::Progress);
        QCOMPARE(PulseCard::body(std::nullopt, false), PulseCard::Body::Nothing);
        // An empty day has no chart of zeros, even while the next refresh runs.
        QCOMPARE(PulseCard::body(pulse, true), PulseCard::Body::Nothing);
        // One item is enough for the chart, even though the series is still empty.
        pulse.items.append(PulseItem{});
        QCOMPARE(PulseCard::body(pulse, true), PulseCard::Body::Chart);
        QCOMPARE(PulseCard::body(pulse, false), PulseCard::Body::Chart);
    }

    void sparkline_data()
    {
        QTest::addColumn<QList<qint64>>("values");
        QTest::addColumn<QList<QPointF>>("points");
        // A canvas of 58 × 22: zero sits at y 21, the top at y 1.
        QTest::newRow("single value draws nothing") << QList<qint64>{5} << QList<QPointF>{};
        QTest::newRow("flat zeros") << QList<qint64>{0, 0, 0} << QList<QPointF>{{0, 21}, {29, 21}, {58, 21}};
        // The scale's top is never below 2, so 1 reaches half of the 20 units: 21 - 10 = 11. With
        // a top of 5, the value 5 takes all 20 and ends at y 1.
        QTest::newRow("top of 1 scales to 2") << QList<qint64>{0, 1} << QList<QPointF>{{0, 21}, {58, 11}};
        QTest::newRow("top of 5") << QList<qint64>{0, 5} << QList<QPointF>{{0, 21}, {58, 1}};
    }

    void sparkline()
    {
        QFETCH(QList<qint64>, values);
        QFETCH(QList<QPointF>, points);
        QCOMPARE(Sparkline::points(values, QSizeF(58, 22)), points);
        const QPolygonF area = Sparkline::area(values, QSizeF(58, 22));
        if (points.isEmpty()) {
            QVERIFY(area.isEmpty());
        } else {
            QVERIFY(area.isClosed());
            // The outline ends by going down to the bottom right corner, along to the bottom left
            // and back to its first point, so the corners are the third and second entries from
            // the end.
            QCOMPARE(area[area.size() - 3], QPointF(58, 22));
            QCOMPARE(area[area.size() - 2], QPointF(0, 22));
        }
    }

    void hourlyBars()
    {
        const QList<HourlyBars::Bar> bars = HourlyBars::bars({4, 5, 6}, at());
        // The given time belongs to the last bar and earlier bars step back an hour each: 13:00,
        // 14:00 and 15:00.
        QCOMPARE(bars, (QList<HourlyBars::Bar>{{0, at(-2h), 4}, {1, at(-1h), 5}, {2, at(), 6}}));
        QVERIFY(HourlyBars::bars({}, at()).isEmpty());

        QCOMPARE(HourlyBars::accessibilityValue({1, 2}), u"1, 2"_s);
        QCOMPARE(HourlyBars::accessibilityValue({}), QString());
    }

    void highlight_data()
    {
        QTest::addColumn<qint64>("recentHours");
        QTest::addColumn<int>("firstRecent"); // index of the first highlighted of 24 bars
        // The highlighted bars are the last ones: 24 - 6 = 18, so indices 18 to 23. For 0 the
        // start is 24, which no bar reaches, and for 30 it stops at 0.
        QTest::newRow("6 of 24") << qint64(6) << 18;
        QTest::newRow("none") << qint64(0) << 24;
        QTest::newRow("more than there are") << qint64(30) << 0;
    }

    void highlight()
    {
        QFETCH(qint64, recentHours);
        QFETCH(int, firstRecent);
        for (int i = 0; i < 24; ++i)
            QCOMPARE(HourlyBars::isRecent(i, 24, recentHours), i >= firstRecent);
    }
};

// Runs on a QCoreApplication, so no display is needed; a test that creates widgets could not run
// under this main.
QTEST_GUILESS_MAIN(ChartsTest)
#include "tst_charts.moc"

/*
 * Exercises the AlertRules functions that choose alerts, keep a baseline, word the summary and
 * prune the record of sent alerts. Small builders turn ranks or CVE numbers into pulses; the data
 * functions put these into table rows, and each test fetches one row, calls the rules and compares
 * the result. Most evaluation checks reduce the alerts to their identifiers, of the form day, kind
 * and CVE joined by bars, so a row tests both which alerts are chosen and their order. Wording is
 * checked separately, against a fixed locale.
 */
#include "alerts/alertrules.h"

#include <chrono>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono;
using namespace std::chrono_literals;

namespace {

// 2025-03-04 12:00:00 UTC and neighbours.
const Time noon = sys_days{2025y / March / 4} + 12h;

// The inputs that vary between test items. The defaults describe an item that neither the kev rule
// nor the saved and watch rules react to, so a row names just what matters to it. Designated
// initializers must follow the declaration order, so moving a field breaks rows such as {.kev =
// true, .momentum = ...}.
struct ItemSpec
{
    bool kev = false;
    Momentum momentum = Momentum::steady;
    bool isNew = false;
};

// The score, severity and signal count are fixed because evaluateTexts spells them out: "1,204
// signals today", "high, CVSS 8.1" and "Flaw in" plus the identifier. Changing a value here
// changes those expected bodies.
PulseItem item(const QString& id, ItemSpec spec = {})
{
    PulseItem result;
    result.cveID = id;
    result.title = u"Flaw in "_s + id;
    result.severity = Severity::high;
    result.cvss = 8.1;
    result.signals24h = 1204;
    result.inKEV = spec.kev;
    result.momentum = spec.momentum;
    result.isNew = spec.isNew;
    return result;
}

// Items named CVE-2025-0001 … in rank order; `special` overrides some of them by rank (1-based).
Pulse pulse(int count, const QHash<int, ItemSpec>& special = {}, Time asOf = noon)
{
    Pulse result;
    result.asOf = asOf;
    // Ranks absent from the hash get a default ItemSpec from value(). So pulse(12, {{2, kev}})
    // gives CVE-2025-0001 to CVE-2025-0012 with only the second in KEV, and a count of 0 gives a
    // pulse without items.
    for (int rank = 1; rank <= count; ++rank)
        result.items.append(item(u"CVE-2025-%1"_s.arg(rank, 4, 10, QChar(u'0')), special.value(rank)));
    return result;
}

// Pads to four digits exactly as pulse() does, so cve(2) is the item at rank 2 of any pulse() with
// at least two items.
QString cve(int n)
{
    return u"CVE-2025-%1"_s.arg(n, 4, 10, QChar(u'0'));
}

// A pulse whose items are the given identifiers in order.
Pulse ordered(const QList<int>& numbers, const QHash<int, ItemSpec>& special = {}, Time asOf = noon)
{
    Pulse result;
    result.asOf = asOf;
    // Here `special` is keyed by CVE number and not by rank: ordered({1, 3, 2}, {{3, kev}}) marks
    // CVE-2025-0003, which stands at rank 2.
    for (int n : numbers)
        result.items.append(item(cve(n), special.value(n)));
    return result;
}

// The switches go by position: saved, kev, top, then a fourth for the watch rule, which keeps its
// default here. The rows with a single switch on depend on this order.
constexpr AlertPreferences allOn{true, true, true};
// Pinned so that digit grouping such as "1,204" doesn't depend on the machine's locale.
const QLocale english(QLocale::English, QLocale::UnitedStates);

QStringList ids(const QList<PendingAlert>& alerts)
{
    QStringList result;
    for (const PendingAlert& alert : alerts)
        result.append(alert.id);
    return result;
}

} // namespace

using OptionalPulse = std::optional<Pulse>;

// The baseline an evaluation of `previous` would have left.
std::optional<QStringList> base(const OptionalPulse& previous)
{
    // A missing pulse stays nullopt, meaning a first run, while a pulse without items gives a
    // present but empty list. The rules get to see the difference, and rows below cover both.
    return previous ? std::optional(AlertRules::baseline(*previous)) : std::nullopt;
}
using StringSet = QSet<QString>;
using Watched = QHash<QString, QStringList>;

// Qt Test pairs each test slot with the slot of the same name plus "_data" and runs the test once
// per row. Renaming one of a pair without the other leaves the test without its data.
class TestAlertRules : public QObject
{
    Q_OBJECT

private slots:
    void evaluate_data();
    void evaluate();
    void mutedCVEsLeaveRoomForOthers();
    void evaluateTexts();
    void watchRule_data();
    void watchRule();
    void summary_data();
    void summary();
    void pruned_data();
    void pruned();
};

void TestAlertRules::evaluate_data()
{
    // Each row streams its values in the order of these columns, and QFETCH looks them up by name
    // and type, so a change here has to be carried through all rows and evaluate().
    QTest::addColumn<Pulse>("current");
    QTest::addColumn<OptionalPulse>("previous");
    QTest::addColumn<StringSet>("saved");
    QTest::addColumn<AlertPreferences>("preferences");
    QTest::addColumn<StringSet>("alreadySent");
    QTest::addColumn<QStringList>("expected");

    const ItemSpec kev{.kev = true};
    const ItemSpec rising{.momentum = Momentum::rising};

    QTest::newRow("same #1 as before: no top alert")
        << pulse(5) << OptionalPulse(pulse(5)) << StringSet{} << allOn << StringSet{} << QStringList{};

    QTest::newRow("new #1") << ordered({2, 1, 3}) << OptionalPulse(ordered({1, 2, 3})) << StringSet{} << allOn
                            << StringSet{} << QStringList{u"2025-03-04|top|"_s + cve(2)};

    // Without a baseline there is no earlier #1 to differ from, but each kev item in the top ten
    // counts as having just entered it. Rank 11 is left out.
    QTest::newRow("first run: no top, kev items of the top ten alert")
        << pulse(12, {{2, kev}, {9, kev}, {11, kev}}) << OptionalPulse() << StringSet{} << allOn
        << StringSet{} << QStringList{u"2025-03-04|kev|"_s + cve(2), u"2025-03-04|kev|"_s + cve(9)};

    // Five items qualify; the limit of three per evaluation keeps the best ranks, 1, 3 and 4, and
    // cuts 7 and 10.
    QTest::newRow("first run: kev limited to three")
        << pulse(10, {{1, kev}, {3, kev}, {4, kev}, {7, kev}, {10, kev}}) << OptionalPulse() << StringSet{}
        << allOn << StringSet{}
        << QStringList{u"2025-03-04|kev|"_s + cve(1), u"2025-03-04|kev|"_s + cve(3),
                       u"2025-03-04|kev|"_s + cve(4)};

    // An empty baseline names no former #1, so the current one isn't treated as a change.
    QTest::newRow("previous pulse without items: no top alert")
        << pulse(3) << OptionalPulse(pulse(0)) << StringSet{} << allOn << StringSet{} << QStringList{};

    QTest::newRow("current pulse without items: nothing")
        << pulse(0) << OptionalPulse(pulse(3)) << StringSet{cve(1)} << allOn << StringSet{} << QStringList{};

    // CVE-2025-0003 climbs from rank 3 to rank 2. Moving inside the top ten is not entering it.
    QTest::newRow("kev already in the previous top ten: no alert")
        << ordered({1, 3, 2}, {{3, kev}}) << OptionalPulse(ordered({1, 2, 3}, {{3, kev}})) << StringSet{}
        << allOn << StringSet{} << QStringList{};

    // The baseline stops at ten, so it holds 0001 to 0010 and not 0011, although that CVE was in
    // the earlier pulse. Swapping it with 0010 puts it at rank 10, where it counts as an entry.
    QTest::newRow("kev previously #11 enters the top ten")
        << ordered({1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10}, {{11, kev}}) << OptionalPulse(pulse(11, {{11, kev}}))
        << StringSet{} << allOn << StringSet{} << QStringList{u"2025-03-04|kev|"_s + cve(11)};

    QTest::newRow("kev at #11 stays outside the rule")
        << pulse(11, {{11, kev}}) << OptionalPulse() << StringSet{} << allOn << StringSet{} << QStringList{};

    // CVE-2025-0007 was third in the baseline, so the kev rule doesn't apply, but the top and
    // saved rules both match. One CVE gets one alert, and the top rule comes first.
    QTest::newRow("new #1, kev and saved rising: one top alert only")
        << ordered({7, 1, 2}, {{7, {.kev = true, .momentum = Momentum::surging}}})
        << OptionalPulse(ordered({1, 2, 7})) << StringSet{cve(7)} << allOn << StringSet{}
        << QStringList{u"2025-03-04|top|"_s + cve(7)};

    QTest::newRow("saved steady, cooling and cooling fast: no alert")
        << pulse(3, {{1, {.momentum = Momentum::steady}},
                     {2, {.momentum = Momentum::cooling}},
                     {3, {.momentum = Momentum::coolingFast}}})
        << OptionalPulse(pulse(3)) << StringSet{cve(1), cve(2), cve(3)} << allOn << StringSet{}
        << QStringList{};

    // Being new is enough even when an item cools fast, and the top ten limit doesn't apply to
    // saved CVEs. The order is by rank (5, 17, 40), not by the unordered set; 0006 is saved but
    // steady and stays silent.
    QTest::newRow("saved: new, rising and surging alert, in feed order, anywhere in the list")
        << pulse(40, {{5, {.momentum = Momentum::coolingFast, .isNew = true}},
                      {17, rising},
                      {40, {.momentum = Momentum::surging}}})
        << OptionalPulse(pulse(40)) << StringSet{cve(40), cve(17), cve(5), cve(6)} << allOn << StringSet{}
        << QStringList{u"2025-03-04|saved|"_s + cve(5), u"2025-03-04|saved|"_s + cve(17),
                       u"2025-03-04|saved|"_s + cve(40)};

    // The top rule yields 0009, the kev rule 0002 and 0004, the saved rule 0005 and 0006. The
    // limit of three is shared by all rules, so both saved alerts fall away.
    QTest::newRow("five qualifying: the first three in rule order")
        << ordered({9, 1, 2, 3, 4, 5, 6}, {{2, kev}, {4, kev}, {5, rising}, {6, rising}})
        << OptionalPulse(pulse(1)) << StringSet{cve(5), cve(6)} << allOn << StringSet{}
        << QStringList{u"2025-03-04|top|"_s + cve(9), u"2025-03-04|kev|"_s + cve(2),
                       u"2025-03-04|kev|"_s + cve(4)};

    // The record holds a kev entry while the candidate is a saved alert, so blocking has to
    // compare day and CVE and ignore the kind.
    QTest::newRow("a kev alert today blocks a saved alert for that CVE")
        << pulse(3, {{2, {.kev = true, .momentum = Momentum::rising}}}) << OptionalPulse(pulse(3))
        << StringSet{cve(2)} << allOn << StringSet{u"2025-03-04|kev|"_s + cve(2)} << QStringList{};

    QTest::newRow("the same saved CVE rising twice in a day posts once")
        << pulse(3, {{2, rising}}) << OptionalPulse(pulse(3, {{2, rising}})) << StringSet{cve(2)} << allOn
        << StringSet{u"2025-03-04|saved|"_s + cve(2)} << QStringList{};

    QTest::newRow("yesterday's alert does not block today's")
        << pulse(3, {{2, rising}}) << OptionalPulse(pulse(3)) << StringSet{cve(2)} << allOn
        << StringSet{u"2025-03-03|kev|"_s + cve(2)} << QStringList{u"2025-03-04|saved|"_s + cve(2)};

    // The pulse is dated one second past midnight UTC on 5 March, so the entry of 4 March no
    // longer blocks and the new identifier carries the new day.
    QTest::newRow("the day comes from the pulse, in UTC")
        << pulse(3, {{2, rising}}, sys_days{2025y / March / 5} + 1s) << OptionalPulse(pulse(3))
        << StringSet{cve(2)} << allOn << StringSet{u"2025-03-04|saved|"_s + cve(2)}
        << QStringList{u"2025-03-05|saved|"_s + cve(2)};

    // The first entry has no day, and the second has no bar between day and CVE, so neither blocks
    // anything. The third has empty fields from doubled and trailing bars but still names the day
    // and CVE-2025-0002, so that one is held back.
    QTest::newRow("odd entries in the record")
        << pulse(3, {{1, rising}, {2, rising}, {3, rising}}) << OptionalPulse(pulse(3))
        << StringSet{cve(1), cve(2), cve(3)} << allOn
        << StringSet{u"garbage"_s, u"2025-03-04"_s + cve(1), u"2025-03-04||saved||"_s + cve(2) + u"|"_s}
        << QStringList{u"2025-03-04|saved|"_s + cve(1), u"2025-03-04|saved|"_s + cve(3)};

    // The fixture would trigger each of the three rules once: 0009 is a new #1, 0001 is a kev
    // entry and 0002 is saved and rising. The next row proves this by turning the switches on, so
    // an empty result here is due to the switches alone.
    QTest::newRow("switches off: no alert of that kind")
        << ordered({9, 1, 2}, {{1, kev}, {2, rising}}) << OptionalPulse(ordered({5})) << StringSet{cve(2)}
        << AlertPreferences{false, false, false} << StringSet{} << QStringList{};

    QTest::newRow("all switches on, same fixture")
        << ordered({9, 1, 2}, {{1, kev}, {2, rising}}) << OptionalPulse(ordered({5})) << StringSet{cve(2)}
        << allOn << StringSet{}
        << QStringList{u"2025-03-04|top|"_s + cve(9), u"2025-03-04|kev|"_s + cve(1),
                       u"2025-03-04|saved|"_s + cve(2)};

    QTest::newRow("only the kev switch on")
        << ordered({9, 1, 2}, {{1, kev}, {2, rising}}) << OptionalPulse(ordered({5})) << StringSet{cve(2)}
        << AlertPreferences{false, true, false} << StringSet{} << QStringList{u"2025-03-04|kev|"_s + cve(1)};

    QTest::newRow("only the top switch on")
        << ordered({9, 1, 2}, {{1, kev}, {2, rising}}) << OptionalPulse(ordered({5})) << StringSet{cve(2)}
        << AlertPreferences{false, false, true} << StringSet{} << QStringList{u"2025-03-04|top|"_s + cve(9)};

    // CVE-2025-0009 matches both the top and the kev rule, yet its saved entry of the same day
    // blocks it under either kind. The kev alert for 0001 still goes out.
    QTest::newRow("a blocked new #1 leaves room for others")
        << ordered({9, 1}, {{9, kev}, {1, kev}}) << OptionalPulse(ordered({5})) << StringSet{} << allOn
        << StringSet{u"2025-03-04|saved|"_s + cve(9)} << QStringList{u"2025-03-04|kev|"_s + cve(1)};
}

void TestAlertRules::evaluate()
{
    QFETCH(Pulse, current);
    QFETCH(OptionalPulse, previous);
    QFETCH(StringSet, saved);
    QFETCH(AlertPreferences, preferences);
    QFETCH(StringSet, alreadySent);
    QFETCH(QStringList, expected);

    const QList<PendingAlert> alerts =
        AlertRules::evaluate(current, base(previous), saved, preferences, alreadySent, {}, english);
    QCOMPARE(ids(alerts), expected);
    // ids() drops the cveID field, so this checks that it agrees with the CVE at the end of the
    // identifier.
    for (const PendingAlert& alert : alerts)
        QVERIFY(alert.id.endsWith(u'|' + alert.cveID));
}

void TestAlertRules::mutedCVEsLeaveRoomForOthers()
{
    const ItemSpec kev{.kev = true};
    // Without muting, the three places would go to 0009 as top and to 0001 and 0002 as kev. With
    // 0009 and 0002 muted, 0003 moves up, which shows that muted CVEs are dropped before the limit
    // is counted.
    const Pulse current = ordered({9, 1, 2, 3, 4}, {{9, kev}, {1, kev}, {2, kev}, {3, kev}});
    const std::optional<QStringList> baseline = QStringList{cve(5)};
    const QList<PendingAlert> alerts =
        AlertRules::evaluate(current, baseline, {}, allOn, {}, {cve(9), cve(2)}, english);
    QCOMPARE(ids(alerts), (QStringList{u"2025-03-04|kev|"_s + cve(1), u"2025-03-04|kev|"_s + cve(3)}));
    // The baseline is the top ten by rank, #1 first.
    QCOMPARE(AlertRules::baseline(pulse(12)).size(), 10);
    QCOMPARE(AlertRules::baseline(current).constFirst(), cve(9));
    QCOMPARE(AlertRules::baseline(pulse(0)), QStringList());
}

void TestAlertRules::evaluateTexts()
{
    const Pulse previous = pulse(12);
    // Against a baseline of 0001 to 0010, this order gives one alert of each wording: 0005 is a
    // new #1, 0012 enters the top ten as kev at rank 4, 0003 is saved and new, and 0004 is saved
    // and surging.
    Pulse current =
        ordered({5, 1, 2, 12, 3, 4},
                {{12, {.kev = true}}, {3, {.isNew = true}}, {4, {.momentum = Momentum::surging}}});
    current.items[0].title = u"Remote code execution in a mail gateway"_s;
    current.items[0].severity = Severity::critical;
    current.items[0].cvss = 9.8;

    // The surging saved CVE at rank 6 would be fourth, so it is cut here and checked alone below.
    const QList<PendingAlert> alerts =
        AlertRules::evaluate(current, base(previous), {cve(3), cve(4)}, allOn, {}, {}, english);
    // Each entry lists identifier, CVE, title and body. The "#4" in the second title is the rank
    // in the current pulse.
    const QList<PendingAlert> expected{
        {u"2025-03-04|top|CVE-2025-0005"_s, cve(5), u"New #1 on vexlo: CVE-2025-0005"_s,
         u"1,204 signals today \u00B7 critical, CVSS 9.8 \u00B7 Remote code execution in a mail gateway"_s},
        {u"2025-03-04|kev|CVE-2025-0012"_s, cve(12), u"Known exploited, now #4: CVE-2025-0012"_s,
         u"1,204 signals today \u00B7 high, CVSS 8.1 \u00B7 Flaw in CVE-2025-0012"_s},
        {u"2025-03-04|saved|CVE-2025-0003"_s, cve(3), u"CVE-2025-0003 is new on vexlo"_s,
         u"1,204 signals today \u00B7 high, CVSS 8.1 \u00B7 Flaw in CVE-2025-0003"_s},
    };
    QCOMPARE(alerts, expected);

    // With the top and kev switches off, the surging alert no longer competes for the three places
    // and its title can be checked.
    const QList<PendingAlert> surging =
        AlertRules::evaluate(current, base(previous), {cve(4)}, {true, false, false}, {}, {}, english);
    QCOMPARE(surging.size(), 1);
    QCOMPARE(surging.constFirst().title, u"CVE-2025-0004 is surging"_s);

    // CVE-2025-0001 leads both this pulse and the baseline, so even with allOn the one alert is
    // the rising one.
    Pulse risingPulse = pulse(2, {{2, {.momentum = Momentum::rising}}});
    const QList<PendingAlert> rising =
        AlertRules::evaluate(risingPulse, base(previous), {cve(2)}, allOn, {}, {}, english);
    QCOMPARE(rising.size(), 1);
    QCOMPARE(rising.constFirst().title, u"CVE-2025-0002 is rising"_s);

    // The words it matched come first in the body.
    const QList<PendingAlert> watched =
        AlertRules::evaluate(risingPulse, base(previous), {}, {false, false, false, true}, {}, {}, english,
                             {{cve(2), {u"nginx"_s, u"OpenSSH server"_s}}});
    // The title is worded like that of a saved alert; the kind in the identifier and the matched
    // words, joined by commas, tell the two apart.
    const QList<PendingAlert> watchedExpected{
        {u"2025-03-04|watch|CVE-2025-0002"_s, cve(2), u"CVE-2025-0002 is rising"_s,
         u"Matches your watch list: nginx, OpenSSH server \u00B7 1,204 signals today \u00B7 high, CVSS 8.1 "
         u"\u00B7 Flaw in CVE-2025-0002"_s}};
    QCOMPARE(watched, watchedExpected);
}

void TestAlertRules::watchRule_data()
{
    QTest::addColumn<Pulse>("current");
    QTest::addColumn<StringSet>("saved");
    QTest::addColumn<AlertPreferences>("preferences");
    QTest::addColumn<StringSet>("alreadySent");
    QTest::addColumn<Watched>("watched");
    QTest::addColumn<QStringList>("expected");

    const ItemSpec rising{.momentum = Momentum::rising};
    const AlertPreferences watchOnly{false, false, false, true};
    const AlertPreferences everything{true, true, true, true};
    // Maps a CVE to the watch words it matched. In the rows below only 0002, 0003 and 0004 count
    // as watched.
    const Watched nginx{{cve(2), {u"nginx"_s}}, {cve(3), {u"nginx"_s}}, {cve(4), {u"nginx"_s}}};

    QTest::newRow("watched: new, rising and surging alert, by rank")
        << pulse(6, {{2, {.isNew = true}}, {3, rising}, {4, {.momentum = Momentum::surging}}}) << StringSet{}
        << watchOnly << StringSet{} << nginx
        << QStringList{u"2025-03-04|watch|"_s + cve(2), u"2025-03-04|watch|"_s + cve(3),
                       u"2025-03-04|watch|"_s + cve(4)};
    QTest::newRow("watched but steady or cooling: none")
        << pulse(4, {{3, {.momentum = Momentum::cooling}}}) << StringSet{} << watchOnly << StringSet{}
        << nginx << QStringList{};
    QTest::newRow("heating up but not watched: none")
        << pulse(6, {{5, rising}}) << StringSet{} << watchOnly << StringSet{} << nginx << QStringList{};
    QTest::newRow("an empty match is no match") << pulse(3, {{2, rising}}) << StringSet{} << watchOnly
                                                << StringSet{} << Watched{{cve(2), {}}} << QStringList{};
    QTest::newRow("the switch off: none")
        << pulse(3, {{2, rising}}) << StringSet{} << AlertPreferences{true, true, true, false} << StringSet{}
        << nginx << QStringList{};
    // CVE-2025-0002 qualifies under both rules and goes out as saved; 0003 is only watched, so it
    // gets the watch alert.
    QTest::newRow("saved and watched: the saved alert only")
        << pulse(3, {{2, rising}, {3, rising}}) << StringSet{cve(2)} << everything << StringSet{} << nginx
        << QStringList{u"2025-03-04|saved|"_s + cve(2), u"2025-03-04|watch|"_s + cve(3)};
    // The top, kev and saved alerts fill the three places, so the watched and rising 0003 is cut.
    QTest::newRow("after the other rules, in the three at a time")
        << ordered({9, 1, 5, 2, 3}, {{5, {.kev = true}}, {2, rising}, {3, rising}}) << StringSet{cve(2)}
        << everything << StringSet{} << nginx
        << QStringList{u"2025-03-04|top|"_s + cve(9), u"2025-03-04|kev|"_s + cve(5),
                       u"2025-03-04|saved|"_s + cve(2)};
    // One entry is a watch alert and the other a top alert; both block the watch rule for their
    // CVE that day.
    QTest::newRow("once a day, whatever alerted first")
        << pulse(4, {{2, rising}, {3, rising}}) << StringSet{} << watchOnly
        << StringSet{u"2025-03-04|watch|"_s + cve(2), u"2025-03-04|top|"_s + cve(3)} << nginx
        << QStringList{};
}

void TestAlertRules::watchRule()
{
    QFETCH(Pulse, current);
    QFETCH(StringSet, saved);
    QFETCH(AlertPreferences, preferences);
    QFETCH(StringSet, alreadySent);
    // The alias is needed because QFETCH is a macro: the comma in QHash<QString, QStringList>
    // would split its arguments.
    QFETCH(Watched, watched);
    QFETCH(QStringList, expected);

    // The last evaluation saw CVE-2025-0001 alone at the top.
    const QList<PendingAlert> alerts = AlertRules::evaluate(current, QStringList{cve(1)}, saved, preferences,
                                                            alreadySent, {}, english, watched);
    QCOMPARE(ids(alerts), expected);
}

void TestAlertRules::summary_data()
{
    // A streamed value must have exactly its column's type, hence the qint64() casts and the typed
    // `none` in place of std::nullopt.
    QTest::addColumn<qint64>("signalCount");
    QTest::addColumn<Severity>("severity");
    QTest::addColumn<std::optional<double>>("cvss");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");

    const std::optional<double> none;
    QTest::newRow("all parts")
        << qint64(1204) << Severity::critical << std::optional(9.8)
        << u"Remote code execution in a mail gateway"_s << english
        << u"1,204 signals today \u00B7 critical, CVSS 9.8 \u00B7 Remote code execution in a mail gateway"_s;
    // An unknown severity, a missing score and an empty title each vanish together with their
    // separator.
    QTest::newRow("one signal, nothing else")
        << qint64(1) << Severity::unknown << none << QString() << english << u"1 signal today"_s;
    QTest::newRow("zero is plural") << qint64(0) << Severity::unknown << none << QString() << english
                                    << u"0 signals today"_s;
    // 7.25 is exact in binary, so it is a true tie: rounding half to even would give 7.2.
    QTest::newRow("7.25 rounds half away from zero")
        << qint64(2) << Severity::unknown << std::optional(7.25) << QString() << english
        << u"2 signals today \u00B7 CVSS 7.3"_s;
    QTest::newRow("10 keeps one decimal") << qint64(2) << Severity::unknown << std::optional(10.0)
                                          << QString() << english << u"2 signals today \u00B7 CVSS 10.0"_s;
    QTest::newRow("severity without score, then title")
        << qint64(3) << Severity::low << none << u"Bug"_s << english
        << u"3 signals today \u00B7 low \u00B7 Bug"_s;
    QTest::newRow("title without facts")
        << qint64(3) << Severity::unknown << none << u"Bug"_s << english << u"3 signals today \u00B7 Bug"_s;
    // The German locale groups the count with dots but would write a decimal comma, so "6.5" shows
    // that the score ignores the locale.
    QTest::newRow("grouping follows the locale, the score does not")
        << qint64(1234567) << Severity::medium << std::optional(6.45) << QString()
        << QLocale(QLocale::German, QLocale::Germany) << u"1.234.567 signals today \u00B7 medium, CVSS 6.5"_s;
}

void TestAlertRules::summary()
{
    QFETCH(qint64, signalCount);
    QFETCH(Severity, severity);
    QFETCH(std::optional<double>, cvss);
    QFETCH(QString, title);
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);

    PulseItem subject;
    subject.cveID = u"CVE-2025-0001"_s;
    subject.signals24h = signalCount;
    subject.severity = severity;
    subject.cvss = cvss;
    subject.title = title;
    QCOMPARE(AlertRules::summary(subject, locale), expected);
}

void TestAlertRules::pruned_data()
{
    QTest::addColumn<Time>("asOf");
    QTest::addColumn<StringSet>("sent");
    QTest::addColumn<StringSet>("expected");

    const StringSet threeDays{u"2025-03-02|kev|CVE-2025-0001"_s, u"2025-03-03|top|CVE-2025-0002"_s,
                              u"2025-03-04|saved|CVE-2025-0003"_s};
    // At noon on 4 March the entries of 4 and 3 March stay and that of 2 March goes.
    QTest::newRow("day D drops D-2") << noon << threeDays
                                     << StringSet{u"2025-03-03|top|CVE-2025-0002"_s,
                                                  u"2025-03-04|saved|CVE-2025-0003"_s};
    QTest::newRow("at midnight yesterday is the day before")
        << Time(sys_days{2025y / March / 4}) << threeDays
        << StringSet{u"2025-03-03|top|CVE-2025-0002"_s, u"2025-03-04|saved|CVE-2025-0003"_s};
    // 23:59:59 on 3 March still belongs to the 3rd, so 2 March counts as yesterday and is kept,
    // while the entry of 4 March lies in the future and is dropped. Time() restores the column's
    // type, as subtracting seconds yields another one.
    QTest::newRow("a second before midnight")
        << Time(sys_days{2025y / March / 4} - 1s) << threeDays
        << StringSet{u"2025-03-02|kev|CVE-2025-0001"_s, u"2025-03-03|top|CVE-2025-0002"_s};
    // A bare current day is kept although it has no kind or CVE, so pruning goes by the day alone.
    // A partial date, free text and tomorrow's entry are dropped.
    QTest::newRow("odd and future entries go")
        << noon
        << StringSet{u"2025-03-04"_s, u"2025-03"_s, u""_s, u"garbage entry"_s,
                     u"2025-03-05|kev|CVE-2025-0001"_s}
        << StringSet{u"2025-03-04"_s};
    QTest::newRow("empty") << noon << StringSet{} << StringSet{};
}

void TestAlertRules::pruned()
{
    QFETCH(Time, asOf);
    QFETCH(StringSet, sent);
    QFETCH(StringSet, expected);
    QCOMPARE(AlertRules::pruned(sent, asOf), expected);
}

// Runs on a QCoreApplication, so no display is needed. The moc include has to follow because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestAlertRules)
#include "tst_alertrules.moc"

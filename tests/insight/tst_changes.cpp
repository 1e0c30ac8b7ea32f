/*
 * Checks how hourly list rows become change events, and how those events and the evidence behind a
 * trending CVE become text. The row helpers build a small history in which CVE 1 is the steady
 * background and CVE 2 is mostly the one that changes; Changes::between reads it for a window, and
 * the results are flattened to strings so that a failing case prints readably. Separate tables
 * feed WhyTrending::lines, Digest::isDue and Digest::text with hand-made input. The clock is
 * passed in as an argument, so expected ages and due times are fixed numbers.
 */
#include "insight/changes.h"
#include "insight/digest.h"
#include "insight/whytrending.h"
#include "testtime.h"

#include <functional>
#include <QTest>

using namespace std::chrono;

namespace {

// Day 0 is 2025-01-01; the window under test is usually day 7.
Time hour(int day, int h)
{
    // Hours count from midnight of the given day, so hour(7, 10) is 2025-01-08 at 10:00, written
    // d7h10 in the expected strings.
    return at(2025, 1, 1) + days(day) + hours(h);
}

QString id(int n)
{
    return QStringLiteral("CVE-2025-%1").arg(n, 4, 10, QLatin1Char('0'));
}

// One row an hour for `cve` in [from, to).
QList<ChangeRow> span(int cve, Time from, Time to, qint64 rank, qint64 signalsToday = 10,
                      std::optional<double> epss = std::nullopt, bool kev = false)
{
    QList<ChangeRow> rows;
    // The upper bound is exclusive, so two spans that share an instant join without a doubled
    // hour: one ending at d7h10 has its last row at d7h9, and the next starts at d7h10. When from
    // equals to, the list is empty.
    for (Time h = from; h < to; h += hours(1))
        rows.append(ChangeRow{h, id(cve), rank, signalsToday, std::nullopt, epss, std::nullopt, kev,
                              QStringLiteral("Title %1").arg(cve)});
    return rows;
}

// A CVE that is on the list every hour from day 0 to day 9, so the store keeps every hour.
QList<ChangeRow> filler()
{
    // CVE 1 stays at #1 from long before the window until after it, so it causes no event itself.
    // Thanks to its rows, an hour without CVE 2 reads as CVE 2 being off the list, not as an hour
    // the store lacks.
    return span(1, hour(0, 0), hour(9, 0), 1);
}

using Edit = std::function<void(ChangeRow&)>;
// Changes a copy of the rows and leaves the caller's list alone. Only rows of the given CVE in
// [from, to) reach the callback, so the filler rows in the same list stay as they are.
QList<ChangeRow> edited(QList<ChangeRow> rows, int cve, Time from, Time to, const Edit& edit)
{
    for (ChangeRow& row : rows)
        if (row.cveID == id(cve) && row.hour >= from && row.hour < to)
            edit(row);
    return rows;
}

// Drops the rows of all CVEs at that hour, the filler's included, which makes the whole hour
// missing from the store. Leaving out one CVE's rows would instead mean that it was off the list.
QList<ChangeRow> without(QList<ChangeRow> rows, Time h)
{
    rows.removeIf([h](const ChangeRow& row) { return row.hour == h; });
    return rows;
}

// "kind CVE dDhH #rank prev multiple epss previousEpss", figures an event lacks as "-".
QString summary(const Change& change)
{
    // Counting from day 0 undoes hour(): d7h10 is 178 hours, which gives 7 whole days and 178 % 24
    // = 10. This holds only for events on or after day 0.
    const auto since = change.at - hour(0, 0);
    // Serves optional integers and doubles alike. QString::number prints a double with six
    // significant digits, so 3.0 becomes "3" and small binary rounding errors do not reach the
    // expected strings.
    const auto number = [](auto value) { return value ? QString::number(*value) : QStringLiteral("-"); };
    return QStringLiteral("%1 %2 d%3h%4 #%5 %6 %7 %8 %9")
        .arg(Changes::rawValue(change.kind), change.cveID)
        .arg(duration_cast<days>(since).count())
        .arg(duration_cast<hours>(since).count() % 24)
        .arg(number(change.rank), number(change.previousRank), number(change.multiple), number(change.epss),
             number(change.previousEPSS));
}

// Keeps the order of the events, so a comparison with an expected list checks their sequence as
// well as their content.
QStringList summaries(const QList<Change>& changes)
{
    QStringList result;
    for (const Change& change : changes)
        result.append(summary(change));
    return result;
}

Report report(Report::Kind kind, const char* domain, std::optional<Time> published = std::nullopt)
{
    Report r;
    // The id depends only on domain and time, so two reports with the same pair share an id. The
    // "one loud publisher" case has four such posts and still expects all four to be counted.
    r.id = QString::fromLatin1(domain) +
           QString::number(qHash(published ? published->time_since_epoch().count() : 0));
    r.kind = kind;
    // An empty domain leaves the field unset, which stands for a report whose publisher is not
    // known; it is not the same as a domain that is an empty string.
    if (*domain)
        r.domain = QString::fromLatin1(domain);
    r.publishedAt = published;
    return r;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table first, and the
// slot of the same name then runs once for each row, so column names and types must match between
// QTest::addColumn and QFETCH.
class ChangesTest : public QObject
{
    Q_OBJECT

private slots:
    void events_data();
    void events();
    void orderedByImportanceThenRank();
    void eventCarriesNewestTitle();
    void texts_data();
    void texts();
    void multiples_data();
    void multiples();
    void whyTrending_data();
    void whyTrending();
    void digestOnceADayAfterSeven_data();
    void digestOnceADayAfterSeven();
    void digestText();
};

void ChangesTest::events_data()
{
    QTest::addColumn<QList<ChangeRow>>("rows");
    QTest::addColumn<Time>("from");
    QTest::addColumn<Time>("to");
    QTest::addColumn<QStringList>("expected");

    const Time from = hour(7, 0);
    const Time to = hour(8, 0);
    const Time jump = hour(7, 10);
    const auto with = [](QList<ChangeRow> a, const QList<ChangeRow>& b) {
        a.append(b);
        return a;
    };

    QTest::newRow("new") << with(filler(), span(2, jump, hour(9, 0), 5)) << from << to
                         << QStringList{QStringLiteral("new CVE-2025-0002 d7h10 #5 - - - -")};
    // CVE 2 was last on the list at d0h2, which is 7 days and 8 hours before d7h10, so it counts
    // as new a second time. The next case has it there at d1h10, exactly 6 days before, and
    // expects nothing.
    QTest::newRow("new again after more than 7 days away")
        << with(filler(), with(span(2, hour(0, 2), hour(0, 3), 5), span(2, jump, hour(9, 0), 5))) << from
        << to << QStringList{QStringLiteral("new CVE-2025-0002 d7h10 #5 - - - -")};
    QTest::newRow("not new when on the list 6 days before")
        << with(filler(), with(span(2, hour(1, 10), hour(1, 11), 5), span(2, jump, hour(9, 0), 5))) << from
        << to << QStringList{};
    // Leaves out the filler on purpose: the store starts at d7h0, so there is no earlier hour to
    // show that either CVE was absent before.
    QTest::newRow("nobody is new in the store's first hour")
        << with(span(1, from, to, 1), span(2, from, to, 2)) << from << to << QStringList{};

    // CVE 2 is on the list at #4 from day 5, well before the window, so the flag turning true at
    // `since` is the only change. The flag stays true afterwards, yet a single event is expected,
    // at the hour it turned.
    const auto kev = [&](Time since) {
        return with(filler(), edited(span(2, hour(5, 0), hour(9, 0), 4), 2, since, hour(9, 0),
                                     [](ChangeRow& row) { row.inKEV = true; }));
    };
    QTest::newRow("known exploited") << kev(jump) << from << to
                                     << QStringList{
                                            QStringLiteral("known_exploited CVE-2025-0002 d7h10 #4 - - - -")};
    QTest::newRow("known exploited across midnight")
        << kev(hour(7, 0)) << hour(6, 22) << hour(7, 2)
        << QStringList{QStringLiteral("known_exploited CVE-2025-0002 d7h0 #4 - - - -")};
    // The flag was already true when the window opened, so a state that merely continues must not
    // be told as a change.
    QTest::newRow("known exploited before the window") << kev(hour(6, 10)) << from << to << QStringList{};

    // Ten signals at every hour of the week before, then a jump.
    const auto loud = [&](qint64 signalsToday, const QList<int>& daysOnList) {
        QList<ChangeRow> rows = filler();
        for (int d : daysOnList)
            rows.append(span(2, hour(d, 0), hour(d + 1, 0), 6, 10));
        rows.append(span(2, hour(7, 0), jump, 6, 10));
        rows.append(span(2, jump, hour(9, 0), 6, signalsToday));
        return rows;
    };
    // The usual level is 10 signals, so 30 gives a multiple of exactly 3 and is told, while 29
    // gives 2.9 in the next case and is not.
    QTest::newRow("breakout at three times the usual")
        << loud(30, {0, 1, 2, 3, 4, 5, 6}) << from << to
        << QStringList{QStringLiteral("breakout CVE-2025-0002 d7h10 #6 - 3 - -")};
    QTest::newRow("no breakout just below") << loud(29, {0, 1, 2, 3, 4, 5, 6}) << from << to << QStringList{};
    QTest::newRow("breakout from three days kept")
        << loud(35, {2, 4, 6}) << from << to
        << QStringList{QStringLiteral("breakout CVE-2025-0002 d7h10 #6 - 3.5 - -")};
    // The multiple would be 9, but only days 5 and 6 precede the day of the jump. The ten quiet
    // hours of day 7 itself must not pass for a third day.
    QTest::newRow("no breakout from fewer than three days")
        << loud(90, {5, 6}) << from << to << QStringList{};

    const auto climb = [&](qint64 before) {
        return with(filler(), with(span(2, hour(5, 0), jump, before), span(2, jump, hour(9, 0), 5)));
    };
    // From #15 to #5 is ten places, the smallest climb that is told; from #14 it is nine. The
    // previous rank in the event is the one held a day earlier.
    QTest::newRow("climbed ten places")
        << climb(15) << from << to << QStringList{QStringLiteral("climbed CVE-2025-0002 d7h10 #5 15 - - -")};
    QTest::newRow("nine places is no climb") << climb(14) << from << to << QStringList{};
    // Without d6h10 there is no rank to compare d7h10 with, so the climb shows at d7h11, measured
    // against d6h11. The EPSS comparison does not wait like this, as a later case shows.
    QTest::newRow("a missing hour a day earlier delays the climb to the next hour")
        << without(climb(15), hour(6, 10)) << from << to
        << QStringList{QStringLiteral("climbed CVE-2025-0002 d7h11 #5 15 - - -")};

    const auto epss = [&](std::optional<double> before, std::optional<double> after) {
        return with(filler(),
                    with(span(2, hour(5, 0), jump, 3, 10, before), span(2, jump, hour(9, 0), 3, 10, after)));
    };
    // In doubles 0.3 - 0.2 comes out slightly below 0.1, so a plain test for a rise of at least
    // 0.1 would miss this case. The threshold needs some room for rounding.
    QTest::newRow("EPSS up ten points")
        << epss(0.2, 0.3) << from << to
        << QStringList{QStringLiteral("epss_jump CVE-2025-0002 d7h10 #3 - - 0.3 0.2")};
    QTest::newRow("EPSS up less than ten points") << epss(0.2, 0.29) << from << to << QStringList{};
    // A missing score is unknown, not zero. Read as 0, it would turn the first score of 0.9 into a
    // jump of ninety points.
    QTest::newRow("EPSS absent a day earlier is no jump from 0")
        << epss(std::nullopt, 0.9) << from << to << QStringList{};
    QTest::newRow("EPSS absent now is no fall") << epss(0.2, std::nullopt) << from << to << QStringList{};
    // With d6h10 and d6h9 gone, the comparison falls back to an older kept score, 0.2 at d6h8, and
    // the jump is still told at d7h10 rather than an hour later.
    QTest::newRow("EPSS compared with the newest value kept a day earlier")
        << without(without(epss(0.2, 0.4), hour(6, 10)), hour(6, 9)) << from << to
        << QStringList{QStringLiteral("epss_jump CVE-2025-0002 d7h10 #3 - - 0.4 0.2")};

    // CVE 2 holds one rank from day 5 and has its last row in the hour before `gone`. The event is
    // dated at `gone`, the first hour without it, and has a previous rank but no current one.
    const auto leaving = [&](qint64 rank, Time gone) {
        return with(filler(), span(2, hour(5, 0), gone, rank));
    };
    QTest::newRow("left the top ten") << leaving(3, jump) << from << to
                                      << QStringList{QStringLiteral("left CVE-2025-0002 d7h10 #- 3 - - -")};
    QTest::newRow("left from #10") << leaving(10, jump) << from << to
                                   << QStringList{QStringLiteral("left CVE-2025-0002 d7h10 #- 10 - - -")};
    QTest::newRow("left from #11 is not told") << leaving(11, jump) << from << to << QStringList{};
    QTest::newRow("left before the window") << leaving(3, hour(6, 20)) << from << to << QStringList{};
    // CVE 2 is away from d7h10 to d7h19 and then stays until the window ends. Neither the absence
    // nor the return is told, since it was on the list within the past week.
    QTest::newRow("back on the list by the end has not left")
        << with(leaving(3, jump), span(2, hour(7, 20), to, 3)) << from << to << QStringList{};
    // The hour d7h10 is missing for all CVEs, so it cannot show that CVE 2 has gone. The first
    // kept hour without it is d7h11, and the event carries that time.
    QTest::newRow("left across a missing hour")
        << without(leaving(3, jump), jump) << from << to
        << QStringList{QStringLiteral("left CVE-2025-0002 d7h11 #- 3 - - -")};

    QTest::newRow("no rows") << QList<ChangeRow>{} << from << to << QStringList{};
    // The flag turns true at exactly `to`, which pins the end of the window as exclusive.
    QTest::newRow("rows after the window are not read")
        << with(filler(), edited(span(2, hour(5, 0), hour(9, 0), 4), 2, to, hour(9, 0),
                                 [](ChangeRow& row) { row.inKEV = true; }))
        << from << to << QStringList{};
}

void ChangesTest::events()
{
    QFETCH(QList<ChangeRow>, rows);
    QFETCH(Time, from);
    QFETCH(Time, to);
    QFETCH(QStringList, expected);
    // Compares the full list, so an unexpected extra event fails a case just as a missing one
    // does.
    QCOMPARE(summaries(Changes::between(rows, from, to)), expected);
}

void ChangesTest::orderedByImportanceThenRank()
{
    const Time from = hour(7, 0);
    const Time jump = hour(7, 10);
    QList<ChangeRow> rows = filler();
    rows.append(span(3, jump, hour(9, 0), 3));        // new at #3
    rows.append(span(4, hour(7, 12), hour(9, 0), 2)); // new at #2, later
    rows.append(span(5, hour(5, 0), jump, 2));        // left from #2
    rows.append(edited(span(6, hour(5, 0), hour(9, 0), 8), 6, jump, hour(9, 0),
                       [](ChangeRow& row) { row.inKEV = true; })); // known exploited at #8
    rows.append(span(7, hour(5, 0), jump, 30));
    // The EPSS of 0.5 appears together with the climb from #30 to #9. As there was no score
    // before, only the climb is expected.
    rows.append(span(7, jump, hour(9, 0), 9, 10, 0.5)); // climbed to #9
    const QStringList kinds = [&] {
        QStringList result;
        for (const Change& change : Changes::between(rows, from, hour(8, 0)))
            result.append(Changes::rawValue(change.kind) + QLatin1Char(' ') + change.cveID);
        return result;
    }();
    // Kind comes before rank: the known exploited CVE at #8 precedes the new one at #2. Within a
    // kind rank decides, not time, so CVE 4, new at #2 from d7h12, precedes CVE 3, new at #3 from
    // d7h10.
    QCOMPARE(kinds,
             (QStringList{QStringLiteral("known_exploited CVE-2025-0006"),
                          QStringLiteral("new CVE-2025-0004"), QStringLiteral("new CVE-2025-0003"),
                          QStringLiteral("climbed CVE-2025-0007"), QStringLiteral("left CVE-2025-0005")}));
}

void ChangesTest::eventCarriesNewestTitle()
{
    QList<ChangeRow> rows = filler();
    // Two rows, d7h10 and d7h11. Rank 20 is outside the top ten, so dropping off at d7h12 adds no
    // second event and the size check below can expect one.
    rows.append(span(2, hour(7, 10), hour(7, 12), 20));
    rows.last().title.clear(); // an hour the board did not name it
    // This is the d7h10 row, the newest that still has a title. An empty title in a later hour
    // must not blank the one the event carries.
    rows[rows.size() - 2].title = QStringLiteral("Renamed");
    const QList<Change> changes = Changes::between(rows, hour(7, 0), hour(8, 0));
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().title, QStringLiteral("Renamed"));
}

void ChangesTest::texts_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("text");
    // Only kind and CVE are set here; each case then adds just the figures its sentence uses.
    const auto change = [](ChangeKind kind) {
        Change c;
        c.kind = kind;
        c.cveID = QStringLiteral("CVE-2025-1234");
        return c;
    };
    Change breakout = change(ChangeKind::breakout);
    // Rounds to 4.0 at one decimal, and the text drops the trailing zero to give "4×".
    breakout.multiple = 4.04;
    Change newcomer = change(ChangeKind::newcomer);
    newcomer.rank = 3;
    Change epss = change(ChangeKind::epssJump);
    // Scores are fractions and the text shows percent with one decimal: 0.031 becomes 3.1% and
    // 0.4567 becomes 45.7%.
    epss.previousEPSS = 0.031;
    epss.epss = 0.4567;
    Change climbed = change(ChangeKind::climbed);
    climbed.previousRank = 24;
    climbed.rank = 7;
    Change left = change(ChangeKind::left);
    left.previousRank = 2;
    QTest::newRow("known_exploited") << change(ChangeKind::knownExploited)
                                     << QStringLiteral("CVE-2025-1234 is now known exploited");
    QTest::newRow("breakout") << breakout
                              << QStringLiteral("CVE-2025-1234 broke out: 4× its usual attention");
    QTest::newRow("new") << newcomer << QStringLiteral("CVE-2025-1234 is new on the list at #3");
    QTest::newRow("epss_jump") << epss << QStringLiteral("CVE-2025-1234's EPSS rose from 3.1% to 45.7%");
    QTest::newRow("climbed") << climbed << QStringLiteral("CVE-2025-1234 climbed from #24 to #7");
    QTest::newRow("left") << left << QStringLiteral("CVE-2025-1234 left the list from #2");
}

void ChangesTest::texts()
{
    QFETCH(Change, change);
    QFETCH(QString, text);
    QCOMPARE(Changes::text(change), text);
    // Raw values must survive a round trip, so a kind whose two mappings disagree fails here.
    QCOMPARE(Changes::kindFromRawValue(Changes::rawValue(change.kind)), change.kind);
}

void ChangesTest::multiples_data()
{
    QTest::addColumn<double>("multiple");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 4.0 << QStringLiteral("4");
    QTest::newRow("one decimal") << 3.24 << QStringLiteral("3.2");
    // 2.97 rounds to 3.0 and loses its zero decimal, so whether a value is whole has to be decided
    // after rounding. Likewise 9.96 below becomes "10", not "10.0".
    QTest::newRow("rounds to whole") << 2.97 << QStringLiteral("3");
    QTest::newRow("ten and more without decimals") << 12.4 << QStringLiteral("12");
    QTest::newRow("just below ten") << 9.96 << QStringLiteral("10");
    QTest::newRow("grouped") << 1234.0 << QStringLiteral("1,234");
}

void ChangesTest::multiples()
{
    QFETCH(double, multiple);
    QFETCH(QString, text);
    QCOMPARE(Changes::multipleText(multiple), text);
}

void ChangesTest::whyTrending_data()
{
    QTest::addColumn<TrendingEvidence>("evidence");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("warnings");

    // Must stay the same instant that whyTrending() passes to WhyTrending::lines, since the ages
    // in the expected lines are measured from it.
    const Time now = hour(7, 12);
    TrendingEvidence full;
    // The oldest report, the post at d6h1, has no domain and so cannot be named as first. The next
    // oldest is example.com at d6h2, 34 hours before d7h12.
    full.reports = {report(Report::Kind::link, "news.example", hour(6, 22)),
                    report(Report::Kind::link, "example.com", hour(6, 2)),
                    report(Report::Kind::post, "", hour(6, 1)),
                    report(Report::Kind::post, "social.example", hour(7, 0))};
    // The count of publishers follows this list of three; adding social.example from the reports
    // to it would make four.
    full.domains = {QStringLiteral("news.example"), QStringLiteral("example.com"),
                    QStringLiteral("third.example")};
    full.codeCount = 3;
    full.usualMultiple = 3.24;
    QTest::newRow("every line") << full
                                << QStringList{QStringLiteral("2 articles, 2 posts"),
                                               QStringLiteral("from 3 publishers"),
                                               QStringLiteral("published code: 3"),
                                               QStringLiteral("first covered by example.com 34 h ago"),
                                               QStringLiteral("3.2× its usual attention")}
                                << 0;

    TrendingEvidence loud;
    for (int i = 0; i < 4; ++i)
        loud.reports.append(report(Report::Kind::post, "loud.example", hour(7, 11)));
    loud.reports.append(report(Report::Kind::link, "other.example"));
    loud.reports.append(report(Report::Kind::link, "third.example"));
    // With the domain cleared, the host of the URL is all that identifies the publisher, and it
    // must still count as the third one.
    loud.reports.last().domain.reset();
    loud.reports.last().url = QUrl(QStringLiteral("https://Third.Example/a"));
    // Zero is a known result and gives the line "no published code yet". Cases that leave
    // codeCount unset expect no line about code at all.
    loud.codeCount = 0;
    QTest::newRow("one loud publisher")
        << loud
        << QStringList{QStringLiteral("2 articles, 4 posts"), QStringLiteral("from 3 publishers"),
                       QStringLiteral("mostly one publisher: loud.example has 4 of the 6 reports"),
                       QStringLiteral("no published code yet"),
                       QStringLiteral("first covered by loud.example 1 h ago")}
        << 1;

    TrendingEvidence half;
    // a.example has 2 of 4 reports, and the warning needs more than half. None of the reports is
    // dated, so no "first covered" line is expected either.
    half.reports = {report(Report::Kind::link, "a.example"), report(Report::Kind::link, "a.example"),
                    report(Report::Kind::link, "b.example"), report(Report::Kind::link, "c.example")};
    QTest::newRow("half is not most")
        << half << QStringList{QStringLiteral("4 articles"), QStringLiteral("from 3 publishers")} << 0;

    TrendingEvidence history;
    history.usualMultiple = 0.5;
    QTest::newRow("no reports, history only")
        << history << QStringList{QStringLiteral("0.5× its usual attention")} << 0;
    QTest::newRow("no reports, no history") << TrendingEvidence{} << QStringList{} << 0;

    TrendingEvidence old;
    // From d4h11 to d7h12 is 73 hours, shown as 3 whole days. The other report is dated two hours
    // after `now`, and still counts as an article and a publisher.
    old.reports = {report(Report::Kind::link, "old.example", hour(4, 11)),
                   report(Report::Kind::link, "new.example", now + hours(2))};
    TrendingEvidence single;
    // An age of exactly 24 hours is still given in hours, not as one day. The post without a
    // domain is counted as a post but not as a publisher.
    single.reports = {report(Report::Kind::link, "solo.example", now - hours(24)),
                      report(Report::Kind::post, "")};
    QTest::newRow("one of each, in the singular")
        << single
        << QStringList{QStringLiteral("1 article, 1 post"), QStringLiteral("from 1 publisher"),
                       QStringLiteral("first covered by solo.example 24 h ago")}
        << 0;

    TrendingEvidence fresh;
    fresh.reports = {report(Report::Kind::post, "fresh.example", now - minutes(5)),
                     report(Report::Kind::post, "other.example", now - minutes(3))};
    QTest::newRow("coverage minutes ago")
        << fresh
        << QStringList{QStringLiteral("2 posts"), QStringLiteral("from 2 publishers"),
                       QStringLiteral("first covered by fresh.example 5 min ago")}
        << 0;

    QTest::newRow("coverage days ago, and one dated ahead")
        << old
        << QStringList{QStringLiteral("2 articles"), QStringLiteral("from 2 publishers"),
                       QStringLiteral("first covered by old.example 3 days ago")}
        << 0;
}

void ChangesTest::whyTrending()
{
    QFETCH(TrendingEvidence, evidence);
    QFETCH(QStringList, lines);
    QFETCH(int, warnings);
    QStringList texts;
    int warned = 0;
    for (const WhyTrending::Line& line : WhyTrending::lines(evidence, hour(7, 12))) {
        texts.append(line.text);
        // Counts warnings apart from the texts, because a line with the right words but the wrong
        // flag would otherwise pass.
        warned += line.isWarning ? 1 : 0;
    }
    QCOMPARE(texts, lines);
    QCOMPARE(warned, warnings);
}

void ChangesTest::digestOnceADayAfterSeven_data()
{
    QTest::addColumn<std::optional<QDate>>("lastPosted");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<bool>("due");
    // Must be the same date that digestOnceADayAfterSeven() builds its clock from, or "today" in
    // the cases loses its meaning.
    const QDate today(2025, 1, 8);
    QTest::newRow("before seven") << std::optional<QDate>() << QTime(6, 59) << false;
    QTest::newRow("seven, never posted") << std::optional<QDate>() << QTime(7, 0) << true;
    QTest::newRow("first check after seven") << std::optional(today.addDays(-1)) << QTime(9, 30) << true;
    QTest::newRow("already posted today") << std::optional(today) << QTime(18, 0) << false;
    // The last post is dated tomorrow as seen from the clock. A check that only asked whether the
    // dates differ would post again here.
    QTest::newRow("clock set back a day") << std::optional(today.addDays(1)) << QTime(8, 0) << false;
}

void ChangesTest::digestOnceADayAfterSeven()
{
    QFETCH(std::optional<QDate>, lastPosted);
    QFETCH(QTime, time);
    QFETCH(bool, due);
    // Seven o'clock is meant in local time, so the result does not depend on the time zone of the
    // machine running the test.
    QCOMPARE(Digest::isDue(lastPosted, QDateTime(QDate(2025, 1, 8), time, Qt::LocalTime)), due);
}

void ChangesTest::digestText()
{
    // Builds events with nothing but a kind and a shared CVE, as the digest text here depends on
    // how many events of each kind there are.
    const auto of = [](std::initializer_list<ChangeKind> kinds) {
        QList<Change> changes;
        for (ChangeKind kind : kinds)
            changes.append(Change{kind, QStringLiteral("CVE-2025-0001"), {}, {}, {}, {}, {}, {}, {}});
        return changes;
    };
    // The two known exploited events are not adjacent in the input, yet they come out as one count
    // of 2.
    QCOMPARE(Digest::text(of({ChangeKind::knownExploited, ChangeKind::breakout, ChangeKind::knownExploited})),
             std::optional<QString>(QStringLiteral("Overnight: 2 newly known exploited, 1 breakout")));
    QCOMPARE(Digest::text(of({ChangeKind::newcomer, ChangeKind::epssJump, ChangeKind::epssJump})),
             std::optional<QString>(QStringLiteral("Overnight: 1 new on the list, 2 EPSS jumps")));
    // Climbs and departures alone give no text at all, rather than an "Overnight:" with nothing
    // after it.
    QCOMPARE(Digest::text(of({ChangeKind::climbed, ChangeKind::left})), std::nullopt);
}

// Runs the tests with a QCoreApplication, so no display is needed. The include after it brings in
// the moc output, which a Q_OBJECT class declared in a .cpp file requires.
QTEST_GUILESS_MAIN(ChangesTest)
#include "tst_changes.moc"

/*
 * Tests the texts and choices behind the today list: which empty state applies, where a loading
 * problem is told, which sections appear, and how rows, menus and toolbar buttons read. Pure
 * functions are called with plain values and their results compared, so no window is built. The
 * empty state chosen in one test is the input of others, which turn it into words or decide
 * whether it already tells the problem. Where numbers are formatted, a fixed locale is passed in.
 */
#include "fixtures.h"
#include "screens/brand.h"
#include "screens/labels.h"
#include "screens/todaylist.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;
using TodayList::EmptyState;

namespace {
// Fixed so that the grouping of digits does not follow the machine's settings: 1500 must read
// "1,500".
const QLocale english(QLocale::English, QLocale::UnitedStates);
}

class TodayListTest : public QObject
{
    Q_OBJECT

private slots:
    void header()
    {
        QCOMPARE(TodayList::sectionTitle(ListFilter::Rising), u"new, rising or hot"_s);
        QCOMPARE(TodayList::visibleCountText(1, english), std::optional<QString>(u"1 CVE"_s));
        QCOMPARE(TodayList::visibleCountText(24, english), std::optional<QString>(u"24 CVEs"_s));
        QCOMPARE(TodayList::visibleCountText(1500, english), std::optional<QString>(u"1,500 CVEs"_s));
        // Zero gives no text at all rather than "0 CVEs".
        QCOMPARE(TodayList::visibleCountText(0, english), std::nullopt);
    }

    // The rows pin an order of precedence. Loading wins, but only while the list is empty; then a
    // search text; then the Saved, Exploited and Watched filters with their own messages. After
    // those an empty list is told as `noPulse` or `emptyToday`, depending on `hasPulse`, and a
    // list that has entries gives `nothingHere`.
    void emptyState_data()
    {
        QTest::addColumn<bool>("listIsEmpty");
        QTest::addColumn<bool>("isLoading");
        QTest::addColumn<QString>("search");
        QTest::addColumn<ListFilter>("filter");
        QTest::addColumn<bool>("hasPulse");
        QTest::addColumn<EmptyState>("expected");

        QTest::newRow("first load") << true << true << u"x"_s << ListFilter::Saved << false
                                    << EmptyState::loading;
        // Loading is true here too, but the list already has entries, so the refresh does not
        // replace the answer the filter gives.
        QTest::newRow("loading with a list is not loading")
            << false << true << QString() << ListFilter::Rising << false << EmptyState::nothingHere;
        QTest::newRow("search beats the filter")
            << false << false << u"zzz"_s << ListFilter::Saved << false << EmptyState::noSearchResults;
        QTest::newRow("nothing saved")
            << false << false << QString() << ListFilter::Saved << false << EmptyState::nothingSaved;
        // The list is empty and no pulse came, yet the filter's own message wins over `noPulse`.
        QTest::newRow("none exploited")
            << true << false << QString() << ListFilter::Exploited << false << EmptyState::noneExploited;
        QTest::newRow("nothing rising")
            << false << false << QString() << ListFilter::Rising << false << EmptyState::nothingHere;
        QTest::newRow("no pulse") << true << false << QString() << ListFilter::All << false
                                  << EmptyState::noPulse;
        // A list came and holds nothing: that is what is said, not that none came.
        QTest::newRow("an empty day")
            << true << false << QString() << ListFilter::All << true << EmptyState::emptyToday;
        // Rising has no message of its own, so an empty list falls through to `emptyToday`;
        // compare "nothing rising", where the list has entries and the filter is what hides them.
        QTest::newRow("an empty day, rising")
            << true << false << QString() << ListFilter::Rising << true << EmptyState::emptyToday;
        QTest::newRow("loading over an empty day")
            << true << true << QString() << ListFilter::All << true << EmptyState::loading;
        QTest::newRow("nothing watched")
            << false << false << QString() << ListFilter::Watched << false << EmptyState::nothingWatched;
    }

    void emptyState()
    {
        QFETCH(bool, listIsEmpty);
        QFETCH(bool, isLoading);
        QFETCH(QString, search);
        QFETCH(ListFilter, filter);
        QFETCH(bool, hasPulse);
        QFETCH(EmptyState, expected);
        QCOMPARE(TodayList::emptyState(listIsEmpty, isLoading, search, filter, hasPulse), expected);
    }

    void problemShowsOnce()
    {
        const QString offline = u"You're offline. Showing the last pulse this device saw."_s;
        // No pulse: the headings keep quiet about the problem. The list's empty state says it
        // when it shows the missing pulse; when board items or saved CVEs fill the list, or it
        // shows another empty state, the card at its head says it instead.
        QCOMPARE(ProblemText::headingStatus(offline, offline, false), QString());
        // The empty state tells the problem only when it is showing and is `noPulse`. The three
        // lines after this one each break a condition: not showing, or showing another state.
        QVERIFY(ProblemText::emptyStateSaysIt(true, EmptyState::noPulse));
        QVERIFY(!ProblemText::emptyStateSaysIt(false, EmptyState::noPulse));
        QVERIFY(!ProblemText::emptyStateSaysIt(true, EmptyState::nothingSaved));
        QVERIFY(!ProblemText::emptyStateSaysIt(true, EmptyState::emptyToday));
        // The last argument says that the empty state already tells the problem, so the card stays
        // silent and the message is not given twice.
        QCOMPARE(ProblemText::cardProblem(offline, false, true), std::nullopt);
        // With no pulse and no empty state telling it, the card speaks. The stored message claims
        // the last pulse is showing, which is untrue here, so that sentence is exchanged.
        QCOMPARE(ProblemText::cardProblem(offline, false, false),
                 std::optional<QString>(u"You're offline. Today's list loads once you're back online."_s));
        QCOMPARE(ProblemText::cardProblem(std::nullopt, false, false), std::nullopt);
        // Only a status that equals the problem is blanked. A different status, such as loading,
        // stays even though a problem exists.
        QCOMPARE(ProblemText::headingStatus(u"loading the pulse…"_s, offline, false),
                 u"loading the pulse…"_s);
        QCOMPARE(ProblemText::headingStatus(u"no data yet"_s, std::nullopt, false), u"no data yet"_s);
        // A pulse on screen: the status is its age and the card tells why it may be old.
        QCOMPARE(ProblemText::headingStatus(u"updated 2h ago"_s, offline, true), u"updated 2h ago"_s);
        // With a pulse on screen the claim about the last pulse holds, so the message passes
        // through unchanged.
        QCOMPARE(ProblemText::cardProblem(offline, true, false), std::optional<QString>(offline));
        // A message that makes no claim about a shown pulse is returned as it is.
        QCOMPARE(ProblemText::withoutPulse(u"The service answered with an error."_s),
                 u"The service answered with an error."_s);
    }

    void emptyContent()
    {
        const QString offline = u"You're offline."_s;
        // For `noPulse` a given problem takes the place of the description; without one, the next
        // check expects the hint about the refresh key.
        QCOMPARE(TodayList::emptyContent(EmptyState::noPulse, QString(), offline).description, offline);
        // The parentheses around the braced value are needed: the preprocessor would otherwise
        // split the macro's arguments at the commas inside the braces.
        QCOMPARE(TodayList::emptyContent(EmptyState::noPulse, QString(), std::nullopt),
                 (TodayList::EmptyContent{u"No pulse yet"_s, u"waveform.path.ecg"_s,
                                          u"Press Ctrl+R to load today's list."_s}));
        // Offline with nothing shown: the message drops its claim that the last pulse is shown.
        QCOMPARE(TodayList::emptyContent(EmptyState::noPulse, QString(),
                                         u"You're offline. Showing the last pulse this device saw."_s)
                     .description,
                 u"You're offline. Today's list loads once you're back online."_s);
        // The problem is passed in but ignored, since a filter that matches nothing is not caused
        // by being offline.
        QCOMPARE(TodayList::emptyContent(EmptyState::nothingHere, QString(), offline),
                 (TodayList::EmptyContent{u"Nothing here right now"_s, u"list.number"_s,
                                          u"Try another filter."_s}));
        // An empty day: the card over the list says any problem, not the empty state too.
        QCOMPARE(TodayList::emptyContent(EmptyState::emptyToday, QString(), offline),
                 (TodayList::EmptyContent{
                     u"Nothing on today's list"_s, u"list.number"_s,
                     u"vexlo's list for today holds no CVE yet. Press Ctrl+R to look again."_s}));
        QCOMPARE(TodayList::emptyContent(EmptyState::nothingSaved, QString(), std::nullopt).title,
                 u"Nothing saved yet"_s);
        // The search text is repeated inside typographic quotes, so a comparison with straight
        // quotes would fail.
        QCOMPARE(TodayList::emptyContent(EmptyState::noSearchResults, u"log4j"_s, offline).title,
                 u"No Results for “log4j”"_s);
    }

    // Each row gives the counts a screen would have and the answers of three functions. The empty
    // state must stay away whenever another section fills the space: saved CVEs that are off the
    // list, or, under Watched, records without a CVE.
    void sections_data()
    {
        QTest::addColumn<ListFilter>("filter");
        QTest::addColumn<int>("visible");
        QTest::addColumn<int>("savedOffList");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("emptyState");
        QTest::addColumn<bool>("offListSection");
        QTest::addColumn<bool>("noCVEYet"); // with three records in the pulse

        // Nothing on the list is visible, but two saved CVEs off the list fill their own section,
        // so no empty state appears.
        QTest::newRow("saved, all off the list")
            << ListFilter::Saved << 0 << 2 << QString() << false << true << false;
        QTest::newRow("saved, nothing at all")
            << ListFilter::Saved << 0 << 0 << QString() << true << false << false;
        // Two saved CVEs are off the list here as well, but their section belongs to the Saved
        // filter and stays hidden under All.
        QTest::newRow("all, no search") << ListFilter::All << 5 << 2 << QString() << false << false << true;
        // A search hides the section of records without a CVE. The three records do not hold back
        // the empty state under All, as they do under Watched.
        QTest::newRow("all, searching") << ListFilter::All << 0 << 0 << u"x"_s << true << false << false;
        QTest::newRow("another filter")
            << ListFilter::Rising << 5 << 0 << QString() << false << false << false;
        // No CVE is visible, yet the three records count as content under this filter, so the
        // empty state stays away.
        QTest::newRow("watched, records only")
            << ListFilter::Watched << 0 << 0 << QString() << false << false << true;
        QTest::newRow("watched, searching")
            << ListFilter::Watched << 0 << 0 << u"x"_s << false << false << false;
    }

    void sections()
    {
        QFETCH(ListFilter, filter);
        QFETCH(int, visible);
        QFETCH(int, savedOffList);
        QFETCH(QString, search);
        QFETCH(bool, emptyState);
        QFETCH(bool, offListSection);
        QFETCH(bool, noCVEYet);
        // The last argument is the number of records without a CVE, the three that the table
        // assumes.
        QCOMPARE(TodayList::showsEmptyState(visible, filter, savedOffList, 3), emptyState);
        // Without a record beneath, an empty list says so whatever the filter.
        QCOMPARE(TodayList::showsEmptyState(visible, filter, savedOffList, 0),
                 visible == 0 && !offListSection);
        QCOMPARE(TodayList::showsSavedOffList(filter, savedOffList), offListSection);
        QCOMPARE(TodayList::showsNoCVEYet(filter, search, 3), noCVEYet);
        // With no records the section is hidden whatever the filter and search.
        QVERIFY(!TodayList::showsNoCVEYet(filter, search, 0));
    }

    void noCVEYetShowsFiveAtMost()
    {
        Pulse pulse;
        for (int i = 0; i < 7; ++i)
            pulse.tvi.append(TVIRecord{u"TVI-%1"_s.arg(i), {}, {}, {}, {}, {}, {}});
        const QList<TVIRecord> shown = TodayList::noCVEYetRecords(pulse);
        QCOMPARE(shown.size(), 5);
        // Seven records go in, TVI-0 to TVI-6. The last one shown is TVI-4, so the first five are
        // kept in their order.
        QCOMPARE(shown.last().tviID, u"TVI-4"_s);
        pulse.tvi.resize(2);
        // Fewer than five come back as they are, without padding.
        QCOMPARE(TodayList::noCVEYetRecords(pulse).size(), 2);
    }

    // Under the Watched filter: the records whose title, repository or description names a word.
    void noCVEYetUnderTheWatchedFilter()
    {
        Pulse pulse;
        // Nine records, of which only 1, 3 and 6 will match. Number 6 lies beyond the first five,
        // so it is found only if the records are filtered before the cut to five; cutting first
        // would lose it.
        for (int i = 0; i < 9; ++i)
            pulse.tvi.append(TVIRecord{u"TVI-%1"_s.arg(i), {}, u"Flaw %1"_s.arg(i), {}, {}, {}, {}});
        pulse.tvi[1].title = u"nginx worker crash"_s;
        pulse.tvi[3].repoName = u"acme/openssh-portable"_s;
        pulse.tvi[6].description = u"Affects nginx before 1.27"_s;
        const WatchMatcher matcher({u"nginx"_s, u"openssh"_s});
        QStringList ids;
        for (const TVIRecord& record : TodayList::noCVEYetRecords(pulse, ListFilter::Watched, matcher))
            ids.append(record.tviID);
        QCOMPARE(ids, (QStringList{u"TVI-1"_s, u"TVI-3"_s, u"TVI-6"_s}));
        // A matcher without words matches nothing, so the section is empty rather than showing
        // every record.
        QVERIFY(TodayList::noCVEYetRecords(pulse, ListFilter::Watched, WatchMatcher()).isEmpty());
        // Under All the matcher is ignored and only the cut applies: five of the nine.
        QCOMPARE(TodayList::noCVEYetRecords(pulse, ListFilter::All, matcher).size(), 5);
    }

    // Ranks are padded to two digits but never cut, so 123 keeps its three. The colour changes
    // between 3 and 4.
    void rank_data()
    {
        QTest::addColumn<qint64>("rank");
        QTest::addColumn<QString>("text");
        QTest::addColumn<AdaptiveColor>("colour");
        QTest::newRow("3") << qint64(3) << u"03"_s << Brand::ink;
        QTest::newRow("4") << qint64(4) << u"04"_s << Brand::quiet;
        QTest::newRow("7") << qint64(7) << u"07"_s << Brand::quiet;
        QTest::newRow("123") << qint64(123) << u"123"_s << Brand::quiet;
    }

    void rank()
    {
        QFETCH(qint64, rank);
        QFETCH(QString, text);
        QFETCH(AdaptiveColor, colour);
        QCOMPARE(CVERow::rankText(rank), text);
        QCOMPARE(CVERow::rankColour(rank), colour);
    }

    void rowAccessibility_data()
    {
        QTest::addColumn<TrendingCVE>("cve");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("value");

        // Sets every part that can be spoken, which fixes their order. The count of 1 also checks
        // the singular, and the score 9.75 is spoken with one decimal as 9.8.
        PulseItem full = Fixture::pulseItem(u"CVE-2025-1234"_s);
        full.signals24h = 1;
        full.severity = Severity::critical;
        full.cvss = 9.75;
        full.inKEV = true;
        full.momentum = Momentum::surging;
        QTest::newRow("everything")
            << Fixture::entry(3, full) << true
            << u"1 signal today, surging, critical, CVSS 9.8, known exploited, saved"_s;

        // An unknown severity and a missing score are left out of the sentence instead of being
        // read as unknown.
        PulseItem plain = Fixture::pulseItem(u"CVE-2025-1234"_s);
        plain.signals24h = 2500;
        QTest::newRow("unknown severity, no score")
            << Fixture::entry(3, plain) << false << u"2,500 signals today, steady"_s;

        // A CVE may carry a pulse item and a board item together; the hot-topic mark comes from
        // the board item while the signal count still comes from the pulse.
        HotItem hot = Fixture::hotItem(u"CVE-2025-1234"_s);
        hot.hotTopic = true;
        QTest::newRow("hot topic, said before saved")
            << Fixture::entry(3, plain, hot) << true << u"2,500 signals today, steady, hot topic, saved"_s;
    }

    void rowAccessibility()
    {
        QFETCH(TrendingCVE, cve);
        QFETCH(bool, saved);
        QFETCH(QString, value);
        // The label has only rank, ID and title, so it is the same for all rows of the table; what
        // varies belongs in the value.
        QCOMPARE(CVERow::accessibilityLabel(cve),
                 u"3. CVE-2025-1234. Remote code execution in a mail gateway"_s);
        QCOMPARE(CVERow::accessibilityValue(cve, saved, english), value);
    }

    void sparkline()
    {
        PulseItem item = Fixture::pulseItem(u"CVE-2025-1"_s);
        // One hourly figure is not enough for a line; two are the least that make the sparkline
        // appear.
        item.hourly = {4};
        QVERIFY(!CVERow::showsSparkline(Fixture::entry(1, item)));
        item.hourly = {4, 5};
        QVERIFY(CVERow::showsSparkline(Fixture::entry(1, item)));
        QCOMPARE(CVERow::sparklineColour(Fixture::entry(1, item)), Brand::quiet);
        item.momentum = Momentum::rising;
        QCOMPARE(CVERow::sparklineColour(Fixture::entry(1, item)), Brand::cyan);
        // An entry known only from the board has no pulse item and so no hourly figures to draw.
        QVERIFY(!CVERow::showsSparkline(Fixture::entry(1, std::nullopt, Fixture::hotItem(u"CVE-2025-1"_s))));
    }

    void tviRow()
    {
        QCOMPARE(TVIRow::tierColour(u"P0"_s), Brand::alert);
        QCOMPARE(TVIRow::tierColour(u"P1"_s), Brand::amber);
        // The tier is compared with its case: "p0" gets the quiet colour like any tier other than
        // P0 and P1.
        QCOMPARE(TVIRow::tierColour(u"p0"_s), Brand::quiet);
        QCOMPARE(TVIRow::tierColour(u"P2"_s), Brand::quiet);

        // A fixed instant, 480,000 hours or 20,000 days after the clock's epoch, so the age does
        // not depend on when the test runs.
        const Time now{std::chrono::hours(480000)};
        TVIRecord record;
        // A record without a detection time has no age, not an age of zero.
        QCOMPARE(TVIRow::ageText(record, now), std::nullopt);
        record.detectedAt = now - 5min;
        QCOMPARE(TVIRow::ageText(record, now), std::optional<QString>(u"5m · no CVE yet"_s));

        // Read as one element, in the order the row shows its parts; absent parts leave no gap.
        record.tviID = u"TVI-2025-0007"_s;
        record.tier = u"P0"_s;
        record.title = u"Auth bypass in a VPN portal"_s;
        QCOMPARE(TVIRow::accessibilityLabel(record, now),
                 u"TVI-2025-0007, P0, 5m · no CVE yet, Auth bypass in a VPN portal"_s);
        // Takes the age away and adds a repository: the label must close up where the age was and
        // put the repository last.
        record.detectedAt.reset();
        record.repoName = u"acme/portal"_s;
        QCOMPARE(TVIRow::accessibilityLabel(record, now),
                 u"TVI-2025-0007, P0, Auth bypass in a VPN portal, acme/portal"_s);
        QCOMPARE(SavedOffListRow::accessibilityLabel(u"CVE-1999-0001"_s), u"CVE-1999-0001, quiet today"_s);
    }

    void toolbar()
    {
        QCOMPARE(TodayList::mapButton(),
                 (TodayList::ToolbarButton{u"Pulse Map"_s, u"square.grid.3x3.square"_s}));
        QCOMPARE(TodayList::settingsButton(), (TodayList::ToolbarButton{u"Settings"_s, u"gearshape"_s}));
        QCOMPARE(TodayList::refreshButton().title, u"Refresh"_s);
        QCOMPARE(SectionLabel::accessibilityLabel(u"trending today"_s, u"24 CVEs"_s),
                 u"trending today, 24 CVEs"_s);
        // An empty detail adds neither a comma nor a space after the title.
        QCOMPARE(SectionLabel::accessibilityLabel(u"saved"_s, QString()), u"saved"_s);
    }

    void menus()
    {
        // The first entry is the one that changes with the saved state.
        QCOMPARE(CVEMenu::items(true).first().title, u"Remove from Saved"_s);
        QStringList titles;
        for (const MenuAction& action : CVEMenu::items(false))
            titles.append(action.title);
        QCOMPARE(titles, (QStringList{u"Save"_s, u"Open on Tarvik"_s, u"Copy CVE ID"_s, u"Share"_s}));
        // The swipe uses a shorter word than the menu for the same step, "Unsave" instead of
        // "Remove from Saved". The title and icon depend on the saved state, but the kind is
        // `toggleSaved` both ways.
        QCOMPARE(CVEMenu::swipe(true),
                 (MenuAction{u"Unsave"_s, u"bookmark.slash"_s, MenuAction::Kind::toggleSaved}));
        QCOMPARE(CVEMenu::swipe(false),
                 (MenuAction{u"Save"_s, u"bookmark"_s, MenuAction::Kind::toggleSaved}));
        QCOMPARE(CVEMenu::copiedToast(u"CVE-2025-12345"_s), u"Copied CVE-2025-12345"_s);
    }
};

QTEST_GUILESS_MAIN(TodayListTest)
#include "tst_todaylist.moc"

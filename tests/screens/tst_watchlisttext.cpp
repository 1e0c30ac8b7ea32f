/*
 * Tests the wording around the watch list: where a word was found, the line in the detail, the
 * short mark on a row, the empty state's hint and the texts for suggestions. It also checks the
 * rule that decides whether the filter bar needs one row or two. Each check passes plain values to
 * static functions, so no stored watch list is involved.
 */
#include "screens/todaylist.h"
#include "screens/watchlisttext.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestWatchListText : public QObject
{
    Q_OBJECT

private slots:
    void where_data()
    {
        QTest::addColumn<WatchHit>("hit");
        QTest::addColumn<QString>("where");
        // The fields after the word are, in order, title, number of reports, repository and
        // description. Places left out, or a report count of zero, do not appear in the text.
        QTest::newRow("title") << WatchHit{u"nginx"_s, true} << u"title"_s;
        QTest::newRow("one report") << WatchHit{u"nginx"_s, false, 1} << u"1 report"_s;
        QTest::newRow("title and reports") << WatchHit{u"nginx"_s, true, 2} << u"title, 2 reports"_s;
        QTest::newRow("record") << WatchHit{u"gitlab"_s, true, 0, true, true}
                                << u"title, repository, description"_s;
    }

    void where()
    {
        QFETCH(WatchHit, hit);
        QFETCH(QString, where);
        QCOMPARE(WatchListText::where(hit), where);
    }

    void detailAndRow()
    {
        const WatchMatch one{{WatchHit{u"nginx"_s, true, 2}}};
        QCOMPARE(WatchListText::detailLine(one), u"Matches your watch list: nginx (title, 2 reports)"_s);
        QCOMPARE(WatchListText::rowMark(one), u"nginx"_s);
        QCOMPARE(WatchListText::rowAccessibility(one), u"matches your watch list: nginx"_s);

        const WatchMatch three{
            {WatchHit{u"nginx"_s, true}, WatchHit{u"openssl"_s, false, 1}, WatchHit{u"debian"_s, false, 3}}};
        QCOMPARE(WatchListText::detailLine(three),
                 u"Matches your watch list: nginx (title), openssl (1 report), debian (3 reports)"_s);
        // A row has room for the first word only; the number counts the others, so three hits give
        // +2.
        QCOMPARE(WatchListText::rowMark(three), u"nginx +2"_s);
        QCOMPARE(WatchListText::rowAccessibility(three),
                 u"matches your watch list: nginx, openssl, debian"_s);

        // No hits give empty strings, not a prefix with nothing after it.
        QCOMPARE(WatchListText::detailLine({}), QString());
        QCOMPARE(WatchListText::rowMark({}), QString());
        QCOMPARE(WatchListText::countText(1, 0), u"1 word · 0 CVEs on today's list"_s);
    }

    void emptyStateHint()
    {
        using TodayList::EmptyState;
        // The last argument is the number of watch words. Zero asks the user to add some; with
        // three, the text says that none of them matched.
        const auto none = TodayList::emptyContent(EmptyState::nothingWatched, QString(), std::nullopt, 0);
        QCOMPARE(none.title, u"Nothing on today's list matches your watch list"_s);
        QCOMPARE(none.description,
                 u"Add the products, vendors or packages you run under Watch list in Settings (Ctrl+,)."_s);
        QCOMPARE(TodayList::emptyContent(EmptyState::nothingWatched, QString(), std::nullopt, 3).description,
                 u"None of your 3 watch words is in today's titles or reports. Add more under Watch list in "
                 u"Settings (Ctrl+,)."_s);
        QCOMPARE(TodayList::sectionTitle(ListFilter::Watched), u"on your watch list"_s);
    }

    // Five segments share the bar while every title fits its share; one that does not takes two rows.
    void filterRows_data()
    {
        QTest::addColumn<QList<double>>("widths");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("rows");
        QTest::newRow("all fit") << QList<double>{12, 30, 44, 30, 44} << 300.0 << 1;
        // Each of five segments gets 300 / 5 = 60. A title of 48 plus the 12 passed as padding
        // fills it exactly and still counts as fitting.
        QTest::newRow("exactly fits") << QList<double>{48, 48, 48, 48, 48} << 300.0 << 1;
        // Together the titles and padding need 186 + 60 = 246 of 300, but 70 + 12 = 82 exceeds one
        // share of 60. The widest title decides, not the sum.
        QTest::newRow("one too wide") << QList<double>{12, 30, 70, 30, 44} << 300.0 << 2;
        QTest::newRow("no titles") << QList<double>{} << 300.0 << 1;
    }

    void filterRows()
    {
        QFETCH(QList<double>, widths);
        QFETCH(double, width);
        QFETCH(int, rows);
        QCOMPARE(WatchListText::filterRows(widths, width, 12), rows);
    }

    void suggestionTexts()
    {
        QCOMPARE(WatchListText::suggestionDetail({u"CVE-2025-0001"_s}), u"CVE-2025-0001"_s);
        // The number counts the CVEs beyond the first, not all of them: two IDs give "1 more".
        QCOMPARE(WatchListText::suggestionDetail({u"CVE-2025-0001"_s, u"CVE-2025-0002"_s}),
                 u"CVE-2025-0001 and 1 more"_s);
        QCOMPARE(
            WatchListText::suggestionDetail({u"CVE-2025-0001"_s, u"CVE-2025-0002"_s, u"CVE-2025-0003"_s}),
            u"CVE-2025-0001 and 2 more"_s);
        // True means a package database was read but nothing matched; false means there was none
        // to read.
        QCOMPARE(WatchListText::noSuggestions(true), u"Nothing installed here is named on today's list."_s);
        QCOMPARE(WatchListText::noSuggestions(false),
                 u"No package database to read here (dpkg, rpm, pacman or Flatpak)."_s);
    }
};

QTEST_GUILESS_MAIN(TestWatchListText)
#include "tst_watchlisttext.moc"

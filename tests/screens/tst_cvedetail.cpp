/*
 * Checks the texts and decisions of the detail page for one CVE: which sections show, the header,
 * the momentum sentence, figures, facts, coverage, report rows, share text and the case without a
 * record page. Entries are built from fixtures with a pulse item, a board item or both left out,
 * then changed field by field to reach one rule at a time. Times are measured from a fixed now and
 * numbers use a fixed locale, so results depend neither on the clock nor on the machine. Tables in
 * the _data slots are run row by row.
 */
#include "fixtures.h"
#include "screens/cvedetail.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;
using Entry = std::optional<TrendingCVE>;

namespace {

// Grouped numbers such as "1,200" depend on the locale, so it is passed in and not taken from the
// system.
const QLocale english(QLocale::English, QLocale::UnitedStates);
const QString id = u"CVE-2025-1234"_s;

// A pulse in which only the length of the recent window is set; the sentence and the figures
// derive the earlier window from it.
Pulse pulseWithRecentHours(qint64 hours)
{
    Pulse pulse;
    pulse.recentHours = hours;
    return pulse;
}

// An entry at rank 1 with a pulse item and no board item, so the momentum comes from the item
// given here.
TrendingCVE withMomentum(Momentum momentum, bool isNew = false)
{
    PulseItem item = Fixture::pulseItem(id);
    item.momentum = momentum;
    item.isNew = isNew;
    return Fixture::entry(1, item);
}

// Passing std::nullopt makes an untitled report, which is different from one with an empty title.
Report report(const QString& reportID, std::optional<QString> title)
{
    Report r;
    r.id = reportID;
    r.title = std::move(title);
    return r;
}

} // namespace

class CVEDetailTest : public QObject
{
    Q_OBJECT

private slots:
    void sections()
    {
        using S = CVEDetail::Sections;
        // The five flags are compared as a whole, so a section that appears by mistake fails too.
        // Without an entry only the last flag is set.
        QCOMPARE(CVEDetail::sections(std::nullopt, true), (S{false, false, false, false, true}));
        // A pulse item alone: header, actions, momentum card and footer.
        QCOMPARE(CVEDetail::sections(Fixture::entry(1, Fixture::pulseItem(id)), true),
                 (S{true, false, false, false, false}));
        // With false as the second argument even a pulse item brings up no section.
        QCOMPARE(CVEDetail::sections(Fixture::entry(1, Fixture::pulseItem(id)), false), S{});

        HotItem board = Fixture::hotItem(id);
        QCOMPARE(CVEDetail::sections(Fixture::entry(1, std::nullopt, board), true),
                 (S{false, true, false, false, false}));
        // Reports and domains are filled together and raise the third and fourth flags; the board
        // item alone raised just the second.
        board.reports = {report(u"r"_s, std::nullopt)};
        board.domains = {u"example.com"_s};
        QCOMPARE(CVEDetail::sections(Fixture::entry(1, std::nullopt, board), true),
                 (S{false, true, true, true, false}));
    }

    void header()
    {
        // The rank is padded to two digits, 3 to "03", but a longer one is not cut. The share text
        // further down writes the same kind of rank without padding, as "#3".
        QCOMPARE(CVEDetail::rankText(3), u"#03 today"_s);
        QCOMPARE(CVEDetail::rankText(12), u"#12 today"_s);
        QCOMPARE(CVEDetail::rankText(123), u"#123 today"_s);

        const Time now{std::chrono::hours(480000)};
        HotItem board = Fixture::hotItem(id);
        // An entry that has no last-seen time gives no text at all, rather than an empty one.
        QCOMPARE(CVEDetail::lastSeenText(Fixture::entry(1, std::nullopt, board), now), std::nullopt);
        // Thirty seconds is under the smallest unit shown, so it reads "just now" and not as a
        // count.
        board.lastSeen = now - 30s;
        QCOMPARE(CVEDetail::lastSeenText(Fixture::entry(1, std::nullopt, board), now),
                 u"last seen just now"_s);
        board.lastSeen = now - 3h;
        QCOMPARE(CVEDetail::lastSeenText(Fixture::entry(1, std::nullopt, board), now), u"last seen 3h ago"_s);

        // A board item without a title leaves the identifier as the title: no title line.
        QVERIFY(!CVEDetail::showsTitle(Fixture::entry(1, std::nullopt, board)));
        QVERIFY(CVEDetail::showsTitle(Fixture::entry(1, Fixture::pulseItem(id))));
    }

    void momentumSentence_data()
    {
        QTest::addColumn<Entry>("cve");
        QTest::addColumn<qint64>("recentHours");
        QTest::addColumn<QString>("sentence");

        // The window before is 48 hours less the recent ones: 48 - 6 = 42. The item is also
        // surging, which shows that the new flag is looked at first.
        QTest::newRow("new wins over momentum") << Entry(withMomentum(Momentum::surging, true)) << qint64(6)
                                                << u"New today: it was quiet in the 42 hours before."_s;
        QTest::newRow("rising") << Entry(withMomentum(Momentum::rising)) << qint64(6)
                                << u"Rising: more attention in the last 6 hours than in the 42 before."_s;
        // 48 - 48 would leave 0 hours, so the result is raised to 1.
        QTest::newRow("before is at least 1")
            << Entry(withMomentum(Momentum::rising)) << qint64(48)
            << u"Rising: more attention in the last 48 hours than in the 1 before."_s;
        QTest::newRow("cooling") << Entry(withMomentum(Momentum::cooling)) << qint64(6)
                                 << u"Cooling: less attention in the last 6 hours than before."_s;
        QTest::newRow("cooling fast") << Entry(withMomentum(Momentum::coolingFast)) << qint64(6)
                                      << u"Cooling fast: the conversation has mostly moved on."_s;
        QTest::newRow("surging") << Entry(withMomentum(Momentum::surging)) << qint64(6)
                                 << u"Surging: far more attention in the last 6 hours than before."_s;
        // An entry known only from the board has no momentum, and the sentence falls back to the
        // steady one.
        QTest::newRow("no pulse item")
            << Entry(Fixture::entry(1, std::nullopt, Fixture::hotItem(id))) << qint64(6)
            << u"Steady: about as much attention as in the hours before."_s;
    }

    void momentumSentence()
    {
        QFETCH(Entry, cve);
        QFETCH(qint64, recentHours);
        QFETCH(QString, sentence);
        // The entry may be dereferenced without a check because each row of the table holds one.
        QCOMPARE(CVEDetail::momentumSentence(*cve, pulseWithRecentHours(recentHours)), sentence);
    }

    // Singular and plural follow the count, and the windows follow recentHours. The last check
    // takes the smallest qint64: 48 minus that value would not fit, so hoursBefore has to stop at
    // the largest one instead of overflowing.
    void figures()
    {
        PulseItem item = Fixture::pulseItem(id);
        item.signals24h = 1;
        item.recent = 1200;
        item.baseline = 3;
        using F = CVEDetail::Figure;
        QCOMPARE(CVEDetail::momentumFigures(item, pulseWithRecentHours(6), english),
                 (QList<F>{{u"1"_s, u"signal in 24 hours"_s},
                           {u"1,200"_s, u"in the last 6h"_s},
                           {u"3"_s, u"in the 42h before"_s}}));
        // 48 - 47 leaves 1, reached here by plain subtraction and not by the lower limit.
        QCOMPARE(CVEDetail::momentumFigures(item, pulseWithRecentHours(47), english).last().caption,
                 u"in the 1h before"_s);
        item.signals24h = 2;
        QCOMPARE(CVEDetail::momentumFigures(item, pulseWithRecentHours(6), english).first().caption,
                 u"signals in 24 hours"_s);
        // Any feed value keeps the arithmetic in range.
        QCOMPARE(CVEDetail::hoursBefore(pulseWithRecentHours(std::numeric_limits<qint64>::min())),
                 std::numeric_limits<qint64>::max());
    }

    void shareText_data()
    {
        QTest::addColumn<Entry>("cve");
        QTest::addColumn<QString>("text");

        PulseItem full = Fixture::pulseItem(id);
        full.title = u"Title"_s;
        full.severity = Severity::critical;
        full.cvss = 9.8;
        full.inKEV = true;
        // The descriptors keep a fixed order inside the parentheses: severity, score, known
        // exploited.
        QTest::newRow("every descriptor")
            << Entry(Fixture::entry(3, full))
            << u"CVE-2025-1234: Title (critical, CVSS 9.8, known exploited), #3 on vexlo today"_s;
        // A copy of the full item with severity and exploited flag taken back, so the score is the
        // only descriptor left and no stray comma may remain.
        PulseItem rounded = full;
        rounded.severity = Severity::unknown;
        rounded.inKEV = false;
        rounded.cvss = 7.25;
        QTest::newRow("score rounded half away from zero")
            << Entry(Fixture::entry(12, rounded)) << u"CVE-2025-1234: Title (CVSS 7.3), #12 on vexlo today"_s;
        PulseItem bare = Fixture::pulseItem(id);
        bare.title = u"Title"_s;
        QTest::newRow("no parentheses without descriptors")
            << Entry(Fixture::entry(5, bare)) << u"CVE-2025-1234: Title, #5 on vexlo today"_s;
        // Without an entry there is no title or rank, so the text is built from the identifier
        // alone. That is why shareText takes the identifier as a separate argument.
        QTest::newRow("no entry") << Entry() << u"CVE-2025-1234 on Tarvik"_s;
    }

    void shareText()
    {
        QFETCH(Entry, cve);
        QFETCH(QString, text);
        QCOMPARE(CVEDetail::shareText(cve, id), text);
    }

    void facts()
    {
        HotItem item = Fixture::hotItem(id);
        item.referencesToday = 12345;
        item.threatScore = 87;
        // The value is a fraction of 1 and is shown as a percentage with two decimals: 0.0312
        // becomes 3.12%.
        item.epss = 0.0312;
        item.inKEV = true;
        item.codeCount = 2;
        using F = CVEDetail::Fact;
        QCOMPARE(CVEDetail::attentionFacts(item, english).first(), (F{u"references"_s, u"12,345"_s, false}));
        // The order of the rows is tested as well, and the last field is true only for the known
        // exploited row.
        QCOMPARE(CVEDetail::riskFacts(item, english), (QList<F>{{u"tarvik threat"_s, u"87"_s, false},
                                                                {u"epss"_s, u"3.12%"_s, false},
                                                                {u"known exploited"_s, u"yes"_s, true},
                                                                {u"published code"_s, u"2"_s, false}}));
        QCOMPARE(CVEDetail::epssText(1), u"100.00%"_s);
        QCOMPARE(CVEDetail::epssText(0), u"0.00%"_s);
    }

    void coverage_data()
    {
        QTest::addColumn<QList<bool>>("titled");
        QTest::addColumn<QString>("trailing");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("dividerAfterLast");
        QTest::addColumn<std::optional<QString>>("more");

        // Only titled reports get a row; the others are counted below: 5 - 3 = 2 more. The divider
        // after the last row belongs to that extra line, so it goes away when everything is
        // titled.
        QTest::newRow("3 of 5 titled") << QList<bool>{true, false, true, false, true} << u"5 items"_s << 3
                                       << true << std::optional<QString>(u"+ 2 more posts"_s);
        QTest::newRow("all titled") << QList<bool>{true, true, true, true, true} << u"5 items"_s << 5 << false
                                    << std::optional<QString>();
        // With no titled report there are no rows at all, yet the count and the divider remain,
        // and both texts use the singular.
        QTest::newRow("one untitled")
            << QList<bool>{false} << u"1 item"_s << 0 << true << std::optional<QString>(u"+ 1 more post"_s);
    }

    void coverage()
    {
        QFETCH(QList<bool>, titled);
        QFETCH(QString, trailing);
        QFETCH(int, rows);
        QFETCH(bool, dividerAfterLast);
        QFETCH(std::optional<QString>, more);
        HotItem item = Fixture::hotItem(id);
        // The index serves as the identifier, so the reports of one item stay distinct.
        for (qsizetype i = 0; i < titled.size(); ++i)
            item.reports.append(
                report(QString::number(i), titled[i] ? std::optional<QString>(u"T"_s) : std::nullopt));
        const CVEDetail::Coverage c = CVEDetail::coverage(item, english);
        QCOMPARE(c.trailing, trailing);
        QCOMPARE(c.shown.size(), rows);
        QCOMPARE(c.dividerAfterLast, dividerAfterLast);
        QCOMPARE(c.more, more);
    }

    void reportRow()
    {
        const Time now{std::chrono::hours(480000)};
        // A report with nothing but an identifier: the title falls back to a word, the meta line
        // holds only the kind, and without a URL there is no hint.
        Report r = report(u"1"_s, std::nullopt);
        QCOMPARE(ReportRow::title(r), u"Untitled"_s);
        QCOMPARE(ReportRow::meta(r, now), QStringList{u"link"_s});
        QCOMPARE(ReportRow::accessibilityHint(r), QString());
        r.kind = Report::Kind::post;
        r.domain = u"example.com"_s;
        r.label = u"Example News"_s;
        r.publishedAt = now - 2h;
        r.url = QUrl(u"https://example.com/a"_s);
        // The first part has no dot and the later ones carry their own. The label is preferred to
        // the domain, which shows only once the label is reset.
        QCOMPARE(ReportRow::meta(r, now), (QStringList{u"post"_s, u"· Example News"_s, u"· 2h"_s}));
        r.label.reset();
        QCOMPARE(ReportRow::meta(r, now).at(1), u"· example.com"_s);
        QCOMPARE(ReportRow::symbol(r), u"bubble.left"_s);
        QCOMPARE(ReportRow::accessibilityHint(r), u"Opens the article"_s);
        // One element: the title and the meta parts without their separating dots.
        QCOMPARE(ReportRow::accessibilityLabel(r, now), u"Untitled, post, example.com, 2h"_s);
        QCOMPARE(PublisherLogo::initial(u"example.com"_s), u"E"_s);
        QCOMPARE(PublisherLogo::initial(QString()), QString());
    }

    // What a row shows of its domain and whether it offers its link; the row itself always stays.
    void reportRowLinks_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QString>("shownDomain");
        QTest::addColumn<bool>("offered");

        QTest::newRow("plain") << u"https://example.com/a"_s << u"example.com"_s << u"example.com"_s << true;
        // The second letter is a Cyrillic one among Latin letters, so the host is shown in its
        // xn-- form. The link is still offered; only the display changes.
        QTest::newRow("look-alike host")
            << u"https://xn--pypal-4ve.com/login"_s << u"p\u0430ypal.com"_s << u"xn--pypal-4ve.com"_s << true;
        // A host with letters of one script is shown as written, even outside ASCII.
        QTest::newRow("one-script host")
            << u"https://b\u00FCcher.de/x"_s << u"b\u00FCcher.de"_s << u"b\u00FCcher.de"_s << true;
        // Without the two slashes "evil.test" is part of the path and not a host, so there is
        // nothing to offer.
        QTest::newRow("no host") << u"http:evil.test/x"_s << QString() << QString() << false;
        QTest::newRow("empty host") << u"http:///etc/passwd"_s << QString() << QString() << false;
        // The address has 70,020 characters. Its host is fine and the domain is still shown, but
        // the length alone withdraws the link.
        QTest::newRow("longer than the bound") << u"https://example.com/"_s + QString(70000, u'a')
                                               << u"example.com"_s << u"example.com"_s << false;
    }

    void reportRowLinks()
    {
        QFETCH(QString, url);
        QFETCH(QString, domain);
        QFETCH(QString, shownDomain);
        QFETCH(bool, offered);
        const Time now{std::chrono::hours(480000)};
        Report r = report(u"1"_s, u"Title"_s);
        r.url = QUrl(url, QUrl::StrictMode);
        // An empty cell stands for a report without a domain, so the field is left unset instead
        // of being set to an empty text.
        if (!domain.isEmpty())
            r.domain = domain;
        const QStringList expectedMeta =
            shownDomain.isEmpty() ? QStringList{u"link"_s} : QStringList{u"link"_s, u"· "_s + shownDomain};
        QCOMPARE(ReportRow::meta(r, now), expectedMeta);
        QCOMPARE(ReportRow::accessibilityLabel(r, now),
                 shownDomain.isEmpty() ? u"Title, link"_s : u"Title, link, "_s + shownDomain);
        QCOMPARE(ReportRow::link(r), offered ? r.url : std::nullopt);
        // The hint must go with the link: a row that opens nothing may not announce that it does.
        QCOMPARE(ReportRow::accessibilityHint(r).isEmpty(), !offered);
        // A label of the service's own is free text, not a host.
        r.label = u"p\u0430ypal news"_s;
        // The label replaces the domain in all rows, also where there was none. value(1) gives an
        // empty text if the part is missing, so the comparison fails without reading past the end.
        QCOMPARE(ReportRow::meta(r, now).value(1), u"· p\u0430ypal news"_s);
    }

    void publisherChip()
    {
        QCOMPARE(PublisherLogo::text(u"\u0430pple.com"_s), u"xn--pple-43d.com"_s);
        // The initial is read from what the chip shows: a Cyrillic "А" would pass for a Latin one.
        QCOMPARE(PublisherLogo::initial(u"\u0430pple.com"_s), u"X"_s);
        // The conversion works both ways: a host that arrives in its xn-- form is shown decoded
        // when its letters raise no doubt, and the initial follows the decoded text.
        QCOMPARE(PublisherLogo::text(u"xn--bcher-kva.de"_s), u"b\u00FCcher.de"_s);
        QCOMPARE(PublisherLogo::initial(u"xn--bcher-kva.de"_s), u"B"_s);
    }

    void offListAndButtons()
    {
        QCOMPARE(CVEDetail::offListText(id, true), u"Nobody is writing about CVE-2025-1234 right now. It "
                                                   u"stays in Saved, and if alerts are on you'll hear "
                                                   u"when it heats up."_s);
        QCOMPARE(CVEDetail::offListText(id, false),
                 u"Nobody is writing about CVE-2025-1234 right now. Its full record is on Tarvik."_s);
        // When saved, the toolbar names what a press will do, while the button on the page names
        // the present state. Unsaved, the two are the same.
        QCOMPARE(CVEDetail::toolbarSave(true).title, u"Remove from Saved"_s);
        QCOMPARE(CVEDetail::actionSave(true), (CVEDetail::Button{u"Saved"_s, u"bookmark.fill"_s}));
        QCOMPARE(CVEDetail::toolbarSave(false), (CVEDetail::Button{u"Save"_s, u"bookmark"_s}));
        // Both read "Save" while unsaved; the toggle says whose it is.
        QCOMPARE(CVEDetail::actionSaveAccessibilityLabel(false, id), u"Save CVE-2025-1234"_s);
        QCOMPARE(CVEDetail::actionSaveAccessibilityLabel(true, id), u"Saved CVE-2025-1234"_s);
    }

    void sharing()
    {
        QCOMPARE(CVEDetail::copyShareText().title, u"Copy Share Text"_s);
        QCOMPARE(CVEDetail::copyLink().title, u"Copy Link"_s);
        const QUrl url(u"https://example.com/cve/CVE-2025-1234"_s);
        // The link follows the text after one blank; without a URL the text stands alone and has
        // no trailing blank.
        QCOMPARE(CVEDetail::sharedText(std::nullopt, id, url),
                 u"CVE-2025-1234 on Tarvik https://example.com/cve/CVE-2025-1234"_s);
        QCOMPARE(CVEDetail::sharedText(std::nullopt, id, std::nullopt), u"CVE-2025-1234 on Tarvik"_s);
        // A copied address shows its host as the rows do.
        const QUrl lookAlike(u"https://p\u0430ypal.com/cve/CVE-2025-1234"_s);
        QCOMPARE(CVEDetail::linkText(lookAlike), u"https://xn--pypal-4ve.com/cve/CVE-2025-1234"_s);
        QCOMPARE(CVEDetail::sharedText(std::nullopt, id, lookAlike),
                 u"CVE-2025-1234 on Tarvik https://xn--pypal-4ve.com/cve/CVE-2025-1234"_s);
    }

    // An identifier that cannot form the record's address: nothing to open, copied without a link.
    void withoutRecordPage_data()
    {
        QTest::addColumn<QString>("cveID");
        QTest::addColumn<bool>("hasPage");
        QTest::addColumn<QString>("toast");
        QTest::newRow("canonical") << id << true << u"Copied the share text and link for CVE-2025-1234"_s;
        QTest::newRow("a blank") << u"CVE 1"_s << false
                                 << u"Copied the share text for CVE 1. It has no Tarvik link."_s;
        // Put into an address, the slashes and the ".." would lead to another path, so such an
        // identifier has no page.
        QTest::newRow("a slash") << u"CVE-1/../x"_s << false
                                 << u"Copied the share text for CVE-1/../x. It has no Tarvik link."_s;
    }

    void withoutRecordPage()
    {
        QFETCH(QString, cveID);
        QFETCH(bool, hasPage);
        QFETCH(QString, toast);
        QCOMPARE(CVEDetail::hasRecordPage(cveID), hasPage);
        // The flag is passed in and not worked out again, so the message can match what was really
        // copied.
        QCOMPARE(CVEDetail::sharedToast(cveID, hasPage), toast);
        QCOMPARE(CVEDetail::recordUnavailableDescription(),
                 u"Unavailable: this identifier has no page on Tarvik"_s);
    }

    void combinedElements()
    {
        QCOMPARE(CVEDetail::figureAccessibilityLabel({u"1,234"_s, u"signals today"_s}),
                 u"1,234, signals today"_s);
        // The name is read in lower case and before the value, whereas a figure has its value
        // first. The flag of the fact does not enter the text.
        QCOMPARE(CVEDetail::factAccessibilityLabel({u"Known Exploited"_s, u"yes"_s, true}),
                 u"known exploited, yes"_s);
    }
};

// Supplies a main with a core application only, so the run needs no display. The moc file is
// included afterwards because the class with Q_OBJECT is defined in this source and not in a
// header.
QTEST_GUILESS_MAIN(CVEDetailTest)
#include "tst_cvedetail.moc"

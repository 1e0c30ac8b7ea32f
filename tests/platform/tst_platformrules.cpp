// The Linux platform layer's own rules, without a bus: hand-over links, the on-disk
// search index, the background scheduler in virtual time, the published activity, notification
// hints and the tray's keep-running rule.

#include "integrations/commandline.h"
#include "manualclock.h"
#include "modelfixture.h"
#include "platform/linux/applicationadaptor.h"
#include "platform/linux/dbusnotificationcenter.h"
#include "platform/linux/disksearchindex.h"
#include "platform/linux/singleinstance.h"
#include "platform/linux/tray.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The identifier fills three places, including the keywords, so a search for "cve" finds each item
// built here whatever its description says. Passing std::nullopt as the expiry makes an item that
// stays however far the clock moves.
SearchableItem trendingItem(const QString& id, const QString& description, std::optional<Time> expires)
{
    return SearchableItem{id,
                          SearchDomain::trending(),
                          id,
                          description,
                          QStringList{id, u"CVE"_s, u"vulnerability"_s, u"critical"_s, u"example.com"_s},
                          expires};
}

// Order and duplicates are kept, so comparing the result with a list checks the ranking and would
// also show an item returned twice.
QStringList ids(const QList<SearchableItem>& items)
{
    QStringList result;
    for (const SearchableItem& item : items)
        result.append(item.identifier);
    return result;
}

} // namespace

class PlatformRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs these by name: the slot ending in _data runs first, and the slot without the
    // suffix then runs once for each row it added.
    void forwardedLink_data();
    void forwardedLink();

    void searchMatching_data();
    void searchMatching();
    void searchIndexKeepsItsItemsOnDiskAndHidesExpiredOnes();
    void searchIndexRewriteReplacesByDomainAndIdentifier();
    void searchIndexRewriteOfTheSameItemsLeavesTheFile();
    void unreadableIndexFileCountsAsEmpty();

    void activityOfTheDetailPage();
    void notificationBodyAndHints();
    void trayIsAShortcutThatKeepsNothingRunning();
};

void PlatformRules::forwardedLink_data()
{
    // The column names and types must agree with the QFETCH calls in forwardedLink(), which look
    // the values up by name at run time.
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("expected"); // empty: nothing, the window only comes up
    QTest::newRow("identifier") << u"vexlo open cve-2025-1234"_s << u"vexlo://cve/cve-2025-1234"_s;
    QTest::newRow("link as given") << u"vexlo open vexlo://saved"_s << u"vexlo://saved"_s;
    // The slash has to arrive as %2F. Left as it is, "a/b" would read as two path segments, and
    // the identifier would be cut at "a".
    QTest::newRow("slash stays in one segment") << u"vexlo open a/b"_s << u"vexlo://cve/a%2Fb"_s;
    QTest::newRow("map") << u"vexlo map"_s << u"vexlo://map"_s;
    QTest::newRow("bare program") << u"vexlo"_s << QString();
}

void PlatformRules::forwardedLink()
{
    QFETCH(QString, arguments);
    QFETCH(QString, expected);
    // Splitting at single spaces stands in for the shell, with the program name as the first
    // element: "vexlo open a/b" becomes three arguments. A row therefore can't hold an argument
    // with a space in it.
    const CommandLine::Parsed parsed = CommandLine::parse(arguments.split(u' '));
    // QVERIFY leaves the function on failure, so the dereference below is reached only when there
    // is an invocation.
    QVERIFY(parsed.invocation);
    QCOMPARE(SingleInstance::forwardedLink(*parsed.invocation).value_or(QString()), expected);
}

void PlatformRules::searchMatching_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("matches");
    QTest::newRow("identifier, any case") << u"cve-2025-1234"_s << true;
    QTest::newRow("word of the description") << u"GATEWAY"_s << true;
    QTest::newRow("publisher keyword") << u"example.com"_s << true;
    // Both words stand in the description "Mail gateway RCE", in another case. In the next row
    // "gateway" is found but "printer" is not, and one miss is enough to reject the item.
    QTest::newRow("every term must match") << u"gateway rce"_s << true;
    QTest::newRow("one term missing") << u"gateway printer"_s << false;
    // With no word to look for, the rule that every term must match would hold for any item. These
    // two rows pin the opposite: an empty or blank query matches nothing.
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blanks") << u"   "_s << false;
}

void PlatformRules::searchMatching()
{
    QFETCH(QString, query);
    QFETCH(bool, matches);
    const SearchableItem item =
        trendingItem(u"CVE-2025-1234"_s, u"Mail gateway RCE\n#1 on vexlo today · critical"_s, std::nullopt);
    QCOMPARE(DiskSearchIndex::matches(item, DiskSearchIndex::terms(query)), matches);
}

void PlatformRules::searchIndexKeepsItsItemsOnDiskAndHidesExpiredOnes()
{
    QTemporaryDir dir;
    // QTemporaryDir creates only its own directory, so "nested" does not exist yet and addItems()
    // has to succeed regardless.
    const QString path = dir.path() + u"/nested/SearchIndex.json"_s;
    Time now = ManualClock::defaultStart();
    // The clock reads now by reference, so moving now further down changes the time an already
    // opened index sees. For the same reason now has to outlive both indexes.
    const auto clock = [&now] { return now; };
    {
        DiskSearchIndex index(path, clock);
        QVERIFY(QCoro::waitFor(index.addItems({trendingItem(u"CVE-2025-0001"_s, u"gateway"_s, now + 10s),
                                               SearchableItem{u"CVE-2025-0002"_s,
                                                              SearchDomain::saved(),
                                                              u"CVE-2025-0002"_s,
                                                              u"Saved in vexlo"_s,
                                                              {u"CVE-2025-0002"_s, u"CVE"_s},
                                                              std::nullopt}})));
    }
    // A new process answers from the file before it has fetched anything.
    DiskSearchIndex reopened(path, clock);
    QCOMPARE(ids(reopened.search({u"cve"_s})), (QStringList{u"CVE-2025-0001"_s, u"CVE-2025-0002"_s}));
    // This puts the clock exactly on the expiry of CVE-2025-0001, start plus 10 s. The item must
    // already be gone at that instant, not one tick later, both from searches and from lookup by
    // identifier.
    now += 10s;
    QCOMPARE(ids(reopened.search({u"cve"_s})), QStringList{u"CVE-2025-0002"_s});
    QVERIFY(!reopened.item(u"CVE-2025-0001"_s));
    QVERIFY(reopened.item(u"CVE-2025-0002"_s));
    // The first list can't be terms here, as no item contains both identifiers; it names the
    // candidates, and "saved" is the term. CVE-2025-0002 has that word in its description, while
    // CVE-2025-0001 has expired by now.
    QCOMPARE(ids(reopened.search({u"CVE-2025-0001"_s, u"CVE-2025-0002"_s}, {u"saved"_s})),
             QStringList{u"CVE-2025-0002"_s});
}

void PlatformRules::searchIndexRewriteReplacesByDomainAndIdentifier()
{
    QTemporaryDir dir;
    DiskSearchIndex index(dir.path() + u"/index.json"_s, [] { return ManualClock::defaultStart(); });
    QCoro::waitFor(index.addItems(
        {trendingItem(u"CVE-2025-0001"_s, u"old"_s, std::nullopt), SearchableItem{u"CVE-2025-0002"_s,
                                                                                  SearchDomain::saved(),
                                                                                  u"CVE-2025-0002"_s,
                                                                                  u"Saved in vexlo"_s,
                                                                                  {},
                                                                                  std::nullopt}}));
    QCoro::waitFor(index.deleteItems({SearchDomain::trending()}));
    // The saved item has no keywords, so "cve" reaches it through its identifier text. It also
    // shows that deleting one domain leaves the items of another alone.
    QCOMPARE(ids(index.search({u"cve"_s})), QStringList{u"CVE-2025-0002"_s});
    // The same identifier added again replaces the older item instead of showing twice.
    QCoro::waitFor(index.addItems({trendingItem(u"CVE-2025-0002"_s, u"now trending"_s, std::nullopt)}));
    // The older item was in the saved domain and the new one is trending, so an identifier is
    // unique across the whole index, not within a domain, and the later addition wins.
    QCOMPARE(index.search({u"cve"_s}).size(), 1);
    QCOMPARE(index.item(u"CVE-2025-0002"_s)->domain, SearchDomain::trending());
}

// Each list refresh deletes the trending items and adds them again: one write at most, none when
// the list did not change; a deletion alone still reaches the file.
void PlatformRules::searchIndexRewriteOfTheSameItemsLeavesTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.path() + u"/index.json"_s;
    const auto clock = [] { return ManualClock::defaultStart(); };
    // The inode tells whether the file was replaced: a new file put at the path has another
    // number, while writing in place would keep it. The test thus depends on the index replacing
    // its file. Zero means that there is no file.
    const auto inode = [&path] {
        struct stat info
        {
        };
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : ino_t(0);
    };
    const QList<SearchableItem> items{trendingItem(u"CVE-2025-0001"_s, u"gateway"_s, std::nullopt),
                                      trendingItem(u"CVE-2025-0002"_s, u"router"_s, std::nullopt)};
    {
        DiskSearchIndex index(path, clock);
        QVERIFY(QCoro::waitFor(index.addItems(items)));
    }
    const ino_t written = inode();
    // Without this, two failed stat calls would compare as equal below and pass for an untouched
    // file.
    QVERIFY(written != 0);
    {
        DiskSearchIndex index(path, clock);
        QVERIFY(QCoro::waitFor(index.deleteItems({SearchDomain::trending()})));
        QVERIFY(QCoro::waitFor(index.addItems(items)));
        // Gives a postponed write its turn. Otherwise the inode could be unchanged merely because
        // the write was still waiting.
        QCoreApplication::processEvents();
        QCOMPARE(inode(), written);

        QVERIFY(QCoro::waitFor(index.deleteItems({SearchDomain::trending()})));
        // The deletion is written later, from the event loop, so the check is repeated while
        // events are processed until the inode changes or the time runs out.
        QTRY_VERIFY(inode() != written);
        QVERIFY(DiskSearchIndex(path, clock).search({u"cve"_s}).isEmpty());
        // Puts the items back for the next block. With an empty file, its deletion would have
        // nothing to remove and the last check would prove nothing.
        QVERIFY(QCoro::waitFor(index.addItems(items)));
    }
    // A deletion the event loop had no turn to write is written as the index goes.
    {
        DiskSearchIndex index(path, clock);
        QVERIFY(QCoro::waitFor(index.deleteItems({SearchDomain::trending()})));
    }
    // A fresh index knows only what is on disk. Had the pending deletion been lost, both items
    // would turn up here.
    QVERIFY(DiskSearchIndex(path, clock).search({u"cve"_s}).isEmpty());
}

void PlatformRules::unreadableIndexFileCountsAsEmpty()
{
    QTemporaryDir dir;
    const QString path = dir.path() + u"/index.json"_s;
    // Three ways to be unreadable: no JSON at all, a different version number, and the accepted
    // version with an expiry of the wrong type. Only the last holds an item, and its identifier
    // "X" would match the search for "x" if it were let in.
    for (const QByteArray& bytes :
         {QByteArray("not json"), QByteArray(R"({"version":2,"items":[]})"),
          QByteArray(R"({"version":1,"items":[{"identifier":"X","expires":"soon"}]})")}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        // Closing flushes the bytes, so that the index opened next reads them all.
        file.close();
        DiskSearchIndex index(path, [] { return ManualClock::defaultStart(); });
        QVERIFY2(index.search({u"x"_s}).isEmpty(), bytes.constData());
    }
    // The file still holds the last bad content. Adding must work on top of it, and the count of 1
    // after reopening shows that the rejected "X" was not carried over.
    DiskSearchIndex index(path, [] { return ManualClock::defaultStart(); });
    QVERIFY(QCoro::waitFor(index.addItems({trendingItem(u"CVE-2025-0001"_s, u"x"_s, std::nullopt)})));
    QCOMPARE(DiskSearchIndex(path, [] { return ManualClock::defaultStart(); }).search({u"x"_s}).size(), 1);
}

void PlatformRules::activityOfTheDetailPage()
{
    QVERIFY(ApplicationAdaptor::activity(std::nullopt).isEmpty());
    const QVariantMap activity = ApplicationAdaptor::activity(u"CVE-2025-1234"_s);
    QCOMPARE(activity.value(u"type"_s).toString(), u"io.vexlo.ios.cve"_s);
    QCOMPARE(activity.value(u"title"_s).toString(), u"CVE-2025-1234"_s);
    // The whole map is compared, so an additional key in userInfo fails the test too, whereas the
    // web address is checked only for its path.
    QCOMPARE(activity.value(u"userInfo"_s).toMap(), (QVariantMap{{u"cve"_s, u"CVE-2025-1234"_s}}));
    QVERIFY(activity.value(u"webpageURL"_s).toString().contains(u"/cve/CVE-2025-1234"_s));
}

void PlatformRules::notificationBodyAndHints()
{
    // The ampersand has to be escaped before the other characters or in the same pass; done
    // afterwards, "&lt;" would turn into "&amp;lt;".
    QCOMPARE(DBusNotificationCenter::markupEscaped(u"<b>x</b> & <a href=\"y\">"_s),
             u"&lt;b&gt;x&lt;/b&gt; &amp; &lt;a href=&quot;y&quot;&gt;"_s);
    NotificationCenter::Content content{u"t"_s, u"b"_s, true, u"vexlo"_s, {}};
    const QVariantMap full =
        DBusNotificationCenter::hints(content, {.banner = true, .list = true, .sound = true});
    QCOMPARE(full.value(u"sound-name"_s).toString(), u"message-new-instant"_s);
    QCOMPARE(full.value(u"x-vexlo-thread"_s).toString(), u"vexlo"_s);
    QCOMPARE(full.value(u"desktop-entry"_s).toString(), u"io.vexlo.Vexlo"_s);
    QVERIFY(!full.contains(u"transient"_s));
    // The content is the same as before, so each difference comes from the presentation options:
    // no sound replaces the sound name with suppress-sound, and not being listed adds transient,
    // which is left out entirely otherwise.
    const QVariantMap quiet =
        DBusNotificationCenter::hints(content, {.banner = true, .list = false, .sound = false});
    QVERIFY(!quiet.contains(u"sound-name"_s));
    QCOMPARE(quiet.value(u"suppress-sound"_s).toBool(), true);
    QCOMPARE(quiet.value(u"transient"_s).toBool(), true);
}

void PlatformRules::trayIsAShortcutThatKeepsNothingRunning()
{
    ModelRig rig;
    AppModel& model = rig.make();
    model.setAlerts({.savedHeatingUp = true, .exploitedInTopTen = false, .newNumberOne = false});
    int presented = 0;
    int quits = 0;
    // The callbacks only count, so triggering Quit below does not end the test process.
    TrayController tray(model, nullptr, {[&] { ++presented; }, [&] { ++quits; }});
    // Alerts keep nothing running: closing the window quits whatever is switched on.
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    // The opposite of the first setting, so between the two checks each of the three alerts has
    // been on once.
    model.setAlerts({.savedHeatingUp = false, .exploitedInTopTen = true, .newNumberOne = true});
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());

    QStringList titles;
    for (QAction* action : tray.menu()->actions()) {
        if (action->isSeparator())
            continue;
        // Titles are collected in menu order with separators left out. Refresh is checked for its
        // place but not triggered.
        titles.append(action->text());
        if (action->text() == u"Open vexlo"_s || action->text() == u"Quit"_s)
            action->trigger();
    }
    QCOMPARE(titles, (QStringList{u"Open vexlo"_s, u"Refresh"_s, u"Quit"_s}));
    QCOMPARE(presented, 1);
    QCOMPARE(quits, 1);
}

// The tray's QMenu is a widget and needs a QApplication, which this macro creates when Qt Widgets
// is enabled. The moc include after it is needed because the Q_OBJECT class is defined in a source
// file.
QTEST_MAIN(PlatformRules)
#include "tst_platformrules.moc"

/*
 * Seeds a history database with hourly CVE lists, opens the real QML window over it, and checks
 * what the window tells a returning user: the changes since the last look, the digest's link and
 * switch, and why a CVE gets attention. A test builds a rig with the wanted history and last look,
 * and in most cases then shows the window. Checks read both the models behind the window and the
 * items on screen. Time comes from a clock the tests control, so stored looks can be compared for
 * exact equality. Checks that wait run the event loop, since the window is updated through it.
 */
#include "history/historystore.h"
#include "modelfixture.h"
#include "screens/links.h"
#include "screens/qml/sincelastlookmodel.h"
#include "screens/qml/urlopener.h"
#include "screens/qml/whytrendingmodel.h"
#include "screens/qml/window.h"
#include "screens/qml/windowmodel.h"

#include <private/qguiapplication_p.h>
#include <QAccessible>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Reports success and opens nothing, so following a link in a test starts no browser.
struct NoOpener final : UrlOpener
{
    bool open(const QUrl&) override { return true; }
};

QString id(int n)
{
    return u"CVE-2025-%1"_s.arg(n);
}

// A day of hours, each hour's list from `list`.
void record(HistoryStore& store, Time from, Time to, const std::function<QList<Fixture::Item>(Time)>& list)
{
    // `to` itself is left out, so the rig passes now + 1h to get the current hour in as well: 30
    // kept hours give 31 lists.
    for (Time hour = from; hour < to; hour += 1h) {
        const Pulse pulse = Pulse::decode(Fixture::pulseJSON(hour, list(hour)), hour).value();
        // Each hour must be stored as new; any other outcome fails the test here instead of
        // leaving a gap that would show up later as a wrong count of changes.
        QCOMPARE(store.record(pulse, TrendingCVE::merge(&pulse, nullptr)), HistoryStore::Outcome::recorded);
    }
}

// Searches the visual tree depth first, so it also reaches delegates that are not QObject children
// of the window. A hidden item ends the search of its branch, so null means either that no such
// item exists or that it is not showing; tests rely on this for both presence and absence.
QQuickItem* shownUnder(QQuickItem* item, const QString& name)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = shownUnder(child, name))
            return found;
    return nullptr;
}

// One window over a model whose history holds the last 30 hours, in virtual time.
struct ChangesRig
{
    ModelRig model;
    NoOpener opener;
    // Declared after the model and the opener, which it refers to, so that it is destroyed before
    // them.
    std::unique_ptr<WindowHost> host;
    Time now{};

    // Eight CVEs all along; with `changes`, CVE-2025-1003 becomes known exploited ten hours ago
    // and six newcomers arrive eight hours ago.
    explicit ChangesRig(bool changes, std::optional<std::chrono::hours> away, std::chrono::hours kept = 30h)
    {
        now = HistoryStore::hourOf(model.clock.now());
        const QString path = model.home.filePath(u"data/vexlo/history.sqlite"_s);
        {
            // The block closes this store before the recorder below opens the same database file.
            HistoryStore store(path, [this] { return now; });
            record(store, now - kept, now + 1h, [&](Time hour) {
                QList<Fixture::Item> items;
                // The figures run from 499 for CVE-2025-1001 down to 492 for CVE-2025-1008.
                // CVE-2025-1003 sits at index 2 with 497, which is why items[2] below is the one
                // that becomes known exploited.
                for (int n = 1001; n <= 1008; ++n)
                    items.append({id(n), 500 - n % 100});
                if (changes && hour >= now - 10h)
                    items[2].kev = true;
                if (changes && hour >= now - 8h)
                    for (int n = 1020; n < 1026; ++n)
                        items.append({id(n), 10});
                return items;
            });
        }
        // Set before show() calls make(), so the application model is built with this history. The
        // lambda keeps `this`, so the rig has to stay where it was constructed.
        model.history = std::make_unique<HistoryRecorder>(path, [this] { return model.clock.now(); });
        // Without a value no look is stored, which is the state of a user who has never looked.
        if (away)
            QVERIFY(model.state().setLastLook(model.clock.now() - *away));
    }

    // `before` runs on the model before the window exists, as a launch's link does.
    bool show(const std::function<void(AppModel&)>& before = {})
    {
        AppModel& app = model.make();
        // The list as it stands, from which the events take their titles.
        const QList<Fixture::Item> today{{id(1003), 1491}, {id(1020)}};
        // CVE-2025-1003 stands at 1491 here against 497 in every hour of the history, and 1491 /
        // 497 = 3 gives the "3× its usual attention" that the page is expected to show.
        app.loadDemo(Pulse::decode(Fixture::pulseJSON(now, today), now), HotBoard::decode(board()));
        if (before)
            before(app);
        host = std::make_unique<WindowHost>(app, nullptr, opener, model.clock, WindowHost::Options{});
        if (!host->load())
            return false;
        host->window()->resize(1180, 780);
        host->window()->show();
        host->window()->requestActivate();
        return QTest::qWaitForWindowExposed(host->window());
    }

    // CVE-2025-1003's coverage: mostly one publisher's articles, one post, published code.
    QByteArray board() const
    {
        const auto report = [this](const char* kind, const char* domain, std::chrono::hours age, int n) {
            QJsonObject object{{u"id"_s, QString::number(n)},
                               {u"kind"_s, QString::fromLatin1(kind)},
                               {u"title"_s, u"Report %1"_s.arg(n)},
                               {u"published_at"_s, Fixture::iso(now - age)}};
            // A domain of "" leaves the key out of the report instead of writing an empty value;
            // the pointer itself must not be null.
            if (*domain)
                object.insert(u"domain"_s, QString::fromLatin1(domain));
            return object;
        };
        // Three domains are listed while the reports name only two of them, so an explanation that
        // says 3 publishers has taken the number from this list and not from counting the reports.
        const QJsonObject item{
            {u"cve_id"_s, id(1003)},
            {u"title"_s, u"Flaw in CVE-2025-1003"_s},
            {u"code_count"_s, 2},
            {u"domains"_s, QJsonArray{u"news.example"_s, u"social.example"_s, u"third.example"_s}},
            {u"reports"_s,
             QJsonArray{report("link", "news.example", 14h, 1), report("link", "news.example", 2h, 2),
                        report("link", "news.example", 1h, 3), report("post", "social.example", 3h, 4)}}};
        return QJsonDocument(QJsonObject{{u"as_of"_s, Fixture::iso(now)}, {u"items"_s, QJsonArray{item}}})
            .toJson(QJsonDocument::Compact);
    }

    // This and shown() need the host, which exists only once show() has been called.
    SinceLastLookModel& section() { return host->sinceLastLook(); }
    QQuickItem* shown(const QString& name) const { return shownUnder(host->window()->contentItem(), name); }
};

} // namespace

class TestChangesWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        Links::configure(QUrl(u"http://127.0.0.1:9"_s));
        // As under a screen reader, so that its actions can be tried.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }

    void sectionOnOpeningAfterSixHours()
    {
        ChangesRig rig(true, 14h);
        QVERIFY(rig.show());
        QTRY_VERIFY(rig.section().shown());
        QTRY_VERIFY(rig.shown(u"sinceLastLook"_s));
        // One known-exploited change from ten hours ago and six newcomers from eight hours ago all
        // fall within the 14 hours away.
        QCOMPARE(rig.section().changes().size(), 7);
        QCOMPARE(rig.section().changes().first().kind, ChangeKind::knownExploited);
        QCOMPARE(rig.section().changes().first().title, u"Flaw in CVE-2025-1003"_s);
        // The section starts with five of the seven lines; pressing "Show all" below brings out
        // the other two.
        QCOMPARE(rig.section().content().lines.size(), 5);
        QCOMPARE(rig.section().content().lines.first().text, u"CVE-2025-1003 is now known exploited"_s);
        QCOMPARE(rig.section().content().countText, u"7 changes"_s);
        // "Show all", pressed by a screen reader.
        QAccessibleInterface* more = QAccessible::queryAccessibleInterface(rig.shown(u"sinceLastLookMore"_s));
        QVERIFY(more && more->actionInterface());
        QCOMPARE(more->text(QAccessible::Name), u"Show all"_s);
        more->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(rig.section().content().lines.size(), 7);

        // Moves the selection to another CVE first, so that finding CVE-2025-1003 selected
        // afterwards proves that the pressed line did it.
        rig.section().open(u"CVE-2025-1020"_s);
        QCOMPARE(rig.model.model->selectedID(), std::optional(u"CVE-2025-1020"_s));
        // A line, opened by a screen reader.
        {
            QAccessibleInterface* line = nullptr;
            QList<QQuickItem*> items{rig.shown(u"sinceLastLook"_s)};
            // Breadth first from the section, not from the window, because the CVE list below also
            // has a row for CVE-2025-1003. Items without an action interface are passed over, so a
            // plain label naming the CVE does not count as the line.
            while (!items.isEmpty() && !line) {
                QQuickItem* item = items.takeFirst();
                items.append(item->childItems());
                QAccessibleInterface* i = QAccessible::queryAccessibleInterface(item);
                if (i && i->actionInterface() && i->text(QAccessible::Name).contains(u"CVE-2025-1003"_s))
                    line = i;
            }
            QVERIFY(line);
            line->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QTRY_COMPARE(rig.model.model->selectedID(), std::optional(u"CVE-2025-1003"_s));
        }

        // Shown: the look is now.
        QCOMPARE(rig.model.state().read().lastLook(), std::optional(rig.model.clock.now()));

        rig.section().dismiss();
        QTRY_VERIFY(!rig.shown(u"sinceLastLook"_s));
    }

    void noSection_data()
    {
        QTest::addColumn<bool>("changes");
        QTest::addColumn<std::optional<std::chrono::hours>>("away");
        // Three ways to have nothing to tell: a level history despite a long absence, changes that
        // are both older than the last look, and no earlier look to count from.
        QTest::newRow("nothing changed") << false << std::optional(14h);
        QTest::newRow("away for two hours") << true << std::optional(2h);
        QTest::newRow("never looked") << true << std::optional<std::chrono::hours>();
    }
    void noSection()
    {
        QFETCH(bool, changes);
        QFETCH(std::optional<std::chrono::hours>, away);
        ChangesRig rig(changes, away);
        QVERIFY(rig.show());
        // Waiting for the look to be written shows that the window has dealt with its opening;
        // only then does a missing section mean anything.
        QTRY_COMPARE(rig.model.state().read().lastLook(), std::optional(rig.model.clock.now()));
        QVERIFY(!rig.section().shown());
        QVERIFY(!rig.shown(u"sinceLastLook"_s));
    }

    // The morning digest's link shows what it counted, whenever the user last looked: at launch
    // and while the window is up.
    void theDigestsLinkShowsItsChanges()
    {
        ChangesRig rig(true, 2h);
        const Time since = rig.model.clock.now() - 14h;
        QVERIFY(rig.show([since](AppModel& app) { app.openURL(QUrl(DeepLink::changesAddress(since))); }));
        QTRY_VERIFY(rig.section().shown());
        QCOMPARE(rig.section().changes().size(), 7);
        // Opened from the link, the section is already expanded, so the five-line limit does not
        // apply and the six newcomers below get six lines.
        QVERIFY(rig.section().expanded());
        QTRY_VERIFY(rig.shown(u"sinceLastLook"_s));

        rig.section().dismiss();
        QVERIFY(!rig.section().shown());
        // Since a moment after the known-exploited change: the newcomers alone.
        rig.model.model->open(DeepLink::changes(rig.model.clock.now() - 9h));
        QVERIFY(rig.section().shown());
        // Nine hours back lies between the two changes, ten and eight hours ago.
        QCOMPARE(rig.section().changes().size(), 6);
        QCOMPARE(rig.section().content().lines.size(), 6);
    }

    // Beside the alert rules, off until switched on, and kept in the preferences.
    void theDigestSwitchInSettings()
    {
        ChangesRig rig(false, std::nullopt);
        QVERIFY(rig.show());
        AppModel& app = *rig.model.model;
        app.setSettingsPresented(true);
        QTRY_VERIFY(rig.shown(u"alertDigest"_s));
        QQuickItem* digest = rig.shown(u"alertDigest"_s);
        QCOMPARE(digest->property("text").toString(), u"A morning digest of what changed overnight"_s);
        QVERIFY(!digest->property("checked").toBool());
        // Switches it the way assistive technology would; the call returns false if the item has
        // no such method.
        QVERIFY(QMetaObject::invokeMethod(digest, "accessibleToggleAction"));
        QVERIFY(app.alerts().morningDigest);
        // A second Preferences object reads the same file, so this passes only if the switch was
        // written out and not merely held in memory.
        QVERIFY(Preferences(rig.model.preferences->filePath()).alerts().morningDigest);
        QTRY_VERIFY(digest->property("checked").toBool());
    }

    // The page explains the attention in lines whose figures are the board's and the history's.
    void whyTrendingOnThePage()
    {
        ChangesRig rig(false, std::nullopt, 96h);
        QVERIFY(rig.show());
        rig.model.model->setSelectedID(id(1003));
        QTRY_VERIFY(rig.shown(u"whyTrendingCard"_s));
        auto* card = rig.shown(u"whyTrendingCard"_s);
        auto* why = qvariant_cast<WhyTrendingModel*>(card->property("why"));
        QVERIFY(why);
        QStringList lines;
        QStringList warnings;
        for (const WhyLineItem& line : why->lines()) {
            lines.append(line.text);
            if (line.isWarning)
                warnings.append(line.text);
        }
        // Three links and one post make the first line, and news.example has all three links,
        // hence 3 of the 4 reports. Its oldest report is 14 hours old, and the code count comes
        // straight from the board.
        QCOMPARE(lines, (QStringList{u"3 articles, 1 post"_s, u"from 3 publishers"_s,
                                     u"mostly one publisher: news.example has 3 of the 4 reports"_s,
                                     u"published code: 2"_s, u"first covered by news.example 14 h ago"_s,
                                     u"3× its usual attention"_s}));
        QCOMPARE(warnings.size(), 1);

        // Off the board and without history: no card at all.
        rig.model.model->setSelectedID(id(1020));
        // CVE-2025-1020 is absent from board(), and a rig built without changes never records it
        // in the history.
        QTRY_VERIFY(!rig.shown(u"whyTrendingCard"_s));
    }

    // In the tray only, the window never showed the list: the look stays where it was.
    void onlyInTheTrayIsNoLook()
    {
        ChangesRig rig(true, 14h);
        const std::optional<Time> before = rig.model.state().read().lastLook();
        {
            WindowHost host(rig.model.make(), nullptr, rig.opener, rig.model.clock, WindowHost::Options{});
            QVERIFY(host.load());
            // Runs the event loop for a while, so that a section or a look caused by merely
            // loading the window would have time to appear.
            QTest::qWait(50);
            QVERIFY(!host.sinceLastLook().shown());
        }
        // Compared after the host is gone, so its destruction must not move the look either.
        QCOMPARE(rig.model.state().read().lastLook(), before);
    }

    // Hidden later: that moment is the last look, not the opening.
    void hidingMovesTheLook()
    {
        ChangesRig rig(false, 14h);
        QVERIFY(rig.show());
        // The opening look has to be stored before the clock moves. Otherwise it could be written
        // at the advanced time, and the last check would pass without the hiding having done
        // anything.
        QTRY_COMPARE(rig.model.state().read().lastLook(), std::optional(rig.model.clock.now()));
        rig.model.clock.advance(3h);
        rig.host->window()->hide();
        QTRY_COMPARE(rig.model.state().read().lastLook(), std::optional(rig.model.clock.now()));
    }

    // For people to look at: the section and a page's explanation at two sizes, light and dark.
    void renderSection()
    {
        const QString folder =
            qEnvironmentVariable("VEXLO_SCREENSHOTS", QDir::currentPath() + u"/screens"_s) + u"/changes"_s;
        QDir().mkpath(folder);
        // Uses both the changes and the longer history, so that the section and the explanation
        // card each have something to draw.
        ChangesRig rig(true, 14h, 96h);
        QVERIFY(rig.show());
        QTRY_VERIFY(rig.section().shown());
        // Two sizes, two appearances and two views give eight pictures.
        for (const QSize size : {QSize(880, 620), QSize(1440, 900)}) {
            rig.host->window()->resize(size);
            for (const Appearance appearance : {Appearance::Light, Appearance::Dark}) {
                rig.model.model->setAppearance(appearance);
                for (const bool page : {false, true}) {
                    rig.model.model->setSelectedID(page ? std::optional(id(1003)) : std::nullopt);
                    QTest::qWait(300);
                    // The page scrolled to the card, which sits below the momentum card.
                    auto* flick = rig.host->window()->findChild<QQuickItem*>(u"detailFlick"_s);
                    auto* card = rig.shown(u"whyTrendingCard"_s);
                    if (page && flick && card) {
                        auto* content = flick->property("contentItem").value<QQuickItem*>();
                        // Scrolls so that the card's top lies 120 px below the view's, but never
                        // above the page's start: a card at 700 gives 580, one at 80 gives 0.
                        flick->setProperty("contentY",
                                           std::max(0.0, card->mapToItem(content, QPointF()).y() - 120));
                    }
                    QTest::qWait(300);
                    // For example why-880x620-dark.png for the page and since-1440x900-light.png
                    // for the section.
                    const QString name = u"%1-%2x%3-%4.png"_s.arg(page ? u"why"_s : u"since"_s)
                                             .arg(size.width())
                                             .arg(size.height())
                                             .arg(appearance == Appearance::Dark ? u"dark"_s : u"light"_s);
                    QVERIFY(rig.host->window()->grabWindow().save(folder + u'/' + name));
                }
            }
        }
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(TestChangesWindow)
#include "tst_changeswindow.moc"

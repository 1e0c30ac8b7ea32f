#include "feed/plaintext.h"
#include "integrations/macupdates.h"
#include "integrations/macupdatescheck.h"
#include "language/language.h"
#include "model/listexport.h"
#include "modelfixture.h"
#include "screens/brand.h"
#include "screens/links.h"
#include "screens/menucommands.h"
#include "screens/qml/charts.h"
#include "screens/qml/cvelistmodel.h"
#include "screens/qml/menumodel.h"
#include "screens/qml/pulsecardmodel.h"
#include "screens/qml/pulsemapmodel.h"
#include "screens/qml/pulsemapscreenmodel.h"
#include "screens/qml/qmlbrand.h"
#include "screens/qml/renderer.h"
#include "screens/qml/settingsmodel.h"
#include "screens/qml/todaymodel.h"
#include "screens/qml/urlopener.h"
#include "screens/qml/viewitems.h"
#include "screens/qml/window.h"
#include "screens/qml/windowmodel.h"
#include "screens/qml/windowplacement.h"

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Takes the browser's place: addresses the app asks to open are kept in order, so a test can
// compare exact URLs and counts. WindowHost and WindowSession get it by reference, so it has to
// outlive them.
struct RecordingOpener final : UrlOpener
{
    // Attempts, not successes: an address is in here even when the opening was answered with a
    // failure.
    QList<QUrl> opened;
    // False: a desktop without a browser.
    bool browser = true;
    // Records before it answers. openWithoutABrowser relies on that: with browser set to false it
    // still finds the failed address here and compares it with the clipboard.
    bool open(const QUrl& url) override
    {
        opened.append(url);
        return browser;
    }
};

// Answers every request on loopback with one fixed manifest.
class ManifestServer
{
public:
    // Read when a request is answered, so a test may change it at any time before that. The 999
    // comes back in renderEveryScreen, which expects the outcome "available-999".
    QByteArray body = R"({"version":"9.9","build":"999"})";
    // No route is registered, so each request falls through to the missing handler and gets the
    // manifest whatever its path. The handler captures this, so the object has to stay where it
    // was built.
    ManifestServer()
    {
        m_server.setMissingHandler([this](const QHttpServerRequest&, QHttpServerResponder&& responder) {
            responder.write(body, "application/json"_ba);
        });
        // No port is asked for, so the system picks a free one and test programs running side by
        // side do not collide. url() is only meaningful after this line.
        m_port = m_server.listen(QHostAddress::LocalHost);
    }
    QUrl url() const { return QUrl(u"http://127.0.0.1:%1"_s.arg(m_port)); }

private:
    QHttpServer m_server;
    quint16 m_port = 0;
};

// On screen: inside the window and inside the scrolled area that holds it.
bool shownOnScreen(const QQuickWindow& window, QQuickItem* item)
{
    // A null item is an accepted input, since activeFocusItem() returns null when nothing has the
    // focus. An item without width or height counts as unseen although Qt calls it visible,
    // because a user would find nothing there.
    if (!item || !item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return false;
    // The centre decides, so an item cut by an edge passes while its middle is in view. In a
    // window 620 high, a row 60 high at y 580 has its centre at 610 and passes; at y 600 the
    // centre is 630 and it fails.
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (!QRectF(0, 0, window.width(), window.height()).contains(box.center()))
        return false;
    // Walks up to the nearest scrolling ancestor and lets that one decide. A ListView derives from
    // Flickable, so inherits() matches it too, and a row scrolled out of the list fails although
    // its scene position may still lie inside the window.
    for (QQuickItem* area = item->parentItem(); area; area = area->parentItem()) {
        if (area->inherits("QQuickFlickable"))
            return area->mapRectToScene(QRectF(0, 0, area->width(), area->height())).contains(box.center());
    }
    return true;
}

// One window over one model, all in a temporary home and virtual time.
struct Rig
{
    // Declared first, so destroyed last: the members below hold references to its clock,
    // preferences and notifications. For the same reason host stands at the end of the objects, so
    // the window goes before the opener and the update checker it was given.
    ModelRig model;
    RecordingOpener opener;
    ManifestServer manifest;
    QNetworkAccessManager updatesNetwork;
    // Stays null unless the rig was built with checksUpdates, as does updateCheck. The host is
    // then given a null checker, and tests that touch updates must ask for it in the constructor.
    std::unique_ptr<MacUpdates> updates;
    std::unique_ptr<MacUpdatesCheck> updateCheck;
    std::unique_ptr<WindowHost> host;

    // Builds no window yet. The gap between construction and start() is where a test goes offline,
    // holds the network, serves answers or puts a history in place, so that the model made in
    // start() finds them.
    explicit Rig(const LaunchOverrides& launch = {}, bool checksUpdates = false)
        : model(launch), withUpdates(checksUpdates)
    {
    }

    // Only the rig that shows the update alert gets a checker: a check still waiting for its
    // manifest when a short test ends would outlive the checker's network.
    bool withUpdates = false;

    // Makes the model unless one is handed in, loads the QML and shows the window. False means
    // that the QML did not load, the window was not exposed, or the detail column did not appear
    // in time; callers wrap it in QVERIFY so that they do not go on without a window.
    bool start(AppModel* existing = nullptr)
    {
        AppModel& app = existing ? *existing : model.make();
        // The 1.0 and 1 given here lie below the manifest's 9.9 and 999, so a check has something
        // newer to offer. Time comes from the virtual clock, and addresses the checker opens land
        // in the same opener as the window's.
        if (withUpdates)
            updates = std::make_unique<MacUpdates>(
                manifest.url(), updatesNetwork, *model.preferences, [this] { return model.clock.now(); },
                [this](const QUrl& url) { opener.open(url); },
                MacUpdates::Settings{u"1.0"_s, u"1"_s, std::chrono::milliseconds(2000)});
        if (updates)
            updateCheck = std::make_unique<MacUpdatesCheck>(*updates);
        host = std::make_unique<WindowHost>(app, updateCheck.get(), opener, model.clock,
                                            WindowHost::Options{.notifications = &model.notifications});
        if (!host->load())
            return false;
        // Replaces whatever size load() gave the window, so tests start from the same layout on
        // any screen. Tests about the first size or the remembered placement build their own host,
        // because this line would hide what they check.
        host->window()->resize(1180, 780);
        host->window()->show();
        // The detail column is made in the frames after the first.
        return QTest::qWaitForWindowExposed(host->window()) && QTest::qWaitFor([this] {
                   // The loader may not exist yet, and its item stays null until the component is
                   // built. Both cases give false and qWaitFor polls again.
                   const QObject* detail = find<QObject>(u"detailLoader"_s);
                   return detail && detail->property("item").value<QObject*>();
               });
    }

    AppModel& app() { return *model.model; }
    WindowModel& window() { return host->app(); }
    TodayModel& today() { return host->today(); }

    // Searches the QObject tree and takes no notice of visibility, so a hit may be hidden, and a
    // miss gives null. Use shown() for what the user can see and for the delegates of a Repeater.
    template <typename T = QQuickItem> T* find(const QString& name) const
    {
        return host->window()->findChild<T*>(name);
    }

    // Lets bindings, loaders and layouts settle.
    void settle() { QTest::qWait(30); }

    // The check inside returns from this helper only. A missing action marks the test as failed,
    // but the calling test carries on with its next line.
    void trigger(const QString& action)
    {
        QObject* object = find<QObject>(action);
        QVERIFY2(object, qPrintable(action));
        QMetaObject::invokeMethod(object, "trigger");
    }

    // A missing object gives "<missing>" instead of an empty string, so a failed comparison tells
    // an absent label from one without text. The lookup goes through find(), so the text of a
    // hidden item is returned as well.
    QString text(const QString& name) const
    {
        QObject* object = find<QObject>(name);
        return object ? object->property("text").toString() : u"<missing>"_s;
    }

    // Items of a name that are actually on screen (a list keeps recycled delegates around).
    QQuickItem* shown(const QString& name) const { return shownUnder(host->window()->contentItem(), name); }

    // Walks the visual tree: delegates of a Repeater are not QObject children of the window.
    static QQuickItem* shownUnder(QQuickItem* item, const QString& name)
    {
        // An item's visibility in Qt Quick includes its ancestors', so a hidden item ends the
        // search of its whole branch. The walk goes depth first and returns the first match, and a
        // null root is allowed.
        if (!item || !item->isVisible())
            return nullptr;
        if (item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = shownUnder(child, name))
                return found;
        }
        return nullptr;
    }
};

// Sends the fixture through the real JSON decoder and gives the result to the model as demo
// content, with no board. No request is made, so the network's state does not matter. asOf is both
// the time written into the document and the time it is decoded at.
void loadFixture(AppModel& model, const QList<Fixture::Item>& items, Time asOf)
{
    model.loadDemo(Pulse::decode(Fixture::pulseJSON(asOf, items), asOf), std::nullopt);
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot with the same name and _data
// exists. Tests build their own rig and share no model, but the clipboard and the environment
// belong to the process: a test that changes the environment puts it back.
class TestWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, ahead of the first test, so the addresses are redirected before any window or
    // model is built. The warning filter below is set in init() instead, since Qt Test drops it
    // again after each test function.
    void initTestCase()
    {
        // Logos and every other outbound address stay on a closed loopback port.
        Links::configure(QUrl(u"http://127.0.0.1:9"_s));
    }

    // Layouts that feed their own size back give up after two passes and leave things misplaced.
    void init() { QTest::failOnWarning(QRegularExpression(u"Polish loop|Binding loop"_s)); }

    // The filter column holds a ListFilter as a number, cast back in the test: 1 is rising, 2
    // exploited and 3 saved, as the row names say. Reordering that enum would make these rows test
    // the wrong filter.
    void emptyStatePerFilter_data()
    {
        QTest::addColumn<bool>("withList");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");

        QTest::newRow("saved, nothing saved") << true << 3 << QString() << u"Nothing saved yet"_s
                                              << u"Save a CVE from its menu or its page (Ctrl+S). Saved CVEs "
                                                 u"stay here, and you can get an alert when one heats up."_s;
        QTest::newRow("exploited, none") << true << 2 << QString() << u"None on today's list"_s
                                         << u"No CVE on CISA's known-exploited list is trending right now."_s;
        QTest::newRow("rising, none")
            << true << 1 << QString() << u"Nothing here right now"_s << u"Try another filter."_s;
        // The title quotes the search text in curly quotation marks. The text is one that neither
        // the fixture's identifiers nor its titles contain, so the list is empty because of the
        // search and not because of the filter.
        QTest::newRow("search without match")
            << true << 0 << u"zzqx"_s << u"No Results for \u201Czzqx\u201D"_s
            << u"Check the spelling or try a new search."_s;
        // The only row without a list. The rig is offline in all rows, but only here, with no
        // pulse to show, does the sentence about being offline take the place of a filter's own
        // message.
        QTest::newRow("offline, no list") << false << 0 << QString() << u"No pulse yet"_s
                                          << u"You're offline. Today's list loads once you're back online."_s;
    }

    // Loads the list, if the row has one, then sets filter and search, and compares the title and
    // description the QML really shows. The empty state is looked up with shown(), since a hidden
    // one would still be found by find().
    void emptyStatePerFilter()
    {
        QFETCH(bool, withList);
        QFETCH(int, filter);
        QFETCH(QString, search);
        QFETCH(QString, title);
        QFETCH(QString, description);

        Rig rig;
        // Before start(), so that no answer from the network can take the place of the fixture or
        // fill the list in the row that wants none.
        rig.model.goOffline();
        QVERIFY(rig.start());
        if (withList)
            loadFixture(rig.app(), Fixture::items(3), rig.model.clock.now()); // steady, not exploited
        rig.today().setFilter(ListFilter(filter));
        rig.today().setSearchText(search);
        rig.settle();

        QQuickItem* empty = rig.shown(u"emptyState"_s);
        QVERIFY(empty);
        QCOMPARE(rig.text(u"emptyTitle"_s), title);
        QCOMPARE(rig.text(u"emptyDescription"_s), description);
        // No pulse and the list saying why: no empty pulse card above it.
        QCOMPARE(rig.shown(u"pulseCard"_s) != nullptr, withList);
    }

    // The list and the map tell one state in one message: the first load, a failure with no
    // pulse, and a day whose list is empty.
    void listAndMapSayTheSame()
    {
        Rig rig;
        QVERIFY(rig.start());
        PulseMapScreenModel& map = rig.host->mapScreen();
        TodayModel& list = rig.today();
        rig.model.goOffline();
        // A held network keeps the first load halfway, so its busy state lasts long enough to be
        // read. Once released, the same request fails as offline, which gives the second of the
        // three states.
        rig.model.network.hold = true;
        rig.app().requestRefresh(true);
        rig.settle();
        QVERIFY(list.content().empty.busy);
        QCOMPARE(map.content().empty.description, rig.app().statusLine());

        // The hold is lifted before the waiting answers go out, so the refresh later in this test
        // is answered at once.
        rig.model.network.hold = false;
        rig.model.network.releaseAll();
        QTRY_VERIFY(!rig.app().isLoading());
        rig.settle();
        QCOMPARE(map.content().empty.title, list.content().empty.title);
        QCOMPARE(map.content().empty.description, list.content().empty.description);
        QCOMPARE(list.content().empty.description,
                 u"You're offline. Today's list loads once you're back online."_s);

        // Both documents now arrive but hold no items. That is the third state: an answer was
        // received and the day is simply empty, so no message about the connection may remain.
        rig.model.servePulse(rig.model.clock.now(), {});
        rig.model.serveBoard(rig.model.clock.now(), {});
        QCoro::waitFor(rig.app().refresh(true));
        rig.settle();
        QCOMPARE(list.content().empty.title, u"Nothing on today's list"_s);
        QCOMPARE(map.content().empty.title, list.content().empty.title);
        QCOMPARE(map.content().empty.description, list.content().empty.description);
        // The comparisons above read the models; this one reads the label in the window, so a
        // broken binding between the two would show.
        QCOMPARE(rig.text(u"emptyTitle"_s), u"Nothing on today's list"_s);
    }

    // The pulse failed while the board came: board items fill the list, so no empty state says
    // the problem; the card at the head of the list says it, once, under Saved too. An empty day
    // draws no chart of zeros. With a pulse shown, the map says the card's problem too.
    void problemShownWhereTheUserLooks()
    {
        Rig rig;
        QVERIFY(rig.start());
        // An answer with status 503 and no transport error: the server was reached and refused.
        // Only the pulse fails this way; the board below is served normally, so the two documents
        // end up in different states.
        rig.model.network.answers.insert(u"/api/pulse"_s, {503, {}, QNetworkReply::NoError});
        rig.model.serveBoard(rig.model.clock.now(), {{u"CVE-2025-0001"_s, 2}, {u"CVE-2025-0002"_s, 1}});
        QCoro::waitFor(rig.app().refresh(true));
        rig.settle();
        PulseCardModel& card = rig.host->pulseCard();
        PulseMapScreenModel& map = rig.host->mapScreen();
        TodayModel& list = rig.today();
        // No pulse arrived, yet two CVEs are visible: both come from the board. That is why the
        // list has no empty state and the problem needs another place.
        QVERIFY(!rig.app().pulse());
        QCOMPARE(list.content().visibleCount, 2);
        QVERIFY(!list.content().showsEmptyState);
        const QString problem = rig.app().problem().value_or(QString());
        QVERIFY(!problem.isEmpty());
        QCOMPARE(card.content().problem, problem);
        // The status stays empty while the problem is set, so the card shows one sentence and not
        // two that contradict each other.
        QCOMPARE(card.content().status, QString());
        // The map has no tile for a CVE known only from the board: it says no pulse came.
        QCOMPARE(map.content().empty.title, u"No pulse yet"_s);
        QCOMPARE(map.content().empty.description, problem);

        // A CVE that is on neither document. Under Saved it gets its own section, so there is
        // still no empty state, and the card has to go on carrying the problem.
        rig.app().setSaved({u"CVE-1999-0001"_s});
        list.setFilter(ListFilter::Saved);
        rig.settle();
        QVERIFY(!list.content().showsEmptyState);
        QCOMPARE(card.content().problem, problem);

        // Nothing at all: the list's empty state says it and the card does not repeat it.
        rig.app().setSaved({});
        // The pulse still answers 503 from the entry set at the start; now the board is empty as
        // well. With no rows left the empty state takes over the message, and the card must drop
        // it or the user would read it twice.
        rig.model.serveBoard(rig.model.clock.now(), {});
        QCoro::waitFor(rig.app().refresh(true));
        list.setFilter(ListFilter::All);
        rig.settle();
        QVERIFY(list.content().showsEmptyState);
        QVERIFY(rig.app().problem());
        QCOMPARE(list.content().empty.description, *rig.app().problem());
        QCOMPARE(card.content().problem, QString());

        // An empty items array is a valid pulse, unlike the failure before. The problem goes away,
        // a pulse exists, and the card's body becomes Nothing instead of a chart of zeros.
        rig.model.network.answers.insert(
            u"/api/pulse"_s,
            {200, "{\"as_of\":\"" + Fixture::iso(rig.model.clock.now()).toUtf8() + "\",\"items\":[]}",
             QNetworkReply::NoError});
        QCoro::waitFor(rig.app().refresh(true));
        rig.settle();
        QVERIFY(rig.app().pulse());
        QCOMPARE(card.body(), PulseCard::Body::Nothing);
        QCOMPARE(list.content().empty.title, u"Nothing on today's list"_s);

        // One good refresh followed by a failed one. The model keeps the earlier pulse, so the
        // rows and tiles stay and the problem stands beside them, in the same words on the card
        // and on the map.
        rig.model.servePulse(rig.model.clock.now(), Fixture::items(3));
        QCoro::waitFor(rig.app().refresh(true));
        rig.model.network.answers.insert(u"/api/pulse"_s, {503, {}, QNetworkReply::NoError});
        QCoro::waitFor(rig.app().refresh(true));
        rig.settle();
        QVERIFY(rig.app().pulse());
        QVERIFY(!map.content().problem.isEmpty());
        QCOMPARE(map.content().problem, card.content().problem);
        QCOMPARE(rig.text(u"mapProblem"_s), map.content().problem);
    }

    // The fixture's three CVEs do not include the saved one, so no row passes the filter. The
    // saved CVE is then listed in the section for those off the list, which rules out a message
    // that nothing is saved.
    void savedOffListHasNoEmptyState()
    {
        Rig rig;
        QVERIFY(rig.start());
        loadFixture(rig.app(), Fixture::items(3), rig.model.clock.now());
        rig.app().setSaved({u"CVE-1999-0001"_s});
        rig.today().setFilter(ListFilter::Saved);
        rig.settle();
        QVERIFY(!rig.shown(u"emptyState"_s));
        QVERIFY(rig.shown(u"savedOffList"_s));
    }

    // Opens the page of a saved CVE that today's list does not hold. Such a page has no coverage
    // to show, so a card with an explaining sentence stands in its place, and the sentence changes
    // with the saved state.
    void offListSavedDetailPage()
    {
        Rig rig;
        QVERIFY(rig.start());
        loadFixture(rig.app(), Fixture::items(3), rig.model.clock.now());
        rig.app().setSaved({u"CVE-1999-0001"_s});
        rig.window().select(u"CVE-1999-0001"_s);
        rig.settle();

        QVERIFY(rig.shown(u"detailPage"_s));
        QVERIFY(rig.shown(u"offListCard"_s));
        QVERIFY(!rig.shown(u"coverageCard"_s));
        QCOMPARE(rig.text(u"offListText"_s), u"Nobody is writing about CVE-1999-0001 right now. It stays in "
                                             u"Saved, and if alerts are on you'll "
                                             u"hear when it heats up."_s);
        QCOMPARE(rig.text(u"actionSave"_s), u"Saved"_s);
        QVERIFY(rig.text(u"toolbarSave"_s).endsWith(u"Remove from Saved"_s));

        // Unsaving from the page turns both buttons and the sentence around.
        rig.window().toggleSaved(u"CVE-1999-0001"_s);
        rig.settle();
        QCOMPARE(rig.text(u"actionSave"_s), u"Save"_s);
        QVERIFY(rig.text(u"offListText"_s).endsWith(u" right now. Its full record is on Tarvik."_s));
    }

    // In a window wide enough for two columns the map command clears the selection, and the map
    // appears where the page was. mapPresented stays false, since that flag opens the sheet of the
    // compact layout; renderSizes shows the pairing with setCompact.
    void mapCommandShowsMapInDetailColumn()
    {
        Rig rig;
        QVERIFY(rig.start());
        loadFixture(rig.app(), Fixture::items(5), rig.model.clock.now());
        rig.window().select(u"CVE-2025-1002"_s);
        rig.settle();
        QVERIFY(rig.shown(u"detailPage"_s));

        rig.trigger(u"mapAction"_s);
        rig.settle();
        QCOMPARE(rig.app().selectedID(), std::nullopt);
        QCOMPARE(rig.app().mapPresented(), false);
        QVERIFY(!rig.shown(u"detailPage"_s));
        QQuickItem* map = rig.shown(u"pulseMapScreen"_s);
        QVERIFY(map);
        // Being visible is not enough here: the ancestor check tells the map in the column from
        // one placed in a sheet above the window.
        QVERIFY(rig.find(u"detailColumn"_s)->isAncestorOf(map));
        QVERIFY(!rig.shown(u"compactMapSheet"_s));
        // The legend's steps, from the typed list, in the scale's order.
        QStringList words;
        // The legend's children include items that are not steps, such as the Repeater itself.
        // Only the delegates carry a modelData, and the order of the children is the order on
        // screen.
        for (QQuickItem* step : rig.shown(u"mapLegend"_s)->childItems()) {
            if (step->property("modelData").isValid())
                words.append(step->property("modelData").value<LegendItem>().word);
        }
        QCOMPARE(words,
                 (QStringList{u"cooling fast"_s, u"cooling"_s, u"steady"_s, u"rising"_s, u"surging"_s}));
    }

    // On a wide window the page keeps one column; its toolbar stands over that column, not at
    // the window's far edge.
    void detailToolbarStandsOverThePage()
    {
        Rig rig;
        QVERIFY(rig.start());
        // Wide enough that the page's column no longer fills its side of the window. At the usual
        // 1180 the column's edge and the window's edge could be too close together to tell apart.
        rig.host->window()->resize(1920, 1080);
        loadFixture(rig.app(), Fixture::items(3), rig.model.clock.now());
        rig.window().select(u"CVE-2025-1002"_s);
        QTest::qWait(300);
        // Returns the item's box in scene coordinates, or a null rectangle when it is not shown.
        // The isValid() checks below catch the null one, so a missing item does not pass as one
        // standing at x 0.
        auto edges = [&](const QString& name) {
            QQuickItem* item = rig.shown(name);
            return item ? item->mapRectToScene(item->boundingRect()) : QRectF();
        };
        const QRectF open = edges(u"actionOpen"_s);
        const QRectF share = edges(u"toolbarShare"_s);
        const QRectF identifier = edges(u"detailIdentifier"_s);
        QVERIFY(open.isValid() && share.isValid() && identifier.isValid());
        QVERIFY2(std::abs(share.right() - open.right()) <= 12,
                 qPrintable(u"share ends at %1, the page at %2"_s.arg(share.right()).arg(open.right())));
        const QRectF toolbar = edges(u"detailToolbar"_s);
        QVERIFY2(
            std::abs(toolbar.left() - identifier.left()) <= 1,
            qPrintable(u"toolbar from %1, the page from %2"_s.arg(toolbar.left()).arg(identifier.left())));
    }

    // Behind a sheet the window is a picture of itself; the split handle there is the window's
    // colour, not a black bar where nothing was drawn.
    void splitHandleBehindASheet()
    {
        Rig rig;
        QVERIFY(rig.start());
        loadFixture(rig.app(), Fixture::items(3), rig.model.clock.now());
        rig.settle();
        QQuickItem* handle = rig.shown(u"splitHandle"_s);
        QVERIFY(handle);
        // Worked out before the sheet opens, while the handle is still on screen. It lies 4 points
        // above the handle's lower end, horizontally in its middle.
        const QPointF centre = handle->mapToScene(QPointF(handle->width() / 2, handle->height() - 4));
        rig.app().setSettingsPresented(true);
        QTRY_VERIFY(rig.host->window()->findChild<QQuickItem*>(u"settingsFlick"_s));
        QTest::qWait(500);
        // Scene coordinates are used directly as pixel positions in this picture, which holds at a
        // device pixel ratio of 1. The wait before it lets the sheet finish opening.
        const QImage image = rig.host->window()->grabWindow();
        // Compared with a pixel 24 points to the left instead of a fixed colour, so the check does
        // not depend on the palette. Lightness runs from 0 to 255: a black bar at 0 beside a
        // surface at 200 differs by 200 and fails the limit of 40.
        const QColor onHandle = image.pixelColor(centre.toPoint());
        const QColor beside = image.pixelColor(centre.toPoint() - QPoint(24, 0));
        QVERIFY2(std::abs(onHandle.lightness() - beside.lightness()) < 40,
                 qPrintable(u"handle %1, beside it %2"_s.arg(onHandle.name(), beside.name())));
    }

    // Clicks the middle of a tile and expects the selection and the page to follow. The lookup of
    // an identifier outside the fixture shows that shown() does not simply match any tile.
    void tileSelectsItsCVE()
    {
        Rig rig;
        QVERIFY(rig.start());
        loadFixture(rig.app(), Fixture::items(5), rig.model.clock.now());
        rig.settle();
        QTest::qWait(400); // the tiles spring into place
        QQuickItem* tile = rig.shown(u"tile_CVE-2025-1003"_s);
        QVERIFY(tile);
        QVERIFY(!rig.shown(u"tile_CVE-2025-9999"_s));
        // A tile still growing from nothing would have hardly any width, and a click at its centre
        // could land on a neighbour.
        QVERIFY(tile->width() > 10);
        const QPointF centre = tile->mapToScene(QPointF(tile->width() / 2, tile->height() / 2));
        // Qt Test expects window coordinates, so the item's centre has to go through mapToScene
        // first. The same step appears wherever a test clicks an item.
        QTest::mouseClick(rig.host->window(), Qt::LeftButton, {}, centre.toPoint());
        QCOMPARE(rig.app().selectedID(), std::optional<QString>(u"CVE-2025-1003"_s));
        rig.settle();
        QVERIFY(rig.shown(u"detailPage"_s));
    }

    // A tile has two sets of geometry: width, x and y are where it is now, while tileWidth, tileX
    // and tileY are where the model wants it. Equal values mean that it was placed at once; a
    // difference means that the spring is still running.
    void mapTilesSpringOnlyWhenTheListChanges()
    {
        Rig rig;
        QVERIFY(rig.start());
        loadFixture(rig.app(), Fixture::items(5), rig.model.clock.now());
        rig.settle();
        // A first fill and a new size place the tiles at once.
        QQuickItem* tile = rig.shown(u"tile_CVE-2025-1003"_s);
        QVERIFY(tile);
        QCOMPARE(tile->width(), tile->property("tileWidth").toDouble());
        const double before = tile->property("tileWidth").toDouble();
        rig.host->window()->resize(1000, 700);
        // QTRY_VERIFY returns as soon as the target width has changed. The two plain comparisons
        // that follow do not retry, so a tile that sprang to its new size instead of jumping would
        // be caught on its way.
        QTRY_VERIFY(tile->property("tileWidth").toDouble() != before); // the map has its new size
        QCOMPARE(tile->width(), tile->property("tileWidth").toDouble());
        QCOMPARE(tile->y(), tile->property("tileY").toDouble());

        // A new CVE at the head moves the others with the spring.
        QList<Fixture::Item> items = Fixture::items(5);
        items.prepend(Fixture::Item{u"CVE-2025-2000"_s, 5000});
        loadFixture(rig.app(), items, rig.model.clock.now());
        rig.settle();
        // Only the short settle() has passed since the new list, so the spring has to be under way
        // here. A longer wait before this line would let it finish and make the check fail.
        QVERIFY(rig.host->window()->findChild<PulseMapModel*>()->moving());
        QVERIFY(tile->y() != tile->property("tileY").toDouble() ||
                tile->x() != tile->property("tileX").toDouble());
        // The same tile must also arrive: this one retries until the present position equals the
        // target, which shows that the movement ends.
        QTRY_COMPARE(tile->y(), tile->property("tileY").toDouble());
    }

    // The menu's actions are QObjects and not items, so they are looked up with find<QObject>.
    // Their texts and enabled states are read right after each change with no settle(), which
    // requires the bindings to follow the model at once.
    void menuFollowsSelection()
    {
        Rig rig;
        QVERIFY(rig.start());
        loadFixture(rig.app(), Fixture::items(3), rig.model.clock.now());
        rig.settle();
        QObject* save = rig.find<QObject>(u"saveAction"_s);
        QVERIFY(save);
        QCOMPARE(save->property("enabled").toBool(), false);

        rig.window().select(u"CVE-2025-1001"_s);
        QCOMPARE(save->property("text").toString(), u"Save"_s);
        QCOMPARE(save->property("enabled").toBool(), true);
        // Goes through the app model and not through the window or the action, so the action's
        // text can only change if it follows the model's saved list.
        rig.app().toggleSaved(u"CVE-2025-1001"_s); // saved from anywhere
        QCOMPARE(save->property("text").toString(), u"Remove from Saved"_s);
        // The action now reads "Remove from Saved", and triggering it empties the list again: one
        // action serves both directions, depending on the state at that moment.
        rig.trigger(u"saveAction"_s);
        QCOMPARE(rig.app().saved(), QStringList());
        QCOMPARE(save->property("text").toString(), u"Save"_s);

        rig.trigger(u"copyAction"_s);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"CVE-2025-1001"_s);
        QCOMPARE(rig.app().toastText(), std::optional<QString>(u"Copied CVE-2025-1001"_s));
    }

    // A title is data: an image tag in it is shown as its characters and fetches nothing.
    void markupInTitlesIsShownAsText()
    {
        // Counts connections to a server of the test's own. If the title were read as rich text,
        // the image would be fetched from there, so any connection at all is a failure.
        int requests = 0;
        QTcpServer pixel;
        QVERIFY(pixel.listen(QHostAddress::LocalHost));
        connect(&pixel, &QTcpServer::newConnection, &pixel, [&] {
            // One newConnection signal may stand for several waiting sockets, so they are taken
            // until nextPendingConnection() returns null. Otherwise the count could come out too
            // low.
            while (QTcpSocket* socket = pixel.nextPendingConnection()) {
                ++requests;
                socket->close();
            }
        });
        // Built after listen(), because the port in the address is only known then.
        const QString title = u"<img src=\"http://127.0.0.1:%1/p.png\"> <b>x</b>"_s.arg(pixel.serverPort());

        Rig rig;
        QVERIFY(rig.start());
        QList<Fixture::Item> items = Fixture::items(3);
        items[1].title = title;
        loadFixture(rig.app(), items, rig.model.clock.now());
        rig.window().select(items[1].id);
        rig.settle();
        // Proving that nothing happens needs time for it to happen: a fetch set off by the layout
        // would have reached the server within this wait.
        QTest::qWait(300);
        QCOMPARE(requests, 0);

        QList<QQuickItem*> shownTitles;
        // A std::function, because the lambda calls itself. It stops at hidden items, so recycled
        // delegates and closed views are not counted among the titles shown.
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible())
                return;
            // The views show the title as PlainText::isolated returns it, so the search compares
            // with that form and not with the raw string.
            if (item->property("text").toString() == PlainText::isolated(title))
                shownTitles.append(item);
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(rig.host->window()->contentItem());
        QCOMPARE_GE(shownTitles.size(), 2); // its row and its page
        // The width of the tag's first characters in the label's own font. Had the tag been
        // interpreted, only the short "x" would be laid out as text; a label at least this wide
        // must be drawing the markup's characters.
        const qreal tagWidth = QFontMetricsF(shownTitles.first()->property("font").value<QFont>())
                                   .horizontalAdvance(u"<img src="_s);
        for (QQuickItem* shownTitle : shownTitles) {
            QCOMPARE(shownTitle->property("textFormat").toInt(), int(Qt::PlainText));
            QCOMPARE_GE(shownTitle->property("contentWidth").toReal(), tagWidth);
        }
    }

    // A refresh that brings the same documents draws nothing beyond its status line, and nothing
    // moves afterwards; a hidden window draws nothing at all.
    void quietWindow_data()
    {
        QTest::addColumn<bool>("mapShown");
        QTest::newRow("list beside the map") << true;
        QTest::newRow("list beside a page") << false;
    }

    // Counts the frames the window really presents. The first row keeps the map on screen and the
    // second opens a page, so both occupants of the detail column are held to the same silence.
    void quietWindow()
    {
        QFETCH(bool, mapShown);
        Rig rig;
        // Taken once and used for both documents, so the second refresh brings the same as-of time
        // and the same items. A fresh time would make it a changed document, which is allowed to
        // draw.
        const Time asOf = rig.model.clock.now();
        rig.model.servePulse(asOf, Fixture::items(5));
        rig.model.serveBoard(asOf, {});
        QVERIFY(rig.start());
        QCoro::waitFor(rig.app().refresh(true));
        if (!mapShown)
            rig.window().select(u"CVE-2025-1002"_s);
        int frames = 0;
        connect(rig.host->window(), &QQuickWindow::frameSwapped, this, [&frames] { ++frames; });
        QTest::qWait(1500); // whatever the first fill set off has ended
        frames = 0;

        QCoro::waitFor(rig.app().refresh(true));
        QTest::qWait(300);
        // Two separate limits hang on this number: it may be at most 3 for the refresh itself, and
        // a further second must add nothing to it. An animation left running would pass neither.
        const int afterRefresh = frames;
        QTest::qWait(1000);
        QCOMPARE(frames, afterRefresh); // nothing keeps drawing
        QVERIFY2(afterRefresh <= 3, qPrintable(QString::number(afterRefresh)));

        // Hidden first and the counter cleared afterwards, so frames from before are not counted.
        // The new list has an extra CVE at its head, which would set the tiles moving if the
        // window were visible.
        rig.host->window()->hide();
        frames = 0;
        QList<Fixture::Item> changed = Fixture::items(5);
        changed.prepend(Fixture::Item{u"CVE-2025-2000"_s, 5000});
        rig.model.servePulse(asOf, changed);
        QCoro::waitFor(rig.app().refresh(true));
        QTest::qWait(800);
        QCOMPARE(frames, 0);
    }

    // The first load shows one small spinner, in the pulse card, and only while the window is
    // on screen.
    void oneSmallSpinnerWhileTheFirstLoadRuns()
    {
        Rig rig;
        // Held before the window is shown, so the load cannot end while the spinner is being
        // checked.
        rig.model.network.hold = true;
        QVERIFY(rig.start());
        rig.app().requestRefresh(true);
        rig.settle();
        QVERIFY(rig.app().isLoading());
        QQuickItem* spinner = rig.shown(u"cardBusy"_s);
        QVERIFY(spinner);
        QVERIFY(spinner->width() <= 24 && spinner->height() <= 24);
        // The list has a spinner of its own, which must stay away while the card's is shown, or
        // the same load would be announced twice.
        QVERIFY(!rig.shown(u"listBusy"_s));
        QTRY_VERIFY(spinner->property("running").toBool());
        // Minimised, hidden and shown again in turn: running must follow what can be seen, since a
        // spinner that turns unseen keeps the window drawing. The load itself is still held
        // throughout.
        rig.host->window()->showMinimized();
        QTRY_VERIFY(!spinner->property("running").toBool());
        rig.host->window()->hide();
        QVERIFY(!spinner->property("running").toBool());
        rig.host->window()->show();
        QTRY_VERIFY(spinner->property("running").toBool());
        // The held request is released before the rig is taken down, so nothing is left waiting in
        // the network when the model goes.
        rig.model.network.hold = false;
        rig.model.network.releaseAll();
    }

    // The list opens at its top however its header grows, each new page opens at its top, and
    // a click in the list hands the arrows to it.
    void listAndPagesOpenAtTheirTop()
    {
        Rig rig;
        // The load is held so that the list first shows its empty state. When the fixture then
        // fills it, the header changes its height above rows that are just being made, which is
        // the moment the scroll position could slip.
        rig.model.network.hold = true;
        QVERIFY(rig.start());
        rig.app().requestRefresh(true); // the empty state with its spinner first
        rig.settle();
        rig.model.network.hold = false;
        rig.model.network.releaseAll();
        loadFixture(rig.app(), Fixture::items(12), rig.model.clock.now());
        rig.settle();
        QTest::qWait(200);
        auto* list = rig.find<QQuickItem>(u"cveList"_s);
        QVERIFY(list);
        // The top of a ListView is originY and not 0: the origin moves when the header or the
        // estimated row heights change. Comparing with 0 could fail on a list that is correctly at
        // its top.
        QCOMPARE(list->property("contentY").toDouble(), list->property("originY").toDouble());
        QQuickItem* heading = rig.shown(u"mainHeading"_s);
        QVERIFY(heading);
        QVERIFY(heading->mapToItem(list, QPointF(0, 0)).y() >= 0);

        rig.window().select(u"CVE-2025-1001"_s);
        rig.settle();
        auto* flick = rig.find<QQuickItem>(u"detailFlick"_s);
        QVERIFY(flick);
        // Scrolls the first page down, so that the next page would open at 300 if the position
        // were carried over from one CVE to another.
        flick->setProperty("contentY", 300);
        rig.window().select(u"CVE-2025-1005"_s);
        rig.settle();
        QCOMPARE(rig.find<QQuickItem>(u"detailFlick"_s)->property("contentY").toDouble(), 0.0);

        QQuickWindow* window = rig.host->window();
        window->requestActivate();
        // Key events and active focus need an active window, and activation is answered by the
        // platform later. Sending keys before this wait could lose them.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QQuickItem* row = rig.shown(u"row_CVE-2025-1002"_s);
        QVERIFY(row);
        // The click has to do two things: select the row and give the list the focus. Down and
        // Return then lead from 1002 to 1003, which they could not do if the focus had stayed on
        // the page.
        QTest::mouseClick(window, Qt::LeftButton, {},
                          row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint());
        rig.settle();
        QCOMPARE(rig.window().selectedID(), u"CVE-2025-1002"_s);
        QVERIFY(list->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_Down);
        QTest::keyClick(window, Qt::Key_Return);
        rig.settle();
        QCOMPARE(rig.window().selectedID(), u"CVE-2025-1003"_s);
    }

    // The title bar's symbols come from the desktop's icon theme, drawn in the link colour.
    void symbolsFromTheIconTheme()
    {
        Rig rig;
        QVERIFY(rig.start());
        rig.settle();
        QQuickItem* refresh = rig.shown(u"refreshButton"_s);
        QVERIFY(refresh);
        // Searched below the refresh button only, since themeIcon is a name that other buttons can
        // use as well.
        QQuickItem* icon = Rig::shownUnder(refresh, u"themeIcon"_s);
        QVERIFY2(icon, "no theme icon: is adwaita-icon-theme installed?");
        const QString source = icon->property("source").toUrl().toString();
        // Only the beginning is compared: the image provider and the icon's name. What follows the
        // last slash is left open, so the test does not depend on it.
        QVERIFY2(source.startsWith(u"image://icon/view-refresh-symbolic/"_s), qPrintable(source));
        QTRY_COMPARE(icon->property("status").toInt(), 1); // Image.Ready
    }

    // The divider between the list and the page drags, within 340 to 500 points for the list.
    void sidebarDrags()
    {
        Rig rig;
        QVERIFY(rig.start());
        rig.settle();
        QQuickWindow* window = rig.host->window();
        auto* today = rig.find<QQuickItem>(u"todayView"_s);
        QVERIFY(today);
        // The width before any drag. The window is 1180 wide from start(), so this value belongs
        // to that layout.
        QCOMPARE(today->width(), 410.0);
        auto drag = [&](int to) {
            // 3 points right of the list's edge, which is on the divider and not on the list. It
            // is worked out anew for each drag, because the previous one has moved the edge.
            const int x = int(today->mapToScene(QPointF(today->width(), 0)).x()) + 3;
            const int y = window->height() / 2;
            QTest::mousePress(window, Qt::LeftButton, {}, QPoint(x, y));
            // Ten moves instead of one jump, so the divider sees a drag in progress before the
            // button is released at the target.
            for (int step = 1; step <= 10; ++step)
                QTest::mouseMove(window, QPoint(x + (to - x) * step / 10, y));
            QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(to, y));
            rig.settle();
        };
        // The press is 3 points right of the edge and the handle keeps that distance, so releasing
        // at 460 leaves the edge at 457. The tolerance of 4 covers rounding and the start of the
        // drag.
        drag(460);
        QVERIFY2(qAbs(today->width() - 457) <= 4, qPrintable(QString::number(today->width())));
        // A target far outside on either side ends at a limit: 900 gives 500 and 100 gives 340.
        // The comparisons are exact here, since the limit and not the pointer decides.
        drag(900);
        QCOMPARE(today->width(), 500.0);
        drag(100);
        QCOMPARE(today->width(), 340.0);
    }

    // The window comes back at the size and place it had on this screen.
    void placementIsRememberedPerScreen()
    {
        Rig rig;
        QVERIFY(rig.start());
        QQuickWindow* window = rig.host->window();
        // Different from the 1180 by 780 that start() sets, so the size found later can only come
        // from what was remembered.
        window->resize(1440, 900);
        window->setPosition(40, 30);
        rig.settle();
        window->hide();
        // The old host goes before the new one is made over the same model. No window object
        // survives in between, so size and position must have been stored outside it.
        rig.host.reset();
        rig.host = std::make_unique<WindowHost>(rig.app(), nullptr, rig.opener, rig.model.clock,
                                                WindowHost::Options{});
        QVERIFY(rig.host->load());
        // Read after load() without showing the window: the placement is in force before the first
        // frame, so the window does not jump.
        QCOMPARE(rig.host->window()->size(), QSize(1440, 900));
        QCOMPARE(rig.host->window()->position(), QPoint(40, 30));
        // Another screen (here: another size of it) has a placement of its own.
        const QString screen = rig.host->window()->screen()->name();
        // Placements are kept per screen name and screen size together. The same name with a size
        // of 1 by 1 has none, and a null rectangle is the answer for that.
        QCOMPARE(WindowPlacement::remembered(screen, QSize(1, 1)), QRect());
        QCOMPARE(WindowPlacement::remembered(screen, rig.host->window()->screen()->size()).size(),
                 QSize(1440, 900));
    }

    // The first frame shows the list alone: the detail column and the menu bar are made in the
    // frames after it, the file chooser on the first export.
    void firstFrameIsTheListAlone()
    {
        // Does without start(), which waits until the detail column exists and so would miss the
        // frame in question. The list is loaded before the host is built, so its rows can be there
        // from the beginning.
        Rig rig;
        AppModel& app = rig.model.make();
        loadFixture(app, Fixture::items(3), rig.model.clock.now());
        rig.host =
            std::make_unique<WindowHost>(app, nullptr, rig.opener, rig.model.clock, WindowHost::Options{});
        QVERIFY(rig.host->load());
        QQuickWindow* window = rig.host->window();
        const auto detail = [&] {
            return rig.find<QObject>(u"detailLoader"_s)->property("item").value<QObject*>();
        };
        // Has three states: empty until a frame was presented, then whether the detail column or
        // the menu bar existed at that moment.
        std::optional<bool> madeByFirstFrame;
        connect(window, &QQuickWindow::frameSwapped, this, [&] {
            // Only the first frame is recorded. Later frames, which do contain the detail column,
            // must not overwrite the answer.
            if (!madeByFirstFrame)
                madeByFirstFrame = detail() || rig.find<QObject>(u"menuBar"_s);
        });
        QVERIFY(rig.find(u"cveList"_s));
        QVERIFY(!detail());
        window->resize(1180, 780);
        window->show();
        QTRY_VERIFY(madeByFirstFrame.has_value());
        QVERIFY(!*madeByFirstFrame);
        QVERIFY(rig.shown(u"row_CVE-2025-1001"_s));
        QTRY_VERIFY(detail());
        QTRY_VERIFY(rig.find<QObject>(u"menuBar"_s));
        QVERIFY(rig.shown(u"pulseMapScreen"_s));
        QVERIFY(!rig.find<QObject>(u"exportDialog"_s));
        // The connected lambda refers to locals of this function, while the window lives on until
        // the rig is destroyed. Cutting the connection here keeps a late frame from reaching
        // variables that are gone.
        window->disconnect(this);
    }

    // A new window and its least size fit the screen's free area with the frame around them.
    void firstSizeFitsTheScreen_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("minimum");
        // Margins are left, top, right and bottom, so this frame takes 2 points of width and 25 of
        // height from the screen.
        const QMargins openbox(1, 20, 1, 5);
        QTest::newRow("large screen")
            << QRect(0, 0, 1920, 1080) << openbox << QSize(1180, 780) << QSize(880, 620);
        // 736 high less 25 for the frame leaves 711, which is below the wanted 780 and becomes the
        // height. The width of 1180 fits into 1364, and the least size fits too, so both stay as
        // they are.
        QTest::newRow("laptop with a panel")
            << QRect(0, 32, 1366, 736) << openbox << QSize(1180, 711) << QSize(880, 620);
        QTest::newRow("880x620") << QRect(0, 0, 880, 620) << openbox << QSize(878, 595) << QSize(878, 595);
        // Before the window manager has told the frame's size, a larger one is assumed: 880
        // becomes 872 and 620 becomes 572, so 8 points of width and 48 of height are kept free.
        QTest::newRow("frame not known yet")
            << QRect(0, 0, 880, 620) << WindowPlacement::unknownFrame << QSize(872, 572) << QSize(872, 572);
        // Width and height are cut separately. 768 less 2 gives 766 for both widths, while the
        // wanted height of 780 and the least height of 620 fit into 999 and are left alone.
        QTest::newRow("second screen, narrow")
            << QRect(1920, 0, 768, 1024) << openbox << QSize(766, 780) << QSize(766, 620);
    }
    // Checks the arithmetic alone, with no window or screen. The arguments are the wanted size,
    // the least size, the free area and the frame; each dimension is the smaller of what is asked
    // for and what the free area leaves inside the frame.
    void firstSizeFitsTheScreen()
    {
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QSize, size);
        QFETCH(QSize, minimum);
        const WindowPlacement::Fit fit =
            WindowPlacement::fit(QSize(1180, 780), QSize(880, 620), available, frame);
        QCOMPARE(fit.size, size);
        QCOMPARE(fit.minimum, minimum);
    }

    // The window itself on a screen smaller than its usual least size (the offscreen platform's
    // screen is 800x600): nothing of it starts off-screen.
    void windowFitsASmallScreen()
    {
        // Builds the host by hand, since start() would resize the window to 1180 by 780 and
        // overwrite the size that has to fit here.
        Rig rig;
        rig.host = std::make_unique<WindowHost>(rig.model.make(), nullptr, rig.opener, rig.model.clock,
                                                WindowHost::Options{});
        QVERIFY(rig.host->load());
        QQuickWindow* window = rig.host->window();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect available = window->screen()->availableGeometry();
        // On a larger screen the least size needs no cutting and the checks below would prove
        // nothing, so the test is skipped instead of passing emptily.
        if (available.width() >= 880 && available.height() >= 620)
            QSKIP("needs a screen under 880x620");
        QVERIFY(window->minimumWidth() <= available.width() && window->minimumHeight() <= available.height());
        QVERIFY2(window->width() <= available.width() && window->height() + 40 <= available.height(),
                 qPrintable(u"%1x%2"_s.arg(window->width()).arg(window->height())));
        // The page still lays out at that size: the list and the map side by side.
        QVERIFY(rig.shown(u"cveList"_s));
        QTRY_VERIFY(rig.shown(u"pulseMapScreen"_s)); // made just after the first frame
    }

    // The menu bar as desktop menus behave: shortcut texts beside the items, the CVE items off
    // without a selection, no title left lit after its menu closed, and a click after Escape
    // opening the menu it is on.
    void menuBar()
    {
        Rig rig;
        QVERIFY(rig.start());
        loadFixture(rig.app(), Fixture::items(3), rig.model.clock.now());
        QQuickWindow* window = rig.host->window();
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTRY_VERIFY(rig.find<QObject>(u"menuBar"_s)); // built just after the first frame
        rig.settle();
        auto* bar = rig.find<QQuickItem>(u"menuBar"_s);
        // Asks the menu bar for a title by its position through the meta-object system. The result
        // stays null if the call fails or the index has no title.
        auto titleItem = [&](int index) {
            QQuickItem* item = nullptr;
            QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
            return item;
        };
        QCOMPARE(bar->property("count").toInt(), 4); // vexlo, Pulse, CVE, Help
        auto clickTitle = [&](int index) {
            QQuickItem* item = titleItem(index);
            QTest::mouseClick(window, Qt::LeftButton, {},
                              item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
            rig.settle();
        };
        auto* pulseMenu = rig.find<QObject>(u"pulseMenu"_s);
        auto* cveMenu = rig.find<QObject>(u"cveMenu"_s);
        QVERIFY(pulseMenu && cveMenu);

        clickTitle(1);
        // A popup's opened becomes true once it is fully open, and its visible turns false only
        // once it is fully closed. Waiting for opened after a click and for visible after Escape
        // keeps the next key out of a running transition.
        QTRY_VERIFY(pulseMenu->property("opened").toBool());
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!pulseMenu->property("visible").toBool());
        // Closing the menu and putting out its title are two steps. A title that stayed lit would
        // look like an open menu, and the click on the next title is made only after this check.
        QTRY_COMPARE(titleItem(1)->property("lit").toBool(), false);
        clickTitle(2);
        QTRY_VERIFY(cveMenu->property("opened").toBool());

        // Nothing selected: the CVE's own items are off, the shortcuts written out.
        auto* save = rig.find<QObject>(u"saveEntry"_s);
        QVERIFY(save);
        QCOMPARE(save->property("enabled").toBool(), false);
        // Compared in the platform's native form, which is what the menu writes out, instead of
        // with a fixed string.
        QCOMPARE(save->property("shortcutText").toString(),
                 QKeySequence(u"Ctrl+S"_s).toString(QKeySequence::NativeText));
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!cveMenu->property("visible").toBool());
        rig.window().select(u"CVE-2025-1002"_s);
        QTRY_COMPARE(save->property("enabled").toBool(), true);

        // Alt and a title's letter open its menu, from the search field too; F10 opens the first.
        QCOMPARE(titleItem(1)->property("contentItem").value<QObject*>()->property("text").toString(),
                 u"Pulse"_s);
        // A text field takes ordinary letters as input, so this is the hardest place for Alt and P
        // to open a menu from.
        rig.find(u"searchField"_s)->forceActiveFocus();
        rig.settle();
        QTest::keyClick(window, Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(pulseMenu->property("opened").toBool());
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!pulseMenu->property("visible").toBool());
        QTest::keyClick(window, Qt::Key_F10);
        auto* applicationMenu = rig.find<QObject>(u"applicationMenu"_s);
        QTRY_VERIFY(applicationMenu->property("opened").toBool());
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!applicationMenu->property("visible").toBool());

        // About, with the version and build.
        rig.trigger(u"aboutAction"_s);
        rig.settle();
        QVERIFY(rig.find<QObject>(u"aboutDialog"_s));
        QTRY_VERIFY(rig.find<QObject>(u"aboutDialog"_s)->property("opened").toBool());
        QVERIFY(rig.text(u"aboutVersion"_s).startsWith(u"Version "_s));
        QVERIFY(rig.text(u"aboutVersion"_s).contains(u"(build "_s));
    }

    // The whole app from the keyboard: the menu's shortcuts, the list's keys, Escape on a sheet.
    void keyboard()
    {
        Rig rig;
        QVERIFY(rig.start());
        loadFixture(rig.app(), Fixture::items(3), rig.model.clock.now());
        rig.host->window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(rig.host->window()));
        rig.settle();
        QQuickWindow* window = rig.host->window();
        // Each key is followed by a pause, because it may move the focus or build a page that the
        // next key is meant for.
        auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(window, key, modifiers);
            rig.settle();
        };

        // Typing in the search field does not take the menu's shortcuts away.
        rig.find(u"searchField"_s)->forceActiveFocus();
        // With nothing selected, the first Ctrl+Down picks the first CVE and the second moves on
        // to the next, all while the search field has the focus and could use the Down key itself.
        press(Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(rig.window().selectedID(), u"CVE-2025-1001"_s);
        press(Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(rig.window().selectedID(), u"CVE-2025-1002"_s);
        press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(rig.app().saved(), QStringList{u"CVE-2025-1002"_s});
        press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"CVE-2025-1002"_s);
        press(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(rig.opener.opened.size(), 1);
        QVERIFY(rig.opener.opened.first().toString().contains(u"CVE-2025-1002"_s));

        // The list: arrows move from the selection, Enter opens.
        press(Qt::Key_Down); // the search field hands the keys to the list
        QVERIFY(rig.find(u"cveList"_s)->hasActiveFocus());
        // The Down before this only moved the focus into the list, where the selected 1002 is the
        // current row. This one steps to 1003, and Return opens it.
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QCOMPARE(rig.window().selectedID(), u"CVE-2025-1003"_s);
        // The page that opened has the focus on its heading; back to the list.
        QVERIFY(rig.find(u"detailIdentifier"_s)->hasActiveFocus());
        rig.find(u"cveList"_s)->forceActiveFocus();
        // From 1003 two steps up lead to 1001. Key_Enter is the key on the number pad, which has
        // to open a row just as Return did above.
        press(Qt::Key_Up);
        press(Qt::Key_Up);
        press(Qt::Key_Enter);
        QCOMPARE(rig.window().selectedID(), u"CVE-2025-1001"_s);
        rig.find(u"cveList"_s)->forceActiveFocus();

        // The menu key opens the CVE menu of the current row.
        QQuickItem* row = rig.shown(u"row_CVE-2025-1001"_s);
        QVERIFY(row);
        press(Qt::Key_Menu);
        // Each row has a menu of its own, named after its CVE and a QObject child of the row.
        // Searching below the row makes sure that the right one opened.
        QObject* menu = row->findChild<QObject*>(u"cveMenu_CVE-2025-1001"_s);
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("opened").toBool());
        press(Qt::Key_Escape);
        QTRY_VERIFY(!menu->property("visible").toBool());

        press(Qt::Key_4, Qt::ControlModifier); // saved: the filter changes and the selection goes
        QCOMPARE(rig.app().filter(), ListFilter::Saved);
        QCOMPARE(rig.window().selectedID(), QString());
        press(Qt::Key_5, Qt::ControlModifier);
        QCOMPARE(rig.app().filter(), ListFilter::Watched);
        press(Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(rig.app().filter(), ListFilter::All);

        // Nothing is selected after the filters were changed, so stepping backwards starts at the
        // end of the list and selects the last of the three.
        press(Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(rig.window().selectedID(), u"CVE-2025-1003"_s);
        press(Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(rig.window().selectedID(), QString());
        QVERIFY(rig.shown(u"pulseMapScreen"_s));

        press(Qt::Key_Comma, Qt::ControlModifier);
        QVERIFY(rig.app().settingsPresented());
        QTRY_VERIFY(rig.find<QObject>(u"settingsSheet"_s)->property("opened").toBool());
        press(Qt::Key_Escape);
        QVERIFY(!rig.app().settingsPresented());
    }

    // A crafted board: look-alike hosts read in their ASCII form, links that may not open are
    // no buttons and never reach the browser, and the rows stay.
    // A search or a filter made with the list scrolled to its end shows its outcome: the heading
    // and the no-results view, or the first matching rows, are in view, not an empty stretch.
    void searchAfterScrollingShowsItsOutcome()
    {
        // Forty items make a list much longer than the window, so its end is far from the heading.
        Rig rig;
        QVERIFY(rig.start());
        loadFixture(rig.app(), Fixture::items(40), rig.model.clock.now());
        rig.settle();
        auto* list = rig.find<QQuickItem>(u"cveList"_s);
        QVERIFY(list);
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        rig.settle();
        // A check on the test itself: if the view had not really moved far down, the heading would
        // be in sight for the wrong reason.
        QVERIFY(list->property("contentY").toDouble() > 1000);

        // Works in the list's own coordinates, where 0 is the top of what can be seen. The item
        // must overlap the view, and its top must lie at least 40 points above the lower edge, so
        // a thin strip at the bottom does not count.
        const auto inView = [&](const QString& name) {
            QQuickItem* item = rig.shown(name);
            if (!item)
                return false;
            const QRectF box = item->mapRectToItem(list, QRectF(0, 0, item->width(), item->height()));
            return box.bottom() > 0 && box.top() < list->height() - 40;
        };
        rig.today().setSearchText(u"no such thing"_s);
        QTRY_VERIFY(inView(u"mainHeading"_s));
        QVERIFY(inView(u"emptyState"_s));
        QCOMPARE(rig.text(u"emptyTitle"_s), u"No Results for \u201Cno such thing\u201D"_s);

        rig.today().setSearchText(QString());
        rig.settle();
        // Clearing the search brings the rows back, so the list is scrolled to its end a second
        // time. The next search finds one row, which covers the case with a match as well as the
        // one without.
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        rig.settle();
        rig.today().setSearchText(u"CVE-2025-1001"_s);
        QTRY_VERIFY(inView(u"mainHeading"_s));
    }

    // Page keys move through the list and the page, shortcuts work from every focus, Escape
    // leaves a page, and every focus stop is on screen when it has the focus.
    void keyboardReachesEverything()
    {
        // Demo content, because this test needs more rows than fit on a screen and a page long
        // enough to scroll. The count is checked below and not assumed.
        Rig rig(LaunchOverrides{.demo = true});
        QVERIFY(rig.start());
        QQuickWindow* window = rig.host->window();
        // The least size leaves the most content outside the view, so each focus stop has to be
        // scrolled to.
        window->resize(880, 620);
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        rig.settle();
        auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(window, key, modifiers);
            rig.settle();
        };
        auto* list = rig.find<QQuickItem>(u"cveList"_s);
        const int count = list->property("count").toInt();
        QVERIFY(count > 20);
        auto current = [&] { return list->property("currentIndex").toInt(); };
        auto onScreen = [&](QQuickItem* item) { return shownOnScreen(*window, item); };

        rig.find(u"searchField"_s)->forceActiveFocus();
        press(Qt::Key_Down);
        QCOMPARE(current(), 0);
        press(Qt::Key_PageDown);
        // The number of rows per page depends on fonts and row heights, so it is measured here and
        // used in the checks that follow.
        const int page = current();
        QVERIFY2(page >= 3, qPrintable(QString::number(page)));
        QVERIFY(onScreen(window->activeFocusItem()));
        press(Qt::Key_PageDown);
        // Two pages from the top, or the last row if the list is shorter. With 6 rows to a page
        // and 30 in the list this is 12; with 10 in the list it would be 9.
        QCOMPARE(current(), std::min(count - 1, 2 * page));
        press(Qt::Key_PageUp);
        QCOMPARE(current(), page);
        press(Qt::Key_End);
        QCOMPARE(current(), count - 1);
        QVERIFY(onScreen(window->activeFocusItem()));
        press(Qt::Key_Home);
        QCOMPARE(current(), 0);
        QVERIFY(onScreen(window->activeFocusItem()));

        // A page: its keys scroll it, the window's shortcuts still work, Escape leaves it.
        press(Qt::Key_Return);
        const QString opened = rig.window().selectedID();
        QVERIFY(!opened.isEmpty());
        QVERIFY(rig.find(u"detailIdentifier"_s)->hasActiveFocus());
        auto* flick = rig.find<QQuickItem>(u"detailFlick"_s);
        press(Qt::Key_PageDown);
        QVERIFY(flick->property("contentY").toDouble() > 100);
        press(Qt::Key_End);
        const double bottom = flick->property("contentY").toDouble();
        // A Flickable is at its end when contentY equals contentHeight less its own height. The 1
        // allows for fractions.
        QVERIFY(bottom >= flick->property("contentHeight").toDouble() - flick->height() - 1);
        press(Qt::Key_PageUp);
        QVERIFY(flick->property("contentY").toDouble() < bottom);
        press(Qt::Key_Home);
        QCOMPARE(flick->property("contentY").toDouble(), 0.0);

        press(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(rig.find(u"searchField"_s)->hasActiveFocus());
        for (char c : {'c', 'v', 'e'})
            QTest::keyClick(window, c);
        rig.settle();
        QCOMPARE(rig.today().searchText(), u"cve"_s);
        // In the search field Escape clears the text. The focus is put back on the page before
        // Escape is tried there, where the same key closes the page.
        press(Qt::Key_Escape);
        QCOMPARE(rig.today().searchText(), QString());
        // Typing on the page goes to the search, not nowhere.
        rig.find(u"detailIdentifier"_s)->forceActiveFocus();
        press(Qt::Key_K);
        QVERIFY(rig.find(u"searchField"_s)->hasActiveFocus());
        QCOMPARE(rig.today().searchText(), u"k"_s);
        press(Qt::Key_Escape);

        rig.find(u"detailIdentifier"_s)->forceActiveFocus();
        press(Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(rig.window().selectedID(), QString());
        QVERIFY(rig.shown(u"pulseMapScreen"_s));
        rig.window().select(opened);
        rig.settle();
        // Selecting through the model does not move the focus for the test, so it is set to the
        // page's heading before Escape is pressed.
        rig.find(u"detailIdentifier"_s)->forceActiveFocus();
        press(Qt::Key_Escape);
        QCOMPARE(rig.window().selectedID(), QString());
        // Leaving a page has to put the focus somewhere useful. The list gets it, so Return on the
        // next line opens a page again without a click.
        QVERIFY(list->hasActiveFocus());

        // Tab walks through the list, the page and back, every stop seen.
        press(Qt::Key_Return);
        QStringList stops;
        // Sixty steps are enough to go round the page and come back to the search field, which the
        // check after the loop confirms by name.
        for (int i = 0; i < 60; ++i) {
            QQuickItem* focus = window->activeFocusItem();
            // Comes before the focus item is used: a null item fails here and ends the test, so
            // the lines below may use the pointer. The message names the class and object of the
            // stop that was out of sight.
            QVERIFY2(onScreen(focus),
                     qPrintable(u"stop %1: %2 %3"_s.arg(i).arg(
                         QString::fromLatin1(focus ? focus->metaObject()->className() : "none"),
                         focus ? focus->objectName() : QString())));
            stops.append(focus->objectName());
            press(Qt::Key_Tab);
        }
        QVERIFY(stops.contains(u"detailIdentifier"_s) && stops.contains(u"searchField"_s));
    }

    // The list itself is no Tab stop anyone sees: at launch the first Tab goes to the first row,
    // and with no rows Tab and Shift+Tab step over it.
    void noInvisibleStopAtTheRows()
    {
        Rig rig(LaunchOverrides{.demo = true});
        QVERIFY(rig.start());
        QQuickWindow* window = rig.host->window();
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        rig.settle();
        auto* list = rig.find<QQuickItem>(u"cveList"_s);
        // At launch the list itself has the focus although no row is marked. The first Tab must go
        // into its rows and not past them.
        QCOMPARE(window->activeFocusItem(), list);
        QTest::keyClick(window, Qt::Key_Tab);
        rig.settle();
        QVERIFY2(window->activeFocusItem()->objectName().startsWith(u"row_"_s),
                 qPrintable(window->activeFocusItem()->objectName()));

        rig.find(u"searchField"_s)->forceActiveFocus();
        // The search is set through the model while the focus stays in the field, so the rows
        // vanish and Tab is then tried from the stop just before them.
        rig.today().setSearchText(u"no such thing"_s);
        rig.settle();
        QTest::keyClick(window, Qt::Key_Tab);
        rig.settle();
        QQuickItem* next = window->activeFocusItem();
        QVERIFY(next != list);
        QVERIFY2(shownOnScreen(*window, next), next->metaObject()->className());
        // Qt reports Shift+Tab as Key_Backtab. Going back has to step over the empty list as well,
        // straight to the search field.
        QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
        rig.settle();
        QCOMPARE(window->activeFocusItem(), rig.find<QQuickItem>(u"searchField"_s));
    }

    // At launch, with the map beside the list: Tab from the first row goes through the filters,
    // the records without a CVE and the footer's link, all far below the fold, to the map; every
    // stop is scrolled into view.
    void tabFromTheListReachesTheMap()
    {
        Rig rig(LaunchOverrides{.demo = true});
        QVERIFY(rig.start());
        QQuickWindow* window = rig.host->window();
        window->resize(880, 620);
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        rig.settle();
        // A known starting point: one Tab from the search field leads to a row, whatever had the
        // focus at launch.
        rig.find(u"searchField"_s)->forceActiveFocus();
        QTest::keyClick(window, Qt::Key_Tab);
        rig.settle();
        QVERIFY(window->activeFocusItem()->objectName().startsWith(u"row_"_s));
        QStringList kinds;
        // Ends at the first tile of the map. The limit of 12 keeps a focus chain that never
        // reaches the map from running on, and the check after the loop then reports the stops it
        // saw.
        for (int i = 0; i < 12 && !window->activeFocusItem()->objectName().startsWith(u"tile_"_s); ++i) {
            QTest::keyClick(window, Qt::Key_Tab);
            rig.settle();
            QQuickItem* focus = window->activeFocusItem();
            const QString kind = QString::fromLatin1(focus ? focus->metaObject()->className() : "none");
            // Qt names the class of a QML type with a generated ending after an underscore.
            // Keeping only the part before the first underscore gives a name that does not change
            // between runs.
            kinds.append(kind.section(u'_', 0, 0));
            QVERIFY2(shownOnScreen(*window, focus),
                     qPrintable(u"stop %1 after the row: %2"_s.arg(i).arg(kind)));
        }
        QVERIFY2(kinds.filter(u"TVIRowView"_s).size() >= 2, qPrintable(kinds.join(u' ')));
        QVERIFY2(window->activeFocusItem()->objectName().startsWith(u"tile_"_s),
                 qPrintable(kinds.join(u' ')));

        // The arrows on a record step to the next record, not to a row far above.
        QTest::keyClick(window, Qt::Key_Tab, Qt::ShiftModifier);
        // Two steps back from the tile: the first reaches the footer's link, the second the last
        // record above it.
        QTest::keyClick(window, Qt::Key_Tab, Qt::ShiftModifier);
        rig.settle();
        QQuickItem* last = window->activeFocusItem();
        QVERIFY(QString::fromLatin1(last->metaObject()->className()).startsWith(u"TVIRowView"_s));
        // Up has to go to the record above, which must be another item of the same type and on
        // screen. Down then returns to the very same item.
        QTest::keyClick(window, Qt::Key_Up);
        rig.settle();
        QQuickItem* above = window->activeFocusItem();
        QVERIFY(above != last);
        QVERIFY2(QString::fromLatin1(above->metaObject()->className()).startsWith(u"TVIRowView"_s),
                 above->metaObject()->className());
        QVERIFY(shownOnScreen(*window, above));
        QTest::keyClick(window, Qt::Key_Down);
        rig.settle();
        QCOMPARE(window->activeFocusItem(), last);
    }

    // Feeds a hand-written board with awkward addresses through the real decoder, clicks every
    // report row, and compares the hosts shown and the addresses that reached the opener. A row
    // whose address is refused must stay in the list, without its link.
    void coverageRowsOfferOnlyOpenableLinks()
    {
        Rig rig;
        QVERIFY(rig.start());
        const Time now = rig.model.clock.now();
        // An address with a valid host but more than 70000 characters. The host is still shown,
        // yet the row must not open.
        const QString longLink = u"https://news.example/"_s + QString(70000, u'a');
        // Pairs an address with the text its row should show. A Cyrillic first letter in the
        // second one makes the host read xn--pple-43d.com, while the German umlaut in the third
        // stays readable. The next two have no host to show, so only "link" remains.
        const QList<std::pair<QString, QString>> reports{
            {u"https://xn--pypal-4ve.com/login"_s, u"link · xn--pypal-4ve.com"_s},
            {u"https://\u0430pple.com/login"_s, u"link · xn--pple-43d.com"_s},
            {u"https://b\u00FCcher.de/x"_s, u"link · b\u00FCcher.de"_s},
            {u"http:evil.test/x"_s, u"link"_s},
            {u"http:///etc/passwd"_s, u"link"_s},
            {longLink, u"link · news.example"_s},
            {u"https://news.example/ok"_s, u"link · news.example"_s}};
        QJsonArray array;
        for (qsizetype i = 0; i < reports.size(); ++i)
            array.append(QJsonObject{{u"id"_s, QString::number(i)},
                                     {u"title"_s, u"Report %1"_s.arg(i)},
                                     {u"url"_s, reports[i].first}});
        // The domains entry repeats the look-alike host. It appears as a publisher chip, a second
        // place where the ASCII form has to be used.
        const QByteArray board =
            QJsonDocument(QJsonObject{{u"items"_s,
                                       QJsonArray{QJsonObject{{u"cve_id"_s, u"CVE-2025-1001"_s},
                                                              {u"domains"_s, QJsonArray{u"\u0430pple.com"_s}},
                                                              {u"reports"_s, array}}}}})
                .toJson(QJsonDocument::Compact);
        rig.app().loadDemo(Pulse::decode(Fixture::pulseJSON(now, Fixture::items(1)), now),
                           HotBoard::decode(board));
        rig.host->window()->resize(1180, 2400); // every row on screen, to be clicked
        rig.window().select(u"CVE-2025-1001"_s);
        rig.settle();

        QList<QQuickItem*> rows;
        std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
            if (!item->isVisible())
                return;
            if (item->objectName() == u"reportRow"_s)
                rows.append(item);
            for (QQuickItem* child : item->childItems())
                collect(child);
        };
        collect(rig.host->window()->contentItem());
        QCOMPARE(rows.size(), reports.size());
        // The tree's order need not be the order on screen. Sorted by their height in the window,
        // row i belongs to report i, which the loop below depends on.
        std::sort(rows.begin(), rows.end(),
                  [](QQuickItem* a, QQuickItem* b) { return a->mapToScene({}).y() < b->mapToScene({}).y(); });
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i]->property("modelData").value<ReportItem>().meta, reports[i].second);
            // Each row is clicked, the refused ones as well, since only a real click shows that it
            // leads nowhere.
            const QPointF centre = rows[i]->mapToScene(QPointF(rows[i]->width() / 2, rows[i]->height() / 2));
            QTest::mouseClick(rig.host->window(), Qt::LeftButton, {}, centre.toPoint());
        }
        // Reports 0, 1, 2 and 6 and no others, in the order of the clicks. The addresses are
        // compared as they were given: only the display turns to ASCII, not the link.
        QCOMPARE(rig.opener.opened, (QList<QUrl>{QUrl(reports[0].first), QUrl(reports[1].first),
                                                 QUrl(reports[2].first), QUrl(reports[6].first)}));
        for (const int i : {3, 4, 5})
            QVERIFY2(!rows[i]->isEnabled(), qPrintable(reports[i].first.left(40)));

        QQuickItem* chip = rig.shown(u"publisherChip"_s);
        QVERIFY(chip);
        // The accessible name is compared and not just the picture, so a screen reader is told the
        // same ASCII host.
        QCOMPARE(QAccessible::queryAccessibleInterface(chip)->text(QAccessible::Name), u"xn--pple-43d.com"_s);
    }

    // An identifier that cannot form the record's address: the page's open button, the menus'
    // open items and Copy Link are off; sharing copies the text and says the link is missing.
    // A right click opens a row's menu and leaves the selection alone.
    void withoutRecordPageTheLinkControlsAreOff()
    {
        Rig rig;
        QVERIFY(rig.start());
        // The decoders keep no such identifier, so the record is made by hand.
        const Time now = rig.model.clock.now();
        std::optional<Pulse> pulse = Pulse::decode(Fixture::pulseJSON(now, Fixture::items(1)), now);
        QVERIFY(pulse);
        // Spaces in place of the hyphens make the identifier unfit for an address. The other
        // fields are filled so that the share text has a severity, a score and a title to work
        // with.
        PulseItem odd;
        odd.cveID = u"CVE 2025 7"_s;
        odd.title = u"Flaw in CVE 2025 7"_s;
        odd.severity = Severity::high;
        odd.cvss = 7.5;
        odd.signals24h = 10;
        // Placed after the fixture's single item, which makes it second on the list. The "#2" in
        // the share text below comes from this position.
        pulse->items.append(odd);
        rig.app().loadDemo(std::move(pulse), std::nullopt);
        rig.window().select(u"CVE-2025-1001"_s);
        rig.settle();
        QQuickItem* open = rig.shown(u"actionOpen"_s);
        QVERIFY(open);
        // The starting point: for an ordinary CVE the same controls are on. Without this, controls
        // that were off for everyone would pass the checks further down.
        QVERIFY(open->isEnabled());
        QVERIFY(rig.find<QObject>(u"openAction"_s)->property("enabled").toBool());

        // The menu of another row, by a right click: the page stays on the selected CVE.
        QQuickItem* row = rig.shown(u"row_CVE 2025 7"_s);
        QVERIFY(row);
        QTest::mouseClick(rig.host->window(), Qt::RightButton, {},
                          row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint());
        QObject* menu = row->findChild<QObject*>(u"cveMenu_CVE 2025 7"_s);
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("opened").toBool());
        QCOMPARE(rig.window().selectedID(), u"CVE-2025-1001"_s);
        QVERIFY(rig.shown(u"detailPage"_s));
        QQuickItem* openItem = nullptr;
        // Entry 1 of the row's menu is the one that opens the record and entry 0 the one that
        // saves. The text is checked next, so a changed order shows up at once.
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, openItem), Q_ARG(int, 1));
        QVERIFY(openItem);
        QCOMPARE(openItem->property("text").toString(), u"Open on Tarvik"_s);
        QVERIFY(!openItem->isEnabled());
        // It looks disabled too: the window's text colours are set per state.
        QQuickItem* saveItem = nullptr;
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, saveItem), Q_ARG(int, 0));
        // Reads the colour of the label inside a menu entry. The two entries differ only in being
        // enabled, so equal colours would mean that the disabled one looks usable.
        auto textColour = [](QQuickItem* item) {
            return item->property("contentItem").value<QQuickItem*>()->property("color").value<QColor>();
        };
        QVERIFY(textColour(openItem) != textColour(saveItem));
        QTest::keyClick(rig.host->window(), Qt::Key_Escape);
        QTRY_VERIFY(!menu->property("visible").toBool());

        rig.window().select(u"CVE 2025 7"_s);
        rig.settle();
        QVERIFY(!open->isEnabled());
        // The description tells assistive technology why the button is off, which a sighted user
        // might guess from its surroundings.
        QCOMPARE(QAccessible::queryAccessibleInterface(open)->text(QAccessible::Description),
                 u"Unavailable: this identifier has no page on Tarvik"_s);
        QVERIFY(!rig.find<QObject>(u"openAction"_s)->property("enabled").toBool());
        QVERIFY(!rig.find<QObject>(u"shareCopyLink"_s)->property("enabled").toBool());

        // A marker, so that finding the share text afterwards proves the clipboard was written by
        // the call below.
        QGuiApplication::clipboard()->setText(u"before"_s);
        rig.window().copyShareText(u"CVE 2025 7"_s);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 u"CVE 2025 7: Flaw in CVE 2025 7 (high, CVSS 7.5), #2 on vexlo today"_s);
        QCOMPARE(rig.app().toastText(),
                 std::optional<QString>(u"Copied the share text for CVE 2025 7. It has no Tarvik link."_s));
        rig.window().openOnTarvik(u"CVE 2025 7"_s);
        // The command was called directly, past the disabled buttons. It must still refuse, since
        // there is no address to open.
        QVERIFY(rig.opener.opened.isEmpty());
    }

    // A saved CVE that left the list keeps the title it last had there, in its row under Saved
    // and on its page, across launches, and its page still shows the days the history kept.
    void savedCVEThatLeftTheList()
    {
        using namespace std::chrono_literals;
        const QString id = u"CVE-2025-1003"_s;
        const QString title = u"Flaw in CVE-2025-1003"_s;
        Rig rig;
        const QString path = rig.model.home.filePath(u"data/vexlo/history.sqlite"_s);
        // Put in place before start() makes the model. It works on a file in the rig's temporary
        // home and on virtual time.
        rig.model.history = std::make_unique<HistoryRecorder>(path, [&rig] { return rig.model.clock.now(); });
        const Time now = rig.model.clock.now();
        {
            // A scope of its own, so the store that fills the file is closed again before the
            // window starts.
            HistoryStore store(path, [now] { return now; });
            // Two earlier days that both contain the CVE. They give the page a history to draw
            // although today's list no longer has it.
            for (const Time asOf : {now - 48h, now - 24h}) {
                const Pulse pulse = Pulse::decode(Fixture::pulseJSON(asOf, Fixture::items(4)), asOf).value();
                QCOMPARE(store.record(pulse, TrendingCVE::merge(&pulse, nullptr)),
                         HistoryStore::Outcome::recorded);
            }
        }
        QVERIFY(rig.start());
        // The CVE is on this list when it is saved, and the shorter list an hour later drops it.
        // Its title has to be kept from the first list, because the second one no longer brings
        // it.
        loadFixture(rig.app(), Fixture::items(4), now - 1h);
        rig.app().setSaved({id});
        loadFixture(rig.app(), Fixture::items(2), now);
        QVERIFY(!rig.app().cve(id));
        QCOMPARE(rig.app().knownTitle(id), std::optional<QString>(title));
        // Read from the state file and not from the model, which shows that the title would still
        // be there for another launch.
        QCOMPARE(rig.model.state().read().savedTitles().value(id), title);

        rig.today().setFilter(ListFilter::Saved);
        rig.settle();
        QVERIFY(rig.shown(u"savedOffList"_s));
        QCOMPARE(rig.today().content().savedOffList.value(0).title, title);
        QQuickItem* rowTitle = rig.shown(u"savedOffListTitle"_s);
        QVERIFY(rowTitle);
        QCOMPARE(rowTitle->property("text").toString(), PlainText::isolated(title));

        rig.window().select(id);
        rig.settle();
        QVERIFY(rig.shown(u"offListCard"_s));
        QVERIFY(rig.shown(u"detailTitle"_s));
        QCOMPARE(rig.text(u"detailTitle"_s), PlainText::isolated(title));
        // Retried, since the card may appear later than the rest of the page.
        QTRY_VERIFY(rig.shown(u"historyCard"_s));

        // Unsaved, it is one more identifier: nothing of it is kept.
        rig.app().setSaved({});
        QCOMPARE(rig.app().knownTitle(id), std::nullopt);
        QVERIFY(rig.model.state().read().savedTitles().isEmpty());
    }

    // The order matters: the CVE is saved before any list names it, so its title can only be
    // stored when the list arrives. The second model has the same home but no list, and must know
    // the title from storage alone.
    void savedTitleOutlivesTheLaunch()
    {
        ModelRig rig;
        AppModel& first = rig.make();
        first.setSaved({u"CVE-2025-1001"_s});
        loadFixture(first, Fixture::items(1), rig.clock.now());
        AppModel& second = rig.make();
        QVERIFY(!second.cve(u"CVE-2025-1001"_s));
        QCOMPARE(second.knownTitle(u"CVE-2025-1001"_s), std::optional<QString>(u"Flaw in CVE-2025-1001"_s));
    }

    // With yesterday's list kept, the rows and the header show how far each CVE moved and the
    // page its last days; the menu's export saves what the command line's export writes.
    void historyAndExport()
    {
        using namespace std::chrono_literals;
        Rig rig;
        const QString path = rig.model.home.filePath(u"data/vexlo/history.sqlite"_s);
        rig.model.history = std::make_unique<HistoryRecorder>(path, [&rig] { return rig.model.clock.now(); });
        const Time now = rig.model.clock.now();
        {
            HistoryStore store(path, [now] { return now; });
            // Yesterday's order differs from today's 1001, 1002, 1003, 1004, and 1002 is missing
            // from it. The movements checked below follow from these two orders.
            const QList<Fixture::Item> yesterday{
                {u"CVE-2025-1003"_s}, {u"CVE-2025-1001"_s}, {u"CVE-2025-1004"_s}};
            for (const Time asOf : {now - 48h, now - 24h}) {
                const Pulse pulse = Pulse::decode(Fixture::pulseJSON(asOf, yesterday), asOf).value();
                QCOMPARE(store.record(pulse, TrendingCVE::merge(&pulse, nullptr)),
                         HistoryStore::Outcome::recorded);
            }
        }
        QVERIFY(rig.start());
        loadFixture(rig.app(), Fixture::items(4), now);
        rig.settle();

        const CVEListModel* list = rig.today().cveList();
        QStringList movements;
        for (int row = 0; row < list->rowCount(); ++row)
            movements.append(list->data(list->index(row), CVEListModel::MovementTextRole).toString());
        // Place yesterday against place today: 1001 went from 2 to 1, 1002 was not there, 1003
        // fell from 1 to 3, and 1004 from 3 to 4 because a newcomer came in ahead of it.
        QCOMPARE(movements, (QStringList{u"▲ 1"_s, u"new today"_s, u"▼ 2"_s, u"▼ 1"_s}));
        // The arrow alone says little when read aloud, so the accessible value spells the movement
        // out, with "place" in the singular for one.
        QVERIFY(list->data(list->index(0), CVEListModel::AccessibleValueRole)
                    .toString()
                    .endsWith(u", up 1 place since yesterday"_s));

        rig.window().select(u"CVE-2025-1001"_s);
        rig.settle();
        QTRY_COMPARE(rig.text(u"detailMovement"_s), u"▲ 1"_s);
        QVERIFY(rig.shown(u"historyCard"_s));
        QVERIFY(rig.find<QQuickItem>(u"historyChart"_s)->property("width").toDouble() > 0);
        rig.window().select(u"CVE-2025-1002"_s);
        rig.settle();
        QTRY_VERIFY(!rig.shown(u"historyCard"_s)); // never kept: the page is as before

        // In lower case on purpose: all four identifiers still match, so the exports below hold
        // four CVEs, and the search text is part of the context they describe.
        rig.app().setSearchText(u"cve-2025-100"_s);
        rig.app().setFilter(ListFilter::All);
        const ListExport::ListContext context{rig.app().pulse()->asOf, ListFilter::All, u"cve-2025-100"_s,
                                              rig.app().saved()};
        QTemporaryDir dir;
        // The file's ending chooses the format. Each file must equal, byte for byte, what
        // ListExport returns for the same list and context, so menu and command line cannot drift
        // apart.
        for (const QString& name : {u"list.csv"_s, u"list.json"_s, u"list.md"_s}) {
            rig.host->menus().exportList(QUrl::fromLocalFile(dir.filePath(name)));
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(),
                     ListExport::visibleList(ListExport::formatForFile(name), rig.app().cves(), context));
            QCOMPARE(rig.app().toastText(), std::optional<QString>(u"Exported "_s + name));
        }
        // The folder in this path is really the file written a moment ago, so nothing can be
        // created inside it. The failure has to reach the user as a toast naming the file.
        rig.host->menus().exportList(QUrl::fromLocalFile(dir.filePath(u"list.csv/inside.csv"_s)));
        QCOMPARE(rig.app().toastText(),
                 std::optional<QString>(u"Couldn't export inside.csv: inside.csv can't be written"_s));
        rig.host->menus().copyListAsMarkdown();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString::fromUtf8(
                     ListExport::visibleList(ListExport::Format::markdown, rig.app().cves(), context)));
        QCOMPARE(rig.app().toastText(), std::optional<QString>(u"Copied 4 CVEs as Markdown"_s));
        QVERIFY(rig.find<QObject>(u"exportAction"_s) && rig.find<QObject>(u"copyMarkdownAction"_s));

        // The chooser opens in Documents, or in the home folder where a fresh profile has none.
        const QString previousHome = qEnvironmentVariable("HOME");
        QTemporaryDir home;
        // The suggestion is asked for twice with this new home: first while it has no Documents
        // folder, then after one was made, so the answer is worked out at each call.
        qputenv("HOME", home.path().toLocal8Bit());
        QCOMPARE(QFileInfo(rig.host->menus().exportSuggestion().toLocalFile()).absolutePath(), home.path());
        QVERIFY(QDir(home.path()).mkpath(u"Documents"_s));
        QCOMPARE(QFileInfo(rig.host->menus().exportSuggestion().toLocalFile()).absolutePath(),
                 home.path() + u"/Documents"_s);
        // Put back, as the environment is shared with the tests that run after this one.
        qputenv("HOME", previousHome.toLocal8Bit());
    }

    // Where the desktop shows no file chooser, a sheet says so and offers the clipboard or the
    // Downloads folder, never nothing.
    void exportWithoutAFileChooser()
    {
        Rig rig;
        QVERIFY(rig.start());
        const Time now = rig.model.clock.now();
        loadFixture(rig.app(), Fixture::items(3), now);
        rig.settle();
        MenuModel& menus = rig.host->menus();
        const QString name = MenuCommands::exportFileName(now);
        const QString downloads = rig.model.home.filePath(u"Downloads"_s);

        // The command opens the chooser or, failing that, the sheet.
        rig.trigger(u"exportAction"_s);
        rig.settle();
        QObject* dialog = rig.find<QObject>(u"exportDialog"_s);
        // Whether a chooser can be shown depends on the platform the test runs on, so either
        // outcome is accepted. Both are closed again before the sheet is tested on its own.
        QVERIFY(dialog && (dialog->property("visible").toBool() || menus.exportFallbackPresented()));
        QCOMPARE(dialog->property("acceptLabel").toString(), u"Save"_s);
        QMetaObject::invokeMethod(dialog, "reject");
        if (menus.exportFallbackPresented())
            menus.chooseExportFallback(ExportFallback::Choice::Cancel);

        // Reports the missing chooser directly, so the sheet is tested on each platform and not
        // only where the chooser really fails.
        menus.exportUnavailable();
        rig.settle();
        QTRY_VERIFY(rig.find<QObject>(u"exportFallback"_s) &&
                    rig.find<QObject>(u"exportFallback"_s)->property("visible").toBool());
        QVERIFY2(menus.exportFallbackMessage().contains(name), qPrintable(menus.exportFallbackMessage()));
        const QString save = u"exportFallbackSave"_s;
        QTRY_VERIFY(rig.shown(save));
        QCOMPARE(rig.shown(save)->property("text").toString(), u"Save to Downloads"_s);
        // Sends the button's own clicked signal, so what runs is the handler written in the QML
        // and not a call to the model made by the test.
        QMetaObject::invokeMethod(rig.shown(save), "clicked");
        QTRY_VERIFY(!menus.exportFallbackPresented());
        QFile saved(QDir(downloads).filePath(name));
        QVERIFY2(saved.open(QIODevice::ReadOnly), qPrintable(saved.fileName()));
        // The saved file must match an export with no search and the All filter, as the list
        // stands on screen. The time is the one the fixture was loaded with.
        QCOMPARE(saved.readAll(),
                 ListExport::visibleList(ListExport::Format::csv, rig.app().cves(),
                                         {now, ListFilter::All, QString(), rig.app().saved()}));
        QCOMPARE(rig.app().toastText(), std::optional<QString>(u"Exported "_s + name));

        // A second save keeps the first file.
        menus.exportUnavailable();
        const QString second = QFileInfo(menus.downloadsPath()).fileName();
        // Only the last ending is taken off, and the number goes in front of it: a first file
        // named list.csv would be followed by list (2).csv.
        QCOMPARE(second, QFileInfo(name).completeBaseName() + u" (2).csv"_s);
        menus.chooseExportFallback(ExportFallback::Choice::SaveToDownloads);
        QVERIFY(QFile::exists(QDir(downloads).filePath(second)));

        // Each of the sheet's buttons does what its title says.
        menus.exportUnavailable();
        QTRY_VERIFY(rig.shown(u"exportFallbackCopy"_s));
        QCOMPARE(rig.shown(u"exportFallbackCopy"_s)->property("text").toString(), u"Copy as Markdown"_s);
        QMetaObject::invokeMethod(rig.shown(u"exportFallbackCopy"_s), "clicked");
        QTRY_VERIFY(!menus.exportFallbackPresented());
        QCOMPARE(rig.app().toastText(), std::optional<QString>(u"Copied 3 CVEs as Markdown"_s));
        // The files before the sheet is cancelled. The same names afterwards show that Cancel
        // writes nothing.
        const auto files = QDir(downloads).entryList(QDir::Files);
        menus.exportUnavailable();
        QTRY_VERIFY(rig.shown(u"exportFallbackCancel"_s));
        QCOMPARE(rig.shown(u"exportFallbackCancel"_s)->property("text").toString(), u"Cancel"_s);
        QMetaObject::invokeMethod(rig.shown(u"exportFallbackCancel"_s), "clicked");
        QTRY_VERIFY(!menus.exportFallbackPresented());
        QCOMPARE(QDir(downloads).entryList(QDir::Files), files);
    }

    // Stepping works on the rows the filter lets through. Back from no selection takes the last
    // row, forward from the last row stays there, and with an empty list there is nothing to
    // select in either direction.
    void menuStepsThroughTheVisibleList()
    {
        Rig rig;
        QVERIFY(rig.start());
        loadFixture(rig.app(), Fixture::items(3), rig.model.clock.now());
        rig.host->menus().move(-1);
        QCOMPARE(rig.window().selectedID(), u"CVE-2025-1003"_s);
        rig.host->menus().move(1);
        QCOMPARE(rig.window().selectedID(), u"CVE-2025-1003"_s);
        rig.host->menus().filter(
            ListFilter::Saved); // saved, empty: the selection goes and stepping finds nothing
        QCOMPARE(rig.window().selectedID(), QString());
        rig.host->menus().move(1);
        QCOMPARE(rig.window().selectedID(), QString());
    }

    // Each toast has its own time. After two steps of 1.5 seconds the first would be 3 seconds
    // old, yet the second, at 1.5, must still be there: a timer left from the first would remove
    // it too early. At 2.5 seconds the second is gone as well.
    void toastReplacesThePreviousOne()
    {
        Rig rig;
        QVERIFY(rig.start());
        rig.app().toast(u"first"_s);
        rig.settle();
        QCOMPARE(rig.text(u"toastLabel"_s), u"first"_s);
        rig.model.clock.advanceSeconds(1.5);
        rig.app().toast(u"second"_s);
        rig.settle();
        QCOMPARE(rig.text(u"toastLabel"_s), u"second"_s);
        rig.model.clock.advanceSeconds(1.5); // the first toast's time is up, the second's is not
        QCOMPARE(rig.app().toastText(), std::optional<QString>(u"second"_s));
        rig.model.clock.advanceSeconds(1.0);
        QCOMPARE(rig.app().toastText(), std::nullopt);
    }

    // Pressing a web row closes the settings at once but opens the address only after a short
    // delay on the virtual clock. Right after the press nothing may have been opened; 0.45 seconds
    // later exactly that page has.
    void webRowClosesSettingsBeforeOpening()
    {
        Rig rig;
        QVERIFY(rig.start());
        rig.app().setSettingsPresented(true);
        rig.settle();
        QVERIFY(rig.shown(u"settingsSheet"_s) ||
                rig.find<QObject>(u"settingsSheet"_s)->property("visible").toBool());
        const QUrl page(u"http://127.0.0.1:9/privacy"_s);
        rig.host->settings().openWebRow(page);
        QCOMPARE(rig.app().settingsPresented(), false);
        QVERIFY(rig.opener.opened.isEmpty());
        rig.model.clock.advanceSeconds(0.45);
        QCOMPARE(rig.opener.opened, QList<QUrl>{page});
    }

    void permissionButtonAsksAgainAfterARefusal()
    {
        using S = NotificationCenter::AuthorizationStatus;
        Rig rig;
        QVERIFY(rig.start());
        FakeNotificationCenter& centre = rig.model.notifications;
        // The refusal is in place before the alert is switched on and the sheet shown, so the
        // sheet meets a user who has already said no.
        centre.status = S::denied;
        rig.app().setAlerts(AlertPreferences{.savedHeatingUp = true});
        rig.app().setSettingsPresented(true);
        rig.host->settings().shown();
        QTRY_COMPARE(rig.app().notificationStatus(), S::denied);
        rig.settle();
        QCOMPARE(rig.text(u"permissionButton"_s), u"Allow notifications again"_s);

        // The user changes their mind in the centre's settings; the sheet reads the answer again.
        centre.answer = S::authorized;
        // The button leads to the notification centre's own settings. The checks below expect one
        // such opening and no new permission request, after which the fake's new answer is read
        // and the button's text becomes empty.
        QMetaObject::invokeMethod(rig.find<QObject>(u"permissionButton"_s), "clicked");
        QTRY_COMPARE(rig.app().notificationStatus(), S::authorized);
        QCOMPARE(centre.settingsOpenings, 1);
        QVERIFY(centre.authorizationRequests.isEmpty());
        QCOMPARE(rig.host->settings().content().permissionButton, QString());
    }

    // A mute from a notification, or from a check in another process, is listed with its way back.
    void mutedCVEsAndTheMeteredSwitch()
    {
        Rig rig;
        QVERIFY(rig.start());
        AppModel& app = rig.app();
        app.muteAlerts(u"CVE-2025-1001"_s);
        rig.model.clock.advance(std::chrono::hours(30));
        // Written to the stored state and not to the app model, the way another process would do
        // it. It ends 24 hours after now, 54 hours after the start; it is listed first because the
        // earlier mute runs longer than that.
        rig.model.state().mute(u"CVE-2025-1002"_s, rig.model.clock.now() + std::chrono::hours(24),
                               rig.model.clock.now());
        app.setSettingsPresented(true);
        QTRY_VERIFY(rig.shown(u"mutedAlerts"_s));
        const auto buttons = [&] {
            // Collects the visible buttons by walking the tree level by level. The list grows
            // while it is being walked, which is why the loop uses an index and asks for the size
            // each time.
            QList<QQuickItem*> found;
            QList<QQuickItem*> items{rig.shown(u"mutedAlerts"_s)};
            for (qsizetype i = 0; i < items.size(); ++i) {
                if (items.at(i)->objectName() == u"unmute"_s && items.at(i)->isVisible())
                    found.append(items.at(i));
                items.append(items.at(i)->childItems());
            }
            return found;
        };
        QTRY_COMPARE(buttons().size(), 2);
        // Soonest back first: the one muted in another process.
        QCOMPARE(QAccessible::queryAccessibleInterface(buttons().first())->text(QAccessible::Name),
                 u"Unmute CVE-2025-1002"_s);
        // Unmuting the first entry must reach the stored mute from outside and leave the model's
        // own one alone, as the keys checked next show.
        QMetaObject::invokeMethod(buttons().first(), "clicked");
        QTRY_COMPARE(buttons().size(), 1);
        QCOMPARE(app.mutedAlerts().keys(), QStringList{u"CVE-2025-1001"_s});
        QMetaObject::invokeMethod(buttons().first(), "clicked");
        QTRY_VERIFY(!rig.shown(u"mutedAlerts"_s));
        QVERIFY(app.mutedAlerts().isEmpty());

        // The metered switch is the stored choice a check reads.
        QQuickItem* metered = rig.shown(u"checksOnMetered"_s);
        QVERIFY(metered);
        QVERIFY(!metered->property("checked").toBool());
        // Uses the action that assistive technology would call. invokeMethod returns false if
        // there is none, so the switch must offer it.
        QVERIFY(QMetaObject::invokeMethod(metered, "accessiblePressAction"));
        QTRY_VERIFY(metered->property("checked").toBool());
        // A new Preferences object on the same file: the choice has to be on disk, where a
        // separate check would read it, and not only in the window.
        QVERIFY(Preferences(rig.model.preferences->filePath()).checksOnMeteredConnections());
    }

    // F1: the installed help page, from the disk; where none is installed, the shortcuts window.
    void f1OpensTheInstalledHelpOrTheShortcuts()
    {
        // No system directory counts, whatever this machine has installed.
        QTemporaryDir system;
        const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS");
        // Set before the rig is built, and pointing to an empty folder, so the first F1 finds no
        // help page.
        qputenv("XDG_DATA_DIRS", system.path().toUtf8());
        // Puts the variable back however the test ends, including the early return of a failed
        // check, so later tests see the usual directories.
        const auto restore = qScopeGuard([&dataDirs] { qputenv("XDG_DATA_DIRS", dataDirs); });
        Rig rig(LaunchOverrides{.demo = true});
        QVERIFY(rig.start());
        QQuickWindow* window = rig.host->window();
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));

        QTest::keyClick(window, Qt::Key_F1);
        QTRY_VERIFY(rig.find<QObject>(u"shortcutsWindow"_s));
        auto* shortcuts = rig.find<QObject>(u"shortcutsWindow"_s);
        QTRY_VERIFY(shortcuts->property("opened").toBool());
        QVERIFY(rig.opener.opened.isEmpty());
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!shortcuts->property("visible").toBool());

        const QString page = system.path() + u'/' + MenuCommands::helpPagePath();
        QVERIFY(QDir().mkpath(QFileInfo(page).path()));
        // An empty file is enough, since the program only has to find it and pass its address on.
        // The second F1 takes notice of it without a restart.
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QTest::keyClick(window, Qt::Key_F1);
        QTRY_COMPARE(rig.opener.opened, QList<QUrl>{QUrl::fromLocalFile(page)});
        // The shortcuts window opens with some delay, so its absence can only be judged after a
        // wait.
        QTest::qWait(100);
        QVERIFY(!shortcuts->property("visible").toBool());
    }

    // Ctrl+? lists every shortcut; About says whose software it is and where to write.
    void shortcutsAndAboutWindows()
    {
        Rig rig(LaunchOverrides{.demo = true});
        QVERIFY(rig.start());
        QQuickWindow* window = rig.host->window();
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Both forms of Ctrl+? (on X11 one key press is both, which the real program checks).
        QTest::keyClick(window, Qt::Key_Slash, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(rig.find<QObject>(u"shortcutsWindow"_s));
        auto* shortcuts = rig.find<QObject>(u"shortcutsWindow"_s);
        QTRY_VERIFY(shortcuts->property("opened").toBool());
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!shortcuts->property("visible").toBool());
        QTest::keyClick(window, Qt::Key_Question, Qt::ControlModifier);
        QTRY_VERIFY(shortcuts->property("opened").toBool());
        // Delegates of a Repeater are found through the visual tree only.
        QStringList rows;
        QList<QQuickItem*> items{shortcuts->property("contentItem").value<QQuickItem*>()};
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (items.at(i)->objectName() == u"shortcutRow"_s) {
                // An item without an accessible interface adds an empty string and is still
                // counted. The number of rows then stays right, and the missing name shows up in
                // the message below.
                QAccessibleInterface* row = QAccessible::queryAccessibleInterface(items.at(i));
                rows.append(row ? row->text(QAccessible::Name) : QString());
            }
            items.append(items.at(i)->childItems());
        }
        // The window must show as many rows as the command list has entries, so a shortcut added
        // there cannot be left out here.
        QCOMPARE(rows.size(), MenuCommands::shortcutList().size());
        QVERIFY2(rows.contains(u"Refresh, Ctrl+R"_s), qPrintable(rows.join(u" | "_s)));
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!shortcuts->property("visible").toBool());

        rig.trigger(u"aboutAction"_s);
        QTRY_VERIFY(rig.find<QObject>(u"aboutDialog"_s));
        QTRY_VERIFY(rig.find<QObject>(u"aboutDialog"_s)->property("opened").toBool());
        QCOMPARE(rig.text(u"aboutLicence"_s),
                 u"Proprietary software of Tarvik Intelligence. All rights reserved."_s);
        QMetaObject::invokeMethod(rig.find<QObject>(u"aboutReportProblem"_s), "clicked");
        // value(0) gives an empty URL when nothing was opened, so the comparison fails in an
        // orderly way instead of reading past the end of the list.
        QCOMPARE(rig.opener.opened.value(0).scheme(), u"mailto"_s);
    }

    // Follows a service through its life on the virtual clock: idle without a window, with one on
    // screen, and after it was hidden. The quit callback only counts here, so quitting does not
    // end the process and the same session goes on.
    void serviceShowsTheWindowOnlyWhenAskedAndQuitsWhenIdle()
    {
        ModelRig rig;
        AppModel& model = rig.make();
        model.setSaved({u"CVE-2025-0001"_s});
        rig.notifications.status = NotificationCenter::AuthorizationStatus::authorized;
        RecordingOpener opener;
        int quits = 0;
        WindowSession session(model, nullptr, opener, rig.clock,
                              WindowSession::Options{.service = true,
                                                     .idleTimeout = std::chrono::seconds(60),
                                                     .quit = [&quits] { ++quits; }});
        // An alert that can fire keeps nothing running: the user timer runs the checks.
        QCOMPARE(model.alerts().savedHeatingUp, true);
        // One second past the timeout of 60. Nothing was shown up to here, and the check on host()
        // confirms that idling built no window.
        rig.clock.advanceSeconds(61);
        QCOMPARE(quits, 1);
        QVERIFY(!session.host());
        quits = 0;

        QSignalSpy shown(&session, &WindowSession::windowShownChanged);
        QVERIFY(session.present());
        QVERIFY(QTest::qWaitForWindowExposed(session.host()->window()));
        QCOMPARE(shown.size(), 1);
        QVERIFY(session.windowShown());
        model.setAlerts(AlertPreferences{.savedHeatingUp = false});
        // A whole timeout passes with the window open and the only alert switched off. The open
        // window alone has to hold the service up.
        rig.clock.advanceSeconds(60);
        QCOMPARE(quits, 0); // a window is open

        session.host()->window()->hide();
        // Hiding the window raises the signal a second time and makes the service idle again.
        QTRY_VERIFY(!session.windowShown());
        QCOMPARE(shown.size(), 2);
        // Calls from the bus keep it up: it quits a full timeout after the last one.
        rig.clock.advanceSeconds(50);
        session.noteActivity();
        // 100 seconds after the window was hidden but only 50 after the last activity, so the
        // service stays. Another 11 make 61 since that activity, and it quits once.
        rig.clock.advanceSeconds(50);
        QCOMPARE(quits, 0);
        rig.clock.advanceSeconds(11);
        QCOMPARE(quits, 1);
    }

    // The default switch with nothing saved, or alerts without consent, post nothing: a process
    // started only to answer a search does not stay resident for them.
    void serviceQuitsWhenNoAlertCanFire_data()
    {
        // Two reasons why an alert cannot fire: consent but nothing saved, and something saved but
        // no consent. The status travels as a plain number and is cast back in the test.
        QTest::addColumn<bool>("somethingSaved");
        QTest::addColumn<int>("status");
        QTest::newRow("nothing saved") << false << int(NotificationCenter::AuthorizationStatus::authorized);
        QTest::newRow("no consent") << true << int(NotificationCenter::AuthorizationStatus::notDetermined);
    }
    // The alert switch is on by default in both rows, and still the service must not wait for it.
    // The checks at 59 and 61 seconds close in on the 60 second timeout from both sides.
    void serviceQuitsWhenNoAlertCanFire()
    {
        QFETCH(bool, somethingSaved);
        QFETCH(int, status);
        ModelRig rig;
        AppModel& model = rig.make();
        if (somethingSaved)
            model.setSaved({u"CVE-2025-0001"_s});
        rig.notifications.status = NotificationCenter::AuthorizationStatus(status);
        RecordingOpener opener;
        int quits = 0;
        WindowSession session(model, nullptr, opener, rig.clock,
                              WindowSession::Options{.service = true,
                                                     .idleTimeout = std::chrono::seconds(60),
                                                     .quit = [&quits] { ++quits; }});
        QVERIFY(model.alerts().savedHeatingUp);
        rig.clock.advanceSeconds(59);
        QCOMPARE(quits, 0);
        rig.clock.advanceSeconds(2);
        QCOMPARE(quits, 1);
    }

    // The same session without the service option. Its window is hidden, no alert is on and an
    // hour passes, but the quit callback is not called: idling ends only a service.
    void launchWindowNeverQuitsOnItsOwn()
    {
        ModelRig rig;
        AppModel& model = rig.make();
        model.setAlerts(AlertPreferences{.savedHeatingUp = false});
        RecordingOpener opener;
        int quits = 0;
        WindowSession session(model, nullptr, opener, rig.clock,
                              WindowSession::Options{.quit = [&quits] { ++quits; }});
        QVERIFY(session.present());
        session.host()->window()->hide();
        rig.clock.advanceSeconds(3600);
        QCOMPARE(quits, 0);
    }

    // Two web rows are pressed 0.2 seconds apart, so both openings are still waiting when the host
    // is destroyed. The destruction has to carry them out in order and take their timers off the
    // clock.
    void webRowStillWaitingWhenTheWindowGoes()
    {
        Rig rig;
        QVERIFY(rig.start());
        const QUrl first(u"http://127.0.0.1:9/privacy"_s);
        const QUrl second(u"http://127.0.0.1:9/legal"_s);
        // The model has timers of its own that live longer than the window. Counting them first
        // lets the check below ask for exactly this number instead of zero.
        const int modelTimers = rig.model.clock.pendingOneShots();
        rig.host->settings().openWebRow(first);
        rig.model.clock.advanceSeconds(0.2);
        rig.host->settings().openWebRow(second);
        rig.host.reset();
        // Nothing waits on the clock any more, and what the user pressed still opens, in order.
        QCOMPARE(rig.model.clock.pendingSleeps(), 0);
        QCOMPARE(rig.model.clock.pendingOneShots(), modelTimers);
        QCOMPARE(rig.opener.opened, (QList<QUrl>{first, second}));
        rig.model.clock.advanceSeconds(1);
        // After another second there are still two openings: a timer left behind would have opened
        // a page twice.
        QCOMPARE(rig.opener.opened.size(), 2);
    }

    // An active window keeps the model's timer running and a hidden one stops it. The second
    // showing makes sure that it starts again and is not stopped for good.
    void scenePhasesReachTheModel()
    {
        Rig rig;
        QVERIFY(rig.start());
        rig.host->window()->requestActivate();
        QTRY_VERIFY(rig.app().timerRunning()); // active: the minute timer runs
        rig.host->window()->hide();
        QTRY_VERIFY(!rig.app().timerRunning()); // background: it stops
        rig.host->window()->show();
        rig.host->window()->requestActivate();
        QTRY_VERIFY(rig.app().timerRunning());
    }

    // The map's legend stays one row in a narrow column, its words shrunk to no less than 70 %.
    void mapLegendShrinksToOneRow()
    {
        Rig rig;
        QVERIFY(rig.start());
        // Narrower than in the other tests, so that the legend's words do not fit at full size and
        // have to shrink.
        rig.host->window()->resize(760, 620);
        loadFixture(rig.app(), Fixture::items(5), rig.model.clock.now());
        rig.settle();
        QTest::qWait(300);
        QQuickItem* legend = rig.shown(u"mapLegend"_s);
        QVERIFY(legend);
        // Strictly below 1 shows that the shrinking was really needed here; at 1 the checks on the
        // single row would say little.
        const double scale = legend->property("textScale").toDouble();
        QVERIFY2(scale < 1 && scale >= 0.7, qPrintable(QString::number(scale)));
        // The five steps on one line, inside the column (what the exploited mark means may
        // follow on the next).
        QSet<double> rows;
        // A set of the steps' heights in the legend: one entry for five steps means that they
        // share a line, while a wrapped step would add a second.
        int steps = 0;
        for (QQuickItem* step : legend->childItems()) {
            if (!step->property("modelData").isValid())
                continue;
            ++steps;
            rows.insert(step->y());
            QVERIFY2(step->x() + step->width() <= legend->width(),
                     qPrintable(u"%1 of %2"_s.arg(step->x() + step->width()).arg(legend->width())));
        }
        QCOMPARE(steps, 5);
        QCOMPARE(rows.size(), 1);
    }

    // A big figure's caption never takes more than two lines.
    void figureCaptionsHoldToTwoLines()
    {
        Rig rig;
        QVERIFY(rig.start());
        loadFixture(rig.app(), Fixture::items(3), rig.model.clock.now());
        rig.window().select(u"CVE-2025-1002"_s);
        QTest::qWait(300);
        QQuickItem* caption = rig.shown(u"figureCaption"_s);
        QVERIFY(caption);
        // Replaces the caption in the live item, because the fixture's own captions are short. The
        // line count and the truncated flag together show that the text was cut at two lines and
        // did not merely happen to fit.
        caption->setProperty("text",
                             u"a caption long enough to run on over three or four lines of its column"_s);
        QTest::qWait(50);
        QCOMPARE(caption->property("lineCount").toInt(), 2);
        QVERIFY(caption->property("truncated").toBool());
    }

    // Without a browser the window says so and leaves the link on the clipboard.
    void openWithoutABrowser()
    {
        Rig rig;
        QVERIFY(rig.start());
        loadFixture(rig.app(), Fixture::items(3), rig.model.clock.now());
        rig.settle();
        QGuiApplication::clipboard()->setText(u"before"_s);
        // Changed on a running rig: the opener is asked at each opening, so no new window is
        // needed for the other case further down.
        rig.opener.browser = false;
        rig.window().openOnTarvik(u"CVE-2025-1002"_s);
        QCOMPARE(rig.opener.opened.size(), 1);
        QCOMPARE(rig.app().toastText().value_or(QString()),
                 u"Couldn't open a browser. The link is copied, so you can paste it elsewhere."_s);
        // The clipboard holds the fully encoded form of the very address that was tried, so it
        // works when pasted elsewhere.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 rig.opener.opened.first().toString(QUrl::FullyEncoded));
        QVERIFY(QGuiApplication::clipboard()->text().contains(u"/cve/CVE-2025-1002"_s));

        // With one, nothing is said and the clipboard is left alone.
        rig.opener.browser = true;
        QGuiApplication::clipboard()->setText(u"before"_s);
        rig.window().openOnTarvik(u"CVE-2025-1003"_s);
        QCOMPARE(rig.opener.opened.size(), 2);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"before"_s);
    }

    // The web page in the model is a request and not a lasting state: the window opens it and sets
    // it back to nothing, so that asking for the same page later counts as a change again.
    void webPagesGoToTheBrowser()
    {
        Rig rig;
        QVERIFY(rig.start());
        const QUrl page(u"http://127.0.0.1:9/a"_s);
        rig.app().setWebPage(WebPage{page});
        QCOMPARE(rig.opener.opened, QList<QUrl>{page});
        QCOMPARE(rig.app().webPage(), std::nullopt);
    }

    void appearanceFollowsTheModel()
    {
        Rig rig;
        QVERIFY(rig.start());
        QmlBrand& theme = rig.host->theme();
        // Part of the detail column, so the test waits for it before it keeps reading the legend's
        // colours.
        QTRY_VERIFY(rig.find(u"mapLegend"_s));
        rig.app().setAppearance(Appearance::Dark);
        QVERIFY(theme.dark());
        QCOMPARE(theme.paper(), QColor(0x0B0D11));
        // The QML reads the window's own palette, not one of its own making.
        QCOMPARE(rig.host->window()->color(), QColor(0x0B0D11));
        // The map's legend shows the fills the tiles have now, not those of the first theme.
        const auto swatches = [&] {
            // Reads the colours from the items in the legend, in their order on screen. Asking the
            // theme instead would not notice a legend that kept its first colours.
            QList<QColor> colours;
            const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
                if (item->objectName() == u"legendSwatch"_s)
                    colours.append(item->property("color").value<QColor>());
                for (QQuickItem* child : item->childItems())
                    walk(child);
            };
            walk(rig.find<QQuickItem>(u"mapLegend"_s));
            return colours;
        };
        // What the theme gives now for each trend, in the same order as the legend's steps, so the
        // two lists can be compared whole.
        QList<QColor> darkFills;
        for (Momentum m : allMomenta)
            darkFills.append(theme.resolve(Brand::trend(m)));
        QTRY_COMPARE(swatches(), darkFills);
        rig.app().setAppearance(Appearance::Light);
        QVERIFY(!theme.dark());
        QVERIFY(swatches().first() != darkFills.first());
        // "system" takes what the desktop says, live.
        rig.app().setAppearance(Appearance::System);
        // Stands in for a change of the desktop's own setting. It counts only while the appearance
        // is System; after Dark or Light the choice made in the app decides.
        theme.setSystemDark(true);
        QVERIFY(theme.dark());
        theme.setSystemDark(false);
        QVERIFY(!theme.dark());
    }

    // What assistive technologies read, through the accessibility interfaces of the loaded QML.
    void accessibleNamesAndValues()
    {
        Rig rig;
        QVERIFY(rig.start());
        QList<Fixture::Item> items = Fixture::items(3);
        items[0].kev = true;
        // One signal, to check that the spoken text says "1 signal" and not "1 signals", in the
        // row and in the tile.
        items[1].signals24h = 1;
        loadFixture(rig.app(), items, rig.model.clock.now());
        rig.settle();
        QTest::qWait(400); // the tiles spring into place

        // Returns a readable marker when the item is not shown or has no accessible interface, so
        // a failing comparison names the cause and no null pointer is used.
        auto read = [&](const QString& name, QAccessible::Text what) {
            QQuickItem* item = rig.shown(name);
            if (!item)
                return u"<%1 not shown>"_s.arg(name);
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item);
            return iface ? iface->text(what) : u"<no interface>"_s;
        };

        QCOMPARE(read(u"row_CVE-2025-1001"_s, QAccessible::Name),
                 u"1. CVE-2025-1001. Flaw in CVE-2025-1001"_s);
        const QString rowValue = read(u"row_CVE-2025-1001"_s, QAccessible::Description);
        QVERIFY2(rowValue.startsWith(u"999 signals today, "_s) &&
                     rowValue.endsWith(u", high, CVSS 7.5, known exploited"_s),
                 qPrintable(rowValue));
        QVERIFY2(read(u"row_CVE-2025-1002"_s, QAccessible::Description).startsWith(u"1 signal today, "_s),
                 qPrintable(read(u"row_CVE-2025-1002"_s, QAccessible::Description)));
        QCOMPARE(read(u"mainHeading"_s, QAccessible::Name), u"trending today, 3 CVEs"_s);

        QCOMPARE(read(u"tile_CVE-2025-1001"_s, QAccessible::Name), u"CVE-2025-1001: Flaw in CVE-2025-1001"_s);
        const QString tileValue = read(u"tile_CVE-2025-1001"_s, QAccessible::Description);
        QVERIFY2(tileValue.startsWith(u"999 signals today, "_s) && tileValue.endsWith(u", known exploited"_s),
                 qPrintable(tileValue));
        QVERIFY(read(u"tile_CVE-2025-1002"_s, QAccessible::Description).startsWith(u"1 signal today, "_s));

        // The fixture's series counts 100 + h for the hour h hours ago.
        QCOMPARE(read(u"pulseChart"_s, QAccessible::Name), u"Signals per hour over the last 48 hours"_s);
        // The last 24 hours are 100 + 0 up to 100 + 23, which is 2400 plus 276, so 2676. It is
        // written through QLocale because the label groups its digits in the user's way.
        QCOMPARE(read(u"pulseChart"_s, QAccessible::Description),
                 u"Latest hour: 100 signals. Last 24 hours: %1 signals."_s.arg(QLocale().toString(2676)));

        rig.window().select(u"CVE-2025-1001"_s);
        rig.settle();
        QCOMPARE(read(u"hourlyBars"_s, QAccessible::Name), u"Signals per hour, last 24 hours"_s);
        QCOMPARE(read(u"hourlyBars"_s, QAccessible::Description), u"1, 2, 3"_s);
        // The charts get the counts themselves, through the row's role and the page's content.
        const QList<qint64> counts{1, 2, 3};
        QCOMPARE(rig.shown(u"hourlyBars"_s)->property("hourly").value<HourlyCounts>().counts, counts);
        // The row's small chart is a C++ item, so it is found by its type and asked for the values
        // it received.
        auto* sparkline = rig.shown(u"row_CVE-2025-1001"_s)->findChild<SparklineItem*>();
        QVERIFY(sparkline);
        QCOMPARE(sparkline->values().counts, counts);
        QCOMPARE(read(u"kevBadge"_s, QAccessible::Name), u"Known exploited, on CISA's KEV list"_s);
        QCOMPARE(read(u"detailSeverity"_s, QAccessible::Name), u"Severity high, CVSS 7.5"_s);
        QCOMPARE(read(u"toolbarShare"_s, QAccessible::Name), u"Share"_s);
    }

    void rendererChoice_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("alwaysSoftware");
        QTest::addColumn<QString>("gallium");
        QTest::addColumn<QStringList>("nodes");
        QTest::addColumn<bool>("software");
        // What a machine with a graphics card lists. A row that passes this list and still expects
        // software rendering must owe that to one of the other settings.
        const QStringList gpu{u"card0"_s, u"renderD128"_s};
        QTest::newRow("a GPU") << QString() << QString() << QString() << gpu << false;
        QTest::newRow("no render node") << QString() << QString() << QString() << QStringList() << true;
        QTest::newRow("Mesa told to rasterise") << QString() << u"1"_s << QString() << gpu << true;
        QTest::newRow("told not to") << QString() << u"0"_s << QString() << gpu << false;
        QTest::newRow("llvmpipe driver") << QString() << QString() << u"llvmpipe"_s << gpu << true;
        // A backend the user has named comes before everything else: here the software flag is set
        // and no device is present, and the answer is still false.
        QTest::newRow("the user's backend wins") << u"rhi"_s << u"1"_s << QString() << QStringList() << false;
    }

    // The environment is passed in as a plain value, so the choice is tested without changing real
    // variables or needing the hardware of each case.
    void rendererChoice()
    {
        QFETCH(QString, backend);
        QFETCH(QString, alwaysSoftware);
        QFETCH(QString, gallium);
        QFETCH(QStringList, nodes);
        QFETCH(bool, software);
        QCOMPARE(Renderer::prefersSoftware(Renderer::Environment{backend, alwaysSoftware, gallium, nodes}),
                 software);
    }

    // The ticks are a round step apart and end at the first one that reaches the maximum. For 1234
    // the step is 500 and the last tick 1500; for 24000 the step is 10000 and the last 30000. A
    // maximum of 0 gives the single tick 0.
    void chartAxisTicks_data()
    {
        QTest::addColumn<qint64>("maximum");
        QTest::addColumn<QList<qint64>>("ticks");
        QTest::newRow("empty") << qint64(0) << QList<qint64>{0};
        QTest::newRow("small") << qint64(2) << QList<qint64>{0, 1, 2};
        QTest::newRow("round") << qint64(300) << QList<qint64>{0, 100, 200, 300};
        QTest::newRow("uneven") << qint64(1234) << QList<qint64>{0, 500, 1000, 1500};
        QTest::newRow("five digits") << qint64(24000) << QList<qint64>{0, 10000, 20000, 30000};
        QTest::newRow("six digits") << qint64(480000) << QList<qint64>{0, 200000, 400000, 600000};
    }

    void chartAxisTicks()
    {
        QFETCH(qint64, maximum);
        QFETCH(QList<qint64>, ticks);
        QCOMPARE(ChartAxis::ticks(maximum), ticks);
        // Every label fits beside the plot, the widest included ("10,000" kept its first digit
        // cut off in a fixed margin).
        const QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        const QFontMetricsF metrics(font);
        // Each label is measured as the locale writes it, with its digit grouping, and the margin
        // must leave 4 points beyond it. The last tick may have more digits than the maximum, so
        // the margin cannot be taken from the maximum alone.
        for (qint64 t : ticks)
            QVERIFY(ChartAxis::labelWidth(maximum, font) >=
                    metrics.horizontalAdvance(QLocale().toString(t)) + 4);
    }

    // The watch list end to end in the window at its smallest: the fifth filter fits the
    // sidebar, says why it is empty, keeps and marks the matching rows, and the page says why.
    void watchListInTheWindow()
    {
        const QString folder = qEnvironmentVariable("VEXLO_SCREENSHOTS", QDir::currentPath() + u"/screens"_s);
        QDir().mkpath(folder);
        Rig rig(LaunchOverrides{.demo = true});
        QVERIFY(rig.start());
        rig.host->window()->resize(880, 620);
        AppModel& app = rig.app();
        rig.today().setFilter(ListFilter::Watched);
        rig.settle();
        QVERIFY(rig.shown(u"emptyState"_s));
        QCOMPARE(rig.text(u"emptyTitle"_s), u"Nothing on today's list matches your watch list"_s);

        auto* bar = rig.find<QQuickItem>(u"filterBar"_s);
        QVERIFY(bar);
        // The five filters must stay on one row at this width. Retried, because the bar finds its
        // number of rows while it is being laid out after the resize.
        QTRY_COMPARE(bar->property("rows").toInt(), 1);
        int segments = 0;
        // Filled level by level with all items below the bar, then filtered by type. inherits() is
        // used because the style's own button type derives from the one named here.
        QList<QQuickItem*> items{bar};
        for (qsizetype i = 0; i < items.size(); ++i)
            items.append(items.at(i)->childItems());
        for (QQuickItem* item : items) {
            if (!item->inherits("QQuickTabButton"))
                continue;
            ++segments;
            auto* label = item->property("contentItem").value<QQuickItem*>();
            QVERIFY(label);
            // The implicit width is what the label would need, the item's width what it got, so a
            // shortened label fails here even though it is still drawn.
            QVERIFY2(label->implicitWidth() <= item->width(), qPrintable(item->property("text").toString()));
        }
        QCOMPARE(segments, 5);

        // An empty result means that the words were accepted. The word is one that a title in the
        // demo list contains, so one row appears under the filter at once.
        QCOMPARE(app.addWatchWords({u"harborline"_s}), std::nullopt);
        rig.settle();
        QVERIFY(!rig.shown(u"emptyState"_s));
        CVEListModel* list = rig.today().cveList();
        QCOMPARE(list->rowCount(), 1);
        QCOMPARE(list->data(list->index(0), CVEListModel::WatchMarkRole).toString(), u"harborline"_s);
        const QString id = list->idAt(0);
        for (const Appearance appearance : {Appearance::Light, Appearance::Dark}) {
            app.setAppearance(appearance);
            QTest::qWait(400);
            QVERIFY(rig.host->window()->grabWindow().save(u"%1/watched-880x620-%2.png"_s.arg(
                folder, appearance == Appearance::Dark ? u"dark"_s : u"light"_s)));
        }
        app.setSelectedID(id);
        rig.settle();
        QVERIFY(rig.text(u"watchLineText"_s).startsWith(u"Matches your watch list: harborline (title"_s));

        app.setSelectedID(std::nullopt);
        app.setSettingsPresented(true);
        QTRY_VERIFY(rig.shown(u"watchListSection"_s));
        // The fourth alert switch, toggled as a click toggles it.
        auto* watchSwitch = rig.shown(u"alertWatch"_s);
        QVERIFY(watchSwitch);
        QCOMPARE(watchSwitch->property("text").toString(), u"A CVE on your watch list is trending"_s);
        QVERIFY(!app.alerts().watchTrending);
        QVERIFY(QMetaObject::invokeMethod(watchSwitch, "accessibleToggleAction"));
        QVERIFY(app.alerts().watchTrending);

        // Suggestions from a package database on PATH: one installed name that today's list names.
        QTemporaryDir bin;
        QFile fake(bin.filePath(u"dpkg-query"_s));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        fake.write("#!/bin/sh\nprintf 'ii \\tquillmail-server\\nii \\tharborline\\nii \\tzsh\\n'\n");
        fake.close();
        // Without the right to execute it the script could not be started, and no suggestion would
        // come.
        QVERIFY(fake.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.path().toUtf8());
        auto* suggestButton = rig.shown(u"watchSuggest"_s);
        QVERIFY(suggestButton);
        QCOMPARE(suggestButton->property("text").toString(), u"Suggest from installed software"_s);
        QVERIFY(QMetaObject::invokeMethod(suggestButton, "accessiblePressAction"));
        QTRY_VERIFY(rig.shown(u"watchSuggestionAdd_quillmail"_s));
        // The search path goes back only after the suggestion has appeared, as by then the query
        // has been run and its output read.
        qputenv("PATH", path);
        // The watched word is not offered again.
        QVERIFY(!rig.shown(u"watchSuggestionAdd_harborline"_s));
        auto* section = rig.shown(u"watchListSection"_s);
        // Brings the section to just below the form's upper edge for the pictures. max() keeps the
        // position from going above the top when the section lies within the first 20 points.
        if (auto* form = rig.find<QQuickItem>(u"settingsFlick"_s))
            form->setProperty("contentY", std::max(0.0, section->y() - 20));
        for (const Appearance appearance : {Appearance::Light, Appearance::Dark}) {
            app.setAppearance(appearance);
            QTest::qWait(400);
            QVERIFY(rig.host->window()->grabWindow().save(u"%1/settings-watch-%2.png"_s.arg(
                folder, appearance == Appearance::Dark ? u"dark"_s : u"light"_s)));
        }
        QVERIFY(
            QMetaObject::invokeMethod(rig.shown(u"watchSuggestionAdd_quillmail"_s), "accessiblePressAction"));
        // The word taken from the suggestion goes to the end of the list. It is "quillmail"
        // although the package is called quillmail-server: the suggestion is the name that today's
        // list uses.
        QCOMPARE(app.watchWords(), (QStringList{u"harborline"_s, u"quillmail"_s}));
        rig.settle();
        QVERIFY(!rig.shown(u"watchSuggestionAdd_quillmail"_s));
        QVERIFY(!rig.shown(u"watchSuggestionsStatus"_s));
        app.setSettingsPresented(false);
    }

    // Renders every screen in both appearances with the demo content, for people to look at.
    void renderEveryScreen()
    {
        const QString folder = qEnvironmentVariable("VEXLO_SCREENSHOTS", QDir::currentPath() + u"/screens"_s);
        QDir().mkpath(folder);
        // The second argument turns the update checker on, which is needed for the picture of the
        // update alert. Among these tests only this one asks for it.
        Rig rig(LaunchOverrides{.demo = true}, true);
        QVERIFY(rig.start());
        AppModel& app = rig.app();
        rig.settle();
        const QString featured = app.saved().value(0);
        QVERIFY(!featured.isEmpty());
        // The quiet check at first show offers the manifest's newer build once.
        QTRY_VERIFY(rig.updates->isPresented());
        QCOMPARE(rig.updates->outcomeID(), u"available-999"_s);
        // Taken away before the first picture, since the alert would lie over the window in all of
        // them.
        rig.updates->dismiss();

        // The wait lets transitions end before the picture is taken. The checks inside return from
        // this lambda only, so a picture that could not be saved fails the test but the remaining
        // ones are still made.
        auto grab = [&](const QString& name) {
            QTest::qWait(500);
            const QImage image = rig.host->window()->grabWindow();
            QVERIFY(!image.isNull());
            QVERIFY(image.save(folder + u'/' + name + u".png"_s));
        };

        // The whole detail page at once: the window grows to the page's height for the picture.
        auto grabWholePage = [&](const QString& name) {
            QTest::qWait(300);
            auto* flick = rig.find<QQuickItem>(u"detailFlick"_s);
            QVERIFY(flick);
            const QSize regular = rig.host->window()->size();
            // How much of the page lies outside the view: a page 1500 high in a view of 700 hides
            // 800, and the window grows by that much. A page that fits gives a negative number,
            // which max() turns into 0.
            const int hidden = int(flick->property("contentHeight").toDouble() - flick->height());
            rig.host->window()->resize(regular.width(), regular.height() + std::max(0, hidden));
            grab(name);
            rig.host->window()->resize(regular);
        };

        for (const Appearance appearance : {Appearance::Light, Appearance::Dark}) {
            const QString suffix = appearance == Appearance::Dark ? u"-dark"_s : u"-light"_s;
            app.setAppearance(appearance);
            app.setSelectedID(std::nullopt);
            grab(u"today-map"_s + suffix);
            app.setSelectedID(featured);
            grab(u"detail"_s + suffix);
            grabWholePage(u"detail-whole"_s + suffix);
            app.setSelectedID(std::nullopt);
            app.setFilter(ListFilter::Saved);
            // Set after the filter, because changing the filter clears a selection that it no
            // longer shows. This CVE is one outside the list, so the picture shows the page of a
            // saved CVE without coverage.
            app.setSelectedID(u"CVE-1999-0001"_s);
            grab(u"saved-offlist"_s + suffix);
            app.setFilter(ListFilter::All);
            app.setSelectedID(std::nullopt);
            app.setSettingsPresented(true);
            grab(u"settings"_s + suffix);
            // The rest of the form: scrolled to its end.
            if (auto* form = rig.find<QQuickItem>(u"settingsFlick"_s)) {
                // A Flickable's last position is its content height less its own height; a form
                // that fits entirely stays at 0. The position is set back afterwards so that the
                // second appearance starts from the top.
                form->setProperty("contentY",
                                  std::max(0.0, form->property("contentHeight").toDouble() - form->height()));
                grab(u"settings-end"_s + suffix);
                form->setProperty("contentY", 0);
            }
            app.setSettingsPresented(false);
            // The quiet offer at the start came once and was dismissed. A check asked for directly
            // presents its outcome again, once for each appearance.
            rig.updates->startCheckNow();
            QTRY_VERIFY(rig.updates->isPresented());
            grab(u"update-alert"_s + suffix);
            rig.updates->dismiss();
        }
    }

    // The screens at the window's smallest, a laptop's and a wide monitor's size, in both
    // appearances, with the offline first launch and the compact map sheet, for people to look
    // at. Run it again with QT_SCALE_FACTOR=2 for the doubled density.
    void renderSizes()
    {
        const QString folder =
            qEnvironmentVariable("VEXLO_SCREENSHOTS", QDir::currentPath() + u"/screens"_s) + u"/sizes"_s;
        QDir().mkpath(folder);
        const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", u"1"_s);
        for (const QSize size : {QSize(880, 620), QSize(1440, 900), QSize(3200, 1100)}) {
            // A new rig for each size, so no scroll position, selection or layout of the previous
            // size gets into the pictures.
            Rig rig(LaunchOverrides{.demo = true});
            QVERIFY(rig.start());
            AppModel& app = rig.app();
            rig.host->window()->resize(size);
            const QString featured = app.saved().value(0);
            auto grab = [&](const QString& name) {
                QTest::qWait(400);
                // The size and the scale factor are in the name, so a second run with doubled
                // density adds its pictures beside the first and does not overwrite them.
                const QString file =
                    u"%1/%2-%3x%4@%5.png"_s.arg(folder, name).arg(size.width()).arg(size.height()).arg(scale);
                QVERIFY(rig.host->window()->grabWindow().save(file));
            };
            for (const Appearance appearance : {Appearance::Light, Appearance::Dark}) {
                const QString suffix = appearance == Appearance::Dark ? u"-dark"_s : u"-light"_s;
                app.setAppearance(appearance);
                app.setSelectedID(std::nullopt);
                grab(u"today"_s + suffix);
                app.setSelectedID(featured);
                grab(u"detail"_s + suffix);
                // The rest of the page: the window grows to the page's height for the picture.
                if (auto* flick = rig.find<QQuickItem>(u"detailFlick"_s)) {
                    const int hidden = int(flick->property("contentHeight").toDouble() - flick->height());
                    rig.host->window()->resize(size.width(), size.height() + std::max(0, hidden));
                    grab(u"detail-whole"_s + suffix);
                    rig.host->window()->resize(size);
                }
                app.setSelectedID(std::nullopt);
                // The map opens as a sheet only in the compact layout, so that is set first. Both
                // are put back in the opposite order, since the next picture wants the two columns
                // again.
                rig.window().setCompact(true);
                app.setMapPresented(true);
                grab(u"mapsheet"_s + suffix);
                app.setMapPresented(false);
                rig.window().setCompact(false);
            }
        }
        // The first launch with no network and no snapshot.
        Rig offline;
        offline.model.goOffline();
        QVERIFY(offline.start());
        offline.host->window()->resize(880, 620);
        // Waits until the refresh has failed, so the picture shows the offline message and not the
        // spinner of a load still running.
        QCoro::waitFor(offline.app().refresh(true));
        for (const Appearance appearance : {Appearance::Light, Appearance::Dark}) {
            offline.app().setAppearance(appearance);
            QTest::qWait(400);
            QVERIFY(offline.host->window()->grabWindow().save(u"%1/offline-880x620@%2%3.png"_s.arg(
                folder, scale, appearance == Appearance::Dark ? u"-dark"_s : u"-light"_s)));
        }
    }

    // The faces are remembered per weight and size: whatever was asked before, each call gets its
    // own weight at its own size, also after the appearance changed.
    void monoFacesPerWeightAndSize()
    {
        // A theme with no model behind it, as only its fonts are asked for here.
        QmlBrand theme(nullptr);
        const struct
        {
            // Weights 0, 1 and 2 stand for normal, medium and demi-bold. The order mixes them on
            // purpose: size 11 comes back with another weight, and 11.4 rounds to the same pixel
            // size as 11 at a text scale of 1, so a remembered face with an incomplete key would
            // be returned for the wrong case.
            double size;
            int weight;
            QFont::Weight expected;
        } cases[] = {{11, 0, QFont::Normal}, {11, 2, QFont::DemiBold}, {11.4, 1, QFont::Medium},
                     {13, 0, QFont::Normal}, {13, 2, QFont::DemiBold}, {11, 1, QFont::Medium}};
        for (const Appearance appearance : {Appearance::Light, Appearance::Dark}) {
            theme.setAppearance(appearance);
            for (const auto& c : cases) {
                const QFont font = theme.mono(c.size, c.weight);
                QCOMPARE(font.weight(), c.expected);
                QCOMPARE(font.pixelSize(), qRound(c.size * theme.textScale()));
                // Asks for the font that was really found and not the one requested, since the
                // system may put a proportional one in its place.
                QVERIFY(QFontInfo(font).fixedPitch());
            }
        }
    }

    // Demo mode opened on its featured CVE, as a demonstration starts.
    void renderDemoFeaturedScreen()
    {
        const QString folder = qEnvironmentVariable("VEXLO_SCREENSHOTS", QDir::currentPath() + u"/screens"_s);
        QDir().mkpath(folder);
        // The launch option alone has to open the page. The test selects nothing itself and
        // compares the selection with the first saved CVE of the demo.
        Rig rig(LaunchOverrides{.demo = true, .screen = u"detail"_s});
        QVERIFY(rig.start());
        QVERIFY(!rig.app().saved().isEmpty());
        QCOMPARE(rig.window().selectedID(), rig.app().saved().first());
        for (const Appearance appearance : {Appearance::Light, Appearance::Dark}) {
            rig.app().setAppearance(appearance);
            QTest::qWait(500);
            QVERIFY(rig.host->window()->grabWindow().save(folder + (appearance == Appearance::Dark
                                                                        ? u"/demo-featured-dark.png"_s
                                                                        : u"/demo-featured-light.png"_s)));
        }
    }
};

// Written out instead of using Qt Test's ready-made main, because the language has to be installed
// between the creation of the application and the first test. The value returned is Qt Test's own,
// which is not zero when tests fail.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // English under the tests' own locale; LANGUAGE and LANG render the screens in another
    // language for people to look at (renderEveryScreen).
    Language::install();
    TestWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window.moc"

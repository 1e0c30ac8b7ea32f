// The window under a pseudo-translation that marks and lengthens every text, walked screen by
// screen at the smallest window and a larger one: a text on screen without the mark never went
// through the translator (a literal in QML or C++), and one cut short, spilling out of its item
// or over another text would be as cut in a longer language.

#include "history/historystore.h"
#include "integrations/macupdates.h"
#include "integrations/macupdatescheck.h"
#include "modelfixture.h"
#include "screens/links.h"
#include "screens/qml/consentmodel.h"
#include "screens/qml/menumodel.h"
#include "screens/qml/sincelastlookmodel.h"
#include "screens/qml/urlopener.h"
#include "screens/qml/window.h"
#include "screens/qml/windowmodel.h"

#include <QDir>
#include <QGuiApplication>
#include <QHttpServer>
#include <QHttpServerResponder>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QtQuick/private/qquickitem_p.h>
#include <QTranslator>

namespace {

// Every text, with its placeholders kept, in look-alike letters between brackets and a third
// longer: "Saved" reads "[Šáṽéď ẋẋ]". German runs about a third longer than English.
class PseudoTranslator final : public QTranslator
{
public:
    using QTranslator::QTranslator;

    static QString pseudo(const QString& source)
    {
        static const QRegularExpression placeholder(u"%L?(\\d+|n)|%%"_s);
        static const QString from = u"abcdeghiklnorstuyzABCDEGHIKLNORSTUYZ"_s;
        static const QString to = u"áƀçďéğĥíķĺńőŕšŧúýžÁßÇĎÉĞĤÍĶĹŃŐŘŠŦÚÝŽ"_s;
        QString result;
        qsizetype letters = 0;
        qsizetype at = 0;
        auto accent = [&](QStringView part) {
            for (const QChar c : part) {
                const qsizetype index = from.indexOf(c);
                result += index >= 0 ? to.at(index) : c;
                letters += c.isLetter() ? 1 : 0;
            }
        };
        for (auto it = placeholder.globalMatch(source); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            accent(QStringView(source).mid(at, match.capturedStart() - at));
            result += match.captured();
            at = match.capturedEnd();
        }
        accent(QStringView(source).mid(at));
        if (letters == 0)
            return source;
        return u'[' + result + u' ' + QString(std::max<qsizetype>(1, letters / 3), marker) + u']';
    }

    static constexpr QChar marker = u'ẋ';

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        // The date patterns are formats, not words; a translator writes them as such.
        if (qstrcmp(context, "RankHistory") == 0 && qstrcmp(sourceText, "d MMM yyyy") == 0)
            return QString::fromUtf8(sourceText);
        return pseudo(QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return false; }
};

struct NoOpener final : UrlOpener
{
    bool open(const QUrl&) override { return true; }
};

class ManifestServer
{
public:
    ManifestServer()
    {
        m_server.setMissingHandler([](const QHttpServerRequest&, QHttpServerResponder&& responder) {
            responder.write(R"({"version":"9.9","build":"999"})", "application/json"_ba);
        });
        m_port = m_server.listen(QHostAddress::LocalHost);
    }
    QUrl url() const { return QUrl(u"http://127.0.0.1:%1"_s.arg(m_port)); }

private:
    QHttpServer m_server;
    quint16 m_port = 0;
};

// What one text on screen shows, and where.
struct Shown
{
    QQuickItem* item = nullptr;
    QString text;
    QRectF painted; // the text's own ink, in the window
    QRectF visible; // of that, what no clipping ancestor cuts away
    bool inScroller = false;
    QString path;
    QRectF frame; // the innermost drawn surface it sits on (a card, a tile), if any
};

// A readable address of an item for the failure message.
QString pathOf(const QQuickItem* item)
{
    QStringList parts;
    for (const QQuickItem* at = item; at && parts.size() < 6; at = at->parentItem()) {
        if (!at->objectName().isEmpty())
            parts.prepend(at->objectName());
    }
    return parts.isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : parts.join(u'/');
}

bool isText(const QQuickItem* item)
{
    return item->inherits("QQuickText");
}

QRectF paintedRect(const QQuickItem* text)
{
    const double width = text->property("contentWidth").toDouble();
    const double height = text->property("contentHeight").toDouble();
    const int h = text->property("effectiveHorizontalAlignment").toInt();
    const int v = text->property("verticalAlignment").toInt();
    double x = 0;
    if (h & Qt::AlignRight)
        x = text->width() - width;
    else if (h & Qt::AlignHCenter)
        x = (text->width() - width) / 2;
    double y = 0;
    if (v & Qt::AlignBottom)
        y = text->height() - height;
    else if (v & Qt::AlignVCenter)
        y = (text->height() - height) / 2;
    return text->mapRectToScene(QRectF(x, y, width, height));
}

// The visible items under `item` that are texts, with what their ancestors clip away.
// A rectangle that paints: a card, a tile, a chip. What sits on it is meant to stay on it.
bool isSurface(const QQuickItem* item)
{
    if (!item->inherits("QQuickRectangle"))
        return false;
    const QColor color = item->property("color").value<QColor>();
    const QObject* border = item->property("border").value<QObject*>();
    return color.alpha() > 0 || (border && border->property("width").toDouble() > 0);
}

void collect(QQuickItem* item, QRectF clip, bool inScroller, QRectF frame, QList<Shown>& into)
{
    // A list keeps rows it does not show (culled, not hidden).
    if (!item->isVisible() || item->opacity() <= 0.01 || QQuickItemPrivate::get(item)->culled)
        return;
    if (item->clip()) {
        clip &= item->mapRectToScene(item->boundingRect());
        // The clip holds what lies on the page behind it; inside, the surfaces start over.
        frame = QRectF();
        // What a scrolling view cuts at its top and bottom is the rest of its page.
        if (item->inherits("QQuickFlickable"))
            inScroller = true;
    }
    if (isSurface(item))
        frame = item->mapRectToScene(item->boundingRect());
    if (isText(item)) {
        const QString text = item->property("text").toString();
        if (!text.trimmed().isEmpty()) {
            const QRectF painted = paintedRect(item);
            into.append(Shown{item, text, painted, painted & clip, inScroller, pathOf(item), frame});
        }
    }
    for (QQuickItem* child : item->childItems())
        collect(child, clip, inScroller, frame, into);
}

// Layouts given less room than their items need: those items run out past the layout's side
// (over a card's edge, under the next column), whether or not a text shows it yet.
void collectSpills(QQuickItem* item, QStringList& into)
{
    if (!item->isVisible() || item->opacity() <= 0.01 || QQuickItemPrivate::get(item)->culled)
        return;
    const bool layout = item->inherits("QQuickLayout");
    for (QQuickItem* child : item->childItems()) {
        if (layout && child->isVisible() && child->width() > 0 &&
            (child->x() < -1 || child->x() + child->width() > item->width() + 1))
            into << u"%1 runs %2 px past its layout (%3)"_s.arg(pathOf(child))
                        .arg(qRound(std::max(-child->x(), child->x() + child->width() - item->width())))
                        .arg(pathOf(item));
        collectSpills(child, into);
    }
}

// The first item under `item` in the visual tree that `is` picks (delegates are not QObject
// children of the window).
QQuickItem* findItem(QQuickItem* item, const std::function<bool(QQuickItem*)>& is)
{
    if (is(item))
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findItem(child, is))
            return found;
    }
    return nullptr;
}

QQuickItem* findOverlay(QQuickItem* item)
{
    return findItem(item, [](QQuickItem* at) { return at->inherits("QQuickOverlay"); });
}

// What the feed says, as the screens show it.
QStringList feedTexts(const AppModel& model)
{
    QStringList texts;
    if (const std::optional<Pulse>& pulse = model.pulse()) {
        for (const PulseItem& item : pulse->items)
            texts << item.title;
        for (const QList<TVIRecord>& records : {pulse->tvi, pulse->tviEvents}) {
            for (const TVIRecord& record : records)
                texts << record.title << record.description << record.tier
                      << record.repoName.value_or(QString());
        }
    }
    if (const std::optional<HotBoard>& board = model.board()) {
        for (const HotItem& item : board->items) {
            texts << item.title << item.domains;
            for (const Report& report : item.reports)
                texts << report.title.value_or(QString()) << report.domain.value_or(QString())
                      << report.label.value_or(QString());
        }
    }
    for (const TrendingCVE& cve : model.cves())
        texts << cve.title();
    // Names: the product's, the known-exploited list's short name, the social networks'.
    texts << u"vexlo"_s << u"KEV"_s << u"Bluesky"_s << u"Mastodon"_s << u"Telegram"_s;
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

// Texts that come from the data rather than from vexlo: identifiers, titles, names, numbers.
bool isData(const QString& text, const QStringList& dataTexts)
{
    // Numbers and marks, and a name's first letter standing in for its logo.
    static const QRegularExpression noWords(u"^([^\\p{L}]*|\\p{Lu})$"_s);
    static const QRegularExpression identifier(u"^(CVE|TVI)-\\d{4}-[\\w-]+$"_s);
    if (noWords.match(text).hasMatch() || identifier.match(text).hasMatch())
        return true;
    return std::any_of(dataTexts.begin(), dataTexts.end(),
                       [&](const QString& data) { return !data.isEmpty() && text.contains(data); });
}

} // namespace

class TestPseudoLocale : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        Links::configure(QUrl(u"http://127.0.0.1:9"_s));
        m_translator = new PseudoTranslator(qApp);
        QVERIFY(QCoreApplication::installTranslator(m_translator));
        QCOMPARE(QCoreApplication::translate("Anywhere", "Saved %1"), u"[Šávéď %1 ẋ]"_s);
    }

    // A binding that throws leaves its last value in place: a layout rule that stopped working.
    void init()
    {
        m_faults = 0;
        QTest::failOnWarning(QRegularExpression(u"TypeError|Could not convert|Binding loop|Polish loop"_s));
    }

    // The smallest window, and a common laptop screen's: what fits narrow may still spill where
    // the columns grow apart.
    static void windowSizes()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("880x620") << QSize(880, 620);
        QTest::newRow("1440x900") << QSize(1440, 900);
    }

    void everyScreen_data() { windowSizes(); }
    void everyScreen()
    {
        QFETCH(const QSize, size);
        ModelRig model(LaunchOverrides{.demo = true});
        AppModel& app = model.make();
        NoOpener opener;
        ManifestServer manifest;
        QNetworkAccessManager network;
        MacUpdates updates(
            manifest.url(), network, *model.preferences, [&model] { return model.clock.now(); },
            [](const QUrl&) {}, MacUpdates::Settings{u"1.0"_s, u"1"_s, std::chrono::milliseconds(2000)});
        MacUpdatesCheck updateCheck(updates);
        WindowHost host(app, &updateCheck, opener, model.clock,
                        WindowHost::Options{.notifications = &model.notifications});
        QVERIFY(host.load());
        QQuickWindow* window = host.window();
        window->resize(size);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(updates.isPresented());
        updates.dismiss();

        m_data = feedTexts(app);

        const QString featured = app.saved().value(0);
        QVERIFY(!featured.isEmpty());

        // Five longer titles do not fit one row of the sidebar; in English they do (tst_window).
        auto* filterBar = window->findChild<QQuickItem*>(u"filterBar"_s);
        QVERIFY(filterBar);
        QTRY_COMPARE(filterBar->property("rows").toInt(), 2);
        check(window, u"today list, map"_s);
        for (const ListFilter filter : allListFilters) {
            app.setFilter(filter);
            check(window, u"filter %1"_s.arg(int(filter)));
        }
        app.setFilter(ListFilter::All);
        app.setSearchText(u"zzqx"_s);
        check(window, u"no results"_s);
        app.setSearchText(QString());

        app.setSelectedID(featured);
        // A page laid out wide first and then narrowed must give its room back: a rule that
        // sizes a layout from its own width would keep the wide one.
        window->resize(size + QSize(720, 300));
        QTest::qWait(300);
        window->resize(size);
        checkScrolling(window, u"detailFlick"_s, u"detail page"_s);
        app.setFilter(ListFilter::Saved);
        app.setSelectedID(u"CVE-1999-0001"_s);
        checkScrolling(window, u"detailFlick"_s, u"saved CVE off the list"_s);
        app.setFilter(ListFilter::All);
        app.setSelectedID(std::nullopt);

        app.setSettingsPresented(true);
        checkScrolling(window, u"settingsFlick"_s, u"settings"_s);
        app.setSettingsPresented(false);

        updates.startCheckNow();
        QTRY_VERIFY(updates.isPresented());
        check(window, u"update alert"_s);
        updates.dismiss();

        {
            // The notification question, answered once looked at.
            auto question = host.consent().ask();
            check(window, u"notification question"_s);
            host.consent().dismiss();
            QTRY_VERIFY(question.isReady());
        }

        host.menus().exportUnavailable();
        check(window, u"export fallback"_s);
        host.menus().chooseExportFallback(ExportFallback::Choice::Cancel);

        for (const QString& menu : {u"applicationMenu"_s, u"pulseMenu"_s, u"cveMenu"_s}) {
            app.setSelectedID(featured);
            QObject* popup = window->findChild<QObject*>(menu);
            QVERIFY2(popup, qPrintable(menu));
            QMetaObject::invokeMethod(popup, "open");
            check(window, menu);
            QMetaObject::invokeMethod(popup, "close");
        }
        app.setSelectedID(std::nullopt);

        const QString rowName = u"row_"_s + app.visible().first().id();
        QQuickItem* row =
            findItem(window->contentItem(), [&](QQuickItem* at) { return at->objectName() == rowName; });
        QVERIFY(row);
        QMetaObject::invokeMethod(row, "openMenu");
        check(window, u"a row's menu"_s);
        QMetaObject::invokeMethod(row->property("menu").value<QObject*>(), "close");

        QMetaObject::invokeMethod(window, "showAbout");
        check(window, u"about"_s);
        if (auto* about = window->findChild<QObject*>(u"aboutLoader"_s))
            QMetaObject::invokeMethod(about->property("item").value<QObject*>(), "close");

        QMetaObject::invokeMethod(window, "showShortcuts");
        check(window, u"keyboard shortcuts"_s);
        if (auto* shortcuts = window->findChild<QObject*>(u"shortcutsLoader"_s))
            QMetaObject::invokeMethod(shortcuts->property("item").value<QObject*>(), "close");

        host.app().setCompact(true);
        app.setMapPresented(true);
        check(window, u"map sheet"_s);
        app.setMapPresented(false);
        host.app().setCompact(false);

        QVERIFY2(m_faults == 0,
                 qPrintable(u"%1 texts untranslated, cut or overlapping (see above)"_s.arg(m_faults)));
    }

    // "Since you last looked" shows only over a kept history: four days of it, with a CVE that
    // became known exploited, one that broke out (its line wraps), six newcomers and two that
    // left while the window was away for 14 hours; more than the five lines until opened up.
    void sinceLastLookSection_data() { windowSizes(); }
    void sinceLastLookSection()
    {
        QFETCH(const QSize, size);
        using namespace std::chrono_literals;
        ModelRig model;
        const Time now = HistoryStore::hourOf(model.clock.now());
        const QString path = model.home.filePath(u"data/vexlo/history.sqlite"_s);
        const auto id = [](int n) { return u"CVE-2025-%1"_s.arg(n); };
        {
            HistoryStore store(path, [now] { return now; });
            for (Time hour = now - 100h; hour < now + 1h; hour += 1h) {
                QList<Fixture::Item> items;
                for (int n = 1001; n <= 1008; ++n)
                    items.append({id(n), 500 - n % 100});
                if (hour >= now - 10h)
                    items[2].kev = true;
                if (hour >= now - 5h) {
                    items[3].signals24h = 5000;
                    items.erase(items.begin(), items.begin() + 2);
                }
                if (hour >= now - 8h)
                    for (int n = 1020; n < 1026; ++n)
                        items.append({id(n), 10});
                const Pulse pulse = Pulse::decode(Fixture::pulseJSON(hour, items), hour).value();
                QCOMPARE(store.record(pulse, TrendingCVE::merge(&pulse, nullptr)),
                         HistoryStore::Outcome::recorded);
            }
        }
        model.history = std::make_unique<HistoryRecorder>(path, [&model] { return model.clock.now(); });
        QVERIFY(model.state().setLastLook(model.clock.now() - 14h));
        AppModel& app = model.make();
        const QList<Fixture::Item> today{{id(1003), 1491}, {id(1020)}};
        app.loadDemo(Pulse::decode(Fixture::pulseJSON(now, today), now), std::nullopt);
        NoOpener opener;
        WindowHost host(app, nullptr, opener, model.clock, WindowHost::Options{});
        QVERIFY(host.load());
        QQuickWindow* window = host.window();
        window->resize(size);
        window->show();
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(host.sinceLastLook().shown());
        m_data = feedTexts(app);
        check(window, u"since you last looked"_s);
        QVERIFY(host.sinceLastLook().content().canExpand);
        auto* more = window->findChild<QQuickItem*>(u"sinceLastLookMore"_s);
        QVERIFY(more);
        QTest::mouseClick(window, Qt::LeftButton, {},
                          more->mapToScene(QPointF(more->width() / 2, more->height() / 2)).toPoint());
        QTRY_VERIFY(host.sinceLastLook().expanded());
        checkScrolling(window, u"cveList"_s, u"since you last looked, all"_s);
        QVERIFY2(m_faults == 0,
                 qPrintable(u"%1 texts untranslated, cut or overlapping (see above)"_s.arg(m_faults)));
    }

    // The first launch with nothing kept and the service out of reach: the list's and the map's
    // empty states, in light and dark.
    void offlineFirstLaunch_data() { windowSizes(); }
    void offlineFirstLaunch()
    {
        QFETCH(const QSize, size);
        ModelRig model;
        model.goOffline();
        AppModel& app = model.make();
        NoOpener opener;
        WindowHost host(app, nullptr, opener, model.clock, WindowHost::Options{});
        QVERIFY(host.load());
        QQuickWindow* window = host.window();
        window->resize(size);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCoro::waitFor(app.refresh(true));
        QVERIFY(!app.pulse());
        m_data = feedTexts(app);
        check(window, u"offline first launch"_s);
        app.setAppearance(Appearance::Dark);
        check(window, u"offline first launch, dark"_s);
        QVERIFY2(m_faults == 0,
                 qPrintable(u"%1 texts untranslated, cut or overlapping (see above)"_s.arg(m_faults)));
    }

private:
    // Everything on screen now; with a sheet or menu open, only what it shows.
    void check(QQuickWindow* window, const QString& screen)
    {
        const QRectF all(QPointF(0, 0), window->size());
        QQuickItem* root = window->contentItem();
        QQuickItem* overlay = findOverlay(root);
        // With a sheet or menu open, what it shows.
        auto shownRoot = [&] {
            const QList<QObject*> popups = window->findChildren<QObject*>();
            // A row's menu belongs to its row, which is no child of the window's: its item is
            // in the overlay all the same.
            const QList<QQuickItem*> layer = overlay ? overlay->childItems() : QList<QQuickItem*>();
            const bool popupOpen = std::any_of(popups.begin(), popups.end(),
                                               [](QObject* object) {
                                                   return object->inherits("QQuickPopup") &&
                                                          object->property("visible").toBool();
                                               }) ||
                                   std::any_of(layer.begin(), layer.end(), [](QQuickItem* item) {
                                       return item->inherits("QQuickPopupItem") && item->isVisible();
                                   });
            return popupOpen && overlay ? overlay : root;
        };
        auto walk = [&] {
            QList<Shown> found;
            collect(shownRoot(), all, false, QRectF(), found);
            return found;
        };
        // Past the list's, the map's and the sheets' animations: until two looks agree.
        QList<Shown> texts;
        QTest::qWait(300);
        for (int look = 0; look < 20; ++look) {
            QList<Shown> before = walk();
            QTest::qWait(150);
            texts = walk();
            const bool still =
                before.size() == texts.size() &&
                std::equal(texts.begin(), texts.end(), before.begin(), [](const Shown& a, const Shown& b) {
                    return a.item == b.item && a.painted == b.painted && a.text == b.text;
                });
            if (still)
                break;
        }
        // For people to look at: VEXLO_SCREENSHOTS names a folder for a picture of each screen.
        if (const QString folder = qEnvironmentVariable("VEXLO_SCREENSHOTS"); !folder.isEmpty()) {
            QDir().mkpath(folder);
            window->grabWindow().save(u"%1/pseudo-%2-%3.png"_s.arg(
                folder, QString::fromLatin1(QTest::currentDataTag()), QString(screen).replace(u' ', u'-')));
        }

        QStringList faults;
        collectSpills(shownRoot(), faults);
        for (const Shown& shown : texts) {
            const QString where = u"%1 (%2)"_s.arg(shown.text.left(60), shown.path);
            // The feed's texts run to any length: where they are cut short, the screen means to.
            if (!shown.text.contains(PseudoTranslator::marker)) {
                if (!isData(shown.text, m_data))
                    faults << u"untranslated: "_s + where;
                continue;
            }
            if (shown.item->property("truncated").toBool())
                faults << u"cut short: "_s + where;
            const QRectF box = shown.item->mapRectToScene(shown.item->boundingRect());
            if (shown.painted.width() > box.width() + 1 || shown.painted.height() > box.height() + 1)
                faults << u"larger than its item: "_s + where;
            // Outside the window or a clipping ancestor across, or down where nothing scrolls.
            const bool cutAcross = shown.visible.width() + 1 < shown.painted.width();
            const bool cutDown = shown.visible.height() + 1 < shown.painted.height();
            if (!shown.visible.isEmpty() && (cutAcross || (cutDown && !shown.inScroller)))
                faults << u"clipped: "_s + where;
            // Nothing clips a card, so a text running past its edge shows, over the border.
            if (!shown.frame.isNull() && !shown.frame.adjusted(-1, -1, 1, 1).contains(shown.painted))
                faults << u"out of its frame: "_s + where;
        }
        for (qsizetype i = 0; i < texts.size(); ++i) {
            for (qsizetype j = i + 1; j < texts.size(); ++j) {
                const QRectF both = texts[i].visible & texts[j].visible;
                if (both.width() > 1 && both.height() > 1 && !texts[i].item->isAncestorOf(texts[j].item) &&
                    !texts[j].item->isAncestorOf(texts[i].item))
                    faults << u"overlap: %1 (%2) and %3 (%4)"_s.arg(texts[i].text.left(40), texts[i].path,
                                                                    texts[j].text.left(40), texts[j].path);
            }
        }
        faults.removeDuplicates();
        for (const QString& fault : std::as_const(faults))
            qWarning().noquote() << screen << "-" << fault;
        m_faults += faults.size();
    }

    // A scrolling page, one window's height at a time.
    void checkScrolling(QQuickWindow* window, const QString& flickName, const QString& screen)
    {
        QTest::qWait(400);
        auto* flick = window->findChild<QQuickItem*>(flickName);
        QVERIFY2(flick, qPrintable(flickName));
        // A list's header sits above its first row: its page starts at originY, not 0.
        const double start = flick->property("originY").toDouble();
        const double end =
            std::max(start, start + flick->property("contentHeight").toDouble() - flick->height());
        for (double y = start;; y = std::min(end, y + flick->height() * 0.8)) {
            flick->setProperty("contentY", y);
            check(window, u"%1 at %2"_s.arg(screen).arg(int(y - start)));
            if (y >= end)
                break;
        }
        flick->setProperty("contentY", start);
    }

    PseudoTranslator* m_translator = nullptr;
    QStringList m_data;
    int m_faults = 0;
};

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    TestPseudoLocale test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pseudolocale.moc"

/*
 * Drives the real window through Qt's accessibility interfaces and key events, and checks what a
 * screen reader would be told. `initTestCase` turns accessibility on first, since controls set
 * themselves up when they are built. Each test then makes its own `Reader`, starts it, changes the
 * model or sends keys, and reads the accessible tree afresh. Snapshots of type `Seen` carry the
 * results, and `describe` turns them into the strings that the tab walks compare.
 */
#include "modelfixture.h"
#include "screens/links.h"
#include "screens/qml/urlopener.h"
#include "screens/qml/window.h"

#include <algorithm>
#include <private/qguiapplication_p.h>
#include <QAccessible>
#include <QGuiApplication>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

// Stands in for the system's way of opening links: it notes each address and reports success, so
// tests can check what was opened without starting a browser.
struct RecordingOpener final : UrlOpener
{
    QList<QUrl> opened;
    bool open(const QUrl& url) override
    {
        opened.append(url);
        return true;
    }
};

// What a reader is told about one object.
struct Seen
{
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
    QAccessible::State state;
    QStringList actions;
    // Not owned: Qt's accessibility layer keeps the interface, and it lives no longer than the
    // object it speaks for. Use it soon after the lookup, before the screen is rebuilt. The other
    // fields are copies and stay as they were when read.
    QAccessibleInterface* iface = nullptr;
};

// A null interface gives an empty `Seen` with `NoRole`, so callers may pass the result of a query
// unchecked, for example when nothing has the focus.
Seen see(QAccessibleInterface* iface)
{
    Seen seen;
    if (!iface)
        return seen;
    seen.iface = iface;
    seen.role = iface->role();
    seen.name = iface->text(QAccessible::Name);
    seen.description = iface->text(QAccessible::Description);
    seen.state = iface->state();
    if (QAccessibleActionInterface* actions = iface->actionInterface())
        seen.actions = actions->actionNames();
    return seen;
}

// Gives strings such as 43 "Share" focusable focused [Press]. Tests search for the quoted name and
// for the leading role number, so changing this format breaks them.
QString describe(const Seen& seen)
{
    QString flags;
    if (seen.state.focusable)
        flags += u" focusable"_s;
    if (seen.state.focused)
        flags += u" focused"_s;
    if (seen.state.checkable)
        flags += u" checkable"_s;
    if (seen.state.checked)
        flags += u" checked"_s;
    // The last three values go in with one call, so a percent sign with a digit inside a name is
    // not taken for a placeholder.
    return u"%1 \"%2\"%3 [%4]"_s.arg(int(seen.role)).arg(seen.name, flags, seen.actions.join(u'/'));
}

// One window over the demo documents in a temporary home and virtual time, walked the way a
// screen reader walks it: from the window's accessible interface down, showing objects only.
struct Reader
{
    ModelRig model{LaunchOverrides{.demo = true}};
    RecordingOpener opener;
    // Declared last and so destroyed first, while the opener and the clock it was given still
    // exist.
    std::unique_ptr<WindowHost> host;

    // Must succeed before any other method is used, as they all rely on `host`. It returns false
    // when loading fails or the window does not become active in time.
    bool start()
    {
        host =
            std::make_unique<WindowHost>(model.make(), nullptr, opener, model.clock, WindowHost::Options{});
        if (!host->load())
            return false;
        // A fixed size keeps the layout the same from run to run, and with it what is showing.
        host->window()->resize(1180, 780);
        host->window()->show();
        host->window()->requestActivate();
        // Key events and focus only behave as for a user once the window is active, so the start
        // waits for it.
        return QTest::qWaitForWindowActive(host->window());
    }

    AppModel& app() { return *model.model; }
    QQuickWindow* window() const { return host->window(); }

    // Walks the whole tree on each call and stores nothing, so the answer is current, but earlier
    // results do not follow later changes.
    QList<Seen> showing() const
    {
        QList<Seen> all;
        walk(QAccessible::queryAccessibleInterface(window()), all);
        return all;
    }

    static void walk(QAccessibleInterface* iface, QList<Seen>& into)
    {
        // An invisible object ends its branch: its children are not visited, whatever their own
        // state says. This is how content behind an open sheet drops out.
        if (!iface || iface->state().invisible)
            return;
        // The parent is added before its children, so the list has the order in which a reader
        // would go down the tree.
        into.append(see(iface));
        for (int i = 0; i < iface->childCount(); ++i)
            walk(iface->child(i), into);
    }

    // The name must match in full. With several matches the first in tree order wins; with none
    // the result is empty.
    std::optional<Seen> find(QAccessible::Role role, const QString& name) const
    {
        for (const Seen& seen : showing()) {
            if (seen.role == role && seen.name == name)
                return seen;
        }
        return std::nullopt;
    }

    // What the reader says has the focus.
    Seen focus() const { return see(QAccessible::queryAccessibleInterface(QGuiApplication::focusObject())); }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window(), key, modifiers);
        // Runs the event loop briefly so that the effects of the key, such as a moved focus, have
        // arrived before the next line looks.
        QTest::qWait(20);
    }

    // Tab from the current focus until the focus comes back round; the names of the stops.
    QStringList tabStops(Qt::KeyboardModifiers modifiers = Qt::NoModifier, int limit = 80)
    {
        QStringList stops;
        // The start is remembered but not put in the result; callers that need it check it before
        // the walk.
        const QString first = describe(focus());
        for (int i = 0; i < limit; ++i) {
            key(Qt::Key_Tab, modifiers);
            // Stops are compared by their description, so two stops with the same role, name,
            // flags and actions would count as one and end the walk early.
            const QString now = describe(focus());
            if (now == first)
                break;
            // After a full round the focus is back at the start, so a second walk can set out from
            // the same place. If the focus never returns, the walk ends after `limit` keys with as
            // many entries.
            stops.append(now);
        }
        return stops;
    }

    void act(const Seen& seen, const QString& action)
    {
        // On failure this returns from `act` alone. The failure is recorded, but the calling test
        // goes on to its next line.
        QVERIFY2(seen.iface && seen.iface->actionInterface(), qPrintable(describe(seen)));
        seen.iface->actionInterface()->doAction(action);
        QTest::qWait(20);
    }
};

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Links are based on an address of the local machine, not on the live service.
        Links::configure(QUrl(u"http://127.0.0.1:9"_s));
        // As when a screen reader runs: the platform's accessibility is on before any control
        // is built, so every control sets up its accessible side as it is made.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QVERIFY(QAccessible::isActive());
    }

    // The objects each screen must offer a reader: role, name and what can be done with them.
    void expectedObjects_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("described");

        // An empty action in the rows below marks an object that only tells something; the test
        // then asks for neither a focus nor an action.
        const QString press = QAccessibleActionInterface::pressAction();
        QTest::newRow("search") << u"today"_s << int(QAccessible::EditableText)
                                << u"CVE, product or publisher"_s << QString() << false << QString();
        QTest::newRow("list") << u"today"_s << int(QAccessible::List) << u"today's list"_s << QString()
                              << false << QString();
        // The current filter is a tab that is checked; the row after it checks that another filter
        // is not.
        QTest::newRow("current filter")
            << u"today"_s << int(QAccessible::PageTab) << u"All"_s << press << true << QString();
        QTest::newRow("other filter")
            << u"today"_s << int(QAccessible::PageTab) << u"Exploited"_s << press << false << QString();
        QTest::newRow("top row")
            << u"today"_s << int(QAccessible::ListItem)
            << u"1. CVE-2024-21000. Harborline VPN gateway: pre-auth command injection in the web portal"_s
            << press << false << QString();
        QTest::newRow("title button")
            << u"today"_s << int(QAccessible::Button) << u"Settings"_s << press << false << QString();
        QTest::newRow("record without a CVE")
            << u"today"_s << int(QAccessible::Button)
            << u"TVI-2025-0041, P1, 5h · no CVE yet, Unauthenticated RCE in a popular self-hosted CI runner, "
               u"runnerworks/runner"_s
            << press << false << u"Opens the record on Tarvik"_s;
        QTest::newRow("footer link") << u"today"_s << int(QAccessible::Link) << u"Tarvik Intelligence ↗"_s
                                     << press << false << QString();
        QTest::newRow("map explanation")
            << u"today"_s << int(QAccessible::Paragraph)
            << u"Same order as the list. Size = signals today, colour = the last 6 hours against the 42 before."_s
            << QString() << false << QString();
        // A tile is a button named "ID: title", while a list row reads "rank. ID. title". The
        // colon is what the tab test uses to tell tiles from other buttons.
        QTest::newRow("tile")
            << u"today"_s << int(QAccessible::Button)
            << u"CVE-2025-21379: Quillmail server: remote code execution through crafted attachments"_s
            << press << false << QString();
        QTest::newRow("heading") << u"detail"_s << int(QAccessible::Heading) << u"CVE-2025-21379"_s
                                 << QString() << false << QString();
        QTest::newRow("rank") << u"detail"_s << int(QAccessible::Paragraph) << u"#02 today"_s << QString()
                              << false << QString();
        QTest::newRow("record") << u"detail"_s << int(QAccessible::Button) << u"CVE record on Tarvik"_s
                                << press << false << QString();
        QTest::newRow("save toggle") << u"detail"_s << int(QAccessible::Button) << u"Save CVE-2025-21379"_s
                                     << press << false << QString();
        QTest::newRow("toolbar save")
            << u"detail"_s << int(QAccessible::Button) << u"Save"_s << press << false << QString();
        QTest::newRow("sentence") << u"detail"_s << int(QAccessible::Paragraph)
                                  << u"Rising: more attention in the last 6 hours than in the 42 before."_s
                                  << QString() << false << QString();
        // A tile too small for words still says its momentum and its exploited mark.
        QTest::newRow("small exploited tile")
            << u"today"_s << int(QAccessible::Button)
            << u"CVE-2025-28201: Tidewater messaging broker: authentication bypass on the management port"_s
            << press << false << u"rising, known exploited"_s;
        // The same row as "top row", looked up again for its description.
        QTest::newRow("row with a hot topic")
            << u"today"_s << int(QAccessible::ListItem)
            << u"1. CVE-2024-21000. Harborline VPN gateway: pre-auth command injection in the web portal"_s
            << press << false << u"hot topic"_s;
        QTest::newRow("chart with its markers")
            << u"today"_s << int(QAccessible::Chart) << u"Signals per hour over the last 48 hours"_s
            << QString() << false << u"Detected before a CVE existed."_s;
        QTest::newRow("dialog") << u"settings"_s << int(QAccessible::Dialog) << u"Settings"_s << QString()
                                << false << QString();
        QTest::newRow("section heading") << u"settings"_s << int(QAccessible::Heading) << u"Follow vexlo"_s
                                         << QString() << false << QString();
        // Also checks the default appearance, as nothing in the test sets one before the sheet
        // opens.
        QTest::newRow("theme") << u"settings"_s << int(QAccessible::PageTab) << u"System"_s << press << true
                               << QString();
        QTest::newRow("link row") << u"settings"_s << int(QAccessible::Link) << u"Mastodon"_s << press
                                  << false << QString();
        QTest::newRow("about") << u"about"_s << int(QAccessible::Dialog) << u"About vexlo"_s << QString()
                               << false << QString();
        QTest::newRow("done") << u"settings"_s << int(QAccessible::Button) << u"Done"_s << press << false
                              << QString();
    }

    void expectedObjects()
    {
        QFETCH(QString, screen);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, action);
        QFETCH(bool, checked);
        QFETCH(QString, described);

        // Every row of the table gets a new window, so no selection or open sheet is left over
        // from the row before.
        Reader reader;
        QVERIFY(reader.start());
        // The names of the save buttons depend on the saved state, so the demo's own saved CVEs
        // are cleared first.
        reader.app().setSaved({});
        // "today" matches none of these conditions and leaves the window as it starts, with no CVE
        // selected.
        if (screen == u"detail"_s)
            reader.app().setSelectedID(u"CVE-2025-21379"_s);
        if (screen == u"settings"_s)
            reader.app().setSettingsPresented(true);
        if (screen == u"about"_s)
            QMetaObject::invokeMethod(reader.window(), "showAbout");
        // Gives the page or sheet time to be built and shown before the tree is read.
        QTest::qWait(100);

        const auto seen = reader.find(QAccessible::Role(role), name);
        QVERIFY2(seen, qPrintable(name));
        if (!action.isEmpty()) {
            // Anything that can be pressed must also be reachable with the keyboard.
            QVERIFY(seen->state.focusable);
            // One action of its kind, not the same one listed twice.
            QCOMPARE(seen->actions.count(action), 1);
        }
        // `checked` is a bit-field; the cast makes both sides of the comparison a plain bool.
        QCOMPARE(bool(seen->state.checked), checked);
        // The description needs only to contain the expected part. An empty expectation is
        // contained in any description, so those rows check nothing here.
        QVERIFY2(seen->description.contains(described), qPrintable(seen->description));
    }

    // Nothing is left without a name (a reader would hear "unknown"), nothing that only tells is a
    // place to land, and no two buttons share a name, on any screen.
    void nothingFocusableIsUnnamed()
    {
        Reader reader;
        QVERIFY(reader.start());
        reader.app().setSaved({}); // unsaved, the page's two save buttons read alike on screen
        // Gathers all complaints instead of stopping at the first. Comparing the result with an
        // empty list makes a failure print the offending object. It reads the tree anew on each
        // call, so it can serve for one screen after another.
        auto check = [&] {
            QStringList unnamed;
            for (const Seen& seen : reader.showing()) {
                // The menu bar is the one object a reader knows by its role alone.
                if (seen.name.trimmed().isEmpty() && seen.role != QAccessible::MenuBar)
                    unnamed.append(describe(seen));
                // Nor is a text, a figure or the wordmark something to land on.
                if (seen.state.focusable &&
                    (seen.role == QAccessible::StaticText || seen.role == QAccessible::Paragraph ||
                     seen.role == QAccessible::Graphic))
                    unnamed.append(u"focusable text: "_s + describe(seen));
            }
            // Two buttons of one name cannot be told apart.
            QStringList buttons;
            // The second pass looks at buttons only; links or tabs may share a name with them.
            for (const Seen& seen : reader.showing()) {
                if (seen.role != QAccessible::Button)
                    continue;
                if (buttons.contains(seen.name))
                    unnamed.append(u"second button named "_s + seen.name);
                buttons.append(seen.name);
            }
            return unnamed;
        };
        QTest::qWait(100);
        QCOMPARE(check(), QStringList());
        reader.app().setSelectedID(u"CVE-2025-21379"_s);
        QTest::qWait(100);
        QCOMPARE(check(), QStringList());
        // The sheet opens over the detail page that is still selected, so this third check covers
        // the settings as they appear on top of it.
        reader.app().setSettingsPresented(true);
        QTest::qWait(100);
        QCOMPARE(check(), QStringList());
    }

    void tabReachesEveryPart()
    {
        Reader reader;
        QVERIFY(reader.start());
        reader.app().setSelectedID(u"CVE-2025-21379"_s);
        QTest::qWait(100);
        // Puts the focus in the search field as a known start. The field is therefore not among
        // the stops and is checked on the next line instead.
        reader.key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(reader.focus().name, u"CVE, product or publisher"_s);
        const QStringList stops = reader.tabStops();
        // Names are searched with their quotes, so "All" matches only a whole name and not a part
        // of a longer one.
        const QString all = stops.join(u'\n');
        // The list is one stop, read as its current row.
        for (const QString& stop :
             {u"2. CVE-2025-21379. Quillmail server: remote code execution through crafted attachments"_s,
              u"All"_s, u"Tarvik Intelligence ↗"_s, u"Share"_s, u"CVE-2025-21379"_s,
              u"CVE record on Tarvik"_s, u"Copy ID"_s, u"Settings"_s})
            QVERIFY2(all.contains(u'"' + stop + u'"'), qPrintable(stop + u"\n"_s + all));
        // Shift+Tab walks the same stops the other way round.
        QStringList back = reader.tabStops(Qt::ShiftModifier);
        // Both walks start at the search field and leave it out, so the backward one, reversed,
        // must equal the forward one exactly.
        std::reverse(back.begin(), back.end());
        QCOMPARE(back, stops);
        // A filter row is one stop, not four.
        QCOMPARE(all.count(u"\"Rising\""_s), 0);
        // Two quotes in a row would be a stop with an empty name.
        for (const QString& stop : stops)
            QVERIFY2(!stop.contains(u"\"\""_s), qPrintable(stop));

        // The map is one stop too.
        reader.app().setSelectedID(std::nullopt);
        // Without a selection the map takes the place of the detail page; the wait lets it appear
        // before the walk.
        QTest::qWait(100);
        reader.key(Qt::Key_F, Qt::ControlModifier);
        const QStringList mapStops = reader.tabStops();
        // Counts stops that begin with 43, the number of the button role, and have a colon and
        // space in the name, which is how tiles read. If each tile were its own stop, the count
        // would exceed 1.
        qsizetype tiles = 0;
        for (const QString& stop : mapStops)
            tiles += stop.contains(u": "_s) && stop.startsWith(u"43 "_s) ? 1 : 0;
        QCOMPARE(tiles, 1);
    }

    // A reader's action does what the key does.
    void actionsDoWhatTheKeysDo()
    {
        Reader reader;
        QVERIFY(reader.start());
        reader.app().setSaved({});
        QTest::qWait(100);
        const QString press = QAccessibleActionInterface::pressAction();

        // The action goes through the accessible interface and the result is read from the model,
        // which shows that it has the effect of a real choice. The two checks after it make sure
        // that exactly one of these tabs is checked.
        reader.act(*reader.find(QAccessible::PageTab, u"Exploited"_s), press);
        QCOMPARE(reader.app().filter(), ListFilter::Exploited);
        QVERIFY(reader.find(QAccessible::PageTab, u"Exploited"_s)->state.checked);
        QVERIFY(!reader.find(QAccessible::PageTab, u"All"_s)->state.checked);

        reader.act(
            *reader.find(
                QAccessible::Button,
                u"CVE-2025-22137: Orbweave container runtime: container escape via symlinked mounts"_s),
            press);
        QCOMPARE(reader.app().selectedID(), std::optional<QString>(u"CVE-2025-22137"_s));
        // Opening a CVE moves the focus to the heading of its page, so a reader hears at once what
        // was opened.
        QCOMPARE(reader.focus().name, u"CVE-2025-22137"_s);

        reader.act(*reader.find(QAccessible::Button, u"Save CVE-2025-22137"_s), press);
        QCOMPARE(reader.app().saved(), QStringList{u"CVE-2025-22137"_s});
        // The button's name changes from "Save" to "Saved" with its state, so it has to be looked
        // up under the new name.
        QVERIFY(reader.find(QAccessible::Button, u"Saved CVE-2025-22137"_s)->state.checked);

        const auto row =
            reader.find(QAccessible::ListItem, u"2. CVE-2025-21379. Quillmail server: remote code "
                                               u"execution through crafted attachments"_s);
        // Checked before it is used: the row must still be present after the filter was changed
        // above.
        QVERIFY(row);
        reader.act(*row, press);
        QCOMPARE(reader.app().selectedID(), std::optional<QString>(u"CVE-2025-21379"_s));
        QCOMPARE(reader.focus().role, QAccessible::Heading);

        // A link of the settings opens its address and leaves the sheet open.
        reader.app().setSettingsPresented(true);
        // The sheet may take a while to show, so the lookup is repeated until the link is there.
        QTRY_VERIFY(reader.find(QAccessible::Link, u"Mastodon"_s));
        // Counted beforehand so that the check is about this one press alone.
        const qsizetype opened = reader.opener.opened.size();
        reader.act(*reader.find(QAccessible::Link, u"Mastodon"_s), press);
        QCOMPARE(reader.opener.opened.size(), opened + 1);
        QVERIFY(reader.app().settingsPresented());
    }

    // With the keyboard alone, each step as a reader hears it.
    void keyboardJourney()
    {
        Reader reader;
        QVERIFY(reader.start());
        reader.app().setSaved({});
        QTest::qWait(100);

        // Today's top CVE: into the list and onto its first row.
        reader.key(Qt::Key_F, Qt::ControlModifier);
        // The list is the stop after the search field, and it is read as its current row.
        reader.key(Qt::Key_Tab);
        QCOMPARE(reader.focus().name,
                 u"1. CVE-2024-21000. Harborline VPN gateway: pre-auth command injection in "
                 u"the web portal"_s);

        // Only the exploited ones: to the filters, then right twice.
        reader.key(Qt::Key_Tab);
        // Tab enters the filter bar at the chosen filter, not at its first or last used segment.
        QCOMPARE(reader.focus().name, u"All"_s);
        reader.key(Qt::Key_Right);
        reader.key(Qt::Key_Right);
        QCOMPARE(reader.focus().name, u"Exploited"_s);
        // The arrow keys alone changed the filter; no press was needed to confirm it.
        QCOMPARE(reader.app().filter(), ListFilter::Exploited);

        // Open the first of them: Shift+Tab goes back to the rows, as Tab came; Return opens the
        // row and the page's heading takes the focus.
        reader.key(Qt::Key_Tab, Qt::ShiftModifier);
        const Seen row = reader.focus();
        QCOMPARE(row.role, QAccessible::ListItem);
        // The description shows that the row really belongs to the filter, as the test does not
        // name the expected CVE.
        QVERIFY2(row.description.contains(u"known exploited"_s), qPrintable(row.description));
        reader.key(Qt::Key_Return);
        const QString opened = reader.app().selectedID().value_or(QString());
        // Rows read "rank. ID. title", so the ID is looked for between two separators. This ties
        // the opened page to the row that was heard.
        QVERIFY(!opened.isEmpty() && row.name.contains(u". "_s + opened + u". "_s));
        QCOMPARE(reader.focus().role, QAccessible::Heading);
        QCOMPARE(reader.focus().name, opened);

        // Save it, then open its record.
        while (!reader.focus().name.startsWith(u"Save "_s) && !reader.focus().name.isEmpty())
            reader.key(Qt::Key_Tab);
        // The loop looks for "Save " with the space, which passes over the toolbar's plain "Save"
        // as well as names starting with "Saved". It also ends on an empty name, and this
        // comparison then fails.
        QCOMPARE(reader.focus().name, u"Save "_s + opened);
        reader.key(Qt::Key_Space);
        QCOMPARE(reader.app().saved(), QStringList{opened});
        // The focus has stayed on the button, so the reader hears the new state without looking
        // for it.
        QVERIFY(reader.focus().state.checked);
        reader.key(Qt::Key_Tab, Qt::ShiftModifier);
        // The record button comes directly before the save button in the tab order, so one step
        // back reaches it.
        QCOMPARE(reader.focus().name, u"CVE record on Tarvik"_s);
        reader.key(Qt::Key_Space);
        // Exactly one address: nothing earlier on this journey may have opened a link.
        QCOMPARE(reader.opener.opened.size(), 1);
        QVERIFY(reader.opener.opened.first().toString().contains(opened));

        // Change the appearance, then close settings: the focus comes back.
        const QString before = reader.focus().name;
        // The name of the focused control was kept just above, to be compared once the sheet is
        // closed.
        reader.key(Qt::Key_Comma, Qt::ControlModifier);
        QTRY_VERIFY(reader.find(QAccessible::Dialog, u"Settings"_s));
        // Behind the sheet nothing is showing.
        QTRY_VERIFY(!reader.find(QAccessible::EditableText, u"CVE, product or publisher"_s));
        // The appearance choice is one stop, read as its current segment. The bound of 30 keeps
        // the loop from running on if it is never reached; the role check after it then tells.
        for (int i = 0; i < 30 && reader.focus().name != u"System"_s; ++i)
            reader.key(Qt::Key_Tab);
        QCOMPARE(reader.focus().role, QAccessible::PageTab);
        reader.key(Qt::Key_Right);
        reader.key(Qt::Key_Right);
        // Two steps to the right lead from System to Dark, and each step takes effect at once, as
        // with the filters.
        QCOMPARE(reader.app().appearance(), Appearance::Dark);
        QVERIFY(reader.find(QAccessible::PageTab, u"Dark"_s)->state.checked);
        reader.key(Qt::Key_Escape);
        QVERIFY(!reader.app().settingsPresented());
        // Closing shows in the model immediately, but the focus may come back a little later, so
        // this check is repeated for a while.
        QTRY_COMPARE(reader.focus().name, before);
    }
};

// Written out instead of using a test macro. The application object must exist before any window
// is made, and it outlives the test object because it is declared first.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    TestAccessibility test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accessibility.moc"

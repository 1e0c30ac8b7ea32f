// Consent to notifications as a user gives it: through the window's own link and sheet, with the
// real notification centre on a bus of the test's own and python-dbusmock's notification server
// recording what reaches it.

#include "modelfixture.h"
#include "platform/linux/dbusnotificationcenter.h"
#include "privatebus.h"
#include "screens/qml/consentmodel.h"
#include "screens/qml/settingsmodel.h"
#include "screens/qml/urlopener.h"
#include "screens/qml/window.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Reports success without opening anything, so a link followed in the window starts no browser.
struct NoOpener final : UrlOpener
{
    bool open(const QUrl&) override { return true; }
};

// An item of that name that is on screen; popups' items are found too (they live in the overlay).
QQuickItem* shown(QQuickWindow* window, const QString& name)
{
    // Several items can share an object name, so the search goes on past hidden ones and takes the
    // first that is visible in this window.
    for (QQuickItem* item : window->findChildren<QQuickItem*>(name)) {
        if (item->isVisible() && item->window() == window)
            return item;
    }
    return nullptr;
}

// The window as the window program wires it: the real notification centre on `bus`, the model,
// and the window's sheet as the consent prompt.
struct ConsentWindow
{
    ConsentWindow(ModelRig& rig, QDBusConnection bus)
        : preferencesFile(rig.home.path() + u"/config/vexlo.conf"_s), centre(std::move(bus), preferencesFile),
          model(AppModel::Collaborators{*rig.client, rig.store(), *rig.preferences, rig.clock, centre,
                                        rig.searchIndex, rig.scheduler, rig.widgets,
                                        DeepLink::Hosts{u"vexlo.test"_s, u"publisher.test"_s}, true,
                                        rig.history.get(), rig.state()}),
          host(model, nullptr, opener, rig.clock, WindowHost::Options{.notifications = &centre})
    {
        // The prompt captures `this`, so a ConsentWindow must stay where it was built. By the time
        // the constructor's body runs, the host it asks through exists.
        centre.setConsentPrompt([this] { return host.consent().ask(); });
    }
    // Returns false when the QML does not load or the window is not exposed in time. window() is
    // used only after load() has succeeded.
    bool show()
    {
        if (!host.load())
            return false;
        host.window()->resize(1180, 780);
        host.window()->show();
        return QTest::qWaitForWindowExposed(host.window());
    }

    // The order of these members matters: the centre takes the file name, the model takes the
    // centre, and the host takes the model, the opener and the centre. C++ builds them in this
    // order whatever the initialiser list says, and destroys them in reverse, so the host goes
    // before what it refers to.
    QString preferencesFile;
    DBusNotificationCenter centre;
    AppModel model;
    NoOpener opener;
    WindowHost host;
};

} // namespace

// The bus and the mock server are shared by the test functions, while the windows have connections
// of their own. Each connection needs a fresh name, because Qt returns the existing connection
// when a name is already in use.
class TestConsent : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void allowThroughTheWindowStoresConsentAndAlertsArrive();
    void noServerIsSaidInOneLine();
    void consentGivenElsewhereClosesTheQuestion();

private:
    // The titles of every Notify the server received, oldest first.
    QStringList notified() const;
    // Clicks an item of the window where a user would.
    bool click(QQuickWindow* window, const QString& name) const;

    PrivateBus m_bus;
    // QDBusConnection has no default constructor, so this is an unconnected placeholder until
    // initTestCase() assigns the real one.
    QDBusConnection m_connection{QString()};
    std::unique_ptr<QProcess> m_server;
};

void TestConsent::initTestCase()
{
    if (!QFile::exists(u"/usr/lib/python3/dist-packages/dbusmock/__init__.py"_s))
        QSKIP("python3-dbusmock is not installed (scripts/setup installs it)");
    QVERIFY(m_bus.isRunning());
    m_connection = m_bus.connect(u"test"_s);
    m_server = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The address goes into the child's environment only. dbusmock finds its session bus through
    // this variable, while the test reaches the same bus through named connections.
    environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, m_bus.address());
    m_server->setProcessEnvironment(environment);
    m_server->start(u"/usr/bin/python3"_s,
                    {u"-m"_s, u"dbusmock"_s, u"--template"_s, u"notification_daemon"_s});
    // The server is a separate Python process that takes time to start, so the test polls until
    // its name is on the bus instead of relying on the process having been launched.
    QTRY_VERIFY_WITH_TIMEOUT(
        m_connection.interface()->isServiceRegistered(u"org.freedesktop.Notifications"_s), 15'000);
}

void TestConsent::cleanupTestCase()
{
    // Still null when initTestCase() stopped before creating the process.
    if (m_server) {
        m_server->terminate();
        m_server->waitForFinished(5'000);
    }
}

// Asks the mock for its log of Notify calls and picks the summary, the fourth argument, out of
// each. The log covers the server's whole life, so titles add up from one refresh to the next.
QStringList TestConsent::notified() const
{
    QDBusMessage call = QDBusMessage::createMethodCall(u"org.freedesktop.Notifications"_s,
                                                       u"/org/freedesktop/Notifications"_s,
                                                       u"org.freedesktop.DBus.Mock"_s, u"GetMethodCalls"_s);
    call << u"Notify"_s;
    const QDBusMessage reply = m_connection.call(call);
    QStringList titles;
    // A failed call gives an empty list as well, so callers that expect titles poll with
    // QTRY_COMPARE.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return titles;
    // The reply is an array of structures, each a timestamp and an array of variants, so it is
    // walked by hand. The const matters: on a const QDBusArgument the begin and end calls read, on
    // a non-const one they write. Each begin needs its matching end, or the reads that follow
    // start at the wrong place.
    const QDBusArgument array = reply.arguments().first().value<QDBusArgument>();
    array.beginArray();
    while (!array.atEnd()) {
        qulonglong timestamp = 0;
        QList<QDBusVariant> arguments;
        array.beginStructure();
        // Read only to move past it to the arguments.
        array >> timestamp;
        array.beginArray();
        while (!array.atEnd()) {
            QDBusVariant value;
            array >> value;
            arguments.append(value);
        }
        array.endArray();
        array.endStructure();
        // app_name, replaces_id, app_icon, summary, …
        if (arguments.size() > 3)
            titles.append(arguments[3].variant().toString());
    }
    array.endArray();
    return titles;
}

bool TestConsent::click(QQuickWindow* window, const QString& name) const
{
    QQuickItem* item = nullptr;
    // The lambda stores what it finds in `item`, so the item that ended the wait is the one
    // clicked below.
    if (!QTest::qWaitFor([&] { return (item = shown(window, name)) != nullptr; }, 5'000))
        return false;
    QTest::qWait(50); // the sheet's opening transition
    // Worked out after the wait, because the item can still move during the transition. Mapping to
    // the scene gives window coordinates however deeply the item is nested, including in a popup.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

void TestConsent::allowThroughTheWindowStoresConsentAndAlertsArrive()
{
    ModelRig rig;
    ConsentWindow window(rig, m_bus.connect(u"window"_s));
    QVERIFY(window.show());
    const QString& preferencesFile = window.preferencesFile;
    DBusNotificationCenter& centre = window.centre;
    AppModel& model = window.model;
    WindowHost& host = window.host;

    const Time start = rig.clock.now();
    // CVE-2025-0003 is known to be exploited but already in the top ten here, and CVE-2025-0001
    // leads. The refreshes further down are measured against this state.
    rig.servePulse(start, {{.id = u"CVE-2025-0001"_s, .signals24h = 900},
                           {.id = u"CVE-2025-0002"_s, .signals24h = 500},
                           {.id = u"CVE-2025-0003"_s, .signals24h = 20, .kev = true}});
    QCoro::waitFor(model.refresh(true));
    QCOMPARE(model.cves().value(0).cveID, u"CVE-2025-0001"_s);

    // Switching the alerts on asks at once; closing the sheet unanswered keeps nothing.
    model.setAlerts(
        AlertPreferences{.savedHeatingUp = true, .exploitedInTopTen = true, .newNumberOne = true});
    QTRY_VERIFY(host.consent().presented());
    QTRY_VERIFY(shown(host.window(), u"consentAllow"_s));
    QTest::qWait(50);
    QTest::keyClick(host.window(), Qt::Key_Escape);
    QTRY_VERIFY(!host.consent().presented());
    QTest::qWait(50);
    // A fresh QSettings reads the file itself, so this checks what was stored and not what the
    // centre holds in memory.
    QVERIFY(!QSettings(preferencesFile, QSettings::IniFormat).contains(u"notificationConsent"_s));

    // The Settings link asks again, every time it is pressed; Allow is kept.
    model.setSettingsPresented(true);
    QTRY_COMPARE(host.settings().content().permissionButton, u"Allow notifications"_s);
    // Round 0 refuses, which stores the denial and changes the button's label. Round 1 only opens
    // the sheet again, and leaves it open for the click on Allow after the loop.
    for (int round = 0; round < 2; ++round) {
        QVERIFY(click(host.window(), u"permissionButton"_s));
        QTRY_VERIFY(host.consent().presented());
        if (round == 0) {
            QVERIFY(click(host.window(), u"consentDeny"_s));
            QTRY_VERIFY(!host.consent().presented());
            QTRY_COMPARE(centre.consent(), DBusNotificationCenter::Consent::denied);
            QTRY_COMPARE(host.settings().content().permissionButton, u"Allow notifications again"_s);
        }
    }
    QVERIFY(click(host.window(), u"consentAllow"_s));
    QTRY_VERIFY(!host.consent().presented());
    QTRY_COMPARE(model.notificationStatus(), NotificationCenter::AuthorizationStatus::authorized);
    QCOMPARE(QSettings(preferencesFile, QSettings::IniFormat).value(u"notificationConsent"_s).toString(),
             u"allowed"_s);
    // With consent given there is nothing left to ask, so the button's text is empty.
    QTRY_COMPARE(host.settings().content().permissionButton, QString());
    // The server's log is never cleared, so this also relies on no earlier test function having
    // sent an alert. The titles counted below start from this empty list.
    QVERIFY(notified().isEmpty());

    // A new #1 and a known-exploited CVE entering the top ten reach the desktop, one refresh each.
    model.setSettingsPresented(false);
    rig.clock.advance(5min);
    QList<Fixture::Item> items{{.id = u"CVE-2025-0002"_s, .signals24h = 1900}};
    // Ten fillers, CVE-2025-0100 to CVE-2025-0109 with 800 down to 791 signals, follow the new
    // leader. That puts CVE-2025-0003 twelfth, outside the top ten, so this refresh raises the
    // alert for the new #1 alone.
    for (int i = 0; i < 10; ++i)
        items.append({.id = u"CVE-2025-%1"_s.arg(100 + i, 4, 10, QChar(u'0')), .signals24h = 800 - i});
    items.append({.id = u"CVE-2025-0003"_s, .signals24h = 20, .kev = true});
    rig.servePulse(rig.clock.now(), items);
    QCoro::waitFor(model.refresh(true));
    QTRY_COMPARE(notified(), QStringList{u"New #1 on vexlo: CVE-2025-0002"_s});
    rig.clock.advance(5min);
    items.removeLast();
    // Index 5 is sixth place, so CVE-2025-0003 comes back into the top ten. The leader has not
    // changed, so exactly one title is added to the log.
    items.insert(5, {.id = u"CVE-2025-0003"_s, .signals24h = 795, .kev = true});
    rig.servePulse(rig.clock.now(), items);
    QCoro::waitFor(model.refresh(true));
    QTRY_COMPARE(notified().size(), 2);
    QVERIFY2(notified().last().contains(u"CVE-2025-0003"_s), qPrintable(notified().last()));
}

void TestConsent::noServerIsSaidInOneLine()
{
    // A bus with nobody serving notifications.
    PrivateBus empty;
    QVERIFY(empty.isRunning());
    ModelRig rig;
    ConsentWindow window(rig, empty.connect(u"lonely"_s));
    QVERIFY(window.show());
    AppModel& model = window.model;
    WindowHost& host = window.host;

    model.setAlerts(AlertPreferences{.newNumberOne = true});
    model.setSettingsPresented(true);

    QTRY_COMPARE(host.settings().content().permissionNote,
                 u"No notification server answers on this desktop, so alerts cannot appear."_s);
    // Consent could not make alerts appear here, so the note stands alone: no button, and no sheet
    // although an alert was switched on.
    QCOMPARE(host.settings().content().permissionButton, QString());
    QVERIFY(!host.consent().presented());
    QTRY_VERIFY(shown(host.window(), u"permissionNote"_s));
    QVERIFY(!shown(host.window(), u"permissionButton"_s));
}

// `vexlo alerts top on` in a terminal while the window asks: the rule brings the consent with it,
// so the question has nothing left to ask, and the window says alerts are on.
void TestConsent::consentGivenElsewhereClosesTheQuestion()
{
    ModelRig rig;
    ConsentWindow window(rig, m_bus.connect(u"asking"_s));
    // The change below is made through another Preferences object on the same file, so the rig's
    // own is set watching before anything is written.
    rig.preferences->watch();
    QVERIFY(window.show());
    AppModel& model = window.model;
    WindowHost& host = window.host;

    model.setAlerts(AlertPreferences{.exploitedInTopTen = true});
    QTRY_VERIFY(host.consent().presented());
    // A second object on the same file plays the part of the terminal's process.
    Preferences terminal(window.preferencesFile);
    QVERIFY(terminal.setAlertRule(*alertRuleNamed(u"top"), true, true));
    QTRY_VERIFY(!host.consent().presented());
    QTRY_COMPARE(model.notificationStatus(), NotificationCenter::AuthorizationStatus::authorized);
    // The window had switched on exploitedInTopTen only. newNumberOne, the rule named "top", can
    // only have come from the other object's write.
    QVERIFY(model.alerts().newNumberOne);
    QCOMPARE(window.centre.consent(), DBusNotificationCenter::Consent::allowed);
}

QTEST_MAIN(TestConsent)
#include "tst_consent.moc"

// The platform's D-Bus side on a bus of the test's own: the notification centre against a fake
// notification server, the application, automation and search interfaces against a model, and
// the checked-in introspection of every interface.

#include "integrations/commandline.h"
#include "model/appdelegate.h"
#include "modelfixture.h"
#include "platform/linux/applicationadaptor.h"
#include "platform/linux/automationadaptor.h"
#include "platform/linux/dbusnotificationcenter.h"
#include "platform/linux/dbustypes.h"
#include "platform/linux/disksearchindex.h"
#include "platform/linux/linuxdesktop.h"
#include "platform/linux/searchadaptors.h"
#include "privatebus.h"

#include <QCoroTask>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QDBusVariant>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// A notification server that records what it was asked to show.
class FakeNotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // The parts of a Notify call that the tests check. The application name, replaced id, icon and
    // timeout are dropped.
    struct Shown
    {
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
    };
    // A test changes this list while a centre is in use, to play a server that shows markup as
    // plain text. The centre has to notice the change between two notifications.
    QStringList capabilities{u"body"_s, u"body-markup"_s, u"actions"_s};
    QList<Shown> shown;
    // A test can read this before a call to know which id that notification will get. It starts
    // above zero because zero is not a valid notification id.
    uint nextId = 7;

public Q_SLOTS:
    QStringList GetCapabilities() { return capabilities; }
    // QtDBus derives the method's signature from these parameter types, here susssasa{sv}i. The
    // unused parameters must therefore stay, or the centre's call would match no slot.
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap& hints, int)
    {
        shown.append({summary, body, actions, hints});
        return nextId++;
    }
};

// GNOME's notification service: records what it was given.
class FakeGtkNotifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gtk.Notifications")
public:
    // Kept as received: the notification map still holds nested values, such as the buttons, as
    // undecoded QDBusArguments.
    struct Added
    {
        QString applicationID;
        QString id;
        QVariantMap notification;
    };
    QList<Added> added;

public Q_SLOTS:
    void AddNotification(const QString& applicationID, const QString& id, const QVariantMap& notification)
    {
        added.append({applicationID, id, notification});
    }
};

// Records taps.
class RecordingDelegate final : public NotificationCenter::Delegate
{
public:
    QList<NotificationCenter::Response> taps;
    // Counts how often the centre asked how to present an alert, which the tests expect only while
    // the application is in front.
    int presentations = 0;
    QCoro::Task<NotificationCenter::PresentationOptions> willPresent(NotificationCenter::Request) override
    {
        ++presentations;
        co_return NotificationCenter::PresentationOptions{.banner = true, .list = true, .sound = true};
    }
    QCoro::Task<> didReceive(NotificationCenter::Response response) override
    {
        taps.append(response);
        co_return;
    }
};

// Three connections to one bus play three programs: m_server owns the fake services, m_app exports
// the application's objects, and m_client calls them. They share one thread, so a caller has to
// keep the event loop running while it waits. The slots also share one model and run in
// declaration order, and several rely on the state an earlier one leaves.
class PlatformDBus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void withoutAServerPermissionReadsDenied();
    void consentIsAskedOnceAndReversible();
    void notifyEscapesMarkupOnlyForServersThatReadIt();
    void defaultActionOpensTheAlertUntilTheServerClosesIt();
    void gnomeNotificationsNameApplicationActions();
    void desktopApplicationActions_data();
    void desktopApplicationActions();
    void desktopApplicationOpensLinks();

    void automationValidatesItsArguments_data();
    void automationValidatesItsArguments();
    void automationActionsReachTheModel();
    void automationKeepsTheWatchList();
    void applicationOpensLinksAndPublishesTheActivity();
    void searchProviderAnswersFromTheIndex();
    void searchesWaitForTheIndexBeingFilled();
    void desktopPresentsThroughItsPresenterAndReportsEveryCall();

    void introspectionMatchesTheCheckedInXml_data();
    void introspectionMatchesTheCheckedInXml();

private:
    QDBusMessage callApp(const QString& path, const QString& interface, const QString& method,
                         const QVariantList& arguments);
    void emitFromServer(const QString& name, const QVariantList& arguments);

    std::unique_ptr<PrivateBus> m_bus;
    // Unconnected placeholders until initTestCase() assigns the real connections, since
    // QDBusConnection has no default constructor.
    QDBusConnection m_server{QString()};
    QDBusConnection m_client{QString()};
    QDBusConnection m_app{QString()};
    FakeNotificationServer m_fake;
    FakeGtkNotifications m_gtk;
    // Holds the preferences and index files. Most centres get a file name of their own in it, so
    // consent stored by one test does not reach another.
    QTemporaryDir m_dir;

    std::unique_ptr<ModelRig> m_rig;
    std::unique_ptr<DiskSearchIndex> m_index;
    QObject m_applicationObject;
    // Not owned here: an adaptor is a child of the object it is attached to, so it goes with
    // m_applicationObject.
    ApplicationAdaptor* m_application = nullptr;
    std::unique_ptr<DBusNotificationCenter> m_centre;
    std::unique_ptr<AppDelegate> m_delegate;
    SearchObject m_searchObject;
    SearchObject m_runnerObject;
    // Raised by the two adaptors' presenters and by the centre's responded signal. It carries over
    // between slots, so a test either sets it to zero or compares with the value before its call.
    int m_presented = 0;
    // The ids of search results that were activated, filled by the search action set up in
    // initTestCase().
    QStringList m_activated;
};

void PlatformDBus::initTestCase()
{
    // QtDBus can only send and decode the custom entity, match and map list types once they are
    // registered, so this comes before the first call.
    DBusTypes::registerAll();
    m_bus = std::make_unique<PrivateBus>();
    if (!m_bus->isRunning())
        QSKIP("dbus-daemon is not installed (scripts/setup installs it)");
    m_server = m_bus->connect(u"server"_s);
    m_client = m_bus->connect(u"client"_s);
    m_app = m_bus->connect(u"app"_s);
    QVERIFY(m_server.isConnected() && m_client.isConnected() && m_app.isConnected());

    m_rig = std::make_unique<ModelRig>();
    AppModel& model = m_rig->make();
    // Puts CVE-2025-1001, CVE-2025-1002 and CVE-2025-1003 in the model. Later slots name these ids
    // directly.
    m_rig->servePulse(m_rig->clock.now(), Fixture::items(3));
    QCoro::waitFor(model.refresh(true));
    QCOMPARE(model.cves().size(), 3);

    m_application = new ApplicationAdaptor(&m_applicationObject, model, m_app, u"/io/vexlo/Vexlo"_s,
                                           [this] { ++m_presented; });
    new AutomationAdaptor(&m_applicationObject, model, m_rig->clock, m_app, [this] { ++m_presented; });
    // As the desktop wires it: a click that came back opens through the delegate, then presents.
    m_centre = std::make_unique<DBusNotificationCenter>(m_app, m_dir.path() + u"/app.conf"_s);
    m_delegate = std::make_unique<AppDelegate>(model);
    m_delegate->didFinishLaunching(*m_centre);
    connect(m_centre.get(), &DBusNotificationCenter::responded, this, [this] { ++m_presented; });
    // Takes both the application adaptor and the centre, so it can only be made after them.
    new DesktopApplicationAdaptor(&m_applicationObject, *m_application, *m_centre, m_app);
    // The default flags export adaptors and nothing else of the object, so the application
    // interfaces at this path are those of the three adaptors above.
    QVERIFY(m_app.registerObject(u"/io/vexlo/Vexlo"_s, &m_applicationObject));

    // The index takes its time from the rig's clock, so expiry in the search tests follows a clock
    // the test controls.
    m_index = std::make_unique<DiskSearchIndex>(m_dir.path() + u"/index.json"_s,
                                                [this] { return m_rig->clock.now(); });
    // The last two actions, whether the index is current and how to fill it, are left empty.
    // Searches through these objects are answered from the index as it stands;
    // searchesWaitForTheIndexBeingFilled() supplies both.
    const SearchActions actions{
        [this](const QString& id) { m_activated.append(id); }, [](const QString&) {}, {}, {}};
    new GnomeSearchProviderAdaptor(&m_searchObject, *m_index, actions);
    new KRunnerAdaptor(&m_runnerObject, *m_index, actions);
    QVERIFY(m_app.registerObject(u"/io/vexlo/Vexlo/SearchProvider"_s, &m_searchObject));
    QVERIFY(m_app.registerObject(u"/io/vexlo/Vexlo/Runner"_s, &m_runnerObject));
}

void PlatformDBus::cleanupTestCase()
{
    // Taken down in reverse of the order they were made: the delegate refers to the model and was
    // introduced to the centre, so it goes first. The bus goes last, after the objects that use
    // its connections.
    m_delegate.reset();
    m_centre.reset();
    m_rig.reset();
    m_bus.reset();
}

// Calls the application as another program would. It is addressed by m_app's unique name, because
// that connection never takes a well-known one. Errors, including the five-second timeout, come
// back as an ErrorMessage reply, so a test has to look at the type or the error name.
QDBusMessage PlatformDBus::callApp(const QString& path, const QString& interface, const QString& method,
                                   const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(m_app.baseService(), path, interface, method);
    message.setArguments(arguments);
    // The adaptors answer on this thread, so the caller must keep the event loop going.
    return m_client.call(message, QDBus::BlockWithGui, 5000);
}

// Sends on the connection that owns org.freedesktop.Notifications, because a receiver that
// subscribed to that service by name gets signals from its owner only. The arguments' types form
// the signal's signature, so ids must be passed as uint.
void PlatformDBus::emitFromServer(const QString& name, const QVariantList& arguments)
{
    QDBusMessage signal = QDBusMessage::createSignal(u"/org/freedesktop/Notifications"_s,
                                                     u"org.freedesktop.Notifications"_s, name);
    signal.setArguments(arguments);
    // A failure here returns from this helper only; the calling test is marked as failed but runs
    // on.
    QVERIFY(m_server.send(signal));
}

void PlatformDBus::withoutAServerPermissionReadsDenied()
{
    DBusNotificationCenter center(m_client, m_dir.path() + u"/consent-none.conf"_s);
    // Consent is given first, so that the denial below can only come from the missing server.
    center.setConsent(DBusNotificationCenter::Consent::allowed);
    QCOMPARE(QCoro::waitFor(center.authorizationStatus()), NotificationCenter::AuthorizationStatus::denied);
    QVERIFY(!QCoro::waitFor(center.add({u"id"_s, {u"t"_s, u"b"_s, true, u"vexlo"_s, {}}})));

    // From here on the fake server answers.
    QVERIFY(m_server.registerService(u"org.freedesktop.Notifications"_s));
    // The fake has no adaptor, so its slots are exported directly, under the interface named in
    // its Q_CLASSINFO. Name and object stay registered for the slots that follow, which count on a
    // server being there.
    QVERIFY(m_server.registerObject(u"/org/freedesktop/Notifications"_s, &m_fake,
                                    QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    // The same centre now reads authorized, so it must not hold on to its earlier finding that no
    // server was there.
    QCOMPARE(QCoro::waitFor(center.authorizationStatus()),
             NotificationCenter::AuthorizationStatus::authorized);
}

void PlatformDBus::consentIsAskedOnceAndReversible()
{
    const QString file = m_dir.path() + u"/consent.conf"_s;
    DBusNotificationCenter center(m_client, file);
    QCOMPARE(QCoro::waitFor(center.authorizationStatus()),
             NotificationCenter::AuthorizationStatus::notDetermined);

    int asked = 0;
    std::optional<bool> answer; // the user closes the question first
    // The prompt refers to the two locals above. Each request is waited for before the next line
    // runs, so they outlive it, and changing `answer` between requests changes what the user says
    // next.
    center.setConsentPrompt([&]() -> QCoro::Task<std::optional<bool>> {
        ++asked;
        co_return answer;
    });
    // Closing the question gives no answer: the status stays notDetermined, and a later request
    // may ask again.
    QCoro::waitFor(center.requestAuthorization({}));
    QCOMPARE(QCoro::waitFor(center.authorizationStatus()),
             NotificationCenter::AuthorizationStatus::notDetermined);
    answer = false;
    QCoro::waitFor(center.requestAuthorization({}));
    QCOMPARE(QCoro::waitFor(center.authorizationStatus()), NotificationCenter::AuthorizationStatus::denied);
    // The prompt would now say yes but must not be consulted. `asked` went to 1 for the closed
    // question and 2 for the refusal, and this third request leaves it at 2 with the refusal in
    // force.
    answer = true;
    QCoro::waitFor(center.requestAuthorization({}));
    QCOMPARE(asked, 2); // an answer, once given, is not asked for again
    // Kept in the preferences file, so a later process reads the same answer.
    QCOMPARE(DBusNotificationCenter(m_client, file).consent(), DBusNotificationCenter::Consent::denied);

    // The settings ask again after a refusal; closing that question keeps the refusal.
    answer = std::nullopt;
    QCoro::waitFor(center.openSettings());
    QCOMPARE(asked, 3);
    QCOMPARE(QCoro::waitFor(center.authorizationStatus()), NotificationCenter::AuthorizationStatus::denied);
    answer = true;
    // Unlike requestAuthorization(), openSettings() asks although an answer is stored, and a new
    // answer replaces the old one.
    QCoro::waitFor(center.openSettings());
    QCOMPARE(asked, 4);
    QCOMPARE(QCoro::waitFor(center.authorizationStatus()),
             NotificationCenter::AuthorizationStatus::authorized);

    // Sets the stored consent directly, without a prompt, and takes back what was just allowed.
    center.setConsent(DBusNotificationCenter::Consent::denied);
    QCOMPARE(QCoro::waitFor(center.authorizationStatus()), NotificationCenter::AuthorizationStatus::denied);
}

void PlatformDBus::notifyEscapesMarkupOnlyForServersThatReadIt()
{
    DBusNotificationCenter center(m_client, m_dir.path() + u"/notify.conf"_s);
    // The fields are an identifier and the content: title, body, whether it has a sound, a
    // category, and the data handed back on a tap. The checks at the end show the sound and the
    // category arriving as hints.
    const NotificationCenter::Request request{u"2025-03-04|saved|CVE-2025-1234"_s,
                                              {u"CVE-2025-1234 is rising"_s,
                                               u"12 signals today · <b>bold</b> & co"_s,
                                               true,
                                               u"vexlo"_s,
                                               {{u"cve"_s, u"CVE-2025-1234"_s}}}};
    // Without consent add() returns false, and the next check shows that the server was not called
    // at all.
    QVERIFY(!QCoro::waitFor(center.add(request))); // no consent yet
    QVERIFY(m_fake.shown.isEmpty());

    center.setConsent(DBusNotificationCenter::Consent::allowed);
    m_fake.shown.clear();
    QVERIFY(QCoro::waitFor(center.add(request)));
    // The same request goes out again to a server that no longer offers body-markup. There the
    // body must stay as written, since escaped text would show up as a literal &lt;b&gt;.
    m_fake.capabilities = {u"body"_s, u"actions"_s};
    QVERIFY(QCoro::waitFor(center.add(request)));
    // The fake is shared between slots, so its full set of capabilities is put back.
    m_fake.capabilities = {u"body"_s, u"body-markup"_s, u"actions"_s};

    QCOMPARE(m_fake.shown.size(), 2);
    QCOMPARE(m_fake.shown[0].summary, u"CVE-2025-1234 is rising"_s);
    QCOMPARE(m_fake.shown[0].body, u"12 signals today · &lt;b&gt;bold&lt;/b&gt; &amp; co"_s);
    QCOMPARE(m_fake.shown[1].body, u"12 signals today · <b>bold</b> & co"_s);
    QCOMPARE(m_fake.shown[0].actions.first(), u"default"_s);
    QCOMPARE(m_fake.shown[0].hints.value(u"category"_s).toString(), u"x-vexlo.vexlo"_s);
    QCOMPARE(m_fake.shown[0].hints.value(u"sound-name"_s).toString(), u"message-new-instant"_s);
    // Both sends count although they carry the same request identifier; the fake gave each an id
    // of its own.
    QCOMPARE(center.deliveredCount(), 2);
}

void PlatformDBus::defaultActionOpensTheAlertUntilTheServerClosesIt()
{
    DBusNotificationCenter center(m_client, m_dir.path() + u"/tap.conf"_s);
    center.setConsent(DBusNotificationCenter::Consent::allowed);
    RecordingDelegate delegate;
    center.setDelegate(&delegate);
    bool inFront = true;
    center.setInFront([&inFront] { return inFront; });
    int responded = 0;
    connect(&center, &DBusNotificationCenter::responded, this, [&responded] { ++responded; });

    // Read before the call, as this is the id the fake will give the first notification.
    const uint id = m_fake.nextId;
    QVERIFY(QCoro::waitFor(
        center.add({u"a"_s, {u"t"_s, u"b"_s, true, u"vexlo"_s, {{u"cve"_s, u"cve-2025-1"_s}}}})));
    QCOMPARE(delegate.presentations, 1);
    // With the application no longer in front, the second alert goes to the server without the
    // delegate being asked, so the count stays at 1.
    inFront = false;
    QVERIFY(QCoro::waitFor(center.add({u"b"_s, {u"t"_s, u"b"_s, true, u"vexlo"_s, {}}})));
    QCOMPARE(delegate.presentations, 1);

    // The first two signals must be ignored: one names a different action, the other an id the
    // centre never received. Signals from one sender arrive in order, so once the third has
    // produced its tap the other two have been handled, and a count of 1 shows they had no effect.
    emitFromServer(u"ActionInvoked"_s, {id, u"other-action"_s});
    emitFromServer(u"ActionInvoked"_s, {uint(9999), u"default"_s});
    emitFromServer(u"ActionInvoked"_s, {id, u"default"_s});
    QTRY_COMPARE(delegate.taps.size(), 1);
    QCOMPARE(delegate.taps[0].requestIdentifier, u"a"_s);
    QCOMPARE(delegate.taps[0].userInfo.value(u"cve"_s).toString(), u"cve-2025-1"_s);
    QCOMPARE(responded, 1);

    // Closing the first of two notifications leaves one delivered, and the centre forgets what a
    // tap on the closed one would open.
    emitFromServer(u"NotificationClosed"_s, {id, uint(2)});
    QTRY_COMPARE(center.deliveredCount(), 1);
    emitFromServer(u"ActionInvoked"_s, {id, u"default"_s});
    // There is no event to wait for when nothing should happen, so a fixed pause gives a wrong tap
    // the time to arrive.
    QTest::qWait(100);
    QCOMPARE(delegate.taps.size(), 1);
    // The delegate is declared after the centre and so destroyed before it. Without this line the
    // centre would be left holding a dangling pointer.
    center.setDelegate(nullptr);
}

// Where GNOME's service runs, alerts go there and nothing waits for a click: it comes back to the
// application by activation. The body is text there, whatever the other server reads.
void PlatformDBus::gnomeNotificationsNameApplicationActions()
{
    QVERIFY(m_server.registerService(u"org.gtk.Notifications"_s));
    QVERIFY(m_server.registerObject(u"/org/gtk/Notifications"_s, &m_gtk, QDBusConnection::ExportAllSlots));
    // Runs even when a failed check returns early. If the name stayed on the bus, centres in later
    // slots would find this service too.
    const auto gone = qScopeGuard([this] {
        m_server.unregisterObject(u"/org/gtk/Notifications"_s);
        m_server.unregisterService(u"org.gtk.Notifications"_s);
    });
    DBusNotificationCenter center(m_client, m_dir.path() + u"/gtk.conf"_s);
    center.setConsent(DBusNotificationCenter::Consent::allowed);
    // The other fake still holds what earlier slots sent, so the check compares with this count
    // and not with zero.
    const qsizetype freedesktopBefore = m_fake.shown.size();

    const QString cve = u"CVE-2025-1234"_s;
    const NotificationCenter::Content alert{u"CVE-2025-1234 is rising"_s,
                                            u"12 signals · <b>bold</b> & co"_s,
                                            true,
                                            u"vexlo"_s,
                                            {{u"cve"_s, cve}},
                                            {u"open"_s, u"save"_s, u"mute"_s}};
    // The same alert without the save action, to show that the buttons follow the actions listed
    // in the content.
    NotificationCenter::Content saved = alert;
    saved.actions = {u"open"_s, u"mute"_s};
    const NotificationCenter::Content digest{u"3 changes since this morning"_s,
                                             u"CVE-2025-1001 entered the top ten"_s,
                                             false,
                                             u"vexlo"_s,
                                             {{u"changesSince"_s, u"2025-03-04T06:00:00Z"_s}},
                                             {u"open"_s}};
    QVERIFY(QCoro::waitFor(center.add({u"2025-03-04|saved|CVE-2025-1234"_s, alert})));
    QVERIFY(QCoro::waitFor(center.add({u"2025-03-04|kev|CVE-2025-1234"_s, saved})));
    QVERIFY(QCoro::waitFor(center.add({u"2025-03-04|digest"_s, digest})));
    QCOMPARE(m_fake.shown.size(), freedesktopBefore);
    // A click comes back as an application action and not as a signal to this centre, so it keeps
    // no record of what was sent.
    QCOMPARE(center.awaitingResponses(), 0);
    QCOMPARE(center.deliveredCount(), 0);
    QCOMPARE(center.service(), NotificationCenter::Service::available);

    QCOMPARE(m_gtk.added.size(), 3);
    // Writes each button as "label action target", for example "Open app.open CVE-2025-1234". The
    // list is nested in a variant, so it arrives as an undecoded QDBusArgument and has to be cast
    // before it can be read.
    const auto buttons = [](const QVariantMap& notification) {
        QStringList described;
        const auto list = qdbus_cast<VariantMapList>(notification.value(u"buttons"_s).value<QDBusArgument>());
        for (const QVariantMap& button : list)
            described << button.value(u"label"_s).toString() + u' ' + button.value(u"action"_s).toString() +
                             u' ' + button.value(u"target"_s).toString();
        return described;
    };
    const FakeGtkNotifications::Added first = m_gtk.added[0];
    QCOMPARE(first.applicationID, u"io.vexlo.Vexlo"_s);
    QCOMPARE(first.id, u"2025-03-04|saved|CVE-2025-1234"_s);
    QCOMPARE(first.notification.value(u"title"_s).toString(), u"CVE-2025-1234 is rising"_s);
    QCOMPARE(first.notification.value(u"body"_s).toString(), u"12 signals · <b>bold</b> & co"_s);
    // The "app." prefix marks an action of the application itself. It comes back through
    // ActivateAction without the prefix, as "open", which is how desktopApplicationActions() sends
    // it.
    QCOMPARE(first.notification.value(u"default-action"_s).toString(), u"app.open"_s);
    QCOMPARE(first.notification.value(u"default-action-target"_s).toString(), cve);
    QCOMPARE(buttons(first.notification),
             (QStringList{u"Open app.open "_s + cve, u"Save app.save "_s + cve, u"Mute app.mute "_s + cve}));
    QCOMPARE(buttons(m_gtk.added[1].notification),
             (QStringList{u"Open app.open "_s + cve, u"Mute app.mute "_s + cve}));
    const QVariantMap digestSent = m_gtk.added[2].notification;
    // The digest names no CVE, so its "open" turns into the changes action, with the moment from
    // changesSince as the target.
    QCOMPARE(digestSent.value(u"default-action"_s).toString(), u"app.changes"_s);
    QCOMPARE(digestSent.value(u"default-action-target"_s).toString(), u"2025-03-04T06:00:00Z"_s);
    QCOMPARE(buttons(digestSent), QStringList{u"Open app.changes 2025-03-04T06:00:00Z"_s});
}

// What the desktop sends: a DBusActivatable entry's actions, and the notifications' actions
// with their targets. Anything else is refused and changes nothing.
void PlatformDBus::desktopApplicationActions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariantList>("parameter");
    QTest::addColumn<QString>("effect"); // empty: an InvalidArgs error
    // ActivateAction takes its parameter as an array of variants, so each target is wrapped in a
    // QDBusVariant before it goes into the list.
    const QVariant cve = QVariant::fromValue(QDBusVariant(u"CVE-2025-1002"_s));
    QTest::newRow("open") << u"open"_s << QVariantList{cve} << u"selected CVE-2025-1002, presented"_s;
    QTest::newRow("save") << u"save"_s << QVariantList{cve} << u"saved CVE-2025-1002"_s;
    QTest::newRow("mute") << u"mute"_s << QVariantList{cve} << u"muted CVE-2025-1002"_s;
    QTest::newRow("changes") << u"changes"_s
                             << QVariantList{QVariant::fromValue(QDBusVariant(u"2025-03-04T06:00:00Z"_s))}
                             << u"presented"_s;
    // Takes no target: the same action with one is refused in the last row.
    QTest::newRow("map") << u"pulse-map"_s << QVariantList{} << u"map, presented"_s;
    QTest::newRow("trending") << u"trending-cves"_s << QVariantList{} << u"presented"_s;
    QTest::newRow("unknown action") << u"quit"_s << QVariantList{cve} << QString();
    // The actions on a CVE need exactly one target, so none and two are both refused.
    QTest::newRow("no target") << u"save"_s << QVariantList{} << QString();
    QTest::newRow("two targets") << u"save"_s << QVariantList{cve, cve} << QString();
    QTest::newRow("target not text") << u"save"_s
                                     << QVariantList{QVariant::fromValue(QDBusVariant(uint(1002)))}
                                     << QString();
    QTest::newRow("not an identifier")
        << u"mute"_s << QVariantList{QVariant::fromValue(QDBusVariant(u"../../state"_s))} << QString();
    // Lower case is refused here, as the notifications send the identifier in its exact form. The
    // automation interface's SaveCVE does accept lower case.
    QTest::newRow("identifier not as sent")
        << u"save"_s << QVariantList{QVariant::fromValue(QDBusVariant(u"cve-2025-1002"_s))} << QString();
    QTest::newRow("no moment") << u"changes"_s
                               << QVariantList{QVariant::fromValue(QDBusVariant(u"yesterday"_s))}
                               << QString();
    QTest::newRow("map with a target") << u"pulse-map"_s << QVariantList{cve} << QString();
}

void PlatformDBus::desktopApplicationActions()
{
    QFETCH(QString, name);
    QFETCH(QVariantList, parameter);
    QFETCH(QString, effect);
    AppModel& model = *m_rig->model;
    // The rows share one model, so what an earlier row saved, muted, selected or opened is undone
    // first.
    model.setSaved({});
    model.unmuteAlerts(u"CVE-2025-1002"_s);
    model.setSelectedID(std::nullopt);
    model.setMapPresented(false);
    m_presented = 0;

    const QDBusMessage reply =
        callApp(u"/io/vexlo/Vexlo"_s, u"org.freedesktop.Application"_s, u"ActivateAction"_s,
                {name, QVariant::fromValue(parameter), QVariant::fromValue(QVariantMap{})});
    QStringList happened;
    // An error does not end the test. The checks below still run, and the empty effect expected of
    // these rows then shows that the model was left alone.
    if (reply.type() == QDBusMessage::ErrorMessage) {
        QCOMPARE(reply.errorName(), u"org.freedesktop.DBus.Error.InvalidArgs"_s);
    } else {
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        // The delegate's work is done on the next turns of the event loop.
        QTest::qWait(50);
    }
    // The effects are collected in a fixed order: selected, saved, muted, map, presented. The
    // texts in the data rows must follow it, as in "selected CVE-2025-1002, presented".
    if (model.selectedID())
        happened << u"selected "_s + *model.selectedID();
    if (!model.saved().isEmpty())
        happened << u"saved "_s + model.saved().join(u',');
    if (!model.mutedAlerts().isEmpty())
        happened << u"muted "_s + model.mutedAlerts().keys().join(u',');
    if (model.mapPresented())
        happened << u"map"_s;
    if (m_presented > 0)
        happened << u"presented"_s;
    QCOMPARE(happened.join(u", "_s), effect);
}

// A DBusActivatable entry hands its links over as Open: the application's own are opened, the
// rest ignored; none of its own is an error.
void PlatformDBus::desktopApplicationOpensLinks()
{
    AppModel& model = *m_rig->model;
    model.setSelectedID(std::nullopt);
    m_presented = 0;
    const auto open = [this](const QStringList& uris) {
        return callApp(u"/io/vexlo/Vexlo"_s, u"org.freedesktop.Application"_s, u"Open"_s,
                       {uris, QVariant::fromValue(QVariantMap{})});
    };
    // The first link has the right path but a foreign host, and is skipped without failing the
    // call. The second is opened, and the window is presented once for the whole call, not once
    // per link.
    QCOMPARE(open({u"https://elsewhere.example/cve/CVE-2025-1001"_s, u"vexlo://cve/CVE-2025-1003"_s}).type(),
             QDBusMessage::ReplyMessage);
    QCOMPARE(model.selectedID().value_or(QString()), u"CVE-2025-1003"_s);
    QCOMPARE(m_presented, 1);
    const QDBusMessage refused = open({u"file:///etc/passwd"_s});
    QCOMPARE(refused.errorName(), u"org.freedesktop.DBus.Error.InvalidArgs"_s);
    // An empty list holds no link of the application's own either, so it gets the same error.
    QCOMPARE(open({}).errorName(), u"org.freedesktop.DBus.Error.InvalidArgs"_s);
    QCOMPARE(model.selectedID().value_or(QString()), u"CVE-2025-1003"_s);
    QCOMPARE(m_presented, 1);
    // Activate carries no link: it presents the window and nothing else, so the count goes from 1
    // to 2.
    QCOMPARE(callApp(u"/io/vexlo/Vexlo"_s, u"org.freedesktop.Application"_s, u"Activate"_s,
                     {QVariant::fromValue(QVariantMap{})})
                 .type(),
             QDBusMessage::ReplyMessage);
    QCOMPARE(m_presented, 2);
}

void PlatformDBus::automationValidatesItsArguments_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("german"); // the message under a German desktop
    // 0 and 21 lie just outside the accepted range of 1 to 20.
    QTest::newRow("count 0") << u"TrendingCVEs"_s << QVariantList{0}
                             << u"count muss eine ganze Zahl von 1 bis 20 sein"_s;
    QTest::newRow("count 21") << u"TrendingCVEs"_s << QVariantList{21}
                              << u"count muss eine ganze Zahl von 1 bis 20 sein"_s;
    QTest::newRow("save no identifier")
        << u"SaveCVE"_s << QVariantList{u"../../etc/passwd"_s} << u"keine CVE-Kennung"_s;
    QTest::newRow("open no identifier")
        << u"OpenCVE"_s << QVariantList{u"; rm -rf ~"_s} << u"keine CVE-Kennung"_s;
    QTest::newRow("overlong text") << u"CVEsMatching"_s << QVariantList{QString(300, u'a')}
                                   << u"der Text ist länger als 256 Zeichen"_s;
    // One more than the limit of 100. The identifiers themselves are valid, so it is the count
    // that gets refused.
    QTest::newRow("too many identifiers")
        << u"CVEsForIdentifiers"_s << QVariantList{QStringList(101, u"CVE-2025-1001"_s)}
        << u"höchstens 100 Kennungen mit je höchstens 256 Zeichen"_s;
    QTest::newRow("too many words") << u"AddWatchWords"_s << QVariantList{QStringList(201, u"nginx"_s)}
                                    << u"höchstens 200 Begriffe mit je höchstens 256 Zeichen"_s;
    // One word of 257 characters, one over the limit. Too many words and a word too long share the
    // same message.
    QTest::newRow("overlong word") << u"RemoveWatchWords"_s << QVariantList{QStringList{QString(257, u'a')}}
                                   << u"höchstens 200 Begriffe mit je höchstens 256 Zeichen"_s;
    // One bad word refuses the whole list: "nginx" would be accepted alone, but the test expects
    // the watch list to stay as it was.
    QTest::newRow("a word against the rules")
        << u"AddWatchWords"_s << QVariantList{QStringList{u"nginx"_s, u"x"_s}}
        << u"„x“ braucht mindestens 2 Buchstaben oder Ziffern, um ein Beobachtungswort zu sein."_s;
}

void PlatformDBus::automationValidatesItsArguments()
{
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);
    // Compared with the state before the call and not with empty lists, since earlier slots may
    // have left something in the shared model.
    const QStringList savedBefore = m_rig->model->saved();
    const QStringList watchedBefore = m_rig->model->watchWords();
    const QDBusMessage reply =
        callApp(u"/io/vexlo/Vexlo"_s, u"io.vexlo.Vexlo.Automation"_s, method, arguments);
    QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
    QCOMPARE(reply.errorName(), u"org.freedesktop.DBus.Error.InvalidArgs"_s);
    QCOMPARE(m_rig->model->saved(), savedBefore);
    QCOMPARE(m_rig->model->watchWords(), watchedBefore);

    // The error's name is for programs; its message is for the person calling, in their language.
    QFETCH(QString, german);
    QTranslator translator;
    QVERIFY(translator.load(u":/i18n/vexlo_de.qm"_s));
    // Installed for the second call only, so the first runs without a translation. The error name
    // must be the same in both.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QDBusMessage translated =
        callApp(u"/io/vexlo/Vexlo"_s, u"io.vexlo.Vexlo.Automation"_s, method, arguments);
    // Taken out before the comparisons, because later slots compare English texts.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(translated.errorName(), u"org.freedesktop.DBus.Error.InvalidArgs"_s);
    QCOMPARE(translated.errorMessage(), german);
}

void PlatformDBus::automationActionsReachTheModel()
{
    const QString automation = u"io.vexlo.Vexlo.Automation"_s;
    const QDBusMessage trending = callApp(u"/io/vexlo/Vexlo"_s, automation, u"TrendingCVEs"_s, {2});
    QCOMPARE(trending.type(), QDBusMessage::ReplyMessage);
    // The reply's first value is the list of entities, in a custom type that needs a cast; the
    // second is the same answer as readable text.
    const auto entities = qdbus_cast<DBusEntityList>(trending.arguments().value(0));
    QCOMPARE(entities.size(), 2);
    QCOMPARE(entities[0].id, u"CVE-2025-1001"_s);
    QCOMPARE(entities[0].subtitle, u"#1 today · steady · high"_s);
    QCOMPARE(
        trending.arguments().value(1).toString(),
        u"1. CVE-2025-1001: Flaw in CVE-2025-1001 (steady, high)\n2. CVE-2025-1002: Flaw in CVE-2025-1002 (steady, high)"_s);

    // The identifier is sent in lower case, and both the reply and the model show it in upper
    // case.
    const QDBusMessage saved = callApp(u"/io/vexlo/Vexlo"_s, automation, u"SaveCVE"_s, {u"cve-2025-1003"_s});
    QCOMPARE(saved.arguments().value(0).toString(), u"Saved CVE-2025-1003."_s);
    QVERIFY(m_rig->model->saved().contains(u"CVE-2025-1003"_s));

    // This CVE is not among the three in the model, yet a full identifier still gives one result,
    // offered as something to look up.
    const QDBusMessage matching =
        callApp(u"/io/vexlo/Vexlo"_s, automation, u"CVEsMatching"_s, {u"cve-2025-9999"_s});
    const auto offList = qdbus_cast<DBusEntityList>(matching.arguments().value(0));
    QCOMPARE(offList.size(), 1);
    QCOMPARE(offList[0].subtitle, u"look up on Tarvik"_s);

    // The counter carries over from earlier slots, so only the difference counts.
    const int presented = m_presented;
    callApp(u"/io/vexlo/Vexlo"_s, automation, u"OpenPulseMap"_s, {});
    QCOMPARE(m_presented, presented + 1);
    // desktopApplicationOpensLinks() left CVE-2025-1003 selected, so this shows that opening the
    // map clears the selection. The first check in applicationOpensLinksAndPublishesTheActivity()
    // builds on it.
    QVERIFY(!m_rig->model->selectedID());
}

void PlatformDBus::automationKeepsTheWatchList()
{
    const QString automation = u"io.vexlo.Vexlo.Automation"_s;
    const auto call = [&](const QString& method, const QVariantList& arguments = {}) {
        return callApp(u"/io/vexlo/Vexlo"_s, automation, method, arguments);
    };
    const auto ids = [](const QDBusMessage& reply) {
        QStringList result;
        for (const DBusEntity& entity : qdbus_cast<DBusEntityList>(reply.arguments().value(0)))
            result.append(entity.id);
        return result;
    };
    // The list is empty at the start only because the refused AddWatchWords calls of the slot
    // before added nothing.
    QCOMPARE(call(u"WatchWords"_s).arguments().value(0).toStringList(), QStringList());
    QCOMPARE(ids(call(u"WatchedCVEs"_s)), QStringList());

    // The space around "nginx" is trimmed. Of the two words only "1002" finds anything, since it
    // is part of the identifier CVE-2025-1002.
    const QDBusMessage added = call(u"AddWatchWords"_s, {QStringList{u" nginx "_s, u"1002"_s}});
    QCOMPARE(added.type(), QDBusMessage::ReplyMessage);
    QCOMPARE(added.arguments().value(0).toStringList(), (QStringList{u"nginx"_s, u"1002"_s}));
    QCOMPARE(m_rig->model->watchWords(), (QStringList{u"nginx"_s, u"1002"_s}));
    QCOMPARE(ids(call(u"WatchedCVEs"_s)), QStringList{u"CVE-2025-1002"_s});

    // Removal ignores case, so "NGINX" takes "nginx" out. The reply has two lists: the words still
    // watched, and those asked for that were not on the list.
    const QDBusMessage removed = call(u"RemoveWatchWords"_s, {QStringList{u"NGINX"_s, u"exim"_s}});
    QCOMPARE(removed.type(), QDBusMessage::ReplyMessage);
    QCOMPARE(removed.arguments().value(0).toStringList(), QStringList{u"1002"_s});
    QCOMPARE(removed.arguments().value(1).toStringList(), QStringList{u"exim"_s});
    // Removes the last word as well, which leaves the shared model's list empty for the slots that
    // follow.
    QCOMPARE(call(u"RemoveWatchWords"_s, {QStringList{u"1002"_s}}).arguments().value(0).toStringList(),
             QStringList());
    QCOMPARE(ids(call(u"WatchedCVEs"_s)), QStringList());
}

void PlatformDBus::applicationOpensLinksAndPublishesTheActivity()
{
    const QString application = u"io.vexlo.Vexlo.Application"_s;
    // A foreign host gives false as the return value, not an error as in
    // org.freedesktop.Application, and the selection stays empty.
    QCOMPARE(callApp(u"/io/vexlo/Vexlo"_s, application, u"Open"_s,
                     {u"https://elsewhere.example/cve/CVE-2025-1001"_s})
                 .arguments()
                 .value(0)
                 .toBool(),
             false);
    QVERIFY(!m_rig->model->selectedID());
    QCOMPARE(callApp(u"/io/vexlo/Vexlo"_s, application, u"Open"_s, {u"vexlo://cve/cve-2025-1002"_s})
                 .arguments()
                 .value(0)
                 .toBool(),
             true);
    QCOMPARE(m_rig->model->selectedID().value_or(QString()), u"CVE-2025-1002"_s);

    const auto currentActivity = [&] {
        const QDBusMessage property = callApp(u"/io/vexlo/Vexlo"_s, u"org.freedesktop.DBus.Properties"_s,
                                              u"Get"_s, {application, u"CurrentActivity"_s});
        // Get returns the property in a variant, and the map inside it is still undecoded, so it
        // is unwrapped in three steps before the cast.
        return qdbus_cast<QVariantMap>(
            property.arguments().value(0).value<QDBusVariant>().variant().value<QDBusArgument>());
    };
    // The page is published only while the window is on screen.
    QVERIFY(currentActivity().isEmpty());
    m_application->setWindowShown(true);
    const QVariantMap activity = currentActivity();
    QCOMPARE(activity.value(u"type"_s).toString(), u"io.vexlo.ios.cve"_s);
    QCOMPARE(activity.value(u"title"_s).toString(), u"CVE-2025-1002"_s);
    // A shown window with nothing selected publishes an empty activity as well: both a window on
    // screen and a selected CVE are needed.
    m_rig->model->setSelectedID(std::nullopt);
    QVERIFY(currentActivity().isEmpty());
    m_rig->model->setSelectedID(u"CVE-2025-1002"_s);
    m_application->setWindowShown(false);
    QVERIFY(currentActivity().isEmpty());
    m_application->setWindowShown(true);
    QCOMPARE(currentActivity().value(u"title"_s).toString(), u"CVE-2025-1002"_s);

    callApp(u"/io/vexlo/Vexlo"_s, application, u"ContinueActivity"_s,
            {u"io.vexlo.ios.cve"_s, QVariant::fromValue(QVariantMap{{u"cve"_s, u"cve-2025-1003"_s}})});
    QCOMPARE(m_rig->model->selectedID().value_or(QString()), u"CVE-2025-1003"_s);
    // An activity of another type is ignored even though its data names a valid CVE, so the
    // selection stays at CVE-2025-1003.
    callApp(u"/io/vexlo/Vexlo"_s, application, u"ContinueActivity"_s,
            {u"some.other.activity"_s, QVariant::fromValue(QVariantMap{{u"cve"_s, u"CVE-2025-1001"_s}})});
    QCOMPARE(m_rig->model->selectedID().value_or(QString()), u"CVE-2025-1003"_s);
}

void PlatformDBus::searchesWaitForTheIndexBeingFilled()
{
    // An index of its own that is not current until the fill the first search starts is done.
    DiskSearchIndex index(m_dir.path() + u"/filled.json"_s, [this] { return m_rig->clock.now(); });
    bool current = false;
    // The callbacks the adaptors hand over when they ask for a fill. Calling one tells its adaptor
    // that the index is ready and releases the searches waiting there.
    QList<std::function<void()>> fills;
    SearchActions actions{
        [](const QString&) {}, [](const QString&) {}, [&current] { return current; },
        [&fills](std::function<void()> whenFilled) { fills.append(std::move(whenFilled)); }};
    // The adaptors belong to these two objects, which are declared last and so destroyed before
    // the index, the flag and the list their actions refer to.
    SearchObject searchObject;
    SearchObject runnerObject;
    new GnomeSearchProviderAdaptor(&searchObject, index, actions);
    new KRunnerAdaptor(&runnerObject, index, actions);
    // Paths of their own keep these objects apart from the shared ones registered in
    // initTestCase().
    QVERIFY(m_app.registerObject(u"/filling/SearchProvider"_s, &searchObject));
    QVERIFY(m_app.registerObject(u"/filling/Runner"_s, &runnerObject));
    const auto call = [this](const QString& path, const QString& interface, const QString& method,
                             const QVariant& argument) {
        QDBusMessage message = QDBusMessage::createMethodCall(m_app.baseService(), path, interface, method);
        message.setArguments({argument});
        // The replies are held back until the fill is done, and the test does the filling. A
        // blocking call like callApp() would wait here until it timed out.
        return m_client.asyncCall(message, 5000);
    };
    const QString gnome = u"org.gnome.Shell.SearchProvider2"_s;
    QDBusPendingCall first =
        call(u"/filling/SearchProvider"_s, gnome, u"GetInitialResultSet"_s, QStringList{u"gateway"_s});
    QDBusPendingCall second =
        call(u"/filling/SearchProvider"_s, gnome, u"GetInitialResultSet"_s, QStringList{u"parser"_s});
    QDBusPendingCall runner =
        call(u"/filling/Runner"_s, u"org.kde.krunner1"_s, u"Match"_s, QVariant(u"gateway"_s));
    // One fill asked by each interface, however many questions wait on it.
    QTRY_COMPARE(fills.size(), 2);
    // Gives a reply sent too early the time to arrive before the three calls are checked as
    // unfinished.
    QTest::qWait(100);
    QVERIFY(!first.isFinished() && !second.isFinished() && !runner.isFinished());

    QCoro::waitFor(index.addItems({SearchableItem{u"CVE-2025-1001"_s,
                                                  SearchDomain::trending(),
                                                  u"CVE-2025-1001"_s,
                                                  u"Mail gateway"_s,
                                                  {u"CVE-2025-1001"_s},
                                                  m_rig->clock.now() + 1h}}));
    // Set before the callbacks run, so a search that checks again on release finds the index
    // current.
    current = true;
    // The list is emptied before the callbacks run, so a fill asked for from inside one would land
    // in the fresh list and not change the one being walked. The last check on `fills` would then
    // show it.
    for (const std::function<void()>& filled : std::exchange(fills, {}))
        filled();
    QTRY_VERIFY(first.isFinished() && second.isFinished() && runner.isFinished());
    QCOMPARE(first.reply().arguments().value(0).toStringList(), QStringList{u"CVE-2025-1001"_s});
    // Nothing in the index matches "parser", and a search without a match gives an empty list, not
    // an error.
    QCOMPARE(second.reply().arguments().value(0).toStringList(), QStringList{});
    QCOMPARE(qdbus_cast<RunnerMatchList>(runner.reply().arguments().value(0)).size(), 1);

    // Once current, a search is answered at once.
    QDBusPendingCall later =
        call(u"/filling/SearchProvider"_s, gnome, u"GetInitialResultSet"_s, QStringList{u"mail"_s});
    QTRY_VERIFY(later.isFinished()); // answered on this thread: the event loop must run
    QCOMPARE(later.reply().arguments().value(0).toStringList(), QStringList{u"CVE-2025-1001"_s});
    QVERIFY(fills.isEmpty());
    m_app.unregisterObject(u"/filling/SearchProvider"_s);
    m_app.unregisterObject(u"/filling/Runner"_s);
}

void PlatformDBus::searchProviderAnswersFromTheIndex()
{
    const Time now = m_rig->clock.now();
    // Both items contain "gateway", but the second expired a second ago by the rig's clock. A
    // search that returns the first alone shows that expiry is respected.
    QCoro::waitFor(m_index->addItems({SearchableItem{u"CVE-2025-1001"_s,
                                                     SearchDomain::trending(),
                                                     u"CVE-2025-1001"_s,
                                                     u"Mail gateway\n#1 on vexlo today"_s,
                                                     {u"CVE-2025-1001"_s, u"CVE"_s},
                                                     now + 1h},
                                      SearchableItem{u"CVE-2025-1002"_s,
                                                     SearchDomain::trending(),
                                                     u"CVE-2025-1002"_s,
                                                     u"Old gateway"_s,
                                                     {u"CVE-2025-1002"_s},
                                                     now - 1s}}));
    const QString gnome = u"org.gnome.Shell.SearchProvider2"_s;
    const QString path = u"/io/vexlo/Vexlo/SearchProvider"_s;
    QCOMPARE(callApp(path, gnome, u"GetInitialResultSet"_s, {QStringList{u"gateway"_s}})
                 .arguments()
                 .value(0)
                 .toStringList(),
             QStringList{u"CVE-2025-1001"_s});
    // One meta per id asked, in order, even for ids the index no longer holds (the expired item,
    // an unknown one): the shell drops a batch whose count differs.
    const QString overlong(100, u'C');
    const auto metas = qdbus_cast<VariantMapList>(
        callApp(path, gnome, u"GetResultMetas"_s,
                {QStringList{u"CVE-2025-1002"_s, u"CVE-2025-1001"_s, u"CVE-2024-0404"_s, overlong}})
            .arguments()
            .value(0));
    QCOMPARE(metas.size(), 4);
    // A description of several lines is joined into one, with a dash where the line break was.
    QCOMPARE(metas[1].value(u"description"_s).toString(), u"Mail gateway — #1 on vexlo today"_s);
    // Positions 0, 2 and 3 are the expired, the unknown and the overlong id: each gets an entry,
    // but one without a description.
    for (const qsizetype i : {0, 2, 3})
        QVERIFY(!metas[i].contains(u"description"_s));
    QCOMPARE(metas[0].value(u"id"_s).toString(), u"CVE-2025-1002"_s);
    QCOMPARE(metas[2].value(u"name"_s).toString(), u"CVE-2024-0404"_s);
    // The id comes back in full, all 100 characters, so the shell can match it to its question.
    // Only the displayed name is cut, to 64.
    QCOMPARE(metas[3].value(u"id"_s).toString(), overlong);
    QCOMPARE(metas[3].value(u"name"_s).toString().size(), 64);

    // Activating the expired id must do nothing. The second call is the control: its id is the
    // only one recorded.
    callApp(path, gnome, u"ActivateResult"_s, {u"CVE-2025-1002"_s, QStringList{}, uint(0)});
    callApp(path, gnome, u"ActivateResult"_s, {u"CVE-2025-1001"_s, QStringList{}, uint(0)});
    QCOMPARE(m_activated, QStringList{u"CVE-2025-1001"_s});

    const auto matches = qdbus_cast<RunnerMatchList>(
        callApp(u"/io/vexlo/Vexlo/Runner"_s, u"org.kde.krunner1"_s, u"Match"_s, {u"cve-2025-1001"_s})
            .arguments()
            .value(0));
    QCOMPARE(matches.size(), 1);
    // A whole identifier gets the top relevance, even when typed in lower case. The subtext is the
    // first line of the description only.
    QCOMPARE(matches[0].categoryRelevance, 100);
    QCOMPARE(matches[0].properties.value(u"subtext"_s).toString(), u"Mail gateway"_s);
    // Part of a title is a possible match (20), which KRunner runs; 30 would only inform.
    const auto partial = qdbus_cast<RunnerMatchList>(
        callApp(u"/io/vexlo/Vexlo/Runner"_s, u"org.kde.krunner1"_s, u"Match"_s, {u"gateway"_s})
            .arguments()
            .value(0));
    QCOMPARE(partial.size(), 1);
    QCOMPARE(partial[0].categoryRelevance, 20);
}

void PlatformDBus::desktopPresentsThroughItsPresenterAndReportsEveryCall()
{
    ManualClock clock;
    LinuxDesktop desktop(clock,
                         Desktop::Options{.window = true, .preferencesFile = m_dir.path() + u"/d.conf"_s},
                         m_bus->connect(u"desktop"_s));
    const CommandLine::Parsed bare = CommandLine::parse({u"vexlo"_s});
    QVERIFY(bare.invocation);
    // An empty result means that no running instance took the invocation. This desktop now owns
    // io.vexlo.Vexlo, which the calls below are addressed to.
    QCOMPARE(desktop.handOver(*bare.invocation), std::nullopt); // the first instance owns the name
    desktop.attach(*m_rig->model);
    int presented = 0;
    int calls = 0;
    desktop.setPresenter([&presented] { ++presented; });
    desktop.setCallObserver([&calls] { ++calls; });

    const auto call = [this](const QString& path, const QString& interface, const QString& method,
                             const QVariantList& arguments) {
        // Addressed by the well-known name, unlike callApp(). m_app exports the same paths on this
        // bus, and its unique name would reach the shared adaptors instead of this desktop.
        QDBusMessage message = QDBusMessage::createMethodCall(u"io.vexlo.Vexlo"_s, path, interface, method);
        message.setArguments(arguments);
        return m_client.call(message, QDBus::BlockWithGui, 5000).type();
    };
    QCOMPARE(call(u"/io/vexlo/Vexlo"_s, u"io.vexlo.Vexlo.Application"_s, u"Activate"_s, {}),
             QDBusMessage::ReplyMessage);
    QCOMPARE(presented, 1);
    QCOMPARE(call(u"/io/vexlo/Vexlo/SearchProvider"_s, u"org.gnome.Shell.SearchProvider2"_s,
                  u"GetInitialResultSet"_s, {QStringList{u"cve"_s}}),
             QDBusMessage::ReplyMessage);
    QCOMPARE(call(u"/io/vexlo/Vexlo/Runner"_s, u"org.kde.krunner1"_s, u"Match"_s, {u"cve"_s}),
             QDBusMessage::ReplyMessage);
    // One call to each of the three objects. The observer counts searches as well, while the
    // presenter ran for Activate.
    QCOMPARE(calls, 3);
}

void PlatformDBus::introspectionMatchesTheCheckedInXml_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("interface");
    // Each interface name is also the name of its checked-in file, so a new interface needs a row
    // here and an XML file to match.
    QTest::newRow("application") << u"/io/vexlo/Vexlo"_s << u"io.vexlo.Vexlo.Application"_s;
    QTest::newRow("desktop application") << u"/io/vexlo/Vexlo"_s << u"org.freedesktop.Application"_s;
    QTest::newRow("automation") << u"/io/vexlo/Vexlo"_s << u"io.vexlo.Vexlo.Automation"_s;
    QTest::newRow("gnome") << u"/io/vexlo/Vexlo/SearchProvider"_s << u"org.gnome.Shell.SearchProvider2"_s;
    QTest::newRow("krunner") << u"/io/vexlo/Vexlo/Runner"_s << u"org.kde.krunner1"_s;
}

void PlatformDBus::introspectionMatchesTheCheckedInXml()
{
    QFETCH(QString, path);
    QFETCH(QString, interface);
    // Cuts one interface out of a document, from its opening tag up to the closing one, and turns
    // each run of whitespace into a single space. Indentation and line breaks thus do not count,
    // but the order of members and attributes does. An interface that is not found gives an empty
    // string.
    const auto block = [&interface](const QString& xml) {
        const qsizetype start = xml.indexOf(u"<interface name=\""_s + interface + u'"');
        const qsizetype end = xml.indexOf(u"</interface>"_s, start);
        if (start < 0 || end < 0)
            return QString();
        QString text = xml.mid(start, end - start);
        return text.replace(QRegularExpression(u"\\s+"_s), u" "_s);
    };
    const QString live = callApp(path, u"org.freedesktop.DBus.Introspectable"_s, u"Introspect"_s, {})
                             .arguments()
                             .value(0)
                             .toString();
    // VEXLO_DBUS_XML has to be a string literal naming the directory of the XML files, because
    // QStringLiteral takes nothing else.
    QFile file(QStringLiteral(VEXLO_DBUS_XML) + u'/' + interface + u".xml"_s);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString checkedIn = QString::fromUtf8(file.readAll());
    // Without this check, an interface absent from both documents would compare as equal.
    QVERIFY(!block(checkedIn).isEmpty());
    QCOMPARE(block(live), block(checkedIn));
}

// No window is opened here, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(PlatformDBus)
#include "tst_platformdbus.moc"

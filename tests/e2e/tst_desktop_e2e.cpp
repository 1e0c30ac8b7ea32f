// The program as a desktop runs it: one instance on a private session bus, alerts through a
// notification server, links through the desktop's URL handler, system search, automation.

#include "desktopharness.h"
#include "simprocess.h"

#include <csignal>
#include <QDateTime>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <sys/types.h>

using namespace Qt::StringLiterals;

namespace {

const QString appService = u"io.vexlo.Vexlo"_s;
const QString appPath = u"/io/vexlo/Vexlo"_s;

QJsonObject item(const QString& id, const QString& title, int signals24h, int trend, bool kev)
{
    QJsonArray hourly;
    for (int i = 0; i < 48; ++i)
        hourly.append(i % 7);
    return QJsonObject{{u"cve_id"_s, id},
                       {u"title"_s, title},
                       {u"severity"_s, u"critical"_s},
                       {u"in_kev"_s, kev},
                       {u"signals_24h"_s, signals24h},
                       {u"recent"_s, 40},
                       {u"baseline"_s, 100},
                       {u"trend"_s, trend},
                       {u"is_new"_s, false},
                       {u"hourly"_s, hourly},
                       {u"cvss"_s, 9.8}};
}

// Two CVEs: a steady #1, and the saved one rising at #2 with markup in its title.
QByteArray pulseFixture()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QJsonArray series;
    for (int h = 47; h >= 0; --h)
        series.append(QJsonObject{{u"t"_s, now.addSecs(-3600 * h).toString(Qt::ISODate)}, {u"total"_s, 100}});
    const QJsonObject pulse{
        {u"as_of"_s, now.toString(Qt::ISODate)},
        {u"recent_hours"_s, 6},
        {u"from_yesterday"_s, false},
        {u"series"_s, series},
        {u"items"_s,
         QJsonArray{item(u"CVE-2025-0001"_s, u"Mail gateway takeover"_s, 900, 0, false),
                    item(u"CVE-2025-1234"_s, u"Parser <b>overflow</b> & crash"_s, 204, 1, false)}},
        {u"tvi"_s, QJsonArray{}},
        {u"tvi_events"_s, QJsonArray{}},
    };
    return QJsonDocument(pulse).toJson(QJsonDocument::Compact);
}

// The argument lists of every Notify the mock server received, oldest first.
QList<QVariantList> notifyCalls(QDBusConnection bus)
{
    QDBusMessage call = QDBusMessage::createMethodCall(u"org.freedesktop.Notifications"_s,
                                                       u"/org/freedesktop/Notifications"_s,
                                                       u"org.freedesktop.DBus.Mock"_s, u"GetMethodCalls"_s);
    call << u"Notify"_s;
    const QDBusMessage reply = bus.call(call);
    QList<QVariantList> calls;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return calls;
    const QDBusArgument array = reply.arguments().first().value<QDBusArgument>();
    array.beginArray();
    while (!array.atEnd()) {
        qulonglong timestamp = 0;
        QVariantList arguments;
        array.beginStructure();
        array >> timestamp;
        array.beginArray();
        while (!array.atEnd()) {
            QDBusVariant value;
            array >> value;
            QVariant variant = value.variant();
            if (variant.canConvert<QDBusArgument>() && variant.userType() == qMetaTypeId<QDBusArgument>()) {
                const QDBusArgument inner = variant.value<QDBusArgument>();
                if (inner.currentSignature() == u"as"_s)
                    variant = qdbus_cast<QStringList>(inner);
                else if (inner.currentSignature() == u"a{sv}"_s)
                    variant = qdbus_cast<QVariantMap>(inner);
            }
            arguments.append(variant);
        }
        array.endArray();
        array.endStructure();
        calls.append(arguments);
    }
    array.endArray();
    return calls;
}

} // namespace

class DesktopEndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void trendingActionReturnsTheDialogLines();
    void updateCheckReadsTheLinuxManifest();
    void searchProviderAnswersAndActivationSelects();
    void savedCVEHeatingUpPostsOneNotificationThatOpensIt();
    void linksFromTheDesktopReachTheRunningInstance();
    void savesFromTheCommandLineReachTheRunningInstance();
    void checkNotificationButtonsSaveMuteAndOpen();
    void busStartedServiceOpensTheWindowOnlyWhenAsked();
    void closingTheWindowWithAnAlertOnLeavesNoProcess();

private:
    // Whether the X display has a mapped window titled "vexlo"; nothing without xwininfo.
    std::optional<bool> windowMapped() const;
    // The X identifiers of the windows titled "vexlo".
    QStringList windowIds() const;
    // The CVE of the activity the window publishes, empty when no page shows.
    QString activityCVE() const;
    bool waitForActivity(const QString& id, int timeoutMs = 10'000) const;
    QString gdbusCall(const QString& path, const QString& method, const QStringList& arguments) const;

    std::unique_ptr<DesktopHarness> m_desktop;
    std::unique_ptr<SimProcess> m_sim;
    std::unique_ptr<QProcess> m_app;
    // The window program the bus-started service handed over to; not a child of the test.
    pid_t m_windowPid = 0;
};

void DesktopEndToEnd::initTestCase()
{
    m_desktop = std::make_unique<DesktopHarness>();
    QString why;
    if (!m_desktop->start(why))
        QSKIP(qPrintable(u"no desktop session for the end-to-end tests: "_s + why));
    QVERIFY2(m_desktop->install(why), qPrintable(why));

    m_sim = std::make_unique<SimProcess>();
    QVERIFY2(m_sim->start(), qPrintable(m_sim->errorString()));
    QVERIFY(!m_sim->post(u"/_sim/fixture/pulse"_s, pulseFixture()).isNull());

    // A user who saved CVE-2025-1234, wants to hear when it heats up and allowed notifications.
    QDir().mkpath(m_desktop->configHome());
    QFile conf(m_desktop->configHome() + u"/vexlo.conf"_s);
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("[General]\nsavedCVEs=CVE-2025-1234\nalertSaved=true\nalertKEV=false\nalertTop=false\n"
               "notificationConsent=allowed\n");
    conf.close();

    m_app = std::make_unique<QProcess>();
    m_app->setProcessEnvironment(m_desktop->environment());
    m_app->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_app->start(m_desktop->prefix() + u"/bin/vexlo"_s, {u"--service"_s, m_sim->url().toString()});
    QVERIFY2(m_desktop->waitForName(appService), "the application did not take its bus name");
}

void DesktopEndToEnd::cleanupTestCase()
{
    if (m_app && m_app->state() != QProcess::NotRunning) {
        m_app->terminate();
        if (!m_app->waitForFinished(5000))
            m_app->kill();
        m_app->waitForFinished(3000);
    }
    m_app.reset();
    if (m_windowPid > 0 && ::kill(m_windowPid, SIGTERM) == 0) {
        QDeadlineTimer deadline(5000);
        while (::kill(m_windowPid, 0) == 0 && !deadline.hasExpired())
            QTest::qWait(50);
        ::kill(m_windowPid, SIGKILL);
    }
    m_sim.reset();
    m_desktop.reset();
}

QString DesktopEndToEnd::activityCVE() const
{
    QDBusMessage get =
        QDBusMessage::createMethodCall(appService, appPath, u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
    get << u"io.vexlo.Vexlo.Application"_s << u"CurrentActivity"_s;
    const QDBusMessage reply = m_desktop->bus().call(get);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return {};
    const QVariantMap activity = qdbus_cast<QVariantMap>(
        reply.arguments().first().value<QDBusVariant>().variant().value<QDBusArgument>());
    if (activity.value(u"type"_s).toString() != u"io.vexlo.ios.cve"_s)
        return {};
    return qdbus_cast<QVariantMap>(activity.value(u"userInfo"_s).value<QDBusArgument>())
        .value(u"cve"_s)
        .toString();
}

bool DesktopEndToEnd::waitForActivity(const QString& id, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (activityCVE() == id)
            return true;
        QTest::qWait(50);
    }
    return false;
}

QString DesktopEndToEnd::gdbusCall(const QString& path, const QString& method,
                                   const QStringList& arguments) const
{
    int code = -1;
    const QString output = m_desktop->run(u"gdbus"_s,
                                          QStringList{u"call"_s, u"--session"_s, u"--dest"_s, appService,
                                                      u"--object-path"_s, path, u"--method"_s, method} +
                                              arguments,
                                          &code);
    return code == 0 ? output.trimmed() : u"failed: "_s + output;
}

void DesktopEndToEnd::trendingActionReturnsTheDialogLines()
{
    const QString output = gdbusCall(appPath, u"io.vexlo.Vexlo.Automation.TrendingCVEs"_s, {u"2"_s});
    QVERIFY2(output.contains(u"'1. CVE-2025-0001: Mail gateway takeover (steady, critical)\\n"
                             u"2. CVE-2025-1234: Parser <b>overflow</b> & crash (rising, critical)'"_s),
             qPrintable(output));
    QVERIFY2(output.contains(
                 u"('CVE-2025-1234', 'Parser <b>overflow</b> & crash', '#2 today · rising · critical')"_s),
             qPrintable(output));

    const QString invalid = gdbusCall(appPath, u"io.vexlo.Vexlo.Automation.TrendingCVEs"_s, {u"21"_s});
    QVERIFY2(invalid.contains(u"org.freedesktop.DBus.Error.InvalidArgs"_s), qPrintable(invalid));
}

// The quiet check at the window's first show: the Linux manifest, never the Mac one, asked
// with the Linux user agent.
void DesktopEndToEnd::updateCheckReadsTheLinuxManifest()
{
    const auto manifestRequests = [this] {
        QList<QJsonObject> found;
        for (const QJsonValue& request :
             QJsonDocument::fromJson(m_sim->control(u"/_sim/requests"_s)).array()) {
            if (request[u"target"_s].toString().startsWith(u"/downloads/"_s))
                found.append(request.toObject());
        }
        return found;
    };
    QTRY_VERIFY_WITH_TIMEOUT(!manifestRequests().isEmpty(), 15'000);
    for (const QJsonObject& request : manifestRequests()) {
        QCOMPARE(request[u"target"_s].toString(), u"/downloads/linux.json"_s);
        QVERIFY2(request[u"headers"_s][u"User-Agent"_s].toString().startsWith(u"vexlo-Linux/"_s),
                 qPrintable(request[u"headers"_s][u"User-Agent"_s].toString()));
    }
}

void DesktopEndToEnd::searchProviderAnswersAndActivationSelects()
{
    const QString path = u"/io/vexlo/Vexlo/SearchProvider"_s;
    // The index is rewritten a few seconds after the first refresh.
    QString results;
    QDeadlineTimer deadline(20'000);
    while (!deadline.hasExpired()) {
        results = gdbusCall(path, u"org.gnome.Shell.SearchProvider2.GetInitialResultSet"_s, {u"['cve']"_s});
        if (results.contains(u"CVE-"_s))
            break;
        QTest::qWait(200);
    }
    // The fixture's two CVEs lead; the simulator's live board adds the rest of the list.
    QVERIFY2(results.startsWith(u"(['CVE-2025-0001', 'CVE-2025-1234', "_s), qPrintable(results));
    QCOMPARE(
        gdbusCall(path, u"org.gnome.Shell.SearchProvider2.GetInitialResultSet"_s, {u"['PARSER', 'crash']"_s}),
        u"(['CVE-2025-1234'],)"_s);
    // One meta per id asked, an id the index no longer holds included.
    const QString metas = gdbusCall(path, u"org.gnome.Shell.SearchProvider2.GetResultMetas"_s,
                                    {u"['CVE-2025-0001', 'CVE-1999-0001']"_s});
    QCOMPARE(metas.count(u"'id': <"_s), 2);
    QVERIFY2(
        metas.contains(
            u"'Mail gateway takeover — #1 on vexlo today · 900 signals · steady · critical · CVSS 9.8'"_s),
        qPrintable(metas));

    gdbusCall(path, u"org.gnome.Shell.SearchProvider2.ActivateResult"_s,
              {u"CVE-2025-0001"_s, u"['cve']"_s, u"0"_s});
    QVERIFY(waitForActivity(u"CVE-2025-0001"_s));

    const QString runner = gdbusCall(u"/io/vexlo/Vexlo/Runner"_s, u"org.kde.krunner1.Match"_s, {u"parser"_s});
    // A possible match (20), which KRunner runs when chosen.
    QVERIFY2(runner.startsWith(u"([('CVE-2025-1234', 'CVE-2025-1234', 'io.vexlo.Vexlo', 20,"_s),
             qPrintable(runner));
}

void DesktopEndToEnd::savedCVEHeatingUpPostsOneNotificationThatOpensIt()
{
    QDBusMessage run = QDBusMessage::createMethodCall(appService, appPath, u"io.vexlo.Vexlo.Application"_s,
                                                      u"RunBackgroundTask"_s);
    run << u"io.vexlo.ios.refresh"_s;
    QCOMPARE(m_desktop->bus().call(run).arguments().value(0).toBool(), true);
    QTRY_COMPARE_WITH_TIMEOUT(notifyCalls(m_desktop->bus()).size(), 1, 10'000);

    const QVariantList notify = notifyCalls(m_desktop->bus()).first();
    QCOMPARE(notify.value(0).toString(), u"vexlo"_s);
    QCOMPARE(notify.value(3).toString(), u"CVE-2025-1234 is rising"_s);
    // The mock server reads markup, so the title's tags arrive as text; it shows no buttons, so
    // the body ends with how to open the CVE.
    QCOMPARE(notify.value(4).toString(),
             u"204 signals today · critical, CVSS 9.8 · Parser &lt;b&gt;overflow&lt;/b&gt; &amp; crash\n"
             u"Open it with: vexlo open CVE-2025-1234"_s);
    QVERIFY(notify.value(5).toStringList().contains(u"default"_s));
    const QVariantMap hints = notify.value(6).toMap();
    QCOMPARE(hints.value(u"x-vexlo-thread"_s).toString(), u"vexlo"_s);
    QCOMPARE(hints.value(u"sound-name"_s).toString(), u"message-new-instant"_s);

    // The same rising CVE on a second run the same day: no second notification.
    QCOMPARE(m_desktop->bus().call(run).arguments().value(0).toBool(), true);
    QTest::qWait(1500);
    QCOMPARE(notifyCalls(m_desktop->bus()).size(), 1);

    // The mock numbers its notifications from 1; invoking the default action opens the CVE.
    QDBusMessage invoke = QDBusMessage::createMethodCall(u"org.freedesktop.Notifications"_s,
                                                         u"/org/freedesktop/Notifications"_s,
                                                         u"org.freedesktop.DBus.Mock"_s, u"EmitSignal"_s);
    invoke << u"org.freedesktop.Notifications"_s << u"ActionInvoked"_s << u"us"_s
           << QVariantList{QVariant::fromValue(QDBusVariant(uint(1))),
                           QVariant::fromValue(QDBusVariant(u"default"_s))};
    QCOMPARE(m_desktop->bus().call(invoke).type(), QDBusMessage::ReplyMessage);
    QVERIFY(waitForActivity(u"CVE-2025-1234"_s));
}

void DesktopEndToEnd::linksFromTheDesktopReachTheRunningInstance()
{
    int code = -1;
    // The install registered the scheme handler in the prefix's own cache.
    const QString handler = m_desktop->run(u"gio"_s, {u"mime"_s, u"x-scheme-handler/vexlo"_s}, &code);
    QVERIFY2(code == 0 && handler.contains(u"io.vexlo.Vexlo.desktop"_s), qPrintable(handler));
    QVERIFY2(!handler.contains(u"No default applications"_s), qPrintable(handler));

    const QString gio = m_desktop->run(u"gio"_s, {u"open"_s, u"vexlo://cve/cve-2025-0001"_s}, &code);
    QVERIFY2(code == 0, qPrintable(gio));
    QVERIFY(waitForActivity(u"CVE-2025-0001"_s));

    // The scheme handler of the installed desktop entry, as a browser or a terminal would use it.
    const QString xdg = m_desktop->run(u"xdg-open"_s, {u"vexlo://cve/CVE-2025-1234"_s}, &code);
    QVERIFY2(code == 0, qPrintable(xdg));
    QVERIFY(waitForActivity(u"CVE-2025-1234"_s));

    // A second launch with a web address that is no link of the application only brings the
    // window up; an argument that is neither address nor identifier is still a usage error.
    const QString vexlo = m_desktop->prefix() + u"/bin/vexlo"_s;
    const QString foreign = m_desktop->run(vexlo, {u"https://elsewhere.example/cve/CVE-2025-0001"_s}, &code);
    QVERIFY2(code == 0, qPrintable(foreign));
    QCOMPARE(activityCVE(), u"CVE-2025-1234"_s);
    m_desktop->run(vexlo, {u"open"_s, u"not-a-cve"_s}, &code);
    QCOMPARE(code, 2);

    // Still the one instance that was started first.
    QCOMPARE(m_app->state(), QProcess::Running);
}

QStringList DesktopEndToEnd::windowIds() const
{
    QStringList ids;
    const QString tree = m_desktop->run(u"xwininfo"_s, {u"-root"_s, u"-tree"_s});
    for (const QString& line : tree.split(u'\n')) {
        if (line.contains(u"\"vexlo\""_s))
            ids.append(line.trimmed().section(u' ', 0, 0));
    }
    return ids;
}

std::optional<bool> DesktopEndToEnd::windowMapped() const
{
    if (QStandardPaths::findExecutable(u"xwininfo"_s).isEmpty())
        return std::nullopt;
    for (const QString& id : windowIds()) {
        if (m_desktop->run(u"xwininfo"_s, {u"-id"_s, id}).contains(u"Map State: IsViewable"_s))
            return true;
    }
    return false;
}

// The running instance's model is the one copy of the saved list: the command line's saves go to
// it, a hand edit of the file reaches it, and its own next save keeps both.
void DesktopEndToEnd::savesFromTheCommandLineReachTheRunningInstance()
{
    // The identifiers in a D-Bus answer of entities, in order.
    const auto idsIn = [](const QString& answer) {
        QStringList ids;
        static const QRegularExpression entity(u"\\('(CVE-[0-9]+-[0-9]+)'"_s);
        for (const QRegularExpressionMatch& match : entity.globalMatch(answer))
            ids.append(match.captured(1));
        return ids;
    };
    const auto savedFirst = [&] {
        // The suggestions list the saved CVEs on today's list first.
        return idsIn(gdbusCall(appPath, u"io.vexlo.Vexlo.Automation.SuggestedCVEs"_s, {}));
    };
    const QStringList top = idsIn(gdbusCall(appPath, u"io.vexlo.Vexlo.Automation.TrendingCVEs"_s, {u"10"_s}));
    QCOMPARE(top.size(), 10);
    QVERIFY(top.contains(u"CVE-2025-1234"_s));
    QStringList fresh = top;
    fresh.removeAll(u"CVE-2025-1234"_s);
    fresh = fresh.mid(fresh.size() - 4); // from the bottom of the top ten: none saved yet

    const QString vexlo = m_desktop->prefix() + u"/bin/vexlo"_s;
    std::vector<std::unique_ptr<QProcess>> saves;
    for (const QString& id : fresh.mid(0, 3)) {
        saves.push_back(std::make_unique<QProcess>());
        saves.back()->setProcessEnvironment(m_desktop->environment());
        saves.back()->start(vexlo, {u"--service"_s, m_sim->url().toString(), u"save"_s, id.toLower()});
    }
    for (qsizetype i = 0; i < qsizetype(saves.size()); ++i) {
        QProcess& save = *saves[size_t(i)];
        QVERIFY(save.waitForFinished(20'000));
        QCOMPARE(save.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(save.readAllStandardOutput()), u"Saved "_s + fresh[i] + u".\n"_s);
    }
    QStringList expected{fresh[0], fresh[1], fresh[2], u"CVE-2025-1234"_s};
    const auto firstOnes = [&](qsizetype count) {
        QStringList first = savedFirst().mid(0, count);
        first.sort();
        return first;
    };
    expected.sort();
    QCOMPARE(firstOnes(4), expected);

    // A hand edit of the file reaches the running model within a second.
    const QString conf = m_desktop->configHome() + u"/vexlo.conf"_s;
    QFile file(conf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    QVERIFY2(text.contains("savedCVEs=CVE-"), text.constData());
    text.replace("savedCVEs=", "savedCVEs=" + fresh[3].toUtf8() + ", ");
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    expected.append(fresh[3]);
    expected.sort();
    QTRY_COMPARE_WITH_TIMEOUT(firstOnes(5), expected, 1000);

    // The instance's own save is an operation on the file as it is: everything stays.
    QCOMPARE(gdbusCall(appPath, u"io.vexlo.Vexlo.Automation.SaveCVE"_s, {u"CVE-2025-7004"_s}),
             u"('Saved CVE-2025-7004.',)"_s);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    for (const QString& id : expected + QStringList{u"CVE-2025-7004"_s})
        QVERIFY2(after.contains(id.toUtf8()), after.constData());
}

// A check's alerts on a server with buttons: each button does its one thing in the checking
// process, which ends once every alert it posted is answered. The check runs for a user of its
// own (another home), so the open window's refreshes never post these alerts first.
void DesktopEndToEnd::checkNotificationButtonsSaveMuteAndOpen()
{
    QDBusMessage capabilities = QDBusMessage::createMethodCall(
        u"org.freedesktop.Notifications"_s, u"/org/freedesktop/Notifications"_s,
        u"org.freedesktop.DBus.Mock"_s, u"AddMethod"_s);
    capabilities << u"org.freedesktop.Notifications"_s << u"GetCapabilities"_s << QString() << u"as"_s
                 << u"ret = ['body', 'actions']"_s;
    QCOMPARE(m_desktop->bus().call(capabilities).type(), QDBusMessage::ReplyMessage);

    // Three known-exploited CVEs at the top.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QJsonObject pulse = QJsonDocument::fromJson(pulseFixture()).object();
    const QStringList ids{u"CVE-2025-0001"_s, u"CVE-2025-1234"_s, u"CVE-2025-0003"_s};
    pulse[u"items"_s] = QJsonArray{item(ids[0], u"Mail gateway takeover"_s, 900, 0, true),
                                   item(ids[1], u"Parser <b>overflow</b> & crash"_s, 204, 1, true),
                                   item(ids[2], u"Router login bypass"_s, 150, 0, true)};
    QVERIFY(
        !m_sim->post(u"/_sim/fixture/pulse"_s, QJsonDocument(pulse).toJson(QJsonDocument::Compact)).isNull());

    QTemporaryDir home;
    QDir().mkpath(home.path() + u"/config"_s);
    QFile conf(home.path() + u"/config/vexlo.conf"_s);
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("[General]\nalertSaved=false\nalertKEV=true\nalertTop=false\nnotificationConsent=allowed\n");
    conf.close();
    QProcessEnvironment environment = m_desktop->environment();
    for (const auto& [name, folder] :
         {std::pair{u"HOME"_s, QString()}, std::pair{u"XDG_CONFIG_HOME"_s, u"/config"_s},
          std::pair{u"XDG_STATE_HOME"_s, u"/state"_s}, std::pair{u"XDG_CACHE_HOME"_s, u"/cache"_s},
          std::pair{u"XDG_DATA_HOME"_s, u"/data"_s}})
        environment.insert(name, home.path() + folder);

    const qsizetype before = notifyCalls(m_desktop->bus()).size();
    QProcess check;
    check.setProcessEnvironment(environment);
    check.setProcessChannelMode(QProcess::ForwardedChannels);
    check.start(m_desktop->prefix() + u"/bin/vexlo"_s, {u"--service"_s, m_sim->url().toString(), u"check"_s});
    const auto stop = qScopeGuard([&check] {
        if (check.state() != QProcess::NotRunning) {
            check.kill();
            check.waitForFinished(3000);
        }
    });
    QTRY_COMPARE_WITH_TIMEOUT(notifyCalls(m_desktop->bus()).size(), before + 3, 15'000);
    // The mock numbers every notification from 1, in the order they came.
    QHash<QString, uint> notificationOf;
    const QList<QVariantList> calls = notifyCalls(m_desktop->bus());
    for (qsizetype i = before; i < calls.size(); ++i) {
        const QVariantList& notify = calls.at(i);
        QCOMPARE(notify.value(5).toStringList(),
                 (QStringList{u"default"_s, u"Open"_s, u"save"_s, u"Save"_s, u"mute"_s, u"Mute"_s}));
        for (const QString& id : ids) {
            if (notify.value(3).toString().contains(id))
                notificationOf.insert(id, uint(i + 1));
        }
    }
    QCOMPARE(notificationOf.size(), 3);
    QCOMPARE(check.state(), QProcess::Running); // waiting for the answers

    const auto invoke = [this](uint id, const QString& action) {
        QDBusMessage signal = QDBusMessage::createMethodCall(u"org.freedesktop.Notifications"_s,
                                                             u"/org/freedesktop/Notifications"_s,
                                                             u"org.freedesktop.DBus.Mock"_s, u"EmitSignal"_s);
        signal << u"org.freedesktop.Notifications"_s << u"ActionInvoked"_s << u"us"_s
               << QVariantList{QVariant::fromValue(QDBusVariant(id)),
                               QVariant::fromValue(QDBusVariant(action))};
        return m_desktop->bus().call(signal).type() == QDBusMessage::ReplyMessage;
    };
    const auto confText = [&] {
        QFile file(home.path() + u"/config/vexlo.conf"_s);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    const auto muted = [&] {
        QFile file(home.path() + u"/state/vexlo/state"_s);
        if (!file.open(QIODevice::ReadOnly))
            return QStringList();
        return QJsonDocument::fromJson(file.readAll())[u"muted"_s].toObject().keys();
    };
    QVERIFY(invoke(notificationOf[ids[0]], u"save"_s));
    QTRY_VERIFY_WITH_TIMEOUT(confText().contains(ids[0]), 5000);
    QVERIFY(invoke(notificationOf[ids[1]], u"mute"_s));
    QTRY_COMPARE_WITH_TIMEOUT(muted(), QStringList{ids[1]}, 5000);
    QVERIFY(!confText().contains(ids[1]));
    // Open goes to the running window, on the same service.
    QVERIFY(invoke(notificationOf[ids[2]], u"open"_s));
    QVERIFY(waitForActivity(ids[2], 15'000));
    QCOMPARE(muted(), QStringList{ids[1]});

    // Every alert answered: the check ends.
    QVERIFY(check.waitForFinished(10'000));
    QCOMPARE(check.exitStatus(), QProcess::NormalExit);
    QCOMPARE(check.exitCode(), 0);
}

void DesktopEndToEnd::busStartedServiceOpensTheWindowOnlyWhenAsked()
{
    m_app->terminate();
    QVERIFY(m_app->waitForFinished(10'000));

    // The command the bus runs, from the installed service file, at the installed program.
    QFile serviceFile(m_desktop->prefix() + u"/share/dbus-1/services/io.vexlo.Vexlo.service"_s);
    QVERIFY(serviceFile.open(QIODevice::ReadOnly));
    QStringList exec;
    for (const QString& line : QString::fromUtf8(serviceFile.readAll()).split(u'\n')) {
        if (line.startsWith(u"Exec="_s))
            exec = line.mid(5).split(u' ', Qt::SkipEmptyParts);
    }
    QCOMPARE(exec.value(0), m_desktop->prefix() + u"/bin/vexlo"_s);
    QCOMPARE(exec.mid(1), QStringList{u"--gapplication-service"_s});
    QProcessEnvironment environment = m_desktop->environment();
    environment.insert(u"VEXLO_SERVICE_URL"_s, m_sim->url().toString());
    m_app = std::make_unique<QProcess>();
    m_app->setProcessEnvironment(environment);
    m_app->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_app->start(m_desktop->prefix() + u"/bin/vexlo"_s, exec.mid(1));
    QVERIFY2(m_desktop->waitForName(appService), "the service did not take its bus name");

    // A search is answered from the index on disk, and no window comes up for it.
    const QString path = u"/io/vexlo/Vexlo/SearchProvider"_s;
    const QString results =
        gdbusCall(path, u"org.gnome.Shell.SearchProvider2.GetInitialResultSet"_s, {u"['PARSER', 'crash']"_s});
    QCOMPARE(results, u"(['CVE-2025-1234'],)"_s);
    QTest::qWait(500);
    if (const std::optional<bool> mapped = windowMapped())
        QVERIFY(!*mapped);
    QCOMPARE(activityCVE(), QString());

    // Activating a result opens the window on it: the window program takes the name over from
    // the service, which then ends.
    const qint64 servicePid = m_app->processId();
    gdbusCall(path, u"org.gnome.Shell.SearchProvider2.ActivateResult"_s,
              {u"CVE-2025-1234"_s, u"['parser']"_s, u"0"_s});
    QVERIFY(waitForActivity(u"CVE-2025-1234"_s));
    const QDBusReply<uint> owner = m_desktop->bus().interface()->servicePid(appService);
    QVERIFY(owner.isValid());
    m_windowPid = owner.value();
    QVERIFY(m_windowPid != servicePid);
    if (windowMapped())
        QTRY_VERIFY_WITH_TIMEOUT(*windowMapped(), 10'000);
    QTRY_COMPARE_WITH_TIMEOUT(m_app->state(), QProcess::NotRunning, 10'000);
    QCOMPARE(m_app->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_app->exitCode(), 0);
    QCOMPARE(m_desktop->bus().interface()->servicePid(appService).value(), m_windowPid);
}

// What a window manager does when the user closes the window: WM_DELETE_WINDOW, sent through
// libX11 (no window manager runs on the test display).
void DesktopEndToEnd::closingTheWindowWithAnAlertOnLeavesNoProcess()
{
    if (QStandardPaths::findExecutable(u"xwininfo"_s).isEmpty() || m_windowPid <= 0)
        QSKIP("no window to close");
    const QStringList ids = windowIds();
    QVERIFY(!ids.isEmpty());
    static const char* const closeScript = R"(
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]
d = x.XOpenDisplay(None)
if not d:
    sys.exit(1)
for w in sys.argv[1:]:
    e = ClientMessage()
    e.type = 33
    e.window = int(w, 16)
    e.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
    e.format = 32
    e.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
    x.XSendEvent(d, e.window, 0, 0, ctypes.byref(e))
x.XFlush(d)
)";
    int code = -1;
    const QString output =
        m_desktop->run(u"python3"_s, QStringList{u"-c"_s, QString::fromUtf8(closeScript)} + ids, &code);
    QVERIFY2(code == 0, qPrintable(output));

    // The user asked for alerts on the saved CVE, yet nothing of the window stays: the timer or
    // the autostart entry runs the checks.
    const auto gone = [this] {
        QFile stat(u"/proc/%1/stat"_s.arg(m_windowPid));
        if (!stat.open(QIODevice::ReadOnly))
            return true;
        // A zombie waiting for whoever adopted it has ended too.
        return stat.readAll().split(' ').value(2) == "Z";
    };
    QTRY_VERIFY_WITH_TIMEOUT(gone(), 10'000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_desktop->bus().interface()->isServiceRegistered(appService).value(), 5000);
    m_windowPid = 0;
}

QTEST_GUILESS_MAIN(DesktopEndToEnd)
#include "tst_desktop_e2e.moc"

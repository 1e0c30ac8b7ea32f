// Every way the service can fail, played by the simulator over loopback against the real client
// and the model: the client gives its typed failure, the list stays on screen, the snapshot
// stays byte for byte, and the next refresh comes at the timer's cadence and recovers.

#include "alerts/testing/fakenotificationcenter.h"
#include "alerts/testing/fakesearchindex.h"
#include "manualclock.h"
#include "model/appmodel.h"
#include "model/testing/fakebackgroundscheduler.h"
#include "model/testing/fakewidgetcenter.h"
#include "simprocess.h"
#include "testenvironment.h"

#include <cmath>
#include <QCoroTask>
#include <QFile>
#include <QNetworkAccessManager>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Failure = VexloClient::Failure;

// Short enough that a stalled or trickling answer ends within seconds, long enough that a slow
// sanitizer build still gets its good answers in time.
const VexloClient::Timeouts shortTimeouts{std::chrono::milliseconds(3000), std::chrono::milliseconds(60'000)};

const QByteArray snapshotPulse =
    R"({"as_of":"2025-03-04T11:58:00Z","items":[{"cve_id":"CVE-2025-1001","signals_24h":90,"trend":1},)"
    R"({"cve_id":"CVE-2025-1002","signals_24h":40},{"cve_id":"CVE-2025-1003","signals_24h":10}]})";
const QByteArray snapshotBoard =
    R"({"as_of":"2025-03-04T11:57:00Z","items":[{"cve_id":"CVE-2025-1001","heat":12,"reports":[{"id":"r1"}]}]})";

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList ids(const QList<TrendingCVE>& list)
{
    QStringList result;
    for (const TrendingCVE& entry : list)
        result.append(entry.cveID);
    return result;
}

// A loopback port nothing listens on.
quint16 closedPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    return server.serverPort();
}

} // namespace

Q_DECLARE_METATYPE(VexloClient::Failure)

class TestFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void failureKeepsListAndSnapshot_data();
    void failureKeepsListAndSnapshot();

private:
    std::unique_ptr<SimProcess> m_sim;
};

void TestFaults::initTestCase()
{
    m_sim = std::make_unique<SimProcess>(
        QStringList{u"--start"_s, u"2025-03-04T12:00:00Z"_s, u"--speed"_s, u"0"_s});
    QVERIFY2(m_sim->start(), qPrintable(m_sim->errorString()));
}

void TestFaults::failureKeepsListAndSnapshot_data()
{
    QTest::addColumn<QString>("document"); // "pulse" or "home"
    QTest::addColumn<QString>("fault");    // the simulator's fault, "refused", or "nopayload"
    QTest::addColumn<Failure>("expected");

    QTest::newRow("refused") << u"pulse"_s << u"refused"_s << Failure::offline();
    QTest::newRow("stalled") << u"pulse"_s << u"stall"_s << Failure::timedOut();
    QTest::newRow("trickling") << u"pulse"_s << u"trickle:100"_s << Failure::timedOut();
    QTest::newRow("closed mid-body") << u"pulse"_s << u"cut"_s << Failure::offline();
    QTest::newRow("429") << u"pulse"_s << u"429"_s << Failure::unavailable();
    QTest::newRow("429, Retry-After 1.5") << u"pulse"_s << u"429:1.5"_s << Failure::unavailable(1.5);
    QTest::newRow("503, Retry-After 120") << u"pulse"_s << u"503:120"_s << Failure::unavailable(120);
    QTest::newRow("503, Retry-After a date")
        << u"pulse"_s << u"503:Wed, 21 Oct 2015 07:28:00 GMT"_s << Failure::unavailable();
    QTest::newRow("500") << u"pulse"_s << u"500"_s << Failure::http(500);
    QTest::newRow("204 empty") << u"pulse"_s << u"204"_s << Failure::unreadable();
    QTest::newRow("oversized body") << u"pulse"_s << u"huge"_s << Failure::unreadable();
    QTest::newRow("endless chunked body") << u"pulse"_s << u"endless"_s << Failure::unreadable();
    QTest::newRow("page without the payload") << u"home"_s << u"nopayload"_s << Failure::unreadable();
    QTest::newRow("page not UTF-8") << u"home"_s << u"notutf8"_s << Failure::unreadable();
    QTest::newRow("home 503") << u"home"_s << u"503:7"_s << Failure::unavailable(7);
}

void TestFaults::failureKeepsListAndSnapshot()
{
    QFETCH(QString, document);
    QFETCH(QString, fault);
    QFETCH(Failure, expected);
    const bool pulseFails = document == u"pulse"_s;

    m_sim->control(u"/_sim/fault?pulse=none&home=none"_s);
    // While the pulse fails, the home page carries the board already on disk, so that only the
    // failure can change what is shown.
    m_sim->post(u"/_sim/fixture/home"_s,
                pulseFails ? "<html><script id=\"hot-payload\">" + snapshotBoard + "</script></html>"
                           : QByteArray());
    QUrl service = m_sim->url();
    if (fault == u"refused"_s) {
        service.setPort(closedPort());
    } else if (fault == u"nopayload"_s) {
        m_sim->post(u"/_sim/fixture/home"_s, "<html><body><p>maintenance</p></body></html>");
    } else {
        const QByteArray answer = m_sim->control(u"/_sim/fault?"_s + document + u'=' +
                                                 QString::fromLatin1(QUrl::toPercentEncoding(fault)));
        QVERIFY2(answer.contains(fault.section(u':', 0, 0).toUtf8()), answer.constData());
    }

    TestEnvironment environment;
    const SnapshotStore store = SnapshotStore::standard();
    store.writePulse(snapshotPulse);
    store.writeBoard(snapshotBoard);

    ManualClock clock;
    QNetworkAccessManager network;
    // The bodies past the size bound must arrive whole before the deadline: 32 MiB takes longer
    // than the short deadline on a loaded or sanitized build.
    const bool large = fault == u"huge"_s || fault == u"endless"_s;
    VexloClient client(
        service, network, u"1.0"_s, [&clock] { return clock.now(); },
        large ? VexloClient::Timeouts{std::chrono::seconds(30), std::chrono::seconds(60)} : shortTimeouts);
    Preferences preferences(environment.configHome() + u"/vexlo.conf"_s);
    FakeNotificationCenter notifications;
    FakeSearchIndex searchIndex;
    FakeBackgroundScheduler scheduler;
    FakeWidgetCenter widgets;
    AppModel model({client, store, preferences, clock, notifications, searchIndex, scheduler, widgets});

    const std::optional<Pulse> restoredPulse = model.pulse();
    const std::optional<HotBoard> restoredBoard = model.board();
    const QStringList onScreen = ids(model.cves());
    QVERIFY(restoredPulse && restoredBoard);
    QCOMPARE(onScreen.size(), 3);

    // The client on its own.
    const std::optional<Failure> failure = pulseFails ? [&] {
        const VexloClient::Result<Pulse> result = QCoro::waitFor(client.pulse());
        return result.failure() ? std::optional(*result.failure()) : std::nullopt;
    }()
                                                      : [&] {
                                                            const VexloClient::Result<HotBoard> result =
                                                                QCoro::waitFor(client.board());
                                                            return result.failure() ? std::optional(*result.failure())
                                                                                    : std::nullopt;
                                                        }();
    QVERIFY(failure.has_value());
    QCOMPARE(*failure, expected);

    // The same failure inside a refresh pass of the model.
    model.startTimer();
    QCoro::waitFor(model.refresh(true));
    const QString failedFile = pulseFails ? store.pulseFile() : store.boardFile();
    QCOMPARE(contents(failedFile), pulseFails ? snapshotPulse : snapshotBoard);
    if (pulseFails) {
        // A busy service's answer says when the next try is.
        if (expected.kind == Failure::Case::unavailable)
            QVERIFY2(model.problem() &&
                         model.problem()->startsWith(u"vexlo is catching its breath. Trying again at "_s),
                     qPrintable(model.problem().value_or(QString())));
        else
            QCOMPARE(model.problem(), std::optional(expected.errorDescription()));
        QCOMPARE(model.pulse(), restoredPulse);
        QCOMPARE(ids(model.cves()), onScreen);
    } else {
        // A board that cannot be fetched is silent; the one restored stays in use.
        QCOMPARE(model.problem(), std::nullopt);
        QCOMPARE(model.board(), restoredBoard);
    }

    // No retry of its own: nothing until the timer's next tick, which then recovers.
    m_sim->control(u"/_sim/fault?pulse=none&home=none"_s);
    m_sim->post(u"/_sim/fixture/home"_s, {});
    // Pending timers and debounced work end with the test, not with the clock.
    const auto settle = qScopeGuard([&] {
        model.stopTimer();
        clock.advance(toDuration(AppModel::spotlightDebounce * 2));
    });
    if (fault == u"refused"_s)
        return; // the service never comes up on the closed port
    // The first tick after the wait a busy service asked for; no tick before it asks anything.
    std::chrono::seconds recovery = 60s;
    if (pulseFails && expected.kind == Failure::Case::unavailable && expected.retryAfter)
        recovery =
            std::max<std::chrono::seconds>(recovery, 60s * qint64(std::ceil(*expected.retryAfter / 60)));
    clock.advance(recovery - 1s);
    QVERIFY(!model.refreshing());
    clock.advance(1s);
    QVERIFY(model.refreshing());
    QTRY_VERIFY_WITH_TIMEOUT(!model.refreshing(), 10'000);
    QVERIFY2(!model.problem(), qPrintable(model.problem().value_or(QString())));
    if (pulseFails)
        QVERIFY(contents(store.pulseFile()) != snapshotPulse);
}

QTEST_GUILESS_MAIN(TestFaults)
#include "tst_faults.moc"

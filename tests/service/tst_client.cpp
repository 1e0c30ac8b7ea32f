/*
 * Drives VexloClient over real HTTP exchanges and checks what each kind of answer turns into: a
 * decoded document, a Failure or an OtherError. Most network tests first tell a simulated service,
 * through its `/_sim/` paths, which fault or body to serve, then wait for pulse() or board() and
 * compare the result. The redirect and compression tests run small servers inside this process
 * instead, and the message and address tests call plain functions. The simulator and network
 * manager are shared, so init() puts the simulator back to its live documents before each test.
 * withoutNetwork() and insideEmptyNetworkNamespace() are a pair: the first starts this same
 * program again in an empty network namespace, where the second does its work.
 */
#include "service/vexloclient.h"
#include "simprocess.h"
#include "testenvironment.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

using Failure = VexloClient::Failure;

// The data tables hold both types in columns, and QtTest stores columns through the meta-type
// system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(VexloClient::Failure)
Q_DECLARE_METATYPE(std::optional<VexloClient::Failure>)

namespace {

// 10:00 UTC on 4 March 2025, one hour after the "as_of" of the sample bodies below, so a document
// dated by its feed can be told from one dated by the clock.
const Time fixedNow = Time(std::chrono::sys_days(std::chrono::year(2025) / 3 / 4)) + 10h;

// Text for a failed check. It accepts a result in any of its three states, because a test that
// expected a failure has to print an unexpected success too.
template <typename Document> QString describe(const VexloClient::Result<Document>& result)
{
    if (result.ok())
        return u"success"_s;
    if (const VexloClient::OtherError* other = result.otherError())
        return u"other error %1: %2"_s.arg(int(other->code)).arg(other->description);
    // With success and other errors ruled out, failure() is set and can be dereferenced. The delay
    // is added because the message leaves it out: unavailable(120) and unavailable() read the
    // same.
    return result.failure()->errorDescription() + u" retryAfter="_s +
           (result.failure()->retryAfter ? QString::number(*result.failure()->retryAfter) : u"none"_s);
}

// True in the child process that withoutNetwork() starts. initTestCase() and init() ask this too
// and leave the simulator alone there, so m_sim stays null.
bool inEmptyNamespace()
{
    return qEnvironmentVariable("VEXLO_TEST_EMPTY_NETNS") == u"1"_s;
}

// Has no element with the id "hot-payload" at all, while homeEmpty has one that holds only white
// space. Both must end as unreadable.
const QByteArray homeWithout = "<!doctype html><html><body><p>No board today.</p></body></html>";
const QByteArray homeEmpty =
    "<html><script id=\"hot-payload\" type=\"application/json\">\n  \n</script></html>";

// Answers each request with a redirect, `hops` times, then with a list of one CVE. The n-th
// redirect goes to locations[n] where given ("PORT" standing for its own port), else to "/hop/n".
class RedirectingServer : public QTcpServer
{
public:
    // Only stores the hop count and wires the signals. The caller still has to fill `locations`
    // and call listen().
    explicit RedirectingServer(int hops) : m_hops(hops)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is drained each
            // time.
            while (QTcpSocket* socket = nextPendingConnection()) {
                // The socket is also the context object, so the lambda goes away with it and is
                // never called for a deleted socket.
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    // May be shorter than the number of hops. With two hops and one entry, the first redirect uses
    // the entry and the second goes to "/hop/2".
    QByteArrayList locations;
    // Request targets in order of arrival. Its size is both the number of requests the test checks
    // and the index that picks the next redirect.
    QStringList paths;

private:
    // Called whenever bytes arrive, which may be before the request is whole. It collects them per
    // socket and answers once the blank line that ends the headers is there.
    void answer(QTcpSocket* socket)
    {
        // Creates an empty buffer on a socket's first bytes. The reference is valid only until the
        // entry is removed below.
        QByteArray& request = m_requests[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        // The second word of the request line is the target: "GET /api/pulse HTTP/1.1" gives
        // "/api/pulse".
        paths.append(QString::fromLatin1(request.split(' ').value(1)));
        // A connection may be kept open and used for the next hop, whose request must start with
        // an empty buffer.
        m_requests.remove(socket);
        // The number of requests before this one. With m_hops = 2, requests 0 and 1 are redirected
        // and request 2 gets the list.
        const qsizetype sent = paths.size() - 1;
        if (sent < m_hops) {
            QByteArray location = locations.value(sent, "/hop/" + QByteArray::number(sent + 1));
            // The port is chosen by the system when listening starts, so a table row cannot know
            // it and writes "PORT" instead.
            location.replace("PORT", QByteArray::number(serverPort()));
            // The zero length tells the client that the answer is complete, though the connection
            // stays open.
            socket->write("HTTP/1.1 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\n\r\n");
            return;
        }
        const QByteArray body = R"({"items":[{"cve_id":"CVE-2024-0001"}]})";
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\n\r\n" + body);
    }

    int m_hops;
    // Bytes of the unfinished request on each connection, kept apart so that parallel connections
    // do not mix.
    QHash<QTcpSocket*, QByteArray> m_requests;
};

} // namespace

// QtTest finds the private slots by name. A slot ending in `_data` fills the table for the slot
// without that ending, which then runs once per row.
class TestClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void failuresCarryTheirMessages_data();
    void failuresCarryTheirMessages();
    void failureEquality();
    void userAgentAndVersion();
    void serviceAddress_data();
    void serviceAddress();
    void chooseServiceAddress();
    void redirectHops_data();
    void compressionBombEndsAtTheBound();
    void redirectHops();

    void pulseAnswers_data();
    void pulseAnswers();
    void pulseBytesAreTheBody();
    void sameBytesAreNotDecodedAgain();
    void emptyListIsAnEmptyPulse();
    void boardAnswers_data();
    void boardAnswers();
    void boardIsCutFromThePage();
    void requestHeaders();
    void deadlines_data();
    void deadlines();
    void refusedConnectionIsOffline();
    void stopRequestIsPassedOn();
    void withoutNetwork();
    void insideEmptyNetworkNamespace();

private:
    // Makes a new client on every call, so nothing decoded by an earlier one carries over; a test
    // of repeated fetches has to keep a client of its own. In `waitFor(client().pulse())` the
    // temporary lives until the end of the full expression, which covers the whole wait. Needs a
    // running simulator.
    VexloClient client(VexloClient::Timeouts timeouts = {}) const
    {
        return VexloClient(
            m_sim->url(), *m_network, u"1.4"_s, [] { return fixedNow; }, timeouts);
    }

    // Members are destroyed in reverse order, so even without cleanupTestCase() the network
    // manager goes first and the environment last.
    std::unique_ptr<TestEnvironment> m_environment;
    std::unique_ptr<SimProcess> m_sim;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

// Runs once before all tests. The environment is set up before anything else is created. If the
// simulator does not start, the check fails and QtTest runs none of the tests.
void TestClient::initTestCase()
{
    m_environment = std::make_unique<TestEnvironment>();
    m_network = std::make_unique<QNetworkAccessManager>();
    // The empty namespace has no use for a simulator: its one test asks addresses that cannot be
    // reached.
    if (inEmptyNamespace())
        return;
    m_sim = std::make_unique<SimProcess>(QStringList{u"--speed"_s, u"0"_s, u"--seed"_s, u"7"_s});
    QVERIFY2(m_sim->start(), qPrintable(m_sim->errorString()));
}

void TestClient::cleanupTestCase()
{
    // The network manager goes before the simulator its requests were sent to, and the environment
    // outlasts both.
    m_network.reset();
    m_sim.reset();
    m_environment.reset();
}

// QtTest calls this before every test function and, for tests with a table, before every row, so
// neither a fault nor a posted document leaks from one row into the next.
void TestClient::init()
{
    if (inEmptyNamespace())
        return;
    // Every test starts from the live documents without faults.
    QVERIFY(!m_sim->control(u"/_sim/fault?pulse=none&home=none"_s).isEmpty());
    // An empty body takes back whatever document an earlier test posted and brings the live one
    // back.
    m_sim->post(u"/_sim/fixture/pulse"_s, {});
    m_sim->post(u"/_sim/fixture/home"_s, {});
}

// The first two rows share one text: the retry delay is data for the caller and is not shown to
// the user. An HTTP failure does name its status.
void TestClient::failuresCarryTheirMessages_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("message");
    QTest::newRow("unavailable") << Failure::unavailable(120)
                                 << u"vexlo is catching its breath. Trying again shortly."_s;
    QTest::newRow("unavailable without a delay")
        << Failure::unavailable() << u"vexlo is catching its breath. Trying again shortly."_s;
    QTest::newRow("http 404") << Failure::http(404) << u"vexlo answered with HTTP 404."_s;
    QTest::newRow("http 500") << Failure::http(500) << u"vexlo answered with HTTP 500."_s;
    QTest::newRow("offline") << Failure::offline()
                             << u"You're offline. Showing the last pulse this device saw."_s;
    QTest::newRow("unreadable") << Failure::unreadable()
                                << u"vexlo sent something this version of the app can't read."_s;
    QTest::newRow("timed out") << Failure::timedOut() << u"vexlo's service took too long to answer."_s;
}

void TestClient::failuresCarryTheirMessages()
{
    QFETCH(Failure, failure);
    QFETCH(QString, message);
    QCOMPARE(failure.errorDescription(), message);
    // The same text must come out when the failure is wrapped in a result, where it is optional
    // because a success has none.
    const VexloClient::Result<Pulse> result{failure};
    QCOMPARE(result.errorDescription(), std::optional<QString>(message));
}

// Equality covers the kind of failure, the status and the delay, which the table tests depend on:
// a wrong delay alone must make a row fail.
void TestClient::failureEquality()
{
    QCOMPARE(Failure::http(404), Failure::http(404));
    QVERIFY(Failure::http(404) != Failure::http(500));
    QVERIFY(Failure::unavailable(5) != Failure::unavailable());
    // A whole number and a floating-point number of seconds give the same failure.
    QCOMPARE(Failure::unavailable(5), Failure::unavailable(5.0));
    QVERIFY(Failure::offline() != Failure::unreadable());
    QVERIFY(Failure::offline() != Failure::timedOut());
    // Another error has no wording of its own; the text it was given is passed on as it is.
    const VexloClient::OtherError other{QNetworkReply::SslHandshakeFailedError, u"TLS says no"_s};
    QCOMPARE(VexloClient::Result<Pulse>{other}.errorDescription(), std::optional<QString>(u"TLS says no"_s));
    // A success gives no description at all, which is not the same as an empty one.
    QCOMPARE(VexloClient::Result<Pulse>{VexloClient::Fetched<Pulse>{}}.errorDescription(), std::nullopt);
}

void TestClient::userAgentAndVersion()
{
    QCOMPARE(VexloClient::bundleVersion(), u"1.0"_s);
    // An address with and without its trailing slash must give the same text, so the slash is
    // dropped.
    QCOMPARE(VexloClient::userAgentFor(u"1.4"_s, QUrl(u"https://vexlo.io"_s)),
             u"vexlo-Linux/1.4 (+https://vexlo.io)"_s);
    QCOMPARE(VexloClient::userAgentFor(u"1.4"_s, QUrl(u"https://vexlo.io/"_s)),
             u"vexlo-Linux/1.4 (+https://vexlo.io)"_s);
}

void TestClient::serviceAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("accepted"); // empty: refused

    QTest::newRow("https") << u"https://vexlo.io"_s << u"https://vexlo.io"_s;
    QTest::newRow("https with slash") << u"https://vexlo.io/"_s << u"https://vexlo.io"_s;
    QTest::newRow("https with port") << u"https://vexlo.io:8443"_s << u"https://vexlo.io:8443"_s;
    QTest::newRow("scheme in capitals") << u"HTTPS://vexlo.io"_s << u"https://vexlo.io"_s;
    QTest::newRow("http loopback v4") << u"http://127.0.0.1:8080"_s << u"http://127.0.0.1:8080"_s;
    QTest::newRow("http loopback range") << u"http://127.8.9.10:1"_s << u"http://127.8.9.10:1"_s;
    QTest::newRow("http loopback v6") << u"http://[::1]:9000"_s << u"http://[::1]:9000"_s;
    QTest::newRow("http localhost") << u"http://localhost:9000"_s << u"http://localhost:9000"_s;
    QTest::newRow("http elsewhere") << u"http://vexlo.io"_s << QString();
    QTest::newRow("http private address") << u"http://192.168.1.2"_s << QString();
    // This host is a domain name that merely begins like a loopback address. Comparing the start
    // of the text would let it through.
    QTest::newRow("http name that looks loopback") << u"http://127.0.0.1.example.com"_s << QString();
    QTest::newRow("with a path") << u"https://vexlo.io/api"_s << QString();
    QTest::newRow("with a query") << u"https://vexlo.io/?x=1"_s << QString();
    QTest::newRow("with credentials") << u"https://me:pw@vexlo.io"_s << QString();
    QTest::newRow("other scheme") << u"ftp://vexlo.io"_s << QString();
    QTest::newRow("no host") << u"https://"_s << QString();
    QTest::newRow("not an address") << u"vexlo.io"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestClient::serviceAddress()
{
    QFETCH(QString, text);
    QFETCH(QString, accepted);
    const std::optional<QUrl> url = ServiceAddress::accepted(text);
    // A refusal is turned into an empty string, which is how the table writes it; no accepted
    // address is empty.
    QCOMPARE(url ? url->toString() : QString(), accepted);
}

// The first argument wins over the second, and the fallback counts only when neither is given:
// with ports 2 and 1 both set, port 2 is chosen.
void TestClient::chooseServiceAddress()
{
    const QString fallback = u"https://vexlo.io"_s;
    QCOMPARE(ServiceAddress::choose({}, {}, fallback).url, QUrl(fallback));
    QCOMPARE(ServiceAddress::choose({}, u"http://127.0.0.1:1"_s, fallback).url,
             QUrl(u"http://127.0.0.1:1"_s));
    QCOMPARE(ServiceAddress::choose(u"http://127.0.0.1:2"_s, u"http://127.0.0.1:1"_s, fallback).url,
             QUrl(u"http://127.0.0.1:2"_s));
    // A refused override never falls back to the public address.
    const ServiceAddress::Choice refused = ServiceAddress::choose(u"http://vexlo.io"_s, {}, fallback);
    QCOMPARE(refused.url, std::nullopt);
    // The problem text has to quote the refused address, so the user can tell which setting is
    // meant.
    QVERIFY(refused.problem.contains(u"http://vexlo.io"_s));
}

// Every hop meets the rule of the service's own address, and at most five are followed; a hop
// that does not is never asked.
void TestClient::redirectHops_data()
{
    QTest::addColumn<int>("hops");
    QTest::addColumn<QByteArrayList>("locations");
    QTest::addColumn<int>("error"); // 0: the list arrives
    // Counts every request the server receives, the original one included, so n followed hops make
    // n + 1.
    QTest::addColumn<int>("asked");

    const int refused = int(QNetworkReply::InsecureRedirectError);
    QTest::newRow("one hop") << 1 << QByteArrayList() << 0 << 2;
    QTest::newRow("five hops") << 5 << QByteArrayList() << 0 << 6;
    // The original request and five followed hops make six. The sixth redirect is received but not
    // followed, so the count is the same as for five hops and only the error differs.
    QTest::newRow("six hops") << 6 << QByteArrayList() << int(QNetworkReply::TooManyRedirectsError) << 6;
    QTest::newRow("localhost") << 1 << QByteArrayList{"http://localhost:PORT/hop/1"} << 0 << 2;
    // A relative target is resolved against the address just asked: from "/api/pulse" it leads to
    // "/api/hop/1?x=1". The second hop has no entry and goes to "/hop/2".
    QTest::newRow("relative path") << 2 << QByteArrayList{"hop/1?x=1"} << 0 << 3;
    QTest::newRow("plain http elsewhere") << 1 << QByteArrayList{"http://10.1.2.3/api/pulse"} << refused << 1;
    QTest::newRow("a name that looks loopback")
        << 1 << QByteArrayList{"http://127.0.0.1.example.com/api/pulse"} << refused << 1;
    // The host and port are this very server's, so a client that followed the hop would be counted
    // as asking twice. The next row works the same way for the port.
    QTest::newRow("user info") << 1 << QByteArrayList{"http://me@127.0.0.1:PORT/hop/1"} << refused << 1;
    QTest::newRow("other scheme") << 1 << QByteArrayList{"ftp://127.0.0.1:PORT/hop/1"} << refused << 1;
    // The first hop is fine and gets followed, the second is refused: two requests. This shows
    // that the rule is applied at each hop and not just to the first one.
    QTest::newRow("a later hop elsewhere")
        << 3 << QByteArrayList{"/hop/1", "http://10.1.2.3/hop/2"} << refused << 2;
}

// Every hop meets the rule of the service's own address, and at most five are followed; a hop
// that does not is never asked.
void TestClient::redirectHops()
{
    QFETCH(int, hops);
    QFETCH(QByteArrayList, locations);
    QFETCH(int, error);
    QFETCH(int, asked);
    RedirectingServer server(hops);
    server.locations = locations;
    // Port 0 lets the system pick a free one, so test runs side by side do not collide.
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    QUrl url(u"http://127.0.0.1"_s);
    url.setPort(server.serverPort());

    VexloClient redirected(url, *m_network, u"1.4"_s, [] { return fixedNow; });
    const VexloClient::Result<Pulse> result = QCoro::waitFor(redirected.pulse());
    if (error == 0) {
        QVERIFY2(result.ok(), qPrintable(describe(result)));
        // The single item is the one in the server's final body, so the client really arrived at
        // the end of the chain.
        QCOMPARE(result.fetched()->document.items.size(), 1);
    } else {
        QVERIFY2(result.otherError(), qPrintable(describe(result)));
        QCOMPARE(int(result.otherError()->code), error);
    }
    // Checked for both outcomes: the right error is not enough if the forbidden address was asked
    // before it was reported.
    QCOMPARE(server.paths.size(), asked);
}

// An answer that unpacks to more than the bound ends there at once as unreadable; the deadline
// is short so that a stall (Qt's own bomb check hung the reply) shows as a time-out instead.
void TestClient::compressionBombEndsAtTheBound()
{
    // 40 MiB of blanks inside a list, zlib-wrapped as "deflate" asks; qCompress puts its own
    // four-byte length first.
    QByteArray inflated = "{\"items\":[" + QByteArray(40 * 1024 * 1024, ' ') + "]}";
    const QByteArray deflated = qCompress(inflated, 9).mid(4);
    // The big buffer is no longer needed once it is packed, so it is not held through the rest of
    // the test.
    inflated.clear();
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    connect(&server, &QTcpServer::newConnection, &server, [&server, deflated] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [socket, deflated] {
                if (!socket->readAll().contains("\r\n\r\n"))
                    return;
                // The length given is that of the packed bytes, so nothing in the headers shows
                // how large the body will become.
                socket->write(
                    "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Encoding: deflate\r\n"
                    "Content-Length: " +
                    QByteArray::number(deflated.size()) + "\r\n\r\n" + deflated);
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    QUrl url(u"http://127.0.0.1"_s);
    url.setPort(server.serverPort());
    VexloClient bombed(
        url, *m_network, u"1.4"_s, [] { return fixedNow; }, VexloClient::Timeouts{5s, 10s});
    const VexloClient::Result<Pulse> result = QCoro::waitFor(bombed.pulse());
    QVERIFY2(result.failure(), qPrintable(describe(result)));
    // A time-out is a failure too, so the kind has to be compared: a stalled reply would come back
    // as timedOut().
    QCOMPARE(*result.failure(), Failure::unreadable());
}

// A fault is a status, optionally followed by a colon and the retry value to send. 429, 502, 503
// and 504 count as unavailable and keep the delay when it is a plain number of seconds; other
// error statuses become http failures with their status.
void TestClient::pulseAnswers_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<std::optional<Failure>>("expected"); // absent: success

    QTest::newRow("200") << u"none"_s << std::optional<Failure>();
    QTest::newRow("redirect followed") << u"redirect"_s << std::optional<Failure>();
    QTest::newRow("503 retry 120") << u"503:120"_s << std::optional(Failure::unavailable(120));
    QTest::newRow("503 retry 1.5") << u"503:1.5"_s << std::optional(Failure::unavailable(1.5));
    // A date is a legal retry value but not a number, so the service counts as unavailable without
    // a known delay.
    QTest::newRow("503 retry date") << u"503:Wed, 21 Oct 2015 07:28:00 GMT"_s
                                    << std::optional(Failure::unavailable());
    // The whole value must be a number: "120s" is not read as 120.
    QTest::newRow("503 retry with text after") << u"503:120s"_s << std::optional(Failure::unavailable());
    QTest::newRow("503 retry empty") << u"503:"_s << std::optional(Failure::unavailable());
    QTest::newRow("503 no retry") << u"503"_s << std::optional(Failure::unavailable());
    QTest::newRow("502") << u"502:7"_s << std::optional(Failure::unavailable(7));
    QTest::newRow("504") << u"504"_s << std::optional(Failure::unavailable());
    QTest::newRow("429") << u"429:30"_s << std::optional(Failure::unavailable(30));
    QTest::newRow("500") << u"500"_s << std::optional(Failure::http(500));
    QTest::newRow("501") << u"501"_s << std::optional(Failure::http(501));
    QTest::newRow("505") << u"505"_s << std::optional(Failure::http(505));
    QTest::newRow("404") << u"404"_s << std::optional(Failure::http(404));
    // A retry value does not make a refusal temporary; the status decides and the delay is
    // dropped.
    QTest::newRow("403 with retry") << u"403:5"_s << std::optional(Failure::http(403));
    // Not an error status, yet still a failure here, because it brings no document.
    QTest::newRow("304") << u"304"_s << std::optional(Failure::http(304));
    // A success status with no body leaves nothing to decode, so it is unreadable and not an http
    // failure.
    QTest::newRow("204 empty") << u"204"_s << std::optional(Failure::unreadable());
    QTest::newRow("over 32 MiB") << u"huge"_s << std::optional(Failure::unreadable());
    // Qt reports an answer that is not HTTP, followed by a close, as the host closing the
    // connection, which cannot be told from a connection lost mid-answer.
    QTest::newRow("not HTTP") << u"garbage"_s << std::optional(Failure::offline());
    QTest::newRow("closed mid-body") << u"cut"_s << std::optional(Failure::offline());
}

void TestClient::pulseAnswers()
{
    QFETCH(QString, fault);
    QFETCH(std::optional<Failure>, expected);
    // The date row contains spaces and a comma, so the value is encoded before it goes into the
    // query. The encoded form is pure ASCII, which makes the Latin-1 conversion lossless.
    QVERIFY(!m_sim->control(u"/_sim/fault?pulse="_s + QString::fromLatin1(QUrl::toPercentEncoding(fault)))
                 .isEmpty());

    const VexloClient::Result<Pulse> result = QCoro::waitFor(client().pulse());
    if (!expected) {
        QVERIFY2(result.ok(), qPrintable(describe(result)));
        QVERIFY(!result.fetched()->document.items.isEmpty());
    } else {
        // The pointer is tested before it is dereferenced, so a success or another error fails the
        // check with a description instead of crashing.
        QVERIFY2(result.failure() && *result.failure() == *expected, qPrintable(describe(result)));
    }
}

// The result keeps the body byte for byte beside the decoded document; decoding those bytes with
// the same clock must give an equal document.
void TestClient::pulseBytesAreTheBody()
{
    const QByteArray body =
        R"({"as_of":"2025-03-04T09:00:00Z","items":[{"cve_id":"cve-2025-0001","title":"x"}]})";
    m_sim->post(u"/_sim/fixture/pulse"_s, body);
    const VexloClient::Result<Pulse> result = QCoro::waitFor(client().pulse());
    QVERIFY2(result.ok(), qPrintable(describe(result)));
    QCOMPARE(result.fetched()->bytes, body);
    QCOMPARE(result.fetched()->document, Pulse::decode(body, fixedNow).value());

    // Valid JSON is not enough: a pulse must be an object. An array at the top level fails in the
    // same way as the HTML page that follows.
    m_sim->post(u"/_sim/fixture/pulse"_s, "[1, 2, 3]");
    QCOMPARE(*QCoro::waitFor(client().pulse()).failure(), Failure::unreadable());
    m_sim->post(u"/_sim/fixture/pulse"_s, "<html>maintenance</html>");
    QCOMPARE(*QCoro::waitFor(client().pulse()).failure(), Failure::unreadable());
}

// The same bytes again come back as the document decoded last time, marked unchanged, a pulse
// dated by its fetch with the new fetch's time; other bytes are decoded anew.
void TestClient::sameBytesAreNotDecodedAgain()
{
    // The client reads this variable through a reference, so changing it later moves the client's
    // clock.
    Time now = fixedNow;
    // One client makes all four fetches, since the comparison with the previous answer needs one
    // that remembers it.
    const VexloClient client(m_sim->url(), *m_network, u"1.4"_s, [&now] { return now; });
    const QByteArray dated = R"({"as_of":"2025-03-04T09:00:00Z","items":[{"cve_id":"CVE-2025-0001"}]})";
    const QByteArray undated = R"({"items":[{"cve_id":"CVE-2025-0002"}]})";
    m_sim->post(u"/_sim/fixture/pulse"_s, dated);
    const VexloClient::Result<Pulse> first = QCoro::waitFor(client.pulse());
    QVERIFY2(first.ok(), qPrintable(describe(first)));
    QVERIFY(!first.fetched()->unchanged);
    const VexloClient::Result<Pulse> again = QCoro::waitFor(client.pulse());
    QVERIFY2(again.ok(), qPrintable(describe(again)));
    QVERIFY(again.fetched()->unchanged);
    QCOMPARE(again.fetched()->document, first.fetched()->document);
    QCOMPARE(again.fetched()->bytes, dated);

    m_sim->post(u"/_sim/fixture/pulse"_s, undated);
    const VexloClient::Result<Pulse> other = QCoro::waitFor(client.pulse());
    QVERIFY(other.ok() && !other.fetched()->unchanged);
    QCOMPARE(other.fetched()->document.items.first().cveID, u"CVE-2025-0002"_s);
    // Without an "as_of" the date comes from the fetch, here 10:00.
    QCOMPARE(other.fetched()->document.asOf, fixedNow);
    // The bytes stay the same while the clock moves to 10:05. The document is reused and marked
    // unchanged, but its date must follow the new fetch; a plain copy of the earlier document
    // would still say 10:00.
    now += 5min;
    const VexloClient::Result<Pulse> later = QCoro::waitFor(client.pulse());
    QVERIFY(later.ok() && later.fetched()->unchanged);
    QCOMPARE(later.fetched()->document.asOf, fixedNow + 5min);
    QCOMPARE(later.fetched()->document.items, other.fetched()->document.items);
}

// A list without items is a valid answer, not an unreadable one.
void TestClient::emptyListIsAnEmptyPulse()
{
    m_sim->post(u"/_sim/fixture/pulse"_s, R"({"items":[]})");
    const VexloClient::Result<Pulse> result = QCoro::waitFor(client().pulse());
    QVERIFY2(result.ok(), qPrintable(describe(result)));
    QVERIFY(result.fetched()->document.items.isEmpty());
    // The body does not mention this number, so 6 is the default.
    QCOMPARE(result.fetched()->document.recentHours, 6);
    // A feed without "as_of" is dated by the injected clock, and says it is.
    QCOMPARE(result.fetched()->document.asOf, fixedNow);
    QVERIFY(!result.fetched()->document.asOfKnown);
}

// `fault` shapes the answer and `page` replaces the document it carries. The statuses must map as
// they do for the pulse, and a page whose payload cannot be found or read is unreadable.
void TestClient::boardAnswers_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QByteArray>("page"); // empty: the live page
    QTest::addColumn<std::optional<Failure>>("expected");

    QTest::newRow("live page") << u"none"_s << QByteArray() << std::optional<Failure>();
    QTest::newRow("page not UTF-8") << u"notutf8"_s << QByteArray() << std::optional(Failure::unreadable());
    QTest::newRow("no marker") << u"none"_s << homeWithout << std::optional(Failure::unreadable());
    QTest::newRow("empty element") << u"none"_s << homeEmpty << std::optional(Failure::unreadable());
    // The element is found and holds valid JSON, but an array; the board, like the pulse, needs an
    // object.
    QTest::newRow("payload not an object")
        << u"none"_s << QByteArray("<script id=\"hot-payload\">[1]</script>")
        << std::optional(Failure::unreadable());
    QTest::newRow("503") << u"503:60"_s << QByteArray() << std::optional(Failure::unavailable(60));
    QTest::newRow("404") << u"404"_s << QByteArray() << std::optional(Failure::http(404));
    QTest::newRow("204") << u"204"_s << QByteArray() << std::optional(Failure::unreadable());
    QTest::newRow("closed mid-page") << u"cut"_s << QByteArray() << std::optional(Failure::offline());
}

void TestClient::boardAnswers()
{
    QFETCH(QString, fault);
    QFETCH(QByteArray, page);
    QFETCH(std::optional<Failure>, expected);
    QVERIFY(!m_sim->control(u"/_sim/fault?home="_s + QString::fromLatin1(QUrl::toPercentEncoding(fault)))
                 .isEmpty());
    // Rows without a page use the live one, which init() has already brought back.
    if (!page.isEmpty())
        m_sim->post(u"/_sim/fixture/home"_s, page);

    const VexloClient::Result<HotBoard> result = QCoro::waitFor(client().board());
    if (!expected) {
        QVERIFY2(result.ok(), qPrintable(describe(result)));
        QVERIFY(!result.fetched()->document.items.isEmpty());
    } else {
        QVERIFY2(result.failure() && *result.failure() == *expected, qPrintable(describe(result)));
    }
}

// The payload is found by its id, whatever surrounds it: another script before and after, a
// different attribute order, an extra attribute, and line breaks around the JSON.
void TestClient::boardIsCutFromThePage()
{
    const QByteArray json =
        R"({"as_of":"2025-03-04T09:00:00Z","day":"2025-03-04","items":[{"cve_id":"CVE-2025-0002","heat":"12"}]})";
    const QByteArray page = "<!doctype html>\n<html><head><script>var a = 1;</script></head><body>\n"
                            "<script type=\"application/json\" id=\"hot-payload\" data-v=\"2\">\n  " +
                            json + "\n</script>\n<script>done()</script></body></html>";
    m_sim->post(u"/_sim/fixture/home"_s, page);
    const VexloClient::Result<HotBoard> result = QCoro::waitFor(client().board());
    QVERIFY2(result.ok(), qPrintable(describe(result)));
    // Only the JSON itself is kept, without the page around it or the white space inside the
    // element.
    QCOMPARE(result.fetched()->bytes, json);
    // The heat arrives as the string "12" and must be read as a number. value(0) gives a default
    // item for an empty list, so a missing item fails the comparison instead of crashing.
    QCOMPARE(result.fetched()->document.items.value(0).heat, 12);
}

void TestClient::requestHeaders()
{
    // The order matters: the checks below take the last two logged requests to be the pulse and
    // then the page.
    QCoro::waitFor(client().pulse());
    QCoro::waitFor(client().board());
    const QJsonArray requests = QJsonDocument::fromJson(m_sim->control(u"/_sim/requests"_s)).array();
    // The log may hold requests of earlier tests, so it is read from its end. This check keeps the
    // index `size() - 2` from going below zero.
    QVERIFY(requests.size() >= 2);
    const QJsonObject pulse = requests.at(requests.size() - 2).toObject();
    const QJsonObject home = requests.at(requests.size() - 1).toObject();
    QCOMPARE(pulse[u"method"_s].toString(), u"GET"_s);
    QCOMPARE(pulse[u"target"_s].toString(), u"/api/pulse"_s);
    QCOMPARE(home[u"target"_s].toString(), u"/"_s);

    // The address in the user agent is the one the client was given, here the simulator's, and not
    // a fixed public one.
    const QString agent = u"vexlo-Linux/1.4 (+"_s + m_sim->url().toString() + u")"_s;
    const QJsonObject pulseHeaders = pulse[u"headers"_s].toObject();
    const QJsonObject homeHeaders = home[u"headers"_s].toObject();
    QCOMPARE(pulseHeaders[u"Accept"_s].toString(), u"application/json"_s);
    QCOMPARE(homeHeaders[u"Accept"_s].toString(), u"text/html"_s);
    QCOMPARE(pulseHeaders[u"User-Agent"_s].toString(), agent);
    QCOMPARE(homeHeaders[u"User-Agent"_s].toString(), agent);
    for (const QJsonObject& headers : {pulseHeaders, homeHeaders}) {
        // Header names are case-insensitive in HTTP, so the log may spell this one in any case.
        for (const QString& name : headers.keys())
            QVERIFY2(name.compare(u"Cookie"_s, Qt::CaseInsensitive) != 0, "the client sends no cookies");
    }
}

void TestClient::deadlines_data()
{
    QTest::addColumn<QString>("fault");

    // A silent service and one that sends a byte every 50 ms meet the same deadline, and the
    // network is fine either way: the answer just took too long.
    QTest::newRow("trickle") << u"trickle:50"_s;
    QTest::newRow("stall") << u"stall"_s;
}

// With a byte every 50 ms the connection is never quiet for 300 ms, so the trickle row passes only
// if the limit covers the whole answer and does not restart with each byte.
void TestClient::deadlines()
{
    QFETCH(QString, fault);
    QVERIFY(!m_sim->control(u"/_sim/fault?pulse="_s + fault).isEmpty());
    VexloClient::Timeouts timeouts;
    // Only the overall limit is shortened; the other timeouts keep their defaults.
    timeouts.overall = std::chrono::milliseconds(300);
    QElapsedTimer elapsed;
    elapsed.start();
    const VexloClient::Result<Pulse> result = QCoro::waitFor(client(timeouts).pulse());
    QVERIFY2(result.failure(), qPrintable(describe(result)));
    QCOMPARE(*result.failure(), Failure::timedOut());
    QCOMPARE(*result.errorDescription(), u"vexlo's service took too long to answer."_s);
    // Not at an earlier limit of its own (a coarse timer may fire a little early).
    QVERIFY2(elapsed.elapsed() >= 250, qPrintable(QString::number(elapsed.elapsed())));
}

void TestClient::refusedConnectionIsOffline()
{
    // A port that was free a moment ago and has no listener now.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    QUrl url(u"http://127.0.0.1"_s);
    // The port has to be read before close(), after which the server reports 0.
    url.setPort(probe.serverPort());
    probe.close();
    VexloClient refused(url, *m_network, u"1.4"_s);
    const VexloClient::Result<Pulse> result = QCoro::waitFor(refused.pulse());
    QVERIFY2(result.failure(), qPrintable(describe(result)));
    QCOMPARE(*result.failure(), Failure::offline());
}

void TestClient::stopRequestIsPassedOn()
{
    QVERIFY(!m_sim->control(u"/_sim/fault?pulse=stall"_s).isEmpty());
    std::stop_source stop;
    // The timer fires in the event loop that waitFor() runs, so the stop arrives while the stalled
    // request is in progress. `stop` is captured by reference and outlives the wait.
    QTimer::singleShot(50, [&stop] { stop.request_stop(); });
    const VexloClient::Result<Pulse> result = QCoro::waitFor(client().pulse(stop.get_token()));
    QVERIFY2(result.otherError(), qPrintable(describe(result)));
    // A cancelled request is another error and not a Failure, so it cannot be mistaken for being
    // offline or for a time-out.
    QCOMPARE(result.otherError()->code, QNetworkReply::OperationCanceledError);
    QVERIFY(!result.otherError()->description.isEmpty());

    // Stopped before it starts: no answer is waited for.
    std::stop_source early;
    early.request_stop();
    // The fault above is set for the pulse only and the page would answer normally, so an ignored
    // stop would show up as a success.
    const VexloClient::Result<HotBoard> board = QCoro::waitFor(client().board(early.get_token()));
    QVERIFY2(board.otherError(), qPrintable(describe(board)));
}

// Runs insideEmptyNetworkNamespace in a private network namespace where no name resolves and
// no address is reachable, so nothing can leave the machine.
void TestClient::withoutNetwork()
{
    // A trial run of `true` shows whether a namespace can be made. The test is skipped where
    // `unshare` is missing, hangs or is not permitted.
    QProcess probe;
    probe.start(u"unshare"_s, {u"-n"_s, u"true"_s});
    if (!probe.waitForFinished(5000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        QSKIP("private network namespaces are not allowed here");

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Tells the child where it runs. Without it insideEmptyNetworkNamespace() would skip itself,
    // and since a skip still exits with 0, this test would pass without having checked anything.
    environment.insert(u"VEXLO_TEST_EMPTY_NETNS"_s, u"1"_s);
    child.setProcessEnvironment(environment);
    // Both output channels are joined so that the failure message below shows all the child
    // printed.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Starts this same executable with the name of one test, so the child runs that one alone,
    // along with initTestCase() and init().
    child.start(u"unshare"_s,
                {u"-n"_s, QCoreApplication::applicationFilePath(), u"insideEmptyNetworkNamespace"_s});
    QVERIFY(child.waitForFinished(30'000));
    // A QtTest program exits with the number of failed tests, so 0 means that none failed.
    QVERIFY2(child.exitCode() == 0, child.readAll().constData());
}

// Two different network errors, a host that is not found and a network that is unreachable, must
// both come out as offline. In an ordinary run this test skips itself.
void TestClient::insideEmptyNetworkNamespace()
{
    if (!inEmptyNamespace())
        QSKIP("runs only inside the namespace that withoutNetwork makes");

    QNetworkAccessManager network;
    // Host not found: no resolver can be reached in the empty namespace.
    VexloClient unknown(QUrl(u"https://service.invalid"_s), network, u"1.4"_s);
    const VexloClient::Result<Pulse> notFound = QCoro::waitFor(unknown.pulse());
    QVERIFY2(notFound.failure(), qPrintable(describe(notFound)));
    QCOMPARE(*notFound.failure(), Failure::offline());

    // Network unreachable: even loopback is down there.
    VexloClient unreachable(QUrl(u"http://127.0.0.1:9"_s), network, u"1.4"_s);
    const VexloClient::Result<HotBoard> down = QCoro::waitFor(unreachable.board());
    QVERIFY2(down.failure(), qPrintable(describe(down)));
    QCOMPARE(*down.failure(), Failure::offline());
}

// Supplies main() with a QCoreApplication, which gives waitFor() its event loop and
// applicationFilePath() its answer without needing a display.
QTEST_GUILESS_MAIN(TestClient)
#include "tst_client.moc"

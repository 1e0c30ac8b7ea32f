/*
 * Runs the simulator as a child process and checks what it serves over plain HTTP: the pulse
 * document, the board held in its page, the update manifests and the list of events. Tests start
 * it mostly with the frozen arguments, move its clock through /_sim/advance, then fetch the
 * documents again and read them with the program's own decoders. Each test starts processes of its
 * own, so a simulated day is not carried from one test to the next. The command line rows run the
 * executable directly and look at its exit code and output.
 */
#include "feed/records.h"
#include "simprocess.h"
#include "vexloconfig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpSocket>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// With speed 0 the tests count on a clock that stands at the start time until they advance it,
// which is what lets them compare times exactly. The fixed seed makes two runs comparable.
const QStringList frozen{u"--speed"_s, u"0"_s, u"--seed"_s, u"11"_s, u"--start"_s, u"2025-03-04T10:00:00Z"_s};

// A plain GET of the simulator's public paths, answering status and body.
std::pair<int, QByteArray> fetch(quint16 port, const QByteArray& path)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    // A failed connection is answered as status 0 with an empty body, so it surfaces in the
    // caller's checks.
    if (!socket.waitForConnected(5000))
        return {0, {}};
    socket.write("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    QByteArray answer;
    // The end of the answer is the server closing the connection; Content-Length is not looked at.
    // If the connection stayed open, the loop would end after five seconds of silence and keep
    // what had arrived.
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(5000))
        answer += socket.readAll();
    // Bytes that came in together with the close are still buffered when the state is no longer
    // connected, so they are picked up after the loop.
    answer += socket.readAll();
    const qsizetype end = answer.indexOf("\r\n\r\n");
    // In "HTTP/1.1 200 OK" the version takes eight characters and a space follows, so the three
    // digits of the status start at offset 9. An empty answer gives 0, and one without a blank
    // line gives an empty body.
    return {answer.mid(9, 3).toInt(), end < 0 ? QByteArray() : answer.mid(end + 4)};
}

Pulse pulseOf(const SimProcess& sim)
{
    // An answer that can't be decoded becomes a default pulse, which leaves the failure to the
    // caller's checks of time, size or content.
    return Pulse::decode(fetch(sim.port(), "/api/pulse").second, Time()).value_or(Pulse());
}

QStringList topTen(const Pulse& pulse, bool kevOnly)
{
    QStringList ids;
    // The filter works inside the first ten places: with kevOnly the result is the known-exploited
    // ones among the top ten, possibly none, and not the first ten known-exploited of the whole
    // list.
    for (qsizetype i = 0; i < std::min<qsizetype>(10, pulse.items.size()); ++i) {
        if (!kevOnly || pulse.items[i].inKEV)
            ids.append(pulse.items[i].cveID);
    }
    return ids;
}

} // namespace

class TestSim : public QObject
{
    Q_OBJECT

private slots:
    void documentsHaveTheServiceFormats();
    void sameSeedSameDay();
    void theDayMovesOnEveryMinute();
    void theListTurnsOverAcrossDays();
    void theStateListsTheEventsMade();
    void commandLine_data();
    void commandLine();
};

void TestSim::documentsHaveTheServiceFormats()
{
    SimProcess sim(frozen);
    QVERIFY2(sim.start(), qPrintable(sim.errorString()));

    const Pulse pulse = pulseOf(sim);
    // Midnight of 4 March plus ten hours is the --start value, so the clock has not moved between
    // start and fetch.
    QCOMPARE(pulse.asOf, Time(std::chrono::sys_days(std::chrono::year(2025) / 3 / 4)) + 10h);
    QVERIFY(pulse.items.size() >= 50 && pulse.items.size() <= 60);
    QCOMPARE(pulse.series.size(), 48);
    QVERIFY(!pulse.tvi.isEmpty() && !pulse.tviEvents.isEmpty());
    for (const PulseItem& item : pulse.items) {
        QCOMPARE(item.hourly.size(), 24);
        QVERIFY(item.signals24h > 0);
        QVERIFY(item.url && item.url->host() == u"127.0.0.1"_s);
    }

    const auto [status, page] = fetch(sim.port(), "/");
    QCOMPARE(status, 200);
    // The board is taken from the page in two steps: the payload is cut out of the HTML, then
    // decoded. The check after this line returns from the test when there is no payload, which
    // keeps the dereference valid.
    const std::optional<QByteArray> payload = HotBoard::payloadFromPage(page);
    QVERIFY(payload);
    const std::optional<HotBoard> board = HotBoard::decode(*payload);
    QVERIFY(board && board->asOf == pulse.asOf);
    QVERIFY(std::any_of(board->items.begin(), board->items.end(), [](const HotItem& item) {
        return !item.reports.isEmpty() && !item.domains.isEmpty();
    }));
    // Some CVEs are only on the board.
    QVERIFY(std::any_of(board->items.begin(), board->items.end(), [&](const HotItem& item) {
        return std::none_of(pulse.items.begin(), pulse.items.end(),
                            [&](const PulseItem& p) { return p.cveID == item.cveID; });
    }));

    // Both platforms' manifests name the build beside it by default: nothing newer to offer.
    for (const char* path : {"/downloads/mac.json", "/downloads/linux.json"}) {
        const QJsonObject manifest = QJsonDocument::fromJson(fetch(sim.port(), path).second).object();
        QCOMPARE(manifest[u"version"_s].toString(), QString::fromUtf8(VEXLO_VERSION));
        QCOMPARE(manifest[u"build"_s].toString(), QString::fromUtf8(VEXLO_BUILD_NUMBER));
    }
    // The release is given at start, so it takes a second process. Of 9.0:900 the part after the
    // colon comes back as the manifest's build.
    SimProcess offering({u"--release"_s, u"9.0:900"_s});
    QVERIFY2(offering.start(), qPrintable(offering.errorString()));
    QCOMPARE(QJsonDocument::fromJson(fetch(offering.port(), "/downloads/linux.json").second)
                 .object()[u"build"_s]
                 .toString(),
             u"900"_s);
    // The hex escape ends at P, which is no hex digit, so these are the four bytes that open a PNG
    // file.
    QVERIFY(fetch(sim.port(), "/logo/threatwire.example").second.startsWith("\x89PNG"));
    QCOMPARE(fetch(sim.port(), "/nothing-here").first, 404);
}

void TestSim::sameSeedSameDay()
{
    SimProcess first(frozen);
    SimProcess second(frozen);
    QVERIFY(first.start() && second.start());
    const QByteArray a = fetch(first.port(), "/api/pulse").second;
    // The documents name the simulator's own address; apart from that they agree.
    QCOMPARE(QByteArray(a).replace(QByteArray::number(first.port()), "PORT"),
             fetch(second.port(), "/api/pulse").second.replace(QByteArray::number(second.port()), "PORT"));
}

void TestSim::theDayMovesOnEveryMinute()
{
    SimProcess sim(frozen);
    QVERIFY(sim.start());
    Pulse before = pulseOf(sim);
    for (int minute = 1; minute <= 3; ++minute) {
        // The answer is the total moved so far, not the step: three advances of one minute answer
        // 1, 2 and 3.
        QCOMPARE(sim.control(u"/_sim/advance?minutes=1"_s).trimmed(), QByteArray::number(minute));
        const Pulse after = pulseOf(sim);
        QCOMPARE(after.asOf, before.asOf + 1min);
        QVERIFY(after.items != before.items);
        before = after;
    }
    // A day on, the day's breakout has taken #1 and a known-exploited CVE has entered the top ten.
    sim.control(u"/_sim/advance?minutes=1440"_s);
    // By now before holds the pulse of 10:03, so the comparison is between 10:03 and the same time
    // a day later. value(0) gives a default item for an empty list instead of reading out of
    // range.
    const Pulse later = pulseOf(sim);
    QVERIFY(later.items.value(0).cveID != before.items.value(0).cveID);
    const QStringList kevNow = topTen(later, true);
    QVERIFY(std::any_of(kevNow.begin(), kevNow.end(),
                        [&](const QString& id) { return !topTen(before, false).contains(id); }));
}

void TestSim::theListTurnsOverAcrossDays()
{
    SimProcess sim(frozen);
    QVERIFY(sim.start());
    const Pulse first = pulseOf(sim);
    QSet<QString> before;
    for (const PulseItem& item : first.items)
        before.insert(item.cveID);
    // 4320 minutes are three days of 1440, hence the 72 hours below.
    sim.control(u"/_sim/advance?minutes=4320"_s);
    const Pulse later = pulseOf(sim);
    QCOMPARE(later.asOf, first.asOf + 72h);
    QVERIFY(later.items.size() >= 50);
    QSet<QString> after;
    for (const PulseItem& item : later.items)
        after.insert(item.cveID);
    // The two differences look at arrivals and departures separately. A list that had only changed
    // its order would give 0 for both.
    QVERIFY2((after - before).size() >= 10, "new CVEs arrived");
    QVERIFY2((before - after).size() >= 10, "old ones faded");
}

// Over five days every kind of event happens at least once, and the state names each with its CVE.
void TestSim::theStateListsTheEventsMade()
{
    SimProcess sim(frozen);
    QVERIFY(sim.start());
    sim.control(u"/_sim/advance?minutes=7200"_s);
    const QJsonObject state = QJsonDocument::fromJson(fetch(sim.port(), "/_sim/state").second).object();
    QHash<QString, int> kinds;
    QString previous;
    for (const QJsonValue& value : state.value(u"events"_s).toArray()) {
        const QJsonObject event = value.toObject();
        ++kinds[event.value(u"kind"_s).toString()];
        QVERIFY(event.value(u"cve_id"_s).toString().startsWith(u"CVE-"_s));
        // Times are compared as text, which follows time order when they share one ISO format and
        // zone. Equal times may follow each other, and the first event passes because previous
        // starts empty.
        QVERIFY(event.value(u"at"_s).toString() >= previous);
        previous = event.value(u"at"_s).toString();
    }
    // This also catches an empty event list, for which the loop above would have checked nothing.
    for (const QString& kind :
         {u"arrival"_s, u"breakout"_s, u"known_exploited"_s, u"revival"_s, u"epss_jump"_s})
        QVERIFY2(kinds.value(kind) > 0, qPrintable(kind));
}

void TestSim::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("output");

    // Each row gives the arguments, the exit code and a text that must appear somewhere in the
    // output. Help ends with 0, arguments that can't be used end with 2.
    QTest::newRow("help") << QStringList{u"--help"_s} << 0 << QByteArray("/_sim/fault");
    QTest::newRow("bad fault") << QStringList{u"--fault"_s, u"pulse=banana"_s} << 2
                               << QByteArray("bad --fault");
    QTest::newRow("unknown document")
        << QStringList{u"--fault"_s, u"feed=503"_s} << 2 << QByteArray("bad --fault");
    QTest::newRow("missing fixture") << QStringList{u"--pulse"_s, u"/nonexistent/pulse.json"_s} << 2
                                     << QByteArray("cannot read");
    QTest::newRow("bad speed") << QStringList{u"--speed"_s, u"-1"_s} << 2 << QByteArray("--speed");
}

void TestSim::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, output);
    QProcess process;
    // With both channels merged, a row need not say whether its text comes on standard output or
    // standard error.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(SimProcess::executable(), arguments);
    // A simulator that accepted the arguments and went on serving would not end, so running out of
    // time here is a failure too.
    QVERIFY(process.waitForFinished(10'000));
    QCOMPARE(process.exitCode(), exitCode);
    QVERIFY2(process.readAll().contains(output), output.constData());
}

QTEST_GUILESS_MAIN(TestSim)
#include "tst_sim.moc"

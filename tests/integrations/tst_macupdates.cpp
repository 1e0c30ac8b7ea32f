/*
 * Tests MacUpdates, which reads a release manifest from a site and presents a newer build, a
 * confirmation or a failure. Decoding, build comparison, alert wording and addresses are checked
 * as plain functions; the other tests run real checks over HTTP. Many pair a ManifestSite, which
 * answers and records requests, with a Checker, which holds the preferences, network manager and
 * clock that MacUpdates works with. The site's answer and the stored state must be set first; then
 * a check is awaited, and its outcome, preferences and requests are compared. Bare sockets or a
 * simulator take the site's place where it must be closed, silent or slow.
 */
#include "integrations/macupdates.h"
#include "service/preferences.h"
#include "service/vexloclient.h"
#include "simprocess.h"

#include <memory>
#include <QCoroTask>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

using Release = MacUpdates::Release;
using Outcome = MacUpdates::Outcome;
using OptionalRelease = std::optional<Release>;
// QTest::addColumn needs a type known to Qt's meta-type system, and releaseDecoding_data has a
// column of this one.
Q_DECLARE_METATYPE(OptionalRelease)

namespace {

// A fixed instant, 09:00 UTC on 1 March 2025, which the injected clocks return. Ages such as 19 or
// 20 hours are therefore exact and do not depend on when the tests run.
const Time start = Time(std::chrono::sys_days{std::chrono::year{2025} / 3 / 1}) + 9h;

// The site as the checker sees it: one manifest answer, and a record of every request.
struct ManifestSite
{
    QHttpServer server;
    quint16 port = 0;
    // Status and body are read when a request arrives, so a test may change them after
    // construction, as long as it does so before the check.
    int status = 200;
    QByteArray body = R"({"version":"1.5","build":"42"})"_ba;
    // Requests to either manifest path add to the same count; lastPath tells them apart.
    int requests = 0;
    QList<QPair<QByteArray, QByteArray>> lastHeaders;
    QString lastPath;

    ManifestSite()
    {
        // Both platforms' manifests answer alike, so only the path tells which one was read.
        for (const QString& path : {u"/downloads/mac.json"_s, u"/downloads/linux.json"_s}) {
            // The handler captures this, so the fixture has to stay alive at one address while the
            // server runs. It runs on the test's own thread and answers while an event loop turns,
            // which QCoro::waitFor provides.
            server.route(path, [this](const QHttpServerRequest& request) {
                ++requests;
                lastHeaders = request.headers();
                lastPath = request.url().path();
                // The body goes out whatever the status is. A 404 row can thus carry a perfectly
                // good manifest and show that the status alone makes the check fail.
                return QHttpServerResponse("application/json"_ba, body,
                                           QHttpServerResponse::StatusCode(status));
            });
        }
        // With no port given the system picks a free one, so tests running side by side do not
        // collide. url() depends on this value.
        port = server.listen(QHostAddress::LocalHost);
    }

    QUrl url() const { return QUrl(u"http://127.0.0.1:%1"_s.arg(port)); }
};

// Members are destroyed in reverse order, so updates has to stay last: it goes first, while the
// network manager, preferences, clock and list handed to it still exist. The temporary directory
// outlives the preferences file's user for the same reason.
struct Checker
{
    QTemporaryDir dir;
    QNetworkAccessManager network;
    std::unique_ptr<Preferences> preferences;
    // Read through the callback each time MacUpdates asks for the time, so a change here would
    // take effect without rebuilding the checker.
    Time now = start;
    // Collects the addresses that would otherwise be opened for the user, so no browser starts and
    // tests can compare what was asked for.
    QList<QUrl> opened;
    std::unique_ptr<MacUpdates> updates;

    // The defaults fit ManifestSite: build 41 is one below its 42, so an untouched pair gives an
    // available update. Twenty seconds leaves local answers ample time, and tests about the
    // deadline pass a much shorter one.
    explicit Checker(const QUrl& site, QString build = u"41"_s, std::chrono::milliseconds timeout = 20s,
                     MacUpdates::Platform platform = MacUpdates::Platform::mac)
    {
        // The file lies in a new temporary directory, so a checker starts with no stored check
        // time or offer and no row inherits state from another.
        preferences = std::make_unique<Preferences>(dir.filePath(u"vexlo.conf"_s));
        updates = std::make_unique<MacUpdates>(
            site, network, *preferences, [this] { return now; },
            [this](const QUrl& url) { opened.append(url); },
            MacUpdates::Settings{u"1.4"_s, std::move(build), timeout, platform});
    }
};

// Gives an address where a connection is refused: the system assigns a free port, and the listener
// is closed again before the address is used.
QUrl closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    // Has to be read before close(), because serverPort() returns 0 once the server no longer
    // listens.
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(u"http://127.0.0.1:%1"_s.arg(port));
}

} // namespace

// Qt Test runs the private slots as tests, and a slot X once per row of X_data. QFETCH finds a
// column by its name and type, so a renamed or retyped column must be changed in both places.
class TestMacUpdates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A release needs version and build, both as strings, at the top level of one object. Anything
    // less must give an empty optional rather than a half-filled release; unknown members do no
    // harm.
    void releaseDecoding_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<OptionalRelease>("expected");
        const OptionalRelease none;
        QTest::newRow("both members")
            << R"({"version":"1.5","build":"42"})"_ba << OptionalRelease(Release{u"1.5"_s, u"42"_s});
        QTest::newRow("other members ignored")
            << R"({"url":"x","version":"2.0","build":"100","notes":[1]})"_ba
            << OptionalRelease(Release{u"2.0"_s, u"100"_s});
        QTest::newRow("without build") << R"({"version":"1.5"})"_ba << none;
        QTest::newRow("without version") << R"({"build":"42"})"_ba << none;
        // The number 42 is refused although the string "42" is accepted: the value is not
        // converted.
        QTest::newRow("build as a number") << R"({"version":"1.5","build":42})"_ba << none;
        QTest::newRow("null build") << R"({"version":"1.5","build":null})"_ba << none;
        QTest::newRow("an array") << R"([{"version":"1.5","build":"42"}])"_ba << none;
        QTest::newRow("not JSON") << "<html>Not found</html>"_ba << none;
        QTest::newRow("empty") << QByteArray() << none;
    }
    void releaseDecoding()
    {
        QFETCH(QByteArray, body);
        QFETCH(OptionalRelease, expected);
        QCOMPARE(Release::decode(body), expected);
    }

    // Results are compared for equality, so compareBuilds must return exactly -1, 0 or 1, not just
    // the right sign. Runs of digits count as numbers: 1.10 is above 1.9 because 10 > 9, where
    // plain text order would stop at '1' < '9'.
    void buildComparison_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("expected");
        QTest::newRow("10 > 9") << u"10"_s << u"9"_s << 1;
        QTest::newRow("9 < 10") << u"9"_s << u"10"_s << -1;
        QTest::newRow("equal") << u"41"_s << u"41"_s << 0;
        QTest::newRow("1.10 > 1.9") << u"1.10"_s << u"1.9"_s << 1;
        QTest::newRow("longer with same prefix") << u"1.2.1"_s << u"1.2"_s << 1;
        // Equal by value means that a build differing just in leading zeros does not count as
        // newer.
        QTest::newRow("leading zeros by value") << u"007"_s << u"7"_s << 0;
        // This 24-digit number does not fit in 64 bits, whose largest value has 20 digits, so a
        // comparison that parsed into an integer would fail here.
        QTest::newRow("wider than 64 bits") << u"123456789012345678901234"_s << u"99"_s << 1;
        QTest::newRow("letters by code") << u"2a"_s << u"2b"_s << -1;
        // Character codes decide, without folding case: 'B' is 66 and 'a' is 97.
        QTest::newRow("upper before lower") << u"B"_s << u"a"_s << -1;
        QTest::newRow("empty below anything") << QString() << u"0"_s << -1;
    }
    void buildComparison()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, expected);
        QCOMPARE(MacUpdates::compareBuilds(a, b), expected);
    }

    void alerts_data()
    {
        QTest::addColumn<int>("outcomeCase");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("buttons");
        // The id is formed from the build, 42, while the message shows the version, 1.5, next to
        // the running 1.4.
        QTest::newRow("available")
            << int(Outcome::Case::available) << u"available-42"_s << u"A new version of vexlo"_s
            << u"vexlo 1.5 is ready on vexlo (you have 1.4). Download it and drag it to "
               "Applications to replace this one."_s
            << QStringList{u"Download"_s, u"Later"_s};
        QTest::newRow("up to date") << int(Outcome::Case::upToDate) << u"current"_s << u"You're up to date"_s
                                    << u"vexlo 1.4 is the newest version."_s << QStringList{u"OK"_s};
        QTest::newRow("unreachable") << int(Outcome::Case::unreachable) << u"unreachable"_s
                                     << u"Couldn't check for updates"_s
                                     << u"vexlo could not be reached. Try again later."_s
                                     << QStringList{u"OK"_s};
    }
    void alerts()
    {
        QFETCH(int, outcomeCase);
        QFETCH(QString, id);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QStringList, buttons);
        // Starts as unreachable and is replaced for the other two cases, so the row for
        // unreachable needs no branch of its own.
        Outcome outcome = Outcome::unreachable();
        if (outcomeCase == int(Outcome::Case::available))
            outcome = Outcome::available({u"1.5"_s, u"42"_s});
        else if (outcomeCase == int(Outcome::Case::upToDate))
            outcome = Outcome::upToDate(u"1.4"_s);
        QCOMPARE(outcome.id(), id);
        const MacUpdates::Alert alert = MacUpdates::alertFor(outcome, u"1.4"_s, MacUpdates::Platform::mac);
        QCOMPARE(alert.title, title);
        QCOMPARE(alert.message, message);
        QStringList titles;
        for (const MacUpdates::Button& button : alert.buttons)
            titles.append(button.title);
        QCOMPARE(titles, buttons);
        // The last button carries the cancel role even when it is the sole one, as with OK. A
        // mismatch in the titles above has already returned from the test, so the list is not
        // empty here.
        QCOMPARE(alert.buttons.last().role, MacUpdates::ButtonRole::cancel);
    }

    // The manifest address depends on the platform, while the download page is one address for
    // both and takes no platform.
    void addresses()
    {
        const QUrl site(u"https://example.test"_s);
        QCOMPARE(MacUpdates::manifestFor(site, MacUpdates::Platform::mac),
                 QUrl(u"https://example.test/downloads/mac.json"_s));
        QCOMPARE(MacUpdates::manifestFor(site, MacUpdates::Platform::linuxDesktop),
                 QUrl(u"https://example.test/downloads/linux.json"_s));
        QCOMPARE(MacUpdates::pageFor(site), QUrl(u"https://example.test/apps"_s));
    }

    // One quiet check from a given stored state.
    void quietCheck_data()
    {
        // The age is subtracted from start, so negative values other than the -1 marker mean a
        // stored time in the future: -48 gives start plus 48 hours.
        QTest::addColumn<int>("hoursSinceCheck"); // -1: never checked
        QTest::addColumn<QString>("offered");     // empty: nothing offered yet
        QTest::addColumn<QString>("running");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("outcome"); // empty: none
        // True means the stored check time becomes start; false means it keeps its earlier value,
        // or stays unset if there was none.
        QTest::addColumn<bool>("recordsCheck");
        QTest::addColumn<QString>("offeredAfter");

        const QByteArray b42 = R"({"version":"1.5","build":"42"})"_ba;
        QTest::newRow("first start, newer build")
            << -1 << QString() << u"41"_s << 200 << b42 << 1 << u"available-42"_s << true << u"42"_s;
        // At 19 hours the check ends before the network is touched: no request, and the stored
        // time stays as it was.
        QTest::newRow("again within 20 hours")
            << 19 << u"42"_s << u"41"_s << 200 << b42 << 0 << QString() << false << u"42"_s;
        // Exactly 20 hours is already due, so the limit belongs to the later side. Build 42 was
        // offered before, so the check is recorded without presenting it again.
        QTest::newRow("after 20 hours, already offered")
            << 20 << u"42"_s << u"41"_s << 200 << b42 << 1 << QString() << true << u"42"_s;
        // An earlier offer silences that build, not later ones: 40 was offered, 42 is newer, so it
        // is presented and takes the place of 40.
        QTest::newRow("after 20 hours, older build offered")
            << 21 << u"40"_s << u"41"_s << 200 << b42 << 1 << u"available-42"_s << true << u"42"_s;
        // Nothing newer was found, so the check counts as done but no offer is stored.
        QTest::newRow("same build as running")
            << -1 << QString() << u"42"_s << 200 << b42 << 1 << QString() << true << QString();
        // As text "10" sorts before "9", so this row fails if the quiet check compares builds as
        // plain strings.
        QTest::newRow("build 10 against 9")
            << -1 << QString() << u"9"_s << 200 << R"({"version":"2.0","build":"10"})"_ba << 1
            << u"available-10"_s << true << u"10"_s;
        // A failed check is not recorded, so the next quiet check is not held back for 20 hours by
        // it.
        QTest::newRow("404") << -1 << QString() << u"41"_s << 404 << b42 << 1 << QString() << false
                             << QString();
        // An unusable manifest counts as a failure too: the stored time stays 30 hours old instead
        // of moving to start.
        QTest::newRow("manifest without build")
            << 30 << QString() << u"41"_s << 200 << R"({"version":"1.5"})"_ba << 1 << QString() << false
            << QString();
        // A stored time ahead of the clock must not hold the check off until then.
        QTest::newRow("checked in the future")
            << -48 << QString() << u"41"_s << 200 << b42 << 1 << u"available-42"_s << true << u"42"_s;
    }
    void quietCheck()
    {
        QFETCH(int, hoursSinceCheck);
        QFETCH(QString, offered);
        QFETCH(QString, running);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, requests);
        QFETCH(QString, outcome);
        QFETCH(bool, recordsCheck);
        QFETCH(QString, offeredAfter);

        ManifestSite site;
        site.status = status;
        site.body = body;
        Checker checker(site.url(), running);
        const std::optional<Time> before =
            hoursSinceCheck == -1 ? std::nullopt
                                  : std::optional<Time>(start - std::chrono::hours(hoursSinceCheck));
        // Nothing is written for a first start, so the checker meets a truly unset value rather
        // than a placeholder.
        if (before)
            checker.preferences->setMacUpdateCheckedAt(*before);
        if (!offered.isEmpty())
            checker.preferences->setMacUpdateOffered(offered);

        // Runs an event loop until the coroutine ends; ManifestSite answers inside that loop.
        QCoro::waitFor(checker.updates->checkInBackground());

        QCOMPARE(site.requests, requests);
        QCOMPARE(checker.updates->outcomeID(), outcome);
        QCOMPARE(checker.preferences->macUpdateCheckedAt(),
                 recordsCheck ? std::optional<Time>(start) : before);
        // An unset offer reads as an empty string, which is how the rows write "nothing offered".
        QCOMPARE(checker.preferences->macUpdateOffered().value_or(QString()), offeredAfter);
        // A quiet check may present an update but must not open the page without a choice by the
        // user.
        QVERIFY(checker.opened.isEmpty());
    }

    void explicitCheck_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("recordsCheck");
        QTest::newRow("newer, although offered before")
            << 200 << R"({"version":"1.5","build":"42"})"_ba << u"available-42"_s
            << u"vexlo 1.5 is ready on vexlo (you have 1.4). Download it and drag it to Applications to replace this one."_s
            << true;
        QTest::newRow("same build") << 200 << R"({"version":"1.4","build":"41"})"_ba << u"current"_s
                                    << u"vexlo 1.4 is the newest version."_s << true;
        // An older manifest is not offered as a downgrade, and the message names the running 1.4,
        // not the 1.3 that was read.
        QTest::newRow("older build") << 200 << R"({"version":"1.3","build":"40"})"_ba << u"current"_s
                                     << u"vexlo 1.4 is the newest version."_s << true;
        QTest::newRow("404") << 404 << R"({"version":"1.5","build":"42"})"_ba << u"unreachable"_s
                             << u"vexlo could not be reached. Try again later."_s << false;
        // The fixture sends the 301 without a Location header or body, and the result must be a
        // plain failure.
        QTest::newRow("redirect not followed to a manifest")
            << 301 << QByteArray() << u"unreachable"_s << u"vexlo could not be reached. Try again later."_s
            << false;
        QTest::newRow("without build") << 200 << R"({"version":"1.5"})"_ba << u"unreachable"_s
                                       << u"vexlo could not be reached. Try again later."_s << false;
        // The body is well-formed and names a newer build, so size is the one ground for refusing
        // it. The padding alone fills maximumManifestSize, and the JSON around it adds 39 bytes.
        QByteArray huge = "{\"version\":\"1.5\",\"build\":\"42\",\"pad\":\""_ba;
        huge += QByteArray(MacUpdates::maximumManifestSize, 'x') + "\"}"_ba;
        QTest::newRow("larger than 64 KiB")
            << 200 << huge << u"unreachable"_s << u"vexlo could not be reached. Try again later."_s << false;
    }
    void explicitCheck()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, outcome);
        QFETCH(QString, message);
        QFETCH(bool, recordsCheck);

        ManifestSite site;
        site.status = status;
        site.body = body;
        Checker checker(site.url());
        // Build 42 was already offered and the last check is one hour old. Either fact would keep
        // a quiet check silent; an explicit one must still ask the site and report what it finds.
        checker.preferences->setMacUpdateOffered(u"42"_s);
        checker.preferences->setMacUpdateCheckedAt(start - 1h);
        // Attached before the check starts, so the spy sees the complete run; one check must
        // announce its result once, not also an intermediate state.
        QSignalSpy changed(checker.updates.get(), &MacUpdates::outcomeChanged);

        QCoro::waitFor(checker.updates->checkNow());

        QCOMPARE(site.requests, 1);
        QCOMPARE(checker.updates->outcomeID(), outcome);
        QCOMPARE(checker.updates->alertMessage(), message);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(checker.preferences->macUpdateCheckedAt(), recordsCheck ? start : start - 1h);
        // The stored offer survives all rows, including failures and older builds; losing it would
        // let a quiet check offer 42 again.
        QCOMPARE(checker.preferences->macUpdateOffered(), std::optional<QString>(u"42"_s));
    }

    void unreachableSite()
    {
        // The quiet check comes first because it must leave no outcome behind; the explicit one
        // then presents the same failure. Neither records a check time.
        Checker checker(closedPort());
        QCoro::waitFor(checker.updates->checkInBackground());
        QVERIFY(!checker.updates->outcome());
        QVERIFY(!checker.preferences->macUpdateCheckedAt());

        QCoro::waitFor(checker.updates->checkNow());
        QCOMPARE(checker.updates->outcome(), std::optional<Outcome>(Outcome::unreachable()));
        QVERIFY(!checker.preferences->macUpdateCheckedAt());
    }

    // A site that accepts the connection and never answers.
    void silentSiteTimesOut()
    {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        QList<QTcpSocket*> held;
        // Taking the connection without reading or replying keeps the request pending. The sockets
        // are children of the server and go away with it, so the list does not own them.
        connect(&silent, &QTcpServer::newConnection, &silent,
                [&] { held.append(silent.nextPendingConnection()); });
        // The 50 ms deadline is what ends this check, since no answer will arrive.
        Checker checker(QUrl(u"http://127.0.0.1:%1"_s.arg(silent.serverPort())), u"41"_s, 50ms);
        QCoro::waitFor(checker.updates->checkNow());
        QCOMPARE(checker.updates->outcomeID(), u"unreachable"_s);
    }

    // The window may close, taking the checker and the network manager with it, while the site
    // is still silent; the overall deadline must then find nothing left to abort.
    void destroyedWhileWaiting_data()
    {
        QTest::addColumn<bool>("checkerFirst");
        QTest::newRow("checker, then network") << true;
        QTest::newRow("network, then checker") << false;
    }
    void destroyedWhileWaiting()
    {
        QFETCH(bool, checkerFirst);
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        QList<QTcpSocket*> held;
        connect(&silent, &QTcpServer::newConnection, &silent,
                [&] { held.append(silent.nextPendingConnection()); });
        QTemporaryDir dir;
        Preferences preferences(dir.filePath(u"vexlo.conf"_s));
        // Both objects are held separately rather than in a Checker, whose member order would fix
        // which one is destroyed first.
        auto network = std::make_unique<QNetworkAccessManager>();
        auto updates = std::make_unique<MacUpdates>(
            QUrl(u"http://127.0.0.1:%1"_s.arg(silent.serverPort())), *network, preferences,
            [] { return start; }, [](const QUrl&) {}, MacUpdates::Settings{u"1.4"_s, u"41"_s, 50ms});
        QObject context;
        bool ended = false;
        // Starts the check without waiting for it, so the test can go on and destroy objects while
        // it is suspended. The flag records when the task ends.
        QCoro::connect(updates->checkNow(), &context, [&] { ended = true; });
        // Waits until the site holds a connection; otherwise the objects might be destroyed before
        // any request was under way.
        QTRY_VERIFY(!held.isEmpty());

        if (checkerFirst) {
            updates.reset();
            // Checked at once, without turning the event loop: destroying the checker must itself
            // finish the waiting task.
            QVERIFY(ended);
            network.reset();
        } else {
            network.reset();
            // Here the end may need another turn of the event loop, hence the retry. The checker
            // still exists and must report the lost request as unreachable.
            QTRY_VERIFY(ended);
            QCOMPARE(updates->outcomeID(), u"unreachable"_s);
            updates.reset();
        }
        // The deadline is 50 ms, so waiting 80 ms from here passes it however quickly the steps
        // above ran.
        QTest::qWait(80); // past the deadline, which must find nothing to abort
        QVERIFY(!preferences.macUpdateCheckedAt());
    }

    // Bytes that keep coming, too slowly, never trip the idle limit: only the overall one ends it.
    void tricklingManifestTimesOut()
    {
        SimProcess sim({u"--fault"_s, u"manifest=trickle:20"_s, u"--release"_s, u"1.1:2"_s});
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        // The running build is 1 and the simulator's release has build 2, so the update would be
        // found if the manifest arrived within 300 ms.
        Checker checker(sim.url(), u"1"_s, 300ms);
        QCoro::waitFor(checker.updates->checkNow());
        QCOMPARE(checker.updates->outcomeID(), u"unreachable"_s);

        // With the fault lifted, the same checker must succeed, which shows that an expired
        // deadline does not spoil later checks.
        sim.control(u"/_sim/fault?manifest=none"_s);
        QCoro::waitFor(checker.updates->checkNow());
        QCOMPARE(checker.updates->outcomeID(), u"available-2"_s);
    }

    void requestHeaders()
    {
        ManifestSite site;
        Checker checker(site.url());
        QCoro::waitFor(checker.updates->checkNow());
        QCOMPARE(site.lastPath, u"/downloads/mac.json"_s);
        QByteArray userAgent;
        bool accept = false;
        // std::as_const keeps the loop from detaching, and so copying, the implicitly shared list.
        for (const auto& [name, value] : std::as_const(site.lastHeaders)) {
            // HTTP header names ignore case, so the comparison must not depend on how the network
            // stack spells them.
            if (name.compare("user-agent", Qt::CaseInsensitive) == 0)
                userAgent = value;
            if (name.compare("accept", Qt::CaseInsensitive) == 0)
                accept = true;
        }
        // The checker must identify itself to the site exactly as VexloClient does for the same
        // address.
        QCOMPARE(QString::fromUtf8(userAgent),
                 VexloClient::userAgentFor(VexloClient::bundleVersion(), site.url()));
        QVERIFY(!accept);
    }

    // The Linux build reads only the Linux manifest and words the download for Linux; a site
    // without one has nothing to offer, which the explicit check says as such.
    void linuxBuild_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("quietOffers");
        QTest::addColumn<QString>("explicitOutcome");
        QTest::addColumn<QString>("explicitMessage");
        QTest::newRow("newer build")
            << 200 << true << u"available-42"_s
            << u"vexlo 1.5 is ready on vexlo (you have 1.4). Download it and install it with your "
               "package manager to replace this one."_s;
        // For Linux a 404 means that no build is published, so the explicit check answers
        // "current". The same status on the Mac is unreachable, as in explicitCheck.
        QTest::newRow("no Linux manifest")
            << 404 << false << u"current"_s << u"vexlo 1.4 is the newest version."_s;
        QTest::newRow("site failing")
            << 503 << false << u"unreachable"_s << u"vexlo could not be reached. Try again later."_s;
    }
    void linuxBuild()
    {
        QFETCH(int, status);
        QFETCH(bool, quietOffers);
        QFETCH(QString, explicitOutcome);
        QFETCH(QString, explicitMessage);
        ManifestSite site;
        site.status = status;
        Checker checker(site.url(), u"41"_s, 20s, MacUpdates::Platform::linuxDesktop);

        QCoro::waitFor(checker.updates->checkInBackground());
        QCOMPARE(site.lastPath, u"/downloads/linux.json"_s);
        QCOMPARE(checker.updates->isPresented(), quietOffers);
        // The 404 is not stored as a completed check even though it is later worded as up to date;
        // just the 200 row stores a time.
        QCOMPARE(checker.preferences->macUpdateCheckedAt().has_value(), status == 200);
        // Clears what the quiet check presented, so the outcome read below comes from the explicit
        // check.
        checker.updates->dismiss();

        QCoro::waitFor(checker.updates->checkNow());
        // The second request shows that the explicit check ignores the time which the quiet one
        // has just stored in the 200 row.
        QCOMPARE(site.requests, 2);
        QCOMPARE(site.lastPath, u"/downloads/linux.json"_s);
        QCOMPARE(checker.updates->outcomeID(), explicitOutcome);
        QCOMPARE(checker.updates->alertMessage(), explicitMessage);
    }

    void alertButtons()
    {
        ManifestSite site;
        Checker checker(site.url());

        QCoro::waitFor(checker.updates->checkNow());
        QCOMPARE(checker.updates->alertButtons(), (QStringList{u"Download"_s, u"Later"_s}));
        // The argument is an index into alertButtons(): 1 is Later, which closes the alert and
        // opens nothing.
        checker.updates->choose(1);
        QVERIFY(!checker.updates->isPresented());
        QVERIFY(checker.opened.isEmpty());

        // The choice ended the alert, so a new check is needed before another button can be tried.
        QCoro::waitFor(checker.updates->checkNow());
        checker.updates->choose(0);
        QVERIFY(!checker.updates->isPresented());
        // Download opens the site's page for people, not the manifest or a file.
        QCOMPARE(checker.opened, QList<QUrl>{MacUpdates::pageFor(site.url())});

        QCoro::waitFor(checker.updates->checkNow());
        checker.updates->dismiss();
        QVERIFY(!checker.updates->isPresented());
        // The list keeps its entry from the Download step, so a size of 1 means that dismissing
        // added nothing.
        QCOMPARE(checker.opened.size(), 1);
    }
};

// Runs with a QCoreApplication, so no display is needed while timers and sockets still have an
// event loop. The moc include after it is required because a Q_OBJECT class is defined in this
// source file.
QTEST_GUILESS_MAIN(TestMacUpdates)
#include "tst_macupdates.moc"

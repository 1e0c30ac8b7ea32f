/*
 * Runs the app's actions and the command line's against a real AppModel that is built from fakes
 * and a local HTTP server. The fixture's service answers with a made-up feed and counts the
 * requests, the clock is moved by hand, and the fakes stand in for notifications, search index,
 * scheduler and widgets. A test that needs a list loads it first, then may change the feed, the
 * status or the time to see whether the next action asks the service again. Items are numbered
 * from 1, and that number is both the rank and the tail of the identifier.
 */
#include "alerts/testing/fakenotificationcenter.h"
#include "alerts/testing/fakesearchindex.h"
#include "integrations/commandline.h"
#include "integrations/cveentity.h"
#include "integrations/intents.h"
#include "manualclock.h"
#include "model/appmodel.h"
#include "model/testing/fakebackgroundscheduler.h"
#include "model/testing/fakewidgetcenter.h"

#include <memory>
#include <QCoroTask>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Adding 10000 gives each number used here five digits: 7 becomes CVE-2025-10007, which is why a
// search for 10007 finds a single entry.
QString idFor(int i)
{
    return u"CVE-2025-%1"_s.arg(10000 + i);
}

// A pulse item of the test's list: signals fall with the rank so the order is the given one.
QJsonObject item(int i, const QString& severity = QString(), bool kev = false, int trend = 0)
{
    // For 25 items the signals run from 999 down to 975. The default trend of 0 is what the
    // expected texts call "steady".
    QJsonObject object{{u"cve_id"_s, idFor(i)},
                       {u"title"_s, u"Flaw number %1"_s.arg(i)},
                       {u"signals_24h"_s, 1000 - i},
                       {u"trend"_s, trend},
                       {u"in_kev"_s, kev}};
    // An empty severity leaves the key out of the JSON altogether, and the expected texts for such
    // items name no severity.
    if (!severity.isEmpty())
        object.insert(u"severity"_s, severity);
    return object;
}

QByteArray pulseOf(int count)
{
    QJsonArray items;
    // Counting from 1 keeps the item's number equal to its rank on the list.
    for (int i = 1; i <= count; ++i)
        items.append(item(i));
    return QJsonDocument(QJsonObject{{u"items"_s, items}}).toJson(QJsonDocument::Compact);
}

// The service: a pulse feed the test sets and no home page, counting the pulse requests.
struct Service
{
    QHttpServer server;
    quint16 port = 0;
    // Sent with the feed. The route reads status and pulse at each request, so a test can change
    // either after loading and the next request sees it.
    int status = 200;
    QByteArray pulse = pulseOf(3);
    int pulseRequests = 0;

    Service()
    {
        // The handler keeps `this`, so a Service has to stay where it was built. It runs on the
        // test's own thread and answers only while an event loop turns, which QCoro::waitFor
        // provides.
        server.route(u"/api/pulse"_s, [this] {
            // Counted before the answer is made, so requests answered with an error status count
            // too.
            ++pulseRequests;
            return QHttpServerResponse("application/json"_ba, pulse, QHttpServerResponse::StatusCode(status));
        });
        server.route(u"/"_s, [] { return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound); });
        // With no port given the system picks a free one, so test programs running side by side
        // don't collide. url() is of use only from here on.
        port = server.listen(QHostAddress::LocalHost);
    }

    QUrl url() const { return QUrl(u"http://127.0.0.1:%1"_s.arg(port)); }
};

// The order of the members matters: the service must be listening before the client asks for its
// address, and the folder must exist before the preferences name a file in it. The model comes
// last, so it is destroyed before everything it was given.
struct Fixture
{
    Service service;
    QTemporaryDir dir;
    QNetworkAccessManager network;
    ManualClock clock;
    // The client gets a function and not a time, so it sees each advance of the manual clock.
    VexloClient client{service.url(), network, u"1.0"_s, [this] { return clock.now(); }};
    Preferences preferences{dir.filePath(u"vexlo.conf"_s)};
    FakeNotificationCenter notifications;
    FakeSearchIndex searchIndex;
    FakeBackgroundScheduler scheduler;
    FakeWidgetCenter widgets;
    // Held by pointer because it is made in the constructor's body, once the saved list is in the
    // preferences.
    std::unique_ptr<AppModel> model;

    explicit Fixture(int entries = 3, QStringList saved = {})
    {
        service.pulse = pulseOf(entries);
        preferences.setSavedCVEs(saved);
        model = std::make_unique<AppModel>(
            AppModel::Collaborators{client, SnapshotStore{dir.filePath(u"Snapshot"_s)}, preferences, clock,
                                    notifications, searchIndex, scheduler, widgets, std::nullopt, true,
                                    nullptr, StateFile(dir.filePath(u"state"_s))});
    }

    // Turns the event loop until the refresh has ended, which also lets the local server answer. A
    // failed refresh is not reported here; tests look at the request count or at the result of the
    // action.
    void load() { QCoro::waitFor(model->refresh(false)); }

    std::variant<TrendingCVEsIntent::Result, IntentError> trending(qint64 count)
    {
        // The intent is a temporary that lives to the end of this statement, so the wait must be
        // part of it; a task kept for later could outlive the intent it runs on.
        return QCoro::waitFor(TrendingCVEsIntent{count}.perform(*model, clock.now()));
    }
};

QStringList ids(const QList<CVEEntity>& entities)
{
    QStringList result;
    for (const CVEEntity& entity : entities)
        result.append(entity.id);
    return result;
}

// Both ends are included: 1 to 3 gives three identifiers, and a `from` above `to` gives none.
QStringList idRange(int from, int to)
{
    QStringList result;
    for (int i = from; i <= to; ++i)
        result.append(idFor(i));
    return result;
}

} // namespace

// Each test that needs a model builds its own Fixture, so no saved list, clock or request count
// carries over from one test or row to the next.
class TestIntents : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The subtitle of an entity and the dialog line of the same entry.
    void entryTexts_data()
    {
        QTest::addColumn<qint64>("rank");
        QTest::addColumn<bool>("hasPulse");
        QTest::addColumn<int>("severity");
        QTest::addColumn<bool>("kev");
        QTest::addColumn<int>("momentum");
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("line");

        // The full set of parts in their order: rank, momentum, severity, known exploited. The
        // subtitle joins them with middle dots; the dialog line puts the title after the
        // identifier and the rest in brackets with commas.
        QTest::newRow("everything") << qint64(3) << true << int(Severity::critical) << true
                                    << int(Momentum::rising) << false
                                    << u"#3 today \u00B7 rising \u00B7 critical \u00B7 known exploited"_s
                                    << u"3. CVE-2025-12345: A flaw (rising, critical, known exploited)"_s;
        QTest::newRow("surging first")
            << qint64(1) << true << int(Severity::critical) << true << int(Momentum::surging) << false
            << u"#1 today \u00B7 surging \u00B7 critical \u00B7 known exploited"_s
            << u"1. CVE-2025-12345: A flaw (surging, critical, known exploited)"_s;
        // An unknown severity leaves no gap: the separator goes with the word.
        QTest::newRow("unknown severity left out")
            << qint64(7) << true << int(Severity::unknown) << false << int(Momentum::coolingFast) << false
            << u"#7 today \u00B7 cooling fast"_s << u"7. CVE-2025-12345: A flaw (cooling fast)"_s;
        // "new" takes the place of the momentum: the item is cooling, but neither text says so.
        QTest::newRow("new") << qint64(2) << true << int(Severity::low) << false << int(Momentum::cooling)
                             << true << u"#2 today \u00B7 new \u00B7 low"_s
                             << u"2. CVE-2025-12345: A flaw (new, low)"_s;
        // With no pulse item the title falls back to the identifier, which then appears twice in
        // the line, and the momentum reads as steady. The zeros for severity and momentum are not
        // read in this row.
        QTest::newRow("no pulse item")
            << qint64(12) << false << 0 << false << 0 << false << u"#12 today \u00B7 steady"_s
            << u"12. CVE-2025-12345: CVE-2025-12345 (steady)"_s;
    }
    void entryTexts()
    {
        QFETCH(qint64, rank);
        QFETCH(bool, hasPulse);
        QFETCH(int, severity);
        QFETCH(bool, kev);
        QFETCH(int, momentum);
        QFETCH(bool, isNew);
        QFETCH(QString, subtitle);
        QFETCH(QString, line);

        TrendingCVE entry{u"CVE-2025-12345"_s, rank, std::nullopt, std::nullopt};
        if (hasPulse) {
            PulseItem pulse;
            pulse.cveID = entry.cveID;
            pulse.title = u"A flaw"_s;
            pulse.severity = Severity(severity);
            pulse.inKEV = kev;
            pulse.momentum = Momentum(momentum);
            pulse.isNew = isNew;
            entry.pulse = pulse;
        }
        const CVEEntity entity = CVEEntity::from(entry);
        QCOMPARE(entity.id, entry.cveID);
        QCOMPARE(entity.title, entry.title());
        QCOMPARE(entity.subtitle, subtitle);
        QCOMPARE(TrendingCVEsIntent::line(entry), line);
    }

    void trendingTakesWhatThereIs_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<int>("expected");
        // The count is an upper limit, so the expected number is the smaller of the two: 3 for 5
        // asked of 3, and 20 for 20 asked of 25.
        QTest::newRow("5 asked, 3 on the list") << 3 << qint64(5) << 3;
        QTest::newRow("2 asked, 3 on the list") << 3 << qint64(2) << 2;
        QTest::newRow("20 asked, 25 on the list") << 25 << qint64(20) << 20;
    }
    void trendingTakesWhatThereIs()
    {
        QFETCH(int, entries);
        QFETCH(qint64, count);
        QFETCH(int, expected);
        Fixture fixture(entries);
        // Nothing was loaded before this, so the action has to fetch the list itself.
        const auto result = fixture.trending(count);
        // get_if gives null when the variant holds an error, so the check below ends the test
        // before the result is used.
        const auto* ok = std::get_if<TrendingCVEsIntent::Result>(&result);
        QVERIFY(ok);
        QCOMPARE(ids(ok->entities), idRange(1, expected));
        const QStringList lines = ok->dialog.split(u'\n');
        QCOMPARE(lines.size(), expected);
        QCOMPARE(lines.first(), u"1. CVE-2025-10001: Flaw number 1 (steady)"_s);
    }

    // The list's age decides whether the action refreshes first.
    void trendingRefreshesAnOldList_data()
    {
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<int>("requests");
        QTest::newRow("100 s old: used as it is") << 100 << 0;
        // The limit itself still counts as fresh; one second more is too old.
        QTest::newRow("120 s old: used as it is") << 120 << 0;
        QTest::newRow("121 s old: refreshed first") << 121 << 1;
    }
    void trendingRefreshesAnOldList()
    {
        QFETCH(int, ageSeconds);
        QFETCH(int, requests);
        Fixture fixture(3);
        fixture.load();
        QCOMPARE(fixture.service.pulseRequests, 1);
        // The service now has a fourth item, so the size of the result tells which list was used:
        // 4 after a refresh, 3 if the loaded one was kept.
        fixture.service.pulse = pulseOf(4);
        fixture.clock.advance(std::chrono::seconds(ageSeconds));

        const auto result = fixture.trending(5);
        // The 1 is the request made by load().
        QCOMPARE(fixture.service.pulseRequests, 1 + requests);
        QCOMPARE(std::get<TrendingCVEsIntent::Result>(result).entities.size(), requests ? 4 : 3);
    }

    void listThatNeedsRefresh_data()
    {
        QTest::addColumn<std::optional<int>>("ageSeconds");
        QTest::addColumn<bool>("refresh");
        // An empty age stands for a list that was never fetched, which needs a refresh at any
        // time.
        QTest::newRow("none yet") << std::optional<int>() << true;
        QTest::newRow("just now") << std::optional(0) << false;
        QTest::newRow("120 s old") << std::optional(120) << false;
        QTest::newRow("121 s old") << std::optional(121) << true;
        // A clock behind the service's must not keep the list fresh until it catches up.
        QTest::newRow("a second ahead") << std::optional(-1) << true;
        QTest::newRow("a day ahead") << std::optional(-86'400) << true;
    }
    void listThatNeedsRefresh()
    {
        QFETCH(std::optional<int>, ageSeconds);
        QFETCH(bool, refresh);
        const Time now = Time(std::chrono::hours(500'000));
        // A negative age puts the last refresh in the future: -1 gives now minus -1 s, a second
        // after now.
        const std::optional<Time> last =
            ageSeconds ? std::optional(now - std::chrono::seconds(*ageSeconds)) : std::nullopt;
        QCOMPARE(TrendingCVEsIntent::needsRefresh(last, now), refresh);
    }

    void trendingWithoutAList()
    {
        Fixture fixture(3);
        // Set before any list exists, so the action has nothing older to fall back on and must
        // return the error instead of an empty result. The single request below shows that it
        // doesn't retry.
        fixture.service.status = 503;
        const auto result = fixture.trending(5);
        QCOMPARE(fixture.service.pulseRequests, 1);
        const auto* error = std::get_if<IntentError>(&result);
        QVERIFY(error);
        QCOMPARE(error->message(), u"vexlo didn't answer. Try again in a minute."_s);
    }

    void trendingKeepsAnOlderList()
    {
        Fixture fixture(3);
        fixture.load();
        fixture.service.status = 503;
        // Ten minutes is 600 s, well past the 120 s limit, so the action tries a refresh. That
        // second request fails, and the three entries loaded before are returned in place of an
        // error.
        fixture.clock.advance(10min);
        const auto result = fixture.trending(5);
        QCOMPARE(fixture.service.pulseRequests, 2);
        QCOMPARE(std::get<TrendingCVEsIntent::Result>(result).entities.size(), 3);
    }

    void entitiesForIdentifiers()
    {
        Fixture fixture(3);
        fixture.load();
        const QList<CVEEntity> entities =
            CVEQuery::entitiesFor(*fixture.model, {idFor(2), u"cve-2024-0001"_s, u"not an id"_s, idFor(1),
                                                   u" "_s + idFor(3).toLower() + u" "_s});
        // The answer keeps the order asked for, and text that is no identifier is dropped without
        // leaving a hole. Five were asked and four come back, so the last one is at index 3.
        QCOMPARE(ids(entities), (QStringList{idFor(2), u"CVE-2024-0001"_s, idFor(1), idFor(3)}));
        QCOMPARE(entities[0].subtitle, u"#2 today \u00B7 steady"_s);
        // Typed by a person, in lower case and with spaces: still the CVE on the list.
        QCOMPARE(entities[3].subtitle, u"#3 today \u00B7 steady"_s);
        // A well-formed identifier that is not on the list still gives an entity, with the
        // identifier as its title as well.
        QCOMPARE(entities[1], (CVEEntity{u"CVE-2024-0001"_s, u"CVE-2024-0001"_s, u"not on today's list"_s}));
    }

    void entitiesMatchingText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("firstSubtitle");
        // All 25 titles begin with "Flaw", so this row shows both that case is ignored and that
        // the answer stops at 20.
        QTest::newRow("matches on the list, at most 20")
            << u"flaw"_s << idRange(1, 20) << u"#1 today \u00B7 steady"_s;
        // The title is "Flaw number 7" and the number 10007 stands only in the identifier, so the
        // words are matched one by one over both and not as a single phrase.
        QTest::newRow("one entry") << u"Flaw 10007"_s << QStringList{idFor(7)} << u"#7 today \u00B7 steady"_s;
        // The list ends at CVE-2025-10025, so this identifier is not on it; being well formed, it
        // is offered as a single entry to look up.
        QTest::newRow("identifier not on the list")
            << u"cve-2025-12345"_s << QStringList{u"CVE-2025-12345"_s} << u"look up on Tarvik"_s;
        QTest::newRow("neither") << u"nothing like it"_s << QStringList() << QString();
    }
    void entitiesMatchingText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QFETCH(QString, firstSubtitle);
        Fixture fixture(25);
        fixture.load();
        const QList<CVEEntity> entities = CVEQuery::entitiesMatching(*fixture.model, text);
        QCOMPARE(ids(entities), expected);
        // The row without matches has no first entry to compare, and first() must not be called on
        // an empty list.
        if (!entities.isEmpty())
            QCOMPARE(entities.first().subtitle, firstSubtitle);
    }

    void suggestions_data()
    {
        QTest::addColumn<QStringList>("saved");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("nothing saved: the top 10") << QStringList() << idRange(1, 10);
        // At most 15 saved entries are taken. The top 10 are all among the saved ones here, so
        // nothing is left to add.
        QTest::newRow("20 saved: 15 saved and no others") << idRange(1, 20) << idRange(1, 15);
        // Saved entries keep the order they were saved in, 12 before 3. The top 10 then follow
        // without number 3, which makes 11 in all: rank 11 does not move up to fill the gap.
        QTest::newRow("saved first, off-list skipped, saved left out of the top")
            << QStringList{idFor(12), u"CVE-2020-0001"_s, idFor(3)}
            << QStringList{idFor(12), idFor(3), idFor(1), idFor(2), idFor(4), idFor(5),
                           idFor(6),  idFor(7), idFor(8), idFor(9), idFor(10)};
    }
    void suggestions()
    {
        QFETCH(QStringList, saved);
        QFETCH(QStringList, expected);
        Fixture fixture(25, saved);
        // Needed even for the saved entries, as those not on the loaded list are skipped.
        fixture.load();
        QCOMPARE(ids(CVEQuery::suggestedEntities(*fixture.model)), expected);
    }

    void savingTwiceKeepsItSaved()
    {
        Fixture fixture(3);
        fixture.load();
        const SaveCVEIntent save{CVEQuery::entitiesFor(*fixture.model, {idFor(2)}).first()};
        using Outcome = std::variant<QString, IntentError>;
        QCOMPARE(save.perform(*fixture.model), Outcome(u"Saved CVE-2025-10002."_s));
        // The same intent again must not work as a toggle: the answer repeats and the identifier
        // stays in the list once.
        QCOMPARE(save.perform(*fixture.model), Outcome(u"Saved CVE-2025-10002."_s));
        QCOMPARE(fixture.model->saved(), QStringList{idFor(2)});
        // Looks at the preferences as well as the model, so the saved list has also reached the
        // place the next start reads it from.
        QCOMPARE(fixture.preferences.savedCVEs(), QStringList{idFor(2)});
    }

    // The command line's process ends right after the action, well inside the index's debounce.
    void commandLineWritesTheSearchIndexBeforeItEnds()
    {
        Fixture fixture(3);
        fixture.load();
        QString output;
        QString messages;
        QTextStream out(&output);
        QTextStream err(&messages);
        CommandLine::Invocation save{CommandLine::Subcommand::save, 5, idFor(2), {}};
        QCOMPARE(QCoro::waitFor(CommandLine::run(save, *fixture.model, fixture.clock.now(), out, err)),
                 CommandLine::exitOK);
        // The clock has not moved, so no debounce can have run out: the write to the index came
        // from the run itself, which waits for it before it returns.
        QCOMPARE(fixture.clock.now(), ManualClock::defaultStart());
        QVERIFY(!fixture.model->spotlightPending());
        // One call carries the three entries of the list; separate writes for loading and saving
        // would give a higher count.
        QCOMPARE(fixture.searchIndex.addCalls(), 1);
        QCOMPARE(fixture.searchIndex.items.size(), 3);
        QCOMPARE(fixture.clock.pendingOneShots(), 1); // the toast, which the window alone shows

        // With nothing pending the flush returns at once and writes nothing.
        QCoro::waitFor(fixture.model->flushSpotlight());
        // Still the count from before, so the second flush added nothing.
        QCOMPARE(fixture.searchIndex.addCalls(), 1);
    }

    void preparingTheWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("map");
        // With no arguments the parser still returns an invocation, and preparing the window then
        // selects nothing and shows no map.
        QTest::newRow("bare program") << QStringList{} << CommandLine::exitOK << QString() << false;
        QTest::newRow("identifier") << QStringList{u"open"_s, u"cve-2025-10002"_s} << CommandLine::exitOK
                                    << idFor(2) << false;
        QTest::newRow("vexlo link") << QStringList{u"open"_s, u"vexlo://cve/CVE-2025-10003"_s}
                                    << CommandLine::exitOK << idFor(3) << false;
        QTest::newRow("map") << QStringList{u"map"_s} << CommandLine::exitOK << QString() << true;
        // As the desktop entry hands them over: ignored, the window starts as usual.
        QTest::newRow("other host") << QStringList{u"open"_s,
                                                   u"https://elsewhere.example/cve/CVE-2025-10002"_s}
                                    << CommandLine::exitOK << QString() << false;
        QTest::newRow("unknown vexlo link")
            << QStringList{u"open"_s, u"vexlo://nowhere"_s} << CommandLine::exitOK << QString() << false;
        // Text that is neither an identifier nor a link is refused with the usage status, unlike
        // the links above, which are passed over.
        QTest::newRow("plain text") << QStringList{u"open"_s, u"heartbleed"_s} << CommandLine::exitUsage
                                    << QString() << false;
        QTest::newRow("other scheme") << QStringList{u"open"_s, u"mailto:someone@example.org"_s}
                                      << CommandLine::exitUsage << QString() << false;
    }
    void preparingTheWindow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, selected);
        QFETCH(bool, map);
        Fixture fixture(3);
        fixture.load();
        const CommandLine::Parsed parsed = CommandLine::parse(QStringList{u"vexlo"_s} + arguments);
        // Every row gets through the parser, the refused ones too; it is prepareWindow() that
        // judges what `open` was given.
        QVERIFY(parsed.invocation);
        QString messages;
        QTextStream err(&messages);
        QCOMPARE(CommandLine::prepareWindow(*parsed.invocation, *fixture.model, err), status);
        // No selection becomes a null string, which is equal to the empty value in the rows.
        QCOMPARE(fixture.model->selectedID().value_or(QString()), selected);
        QCOMPARE(fixture.model->mapPresented(), map);
        // A message is written exactly when the status is not OK, so links that are ignored are
        // ignored silently.
        QCOMPARE(messages.isEmpty(), status == CommandLine::exitOK);
    }

    void openingActions()
    {
        Fixture fixture(3);
        fixture.load();
        // The map goes first so that the last check means something: selecting a CVE has to close
        // a map that was open.
        OpenPulseMapIntent{}.perform(*fixture.model);
        QVERIFY(fixture.model->mapPresented());

        OpenCVEIntent{CVEQuery::entitiesFor(*fixture.model, {idFor(3)}).first()}.perform(*fixture.model);
        QCOMPARE(fixture.model->selectedID(), std::optional<QString>(idFor(3)));
        QVERIFY(!fixture.model->mapPresented());
    }

    void shortcutPhrases()
    {
        const QList<VexloShortcuts::Shortcut> shortcuts = VexloShortcuts::appShortcuts();
        // The checks at the end reach shortcuts by index, 1 for opening a CVE and 3 for the map,
        // so a change to the order of the list has to be followed there.
        QCOMPARE(shortcuts.size(), 4);
        for (const VexloShortcuts::Shortcut& shortcut : shortcuts) {
            for (const QString& pattern : shortcut.phrases) {
                QVERIFY2(pattern.contains(VexloShortcuts::applicationToken), qPrintable(pattern));
                const bool takesCVE = shortcut.action == VexloShortcuts::Action::openCVE ||
                                      shortcut.action == VexloShortcuts::Action::saveCVE;
                // Only the open and save actions take a CVE, so a phrase of another action with
                // that token would have nothing to fill it. The two that take one may also have
                // phrases without it.
                QVERIFY(takesCVE || !pattern.contains(VexloShortcuts::cveToken));
            }
        }
        // Both tokens of the pattern are filled in: the program's name and the identifier. The
        // map's phrase below has no CVE token, so the last argument can be left out.
        QCOMPARE(VexloShortcuts::phrase(shortcuts[1].phrases[0], u"vexlo"_s, u"CVE-2025-1234"_s),
                 u"Open CVE-2025-1234 in vexlo"_s);
        QCOMPARE(VexloShortcuts::phrase(shortcuts[3].phrases[0], u"vexlo"_s), u"Show the vexlo pulse map"_s);
    }
};

// A QCoreApplication without a display is enough: the network, the local server and the coroutines
// need just its event loop.
QTEST_GUILESS_MAIN(TestIntents)
#include "tst_intents.moc"

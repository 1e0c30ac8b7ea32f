/*
 * Builds fake service answers and a complete AppModel for the model tests. The functions in the
 * namespace turn small structs into the JSON and HTML that the service would send. ModelRig stores
 * those bytes as canned answers in a memory network, and a real client reads them from there, so
 * parsing is tested along with the model. A test creates the rig, sets answers and preferences,
 * then calls make(); answers can be replaced later to play a changed or unreachable service.
 */
#pragma once

#include "alerts/testing/fakenotificationcenter.h"
#include "alerts/testing/fakesearchindex.h"
#include "manualclock.h"
#include "memorynetwork.h"
#include "model/appmodel.h"
#include "model/testing/fakebackgroundscheduler.h"
#include "model/testing/fakewidgetcenter.h"

#include <memory>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace Fixture {

// The time is cut to whole milliseconds and written in UTC, so the text does not depend on the
// machine's zone.
inline QString iso(Time time)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()).toString(Qt::ISODateWithMs);
}

// One entry of the pulse, with defaults for an ordinary CVE. The order of the fields matters:
// items() fills the first two by position.
struct Item
{
    QString id;
    qint64 signals24h = 100;
    int trend = 0;
    bool isNew = false;
    bool kev = false;
    QString severity = u"high"_s;
    // Without a value the key is left out of the JSON altogether, which is not the same as a score
    // of 0.
    std::optional<double> cvss = 7.5;
    // When empty, pulseJSON() writes "Flaw in" and the id instead.
    QString title = {};
};

inline QByteArray pulseJSON(Time asOf, const QList<Item>& items)
{
    QJsonArray array;
    for (const Item& item : items) {
        QJsonObject o{{u"cve_id"_s, item.id},
                      {u"title"_s, item.title.isEmpty() ? u"Flaw in "_s + item.id : item.title},
                      {u"severity"_s, item.severity},
                      {u"in_kev"_s, item.kev},
                      {u"signals_24h"_s, item.signals24h},
                      {u"trend"_s, item.trend},
                      {u"is_new"_s, item.isNew},
                      {u"hourly"_s, QJsonArray{1, 2, 3}}};
        if (item.cvss)
            o.insert(u"cvss"_s, *item.cvss);
        array.append(o);
    }
    QJsonArray series;
    // Gives 48 hourly points, oldest first: h = 47 is 47 hours before asOf with a total of 147,
    // and h = 0 is asOf itself with 100.
    for (int h = 47; h >= 0; --h)
        series.append(QJsonObject{{u"t"_s, iso(asOf - std::chrono::hours(h))}, {u"total"_s, 100 + h}});
    return QJsonDocument(QJsonObject{{u"as_of"_s, iso(asOf)}, {u"items"_s, array}, {u"series"_s, series}})
        .toJson(QJsonDocument::Compact);
}

struct BoardItem
{
    QString id;
    // A number of reports to generate, not the reports themselves; 2 gives ids ending in /r0 and
    // /r1.
    int reports = 0;
    bool hotTopic = false;
    QStringList domains = {};
};

inline QByteArray boardPayload(Time asOf, const QList<BoardItem>& items)
{
    QJsonArray array;
    for (const BoardItem& item : items) {
        QJsonArray reports;
        for (int r = 0; r < item.reports; ++r)
            reports.append(QJsonObject{{u"id"_s, item.id + u"/r"_s + QString::number(r)},
                                       {u"url"_s, u"https://news.example/"_s + QString::number(r)}});
        array.append(QJsonObject{{u"cve_id"_s, item.id},
                                 {u"title"_s, u"Board title of "_s + item.id},
                                 {u"heat"_s, 10},
                                 {u"hot_topic"_s, item.hotTopic},
                                 {u"domains"_s, QJsonArray::fromStringList(item.domains)},
                                 {u"reports"_s, reports}});
    }
    return QJsonDocument(QJsonObject{{u"as_of"_s, iso(asOf)}, {u"items"_s, array}})
        .toJson(QJsonDocument::Compact);
}

// The board reaches the client inside a page, as JSON in a script element. The payload is inserted
// as it stands, so broken JSON can be served too.
inline QByteArray homePage(const QByteArray& payload)
{
    return "<html><body><script id=\"hot-payload\" type=\"application/json\">" + payload +
           "</script></body></html>";
}

// Ids count up while signals fall, so the list is already in rank order: items(3) gives
// CVE-2025-1001 to 1003 with 999, 998 and 997 signals. A count of 0 gives an empty list.
inline QList<Item> items(int count)
{
    QList<Item> result;
    for (int i = 1; i <= count; ++i)
        result.append(Item{u"CVE-2025-%1"_s.arg(1000 + i), 1000 - i});
    return result;
}

} // namespace Fixture

// Everything a model needs, isolated in a temporary home: ManualClock time, a memory network
// behind a real VexloClient, recording fakes for every port.
struct ModelRig
{
    // Members are destroyed from the last to the first, so the home directory outlasts the objects
    // that keep files in it, and the clock and network outlast the client that uses them.
    QTemporaryDir home;
    ManualClock clock;
    MemoryNetwork network;
    std::unique_ptr<VexloClient> client;
    std::unique_ptr<Preferences> preferences;
    FakeNotificationCenter notifications;
    FakeSearchIndex searchIndex;
    FakeBackgroundScheduler scheduler;
    FakeWidgetCenter widgets;
    // Set by a test that wants the list kept across days.
    std::unique_ptr<HistoryRecorder> history;
    std::unique_ptr<AppModel> model;

    explicit ModelRig(const LaunchOverrides& launch = {})
    {
        // These variables belong to the whole process and are not restored afterwards; the next
        // rig points them at its own directory. Two rigs alive at once would share the later one's
        // paths.
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CACHE_HOME", (home.path() + u"/cache"_s).toUtf8());
        qputenv("XDG_CONFIG_HOME", (home.path() + u"/config"_s).toUtf8());
        qputenv("XDG_STATE_HOME", (home.path() + u"/state"_s).toUtf8());
        // Requests go to the memory network, so nothing needs to listen at this address. The
        // client reads the time through the rig, so moving the manual clock moves the client's
        // time too.
        client = std::make_unique<VexloClient>(QUrl(u"http://127.0.0.1:9"_s), network, u"1.0"_s,
                                               [this] { return clock.now(); });
        preferences = std::make_unique<Preferences>(home.path() + u"/config/vexlo.conf"_s, launch);
    }

    ~ModelRig()
    {
        // The model goes first: it holds references to everything else. Then its pending
        // replies are let go, so their coroutines end (finding the model gone) instead of
        // leaking.
        model.reset();
        network.hold = false;
        network.releaseAll();
    }

    // Each call makes a new object for the same path, so a test can read or prepare the files
    // before make() and apart from the model.
    SnapshotStore store() const { return SnapshotStore{home.path() + u"/cache/vexlo/Snapshot"_s}; }
    StateFile state() const { return StateFile{home.path() + u"/state/vexlo/state"_s}; }

    // Set history, preferences and stored files before calling this, as the history pointer is
    // taken here and stays null if none was set. On a second call the new model is built before
    // the old one is destroyed, so both exist for a moment.
    AppModel& make(bool interactive = true)
    {
        model = std::make_unique<AppModel>(AppModel::Collaborators{
            *client, store(), *preferences, clock, notifications, searchIndex, scheduler, widgets,
            DeepLink::Hosts{u"vexlo.test"_s, u"publisher.test"_s}, interactive, history.get(), state()});
        model->loadDemoContent();
        return *model;
    }

    void servePulse(Time asOf, const QList<Fixture::Item>& items)
    {
        network.answers.insert(u"/api/pulse"_s,
                               {200, Fixture::pulseJSON(asOf, items), QNetworkReply::NoError});
    }
    // The board is served at the root path because it is embedded in the home page. Like
    // servePulse(), this replaces the previous answer for its path.
    void serveBoard(Time asOf, const QList<Fixture::BoardItem>& items)
    {
        network.answers.insert(
            u"/"_s, {200, Fixture::homePage(Fixture::boardPayload(asOf, items)), QNetworkReply::NoError});
    }
    // Status 0 with a network error means no reply came at all, unlike an HTTP error. Serving a
    // path again brings that path back.
    void goOffline()
    {
        network.answers.insert(u"/api/pulse"_s, {0, {}, QNetworkReply::HostNotFoundError});
        network.answers.insert(u"/"_s, {0, {}, QNetworkReply::HostNotFoundError});
    }

    // A flag that turns true when `task` finishes (while `context` lives).
    static std::shared_ptr<bool> track(QCoro::Task<> task, QObject* context)
    {
        // The flag is shared between the caller and the callback, so it stays valid whichever lets
        // go first. If the context is destroyed before the task ends, it stays false.
        auto done = std::make_shared<bool>(false);
        QCoro::connect(std::move(task), context, [done] { *done = true; });
        return done;
    }
};

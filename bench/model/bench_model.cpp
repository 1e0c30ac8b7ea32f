// One foreground refresh pass against documents held in memory, for 500 and 5000 pulse items:
// the pure pipeline (decode both documents, match, merge, the visible list, the search items),
// and the same pass driven through the model (client, memory network, virtual clock, the
// debounced index rewrite), with the snapshot folder unset so no disk is involved.

#include "alerts/searchindex.h"
#include "manualclock.h"
#include "memorynetwork.h"
#include "model/appmodel.h"
#include "model/listops.h"
#include "model/spotlightitems.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

// Both documents are stamped with this instant, the decoder receives it as its time, and the
// model's manual clock starts at it, so document ages come out the same in each run.
const Time asOf = ManualClock::defaultStart();

// Time is cut to whole milliseconds, and the UTC zone makes the text independent of the machine's
// local zone.
QString iso(Time time)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()).toString(Qt::ISODateWithMs);
}

// Both documents take their ids from here, so item i of the pulse and item i of the board name the
// same CVE and merging finds a partner for each row.
QString cveID(int i)
{
    return u"CVE-2025-%1"_s.arg(10000 + i);
}

// Values come from the index alone, with no random source, so runs decode identical bytes.
// signals_24h falls by 7 per item: 100000 for the first and 65007 for item 4999, so it stays
// positive and strictly descending at the sizes registered below.
QByteArray pulseJSON(int count)
{
    QJsonArray items;
    for (int i = 0; i < count; ++i) {
        // The 48 counts stay within 0 to 89; item 1 at h = 2 gets (7 + 26) % 90 = 33.
        QJsonArray hourly;
        for (int h = 0; h < 48; ++h)
            hourly.append((i * 7 + h * 13) % 90);
        items.append(QJsonObject{
            {u"cve_id"_s, cveID(i)},
            {u"title"_s, u"Remote code execution in component %1 of a widely used gateway"_s.arg(i)},
            {u"severity"_s, i % 3 ? u"high"_s : u"critical"_s},
            {u"cvss"_s, 7.0 + (i % 30) / 10.0},
            {u"in_kev"_s, i % 11 == 0},
            {u"signals_24h"_s, 100000 - i * 7},
            {u"recent"_s, 40},
            {u"baseline"_s, 30},
            {u"trend"_s, i % 5 - 2},
            {u"is_new"_s, i % 13 == 0},
            {u"hourly"_s, hourly},
            {u"url"_s, u"https://vexlo.example/cve/"_s + cveID(i)}});
    }
    QJsonArray series;
    // Counting down puts the oldest point first: it lies 47 hours before asOf with total 2047, and
    // the last lies at asOf with total 2000.
    for (int h = 47; h >= 0; --h)
        series.append(QJsonObject{{u"t"_s, iso(asOf - std::chrono::hours(h))}, {u"total"_s, 2000 + h}});
    return QJsonDocument(QJsonObject{{u"as_of"_s, iso(asOf)}, {u"series"_s, series}, {u"items"_s, items}})
        .toJson(QJsonDocument::Compact);
}

QByteArray homePage(int count)
{
    QJsonArray items;
    for (int i = 0; i < count; ++i) {
        QJsonArray reports;
        // Each item has three reports, dated 0, 10 and 20 minutes before asOf, each on a different
        // news host.
        for (int r = 0; r < 3; ++r)
            reports.append(QJsonObject{{u"id"_s, u"%1/%2"_s.arg(i).arg(r)},
                                       {u"kind"_s, u"link"_s},
                                       {u"title"_s, u"What defenders should know about %1"_s.arg(cveID(i))},
                                       {u"url"_s, u"https://news%1.example/story/%2"_s.arg(r).arg(i)},
                                       {u"published_at"_s, iso(asOf - std::chrono::minutes(10 * r))}});
        // Heat runs from 500 down to 1 and then starts over, so with 5000 items ten of them share
        // each value.
        items.append(QJsonObject{{u"cve_id"_s, cveID(i)},
                                 {u"title"_s, u"Gateway flaw %1"_s.arg(i)},
                                 {u"heat"_s, 500 - i % 500},
                                 {u"reports_today"_s, 3},
                                 {u"hot_topic"_s, i % 17 == 0},
                                 {u"severity"_s, u"high"_s},
                                 {u"domains"_s, QJsonArray{u"news0.example"_s, u"news1.example"_s}},
                                 {u"last_seen"_s, iso(asOf)},
                                 {u"reports"_s, reports}});
    }
    const QByteArray payload = QJsonDocument(QJsonObject{{u"as_of"_s, iso(asOf)}, {u"items"_s, items}})
                                   .toJson(QJsonDocument::Compact);
    // The 4000 spaces stand for markup ahead of the script element, so cutting out the payload
    // includes getting past bytes that are not JSON.
    return "<html><head><title>vexlo</title></head><body><main>" + QByteArray(4000, ' ') +
           "<script id=\"hot-payload\" type=\"application/json\">" + payload +
           "</script></main></body></html>";
}

// The first two ids are in both generated documents at either size; the third has another year, so
// no row carries it and the off-list step has a saved id without a row.
const QStringList saved{cveID(3), cveID(70), u"CVE-2023-0001"_s};

// Second argument 1: the pass reads the board too (forced, first, or the board older than 300 s);
// 0: the timer's usual pass, which keeps the board it has.
void refreshPipeline(benchmark::State& state)
{
    const int count = int(state.range(0));
    const bool readsBoard = state.range(1) != 0;
    const QByteArray pulseBytes = pulseJSON(count);
    const QByteArray page = homePage(count);
    // Decoded once, outside the timing. The cut's result is dereferenced unchecked, so homePage
    // must keep producing a page that payloadFromPage accepts.
    const std::optional<HotBoard> kept = HotBoard::decode(*HotBoard::payloadFromPage(page));
    for (auto _ : state) {
        std::optional<Pulse> pulse = Pulse::decode(pulseBytes, asOf);
        // Without a board read, the pass still pays for copying the kept optional, but not for the
        // cut or the decode.
        std::optional<HotBoard> board =
            readsBoard ? HotBoard::decode(*HotBoard::payloadFromPage(page)) : kept;
        const QList<TrendingCVE> cves =
            TrendingCVE::merge(&*pulse, TrendingCVE::matchingBoard(&*board, &*pulse));
        const QList<TrendingCVE> visible = ListOps::visible(cves, ListFilter::All, QString(), saved);
        const QStringList offList = ListOps::savedOffList(cves, saved, QString());
        // The cap is limited to the list's length because first() must not be asked for more rows
        // than there are.
        const QList<SearchableItem> items = SpotlightItems::build(
            cves.first(std::min<qsizetype>(cves.size(), SpotlightItems::maximumTrending)), saved, asOf);
        // Summing the three sizes uses each result, so the optimizer cannot drop the work that
        // made them.
        benchmark::DoNotOptimize(visible.size() + offList.size() + items.size());
    }
    state.counters["pulse KiB"] = double(pulseBytes.size()) / 1024;
    state.counters["page KiB"] = double(page.size()) / 1024;
}

// The stages of the pass on their own, to show where its time goes.
void stage(benchmark::State& state, int which)
{
    // Everything a stage needs is prepared before the loop, so each case times its own call and
    // not the stages before it.
    const int count = int(state.range(0));
    const QByteArray pulseBytes = pulseJSON(count);
    const QByteArray page = homePage(count);
    const std::optional<Pulse> pulse = Pulse::decode(pulseBytes, asOf);
    const std::optional<QByteArray> payload = HotBoard::payloadFromPage(page);
    const std::optional<HotBoard> board = HotBoard::decode(*payload);
    const QList<TrendingCVE> cves = TrendingCVE::merge(&*pulse, &*board);
    for (auto _ : state) {
        switch (which) {
        case 0:
            benchmark::DoNotOptimize(Pulse::decode(pulseBytes, asOf));
            break;
        case 1:
            benchmark::DoNotOptimize(HotBoard::decode(*HotBoard::payloadFromPage(page)));
            break;
        case 2:
            benchmark::DoNotOptimize(
                TrendingCVE::merge(&*pulse, TrendingCVE::matchingBoard(&*board, &*pulse)));
            break;
        case 3:
            benchmark::DoNotOptimize(ListOps::visible(cves, ListFilter::All, QString(), saved));
            break;
        case 4:
            // The fixed 60 needs a merged list at least that long, which the registered sizes
            // give. It does not follow SpotlightItems::maximumTrending, which refreshPipeline
            // uses.
            benchmark::DoNotOptimize(SpotlightItems::build(cves.first(60), saved, asOf));
            break;
        }
    }
}
// These wrappers give each stage its own name in the report; the number passed must match the case
// in stage().
void stageDecodePulse(benchmark::State& state)
{
    stage(state, 0);
}
void stageDecodeBoard(benchmark::State& state)
{
    stage(state, 1);
}
void stageMerge(benchmark::State& state)
{
    stage(state, 2);
}
void stageVisible(benchmark::State& state)
{
    stage(state, 3);
}
void stageIndexItems(benchmark::State& state)
{
    stage(state, 4);
}

// Both calls finish without suspending and report success, so the pass never waits on an index;
// only the number of added items is kept.
class CountingIndex final : public SearchIndex
{
public:
    int added = 0;
    QCoro::Task<bool> deleteItems(QStringList) override { co_return true; }
    QCoro::Task<bool> addItems(QList<SearchableItem> items) override
    {
        added += int(items.size());
        co_return true;
    }
};

void modelRefreshPass(benchmark::State& state)
{
    const int count = int(state.range(0));
    QTemporaryDir home;
    const QString settingsFile = home.path() + u"/vexlo.conf"_s;
    // Locals are destroyed in reverse order, so the clock, network, client and the rest outlive
    // the model that is built from them. Keep the model declared last.
    ManualClock clock(asOf);
    MemoryNetwork network;
    network.answers.insert(u"/api/pulse"_s, {200, pulseJSON(count), QNetworkReply::NoError});
    network.answers.insert(u"/"_s, {200, homePage(count), QNetworkReply::NoError});
    VexloClient client(QUrl(u"http://127.0.0.1:9"_s), network, u"1.0"_s, [&clock] { return clock.now(); });
    Preferences preferences(settingsFile);
    preferences.setSavedCVEs(saved);
    NullNotificationCenter notifications;
    CountingIndex index;
    NullBackgroundScheduler scheduler;
    NullWidgetCenter widgets;
    AppModel model({client, SnapshotStore{}, preferences, clock, notifications, index, scheduler, widgets});

    // Second argument as for refreshPipeline: 0 is the timer's pass, whose board stays fresh
    // because the clock is set back after each pass.
    const bool forced = state.range(1) != 0;
    // An untimed forced pass comes first, so the loop measures a refresh of a model that already
    // has its data, and unforced passes have a board to keep.
    QCoro::connect(model.refresh(true), &model, [] {});
    clock.advance(std::chrono::seconds(3));
    for (auto _ : state) {
        bool done = false;
        // Each pass moves the clock on by 3 s. Without this reset, 100 passes would age the board
        // by 300 s and unforced passes would begin to read it again.
        clock.setNow(asOf);
        QCoro::connect(model.refresh(forced), &model, [&done] { done = true; });
        clock.advance(std::chrono::seconds(3));
        // No event loop runs here, so the refresh must complete during the calls above; a pass
        // that does not is reported as an error instead of being timed as a short one.
        if (!done)
            state.SkipWithError("the pass did not finish");
        // Replies are deleted later; let them go so memory stays flat.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    benchmark::DoNotOptimize(index.added);
}

} // namespace

// The product gives four runs: each size with range(1) at 0 and at 1.
BENCHMARK(refreshPipeline)->ArgsProduct({{500, 5000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(stageDecodePulse)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(stageDecodeBoard)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(stageMerge)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(stageVisible)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(stageIndexItems)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(modelRefreshPass)->ArgsProduct({{500, 5000}, {0, 1}})->Unit(benchmark::kMillisecond);

// Written out instead of BENCHMARK_MAIN so that the application object exists before any benchmark
// runs.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

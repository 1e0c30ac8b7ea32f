// The history store on this machine's disk, holding 30 days of a 60-CVE list: recording one
// pulse (a new hour each time, in its one transaction with the prune), and the reads the window
// makes for one CVE (its last 30 days) and for the list (yesterday's ranks of one hour).

#include "history/historystore.h"
#include "historyfixture.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QTemporaryDir>

using namespace std::chrono_literals;

namespace {

constexpr int listSize = 60;
constexpr int days = 30;
const Time start = Time(std::chrono::sys_days{std::chrono::year{2026} / 11 / 1});

struct Filled
{
    QTemporaryDir dir;
    Time now = start;
    HistoryStore store{dir.filePath(QStringLiteral("history.sqlite")), [this] { return now; }};

    Filled()
    {
        for (int hour = 0; hour < days * 24; ++hour)
            record(start + std::chrono::hours(hour) + 5min);
    }
    void record(Time asOf)
    {
        now = asOf;
        const Pulse pulse = HistoryFixture::pulse(asOf, listSize, asOf.time_since_epoch() / 1h);
        store.record(pulse, HistoryFixture::list(pulse));
    }
};

Filled& filled()
{
    static Filled instance;
    return instance;
}

void recordPulse(benchmark::State& state)
{
    Filled& f = filled();
    Time asOf = f.now;
    for (auto _ : state) {
        state.PauseTiming();
        asOf += 1h;
        f.now = asOf;
        const Pulse pulse = HistoryFixture::pulse(asOf, listSize, asOf.time_since_epoch() / 1h);
        const QList<TrendingCVE> list = HistoryFixture::list(pulse);
        state.ResumeTiming();
        benchmark::DoNotOptimize(f.store.record(pulse, list));
    }
    state.SetLabel("60 CVEs and 48 hourly totals, over 30 days of rows");
}

void readThirtyDays(benchmark::State& state)
{
    Filled& f = filled();
    const QString id = HistoryFixture::cveID(7);
    const Time today = HistoryStore::dayOf(f.now);
    for (auto _ : state) {
        const QList<HistoryDay> result = f.store.days(id, today - 29 * 24h, today + 24h);
        benchmark::DoNotOptimize(result.size());
    }
    state.SetLabel("one CVE, days with peak signals and best rank");
}

void readYesterdaysRanks(benchmark::State& state)
{
    Filled& f = filled();
    const Time hour = HistoryStore::hourOf(f.now) - 24h;
    for (auto _ : state)
        benchmark::DoNotOptimize(f.store.ranksAt(hour));
    state.SetLabel("the 60 ranks of one hour");
}

} // namespace

BENCHMARK(recordPulse)->Unit(benchmark::kMicrosecond);
BENCHMARK(readThirtyDays)->Unit(benchmark::kMicrosecond);
BENCHMARK(readYesterdaysRanks)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

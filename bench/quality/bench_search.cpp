// The today list's search field: the visible list for a query over 500 and 5000 entries that
// carry both a pulse item and a board item, as after a refresh. The queries cover one word that
// many entries hold, an identifier prefix, several words, and a query nothing matches (the
// case that reads every entry's whole text).

#include "feed/trendingcve.h"
#include "model/listops.h"

#include <array>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

QList<TrendingCVE> entries(int count)
{
    Pulse pulse;
    HotBoard board;
    for (int i = 0; i < count; ++i) {
        const QString id = u"CVE-2025-%1"_s.arg(10000 + i);
        PulseItem item;
        item.cveID = id;
        item.title = u"Remote code execution in component %1 of a widely used gateway"_s.arg(i);
        item.severity = i % 3 ? Severity::high : Severity::critical;
        item.signals24h = 100000 - i;
        item.momentum = allMomenta[size_t(i % 5)];
        pulse.items.append(item);

        HotItem hot;
        hot.cveID = id;
        hot.title = item.title;
        hot.domains = {u"news%1.example"_s.arg(i % 40), u"blog%1.example"_s.arg(i % 17)};
        board.items.append(hot);
    }
    return TrendingCVE::merge(&pulse, &board);
}

const std::array<QString, 4> queries{u"gateway"_s, u"cve-2025-104"_s, u"remote component 42"_s,
                                     u"nothing-like-this"_s};

void search(benchmark::State& state)
{
    const QList<TrendingCVE> cves = entries(int(state.range(0)));
    const QString& query = queries[size_t(state.range(1))];
    for (auto _ : state) {
        QList<TrendingCVE> visible = ListOps::visible(cves, ListFilter::All, query, {});
        benchmark::DoNotOptimize(visible);
    }
    const qsizetype shown = ListOps::visible(cves, ListFilter::All, query, {}).size();
    state.SetLabel(query.toStdString() + " -> " + std::to_string(shown));
}

} // namespace

BENCHMARK(search)->ArgsProduct({{500, 5000}, {0, 1, 2, 3}})->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

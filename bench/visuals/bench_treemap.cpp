#include "visuals/treemap.h"

#include <benchmark/benchmark.h>

namespace {

// Falling weights with some noise, the shape of a ranked list's signal counts.
QList<double> rankedWeights(int count)
{
    QList<double> weights;
    weights.reserve(count);
    for (int i = 0; i < count; ++i)
        weights.append(double(5000 / (i + 1) + (i * 7919) % 13 + 1));
    return weights;
}

void squarify(benchmark::State& state)
{
    const QList<double> weights = rankedWeights(int(state.range(0)));
    const QRectF area(0, 0, 1180, 640);
    for (auto _ : state)
        benchmark::DoNotOptimize(Treemap::squarify(weights, area));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(squarify)->Arg(30)->Arg(1000);

BENCHMARK_MAIN();

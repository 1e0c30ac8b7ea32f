// Matching a full watch list against a very long list, every item on both feeds with three
// reports (the sizes the decoder's benchmark uses): the window matches again on every refresh and
// every edit of the watch list.
#include "insight/watchmatch.h"

#include <benchmark/benchmark.h>
#include <QRandomGenerator>

namespace {

const QStringList vocabulary{
    QStringLiteral("remote"),    QStringLiteral("code"),      QStringLiteral("execution"),
    QStringLiteral("in"),        QStringLiteral("buffer"),    QStringLiteral("overflow"),
    QStringLiteral("via"),       QStringLiteral("crafted"),   QStringLiteral("request"),
    QStringLiteral("allows"),    QStringLiteral("attackers"), QStringLiteral("to"),
    QStringLiteral("bypass"),    QStringLiteral("auth"),      QStringLiteral("the"),
    QStringLiteral("server"),    QStringLiteral("plugin"),    QStringLiteral("SQL"),
    QStringLiteral("injection"), QStringLiteral("XSS"),       QStringLiteral("9.8"),
    QStringLiteral("v2.4.1"),    QStringLiteral("(CVE)"),     QStringLiteral("PoC"),
    QStringLiteral("exploited"), QStringLiteral("patch"),     QStringLiteral("now:"),
    QStringLiteral("critical"),
};

QString product(int n)
{
    return QStringLiteral("product%1").arg(n);
}

// 200 words, a quarter of them phrases of two tokens.
QStringList watchWords()
{
    QStringList words;
    for (int i = 0; i < 200; ++i)
        words.append(i % 4 == 0 ? product(i) + QStringLiteral(" server") : product(i));
    return words;
}

QString sentence(QRandomGenerator& random, int length)
{
    QString text;
    for (int i = 0; i < length; ++i) {
        if (i)
            text += u' ';
        // One word in twenty names one of a thousand products, a fifth of them watched.
        if (random.bounded(20) == 0)
            text += product(int(random.bounded(1000))) +
                    (random.bounded(2) ? QStringLiteral("-server") : QString());
        else
            text += vocabulary.at(random.bounded(vocabulary.size()));
    }
    return text;
}

QList<TrendingCVE> longList(int count)
{
    QRandomGenerator random(26);
    QList<TrendingCVE> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString id = QStringLiteral("CVE-2026-%1").arg(10000 + i);
        PulseItem pulse;
        pulse.cveID = id;
        pulse.title = sentence(random, 7);
        HotItem board;
        board.cveID = id;
        board.title = sentence(random, 7);
        for (int r = 0; r < 3; ++r) {
            Report report;
            report.id = QString::number(r);
            report.title = sentence(random, 8);
            board.reports.append(report);
        }
        list.append(TrendingCVE{id, i + 1, pulse, board});
    }
    return list;
}

void BM_matchAll(benchmark::State& state)
{
    const QList<TrendingCVE> list = longList(int(state.range(0)));
    const WatchMatcher matcher(watchWords());
    qsizetype matched = 0;
    for (auto _ : state) {
        const QHash<QString, WatchMatch> found = matcher.matchAll(list);
        matched = found.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["matched"] = double(matched);
}
BENCHMARK(BM_matchAll)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_prepare(benchmark::State& state)
{
    const QStringList words = watchWords();
    for (auto _ : state)
        benchmark::DoNotOptimize(WatchMatcher(words));
}
BENCHMARK(BM_prepare)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

// Tolerant decoding beside simdjson's raw DOM parse of the same bytes. The "ratio" counter of a
// decode benchmark is its time per document over the raw parse of the JSON it reads (for the home
// page: the cut, checked and decoded page over the raw parse of the board JSON alone).

#include "feed/decoding.h"
#include "feed/records.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <map>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <QByteArray>
#include <QString>
#include <random>
#include <simdjson.h>
#include <string>
#include <vector>

namespace {

// Builds synthetic pulse documents and home pages, then times turning them into records next to
// simdjson's parse of the same JSON. Each benchmark prepares its input before the timing loop; the
// decode and rebuild benchmarks put their work in one lambda, run it in that loop and then hand it
// to ratioToRawParse for the ratio counter. Home pages are kept by page() and shared between
// benchmarks, while pulse documents are generated again from a seed that depends on the size
// alone. The link cache behind Decoding outlives a single decode, so the cold variants clear it
// inside the lambda.
const char* const severities[] = {"critical", "high", "medium", "low", "unknown"};
// The generators index this array with rng() % 6 and severities with rng() % 5, so a change in
// either length needs the matching modulus changed too; words is indexed through std::size and can
// grow freely.
const char* const domains[] = {"bleepingcomputer.example", "securityweek.example", "thehackernews.example",
                               "arstechnica.example",      "theregister.example",  "krebsonsecurity.example"};
// These words are pasted unescaped into JSON strings and HTML, so an entry must not hold a quote,
// a backslash or a markup character.
const char* const words[] = {"remote",    "code",      "execution",  "in",      "gateway",   "authentication",
                             "bypass",    "via",       "crafted",    "request", "heap",      "overflow",
                             "kernel",    "driver",    "plugin",     "SQL",     "injection", "path",
                             "traversal", "privilege", "escalation", "server",  "VPN"};

std::string title(std::mt19937& rng, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i)
            text += ' ';
        text += words[rng() % std::size(words)];
    }
    return text;
}

std::string isoHour(int hoursBack, bool fraction = false)
{
    // Adding 240 keeps the left side of % positive for the 47 hours the series goes back, since a
    // negative operand would give a negative hour. For hoursBack 47 it is 202 % 24 = 10.
    const int hour = (24 * 10 + 9 - hoursBack) % 24;
    const int day = 14 - (hoursBack + 15) / 24;
    char buffer[48];
    // The longest result, with the fraction, is 27 characters and a terminator, well inside the 48
    // bytes.
    std::snprintf(buffer, sizeof buffer, "2024-05-%02dT%02d:00:00%sZ", day, hour, fraction ? ".123456" : "");
    return buffer;
}

// A pulse document shaped like the service's: 48-point series, items with 48 hourly counts.
QByteArray pulseDocument(int items)
{
    // Seeding with the item count makes each call for one size return the same bytes, so the raw
    // parse and the decode benchmarks, which each build their own copy, work on equal documents.
    std::mt19937 rng(items);
    std::string json =
        "{\"as_of\":\"" + isoHour(0, true) + "\",\"recent_hours\":6,\"from_yesterday\":false,\"series\":[";
    // Counts down so that the oldest hour comes first; the comma follows each point except the
    // last, where i is 0.
    for (int i = 47; i >= 0; --i) {
        json += "{\"t\":\"" + isoHour(i) + "\",\"total\":" + std::to_string(200 + rng() % 300) + "}";
        json += i ? "," : "";
    }
    json += "],\"items\":[";
    for (int i = 0; i < items; ++i) {
        const std::string id = "CVE-2024-" + std::to_string(10000 + i);
        json += i ? "," : "";
        // Scores run from 0.0 to 9.9, so std::to_string yields one digit before the point and the
        // first three characters are the score: 7.300000 becomes 7.3. The trend is cast to int
        // before 2 is subtracted, because rng() is unsigned and 0 - 2 would wrap to a huge number
        // instead of giving -2.
        json += "{\"cve_id\":\"" + id + "\",\"title\":\"" + title(rng, 6) + "\",\"severity\":\"" +
                severities[rng() % 5] + "\",\"cvss\":" + std::to_string(rng() % 100 / 10.0).substr(0, 3) +
                ",\"in_kev\":" + (rng() % 5 ? "false" : "true") +
                ",\"signals_24h\":" + std::to_string(rng() % 2000) +
                ",\"recent\":" + std::to_string(rng() % 200) +
                ",\"baseline\":" + std::to_string(rng() % 800) +
                ",\"trend\":" + std::to_string(int(rng() % 5) - 2) +
                ",\"is_new\":" + (rng() % 7 ? "false" : "true") + ",\"hourly\":[";
        for (int h = 0; h < 48; ++h)
            json += (h ? "," : "") + std::to_string(rng() % 40);
        json += "],\"url\":\"https://vexlo.example/cve/" + id + "\"}";
    }
    json += "],\"tvi\":[";
    for (int i = 0; i < 5; ++i) {
        json += i ? "," : "";
        json += "{\"tvi_id\":\"TVI-2024-0" + std::to_string(100 + i) + "\",\"tier\":\"p1\",\"title\":\"" +
                title(rng, 5) + "\",\"repo_name\":\"org/repo\",\"detected_at\":\"" + isoHour(i * 3) +
                "\",\"url\":\"https://tarvik.example/tvi/" + std::to_string(i) + "\"}";
    }
    json += "],\"tvi_events\":[]}";
    return QByteArray::fromStdString(json);
}

// The service's home page: ordinary markup around a board JSON of `items` hot items (a page of
// about 300 KB holds 258).
QByteArray homePage(int items)
{
    // The fixed seed draws the same sequence for every size, so a larger page starts with the
    // items of a smaller one.
    std::mt19937 rng(3);
    std::string board = "{\"as_of\":\"" + isoHour(0, true) + "\",\"day\":\"2024-05-14\",\"items\":[";
    std::string markup =
        "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>vexlo</title>"
        "<link rel=\"stylesheet\" href=\"/static/site.css\"></head><body><main><ol class=\"board\">";
    for (int i = 0; i < items; ++i) {
        const std::string id = "CVE-2024-" + std::to_string(20000 + i);
        board += i ? "," : "";
        // The epss digits are drawn from 1000 to 9999, so there are always four of them and the
        // value lies between 0.1000 and 0.9999.
        board += "{\"cve_id\":\"" + id + "\",\"title\":\"" + title(rng, 7) +
                 "\",\"heat\":" + std::to_string(rng() % 400) +
                 ",\"reports_today\":" + std::to_string(rng() % 20) +
                 ",\"sources_today\":" + std::to_string(rng() % 9) +
                 ",\"social_posts_today\":" + std::to_string(rng() % 90) +
                 ",\"link_count_today\":" + std::to_string(rng() % 12) +
                 ",\"hot_topic\":" + (rng() % 4 ? "false" : "true") + ",\"severity\":\"" +
                 severities[rng() % 5] + "\",\"cvss\":9.1,\"threat_score\":" + std::to_string(rng() % 100) +
                 ",\"epss\":0." + std::to_string(rng() % 9000 + 1000) +
                 ",\"in_kev\":false,\"code_count\":2,\"domains\":[\"" + domains[rng() % 6] + "\",\"" +
                 domains[rng() % 6] + "\"],\"last_seen\":\"" + isoHour(1) + "\",\"reports\":[";
        for (int r = 0; r < 3; ++r) {
            const char* domain = domains[rng() % 6];
            board += r ? "," : "";
            // The third report has a different shape from the two links: source and source_id in
            // place of id and kind, and a time with a space and no zone. Each item therefore takes
            // the decoder through both forms.
            if (r == 2) {
                board += "{\"source\":\"reddit\",\"source_id\":\"1c" + std::to_string(i) + "\",\"title\":\"" +
                         title(rng, 8) + "\",\"url\":\"https://reddit.example/r/netsec/comments/1c" +
                         std::to_string(i) + "\",\"published_at\":\"2024-05-14 07:12:00\"}";
            } else {
                board += "{\"id\":\"rep-" + std::to_string(i) + "-" + std::to_string(r) +
                         "\",\"kind\":\"link\",\"title\":\"" + title(rng, 8) + "\",\"url\":\"https://www." +
                         domain + "/news/" + id + "-" + std::to_string(r) + "\",\"published_at\":\"" +
                         isoHour(r + 2) + "\"}";
            }
        }
        board += "]}";
        // The visible list grows with the board, so the text to get past before the JSON grows
        // with the item count as well.
        markup += "<li class=\"entry\"><a href=\"/cve/" + id + "\">" + id + "</a> <span class=\"title\">" +
                  title(rng, 7) + "</span> <span class=\"heat\">hot</span></li>\n";
    }
    board += "]}";
    // The JSON comes after all the list markup, in the script element with the id hot-payload, and
    // more markup follows it, so the cut has to find both ends.
    markup += "</ol></main><footer><p>&copy; 2024 vexlo</p></footer>"
              "<script type=\"application/json\" id=\"hot-payload\">\n" +
              board + "\n</script><script src=\"/static/app.js\"></script></body></html>\n";
    return QByteArray::fromStdString(markup);
}

// A fixed instant rather than the current time, so that each run gives the decoder the same input.
const Time decodingTime{std::chrono::sys_days{std::chrono::year{2024} / 5 / 14}};

// CPU time of this thread: on a shared machine, time spent descheduled is not the decoder's.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Only the difference between two readings taken on the same thread means anything; work done
    // on another thread is not counted.
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The machine is shared, so the raw parse is timed beside the decode, round for round, and the
// ratio is the median of the per-round ratios (fewer rounds for the largest documents, whose
// rounds are long enough to be steady).
template <typename Decode> double ratioToRawParse(const QByteArray& json, Decode&& decode)
{
    simdjson::dom::parser parser;
    // simdjson may read a little past the end of its input, so the bytes are copied once into a
    // padded buffer, outside the timed rounds.
    const simdjson::padded_string padded(json.constData(), size_t(json.size()));
    std::vector<double> ratios;
    // The limit is 4 MiB of JSON. Both counts are odd, so that the median is a single element.
    const int rounds = json.size() > (4 << 20) ? 7 : 31;
    for (int round = 0; round < rounds; ++round) {
        const double t0 = threadSeconds();
        simdjson::dom::element root;
        // The parser is shared by all rounds and keeps its buffers, so the rounds after the first
        // do not pay for allocating them.
        benchmark::DoNotOptimize(parser.parse(padded).get(root));
        const double t1 = threadSeconds();
        decode();
        const double t2 = threadSeconds();
        // t1 ends the parse and starts the decode, so both are timed back to back: a parse of 2 ms
        // and a decode of 5 ms give 2.5.
        ratios.push_back((t2 - t1) / (t1 - t0));
    }
    // With 31 rounds this is index 15, which leaves 15 ratios on either side; nth_element puts the
    // right value there without sorting the rest.
    const auto middle = ratios.begin() + rounds / 2;
    std::nth_element(ratios.begin(), middle, ratios.end());
    return *middle;
}

void rawParse(benchmark::State& state, const QByteArray& bytes)
{
    // Made once and reused, so the loop measures parsing into buffers that already exist. The root
    // element points into the parser's own document and is valid only until the next parse.
    simdjson::dom::parser parser;
    const simdjson::padded_string padded(bytes.constData(), size_t(bytes.size()));
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(padded).get(root) != simdjson::SUCCESS)
            state.SkipWithError("raw parse failed");
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

void BM_PulseRawParse(benchmark::State& state)
{
    rawParse(state, pulseDocument(int(state.range(0))));
}

// Warm: the links were seen in the previous decode, as on every refresh after the first.
// Cold: every link is parsed again, as on the first decode after start-up.
void pulseDecode(benchmark::State& state, bool cold)
{
    const QByteArray bytes = pulseDocument(int(state.range(0)));
    // The loop below and ratioToRawParse run this same lambda, so the time and the ratio describe
    // the same work. Clearing the cache is inside it, and its cost counts towards the cold figure.
    const auto once = [&] {
        if (cold)
            Decoding::clearLinkCache();
        std::optional<Pulse> pulse = Pulse::decode(bytes, decodingTime);
        // A tolerant decoder can succeed and still leave entries out, which would look like speed,
        // so the item count is checked as well.
        if (!pulse || pulse->items.size() != state.range(0))
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(pulse);
    };
    for (auto _ : state)
        once();
    // Runs after the timing loop has ended, so its rounds do not add to the reported time.
    state.counters["ratio"] = ratioToRawParse(bytes, once);
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
    state.SetComplexityN(state.range(0));
}

void BM_PulseDecode(benchmark::State& state)
{
    pulseDecode(state, false);
}

void BM_PulseDecodeCold(benchmark::State& state)
{
    pulseDecode(state, true);
}

// One page per size, built once: the largest takes a while to write.
const QByteArray& page(int items)
{
    // References into a std::map survive later insertions, so callers may hold on to a page while
    // other sizes are added.
    static std::map<int, QByteArray> pages;
    QByteArray& bytes = pages[items];
    if (bytes.isEmpty())
        bytes = homePage(items);
    return bytes;
}

void BM_HomeRawParse(benchmark::State& state)
{
    const QByteArray& bytes = page(int(state.range(0)));
    // If the cut fails, the fallback is an empty document, which simdjson rejects, so the
    // benchmark ends in an error instead of reporting a time.
    rawParse(state, HotBoard::payloadFromPage(bytes).value_or(QByteArray()));
    state.counters["page_bytes"] = double(bytes.size());
}

void homeCutAndDecode(benchmark::State& state, bool cold)
{
    const QByteArray& bytes = page(int(state.range(0)));
    const auto once = [&] {
        if (cold)
            Decoding::clearLinkCache();
        // The cut is part of the measured work, and a page without a payload goes on as an empty
        // board to the check below.
        const std::optional<QByteArray> payload = HotBoard::payloadFromPage(bytes);
        std::optional<HotBoard> board = payload ? HotBoard::decode(*payload) : std::nullopt;
        if (!board || board->items.size() != state.range(0))
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(board);
    };
    for (auto _ : state)
        once();
    state.counters["ratio"] = ratioToRawParse(HotBoard::payloadFromPage(bytes).value_or(QByteArray()), once);
    // Counts the bytes of the whole page, while BM_HomeRawParse counts only the JSON it parses, so
    // the two throughput figures have different bases.
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
    state.SetComplexityN(state.range(0));
}

void BM_HomeCutAndDecode(benchmark::State& state)
{
    homeCutAndDecode(state, false);
}

void BM_HomeCutAndDecodeCold(benchmark::State& state)
{
    homeCutAndDecode(state, true);
}

// The same from the page already decoded as text, as HotBoard::payload(QStringView) receives it.
void BM_HomeCutAndDecodeFromText(benchmark::State& state)
{
    const QByteArray& bytes = page(int(state.range(0)));
    // Converted once before the loop, so the cost of going from UTF-8 to text is left out.
    const QString text = QString::fromUtf8(bytes);
    const auto once = [&] {
        const std::optional<QByteArray> payload = HotBoard::payload(text);
        std::optional<HotBoard> board = payload ? HotBoard::decode(*payload) : std::nullopt;
        if (!board || board->items.isEmpty())
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(board);
    };
    for (auto _ : state)
        once();
    state.counters["ratio"] = ratioToRawParse(HotBoard::payloadFromPage(bytes).value_or(QByteArray()), once);
}

// The floor under any decoder that fills these records: the same records built from strings
// already at hand (each text copied into a new string, as a decoder must) and freed again.
QString copied(const QString& text)
{
    // Copying a QString only shares its buffer; building one from pointer and length allocates and
    // copies the characters, which is the cost to be measured.
    return QString(text.constData(), text.size());
}

std::optional<QString> copied(const std::optional<QString>& text)
{
    return text ? std::optional(copied(*text)) : std::nullopt;
}

// Only the items are rebuilt; the other members of the result keep their defaults.
HotBoard rebuilt(const HotBoard& board)
{
    HotBoard result;
    result.items.reserve(board.items.size());
    for (const HotItem& item : board.items) {
        // Takes over the plain members at once; the texts and lists, which this copy merely
        // shares, are then replaced one by one.
        HotItem copy = item;
        copy.cveID = copied(item.cveID);
        copy.title = copied(item.title);
        // Starting from an empty list drops the shared one, so the loop fills storage of its own.
        copy.domains = QStringList();
        for (const QString& domain : item.domains)
            copy.domains.append(copied(domain));
        copy.reports = QList<Report>();
        copy.reports.reserve(item.reports.size());
        for (const Report& report : item.reports) {
            Report r = report;
            r.id = copied(report.id);
            r.title = copied(report.title);
            r.label = copied(report.label);
            copy.reports.append(std::move(r));
        }
        result.items.append(std::move(copy));
    }
    return result;
}

Pulse rebuilt(const Pulse& pulse)
{
    Pulse result = pulse;
    result.items = QList<PulseItem>();
    result.items.reserve(pulse.items.size());
    for (const PulseItem& item : pulse.items) {
        PulseItem copy = item;
        copy.cveID = copied(item.cveID);
        copy.title = copied(item.title);
        // Built from iterators because a plain QList copy would share the counts instead of
        // copying them.
        copy.hourly = QList<qint64>(item.hourly.constBegin(), item.hourly.constEnd());
        result.items.append(std::move(copy));
    }
    return result;
}

void BM_PulseRecordsOnly(benchmark::State& state)
{
    const QByteArray bytes = pulseDocument(int(state.range(0)));
    const Pulse pulse = Pulse::decode(bytes, decodingTime).value_or(Pulse());
    // The rebuilt record is a temporary that dies at the end of this statement, so freeing it is
    // timed too.
    const auto once = [&] { benchmark::DoNotOptimize(rebuilt(pulse)); };
    for (auto _ : state)
        once();
    state.counters["ratio"] = ratioToRawParse(bytes, once);
}

void BM_HomeRecordsOnly(benchmark::State& state)
{
    const QByteArray payload = HotBoard::payloadFromPage(page(int(state.range(0)))).value_or(QByteArray());
    const HotBoard board = HotBoard::decode(payload).value_or(HotBoard());
    const auto once = [&] { benchmark::DoNotOptimize(rebuilt(board)); };
    for (auto _ : state)
        once();
    state.counters["ratio"] = ratioToRawParse(payload, once);
    // Shows how many items the time covers; 0 means that the board could not be decoded.
    state.counters["items"] = double(board.items.size());
}

} // namespace

// 60 items is a quiet day, 500 the usual list, 5000 and 50 000 show that the cost per item holds.
void documentSizes(benchmark::internal::Benchmark* b)
{
    for (int items : {60, 100, 500, 5000, 50000})
        b->Arg(items);
    b->Unit(benchmark::kMicrosecond);
}

void boardSizes(benchmark::internal::Benchmark* b)
{
    for (int items : {60, 258, 500, 5000, 50000})
        b->Arg(items);
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_PulseRawParse)->Apply(documentSizes);
BENCHMARK(BM_PulseDecode)->Apply(documentSizes)->Complexity(benchmark::oN);
BENCHMARK(BM_PulseDecodeCold)->Apply(documentSizes)->Complexity(benchmark::oN);
BENCHMARK(BM_PulseRecordsOnly)->Arg(100)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomeRawParse)->Apply(boardSizes);
BENCHMARK(BM_HomeCutAndDecode)->Apply(boardSizes)->Complexity(benchmark::oN);
BENCHMARK(BM_HomeCutAndDecodeCold)->Apply(boardSizes)->Complexity(benchmark::oN);
BENCHMARK(BM_HomeCutAndDecodeFromText)->Arg(258)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomeRecordsOnly)->Arg(258)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);

// The decoders run inside programs that keep blocks below a megabyte in the heap and map larger
// ones (ProcessMemory::returnLargeBlocks): measured under the same rule, freeing a large list is
// what it is there, not a consolidation of the heap that the programs never see.
int main(int argc, char** argv)
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

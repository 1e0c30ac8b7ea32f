#include "insight/watchmatch.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

enum class Place
{
    title,
    report,
    repository,
    description
};

// Where a token lies in the text as read.
struct Span
{
    qsizetype start = 0;
    qsizetype length = 0;
};

// Lower-case ASCII letters and digits; zero for every other ASCII character, which separates.
constexpr std::array<char16_t, 128> asciiFold = [] {
    std::array<char16_t, 128> table{};
    for (char16_t c = u'0'; c <= u'9'; ++c)
        table[c] = c;
    for (char16_t c = u'a'; c <= u'z'; ++c)
        table[c] = c;
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        table[c] = char16_t(c - u'A' + u'a');
    return table;
}();

// The same characters numbered 1 to 36, separators 0: three of them index the sieve.
constexpr std::array<quint8, 128> asciiCode = [] {
    std::array<quint8, 128> table{};
    quint8 next = 1;
    for (char16_t c = u'0'; c <= u'9'; ++c)
        table[c] = next++;
    for (char16_t c = u'a'; c <= u'z'; ++c) {
        table[c] = next;
        table[c - u'a' + u'A'] = next++;
    }
    return table;
}();
constexpr std::size_t codeCount = 37;

// The sieve's index of a token starting with the codes `a`, `b`, `c` (0 past its end).
constexpr std::size_t sieveIndex(quint8 a, quint8 b, quint8 c)
{
    return (std::size_t(a) * codeCount + b) * codeCount + (b ? c : 0);
}

// Calls `take(unit)` with the case-folded UTF-16 units of the code point at `i`, or returns
// false when it separates tokens; moves `i` past the code point either way.
template <typename Take>
bool readFolded(const char16_t* p, qsizetype n, qsizetype& i, bool& sawMark, Take&& take)
{
    const char16_t unit = p[i++];
    if (unit < 0x80) {
        const char16_t c = asciiFold[unit];
        if (c == 0)
            return false;
        take(c);
        return true;
    }
    char32_t c = unit;
    if (QChar::isHighSurrogate(unit) && i < n && QChar::isLowSurrogate(p[i]))
        c = QChar::surrogateToUcs4(unit, p[i++]);
    const bool mark = QChar::isMark(c);
    if (!mark && !QChar::isLetterOrNumber(c))
        return false;
    sawMark = sawMark || mark;
    const char32_t f = QChar::toCaseFolded(c);
    if (QChar::requiresSurrogates(f)) {
        take(QChar::highSurrogate(f));
        take(QChar::lowSurrogate(f));
    } else {
        take(char16_t(f));
    }
    return true;
}

// The tokens of any text, one character at a time; false when it holds a combining mark, so
// that the caller reads its composed form instead (an accent may come composed or as a mark
// after its letter).
bool tokenizeAny(QStringView text, std::vector<Span>& tokens)
{
    tokens.clear();
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();
    bool sawMark = false;
    for (qsizetype i = 0; i < n;) {
        const qsizetype start = i;
        qsizetype end = start;
        bool any = false;
        while (i < n && readFolded(p, n, i, sawMark, [&any](char16_t) { any = true; }))
            end = i;
        if (any)
            tokens.push_back(Span{start, end - start});
    }
    return !sawMark;
}

void fold(QStringView token, std::u16string& folded)
{
    folded.clear();
    bool sawMark = false;
    for (qsizetype i = 0; i < token.size();)
        readFolded(token.utf16(), token.size(), i, sawMark, [&folded](char16_t c) { folded.push_back(c); });
}

// The bitmap of the characters of an ASCII text that belong to tokens, built without a branch
// per character; false when the text is not ASCII.
bool asciiBitmap(QStringView text, std::vector<quint64>& bits)
{
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();
    bits.resize(std::size_t((n + 63) / 64));
    char16_t all = 0;
    for (qsizetype base = 0; base < n; base += 64) {
        const qsizetype count = std::min<qsizetype>(64, n - base);
        quint64 word = 0;
        for (qsizetype j = 0; j < count; ++j) {
            const char16_t unit = p[base + j];
            all |= unit;
            word |= quint64(asciiFold[unit & 0x7F] != 0) << j;
        }
        bits[std::size_t(base >> 6)] = word;
    }
    return all < 0x80;
}

// The first position from `i` whose bit is `set`, or `n`.
qsizetype nextBit(const std::vector<quint64>& bits, qsizetype i, qsizetype n, bool set)
{
    while (i < n) {
        quint64 word = bits[std::size_t(i >> 6)];
        if (!set)
            word = ~word;
        word &= ~quint64(0) << (i & 63);
        if (word)
            return std::min(n, (i & ~qsizetype(63)) + qCountTrailingZeroBits(word));
        i = (i & ~qsizetype(63)) + 64;
    }
    return n;
}

bool asciiTokenIs(const char16_t* p, qsizetype start, qsizetype end, const std::u16string& folded)
{
    if (end - start != qsizetype(folded.size()))
        return false;
    for (qsizetype i = start; i < end; ++i) {
        if (asciiFold[p[i]] != folded[std::size_t(i - start)])
            return false;
    }
    return true;
}

} // namespace

struct WatchMatcher::Prepared
{
    QStringList words;
    std::vector<std::vector<std::u16string>> tokens; // per word, case-folded
    std::unordered_map<std::u16string_view, std::vector<int>> byFirstToken;
    // Nearly every token of a text starts no word: the sieve says so from its first three
    // characters, and only the rest are looked up.
    std::bitset<codeCount * codeCount * codeCount> sieve;
};

struct WatchMatcher::Scratch
{
    std::vector<Span> tokens;
    std::vector<quint64> bits;
    QString composed;
    std::u16string folded;
    std::u16string later;
    std::vector<int> slot;       // per word: its hit's index in `hits`, or -1
    std::vector<int> lastReport; // per word: the last report counted
    std::vector<int> touched;    // words with a hit
    std::vector<WatchHit> hits;

    explicit Scratch(std::size_t wordCount) : slot(wordCount, -1), lastReport(wordCount, -1) {}

    void find(const WatchMatcher::Prepared& prepared, QStringView text, Place place, int report)
    {
        if (text.isEmpty())
            return;
        if (asciiBitmap(text, bits))
            findInAscii(prepared, text, place, report);
        else
            findInAny(prepared, text, place, report);
    }

    // Visits the first character of each token, a run of set bits, straight from the bitmap.
    void findInAscii(const WatchMatcher::Prepared& prepared, QStringView text, Place place, int report)
    {
        const char16_t* p = text.utf16();
        const qsizetype n = text.size();
        quint64 carry = 0;
        for (std::size_t b = 0; b < bits.size(); ++b) {
            const quint64 part = bits[b];
            quint64 starts = part & ~((part << 1) | carry);
            carry = part >> 63;
            while (starts) {
                const qsizetype at = qsizetype(b * 64) + qCountTrailingZeroBits(starts);
                starts &= starts - 1;
                const quint8 second = at + 1 < n ? asciiCode[p[at + 1]] : 0;
                const quint8 third = at + 2 < n ? asciiCode[p[at + 2]] : 0;
                if (prepared.sieve.test(sieveIndex(asciiCode[p[at]], second, third)))
                    lookUpAscii(prepared, p, n, at, place, report);
            }
        }
    }

    void lookUpAscii(const WatchMatcher::Prepared& prepared, const char16_t* p, qsizetype n, qsizetype at,
                     Place place, int report)
    {
        const qsizetype end = nextBit(bits, at, n, false);
        folded.clear();
        for (qsizetype i = at; i < end; ++i)
            folded.push_back(asciiFold[p[i]]);
        const auto found = prepared.byFirstToken.find(std::u16string_view(folded));
        if (found == prepared.byFirstToken.end())
            return;
        for (int w : found->second) {
            const std::vector<std::u16string>& wanted = prepared.tokens[std::size_t(w)];
            bool whole = true;
            qsizetype from = end;
            for (std::size_t k = 1; k < wanted.size() && whole; ++k) {
                const qsizetype start = nextBit(bits, from, n, true);
                from = nextBit(bits, start, n, false);
                whole = start < n && asciiTokenIs(p, start, from, wanted[k]);
            }
            if (whole)
                record(prepared, w, place, report);
        }
    }

    void findInAny(const WatchMatcher::Prepared& prepared, QStringView text, Place place, int report)
    {
        if (!tokenizeAny(text, tokens)) {
            composed = text.toString().normalized(QString::NormalizationForm_C);
            text = composed;
            tokenizeAny(text, tokens);
        }
        auto token = [&](std::size_t t) { return text.sliced(tokens[t].start, tokens[t].length); };
        for (std::size_t t = 0; t < tokens.size(); ++t) {
            fold(token(t), folded);
            const auto found = prepared.byFirstToken.find(std::u16string_view(folded));
            if (found == prepared.byFirstToken.end())
                continue;
            for (int w : found->second) {
                const std::vector<std::u16string>& wanted = prepared.tokens[std::size_t(w)];
                bool whole = t + wanted.size() <= tokens.size();
                for (std::size_t k = 1; k < wanted.size() && whole; ++k) {
                    fold(token(t + k), later);
                    whole = later == wanted[k];
                }
                if (whole)
                    record(prepared, w, place, report);
            }
        }
    }

    void record(const WatchMatcher::Prepared& prepared, int w, Place place, int report)
    {
        int& index = slot[std::size_t(w)];
        if (index < 0) {
            index = int(hits.size());
            hits.push_back(WatchHit{prepared.words.at(w)});
            touched.push_back(w);
        }
        WatchHit& hit = hits[std::size_t(index)];
        switch (place) {
        case Place::title:
            hit.inTitle = true;
            break;
        case Place::report:
            if (lastReport[std::size_t(w)] != report) {
                lastReport[std::size_t(w)] = report;
                ++hit.reports;
            }
            break;
        case Place::repository:
            hit.inRepository = true;
            break;
        case Place::description:
            hit.inDescription = true;
            break;
        }
    }

    // The hits found since the last take, in watch-list order; ready for the next entry.
    WatchMatch take()
    {
        WatchMatch result;
        if (touched.empty())
            return result;
        std::sort(touched.begin(), touched.end());
        result.hits.reserve(qsizetype(touched.size()));
        for (int w : touched) {
            result.hits.append(std::move(hits[std::size_t(slot[std::size_t(w)])]));
            slot[std::size_t(w)] = -1;
            lastReport[std::size_t(w)] = -1;
        }
        touched.clear();
        hits.clear();
        return result;
    }

    WatchMatch match(const WatchMatcher::Prepared& prepared, const TrendingCVE& cve)
    {
        // Both sources' titles: the one shown is the longer, and either names the product.
        const QString* pulseTitle = cve.pulse ? &cve.pulse->title : nullptr;
        if (pulseTitle)
            find(prepared, *pulseTitle, Place::title, -1);
        if (cve.board && (!pulseTitle || cve.board->title != *pulseTitle))
            find(prepared, cve.board->title, Place::title, -1);
        if (cve.board) {
            int index = 0;
            for (const Report& report : cve.board->reports) {
                if (report.title)
                    find(prepared, *report.title, Place::report, index);
                ++index;
            }
        }
        return take();
    }
};

QStringList WatchMatch::words() const
{
    QStringList result;
    result.reserve(hits.size());
    for (const WatchHit& hit : hits)
        result.append(hit.word);
    return result;
}

WatchMatcher::WatchMatcher() : WatchMatcher(QStringList()) {}

WatchMatcher::WatchMatcher(const QStringList& words)
{
    auto prepared = std::make_shared<Prepared>();
    std::vector<Span> spans;
    for (const QString& word : words) {
        const QString composed = word.normalized(QString::NormalizationForm_C);
        tokenizeAny(composed, spans);
        if (spans.empty())
            continue;
        std::vector<std::u16string> tokens;
        for (const Span& span : spans) {
            tokens.emplace_back();
            fold(QStringView(composed).sliced(span.start, span.length), tokens.back());
        }
        prepared->words.append(word);
        prepared->tokens.push_back(std::move(tokens));
    }
    // The map's keys view the word tokens, which no longer move.
    for (std::size_t w = 0; w < prepared->tokens.size(); ++w) {
        const std::u16string& first = prepared->tokens[w].front();
        prepared->byFirstToken[std::u16string_view(first)].push_back(int(w));
        auto code = [&first](std::size_t i) -> quint8 {
            return i < first.size() && first[i] < 0x80 ? asciiCode[first[i]] : 0;
        };
        // A token outside ASCII never starts in an ASCII text, and other texts skip the sieve.
        if (std::all_of(first.begin(), first.end(), [](char16_t c) { return c < 0x80; }))
            prepared->sieve.set(sieveIndex(code(0), code(1), code(2)));
    }
    m_prepared = std::move(prepared);
}

bool WatchMatcher::isEmpty() const
{
    return m_prepared->words.isEmpty();
}

const QStringList& WatchMatcher::words() const
{
    return m_prepared->words;
}

WatchMatch WatchMatcher::match(const TrendingCVE& cve) const
{
    if (isEmpty())
        return {};
    Scratch scratch(m_prepared->tokens.size());
    return scratch.match(*m_prepared, cve);
}

WatchMatch WatchMatcher::match(const TVIRecord& record) const
{
    if (isEmpty())
        return {};
    Scratch scratch(m_prepared->tokens.size());
    scratch.find(*m_prepared, record.title, Place::title, -1);
    if (record.repoName)
        scratch.find(*m_prepared, *record.repoName, Place::repository, -1);
    scratch.find(*m_prepared, record.description, Place::description, -1);
    return scratch.take();
}

QHash<QString, WatchMatch> WatchMatcher::matchAll(const QList<TrendingCVE>& cves) const
{
    QHash<QString, WatchMatch> result;
    if (isEmpty())
        return result;
    // A long list is read in parts on up to four cores: each text is read once, and one core
    // alone spends most of a long list waiting for memory. A short one is not worth a thread.
    constexpr qsizetype itemsPerPart = 8192;
    const qsizetype cores = std::clamp<qsizetype>(qsizetype(std::thread::hardware_concurrency()), 1, 4);
    const qsizetype parts = std::clamp<qsizetype>(cves.size() / itemsPerPart, 1, cores);
    std::vector<std::vector<std::pair<QString, WatchMatch>>> found(static_cast<std::size_t>(parts));
    const auto matchPart = [this, &cves, &found, parts](qsizetype part) {
        Scratch scratch(m_prepared->tokens.size());
        std::vector<std::pair<QString, WatchMatch>>& into = found[std::size_t(part)];
        const qsizetype end = cves.size() * (part + 1) / parts;
        for (qsizetype i = cves.size() * part / parts; i < end; ++i) {
            const TrendingCVE& cve = cves.at(i);
            WatchMatch match = scratch.match(*m_prepared, cve);
            if (!match.isEmpty())
                into.emplace_back(cve.cveID, std::move(match));
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (qsizetype part = 1; part < parts; ++part)
            helpers.emplace_back(matchPart, part);
        matchPart(0);
    }
    qsizetype total = 0;
    for (const auto& part : found)
        total += qsizetype(part.size());
    result.reserve(total);
    for (auto& part : found) {
        for (auto& [id, match] : part)
            result.insert(id, std::move(match));
    }
    return result;
}

bool WatchMatcher::occursIn(QStringView word, QStringView text)
{
    const WatchMatcher matcher(QStringList{word.toString()});
    if (matcher.isEmpty())
        return false;
    Scratch scratch(1);
    scratch.find(*matcher.m_prepared, text, Place::title, -1);
    return !scratch.take().isEmpty();
}

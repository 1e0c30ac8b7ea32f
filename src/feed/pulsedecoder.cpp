/*
 * Turns the JSON of a pulse into a Pulse: its time, a series of points, its items and two lists of
 * TVI records. Pulse::decode opens a workspace, looks up the root's known keys and passes
 * decodePoint, decodeItem and decodeTVI to the list readers. Those decoders give nothing for an
 * object without a usable time or identifier, while other bad fields take a default or stay
 * absent. The pulse fails as a whole when its root is unreadable, "items" is no array or
 * complete() reports a broken piece.
 */
#include "dates.h"
#include "decoding.h"
#include "textutil.h"

#include <algorithm>

namespace Decoding {

std::optional<QString> cveID(const Field::element* value)
{
    std::string_view s;
    // JSON null fails get_string() as a number does, so a missing, null or wrongly typed value all
    // end here.
    if (!value || value->get_string().get(s) != simdjson::SUCCESS)
        return std::nullopt;
    // The service writes identifiers as they are kept: "CVE-", four digits, "-", four to nineteen
    // digits. Those become their text at once; anything else is normalised as typed text is.
    const auto digits = [&s](size_t from, size_t to) {
        return std::all_of(s.begin() + from, s.begin() + to, [](char c) { return c >= '0' && c <= '9'; });
    };
    // The size test comes first because s[8] and digits(4, 8) rely on it. The prefix through the
    // second hyphen takes 9 bytes, so 13 is 9 + 4 and 28 is 9 + 19: "CVE-2024-12345" has 14 bytes,
    // with digits at 4 to 7 and 9 to 13.
    if (s.size() >= 13 && s.size() <= 28 && s.starts_with("CVE-") && s[8] == '-' && digits(4, 8) &&
        digits(9, s.size()))
        return text(s);
    return CVEID::normalized(text(s));
}

Severity severity(const Field::element* value)
{
    std::string_view s;
    if (!value || value->get_string().get(s) != simdjson::SUCCESS)
        return Severity::unknown;
    // The raw values are short ASCII words; compare without building a string when we can.
    if (Text::isAscii(s)) {
        // Blanks are cut by moving two indices, so " High " leaves begin 1 and end 5. Text of
        // blanks alone leaves size 0, which matches no word and ends as unknown.
        size_t begin = 0, end = s.size();
        while (begin < end && (s[begin] == ' ' || s[begin] == '\t'))
            ++begin;
        while (end > begin && (s[end - 1] == ' ' || s[end - 1] == '\t'))
            --end;
        char lower[9];
        const size_t size = end - begin;
        // The longest word, "critical", has 8 letters, so longer text cannot match; leaving here
        // also keeps the loop below inside `lower`.
        if (size > sizeof lower)
            return Severity::unknown;
        for (size_t i = 0; i < size; ++i) {
            const char c = s[begin + i];
            lower[i] = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
        }
        const std::string_view word(lower, size);
        if (word == "critical")
            return Severity::critical;
        if (word == "high")
            return Severity::high;
        if (word == "medium")
            return Severity::medium;
        if (word == "low")
            return Severity::low;
        return Severity::unknown;
    }
    const QString text = Text::trimmedBlanks(Text::fromUtf8(s)).toString().toLower();
    return SeverityText::fromRawValue(text).value_or(Severity::unknown);
}

} // namespace Decoding

namespace {

// The enumerators index pointKeys, so both must keep the same order: a swap still compiles but
// reads one field under the other's name. The same holds for the other key enums and their arrays.
enum PointKey
{
    pT,
    pTotal
};
constexpr std::array<std::string_view, 2> pointKeys{"t", "total"};

std::optional<PulsePoint> decodePoint(const Read::Object& o)
{
    const Decoding::Fields f(o, pointKeys);
    const std::optional<Time> t = Field::timeText(f[pT]);
    if (!t)
        return std::nullopt; // "no time"
    // Only a JSON integer within 64 bits counts: 3.5, "3" and -3 all become 0, and the point is
    // kept.
    return PulsePoint{*t, std::max<qint64>(Field::wholeNumber(f[pTotal], 0), 0)};
}

enum ItemKey
{
    iID,
    iTitle,
    iSeverity,
    iCVSS,
    iKEV,
    iSignals,
    iRecent,
    iBaseline,
    iTrend,
    iNew,
    iHourly,
    iURL
};
constexpr std::array<std::string_view, 12> itemKeys{"cve_id", "title",       "severity", "cvss",
                                                    "in_kev", "signals_24h", "recent",   "baseline",
                                                    "trend",  "is_new",      "hourly",   "url"};

std::optional<PulseItem> decodeItem(const Read::Object& o)
{
    const Decoding::Fields f(o, itemKeys);
    // An identifier of any other shape (a bidi control after it, 14 digits of year) is no CVE.
    std::optional<QString> id = Decoding::cveID(f[iID]);
    if (!id)
        return std::nullopt;
    PulseItem item;
    item.cveID = std::move(*id);
    item.title = Field::text(f[iTitle], QString());
    item.severity = Decoding::severity(f[iSeverity]);
    // The score may come as a number or as a string spelling one, so 9.8 and "9.8" both arrive as
    // the same double.
    item.cvss = Decoding::cvss(Field::number(f[iCVSS]));
    item.inKEV = Field::flag(f[iKEV], false);
    // A negative count is no count: it takes the default, as a count the service left out does.
    item.signals24h = std::max<qint64>(Field::wholeNumber(f[iSignals], 0), 0);
    item.recent = std::max<qint64>(Field::wholeNumber(f[iRecent], 0), 0);
    item.baseline = std::max<qint64>(Field::wholeNumber(f[iBaseline], 0), 0);
    // Clamping happens in 64 bits, before the narrowing to int: 4294967297 becomes 2, where
    // narrowing first would make it 1.
    item.momentum = Momentum(int(std::clamp<qint64>(Field::wholeNumber(f[iTrend], 0), -2, 2)));
    item.isNew = Field::flag(f[iNew], false);
    // One element that is no integer empties the whole list, while a negative one only becomes 0
    // and the others keep their positions: [3, null, 4] gives [], [3, -1, 4] gives [3, 0, 4].
    item.hourly = Field::wholeNumbers(f[iHourly], {});
    // The const iterators matter: the writing loop calls the non-const begin(), which detaches a
    // shared list, so it runs only when there is a value to change.
    if (std::any_of(item.hourly.cbegin(), item.hourly.cend(), [](qint64 n) { return n < 0; })) {
        for (qint64& n : item.hourly)
            n = std::max<qint64>(n, 0);
    }
    item.url = Field::url(f[iURL]);
    return item;
}

enum TVIKey
{
    tID,
    tTier,
    tTitle,
    tDescription,
    tRepo,
    tDetected,
    tURL
};
constexpr std::array<std::string_view, 7> tviKeys{"tvi_id",    "tier",        "title", "description",
                                                  "repo_name", "detected_at", "url"};

std::optional<TVIRecord> decodeTVI(const Read::Object& o)
{
    const Decoding::Fields f(o, tviKeys);
    std::optional<QString> id = Field::requiredText(f[tID]);
    if (!id)
        return std::nullopt;
    TVIRecord record;
    record.tviID = std::move(*id);
    record.tier = Field::text(f[tTier], QString()).toUpper();
    // The fallback reads record.tviID, which must therefore be set first; `id` has been moved from
    // by now. A title that is present but empty stays empty.
    record.title = Field::text(f[tTitle], record.tviID);
    record.description = Field::text(f[tDescription], QString());
    record.repoName = Field::optionalText(f[tRepo]);
    // An empty name counts as absent, so a repoName that is set is never empty.
    if (record.repoName && record.repoName->isEmpty())
        record.repoName.reset();
    record.detectedAt = Field::timeText(f[tDetected]);
    record.url = Field::url(f[tURL]);
    return record;
}

enum PulseKey
{
    dAsOf,
    dRecentHours,
    dSeries,
    dItems,
    dFromYesterday,
    dTVI,
    dTVIEvents
};
constexpr std::array<std::string_view, 7> pulseKeys{"as_of",          "recent_hours", "series",    "items",
                                                    "from_yesterday", "tvi",          "tvi_events"};

} // namespace

std::optional<Pulse> Pulse::decode(QByteArrayView json, Time now)
{
    // Makes the pulse buffers the active ones until the function returns. The elements read below
    // live in that parser, so the workspace must outlive them.
    const Decoding::Workspace workspace(Decoding::Document::pulse, json.size());
    // In a document of 1 MiB or more, "items" may be cut out to be parsed in pieces, with an empty
    // array left in its place; the is_array() test below still holds then.
    const std::optional<Read::Object> root = workspace.root(json, {"items"});
    if (!root)
        return std::nullopt;
    const Decoding::Fields f(*root, pulseKeys);
    if (!f[dItems] || !f[dItems]->is_array())
        return std::nullopt;
    Pulse pulse;
    const std::optional<Time> asOf = Field::timeText(f[dAsOf]);
    pulse.asOf = asOf.value_or(now);
    // Lets a caller tell a time the service sent from `now` standing in for it.
    pulse.asOfKnown = asOf.has_value();
    pulse.recentHours = Field::wholeNumber(f[dRecentHours], 6);
    // A negative span takes the same default as a missing one; zero is kept.
    if (pulse.recentHours < 0)
        pulse.recentHours = 6;
    pulse.series = Decoding::lossyObjects<PulsePoint>(f[dSeries], decodePoint);
    // The name must be the one given to root(), since the pieces of a cut list are kept under it.
    pulse.items = workspace.objects<PulseItem>("items", f[dItems], decodeItem);
    pulse.fromYesterday = Field::flag(f[dFromYesterday], false);
    pulse.tvi = Decoding::lossyObjects<TVIRecord>(f[dTVI], decodeTVI);
    pulse.tviEvents = Decoding::lossyObjects<TVIRecord>(f[dTVIEvents], decodeTVI);
    // A piece's syntax errors show only when it is parsed, so this has to follow the reading of
    // the items. It also parses a cut list nobody has read, and one broken piece rejects the whole
    // pulse instead of returning a shortened list.
    if (!workspace.complete())
        return std::nullopt;
    return pulse;
}

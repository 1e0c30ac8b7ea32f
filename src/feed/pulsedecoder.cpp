#include "decoding.h"
#include "textutil.h"

#include <algorithm>

namespace Decoding {

Severity severity(const Read::Object& object, std::string_view key)
{
    simdjson::dom::element value;
    std::string_view s;
    if (object.at_key(key).get(value) != simdjson::SUCCESS || value.get_string().get(s) != simdjson::SUCCESS)
        return Severity::unknown;
    // The raw values are short ASCII words; compare without building a string when we can.
    if (Text::isAscii(s)) {
        size_t begin = 0, end = s.size();
        while (begin < end && (s[begin] == ' ' || s[begin] == '\t'))
            ++begin;
        while (end > begin && (s[end - 1] == ' ' || s[end - 1] == '\t'))
            --end;
        char lower[9];
        const size_t size = end - begin;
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

simdjson::dom::parser& parser()
{
    thread_local simdjson::dom::parser instance;
    return instance;
}

} // namespace Decoding

namespace {

std::optional<PulsePoint> decodePoint(const Read::Object& o)
{
    const std::optional<Time> t = Read::timeText(o, "t");
    if (!t)
        return std::nullopt; // "no time"
    return PulsePoint{*t, Read::wholeNumber(o, "total", 0)};
}

std::optional<PulseItem> decodeItem(const Read::Object& o)
{
    std::optional<QString> id = Read::requiredText(o, "cve_id");
    if (!id)
        return std::nullopt;
    PulseItem item;
    item.cveID = id->toUpper();
    item.title = Read::text(o, "title", QString());
    item.severity = Decoding::severity(o, "severity");
    item.cvss = Read::number(o, "cvss");
    item.inKEV = Read::flag(o, "in_kev", false);
    item.signals24h = Read::wholeNumber(o, "signals_24h", 0);
    item.recent = Read::wholeNumber(o, "recent", 0);
    item.baseline = Read::wholeNumber(o, "baseline", 0);
    item.momentum = Momentum(int(std::clamp<qint64>(Read::wholeNumber(o, "trend", 0), -2, 2)));
    item.isNew = Read::flag(o, "is_new", false);
    item.hourly = Read::wholeNumbers(o, "hourly", {});
    item.url = Read::url(o, "url");
    return item;
}

std::optional<TVIRecord> decodeTVI(const Read::Object& o)
{
    std::optional<QString> id = Read::requiredText(o, "tvi_id");
    if (!id)
        return std::nullopt;
    TVIRecord record;
    record.tviID = std::move(*id);
    record.tier = Read::text(o, "tier", QString()).toUpper();
    record.title = Read::text(o, "title", record.tviID);
    record.description = Read::text(o, "description", QString());
    record.repoName = Read::optionalText(o, "repo_name");
    if (record.repoName && record.repoName->isEmpty())
        record.repoName.reset();
    record.detectedAt = Read::timeText(o, "detected_at");
    record.url = Read::url(o, "url");
    return record;
}

} // namespace

std::optional<Pulse> Pulse::decode(QByteArrayView json, Time now)
{
    const std::optional<Read::Object> root = Read::topLevelObject(Decoding::parser(), json);
    if (!root)
        return std::nullopt;
    const Read::Object& o = *root;
    Pulse pulse;
    pulse.asOf = Read::timeText(o, "as_of").value_or(now);
    pulse.recentHours = Read::wholeNumber(o, "recent_hours", 6);
    pulse.series = Decoding::lossyObjects<PulsePoint>(o, "series", decodePoint);
    pulse.items = Decoding::lossyObjects<PulseItem>(o, "items", decodeItem);
    pulse.fromYesterday = Read::flag(o, "from_yesterday", false);
    pulse.tvi = Decoding::lossyObjects<TVIRecord>(o, "tvi", decodeTVI);
    pulse.tviEvents = Decoding::lossyObjects<TVIRecord>(o, "tvi_events", decodeTVI);
    return pulse;
}

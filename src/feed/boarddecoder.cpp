/*
 * Decodes the JSON of a hot board and cuts that JSON out of an HTML page. `HotBoard::decode` opens
 * the root object and passes `decodeHotItem` for the entries of its list, which in turn passes
 * `decodeReport` for the reports nested in an entry; both give nothing for an entry they cannot
 * identify. `payload` and `payloadFromPage` find the JSON by the same marker and trim it alike,
 * one on UTF-16 text and the other on raw UTF-8 bytes, so a change to one belongs in the other
 * too.
 */
#include "dates.h"
#include "decoding.h"
#include "textutil.h"

namespace {

// ASCII case-insensitive equality with a lower-case word; other text goes through Unicode folding.
bool equalsLower(std::string_view text, std::string_view lowerWord)
{
    // This comes before the length check because folding can change the byte count: the Kelvin
    // sign takes three bytes yet lowers to a plain `k`.
    if (!Text::isAscii(text))
        return Text::fromUtf8(text).toLower() == QLatin1String(lowerWord.data(), qsizetype(lowerWord.size()));
    if (text.size() != lowerWord.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Only `text` is lowered, so a capital in `lowerWord` could never match here.
        if (((c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c) != lowerWord[i])
            return false;
    }
    return true;
}

bool isSocialSource(std::string_view source)
{
    for (std::string_view social : {"reddit", "hn", "x", "bluesky", "mastodon"}) {
        if (equalsLower(source, social))
            return true;
    }
    return false;
}

// Turns an empty string into an absent one, so that later tests for presence, such as the one on
// `report.domain`, need not look for "" as well.
std::optional<QString> nonEmpty(std::optional<QString> text)
{
    if (text && text->isEmpty())
        return std::nullopt;
    return text;
}

// Is `host` (without "www.") the domain `named` or one of its subdomains?
bool contains(QStringView named, QStringView host)
{
    named = named.trimmed();
    if (named.endsWith(u'.'))
        named.chop(1);
    if (named.startsWith(u"www.", Qt::CaseInsensitive))
        named = named.sliced(4);
    // An empty name would be a suffix of every host. The size check also keeps the index in the
    // return below from going negative.
    if (named.isEmpty() || host.size() < named.size() || !host.endsWith(named, Qt::CaseInsensitive))
        return false;
    // The suffix must start at a label boundary. For `example.com`, the host `news.example.com`
    // has a dot at index 16 - 11 - 1 = 4 and passes; `badexample.com` has a `d` at index 2 and
    // fails.
    return host.size() == named.size() || host[host.size() - named.size() - 1] == u'.';
}

// These values index the fields looked up with `reportKeys`, so both lists must keep the same
// order.
enum ReportKey
{
    rID,
    rKind,
    rSource,
    rSourceID,
    rTitle,
    rURL,
    rDomain,
    rLabel,
    rPublished
};
constexpr std::array<std::string_view, 9> reportKeys{"id",  "kind",   "source", "source_id",   "title",
                                                     "url", "domain", "label",  "published_at"};

std::optional<Report> decodeReport(const Read::Object& o)
{
    const Decoding::Fields f(o, reportKeys);
    const std::optional<std::string_view> source = Field::optionalBytes(f[rSource]);
    const std::optional<std::string_view> sourceID = Field::optionalBytes(f[rSourceID]);
    std::optional<QString> id = Field::optionalText(f[rID]);
    const Decoding::Link* link = Field::link(f[rURL]);

    Report report;
    if (link)
        report.url = link->url;
    if (id) {
        report.id = std::move(*id);
    } else if (sourceID) {
        // The source is part of the identity: source `hn` with id `42` gives `hn/42`. Without a
        // source the result is `/42`.
        std::string joined(source.value_or(std::string_view()));
        joined += '/';
        joined += *sourceID;
        report.id = Decoding::text(joined);
    } else if (report.url) {
        report.id = report.url->toString(QUrl::FullyEncoded);
    } else {
        return std::nullopt; // "report without an identity"
    }

    // A recognised kind wins over the source. A missing or unknown one falls back to it: `reddit`
    // makes a post, while any unlisted source, or none, makes a link.
    const std::optional<std::string_view> kind = Field::optionalBytes(f[rKind]);
    if (kind && equalsLower(*kind, "link"))
        report.kind = Report::Kind::link;
    else if (kind && equalsLower(*kind, "post"))
        report.kind = Report::Kind::post;
    else
        report.kind = source && isSocialSource(*source) ? Report::Kind::post : Report::Kind::link;

    report.title = nonEmpty(Field::optionalText(f[rTitle]));
    // The row names where its link goes: the service's domain only when the link stays inside
    // it, else the link's own host.
    report.domain = nonEmpty(Field::optionalText(f[rDomain]));
    // With `example.com` given, a link to `blog.example.com` keeps it and a link to `other.org`
    // replaces it. A link whose own domain is absent clears the field.
    if (link && link->url && !(report.domain && link->domain && contains(*report.domain, *link->domain)))
        report.domain = link->domain;
    report.label = nonEmpty(Field::optionalText(f[rLabel]));
    report.publishedAt = Field::timeText(f[rPublished]);
    return report;
}

enum ItemKey
{
    iID,
    iTitle,
    iHeat,
    iReports,
    iSources,
    iPosts,
    iMentions,
    iLinks,
    iHotTopic,
    iSeverity,
    iCVSS,
    iThreat,
    iEPSS,
    iKEV,
    iCode,
    iDomains,
    iLastSeen,
    iReportList
};
// Same order as `ItemKey`. A name left out here would still compile, leaving the last slot empty
// and shifting the fields after the gap.
constexpr std::array<std::string_view, 18> itemKeys{"cve_id",
                                                    "title",
                                                    "heat",
                                                    "reports_today",
                                                    "sources_today",
                                                    "social_posts_today",
                                                    "social_mentions_today",
                                                    "link_count_today",
                                                    "hot_topic",
                                                    "severity",
                                                    "cvss",
                                                    "threat_score",
                                                    "epss",
                                                    "in_kev",
                                                    "code_count",
                                                    "domains",
                                                    "last_seen",
                                                    "reports"};

std::optional<HotItem> decodeHotItem(const Read::Object& o)
{
    const Decoding::Fields f(o, itemKeys);
    // An identifier of any other shape (a bidi control after it, 14 digits of year) is no CVE.
    std::optional<QString> id = Decoding::cveID(f[iID]);
    if (!id)
        return std::nullopt;
    HotItem item;
    item.cveID = std::move(*id);
    item.title = Field::text(f[iTitle], QString());
    item.heat = Field::integer(f[iHeat]);
    // For these counts a missing value reads as 0. `codeCount` below skips this helper and so can
    // stay absent.
    const auto count = [](const Field::element* value) {
        return Decoding::count(Field::integer(value)).value_or(0);
    };
    item.referencesToday = count(f[iReports]);
    item.sourcesToday = count(f[iSources]);
    // The mentions figure stands in only when no posts count could be read; a posts count of 0
    // that was read is kept.
    std::optional<qint64> posts = Decoding::count(Field::integer(f[iPosts]));
    if (!posts)
        posts = Decoding::count(Field::integer(f[iMentions]));
    item.postsToday = posts.value_or(0);
    item.linksToday = count(f[iLinks]);
    item.hotTopic = Field::flag(f[iHotTopic], false);
    item.severity = Decoding::severity(f[iSeverity]);
    item.cvss = Decoding::cvss(Field::number(f[iCVSS]));
    item.threatScore = Field::integer(f[iThreat]).value_or(0);
    // EPSS is a probability, hence the bounds 0 and 1.
    item.epss = Decoding::within(Field::number(f[iEPSS]), 0, 1);
    item.inKEV = Field::flag(f[iKEV], false);
    item.codeCount = Decoding::count(Field::integer(f[iCode]));
    item.domains = Field::texts(f[iDomains], {});
    item.lastSeen = Field::timeText(f[iLastSeen]);
    item.reports = Decoding::lossyObjects<Report>(f[iReportList], decodeReport);
    return item;
}

enum BoardKey
{
    bAsOf,
    bDay,
    bItems
};
constexpr std::array<std::string_view, 3> boardKeys{"as_of", "day", "items"};

} // namespace

std::optional<HotBoard> HotBoard::decode(QByteArrayView json)
{
    const Decoding::Workspace workspace(Decoding::Document::board, json.size());
    const std::optional<Read::Object> root = workspace.root(json, {"items"});
    if (!root)
        return std::nullopt;
    const Decoding::Fields f(*root, boardKeys);
    HotBoard board;
    board.asOf = Field::timeText(f[bAsOf]);
    board.day = Field::optionalText(f[bDay]);
    board.items = workspace.objects<HotItem>("items", f[bItems], decodeHotItem);
    // Asked after the items are read, so that trouble met on the way discards the whole board
    // instead of returning part of one.
    if (!workspace.complete())
        return std::nullopt;
    return board;
}

std::optional<QByteArray> HotBoard::payload(QStringView html)
{
    static constexpr QStringView marker = u"id=\"hot-payload\"";
    const qsizetype at = html.indexOf(marker);
    if (at < 0)
        return std::nullopt;
    // Searching on from the marker skips any attributes that follow the id in the same tag.
    const qsizetype tagEnd = html.indexOf(u'>', at + marker.size());
    if (tagEnd < 0)
        return std::nullopt;
    const qsizetype close = html.indexOf(u"</script>", tagEnd + 1);
    if (close < 0)
        return std::nullopt;
    const QStringView inner = html.sliced(tagEnd + 1, close - tagEnd - 1).trimmed();
    if (inner.isEmpty())
        return std::nullopt;
    return inner.toUtf8();
}

namespace {

// Decodes the code point starting at `p` (valid UTF-8) and returns its length in bytes.
int decodeAt(const unsigned char* p, char32_t& c)
{
    // The lead byte alone decides the length, and the bytes after it are read without a bounds
    // check, so `p` must stand at the start of a whole character.
    if (p[0] < 0x80) {
        c = p[0];
        return 1;
    }
    if (p[0] < 0xE0) {
        // For example C2 A0 gives 2 << 6 | 0x20 = 0xA0, the no-break space, which counts as a
        // space when trimming.
        c = char32_t(p[0] & 0x1F) << 6 | (p[1] & 0x3F);
        return 2;
    }
    if (p[0] < 0xF0) {
        c = char32_t(p[0] & 0x0F) << 12 | char32_t(p[1] & 0x3F) << 6 | (p[2] & 0x3F);
        return 3;
    }
    c = char32_t(p[0] & 0x07) << 18 | char32_t(p[1] & 0x3F) << 12 | char32_t(p[2] & 0x3F) << 6 |
        (p[3] & 0x3F);
    return 4;
}

bool isSpace(char32_t c)
{
    return QChar::isSpace(c);
}

} // namespace

std::optional<QByteArray> HotBoard::payloadFromPage(QByteArrayView page)
{
    // Must stay ahead of the trimming: `decodeAt` relies on valid UTF-8.
    if (!simdjson::validate_utf8(page.data(), size_t(page.size())))
        return std::nullopt;
    const std::string_view html(page.data(), size_t(page.size()));
    static constexpr std::string_view marker = "id=\"hot-payload\"";
    const size_t at = html.find(marker);
    if (at == std::string_view::npos)
        return std::nullopt;
    const size_t tagEnd = html.find('>', at + marker.size());
    if (tagEnd == std::string_view::npos)
        return std::nullopt;
    const size_t close = html.find("</script>", tagEnd + 1);
    if (close == std::string_view::npos)
        return std::nullopt;

    // Unsigned, because plain `char` may be signed and bytes from 0x80 up would then compare as
    // negative.
    const auto* bytes = reinterpret_cast<const unsigned char*>(html.data());
    size_t begin = tagEnd + 1, end = close;
    char32_t c = 0;
    while (begin < end) {
        const int length = decodeAt(bytes + begin, c);
        if (!isSpace(c))
            break;
        begin += size_t(length);
    }
    while (end > begin) {
        size_t start = end - 1;
        // Steps back over continuation bytes (top bits 10) to the lead byte. For a trailing E3 80
        // 80, the ideographic space, `start` moves back two bytes and all three are dropped
        // together.
        while (start > begin && (bytes[start] & 0xC0) == 0x80)
            --start;
        decodeAt(bytes + start, c);
        if (!isSpace(c))
            break;
        end = start;
    }
    if (begin == end)
        return std::nullopt;
    // Copies the bytes, so the result does not depend on the lifetime of `page`.
    return QByteArray(html.data() + begin, qsizetype(end - begin));
}

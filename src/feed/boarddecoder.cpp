#include "decoding.h"
#include "textutil.h"

namespace {

bool isSocialSource(QStringView source)
{
    return source == u"reddit" || source == u"hn" || source == u"x" || source == u"bluesky" || source == u"mastodon";
}

std::optional<QString> nonEmpty(std::optional<QString> text)
{
    if (text && text->isEmpty())
        return std::nullopt;
    return text;
}

std::optional<Report> decodeReport(const Read::Object& o)
{
    const std::optional<QString> source = Read::optionalText(o, "source");
    std::optional<QString> sourceID = Read::optionalText(o, "source_id");
    std::optional<QString> id = Read::optionalText(o, "id");

    Report report;
    report.url = Read::url(o, "url");
    if (id)
        report.id = std::move(*id);
    else if (sourceID)
        report.id = source.value_or(QString()) + u'/' + *sourceID;
    else if (report.url)
        report.id = report.url->toString(QUrl::FullyEncoded);
    else
        return std::nullopt; // "report without an identity"

    const std::optional<QString> kind = Read::optionalText(o, "kind");
    if (const std::optional<Report::Kind> explicitKind = kind ? Report::kindFromRawValue(kind->toLower()) : std::nullopt)
        report.kind = *explicitKind;
    else
        report.kind = source && isSocialSource(source->toLower()) ? Report::Kind::post : Report::Kind::link;

    report.title = nonEmpty(Read::optionalText(o, "title"));
    report.domain = nonEmpty(Read::optionalText(o, "domain"));
    if (!report.domain && report.url) {
        QString host = report.url->host(QUrl::FullyDecoded);
        if (host.startsWith(u"www."))
            host.remove(0, 4);
        // A link without a host has no domain; one whose host was just "www." keeps the empty text.
        if (!report.url->host().isEmpty())
            report.domain = std::move(host);
    }
    report.label = nonEmpty(Read::optionalText(o, "label"));
    report.publishedAt = Read::timeText(o, "published_at");
    return report;
}

std::optional<HotItem> decodeHotItem(const Read::Object& o)
{
    std::optional<QString> id = Read::requiredText(o, "cve_id");
    if (!id)
        return std::nullopt;
    HotItem item;
    item.cveID = id->toUpper();
    item.title = Read::text(o, "title", QString());
    item.heat = Read::integer(o, "heat").value_or(0);
    item.referencesToday = Read::integer(o, "reports_today").value_or(0);
    item.sourcesToday = Read::integer(o, "sources_today").value_or(0);
    std::optional<qint64> posts = Read::integer(o, "social_posts_today");
    if (!posts)
        posts = Read::integer(o, "social_mentions_today");
    item.postsToday = posts.value_or(0);
    item.linksToday = Read::integer(o, "link_count_today").value_or(0);
    item.hotTopic = Read::flag(o, "hot_topic", false);
    item.severity = Decoding::severity(o, "severity");
    item.cvss = Read::number(o, "cvss");
    item.threatScore = Read::integer(o, "threat_score").value_or(0);
    item.epss = Read::number(o, "epss").value_or(0);
    item.inKEV = Read::flag(o, "in_kev", false);
    item.codeCount = Read::integer(o, "code_count").value_or(0);
    item.domains = Read::texts(o, "domains", {});
    item.lastSeen = Read::timeText(o, "last_seen");
    item.reports = Decoding::lossyObjects<Report>(o, "reports", decodeReport);
    return item;
}

} // namespace

std::optional<HotBoard> HotBoard::decode(QByteArrayView json)
{
    const std::optional<Read::Object> root = Read::topLevelObject(Decoding::parser(), json);
    if (!root)
        return std::nullopt;
    HotBoard board;
    board.asOf = Read::timeText(*root, "as_of");
    board.day = Read::optionalText(*root, "day");
    board.items = Decoding::lossyObjects<HotItem>(*root, "items", decodeHotItem);
    return board;
}

std::optional<QByteArray> HotBoard::payload(QStringView html)
{
    static constexpr QStringView marker = u"id=\"hot-payload\"";
    const qsizetype at = html.indexOf(marker);
    if (at < 0)
        return std::nullopt;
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
    if (p[0] < 0x80) {
        c = p[0];
        return 1;
    }
    if (p[0] < 0xE0) {
        c = char32_t(p[0] & 0x1F) << 6 | (p[1] & 0x3F);
        return 2;
    }
    if (p[0] < 0xF0) {
        c = char32_t(p[0] & 0x0F) << 12 | char32_t(p[1] & 0x3F) << 6 | (p[2] & 0x3F);
        return 3;
    }
    c = char32_t(p[0] & 0x07) << 18 | char32_t(p[1] & 0x3F) << 12 | char32_t(p[2] & 0x3F) << 6 | (p[3] & 0x3F);
    return 4;
}

bool isSpace(char32_t c)
{
    return QChar::isSpace(c);
}

} // namespace

std::optional<QByteArray> HotBoard::payloadFromPage(QByteArrayView page)
{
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
        while (start > begin && (bytes[start] & 0xC0) == 0x80)
            --start;
        decodeAt(bytes + start, c);
        if (!isSpace(c))
            break;
        end = start;
    }
    if (begin == end)
        return std::nullopt;
    return QByteArray(html.data() + begin, qsizetype(end - begin));
}

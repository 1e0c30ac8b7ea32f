#include "links.h"

#include "vexloconfig.h"

#include <algorithm>
#include <QStringList>
#include <QStringTokenizer>

using namespace Qt::Literals::StringLiterals;

namespace Links {
namespace {

QString withTrailingSlash(QString text)
{
    if (!text.endsWith(u'/'))
        text += u'/';
    return text;
}

QString siteFrom(const QUrl& base)
{
    QUrl url = base.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
    return withTrailingSlash(url.toString(QUrl::FullyEncoded));
}

QString& siteText()
{
    static QString text = siteFrom(QUrl(QString::fromUtf8(VEXLO_DEFAULT_SERVICE_URL)));
    return text;
}

const QString& publisherText()
{
    static const QString text = withTrailingSlash(QString::fromUtf8(VEXLO_PUBLISHER_URL));
    return text;
}

QUrl parse(const QString& text)
{
    return QUrl(text, QUrl::StrictMode);
}

QString trackingSuffix()
{
    return u"?"_s + trackingQuery();
}

// The publisher's address for `section`/`segment`, but only when the segment stays one segment:
// a slash, a dot segment, a query or fragment mark, or an escape would point somewhere else.
std::optional<QUrl> publisherPage(const QString& section, const QString& segment)
{
    if (segment.isEmpty() || segment == u"."_s || segment == u".."_s || segment.contains(u'/') ||
        segment.contains(u'%'))
        return std::nullopt;
    const QUrl url = parse(publisherText() + section + u'/' + segment + trackingSuffix());
    const QString expectedPath = parse(publisherText()).path() + section + u'/' + segment;
    if (!isOpenable(url) || url.path() != expectedPath || url.query() != trackingQuery() || url.hasFragment())
        return std::nullopt;
    return url;
}

// Writing systems that one name combines by nature, each also with Latin: Japanese (Han and
// the two kana), Chinese with Bopomofo, Korean (Han and Hangul). Browsers read these as one.
bool isOneWritingSystem(const QList<QChar::Script>& scripts)
{
    static const QList<QList<QChar::Script>> combined{
        {QChar::Script_Latin, QChar::Script_Han, QChar::Script_Hiragana, QChar::Script_Katakana},
        {QChar::Script_Latin, QChar::Script_Han, QChar::Script_Bopomofo},
        {QChar::Script_Latin, QChar::Script_Han, QChar::Script_Hangul}};
    if (scripts.size() <= 1)
        return true;
    for (const QList<QChar::Script>& allowed : combined) {
        if (std::all_of(scripts.begin(), scripts.end(), [&](QChar::Script s) { return allowed.contains(s); }))
            return true;
    }
    return false;
}

// Digits, hyphens and combining marks belong to no script of their own and join their
// neighbours'; a character of no known script (unassigned, private use) is never taken as one.
// Invisible characters (a joiner, a direction override that shows "moc" as "com") and spaces
// make a label read as something it is not.
bool hasOneScript(QStringView label)
{
    QList<QChar::Script> scripts;
    for (const char32_t c : label.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Format || category == QChar::Other_Control ||
            category == QChar::Separator_Space || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph)
            return false;
        const QChar::Script script = QChar::script(c);
        if (script == QChar::Script_Common || script == QChar::Script_Inherited)
            continue;
        if (script == QChar::Script_Unknown)
            return false;
        if (!scripts.contains(script))
            scripts.append(script);
    }
    return isOneWritingSystem(scripts);
}

bool isASCII(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

QString displayLabel(QStringView label)
{
    // An ASCII label is shown as it stands, unless it is the encoded form of a Unicode one.
    QString unicode = label.toString();
    if (isASCII(label)) {
        if (!label.startsWith(u"xn--", Qt::CaseInsensitive))
            return unicode;
        unicode = QUrl::fromAce(label.toLatin1().toLower(), QUrl::IgnoreIDNWhitelist);
        if (isASCII(unicode))
            return label.toString();
    }
    if (hasOneScript(unicode))
        return unicode;
    const QByteArray ace = QUrl::toAce(unicode, QUrl::IgnoreIDNWhitelist);
    // A label that has no encoded form is no valid name either: its bytes, escaped.
    return QString::fromLatin1(ace.isEmpty() ? QUrl::toPercentEncoding(unicode) : ace);
}

} // namespace

void configure(const QUrl& serviceBase)
{
    if (serviceBase.isValid() && !serviceBase.isRelative())
        siteText() = siteFrom(serviceBase);
}

QUrl site()
{
    return parse(siteText());
}
QUrl subscribe()
{
    return parse(siteText() + u"subscribe"_s);
}
QUrl privacy()
{
    return parse(siteText() + u"privacy"_s);
}
QUrl impressum()
{
    return parse(siteText() + u"impressum"_s);
}
QUrl tarvikHome()
{
    return parse(publisherText() + trackingSuffix());
}
QUrl tviIndex()
{
    return parse(publisherText() + u"tvi"_s + trackingSuffix());
}
QUrl bluesky()
{
    return parse(QString::fromUtf8(VEXLO_BLUESKY_URL));
}
QUrl mastodon()
{
    return parse(QString::fromUtf8(VEXLO_MASTODON_URL));
}
QUrl telegram()
{
    return parse(QString::fromUtf8(VEXLO_TELEGRAM_URL));
}

QString trackingQuery()
{
    // The medium names the platform the visit came from, as the User-Agent does.
#ifdef Q_OS_MACOS
    return u"utm_source=vexlo&utm_medium=ios"_s;
#else
    return u"utm_source=vexlo&utm_medium=linux"_s;
#endif
}

std::optional<QUrl> tarvik(QStringView cveID)
{
    return publisherPage(u"cve"_s, cveID.toString().toUpper());
}

QUrl tarvik(const TVIRecord& record)
{
    return publisherPage(u"tvi"_s, record.tviID).value_or(tviIndex());
}

std::optional<QUrl> logo(QStringView domain)
{
    if (domain.isEmpty() || !domain.isValidUtf16())
        return std::nullopt;
    // The characters a URL path allows unescaped: the unreserved ones and these.
    const QByteArray encoded = QUrl::toPercentEncoding(domain.toString(), "!$&'()*+,;=:@/");
    for (const QByteArray& segment : encoded.split('/')) {
        if (segment == "." || segment == "..")
            return std::nullopt;
    }
    const QUrl url = parse(siteText() + u"logo/"_s + QString::fromLatin1(encoded));
    if (!isOpenable(url))
        return std::nullopt;
    return url;
}

bool isOpenable(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme();
    if (scheme.compare(u"http", Qt::CaseInsensitive) != 0 &&
        scheme.compare(u"https", Qt::CaseInsensitive) != 0)
        return false;
    return url.toEncoded().size() <= maxLinkLength;
}

std::optional<QUrl> openable(const std::optional<QUrl>& url)
{
    if (!url || !isOpenable(*url))
        return std::nullopt;
    return url;
}

QString displayHost(QStringView host)
{
    QStringList labels;
    for (const QStringView label : QStringTokenizer(host, u'.'))
        labels.append(displayLabel(label));
    return labels.join(u'.');
}

QString displayText(const QUrl& url)
{
    const QString text = url.toString();
    const QString host = url.host();
    if (host.isEmpty())
        return text;
    // The text begins with the scheme and the authority; only the host in it is replaced. Qt
    // writes it decoded or encoded by its own list of domains, not by what the name looks like.
    auto bracketed = [&](const QString& h) { return host.contains(u':') ? u'[' + h + u']' : h; };
    const QString start =
        url.scheme() + u"://"_s + (url.userInfo().isEmpty() ? QString() : url.userInfo() + u'@');
    const QString prefix = start + bracketed(host);
    if (!text.startsWith(prefix))
        return url.toString(QUrl::FullyEncoded);
    return start + bracketed(displayHost(host)) + text.mid(prefix.size());
}

} // namespace Links

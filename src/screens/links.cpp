#include "links.h"

#include "vexloconfig.h"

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
    if (!url.isValid() || url.path() != expectedPath || url.query() != trackingQuery() || url.hasFragment())
        return std::nullopt;
    return url;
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
    return u"utm_source=vexlo&utm_medium=ios"_s;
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
    if (!url.isValid())
        return std::nullopt;
    return url;
}

} // namespace Links

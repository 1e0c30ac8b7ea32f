/*
 * Turns addresses of the app's own scheme and of the web into links, and writes the address that
 * opens the changes. In the app's scheme the first word decides: a fixed keyword, then cve or
 * changes, and last a CVE identifier itself. Web addresses count only on a configured host.
 * Whatever fits none of these gives no value.
 */
#include "model/deeplink.h"

#include "feed/dates.h"

#include <QDateTime>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

std::optional<DeepLink> keyword(const QString& key)
{
    if (key.isEmpty() || key == u"today"_s)
        return DeepLink::today();
    if (key == u"map"_s)
        return DeepLink::map();
    if (key == u"saved"_s)
        return DeepLink::saved();
    if (key == u"settings"_s)
        return DeepLink::settings();
    return std::nullopt;
}

std::optional<DeepLink> cveLink(QStringView text)
{
    if (std::optional<QString> id = CVEID::normalized(text))
        return DeepLink::cve(std::move(*id));
    return std::nullopt;
}

bool endsWithHost(const QString& host, const QString& role)
{
    // An unset host role matches nothing, not everything; a match must end on a label boundary
    // so that a look-alike such as "evilvexlo.io" is not taken for the service.
    if (role.isEmpty())
        return false;
    return host == role || (host.endsWith(role) && host.at(host.size() - role.size() - 1) == u'.');
}

} // namespace

QString DeepLink::changesAddress(std::optional<Time> since)
{
    if (!since)
        return u"vexlo://changes"_s;
    // Flooring never names a later moment than the one given: 10:00:00.900 becomes 10:00:00.
    const qint64 seconds = std::chrono::floor<std::chrono::seconds>(*since).time_since_epoch().count();
    return u"vexlo://changes?since="_s +
           QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(u"yyyy-MM-ddTHH:mm:ss'Z'"_s);
}

// Tests the form only, so an address that passes may still give no link in parse.
bool DeepLink::isAddress(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"vexlo"_s || scheme == u"https"_s || scheme == u"http"_s);
}

std::optional<DeepLink> DeepLink::parse(const QUrl& url, const Hosts& hosts)
{
    const QString scheme = url.scheme().toLower();
    if (scheme.isEmpty())
        return std::nullopt;
    QStringList components = url.path(QUrl::FullyDecoded).split(u'/', Qt::SkipEmptyParts);
    const QString host = url.host(QUrl::FullyDecoded).toLower();

    if (scheme == u"vexlo"_s) {
        QString key = host;
        if (key.isEmpty() && !components.isEmpty())
            key = components.takeFirst().toLower();
        if (std::optional<DeepLink> link = keyword(key))
            return link;
        if (key == u"cve"_s)
            return components.isEmpty() ? std::nullopt : cveLink(components.first());
        if (key == u"changes"_s) {
            // A moment that does not read is no moment: the list still opens on its changes.
            const QString since = QUrlQuery(url).queryItemValue(u"since"_s, QUrl::FullyDecoded);
            return changes(since.isEmpty() ? std::nullopt : ISODate::parse(since));
        }
        return cveLink(key);
    }

    if (scheme == u"https"_s || scheme == u"http"_s) {
        if (host.isEmpty())
            return std::nullopt;
        const bool onService = endsWithHost(host, hosts.service.toLower());
        const bool onPublisher = endsWithHost(host, hosts.publisher.toLower());
        if ((onService || onPublisher) && components.size() >= 2 &&
            components.first().toLower() == u"cve"_s) {
            if (std::optional<DeepLink> link = cveLink(components.at(1)))
                return link;
        }
        // Only the service's root opens today; the publisher's root, or a path with a bad
        // identifier, gives no link.
        if (onService && components.isEmpty())
            return DeepLink::today();
        return std::nullopt;
    }
    return std::nullopt;
}

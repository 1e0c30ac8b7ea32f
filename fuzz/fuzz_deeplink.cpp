// Links from outside: parsing gives the same link every time, a CVE link carries a normalised
// identifier, and the other kinds carry none.

#include "feed/dates.h"
#include "fuzzcheck.h"
#include "model/deeplink.h"

#include <QString>
#include <QUrl>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const DeepLink::Hosts hosts{QStringLiteral("service.test"), QStringLiteral("publisher.test")};
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QUrl& url : {QUrl(text), QUrl(text, QUrl::StrictMode)}) {
        const std::optional<DeepLink> link = DeepLink::parse(url, hosts);
        FUZZ_CHECK(DeepLink::parse(QUrl(url), hosts) == link);
        if (!link)
            continue;
        if (link->kind == DeepLink::Kind::cve)
            FUZZ_CHECK(CVEID::normalized(link->id) == link->id);
        else
            FUZZ_CHECK(link->id.isEmpty());
        // Only the application's scheme and the two web schemes lead anywhere.
        const QString scheme = url.scheme().toLower();
        FUZZ_CHECK(scheme == QLatin1String("vexlo") || scheme == QLatin1String("http") ||
                   scheme == QLatin1String("https"));
    }
    return 0;
}

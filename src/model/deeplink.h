#pragma once

#include "feed/time.h"

#include <optional>
#include <QString>
#include <QStringView>
#include <QUrl>
#include <QVariantMap>

// Where a link from outside the window leads: a CVE's detail page, the full list, the pulse map,
// the saved CVEs, the settings screen, or the list with what changed since a moment.
struct DeepLink
{
    enum class Kind
    {
        cve,
        today,
        map,
        saved,
        settings,
        changes
    };

    Kind kind = Kind::today;
    // The normalised CVE identifier; empty unless `kind` is cve.
    QString id;
    // For changes: the moment they are counted from, when the link names one.
    std::optional<Time> since = std::nullopt;

    bool operator==(const DeepLink&) const = default;

    static DeepLink cve(QString id) { return DeepLink{Kind::cve, std::move(id)}; }
    static DeepLink today() { return DeepLink{Kind::today, {}}; }
    static DeepLink map() { return DeepLink{Kind::map, {}}; }
    static DeepLink saved() { return DeepLink{Kind::saved, {}}; }
    static DeepLink settings() { return DeepLink{Kind::settings, {}}; }
    static DeepLink changes(std::optional<Time> since) { return DeepLink{Kind::changes, {}, since}; }

    // "vexlo://changes?since=2027-01-01T06:00:00Z", which parse() reads back as changes(since).
    static QString changesAddress(std::optional<Time> since);

    // The hosts whose web links the application opens: the service's (the host of its base
    // address) and the publisher's site. A link's host matches when it ends with one of them.
    struct Hosts
    {
        QString service;
        QString publisher;

        bool operator==(const Hosts&) const = default;
    };

    // "vexlo:" links, and http(s) links on the two hosts; anything else gives no link.
    static std::optional<DeepLink> parse(const QUrl& url, const Hosts& hosts);

    // A vexlo, https or http address, as a browser or the desktop entry hands over; whether it
    // leads anywhere in the application is parse()'s question.
    static bool isAddress(const QString& text);
};

// A continued user activity: Handoff from a CVE page, or a tapped search result.
struct UserActivity
{
    QString type;
    QVariantMap userInfo;

    bool operator==(const UserActivity&) const = default;
};

namespace ActivityType {
// Published by the CVE detail page; its user info holds the identifier under cveKey().
inline QString cvePage()
{
    return QStringLiteral("io.vexlo.ios.cve");
}
inline QString cveKey()
{
    return QStringLiteral("cve");
}
// Opening a desktop search result; its user info holds the item's identifier under
// searchResultKey().
inline QString searchResult()
{
    return QStringLiteral("io.vexlo.search.result");
}
inline QString searchResultKey()
{
    return QStringLiteral("identifier");
}
} // namespace ActivityType

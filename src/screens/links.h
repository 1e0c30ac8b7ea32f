#pragma once

#include "feed/records.h"

#include <optional>
#include <QString>
#include <QStringView>
#include <QUrl>

// Every web address the application opens or loads besides its feed requests. Addresses into the
// publisher's site carry the tracking query; the service's own pages and the profiles do not.
namespace Links {

// The service's site follows the service base address, which can be overridden at start; call
// this once, before the first address is read (the build's default applies otherwise).
void configure(const QUrl& serviceBase);

QUrl site();
QUrl subscribe();
QUrl privacy();
QUrl impressum();
QUrl tarvikHome();
QUrl tviIndex();
QUrl bluesky();
QUrl mastodon();
QUrl telegram();

QString trackingQuery(); // "utm_source=vexlo&utm_medium=linux" (on a Mac "ios")

// The publisher's page for a CVE, the identifier upper-cased. No address (and nothing to open)
// when the identifier cannot stand as one path segment.
std::optional<QUrl> tarvik(QStringView cveID);
// The publisher's page for one of its records, the identifier kept as stored; the record index
// when the identifier cannot stand as one path segment.
QUrl tarvik(const TVIRecord& record);
// The publisher's logo on the service's site, the domain percent-encoded as a URL path (a blank
// becomes %20, a slash stays). None for an empty domain, broken text, or a "." or ".." segment.
std::optional<QUrl> logo(QStringView domain);

// The longest address the window offers to open or loads: every browser and opener takes it.
inline constexpr qsizetype maxLinkLength = 8 * 1024;
// Whether the window may hand `url` to the browser: an http or https address with a host, no
// longer than `maxLinkLength` encoded. A browser reads a host-less "http:evil.test/x" as a
// request to evil.test, a host the page never showed.
bool isOpenable(const QUrl& url);
std::optional<QUrl> openable(const std::optional<QUrl>& url);

// A host as it may be shown, in Share texts too: each label that mixes scripts (a Cyrillic "а"
// among Latin letters) in its ASCII form ("xn--..."), so it cannot pass for another site; a
// label of one script reads as Unicode, whichever form the host came in.
QString displayHost(QStringView host);
// An address as it may be shown or copied: its host as `displayHost` gives it.
QString displayText(const QUrl& url);

} // namespace Links

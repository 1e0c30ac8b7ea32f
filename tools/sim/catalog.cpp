/*
 * Holds the fixed texts from which simulated CVEs and their coverage are made, and hands them out
 * as read-only spans. The tables are private to this file, and callers reach them through the
 * functions at the end. Each flaw kind refers to its own list of title endings, so a caller that
 * has picked a kind finds fitting titles through it. The headline tables are templates whose
 * markers the caller has to fill in.
 */
#include "catalog.h"

#include <array>

using namespace Qt::StringLiterals;

namespace catalog {

namespace {

// The array takes its type and length from the rows, so each row must be spelled Product{...};
// bare strings would make an array of QString, which products() could not return. Keep the vendor
// in front: "Quillmail server" gives "Quillmail" for %4, while a one-word name such as "sudo"
// serves as both product and vendor.
const std::array productTable{
    Product{u"Harborline VPN gateway"_s},
    Product{u"Quillmail server"_s},
    Product{u"Tessellate CMS"_s},
    Product{u"Orbweave container runtime"_s},
    Product{u"Lanternbridge SSO"_s},
    Product{u"Pinecrest file transfer"_s},
    Product{u"Marrowgate load balancer"_s},
    Product{u"Cobaltdesk remote support"_s},
    Product{u"Ferrowind router firmware"_s},
    Product{u"Glassfern build server"_s},
    Product{u"Duskpetal PDF library"_s},
    Product{u"Wrenfield mobile device manager"_s},
    Product{u"Ambercrane database"_s},
    Product{u"Nettlebrook web framework"_s},
    Product{u"Stonequay backup agent"_s},
    Product{u"Silverbirch hypervisor"_s},
    Product{u"Kestrelpoint firewall"_s},
    Product{u"Juniperlane print service"_s},
    Product{u"Brackenhall wiki"_s},
    Product{u"Tidewater messaging broker"_s},
    Product{u"Oakhollow identity provider"_s},
    Product{u"Ravenmoor email client"_s},
    Product{u"Cinderpath logging library"_s},
    Product{u"Mistvale camera firmware"_s},
    Product{u"Hollowreed code review tool"_s},
    Product{u"Sablecrest storage array"_s},
    Product{u"Willowmere helpdesk"_s},
    Product{u"Frostgarden browser engine"_s},
    Product{u"Copperfield IoT hub"_s},
    Product{u"Thornbury payment plugin"_s},
    Product{u"Larkspur VPN client"_s},
    Product{u"Emberglen HR portal"_s},
    Product{u"Bramblecote e-commerce platform"_s},
    Product{u"Gullwing SD-WAN controller"_s},
    Product{u"Hearthstone endpoint agent"_s},
    Product{u"Ironvale industrial gateway"_s},
    Product{u"Mossbank document viewer"_s},
    Product{u"Northfold issue tracker"_s},
    Product{u"Palebrook chat server"_s},
    Product{u"Quarrytown monitoring suite"_s},
    Product{u"Redwater ERP"_s},
    Product{u"Saltmarsh DNS server"_s},
    Product{u"Thistledown password manager"_s},
    Product{u"Umberfield office suite"_s},
    Product{u"Vesperhill video conferencing"_s},
    Product{u"Whitlow secrets vault"_s},
    Product{u"Yarrowby Kubernetes operator"_s},
    Product{u"Ashgrove web server"_s},
    Product{u"Birchmoor image library"_s},
    Product{u"Coldharbour NAS firmware"_s},
    Product{u"Dovecrest forum software"_s},
    Product{u"Elmstead CI runner"_s},
    Product{u"Fennick Wi-Fi access point"_s},
    Product{u"Greyfriars SIEM"_s},
    Product{u"Highmoor XML parser"_s},
    Product{u"Inchcape smart TV platform"_s},
    Product{u"Kettlewell package registry"_s},
    Product{u"Lowther compression library"_s},
    Product{u"Millbeck API gateway"_s},
    Product{u"Netherby remote desktop gateway"_s},
    Product{u"Ormside scheduling service"_s},
    Product{u"Pellworth customer portal"_s},
    Product{u"Rookhaven SSH server"_s},
    Product{u"Stanwick telephony server"_s},
    // Software a watch list names: the kind installed on the machines that run this client.
    Product{u"nginx web server"_s},
    Product{u"OpenSSH server"_s},
    Product{u"PostgreSQL database"_s},
    Product{u"OpenSSL library"_s},
    Product{u"curl transfer library"_s},
    Product{u"Exim mail server"_s},
    Product{u"Samba file server"_s},
    Product{u"Redis cache"_s},
    Product{u"Git client"_s},
    Product{u"sudo"_s},
    Product{u"ImageMagick image tools"_s},
    Product{u"Jenkins automation server"_s},
};

// The title lists from here on hold finished text without % markers. They must stand above
// flawTable, which refers to them by name.
const std::array rceTitles{
    u"remote code execution through crafted attachments"_s,
    u"unauthenticated remote code execution in the management interface"_s,
    u"remote code execution via the file upload handler"_s,
    u"remote code execution through a crafted plugin package"_s,
};
const std::array commandTitles{
    u"pre-auth command injection in the web portal"_s,
    u"OS command injection through the diagnostics page"_s,
    u"command injection through the time-zone field"_s,
};
// An ending need not repeat the name of its kind: "unauthenticated session takeover" belongs to
// authentication bypass. The kind therefore cannot be read back from a title.
const std::array bypassTitles{
    u"authentication bypass with forged assertions"_s,
    u"authentication bypass on the management port"_s,
    u"login bypass through a crafted session cookie"_s,
    u"unauthenticated session takeover"_s,
};
const std::array sqlTitles{
    u"SQL injection in the search endpoint"_s,
    u"SQL injection in the export feature"_s,
    u"blind SQL injection in the reporting module"_s,
};
const std::array deserialisationTitles{
    u"deserialisation of untrusted job data"_s,
    u"unsafe deserialisation in the session store"_s,
};
// These endings name the concrete bug, while headlines with %2 say "memory corruption", so the
// title and the coverage of one CVE can be worded differently.
const std::array memoryTitles{
    u"heap overflow in the HTTP/2 parser"_s,  u"use-after-free when rendering forms"_s,
    u"stack overflow in the wire protocol"_s, u"buffer overflow in the MQTT handler"_s,
    u"type confusion in the script engine"_s,
};
const std::array privilegeTitles{
    u"local privilege escalation in the update service"_s,
    u"privilege escalation through the enrolment service"_s,
    u"privilege escalation via a writable service path"_s,
};
const std::array traversalTitles{
    u"path traversal leading to arbitrary file read"_s,
    u"path traversal in the archive extractor"_s,
};
const std::array ssrfTitles{
    u"server-side request forgery in webhooks"_s,
    u"server-side request forgery through the preview service"_s,
};
const std::array xssTitles{
    u"stored cross-site scripting in page comments"_s,
    u"reflected cross-site scripting in the login form"_s,
};
const std::array denialTitles{
    u"denial of service by malformed packets"_s,
    u"denial of service through unbounded header parsing"_s,
};
const std::array disclosureTitles{
    u"memory disclosure across tenants"_s,
    u"unauthenticated API exposes configuration"_s,
    u"information disclosure in debug endpoints"_s,
};
// A list with a single row is fine, though each CVE that draws on it gets the same ending. An
// empty list would not compile, since the array would have nothing to take its type from.
const std::array redirectTitles{
    u"open redirect enabling token theft"_s,
};
const std::array credentialTitles{
    u"hard-coded credentials in the admin service"_s,
};
const std::array accessTitles{
    u"broken access control on the refund endpoints"_s,
    u"missing authorisation on the export API"_s,
};
const std::array templateTitles{
    u"template injection in error pages"_s,
};
const std::array csrfTitles{
    u"cross-site request forgery in the settings page"_s,
};

// Values follow the field order of FlawKind: name, lowest and highest score, title endings,
// exploitation weight. Keep the low score at or below the high one, and both within the CVSS scale
// of 0 to 10. The range decides which severities can occur: 4.6 to 6.4 for cross-site scripting
// stays within medium, while 8.1 to 10.0 for remote code execution covers high and critical.
// Weights are relative, so 3 counts ten times as much as 0.3.
const std::array flawTable{
    FlawKind{u"remote code execution"_s, 8.1, 10.0, rceTitles, 3},
    FlawKind{u"command injection"_s, 8.0, 9.8, commandTitles, 3},
    FlawKind{u"authentication bypass"_s, 7.5, 9.8, bypassTitles, 2.5},
    FlawKind{u"SQL injection"_s, 6.5, 9.8, sqlTitles, 1.5},
    FlawKind{u"unsafe deserialisation"_s, 8.1, 9.8, deserialisationTitles, 2},
    FlawKind{u"memory corruption"_s, 7.0, 9.8, memoryTitles, 1.2},
    FlawKind{u"privilege escalation"_s, 7.0, 8.8, privilegeTitles, 1.2},
    FlawKind{u"path traversal"_s, 5.3, 8.6, traversalTitles, 1.5},
    FlawKind{u"server-side request forgery"_s, 5.0, 8.6, ssrfTitles, 1},
    FlawKind{u"cross-site scripting"_s, 4.6, 6.4, xssTitles, 0.4},
    FlawKind{u"denial of service"_s, 5.3, 7.5, denialTitles, 0.3},
    FlawKind{u"information disclosure"_s, 4.3, 7.5, disclosureTitles, 0.6},
    FlawKind{u"open redirect"_s, 4.3, 6.1, redirectTitles, 0.3},
    FlawKind{u"hard-coded credentials"_s, 8.1, 9.8, credentialTitles, 2.5},
    FlawKind{u"broken access control"_s, 5.4, 8.1, accessTitles, 1},
    FlawKind{u"template injection"_s, 7.5, 9.8, templateTitles, 2},
    FlawKind{u"cross-site request forgery"_s, 4.3, 8.0, csrfTitles, 0.4},
};

// Rows use only the markers they need, so these must be replaced by number. QString::arg fills the
// lowest-numbered marker left, whatever its number: on "Proof-of-concept released for %3", a first
// .arg(product) would put the product where the identifier belongs. Filled in, the first row
// reads, for example, "Tessellate CMS SQL injection: what defenders should know".
const std::array linkTable{
    u"%1 %2: what defenders should know"_s,
    u"Patch now: %1 fixes %2"_s,
    u"%4 confirms %2 and ships a fix"_s,
    u"Proof-of-concept released for %3"_s,
    u"%3 explained: %2 in %1"_s,
    u"Attackers probe %1 installations for %3"_s,
    u"Researchers detail %2 in %1"_s,
    u"%1 advisory: upgrade to the fixed release"_s,
    u"How to check whether your %1 is exposed to %3"_s,
    u"Mitigations for %3 while %1 patches roll out"_s,
    u"Scanning templates for %3 published"_s,
    u"Threat brief: %2 in %1 under review"_s,
    u"%4 customers urged to patch %3"_s,
    u"Inside %3: a root-cause analysis"_s,
};

// Same markers as in linkTable, although no row here uses %4. "Discussion: %2 in %1" leaves out
// the identifier, so the text alone does not always tell which CVE a post is about.
const std::array postTable{
    u"Thread: %3 in %1"_s,
    u"Anyone patched %1 for %3 yet?"_s,
    u"PoC for %3 works on a default %1 install"_s,
    u"Discussion: %2 in %1"_s,
    u"Our IDS started flagging %3 this morning"_s,
    u"Is %3 as bad as the advisory says?"_s,
    u"Writeup: how %3 was found"_s,
};

// These rows state exploitation as a fact. They are kept out of linkTable so that an ordinary pick
// from there cannot announce it for a CVE that has not been exploited.
const std::array exploitedTable{
    u"%3 added to the known exploited vulnerabilities catalog"_s,
    u"Exploitation of %3 in %1 confirmed"_s,
};

const std::array publisherTable{
    u"threatwire.example"_s,
    u"patchday.example"_s,
    u"vulnfeed.example"_s,
    u"secbulletin.example"_s,
    u"exploitwatch.example"_s,
    u"cyberdesk.example"_s,
    u"infosec-times.example"_s,
    u"advisories.example"_s,
    u"redteamnotes.example"_s,
    u"soc-journal.example"_s,
    u"www.securitynewsdesk.example"_s,
    u"bugbulletin.example"_s,
};

// Short lower-case names, not host names like those in publisherTable. Code that compares them has
// to use exactly this spelling.
const std::array socialTable{u"reddit"_s, u"hn"_s, u"bluesky"_s, u"mastodon"_s, u"x"_s};

} // namespace

// The span views the table without copying it and stays valid until the program ends. The strings
// may be filled in only during start-up, so do not call this or the functions below from a static
// initialiser in another file.
std::span<const Product> products()
{
    return productTable;
}

// Each element carries a span of its own, phrases, which views one of the title lists above. A
// copied FlawKind therefore shares those titles and does not own them.
std::span<const FlawKind> flawKinds()
{
    return flawTable;
}

// Callers get the raw templates and must replace the markers before showing them.
std::span<const QString> linkHeadlines()
{
    return linkTable;
}

std::span<const QString> postHeadlines()
{
    return postTable;
}

// Meant for the day exploitation is found, so the caller decides when to draw from it; nothing
// here checks the state of the CVE.
std::span<const QString> exploitedHeadlines()
{
    return exploitedTable;
}

// These entries and those of socialSources() contain no markers and can be used as they are.
std::span<const QString> publishers()
{
    return publisherTable;
}

std::span<const QString> socialSources()
{
    return socialTable;
}

} // namespace catalog

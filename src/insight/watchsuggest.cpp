/*
 * Turns package names into watch words worth proposing, each with the CVEs of the list that it
 * matches. A package name is first cut down to its product name, and names that are too short, too
 * common or already watched drop out. The rest go into one matcher that reads every CVE once, and
 * its hits are regrouped by word. The result relies on the CVEs arriving in rank order, since
 * words are listed by the first CVE they match.
 */
#include "insight/watchsuggest.h"

#include "insight/watchmatch.h"
#include "insight/watchword.h"

#include <algorithm>
#include <array>
#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace WatchSuggest {

namespace {

// Names of packages that are also everyday words or parts of every system: as watch words they
// would match titles about something else.
const QSet<QString>& stopList()
{
    // The lookup is exact, so entries have to be lower case, as the names are by the time they are
    // tested.
    static const QSet<QString> words{
        u"file"_s,    u"less"_s,     u"time"_s,     u"login"_s,   u"base"_s,    u"core"_s,     u"init"_s,
        u"mount"_s,   u"util"_s,     u"tools"_s,    u"tool"_s,    u"common"_s,  u"data"_s,     u"utils"_s,
        u"server"_s,  u"client"_s,   u"shared"_s,   u"system"_s,  u"service"_s, u"session"_s,  u"desktop"_s,
        u"network"_s, u"manager"_s,  u"update"_s,   u"install"_s, u"config"_s,  u"default"_s,  u"media"_s,
        u"font"_s,    u"fonts"_s,    u"icon"_s,     u"icons"_s,   u"theme"_s,   u"themes"_s,   u"sound"_s,
        u"audio"_s,   u"video"_s,    u"image"_s,    u"html"_s,    u"http"_s,    u"mail"_s,     u"text"_s,
        u"test"_s,    u"locale"_s,   u"locales"_s,  u"keyring"_s, u"archive"_s, u"release"_s,  u"support"_s,
        u"extra"_s,   u"extras"_s,   u"plugin"_s,   u"plugins"_s, u"module"_s,  u"modules"_s,  u"runtime"_s,
        u"engine"_s,  u"helper"_s,   u"daemon"_s,   u"kernel"_s,  u"linux"_s,   u"firmware"_s, u"doc"_s,
        u"docs"_s,    u"info"_s,     u"make"_s,     u"patch"_s,   u"find"_s,    u"which"_s,    u"sensible"_s,
        u"console"_s, u"keyboard"_s, u"hostname"_s, u"passwd"_s,  u"adduser"_s, u"tzdata"_s,   u"netbase"_s,
        u"debconf"_s, u"dpkg"_s,     u"apt"_s,      u"perl"_s,    u"python"_s,  u"gnome"_s,    u"xorg"_s,
        u"mime"_s,    u"dbus"_s,     u"user"_s,     u"users"_s,   u"api"_s,     u"app"_s,      u"apps"_s,
        u"gtk"_s,     u"glib"_s,     u"std"_s,      u"dev"_s,     u"bin"_s,     u"lib"_s,      u"man"_s,
        u"cli"_s,     u"gui"_s,      u"web"_s,      u"net"_s,     u"sql"_s,     u"xml"_s,      u"json"_s,
        u"yaml"_s,    u"udev"_s,     u"bsd"_s,      u"gnu"_s,     u"open"_s,    u"free"_s,     u"security"_s,
    };
    return words;
}

// The leading hyphen keeps a name that merely ends in such letters, like "mysqldata", whole.
constexpr std::array<QStringView, 6> suffixes{u"-dev", u"-server", u"-common", u"-bin", u"-utils", u"-data"};

// "15", "-15", "3.11", "_1.2-3": a version at the end of the name.
QStringView withoutVersion(QStringView name)
{
    // Cuts from the end until a character that cannot belong to a version: "openssl-3.0" gives
    // "openssl". A plus sign counts too, so "libstdc++6" gives "libstdc".
    qsizetype end = name.size();
    while (end > 0 && (name[end - 1].isDigit() || name[end - 1] == u'.' || name[end - 1] == u'-' ||
                       name[end - 1] == u'_' || name[end - 1] == u'+'))
        --end;
    // A name that is a number throughout is no name.
    return end == 0 ? name : name.first(end);
}

} // namespace

namespace {

std::optional<QString> usable(const QString& name)
{
    if (name.size() < minimumLength || stopList().contains(name) ||
        std::none_of(name.cbegin(), name.cend(), [](QChar c) { return c.isLetter(); }))
        return std::nullopt;
    return WatchWord::normalized(name);
}

} // namespace

QStringList productNames(QStringView packageName)
{
    QString name = packageName.trimmed().toString().toLower();
    // An architecture qualifier ("curl:amd64") is not part of the name.
    if (const qsizetype colon = name.indexOf(u':'); colon >= 0)
        name.truncate(colon);
    // Versions and suffixes can hide behind one another, so both are stripped until a pass changes
    // nothing: "postgresql-server-dev-15" loses "-15", then "-dev" and "-server". Each change
    // shortens the name, so the loop ends.
    for (bool changed = true; changed;) {
        changed = false;
        if (const QStringView bare = withoutVersion(name); bare.size() != name.size()) {
            name = bare.toString();
            changed = true;
        }
        for (QStringView suffix : suffixes) {
            // Strictly longer, so a name that is nothing but a suffix is not emptied.
            if (name.size() > suffix.size() && name.endsWith(suffix)) {
                name.chop(suffix.size());
                changed = true;
            }
        }
    }
    QStringList names;
    // A library is often reported under its bare name, so "libcurl4" tries "curl" first and then
    // "libcurl". Each is judged on its own: the stop list refuses "xml" from "libxml2" but not
    // "libxml".
    if (name.startsWith(u"lib"_s)) {
        if (const std::optional<QString> bare =
                usable(withoutVersion(QStringView(name).sliced(3)).toString()))
            names.append(*bare);
    }
    if (const std::optional<QString> whole = usable(name))
        names.append(*whole);
    return names;
}

QList<Suggestion> suggestions(const QStringList& packageNames, const QList<TrendingCVE>& cves,
                              const QStringList& watched)
{
    QStringList candidates;
    QSet<QString> seen;
    for (const QString& package : packageNames) {
        for (const QString& name : productNames(package)) {
            if (WatchWord::indexOf(watched, name) >= 0)
                continue;
            // Several packages can yield one name, as "curl" and "libcurl4" do. A repeated
            // candidate would be hit twice in the same CVE and list its identifier twice.
            const QString key = WatchWord::key(name);
            if (!seen.contains(key)) {
                seen.insert(key);
                candidates.append(name);
            }
        }
    }
    if (candidates.isEmpty())
        return {};

    // One pass over the list with every candidate, then the matches turned around by word.
    const WatchMatcher matcher(candidates);
    // Holds positions in the result rather than pointers, which would not survive the list
    // growing.
    QHash<QString, qsizetype> byWord;
    QList<Suggestion> result;
    for (const TrendingCVE& cve : cves) {
        for (const WatchHit& hit : matcher.match(cve).hits) {
            auto found = byWord.constFind(hit.word);
            if (found == byWord.cend()) {
                // The size is read before the append, so it is the position the new suggestion
                // takes.
                found = byWord.insert(hit.word, result.size());
                result.append(Suggestion{hit.word, {}});
            }
            result[*found].cveIDs.append(cve.cveID);
        }
    }
    // The list is in rank order, so the suggestions already follow their best CVEs; those that
    // share their best one go by name.
    for (auto group = result.begin(); group != result.end();) {
        // Words first seen in the same CVE stand next to each other, in candidate order. If one
        // CVE brings "nginx" and "curl" and the next "bash", only the first two are sorted, giving
        // "curl", "nginx", "bash". Every suggestion got an identifier right after it was created,
        // so there is a first one to compare.
        const auto next = std::find_if(group, result.end(), [&group](const Suggestion& suggestion) {
            return suggestion.cveIDs.first() != group->cveIDs.first();
        });
        std::sort(group, next, [](const Suggestion& a, const Suggestion& b) { return a.word < b.word; });
        group = next;
    }
    return result;
}

} // namespace WatchSuggest

/*
 * Simulates a feed of trending CVEs from a seed and a start time and renders its current state as
 * pulse JSON, board JSON and a home page. The constructor creates the CVEs and replays a window of
 * history; advanceTo() then moves on one minute at a time through step(), which draws signal
 * counts, lets heat decay, and calls turnOver() at UTC midnight and event() every minute. Each CVE
 * keeps its counts in a ring of one slot per minute, which signalsIn() sums. The rendering methods
 * are const and read the state at m_minute. Randomness is hashed from seed and salt, so equal
 * seeds and starts give equal feeds.
 */
#include "livefeed.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Sentinel later than any simulated minute, so "minute >= launch" and "minute > fadeFrom" are
// simply false for it without a special case.
constexpr std::int64_t never = std::numeric_limits<std::int64_t>::max();
// Also the most items that pulseJSON() writes.
constexpr int liveCount = 60;
// These wait with launch at never until event() wakes them one by one.
constexpr int dormantCount = 15;
constexpr int boardOnlyCount = 3;
constexpr int arrivalsPerDay = 8;
constexpr int recentHours = 6;
// Heat halves every hour.
const double heatDecay = std::pow(0.5, 1.0 / 60.0);

// Stateless mixing step: the same input gives the same output, and neighbouring inputs such as
// consecutive minutes give unrelated ones. The arithmetic relies on unsigned wrap-around.
std::uint64_t splitmix(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, and scales them by 2^-53. The result
// is at least 0 and stays below 1.
double unit(std::uint64_t r)
{
    return double(r >> 11) * (1.0 / 9007199254740992.0);
}

// Entries are picked by remainder of the array size, so adding or removing one changes the titles
// that a given seed produces.
const std::array vendors{u"Northwind"_s, u"Acme"_s,   u"Globex"_s,   u"Initech"_s,
                         u"Umbrella"_s,  u"Hooli"_s,  u"Vandelay"_s, u"Cyberdyne"_s,
                         u"Soylent"_s,   u"Tyrell"_s, u"Wonka"_s,    u"Oscorp"_s};
const std::array products{u"Edge Gateway"_s,  u"VPN Appliance"_s,        u"Mail Server"_s,
                          u"CMS"_s,           u"Router Firmware"_s,      u"Kubernetes Operator"_s,
                          u"Print Service"_s, u"SSO Portal"_s,           u"Backup Agent"_s,
                          u"Web Console"_s,   u"File Transfer Server"_s, u"Helpdesk Suite"_s};
const std::array flaws{
    u"Remote Code Execution"_s,  u"Authentication Bypass"_s, u"SQL Injection"_s,
    u"Path Traversal"_s,         u"Privilege Escalation"_s,  u"Server-Side Request Forgery"_s,
    u"Unsafe Deserialization"_s, u"Heap Overflow"_s,         u"Stored Cross-Site Scripting"_s,
    u"OS Command Injection"_s};
const std::array publishers{u"threatwire.example"_s,        u"patchday.example"_s,     u"vulnfeed.example"_s,
                            u"secbulletin.example"_s,       u"exploitwatch.example"_s, u"cyberdesk.example"_s,
                            u"www.infosec-times.example"_s, u"advisories.example"_s};
const std::array socials{u"reddit"_s, u"hn"_s, u"bluesky"_s, u"mastodon"_s, u"x"_s};

// The tests run from the highest limit down, so the first match decides: 9.0 is critical, 8.9 is
// high. 0 stands for a CVE without a score.
QString severityFor(double cvss)
{
    if (cvss <= 0)
        return u"unknown"_s;
    if (cvss >= 9)
        return u"critical"_s;
    if (cvss >= 7)
        return u"high"_s;
    if (cvss >= 4)
        return u"medium"_s;
    return u"low"_s;
}

QString iso(const QDateTime& time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// Each character that is not a letter or digit becomes its own dash; runs are not merged.
QString slug(const QString& text)
{
    QString out;
    for (QChar c : text.toLower())
        out += c.isLetterOrNumber() ? c : u'-';
    return out;
}

} // namespace

// Derives a whole CVE from r by using different bits, or a fresh hash of r, for each property. The
// number also depends on how many CVEs were made before, so the order of calls matters. Rate and
// launch are left to the caller.
LiveFeed::CVE LiveFeed::makeCVE(std::uint64_t r, int year)
{
    CVE cve;
    int number = 0;
    // Numbers lie between 1000 and 48999. After a clash the rejected number goes into the next
    // hash to reach a different one. m_numbers also keeps the numbers of CVEs that turnOver()
    // removed, so an id does not come back for another CVE.
    do {
        number =
            1000 + int(splitmix(r + std::uint64_t(m_numbers.size()) * 7919 + std::uint64_t(number)) % 48000);
    } while (std::find(m_numbers.begin(), m_numbers.end(), number) != m_numbers.end());
    m_numbers.push_back(number);
    cve.id = u"CVE-%1-%2"_s.arg(year).arg(number, 4, 10, QChar(u'0'));
    cve.title = vendors[r % vendors.size()] + u' ' + products[(r >> 8) % products.size()] + u' ' +
                flaws[(r >> 16) % flaws.size()];
    // One in ten is not scored yet.
    cve.cvss = (r >> 24) % 10 == 0 ? 0.0 : std::round((3.5 + 6.5 * unit(splitmix(r ^ 0x51))) * 10) / 10;
    cve.severity = severityFor(cve.cvss);
    // The product of two draws leans towards low values, with a mean of 0.25 instead of 0.5, so
    // high scores are rare. It is rounded to four decimals.
    cve.epss = std::round(unit(splitmix(r ^ 0x77)) * unit(splitmix(r ^ 0x78)) * 10000) / 10000;
    cve.kev = (r >> 32) % 7 == 0;
    cve.codeCount = int((r >> 40) % 6);
    cve.threatScore = int((r >> 44) % 100);
    // The ring needs its full size before step() writes to it by slot.
    cve.perMinute.assign(window, 0);

    const int reportCount = 2 + int((r >> 48) % 7);
    for (int k = 0; k < reportCount; ++k) {
        const std::uint64_t q = splitmix(r + std::uint64_t(k) * 31);
        Report report;
        // From 0 to 1379 minutes, so within the last 23 hours. The age counts back from the minute
        // being rendered, so reports do not grow older as the feed advances.
        report.ageMinutes = int(q % (23 * 60));
        if (q % 3 == 0) {
            report.source = socials[(q >> 8) % socials.size()];
            // A non-empty sourceID is what boardJSON() takes as the sign of a social post; web
            // reports leave it empty.
            report.sourceID = QString::number(q % 1000000, 36);
            report.title = (k % 2 ? u"Discussion: "_s : u"Thread: "_s) + cve.id + u" in "_s +
                           vendors[r % vendors.size()];
            report.domain = report.source + u".example"_s;
            report.path = u"/p/"_s + report.sourceID;
        } else {
            const QString domain = publishers[(q >> 8) % publishers.size()];
            // Some reports name their domain, others leave it to the link.
            if ((q >> 16) % 2 == 0)
                report.domain = domain.startsWith(u"www."_s) ? domain.mid(4) : domain;
            report.source = u"web"_s;
            // Fields left empty here are omitted from the JSON by boardJSON(), so the document
            // holds reports both with and without them.
            report.id = (q >> 20) % 3 == 0 ? QString() : u"r-"_s + QString::number(q % 100000000, 36);
            report.kind = (q >> 24) % 2 == 0 ? u"link"_s : QString();
            report.title = cve.title + u": what we know"_s;
            // The leading "//" puts the host into the path, which lets boardJSON() recover the
            // domain when the field was left empty.
            report.path = u"//"_s + domain + u"/news/"_s + slug(cve.id);
        }
        cve.reports.push_back(report);
    }
    return cve;
}

// m_startMinuteOfDay is computed from m_start, so m_start has to be declared before it in the
// class: members are initialised in declaration order.
LiveFeed::LiveFeed(std::uint64_t seed, QDateTime start)
    : m_seed(seed), m_start(start.toUTC()), m_startMinuteOfDay(m_start.time().msecsSinceStartOfDay() / 60000)
{
    const int year = m_start.date().year();
    const int total = liveCount + dormantCount + boardOnlyCount;
    for (int i = 0; i < total; ++i) {
        CVE cve = makeCVE(random(1000 + std::uint64_t(i)), year);
        // Falls with the index: 12.3 signals a minute for the first CVE and about 1.06 for the
        // sixtieth, which gives the list a loud head and a long quiet tail.
        cve.rate = 12.0 / (1.0 + 0.25 * i) + 0.3;
        cve.boardOnly = i >= liveCount + dormantCount;
        // A launch at -window lies just before the first replayed minute, so these CVEs can draw
        // signals through the whole history.
        cve.launch = i < liveCount || cve.boardOnly ? -window : never;
        m_cves.push_back(std::move(cve));
    }

    // Two days of history, so the first documents already carry full hourly series.
    for (std::int64_t minute = -window + 1; minute <= 0; ++minute)
        step(minute, true);
}

// Holds no generator state: a draw depends on the seed and salt alone, not on how many draws came
// before it. Changing a caller's salt changes the feed for every seed.
std::uint64_t LiveFeed::random(std::uint64_t salt) const
{
    return splitmix(m_seed * 0x2545f4914f6cdd1dULL ^ splitmix(salt));
}

// Goes through every minute in between, because heat, midnights and events build on the minute
// before. A minute at or before the current one does nothing; the feed cannot go back. m_minute is
// raised before step() so that ranked() already sees the new minute.
void LiveFeed::advanceTo(std::int64_t minute)
{
    while (m_minute < minute)
        step(++m_minute, true);
}

QDateTime LiveFeed::now() const
{
    return m_start.addSecs(m_minute * 60);
}

void LiveFeed::step(std::int64_t minute, bool events)
{
    // A daily wave between 0.5 and 1, counted from the start time and not from midnight: 0.75 at
    // minute 0, 1 at minute 360, 0.5 at minute 1080. The double remainder keeps the negative
    // minutes of the history in range.
    const double dayShape =
        0.75 + 0.25 * std::sin(2 * std::numbers::pi * double((minute % 1440 + 1440) % 1440) / 1440.0);
    // Minute -1 has remainder -1 and so lands in slot window - 1. The same formula has to be used
    // wherever the ring is read or written.
    const auto slot = std::size_t(((minute % window) + window) % window);
    for (std::size_t i = 0; i < m_cves.size(); ++i) {
        CVE& cve = m_cves[i];
        int count = 0;
        if (minute >= cve.launch && minute >= cve.quietUntil) {
            const std::uint64_t r = random(std::uint64_t(minute) * 131 + i);
            // Halves every 240 minutes once fading has begun, so after eight hours a quarter of
            // the rate is left.
            const double fade =
                minute > cve.fadeFrom ? std::pow(0.5, double(minute - cve.fadeFrom) / 240.0) : 1.0;
            // Rounded at random, so a CVE with less than one signal a minute still draws some.
            count = int(std::floor(cve.rate * fade * dayShape * (0.4 + 1.2 * unit(r)) + unit(splitmix(r))));
        }
        // Written even when the count is 0, because the slot still holds the count from window
        // minutes ago.
        cve.perMinute[slot] = count;
        // One signal a minute makes heat settle near 87, where the hourly halving takes away as
        // much as arrives.
        cve.heat = cve.heat * heatDecay + count;
    }
    // Replayed history has minutes up to 0, so CVEs neither leave nor arrive during it. This runs
    // after the loop because turnOver() changes m_cves and thereby its indices.
    if (events && minute >= 1 && (m_startMinuteOfDay + minute) % 1440 == 0)
        turnOver(minute);
    if (events)
        event(minute);
}

void LiveFeed::turnOver(std::int64_t minute)
{
    // Counts days from the midnight before the start; it only serves to give each day its own
    // random draws.
    const std::uint64_t day = std::uint64_t((m_startMinuteOfDay + minute) / 1440);
    // CVEs that faded a day ago and drew nothing for two days leave for good.
    std::erase_if(m_cves, [&](const CVE& cve) {
        // For a CVE whose fadeFrom is still never the difference is hugely negative, so it stays.
        // Removal shifts the indices after it, so the index lists below must be built afterwards.
        return minute - cve.fadeFrom > window &&
               std::all_of(cve.perMinute.begin(), cve.perMinute.end(), [](int count) { return count == 0; });
    });

    // The longest-running half of the live CVEs is where the fading ones come from.
    std::vector<std::size_t> running;
    // Dormant CVEs have a launch at never and drop out here, as do those already fading.
    for (std::size_t i = 0; i < m_cves.size(); ++i) {
        if (!m_cves[i].boardOnly && m_cves[i].launch <= minute && m_cves[i].fadeFrom == never)
            running.push_back(i);
    }
    std::stable_sort(running.begin(), running.end(),
                     [this](std::size_t a, std::size_t b) { return m_cves[a].launch < m_cves[b].launch; });
    // Rounded up, so 61 running CVEs leave the 31 oldest.
    running.resize((running.size() + 1) / 2);
    const std::size_t fading = std::min<std::size_t>(arrivalsPerDay, running.size());
    for (std::size_t k = 0; k < fading; ++k) {
        // Picks from the positions not yet used, k to the end, and the swap moves the pick to
        // position k. No CVE is therefore chosen twice: of 30, the first pick takes any and the
        // eighth one of the last 23.
        const std::size_t pick = k + std::size_t(random(0xfade + day * 97 + k) % (running.size() - k));
        std::swap(running[k], running[pick]);
        m_cves[running[k]].fadeFrom = minute;
    }

    // Taken from the day that begins, so ids made after New Year carry the new year.
    const int year = m_start.addSecs(minute * 60).date().year();
    for (int k = 0; k < arrivalsPerDay; ++k) {
        const std::uint64_t r = random(0xa77 + day * 131 + std::uint64_t(k));
        CVE cve = makeCVE(r, year);
        // A few arrive loud enough to climb to the top; most join the middle of the list.
        cve.rate = 0.6 + 9.0 * std::pow(unit(splitmix(r ^ 0x3a7e)), 3.0);
        // Spreads the arrivals over the next 24 hours. Until its launch a CVE draws nothing and is
        // missing from ranked().
        cve.launch = minute + std::int64_t(r % 1440);
        m_cves.push_back(std::move(cve));
    }
}

// Returns indices into m_cves, hottest first, which hold only until m_cves changes. The stable
// sort keeps equally hot CVEs in their stored order, so the ranking is repeatable.
std::vector<int> LiveFeed::ranked() const
{
    std::vector<int> order;
    for (std::size_t i = 0; i < m_cves.size(); ++i) {
        if (!m_cves[i].boardOnly && m_cves[i].launch <= m_minute)
            order.push_back(int(i));
    }
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return m_cves[a].heat > m_cves[b].heat; });
    return order;
}

// Each minute brings one of three turns, in rotation: a CVE takes #1, a known-exploited CVE enters
// the top ten, a CVE goes quiet for some hours.
void LiveFeed::event(std::int64_t minute)
{
    const std::uint64_t r = random(0xe0e0 + std::uint64_t(minute));
    const auto slot = std::size_t(((minute % window) + window) % window);
    // Lifts heat to at least the given level, and by at least 1: from 40.2 to a target of 100 it
    // adds 60. The same amount goes into the current slot so that counts and heat agree. step()
    // assigns that slot, so a burst must come after it. Any quiet spell ends too.
    auto burst = [&](CVE& cve, double above) {
        const int amount = std::max(1, int(std::ceil(above - cve.heat)));
        cve.perMinute[slot] += amount;
        cve.heat += amount;
        cve.quietUntil = std::min(cve.quietUntil, minute);
    };

    // m_minute is used by ranked(); keep it at the minute being built.
    const std::int64_t saved = m_minute;
    m_minute = std::max(m_minute, minute);
    std::vector<int> order = ranked();
    m_minute = saved;
    // With 12 or more, the first turn has at least 8 CVEs to choose from and the second at least 2
    // below the top ten.
    if (order.size() < 12)
        return;

    // The double remainder keeps the rotation going through negative minutes: -1 gives 2, the
    // quiet turn.
    switch (((minute % 3) + 3) % 3) {
    case 0: {
        CVE* candidate = nullptr;
        // Dormant CVEs are saved for the time after the history. This turn comes every third
        // minute, so the 15 of them are used up by minute 45.
        if (minute >= 1) {
            for (CVE& cve : m_cves) {
                if (!cve.boardOnly && cve.launch == never) {
                    cve.launch = minute;
                    candidate = &cve;
                    break;
                }
            }
        }
        if (!candidate) {
            // Passes over the top four and picks from the next 36 at most: with 60 ranked CVEs
            // that is places 5 to 40.
            const std::size_t span = std::min<std::size_t>(36, order.size() - 4);
            candidate = &m_cves[std::size_t(order[4 + r % span])];
        }
        // 15 to 44 above the current leader, so the candidate takes first place.
        burst(*candidate, m_cves[std::size_t(order[0])].heat + 15 + double(r % 30));
        candidate->hotTopic = true;
        candidate->rate = std::max(candidate->rate, 1.5);
        break;
    }
    case 1: {
        std::vector<int> kev;
        std::vector<int> rest;
        // rank counts from 0, so the pool starts at the eleventh place. CVEs that are already
        // known exploited are preferred; the rest serve only if there are none.
        for (std::size_t rank = 10; rank < order.size(); ++rank)
            (m_cves[std::size_t(order[rank])].kev ? kev : rest).push_back(order[rank]);
        std::vector<int>& pool = kev.empty() ? rest : kev;
        if (pool.empty())
            return;
        CVE& cve = m_cves[std::size_t(pool[r % pool.size()])];
        cve.kev = true;
        // order[8] is the ninth place; going past its heat puts the CVE inside the top ten.
        burst(cve, m_cves[std::size_t(order[8])].heat + 3 + double(r % 5));
        break;
    }
    default: {
        CVE& cve = m_cves[std::size_t(order[2 + r % 28])];
        // Quiet for 6 to just under 12 hours. Heat goes on decaying meanwhile, to 1/64 after six
        // hours, so the CVE sinks in the ranking unless a burst ends the spell early.
        cve.quietUntil = minute + 360 + std::int64_t(r % 360);
        break;
    }
    }
}

// Sums the minutes after from up to and including to, so adjoining ranges count no minute twice.
// The start is moved up to the oldest minute the ring still holds, since older slots have been
// overwritten. to must not lie beyond m_minute, whose slot is the newest one written.
int LiveFeed::signalsIn(const CVE& cve, std::int64_t from, std::int64_t to) const
{
    int sum = 0;
    for (std::int64_t minute = std::max(from + 1, m_minute - window + 1); minute <= to; ++minute)
        sum += cve.perMinute[std::size_t(((minute % window) + window) % window)];
    return sum;
}

QStringList LiveFeed::ranking() const
{
    QStringList ids;
    for (int i : ranked())
        ids.append(m_cves[std::size_t(i)].id);
    return ids;
}

QByteArray LiveFeed::pulseJSON(const QString& siteAddress) const
{
    const QDateTime asOf = now();
    QJsonArray series;
    // 48 points, oldest first, each stamped with the start of its hour. The hours count back from
    // the current minute, not from the full hour, so the last point covers the 60 minutes up to
    // now.
    for (int h = 47; h >= 0; --h) {
        qint64 total = 0;
        for (const CVE& cve : m_cves) {
            if (!cve.boardOnly)
                total += signalsIn(cve, m_minute - (h + 1) * 60, m_minute - h * 60);
        }
        series.append(QJsonObject{{u"t"_s, iso(asOf.addSecs(-(h + 1) * 3600))}, {u"total"_s, total}});
    }

    QJsonArray items;
    for (int index : ranked()) {
        const CVE& cve = m_cves[std::size_t(index)];
        const int signals24h = signalsIn(cve, m_minute - 24 * 60, m_minute);
        // Skipped before the limit is tested, so CVEs without signals do not use up places.
        if (signals24h == 0)
            continue;
        if (items.size() == liveCount)
            break;
        const int recent = signalsIn(cve, m_minute - recentHours * 60, m_minute);
        const int baseline = signalsIn(cve, m_minute - 48 * 60, m_minute - recentHours * 60);
        int trend = 0;
        // Nothing before the recent hours means there is no rate to divide by: any recent signal
        // then counts as the strongest rise.
        if (baseline == 0) {
            trend = recent > 0 ? 2 : 0;
        } else {
            // Compares signals per hour, since the spans are 6 and 42 hours long. 60 recent
            // signals make 10 an hour and 210 earlier ones make 5, so the ratio is 2 and the trend
            // 2. The limits belong to the stronger step, and 0.4 must be tested before 0.8.
            const double ratio = (double(recent) / recentHours) / (double(baseline) / (48 - recentHours));
            trend = ratio >= 2 ? 2 : ratio >= 1.25 ? 1 : ratio <= 0.4 ? -2 : ratio <= 0.8 ? -1 : 0;
        }
        // 24 adjoining hours, oldest first, which add up to signals_24h.
        QJsonArray hourly;
        for (int h = 23; h >= 0; --h)
            hourly.append(signalsIn(cve, m_minute - (h + 1) * 60, m_minute - h * 60));
        QJsonObject item{{u"cve_id"_s, cve.id},
                         {u"title"_s, cve.title},
                         {u"severity"_s, cve.severity},
                         {u"in_kev"_s, cve.kev},
                         {u"signals_24h"_s, signals24h},
                         {u"recent"_s, recent},
                         {u"baseline"_s, baseline},
                         {u"trend"_s, trend},
                         {u"is_new"_s, baseline == 0},
                         {u"hourly"_s, hourly},
                         {u"url"_s, siteAddress + u"/cve/"_s + cve.id}};
        // An unscored CVE holds 0 internally but is written as null, so a reader does not take it
        // for a score.
        item.insert(u"cvss"_s, cve.cvss > 0 ? QJsonValue(cve.cvss) : QJsonValue(QJsonValue::Null));
        items.append(item);
    }

    // Ages are given relative to the current minute, so these records stay equally old however far
    // the feed advances. The number is padded to four digits, 12 becoming 0012.
    auto record = [&](int n, const QString& tier, const QString& title, const QString& repo, int minutesAgo) {
        const QString id = u"TVI-%1-%2"_s.arg(m_start.date().year()).arg(n, 4, 10, QChar(u'0'));
        QJsonObject object{{u"tvi_id"_s, id},
                           {u"tier"_s, tier},
                           {u"title"_s, title},
                           {u"description"_s, title + u", tracked before a CVE is assigned."_s},
                           {u"detected_at"_s, iso(asOf.addSecs(-minutesAgo * 60))},
                           {u"url"_s, siteAddress + u"/tvi/"_s + id}};
        object.insert(u"repo_name"_s, repo.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(repo));
        return object;
    };
    const QJsonArray tvi{
        record(12, u"P1"_s, u"Token leak in a popular CI action"_s, u"octo/ci-helpers"_s, 200),
        record(17, u"P2"_s, u"Backdoored release of a logging library"_s, u"loglib/loglib"_s, 540),
        record(23, u"P3"_s, u"Unpatched SSRF in a hosted image proxy"_s, QString(), 900)};
    // The first record repeats one from tvi under the same id. The second is 25 hours old, past
    // the last day but within the 48 hours of the series.
    const QJsonArray tviEvents{
        record(12, u"P1"_s, u"Token leak in a popular CI action"_s, u"octo/ci-helpers"_s, 200),
        record(31, u"P1"_s, u"Mass exploitation of an edge VPN"_s, QString(), 1500)};

    const QJsonObject document{{u"as_of"_s, iso(asOf)},      {u"recent_hours"_s, recentHours},
                               {u"from_yesterday"_s, false}, {u"series"_s, series},
                               {u"items"_s, items},          {u"tvi"_s, tvi},
                               {u"tvi_events"_s, tviEvents}};
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

QByteArray LiveFeed::boardJSON(const QString& siteAddress) const
{
    Q_UNUSED(siteAddress)
    const QDateTime asOf = now();
    std::vector<int> order = ranked();
    if (order.size() > 45)
        order.resize(45);
    // Added after the cut to 45 so that the board-only CVEs, which ranked() leaves out, are
    // present at every minute. They stand at the end whatever their heat.
    for (std::size_t i = 0; i < m_cves.size(); ++i) {
        if (m_cves[i].boardOnly)
            order.push_back(int(i));
    }

    QJsonArray items;
    for (int index : order) {
        const CVE& cve = m_cves[std::size_t(index)];
        QJsonArray reports;
        QSet<QString> sources;
        QStringList domains;
        int posts = 0;
        int links = 0;
        for (const Report& report : cve.reports) {
            const bool isPost = report.sourceID.size() > 0;
            (isPost ? posts : links) += 1;
            sources.insert(report.source + report.domain);
            // A path that starts with "//" already names its host; for the others the domain is
            // put in front.
            const QString url =
                u"https:"_s +
                (report.path.startsWith(u"//"_s) ? report.path : u"//"_s + report.domain + report.path);
            const QString host = QUrl(url).host();
            const QString domain =
                report.domain.isEmpty() ? (host.startsWith(u"www."_s) ? host.mid(4) : host) : report.domain;
            if (!isPost && !domains.contains(domain))
                domains.append(domain);
            QJsonObject object{{u"source"_s, report.source},
                               {u"title"_s, report.title},
                               {u"url"_s, url},
                               {u"published_at"_s, iso(asOf.addSecs(-report.ageMinutes * 60))}};
            if (!report.id.isEmpty())
                object.insert(u"id"_s, report.id);
            if (!report.sourceID.isEmpty())
                object.insert(u"source_id"_s, report.sourceID);
            if (!report.kind.isEmpty())
                object.insert(u"kind"_s, report.kind);
            if (!report.domain.isEmpty())
                object.insert(u"domain"_s, report.domain);
            if (isPost)
                object.insert(u"label"_s, report.source == u"hn"_s ? u"Hacker News"_s : report.source);
            reports.append(object);
        }
        QJsonObject item{{u"cve_id"_s, cve.id},
                         {u"title"_s, cve.title},
                         {u"heat"_s, qint64(std::llround(cve.heat))},
                         {u"reports_today"_s, qint64(cve.reports.size())},
                         {u"sources_today"_s, qint64(sources.size())},
                         {u"link_count_today"_s, links},
                         {u"hot_topic"_s, cve.hotTopic},
                         {u"severity"_s, cve.severity},
                         {u"threat_score"_s, cve.threatScore},
                         {u"epss"_s, cve.epss},
                         {u"in_kev"_s, cve.kev},
                         {u"code_count"_s, cve.codeCount},
                         {u"domains"_s, QJsonArray::fromStringList(domains)},
                         {u"last_seen"_s, iso(asOf.addSecs(-60 * (index % 50)))},
                         {u"reports"_s, reports}};
        // A few items still carry the older name of the posts count.
        item.insert(index % 9 == 4 ? u"social_mentions_today"_s : u"social_posts_today"_s, posts);
        item.insert(u"cvss"_s, cve.cvss > 0 ? QJsonValue(cve.cvss) : QJsonValue(QJsonValue::Null));
        items.append(item);
    }
    const QJsonObject document{
        {u"as_of"_s, iso(asOf)}, {u"day"_s, asOf.toUTC().date().toString(Qt::ISODate)}, {u"items"_s, items}};
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

QByteArray LiveFeed::homePage(const QString& siteAddress) const
{
    QByteArray rows;
    // mid() returns fewer entries when the ranking is shorter than ten.
    const QStringList top = ranking().mid(0, 10);
    for (qsizetype i = 0; i < top.size(); ++i) {
        rows += "        <li><a href=\"" + siteAddress.toUtf8() + "/cve/" + top[i].toUtf8() + "\">#" +
                QByteArray::number(i + 1) + " " + top[i].toUtf8() + "</a></li>\n";
    }
    // The board document is embedded in the page, from the same minute as the list above it. The
    // hex escapes are UTF-8 bytes; each sequence is followed by a space because a hex digit there
    // would be read as part of the escape.
    return "<!doctype html>\n"
           "<html lang=\"en\">\n"
           "<head>\n"
           "  <meta charset=\"utf-8\">\n"
           "  <title>vexlo \xe2\x80\x94 what the security world is talking about</title>\n"
           "  <link rel=\"stylesheet\" href=\"/static/site.css\">\n"
           "  <script>window.__theme = localStorage.getItem('theme') || 'dark';</script>\n"
           "</head>\n"
           "<body>\n"
           "  <header><a class=\"wordmark\" href=\"/\">vexlo</a> <nav><a "
           "href=\"/apps\">Apps</a></nav></header>\n"
           "  <main>\n"
           "    <section class=\"hot\">\n"
           "      <h1>Hot right now</h1>\n"
           "      <ol>\n" +
           rows +
           "      </ol>\n"
           "    </section>\n"
           "  </main>\n"
           "  <script type=\"application/json\" id=\"hot-payload\">\n" +
           boardJSON(siteAddress) +
           "\n  </script>\n"
           "  <footer>Updated every minute \xc2\xb7 <a href=\"/about\">About</a></footer>\n"
           "  <script src=\"/static/board.js\" defer></script>\n"
           "</body>\n"
           "</html>\n";
}

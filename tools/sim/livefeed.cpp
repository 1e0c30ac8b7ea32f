/*
 * Simulates a feed of how much attention CVEs draw, minute by minute, and renders it as two JSON
 * documents and a home page. The constructor launches a starting pool in the past and replays two
 * days of counts; advanceTo then runs step for each further minute. A step draws every CVE's
 * signal count, updates its running sums and heat, and then applies the due events from m_plan,
 * which planDay refills at each UTC midnight. Events and documents share the order that ranked()
 * derives from those sums. Random draws go through random(), which mixes the seed with a salt, and
 * the documents show the state at m_minute, so advance first and render afterwards.
 */
#include "livefeed.h"

#include "catalog.h"

#include <algorithm>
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

constexpr int poolCount = LiveFeed::liveCount + 25; // the list and those just below it
// These CVEs have a faint tail and no waves. They stay out of the ranking and the pulse, are never
// forgotten, and join the board after its cut.
constexpr int boardOnlyCount = 3;
// Limits only the CVEs chosen by heat; the board-only ones come on top, so the board holds at most
// 48 items.
constexpr int boardCount = 45;
constexpr int arrivalsPerDay = 8;
constexpr int kevAdditionsPerDay = 2;
constexpr int epssJumpsPerDay = 2;
// The sum6 window, the trend and the baseline all build on this value, so they change together
// with it.
constexpr int recentHours = 6;
// In minutes, like the other times in the simulation: minute 0 is the start and earlier minutes
// are negative.
constexpr int day = 24 * 60;
// The attention a breakout aims for, in signals per minute (about 4,300 a day).
constexpr double breakoutLevel = 3.0;
// The board's heat halves every three hours.
const double heatDecay = std::pow(0.5, 1.0 / 180.0);

// A stateless mixer: nearby inputs give unrelated outputs. Callers derive several independent
// draws from one r by XORing a different constant into it before each call, so reusing a constant
// on the same r would tie two properties together.
std::uint64_t splitmix(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

double unit(std::uint64_t r)
{
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53. The result is
    // at least 0 and always below 1.
    return double(r >> 11) * (1.0 / 9007199254740992.0);
}

// A value in [low, high) from r.
double between(std::uint64_t r, double low, double high)
{
    return low + (high - low) * unit(r);
}

int betweenInt(std::uint64_t r, int low, int high)
{
    // Both ends are included: 30 to 240 gives 211 possible values. High must not be below low, or
    // the modulus is no longer the size of the range.
    return low + int(r % std::uint64_t(high - low + 1));
}

// Maps a minute to its place in a ring of window slots. The remainder of a negative minute is
// negative in C++, so the window is added before the second modulo: minute -1 lands in the last
// slot, not outside the ring.
std::size_t slotOf(std::int64_t minute, int window)
{
    return std::size_t(((minute % window) + window) % window);
}

QString severityFor(double cvss)
{
    // Zero stands for a CVE without a score, so it must be caught before the thresholds, or it
    // would come out as low.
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

QString slug(const QString& text)
{
    QString out;
    for (QChar c : text.toLower())
        out += c.isLetterOrNumber() ? c : u'-';
    return out;
}

// How the whole field's attention swings through a UTC day.
double dayShape(std::int64_t minuteOfDay)
{
    // The sine is shifted by nine hours, so the factor peaks at 1.12 at 15:00 UTC, bottoms out at
    // 0.88 at 03:00 and averages 1 over the day.
    return 1.0 + 0.12 * std::sin(2 * std::numbers::pi * double(minuteOfDay - 9 * 60) / double(day));
}

} // namespace

QString LiveFeed::identifier(std::uint64_t r, std::int64_t minute)
{
    // The date is that of the launch, not of now, so a CVE launched before New Year gets a number
    // that fits its own year.
    const QDate date = m_start.addSecs(minute * 60).date();
    // Early in a year most CVEs talked about still carry last year's number; by spring most carry
    // this year's; a few are old flaws that came back.
    const double current = std::min(0.7, 0.08 + double(date.dayOfYear()) / 150.0);
    // Each attempt draws afresh until the number is free. The list of used ones is not trimmed
    // when CVEs are dropped, so an identifier is not handed out twice in one feed.
    for (std::uint64_t attempt = 0;; ++attempt) {
        const std::uint64_t q = splitmix(r + attempt * 7919);
        const double u = unit(q);
        int year = date.year();
        int number = 0;
        // On 1 January the share for the current year is about 0.09, and from day 93 on it stays
        // at 0.7. At 0.7, last year gets 0.24 and the remaining 0.06 goes to years two to six
        // back.
        if (u < current) {
            // The range grows with the year, since numbers are handed out as it goes on: on day 1
            // they end at 1719, on day 100 at 13599.
            number = 1000 + int((q >> 20) % std::uint64_t(600 + 120 * date.dayOfYear()));
        } else if (u < current + (1 - current) * 0.8) {
            year -= 1;
            number = 1000 + int((q >> 20) % 54000);
        } else {
            year -= 2 + int((q >> 8) % 5);
            number = 1000 + int((q >> 20) % 45000);
        }
        const QString id = u"CVE-%1-%2"_s.arg(year).arg(number, 4, 10, QChar(u'0'));
        if (!m_identifiers.contains(id)) {
            m_identifiers.append(id);
            return id;
        }
    }
}

LiveFeed::CVE LiveFeed::makeCVE(std::uint64_t r, std::int64_t launch)
{
    CVE cve;
    cve.launch = launch;
    cve.id = identifier(r, launch);

    // Products are dealt from a shuffled deck, so the same one comes back only after all others.
    const auto products = catalog::products();
    // True before the very first deal and whenever the deck has run out. The catalog must hold at
    // least one product, because its size is the divisor.
    if (m_productsDealt % products.size() == 0) {
        m_productDeck.resize(products.size());
        for (std::size_t i = 0; i < products.size(); ++i)
            m_productDeck[i] = int(i);
        // A Fisher-Yates shuffle: each place from the back swaps with a random one at or before
        // it. The deal count is part of the salt, so each new deck gets its own order.
        for (std::size_t i = products.size() - 1; i > 0; --i)
            std::swap(m_productDeck[i], m_productDeck[random(0xdec4 + m_productsDealt + i) % (i + 1)]);
    }
    cve.product = products[std::size_t(m_productDeck[m_productsDealt++ % products.size()])].name;

    const auto kinds = catalog::flawKinds();
    const catalog::FlawKind& kind = kinds[(r >> 8) % kinds.size()];
    cve.flaw = kind.name;
    cve.title = cve.product + u": "_s + kind.phrases[(r >> 16) % kind.phrases.size()];
    // One in twelve is not scored yet.
    cve.cvss = (r >> 24) % 12 == 0
                   ? 0.0
                   : std::round(between(splitmix(r ^ 0x51), kind.cvssLow, kind.cvssHigh + 0.05) * 10) / 10;
    // The draw reaches 0.05 past the top so that the highest score gets a full rounding step: with
    // a top of 9.8, everything from 9.75 up to 9.85 becomes 9.8. This cap catches a value that
    // still rounds above it. An unscored 0 passes unchanged.
    cve.cvss = std::min(cve.cvss, kind.cvssHigh);
    cve.severity = severityFor(cve.cvss);
    // Decided before the prediction, the code count and the threat score, because all three depend
    // on it.
    cve.kev = (r >> 32) % 9 == 0;
    // The product of two uniform draws leans towards zero, so most CVEs get a small prediction and
    // a few a notable one. The flaw's weight scales it, and the clamp below keeps it from reaching
    // zero.
    const double likelihood = unit(splitmix(r ^ 0x77)) * unit(splitmix(r ^ 0x78)) * 0.2 * kind.epssWeight;
    cve.epss = cve.kev ? between(splitmix(r ^ 0x79), 0.3, 0.97) : std::clamp(likelihood, 0.0004, 0.9);
    cve.epss = std::round(cve.epss * 10000) / 10000;
    cve.codeCount = int((r >> 40) % 4) + (cve.kev ? 1 : 0);
    // A known exploited CVE with a score of 9.8 and a prediction of 0.9 has 39.2 + 27 + 20 = 86.2
    // before the random 0 to 15. The highest inputs add up to more than 100, hence the clamp.
    cve.threatScore = std::clamp(
        int(std::lround(cve.cvss * 4 + cve.epss * 30 + (cve.kev ? 20 : 0) + 15 * unit(splitmix(r ^ 0x7a)))),
        0, 100);
    // The ring must have its full size before the first step, which writes to it by index and
    // subtracts what the slots held.
    cve.perMinute.assign(window, 0);
    return cve;
}

// Adds up to links + posts reports, the links first, with times spread after from. Times may lie
// in the future: boardJSON shows a report only once its minute has come, so a whole campaign can
// be written in one go.
void LiveFeed::addReports(CVE& cve, std::uint64_t r, int links, int posts, std::int64_t from, int spread)
{
    const QString vendor = cve.product.section(u' ', 0, 0);
    auto headline = [&](QString pattern) {
        // Not arg(): a headline need not use every value.
        return pattern.replace(u"%1"_s, cve.product)
            .replace(u"%2"_s, cve.flaw)
            .replace(u"%3"_s, cve.id)
            .replace(u"%4"_s, vendor);
    };
    // Starts at a random pattern and walks through all of them once. An empty result means this
    // CVE has used every headline, and the caller then skips the report, so fewer than the
    // requested number may be added.
    auto unused = [&](std::span<const QString> patterns, std::uint64_t q) -> QString {
        // Each report of a CVE has its own headline, as different outlets write their own.
        for (std::size_t k = 0; k < patterns.size(); ++k) {
            const QString text = headline(patterns[(q + k) % patterns.size()]);
            if (std::none_of(cve.reports.begin(), cve.reports.end(),
                             [&](const Report& report) { return report.title == text; }))
                return text;
        }
        return {};
    };

    for (int k = 0; k < links + posts; ++k) {
        const std::uint64_t q = splitmix(r + std::uint64_t(k) * 31);
        Report report;
        // Most coverage comes early in a CVE's life; some follows for as long as it is talked about.
        const double u = unit(splitmix(q ^ 0x5e));
        // Squaring u pulls the times forward: with a spread of a day, half of the reports fall
        // within the first six hours. The earliest is two minutes after from.
        report.published = from + std::int64_t(double(spread) * u * u) + 2;
        const std::size_t number = cve.reports.size();
        if (k >= links) {
            report.title = unused(catalog::postHeadlines(), q >> 4);
            if (report.title.isEmpty())
                continue;
            const auto socials = catalog::socialSources();
            report.source = socials[(q >> 8) % socials.size()];
            // A non-empty sourceID is what marks a report as a post in boardJSON. Even a draw of 0
            // gives the text "0", and links leave the field empty.
            report.sourceID = QString::number(q % 1000000, 36);
            report.domain = report.source + u".example"_s;
            report.path = u"/p/"_s + report.sourceID;
        } else {
            // The exploited headline is for news about a CVE that is already out. At creation from
            // equals launch, so even a known exploited CVE starts with an ordinary link headline.
            report.title = unused(k == 0 && cve.kev && from > cve.launch ? catalog::exploitedHeadlines()
                                                                         : catalog::linkHeadlines(),
                                  q >> 4);
            if (report.title.isEmpty())
                continue;
            const auto publishers = catalog::publishers();
            const QString domain = publishers[(q >> 8) % publishers.size()];
            // Some reports name their domain, others leave it to the link.
            if ((q >> 16) % 2 == 0)
                report.domain = domain.startsWith(u"www."_s) ? domain.mid(4) : domain;
            report.source = u"web"_s;
            report.id = (q >> 20) % 3 == 0 ? QString() : u"r-"_s + QString::number(q % 100000000, 36);
            report.kind = (q >> 24) % 2 == 0 ? u"link"_s : QString();
            // The path of a link carries its own host after the two slashes, so it works when
            // domain was left empty. The running number keeps the paths of one CVE's links apart.
            report.path = u"//"_s + domain + u"/news/"_s + slug(cve.id) + u'-' + QString::number(number);
        }
        cve.reports.push_back(report);
    }
}

// Builds the pool, plans the rest of the current day and fills the history, so the documents can
// be rendered right after construction.
LiveFeed::LiveFeed(std::uint64_t seed, QDateTime start)
    : m_seed(seed), m_start(start.toUTC()), m_startMinuteOfDay(m_start.time().msecsSinceStartOfDay() / 60000)
{
    for (int i = 0; i < poolCount + boardOnlyCount; ++i) {
        const std::uint64_t r = random(1000 + std::uint64_t(i));
        // Launched from an hour to six days ago: the list holds CVEs at every stage of their life.
        const std::int64_t launch = -60 - std::int64_t(splitmix(r ^ 0x1a) % (6 * day));
        CVE cve = makeCVE(r, launch);
        // The exponent makes loud CVEs rare: peaks run from 0.25 to 2.25 signals per minute, but
        // half of them stay below about 0.7.
        const double peak = 0.25 + 2.0 * std::pow(unit(splitmix(r ^ 0x2b)), 2.2);
        Wave wave{launch, peak, betweenInt(splitmix(r ^ 0x3c), 30, 240),
                  betweenInt(splitmix(r ^ 0x4d), 60, 600), betweenInt(splitmix(r ^ 0x5e), 360, 2160)};
        // With a rise of two hours and a hold of six, a start 10 to 16 hours ago means this wave
        // is already fading at minute 0.
        if (i == 0) {
            // Yesterday's breakout, still the #1 until today's overtakes it.
            wave = {-betweenInt(splitmix(r ^ 0x1b), 10 * 60, 16 * 60), breakoutLevel, 120, 360, 720};
            // The launch moves along with the wave. It has to be set before addReports, which
            // dates the coverage from it, and rate() returns nothing before it.
            cve.launch = wave.start;
            cve.breakout = true;
        }
        cve.waves.push_back(wave);
        cve.tail = 0.05 + 0.05 * peak + 0.05 * unit(splitmix(r ^ 0x6f));
        cve.boardOnly = i >= poolCount;
        if (cve.boardOnly) {
            cve.waves.clear();
            cve.tail = 0.02;
        }
        const int links = i == 0 ? 10 : 2 + int(peak * 3);
        addReports(cve, r, links, 1 + links / 2, cve.launch, i == 0 ? day : 3 * day);
        m_cves.push_back(std::move(cve));
    }

    // Minus the start's minute of day is the midnight before the start: a start at 14:30 gives
    // -870.
    planDay(-m_startMinuteOfDay);
    // Two days of history, so the first documents already carry full hourly series.
    for (std::int64_t minute = -window + 1; minute <= 0; ++minute)
        step(minute, false);
}

// Depends on nothing but the seed and the salt, so a draw does not change with the number or order
// of earlier draws. Code that needs a new, independent value needs a salt of its own.
std::uint64_t LiveFeed::random(std::uint64_t salt) const
{
    return splitmix(m_seed * 0x2545f4914f6cdd1dULL ^ splitmix(salt));
}

// Runs every minute in between, since sums, heat and events build on the minute before. m_minute
// moves first because the events in a step read it through ranked(). A minute that is not ahead of
// the current one changes nothing.
void LiveFeed::advanceTo(std::int64_t minute)
{
    while (m_minute < minute)
        step(++m_minute, true);
}

QDateTime LiveFeed::now() const
{
    return m_start.addSecs(m_minute * 60);
}

// The expected signals per minute before daily swing and noise: a slowly fading tail plus the sum
// of all waves, so a revival adds to what is left of earlier ones.
double LiveFeed::rate(const CVE& cve, std::int64_t minute) const
{
    if (minute < cve.launch)
        return 0;
    // The tail fades too, over days, so a CVE nobody talks about any more leaves the list.
    double value = cve.tail * std::pow(0.5, double(minute - cve.launch) / (3.0 * day));
    for (const Wave& wave : cve.waves) {
        const std::int64_t t = minute - wave.start;
        if (t < 0)
            continue;
        // A wave opens at 15% of its peak and climbs in a straight line. With a peak of 3 and a
        // rise of 120 it gives 0.45 at the start, 1.725 after an hour and 3 after two; once the
        // hold ends, it halves every halfLife minutes.
        if (t < wave.rise)
            value += wave.peak * (0.15 + 0.85 * double(t) / wave.rise);
        else if (t < wave.rise + wave.hold)
            value += wave.peak;
        else
            value += wave.peak * std::pow(0.5, double(t - wave.rise - wave.hold) / wave.halfLife);
    }
    return value;
}

void LiveFeed::step(std::int64_t minute, bool events)
{
    const double shape = dayShape(((m_startMinuteOfDay + minute) % day + day) % day);
    // Rounds down for negative minutes too: minute -1 belongs to hour -1. Plain division would
    // give 0 and merge the hours on both sides of the start into one with a single loudness.
    const std::int64_t hour = (minute - (minute % 60 + 60) % 60) / 60;
    const std::size_t slot = slotOf(minute, window);
    // The slots of the minutes that drop out of the 24-hour and 6-hour sums with this step. The
    // one leaving the 48-hour sum is the slot about to be overwritten.
    const std::size_t slot24 = slotOf(minute - day, window);
    const std::size_t slot6 = slotOf(minute - recentHours * 60, window);
    for (CVE& cve : m_cves) {
        int count = 0;
        if (const double expected = rate(cve, minute); expected > 0) {
            const std::uint64_t salt = std::uint64_t(qHash(cve.id));
            // Hours are bursty: each CVE's hour has its own loudness, and now and then one is
            // much louder than the rest.
            const std::uint64_t h = random(salt * 131 + std::uint64_t(hour));
            // The Box-Muller transform: two uniform draws give one normally distributed value. The
            // 1 - unit(h) is never 0, which keeps the logarithm finite.
            const double normal =
                std::sqrt(-2 * std::log(1 - unit(h))) * std::cos(2 * std::numbers::pi * unit(splitmix(h)));
            // The 0.024 is about half the square of 0.22, which brings the average of this factor
            // to 1: hours differ, but the expected total stays the same.
            double loudness = std::exp(0.22 * normal - 0.024);
            if (unit(splitmix(h ^ 0xb0)) < 0.04)
                loudness *= between(splitmix(h ^ 0xb1), 1.4, 2.0);
            const std::uint64_t m = random(salt * 7 + std::uint64_t(minute) * 131);
            // Rounded at random, so a CVE with less than one signal a minute still draws some.
            count = int(std::floor(expected * shape * loudness * (0.4 + 1.2 * unit(m)) + unit(splitmix(m))));
        }
        // Each sum gains the new count and loses the one that leaves its window, which avoids
        // adding up the ring every minute. All three must read their slots before the next
        // assignment overwrites the oldest one.
        cve.sum48 += count - cve.perMinute[slot];
        cve.sum24 += count - cve.perMinute[slot24];
        cve.sum6 += count - cve.perMinute[slot6];
        cve.perMinute[slot] = count;
        // A steady signal settles at about 260 times its rate per minute, so a CVE at 3 a minute
        // approaches a heat of 780.
        cve.heat = cve.heat * heatDecay + count;
        if (count > 0)
            cve.lastSignal = minute;
    }
    // The replayed history only fills counts. Planned events must wait for live minutes.
    if (!events)
        return;
    // Midnight UTC. The forgotten CVEs go before any event of this minute runs, because removing
    // them shifts the indexes that apply works with.
    if (minute >= 1 && (m_startMinuteOfDay + minute) % day == 0) {
        dropForgotten();
        planDay(minute);
    }
    while (!m_plan.empty() && m_plan.front().minute <= minute) {
        // Copied, not referenced, because the erase would leave a reference pointing at the wrong
        // or no element.
        const PlannedEvent event = m_plan.front();
        m_plan.erase(m_plan.begin());
        apply(event);
    }
}

// Draws all events of one UTC day, given the minute of its midnight. Each event keeps the salt
// that placed it, and apply draws the details from that same salt.
void LiveFeed::planDay(std::int64_t dayStart)
{
    // Counts days from the one the feed started in, which is 0. Multiplied by 131 it keeps the
    // salts of one kind apart from day to day, as long as a kind has fewer than 131 events a day.
    const std::uint64_t dayNumber = std::uint64_t((m_startMinuteOfDay + dayStart) / day);
    auto at = [&](std::uint64_t salt, int from, int to) {
        return dayStart + betweenInt(random(salt), from, to);
    };
    std::vector<PlannedEvent> plan;
    for (int k = 0; k < arrivalsPerDay; ++k) {
        const std::uint64_t salt = 0xa77 + dayNumber * 131 + std::uint64_t(k);
        plan.push_back({at(salt, 0, day - 1), EventKind::arrival, salt});
    }
    // One breakout a day: it takes #1 over the next hours, and the day after, the next one does.
    const std::uint64_t breakout = 0xb7ea + dayNumber * 131;
    plan.push_back({at(breakout, 2 * 60, 20 * 60), EventKind::breakout, breakout});
    for (int k = 0; k < kevAdditionsPerDay; ++k) {
        const std::uint64_t salt = 0x4e7 + dayNumber * 131 + std::uint64_t(k);
        plan.push_back({at(salt, 0, day - 1), EventKind::kevAdded, salt});
    }

    // One CVE a day back from a quiet spell, and a few exploit predictions that jump.
    const std::uint64_t revival = 0x7e71 + dayNumber * 131;
    plan.push_back({at(revival, 60, 22 * 60), EventKind::revival, revival});
    for (int k = 0; k < epssJumpsPerDay; ++k) {
        const std::uint64_t salt = 0xe955 + dayNumber * 131 + std::uint64_t(k);
        plan.push_back({at(salt, 0, day - 1), EventKind::epssJump, salt});
    }

    // The first day is usually planned from its middle. Without this, all events of the hours
    // before the start would fire together in the first live minute.
    std::erase_if(plan, [this](const PlannedEvent& event) { return event.minute <= m_minute; });
    m_plan.insert(m_plan.end(), plan.begin(), plan.end());
    // step only looks at the front, so the plan must stay in order of time. Events in the same
    // minute keep the order in which they were added.
    std::stable_sort(m_plan.begin(), m_plan.end(),
                     [](const PlannedEvent& a, const PlannedEvent& b) { return a.minute < b.minute; });
}

// Carries out one event: it adds a CVE or changes a ranked one, and records it in m_happened. A
// kind that finds no candidate passes without a record.
void LiveFeed::apply(const PlannedEvent& event)
{
    const std::uint64_t r = random(event.salt);
    const std::int64_t minute = event.minute;
    // Indexes into m_cves, taken before the event changes anything. They survive an append, but a
    // reference to a CVE may not.
    const std::vector<int> order = ranked();
    switch (event.kind) {
    case EventKind::arrival: {
        CVE cve = makeCVE(r, minute);
        const double peak = 0.2 + 1.6 * std::pow(unit(splitmix(r ^ 0x2b)), 2.0);
        cve.waves.push_back({minute, peak, betweenInt(splitmix(r ^ 0x3c), 60, 240),
                             betweenInt(splitmix(r ^ 0x4d), 60, 480),
                             betweenInt(splitmix(r ^ 0x5e), 480, 1800)});
        cve.tail = 0.05 + 0.05 * peak;
        addReports(cve, r, 2 + int(peak * 3), 1 + int(peak * 2), minute, day);
        // The record has to come before the move below, which leaves cve.id unspecified.
        m_happened.push_back({minute, event.kind, cve.id});
        m_cves.push_back(std::move(cve));
        break;
    }
    case EventKind::breakout: {
        CVE cve = makeCVE(r, minute);
        // Loud enough to overtake the #1 within hours, so a new #1 is an event of the day.
        double leader = 0;
        // The louder of the last six hours and the last day, both per minute, so a leader that is
        // still climbing is not underestimated. With nothing ranked, it stays 0.
        if (!order.empty()) {
            const CVE& top = m_cves[std::size_t(order.front())];
            leader = std::max(double(top.sum6) / (recentHours * 60), double(top.sum24) / day);
        }
        // Against a leader at 3 a minute the peak is 5.1, above the random 2.4 to 4.2. At 5 it
        // would be 8.5 and is cut to 7.5, which stops each day's breakout from outgrowing the last
        // without end.
        const double peak =
            std::min(std::max(breakoutLevel * between(splitmix(r ^ 0x2b), 0.8, 1.4), 1.7 * leader),
                     2.5 * breakoutLevel);
        cve.waves.push_back({minute, peak, betweenInt(splitmix(r ^ 0x3c), 90, 240),
                             betweenInt(splitmix(r ^ 0x4d), 240, 600),
                             betweenInt(splitmix(r ^ 0x5e), 480, 960)});
        cve.tail = 0.1 + 0.03 * peak;
        cve.breakout = true;
        addReports(cve, r, betweenInt(splitmix(r ^ 0x6a), 8, 14), betweenInt(splitmix(r ^ 0x6b), 4, 7),
                   minute, day);
        m_happened.push_back({minute, event.kind, cve.id});
        m_cves.push_back(std::move(cve));
        break;
    }
    case EventKind::kevAdded: {
        std::vector<int> candidates;
        // Ranks count from 0, so this covers places 11 to 30: listed, but not yet in the top ten.
        for (std::size_t rank = 10; rank < std::min<std::size_t>(30, order.size()); ++rank) {
            if (!m_cves[std::size_t(order[rank])].kev)
                candidates.push_back(order[rank]);
        }
        if (candidates.empty() || order.size() < 10)
            break;
        CVE& cve = m_cves[std::size_t(candidates[r % candidates.size()])];
        // Set before addReports, which then opens the new coverage with an exploited headline.
        cve.kev = true;
        cve.epss = std::max(cve.epss, std::round(between(splitmix(r ^ 0x79), 0.4, 0.95) * 10000) / 10000);
        cve.threatScore = std::min(100, cve.threatScore + 20);
        cve.codeCount += 1;
        // The news draws enough attention to climb into the top ten over a few hours.
        const double tenth = double(m_cves[std::size_t(order[9])].sum24) / day;
        // If tenth place had 720 signals in the last day, it runs at 0.5 a minute, and this wave
        // peaks between 1.25 and 2.
        cve.waves.push_back({minute, tenth * between(splitmix(r ^ 0x2b), 2.5, 4.0),
                             betweenInt(splitmix(r ^ 0x3c), 30, 90), betweenInt(splitmix(r ^ 0x4d), 120, 300),
                             betweenInt(splitmix(r ^ 0x5e), 480, 900)});
        addReports(cve, r, 3, 2, minute, 12 * 60);
        m_happened.push_back({minute, event.kind, cve.id});
        break;
    }
    case EventKind::revival: {
        // A quiet week on the list (its launch well before it): it comes back several times as
        // loud as that week was.
        std::vector<int> candidates;
        for (std::size_t rank = 15; rank < std::min<std::size_t>(LiveFeed::liveCount, order.size()); ++rank) {
            // No CVE of the starting pool is older than 8,699 minutes at the start, so the first
            // revival can happen 2,821 minutes in at the earliest, just under two days.
            const CVE& cve = m_cves[std::size_t(order[rank])];
            if (!cve.boardOnly && minute - cve.launch >= 8 * day)
                candidates.push_back(order[rank]);
        }
        if (candidates.empty())
            break;
        CVE& cve = m_cves[std::size_t(candidates[r % candidates.size()])];
        // Fading attention halves every three days, so the week's middle day was about two and
        // a half times as loud as today.
        const double usual = 2.5 * double(cve.sum24) / day;
        // A CVE with 144 signals today runs at 0.1 a minute, which makes usual 0.25 and the peak
        // 2.5 to 3.5. The constant part lifts even a nearly silent one.
        cve.waves.push_back({minute, 0.5 + usual * between(splitmix(r ^ 0x2b), 8, 12),
                             betweenInt(splitmix(r ^ 0x3c), 30, 90), betweenInt(splitmix(r ^ 0x4d), 180, 360),
                             betweenInt(splitmix(r ^ 0x5e), 480, 900)});
        addReports(cve, r, 4, 3, minute, 12 * 60);
        m_happened.push_back({minute, event.kind, cve.id});
        break;
    }
    case EventKind::epssJump: {
        std::vector<int> candidates;
        for (std::size_t rank = 0; rank < std::min<std::size_t>(40, order.size()); ++rank) {
            const CVE& cve = m_cves[std::size_t(order[rank])];
            // Starting below 0.6 leaves room for the whole jump: the largest, 0.35, ends below
            // 0.95.
            if (!cve.kev && cve.epss < 0.6)
                candidates.push_back(order[rank]);
        }
        if (candidates.empty())
            break;
        CVE& cve = m_cves[std::size_t(candidates[r % candidates.size()])];
        cve.epss =
            std::round(std::min(0.99, cve.epss + between(splitmix(r ^ 0x79), 0.15, 0.35)) * 10000) / 10000;
        m_happened.push_back({minute, event.kind, cve.id});
        break;
    }
    }
}

QString LiveFeed::kindName(EventKind kind)
{
    // Without a default branch, compilers can warn when a new kind is missing here. The empty
    // string after the switch is for values outside the enumeration.
    switch (kind) {
    case EventKind::arrival:
        return u"arrival"_s;
    case EventKind::breakout:
        return u"breakout"_s;
    case EventKind::kevAdded:
        return u"known_exploited"_s;
    case EventKind::revival:
        return u"revival"_s;
    case EventKind::epssJump:
        return u"epss_jump"_s;
    }
    return {};
}

void LiveFeed::dropForgotten()
{
    // CVEs days past their launch and well below the list are not coming back: their attention
    // only fades.
    const std::vector<int> order = ranked();
    // Remembers identifiers, not indexes, because the indexes shift while CVEs are being erased.
    QSet<QString> kept;
    for (std::size_t rank = 0; rank < std::min<std::size_t>(order.size(), poolCount); ++rank)
        kept.insert(m_cves[std::size_t(order[rank])].id);
    // A CVE without a signal in the last 24 hours is not ranked, so it goes too once it is more
    // than three days old. Its past counts also leave the pulse's series.
    std::erase_if(m_cves, [&](const CVE& cve) {
        return !cve.boardOnly && m_minute - cve.launch > 3 * day && !kept.contains(cve.id);
    });
}

// Compares the hourly rate of the last 6 hours with that of the 42 before, as a step from -2 to 2.
// With 60 recent and 210 earlier signals the rates are 10 and 5, the ratio is 2 and so is the
// trend.
int LiveFeed::trend(const CVE& cve) const
{
    const int recent = cve.sum6;
    const int baseline = cve.sum48 - cve.sum6;
    // Nothing before the last six hours means there is no rate to divide by: a CVE with signals
    // counts as rising fast, a silent one as flat.
    if (baseline == 0)
        return recent > 0 ? 2 : 0;
    const double ratio = (double(recent) / recentHours) / (double(baseline) / (48 - recentHours));
    return ratio >= 2 ? 2 : ratio >= 1.25 ? 1 : ratio <= 0.4 ? -2 : ratio <= 0.8 ? -1 : 0;
}

// Returns indexes into m_cves, loudest first. They hold only until CVEs are erased, so callers
// take a new order each time.
std::vector<int> LiveFeed::ranked() const
{
    // The pulse ranks by signals in the last 24 hours; momentum breaks ties.
    std::vector<std::pair<int, int>> trends; // index, trend
    for (std::size_t i = 0; i < m_cves.size(); ++i) {
        const CVE& cve = m_cves[i];
        if (!cve.boardOnly && cve.launch <= m_minute && cve.sum24 > 0)
            trends.emplace_back(int(i), trend(cve));
    }
    std::sort(trends.begin(), trends.end(), [this](const auto& a, const auto& b) {
        const CVE& x = m_cves[std::size_t(a.first)];
        const CVE& y = m_cves[std::size_t(b.first)];
        if (x.sum24 != y.sum24)
            return x.sum24 > y.sum24;
        if (a.second != b.second)
            return a.second > b.second;
        // Identifiers are unique, so no two CVEs compare as equal and the order is the same on
        // every call.
        return x.id < y.id;
    });
    std::vector<int> order;
    for (const auto& [index, momentum] : trends)
        order.push_back(index);
    return order;
}

// Adds up the minutes after from up to and including to, so adjoining ranges share no minute.
// Minutes older than the ring are cut off; to must not lie beyond m_minute, since those slots
// still hold counts from two days earlier.
int LiveFeed::signalsIn(const CVE& cve, std::int64_t from, std::int64_t to) const
{
    int sum = 0;
    for (std::int64_t minute = std::max(from + 1, m_minute - window + 1); minute <= to; ++minute)
        sum += cve.perMinute[slotOf(minute, window)];
    return sum;
}

QStringList LiveFeed::ranking() const
{
    QStringList ids;
    const std::vector<int> order = ranked();
    for (std::size_t rank = 0; rank < std::min<std::size_t>(order.size(), liveCount); ++rank)
        ids.append(m_cves[std::size_t(order[rank])].id);
    return ids;
}

// The site address goes straight in front of a path, so it must not end with a slash.
QByteArray LiveFeed::pulseJSON(const QString& siteAddress) const
{
    const QDateTime asOf = now();
    QJsonArray series;
    // Hours count back from now, not from the full hour, and run from oldest to newest. The first
    // one begins exactly where the ring does, and t is the start of each hour.
    for (int h = 47; h >= 0; --h) {
        qint64 total = 0;
        for (const CVE& cve : m_cves) {
            if (!cve.boardOnly)
                total += signalsIn(cve, m_minute - (h + 1) * 60, m_minute - h * 60);
        }
        series.append(QJsonObject{{u"t"_s, iso(asOf.addSecs(-(h + 1) * 3600))}, {u"total"_s, total}});
    }

    QJsonArray items;
    const std::vector<int> order = ranked();
    for (std::size_t rank = 0; rank < std::min<std::size_t>(order.size(), liveCount); ++rank) {
        const CVE& cve = m_cves[std::size_t(order[rank])];
        // The 42 hours before the recent six. At zero, all the signals are recent ones, and the
        // item is marked as new.
        const int baseline = cve.sum48 - cve.sum6;
        QJsonArray hourly;
        for (int h = 23; h >= 0; --h)
            hourly.append(signalsIn(cve, m_minute - (h + 1) * 60, m_minute - h * 60));
        QJsonObject item{{u"cve_id"_s, cve.id},
                         {u"title"_s, cve.title},
                         {u"severity"_s, cve.severity},
                         {u"in_kev"_s, cve.kev},
                         {u"signals_24h"_s, cve.sum24},
                         {u"recent"_s, cve.sum6},
                         {u"baseline"_s, baseline},
                         {u"trend"_s, trend(cve)},
                         {u"is_new"_s, baseline == 0},
                         {u"hourly"_s, hourly},
                         {u"url"_s, siteAddress + u"/cve/"_s + cve.id}};
        // A missing score is sent as null, so readers can tell it from a real 0.
        item.insert(u"cvss"_s, cve.cvss > 0 ? QJsonValue(cve.cvss) : QJsonValue(QJsonValue::Null));
        items.append(item);
    }

    // Fixed sample records. Their age is counted back from now, so they look equally recent
    // however far the feed has advanced.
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
    std::vector<int> order;
    for (std::size_t i = 0; i < m_cves.size(); ++i) {
        // Heat is rounded in the document, and 0.5 is the least that does not show as 0.
        if (!m_cves[i].boardOnly && m_cves[i].launch <= m_minute && m_cves[i].heat >= 0.5)
            order.push_back(int(i));
    }
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return m_cves[std::size_t(a)].heat > m_cves[std::size_t(b)].heat;
    });
    if (order.size() > boardCount)
        order.resize(boardCount);
    // Added after the cut, so these stay on the board however loud the others are.
    for (std::size_t i = 0; i < m_cves.size(); ++i) {
        if (m_cves[i].boardOnly)
            order.push_back(int(i));
    }

    QJsonArray items;
    for (int index : order) {
        const CVE& cve = m_cves[std::size_t(index)];
        // Today's coverage, newest first.
        std::vector<const Report*> today;
        for (const Report& report : cve.reports) {
            // The 24 hours up to now, not the calendar day. The first condition holds back reports
            // whose time has not come yet.
            if (report.published <= m_minute && report.published > m_minute - day)
                today.push_back(&report);
        }
        std::stable_sort(today.begin(), today.end(),
                         [](const Report* a, const Report* b) { return a->published > b->published; });
        QJsonArray reports;
        QSet<QString> sources;
        QStringList domains;
        int posts = 0;
        int links = 0;
        std::int64_t lastSeen = cve.lastSignal;
        for (const Report* report : today) {
            lastSeen = std::max(lastSeen, report->published);
            const bool isPost = report->sourceID.size() > 0;
            (isPost ? posts : links) += 1;
            sources.insert(report->source + report->domain);
            // The path of a link already starts with its host, while that of a post needs the
            // domain in front.
            const QString url =
                u"https:"_s +
                (report->path.startsWith(u"//"_s) ? report->path : u"//"_s + report->domain + report->path);
            const QString host = QUrl(url).host();
            const QString domain =
                report->domain.isEmpty() ? (host.startsWith(u"www."_s) ? host.mid(4) : host) : report->domain;
            if (!isPost && !domains.contains(domain))
                domains.append(domain);
            QJsonObject object{{u"source"_s, report->source},
                               {u"title"_s, report->title},
                               {u"url"_s, url},
                               {u"published_at"_s, iso(m_start.addSecs(report->published * 60))}};
            // Optional fields are left out when empty instead of being sent as empty text.
            if (!report->id.isEmpty())
                object.insert(u"id"_s, report->id);
            if (!report->sourceID.isEmpty())
                object.insert(u"source_id"_s, report->sourceID);
            if (!report->kind.isEmpty())
                object.insert(u"kind"_s, report->kind);
            if (!report->domain.isEmpty())
                object.insert(u"domain"_s, report->domain);
            if (isPost)
                object.insert(u"label"_s, report->source == u"hn"_s ? u"Hacker News"_s : report->source);
            reports.append(object);
        }
        // The smallest value means neither a signal nor a report was seen. It has to be replaced
        // here, because turning it into seconds below would overflow.
        if (lastSeen == std::numeric_limits<std::int64_t>::min())
            lastSeen = cve.launch;
        // The hot_topic mark stays with a breakout for two days after its launch, whatever its
        // heat by then.
        QJsonObject item{{u"cve_id"_s, cve.id},
                         {u"title"_s, cve.title},
                         {u"heat"_s, qint64(std::llround(cve.heat))},
                         {u"reports_today"_s, qint64(today.size())},
                         {u"sources_today"_s, qint64(sources.size())},
                         {u"link_count_today"_s, links},
                         {u"hot_topic"_s, cve.breakout && m_minute - cve.launch < 2 * day},
                         {u"severity"_s, cve.severity},
                         {u"threat_score"_s, cve.threatScore},
                         {u"epss"_s, cve.epss},
                         {u"in_kev"_s, cve.kev},
                         {u"code_count"_s, cve.codeCount},
                         {u"domains"_s, QJsonArray::fromStringList(domains)},
                         {u"last_seen"_s, iso(m_start.addSecs(std::min(lastSeen, m_minute) * 60))},
                         {u"reports"_s, reports}};
        // A few items still carry the older name of the posts count.
        item.insert(qHash(cve.id) % 9 == 4 ? u"social_mentions_today"_s : u"social_posts_today"_s, posts);
        item.insert(u"cvss"_s, cve.cvss > 0 ? QJsonValue(cve.cvss) : QJsonValue(QJsonValue::Null));
        items.append(item);
    }
    const QJsonObject document{
        {u"as_of"_s, iso(asOf)}, {u"day"_s, asOf.toUTC().date().toString(Qt::ISODate)}, {u"items"_s, items}};
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

// Shows the ten leading CVEs as links and embeds the whole board as JSON. The links follow the
// 24-hour ranking and the board follows heat, so the two orders can differ.
QByteArray LiveFeed::homePage(const QString& siteAddress) const
{
    QByteArray rows;
    const QStringList top = ranking().mid(0, 10);
    for (qsizetype i = 0; i < top.size(); ++i) {
        rows += "        <li><a href=\"" + siteAddress.toUtf8() + "/cve/" + top[i].toUtf8() + "\">#" +
                QByteArray::number(i + 1) + " " + top[i].toUtf8() + "</a></li>\n";
    }
    // The escapes are UTF-8 bytes, matching the charset the page declares. Each sequence is
    // followed by a space: a hex digit directly after it would be read as part of the escape.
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

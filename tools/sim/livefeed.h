#pragma once

#include <cstdint>
#include <limits>
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

// A believable day of CVE attention that moves on every simulated minute. Everything follows from
// the seed and the minute count, so two feeds with the same seed agree minute by minute; only the
// dates depend on the start time given.
//
// Each CVE's attention follows a life: it rises after its launch, holds, then fades with a
// half-life of hours, leaving a thin tail; on top of that come the day's rhythm and bursty hours.
// The pulse ranks by signals in the last 24 hours, so the order changes only as fast as attention
// accumulates. Each simulated day has a plan of events (arrivals, a breakout that takes #1 over
// some hours, known-exploited additions that climb into the top ten); see `EventKind`.
class LiveFeed
{
public:
    LiveFeed(std::uint64_t seed, QDateTime start);

    // Moves the simulation forward to `minute` (minutes since the start); never backwards.
    void advanceTo(std::int64_t minute);
    std::int64_t minute() const { return m_minute; }
    QDateTime now() const;

    // `siteAddress` prefixes the links of the documents ("http://127.0.0.1:8080").
    QByteArray pulseJSON(const QString& siteAddress) const;
    QByteArray boardJSON(const QString& siteAddress) const;
    QByteArray homePage(const QString& siteAddress) const;

    // The CVEs of the pulse, in its order.
    QStringList ranking() const;

    // What a day's plan holds. A new kind is a case here, a line in planDay() and a case in
    // apply().
    enum class EventKind
    {
        arrival,  // a new CVE joins the middle of the list
        breakout, // a new CVE louder than the #1, which it overtakes over some hours
        kevAdded, // a CVE outside the top ten is found exploited; the attention that follows lifts it in
        revival,  // a CVE quiet for days draws several times its usual attention again
        epssJump, // a CVE's exploit prediction rises by 15 to 35 points
    };

    // What the plan made happen so far, oldest first, for checking a client against.
    struct Happening
    {
        std::int64_t minute = 0;
        EventKind kind = EventKind::arrival;
        QString cveID;
    };
    const std::vector<Happening>& happened() const { return m_happened; }
    static QString kindName(EventKind kind);

    static constexpr int liveCount = 60;

private:
    static constexpr int window = 48 * 60;

    struct Report
    {
        QString id; // may be empty: the identity is then derived by the reader
        QString source;
        QString sourceID;
        QString kind; // may be empty: the kind is then derived from the source
        QString title;
        QString domain; // may be empty: the domain comes from the url
        QString path;
        std::int64_t published = 0; // minute
    };

    // Extra attention that starts at a minute, rises, and fades.
    struct Wave
    {
        std::int64_t start = 0;
        double peak = 0; // signals per minute
        int rise = 60;   // minutes to the peak
        int hold = 0;    // minutes at the peak
        int halfLife = 600;
    };

    struct CVE
    {
        QString id;
        QString title;
        QString product;
        QString flaw;
        QString severity;
        double cvss = 0;
        double epss = 0;
        bool kev = false;
        bool breakout = false;
        int codeCount = 0;
        int threatScore = 0;
        std::int64_t launch = 0;
        double tail = 0; // the attention that stays after the waves fade, per minute
        std::vector<Wave> waves;
        bool boardOnly = false;
        double heat = 0;            // signals with a three-hour half-life; the board's order
        std::vector<int> perMinute; // ring of the last 48 hours
        int sum24 = 0;
        int sum6 = 0;
        int sum48 = 0;
        std::int64_t lastSignal = std::numeric_limits<std::int64_t>::min();
        std::vector<Report> reports;
    };

    struct PlannedEvent
    {
        std::int64_t minute = 0;
        EventKind kind = EventKind::arrival;
        std::uint64_t salt = 0;
    };

    CVE makeCVE(std::uint64_t r, std::int64_t launch);
    QString identifier(std::uint64_t r, std::int64_t minute);
    void addReports(CVE& cve, std::uint64_t r, int links, int posts, std::int64_t from, int spread);
    double rate(const CVE& cve, std::int64_t minute) const;
    void step(std::int64_t minute, bool events);
    void planDay(std::int64_t dayStart);
    void apply(const PlannedEvent& event);
    void dropForgotten();
    std::vector<int> ranked() const;
    int trend(const CVE& cve) const;
    int signalsIn(const CVE& cve, std::int64_t from, std::int64_t to) const; // minutes (from, to]
    std::uint64_t random(std::uint64_t salt) const;

    std::uint64_t m_seed;
    QDateTime m_start;
    std::int64_t m_startMinuteOfDay = 0;
    QStringList m_identifiers; // every identifier made, so none comes twice
    std::vector<int> m_productDeck;
    std::size_t m_productsDealt = 0;
    std::int64_t m_minute = 0;
    std::vector<CVE> m_cves;
    std::vector<PlannedEvent> m_plan; // by minute
    std::vector<Happening> m_happened;
};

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
// dates depend on the start time given. At each UTC midnight some of the longest-running CVEs
// start to fade and new ones are set to arrive during the day, so the list turns over across days.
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

    // The live CVEs, hottest first.
    QStringList ranking() const;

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
        int ageMinutes = 0; // before now
    };

    struct CVE
    {
        QString id;
        std::int64_t fadeFrom = std::numeric_limits<std::int64_t>::max(); // attention halves every 4 hours
        QString title;
        QString severity;
        double cvss = 0;
        double epss = 0;
        bool kev = false;
        bool hotTopic = false;
        int codeCount = 0;
        int threatScore = 0;
        double rate = 0;         // signals per minute when active
        std::int64_t launch = 0; // first minute it draws signals
        std::int64_t quietUntil = std::numeric_limits<std::int64_t>::min();
        bool boardOnly = false;
        double heat = 0;            // signals with a one-hour half-life; the ranking
        std::vector<int> perMinute; // ring of the last 48 hours
        std::vector<Report> reports;
    };

    CVE makeCVE(std::uint64_t r, int year);
    void step(std::int64_t minute, bool events);
    void turnOver(std::int64_t minute);
    void event(std::int64_t minute);
    std::vector<int> ranked() const;
    int signalsIn(const CVE& cve, std::int64_t from, std::int64_t to) const; // minutes (from, to]
    std::uint64_t random(std::uint64_t salt) const;

    std::uint64_t m_seed;
    QDateTime m_start;
    std::int64_t m_startMinuteOfDay = 0;
    std::vector<int> m_numbers; // of every identifier made, so none comes twice
    std::int64_t m_minute = 0;
    std::vector<CVE> m_cves;
};

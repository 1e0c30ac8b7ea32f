#pragma once

#include "feed/records.h"
#include "feed/trendingcve.h"

#include <functional>
#include <memory>
#include <optional>
#include <QHash>
#include <QList>
#include <QString>

// One CVE's place on the list in one hour, as the store keeps it. The board's figures are absent
// when the hour's list had no board item for the CVE; CVSS is kept to a tenth, EPSS to a millionth.
struct HistoryEntry
{
    Time hour{};
    QString cveID;
    qint64 rank = 0;
    qint64 signalsToday = 0;
    Momentum momentum = Momentum::steady;
    bool inKEV = false;
    Severity severity = Severity::unknown;
    std::optional<double> cvss;
    std::optional<qint64> heat = std::nullopt;
    std::optional<double> epss = std::nullopt;
    std::optional<qint64> codeCount = std::nullopt;

    bool operator==(const HistoryEntry&) const = default;
};

// One CVE over one UTC day: the most signals and the best rank of every pulse recorded that day,
// and the highest of the board's figures that day (absent when no pulse of the day had them).
struct HistoryDay
{
    Time day{}; // midnight UTC
    qint64 peakSignals = 0;
    qint64 bestRank = 0;
    bool inKEV = false; // known exploited in any pulse of the day
    std::optional<qint64> heat = std::nullopt;
    std::optional<double> epss = std::nullopt;
    std::optional<qint64> codeCount = std::nullopt;

    bool operator==(const HistoryDay&) const = default;
};

// The list across days, kept on the device in one SQLite file that the window, the bus service
// and command lines share: one row per CVE per hour for the last 30 days, one per CVE per day for
// 400 days, and the pulse's hourly totals.
//
// Every failure costs at most the pulse being written: a file that is not this store's (or is
// damaged) is moved aside as "<file>.broken-<time>" and a new one is started; a file written by
// a newer version is left alone and the store stays empty for this process. problem() says what
// happened last, for whoever wants to tell the user. Not thread-safe: one object per thread.
class HistoryStore
{
public:
    // How long rows are kept, counted back from the newest hour written.
    static constexpr int retentionDays = 400;
    // How long a CVE's hours are kept; older hours live on in their days.
    static constexpr int hourlyDays = 30;
    // How far ahead of the device's clock a pulse's date is believed: clocks and services
    // disagree by minutes, a simulator runs ahead by hours; a date beyond is wrong.
    static constexpr Duration trustedAhead = std::chrono::hours(24);
    // The schema this build writes; see the migration steps in the source.
    static int schemaVersion();

    // `now` is the device's clock: it stamps the name of a file moved aside and bounds the dates
    // believed, so a pulse dated far ahead can never prune the store or hide its hours.
    explicit HistoryStore(QString filePath, std::function<Time()> now = {});
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    // $XDG_DATA_HOME/vexlo/history.sqlite; empty when the system names no data location.
    static QString defaultFilePath();
    const QString& filePath() const { return m_filePath; }

    enum class Outcome
    {
        recorded,
        unchanged,   // the store already holds this pulse or a newer one for its hour
        failed,      // nothing of this pulse was kept; earlier rows are intact
        unavailable, // no store in this process (no location, a newer schema, cannot open)
    };
    // Keeps `list` (built from `pulse`) as the hour of the pulse's asOf, replacing what an older
    // pulse of the same hour left, plus the pulse's hourly totals; then drops what is older than
    // the retention, counted from that hour. An asOf more than trustedAhead ahead of the clock
    // is replaced by the clock's time, and totals dated beyond that are left out. One
    // transaction.
    Outcome record(const Pulse& pulse, const QList<TrendingCVE>& list);

    // The latest problem the store met in this process, none when it met none.
    enum class Problem
    {
        none,
        noLocation,   // the system names no data location, or the folder cannot be made
        newerVersion, // the file was written by a newer build and is left alone
        cannotOpen,   // the file cannot be opened or read (permissions, a busy file, no memory)
        movedAside,   // the file was damaged or not this store's and is kept as movedAsidePath()
        writeFailed,  // a pulse could not be written (a full disk, say); earlier rows are intact
    };
    Problem problem() const { return m_problem; }
    // The name a damaged file was given, when problem() is movedAside.
    const QString& movedAsidePath() const { return m_movedAside; }
    // SQLite's result code of the failure behind problem(), 0 when there is none.
    int problemCode() const { return m_problemCode; }
    // SQLite's words for problemCode() ("database or disk is full"), empty when there is none.
    QString problemReason() const;

    // The ranks of the hour that contains `hour`; none when the store has no pulse of that hour.
    std::optional<QHash<QString, qint64>> ranksAt(Time hour);
    // Every CVE of the hour that contains `hour`, by rank: none when the store has no pulse of
    // that hour (hours older than hourlyDays are only kept as days).
    std::optional<QList<HistoryEntry>> listAt(Time hour);
    // The hours in [from, to) the store holds a pulse of, oldest first.
    QList<Time> hours(Time from, Time to);
    // The CVE's hours in [from, to), oldest first.
    QList<HistoryEntry> entries(const QString& cveID, Time from, Time to);
    // The CVE's days that touch [from, to), oldest first; days it was not on the list are absent.
    QList<HistoryDay> days(const QString& cveID, Time from, Time to);
    // Every CVE's days that touch [from, to), each CVE's oldest first.
    QHash<QString, QList<HistoryDay>> allDays(Time from, Time to);
    // The first day the store holds for the CVE.
    std::optional<Time> firstSeen(const QString& cveID);
    // The newest hour the store holds a pulse of, up to trustedAhead ahead of the clock.
    std::optional<Time> newestHour();
    // The pulse's hourly totals kept for [from, to), oldest first; `t` is the hour.
    QList<PulsePoint> series(Time from, Time to);

    // The start of the hour that contains `time`, in UTC.
    static Time hourOf(Time time);
    // Midnight UTC of the day that contains `time`.
    static Time dayOf(Time time);

private:
    struct Connection;
    enum class Opening
    {
        opened,
        damaged,
        busy,
        unavailable
    };
    Connection* connection();
    bool openConnection();
    Opening tryOpen();
    // After a failed statement: a damaged file is moved aside; anything else is left as it is.
    void failed(int code, Problem otherwise);
    void quarantine();
    void setProblem(Problem problem, int code = 0);
    template <typename Bind, typename Collect> bool read(const char* statement, Bind bind, Collect collect);

    QString m_filePath;
    std::function<Time()> m_now;
    std::unique_ptr<Connection> m_connection;
    bool m_unavailable = false;
    Problem m_problem = Problem::none;
    int m_problemCode = 0;
    QString m_movedAside;
};

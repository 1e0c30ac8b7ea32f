#include "historystore.h"

#include "historyschema.h"

#include <algorithm>
#include <cmath>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <sqlite3.h>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 secondsPerHour = 3600;
constexpr qint64 secondsPerDay = 86400;
// Serves twice: as SQLite's own wait for a lock and as the span over which openConnection() tries
// again.
constexpr int busyTimeoutMilliseconds = 5000;
constexpr int retryMilliseconds = 20;

// Floors rather than truncates, so half a second before 1970 becomes -1 and not 0.
qint64 unixSeconds(Time time)
{
    return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
}

// Finer than the keys, so two pulses within one second can still be told apart by as_of.
qint64 unixMicroseconds(Time time)
{
    return std::chrono::floor<std::chrono::microseconds>(time).time_since_epoch().count();
}

// The count must lie within about 9.2 billion seconds of 1970, the span a Time holds in
// nanoseconds.
Time fromUnixSeconds(qint64 seconds)
{
    return Time(std::chrono::seconds(seconds));
}

// Rounds down for negative values too, given a positive step: with 3600, 7250 becomes 7200 and -50
// becomes -3600.
qint64 floorTo(qint64 value, qint64 step)
{
    const qint64 rest = value % step;
    return rest < 0 ? value - rest - step : value - rest;
}

bool isBusy(int code)
{
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

bool isDamage(int code)
{
    return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB;
}

// The row's small integers; see the schema's notes.
constexpr int epssScale = 1'000'000;
constexpr int cvssScale = 10;

qint64 traitsOf(bool inKEV, Momentum momentum, Severity severity)
{
    return (inKEV ? 1 : 0) | (qint64(std::clamp(int(momentum), -2, 2) + 2) << 1) | (qint64(severity) << 4);
}

std::optional<qint64> scaled(std::optional<double> value, int scale)
{
    if (!value || !std::isfinite(*value) || std::abs(*value) > 1e12)
        return std::nullopt;
    return qint64(std::llround(*value * scale));
}

struct StatementDeleter
{
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct DatabaseDeleter
{
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};

// Binds and reads one statement by position, resetting it when done so it holds no snapshot.
class Use
{
public:
    explicit Use(sqlite3_stmt* statement) : m_statement(statement) {}
    ~Use()
    {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

    Use& bind(qint64 value)
    {
        sqlite3_bind_int64(m_statement, ++m_bound, value);
        return *this;
    }
    Use& bind(std::optional<qint64> value)
    {
        if (value)
            return bind(*value);
        sqlite3_bind_null(m_statement, ++m_bound);
        return *this;
    }
    Use& bind(const QByteArray& text)
    {
        sqlite3_bind_text(m_statement, ++m_bound, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step() { return sqlite3_step(m_statement); }
    qint64 integer(int column) const { return sqlite3_column_int64(m_statement, column); }
    std::optional<qint64> optionalInteger(int column) const
    {
        if (sqlite3_column_type(m_statement, column) == SQLITE_NULL)
            return std::nullopt;
        return integer(column);
    }
    QString text(int column) const
    {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column)),
                                 sqlite3_column_bytes(m_statement, column));
    }

private:
    sqlite3_stmt* m_statement;
    int m_bound = 0;
};

std::optional<double> unscaled(std::optional<qint64> value, int scale)
{
    if (!value)
        return std::nullopt;
    return double(*value) / scale;
}

} // namespace

// One open file with its statements prepared once: a pulse then costs only the bindings.
struct HistoryStore::Connection
{
    std::unique_ptr<sqlite3, DatabaseDeleter> database;
    Statement hourAsOf, putHour, clearHour, addCVE, idOfCVE, putHourly, putDaily, putPoint, pruneHours,
        pruneHourly, pruneDaily, prunePoints;
    // The code of the last failed call.
    int lastCode = SQLITE_OK;

    sqlite3* db() const { return database.get(); }

    Statement prepared(const char* statement)
    {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v3(db(), statement, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr) !=
            SQLITE_OK) {
            lastCode = sqlite3_extended_errcode(db());
            sqlite3_finalize(prepared);
            return nullptr;
        }
        return Statement(prepared);
    }

    bool exec(const char* statement)
    {
        const int code = sqlite3_exec(db(), statement, nullptr, nullptr, nullptr);
        if (code != SQLITE_OK)
            lastCode = sqlite3_extended_errcode(db());
        return code == SQLITE_OK;
    }

    // A statement that returns no row; false with lastCode set on a failure.
    bool run(Use& use)
    {
        const int code = use.step();
        if (code == SQLITE_DONE || code == SQLITE_ROW)
            return true;
        lastCode = sqlite3_extended_errcode(db());
        return false;
    }
};

int HistoryStore::schemaVersion()
{
    return HistorySchema::latestVersion();
}

// Opens nothing. The connection is made by the first call that needs it and so belongs to that
// call's thread, which lets a store be constructed on one thread and used on another.
HistoryStore::HistoryStore(QString filePath, std::function<Time()> now)
    : m_filePath(std::move(filePath)), m_now(std::move(now))
{
    if (!m_now)
        m_now = [] { return Time(std::chrono::system_clock::now().time_since_epoch()); };
}

// Defined here because destroying the owned Connection needs its complete type.
HistoryStore::~HistoryStore() = default;

QString HistoryStore::defaultFilePath()
{
    // The generic location keeps the file independent of the application name Qt was given.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // An empty path is allowed: connection() then marks the store unavailable.
    return data.isEmpty() ? QString() : data + u"/vexlo/history.sqlite"_s;
}

// Hours are cut in UTC: 10:59:59.9 belongs to 10:00.
Time HistoryStore::hourOf(Time time)
{
    return fromUnixSeconds(floorTo(unixSeconds(time), secondsPerHour));
}

Time HistoryStore::dayOf(Time time)
{
    return fromUnixSeconds(floorTo(unixSeconds(time), secondsPerDay));
}

HistoryStore::Connection* HistoryStore::connection()
{
    if (m_connection || m_unavailable)
        return m_connection.get();
    if (m_filePath.isEmpty() || !QDir().mkpath(QFileInfo(m_filePath).absolutePath())) {
        m_unavailable = true;
        setProblem(Problem::noLocation);
        return nullptr;
    }
    // A damaged or foreign file is moved aside once; if the new file fails too, give up.
    if (!openConnection() && !m_unavailable) {
        quarantine();
        if (!openConnection()) {
            m_unavailable = true;
            setProblem(Problem::cannotOpen, m_problemCode);
        }
    }
    return m_connection.get();
}

QString HistoryStore::problemReason() const
{
    return m_problemCode == 0 ? QString() : QString::fromUtf8(sqlite3_errstr(m_problemCode));
}

void HistoryStore::setProblem(Problem problem, int code)
{
    m_problem = problem;
    m_problemCode = code;
}

// False with m_unavailable still clear when the file is damaged or not this store's.
bool HistoryStore::openConnection()
{
    // Another process creating the file or switching its journal holds locks that some of the
    // steps below take without waiting: those steps are tried again for a while.
    for (int attempt = 0;; ++attempt) {
        const Opening opening = tryOpen();
        if (opening != Opening::busy)
            return opening == Opening::opened;
        if (attempt * retryMilliseconds >= busyTimeoutMilliseconds) {
            m_unavailable = true;
            setProblem(Problem::cannotOpen, SQLITE_BUSY);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(retryMilliseconds));
    }
}

HistoryStore::Opening HistoryStore::tryOpen()
{
    auto connection = std::make_unique<Connection>();
    sqlite3* opened = nullptr;
    const int openCode =
        sqlite3_open_v2(QFile::encodeName(m_filePath).constData(), &opened,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    connection->database.reset(opened);
    if (openCode != SQLITE_OK) {
        m_unavailable = true;
        setProblem(Problem::cannotOpen, opened ? sqlite3_extended_errcode(opened) : openCode);
        return Opening::unavailable;
    }
    sqlite3_extended_result_codes(opened, 1);
    sqlite3_busy_timeout(opened, busyTimeoutMilliseconds);
    const auto failure = [this, &connection]() {
        const int code = connection->lastCode;
        if (isDamage(code))
            return Opening::damaged;
        if (isBusy(code))
            return Opening::busy;
        m_unavailable = true;
        setProblem(Problem::cannotOpen, code);
        return Opening::unavailable;
    };

    // The first read of the file: a file that is not SQLite fails here.
    int applicationID = 0;
    int version = 0;
    qint64 objects = 0;
    bool logged = false;
    {
        Statement first = connection->prepared(
            "SELECT (SELECT application_id FROM pragma_application_id),"
            " (SELECT user_version FROM pragma_user_version),"
            " (SELECT count(*) FROM sqlite_schema), (SELECT journal_mode FROM pragma_journal_mode)");
        if (!first)
            return failure();
        Use use(first.get());
        if (use.step() != SQLITE_ROW) {
            connection->lastCode = sqlite3_extended_errcode(opened);
            return failure();
        }
        applicationID = int(use.integer(0));
        version = int(use.integer(1));
        objects = use.integer(2);
        logged = use.text(3) == u"wal"_s;
    }
    const bool empty = applicationID == 0 && version == 0 && objects == 0;
    if (!empty && applicationID != HistorySchema::applicationID)
        return Opening::damaged;
    if (version > HistorySchema::latestVersion()) {
        // A newer build's file: keep it for that build and keep nothing here.
        m_unavailable = true;
        setProblem(Problem::newerVersion);
        return Opening::unavailable;
    }

    // Readers never wait for the writer, and a commit costs no sync; the busy timeout makes
    // writers of several processes take turns. The mode stays with the file once set.
    if (!logged && !connection->exec("PRAGMA journal_mode = WAL"))
        return failure();
    if (!connection->exec("PRAGMA synchronous = NORMAL"))
        return failure();
    if (version < HistorySchema::latestVersion() &&
        !HistorySchema::migrate(opened, HistorySchema::latestVersion())) {
        connection->lastCode = sqlite3_extended_errcode(opened);
        // A damaged file is told by its code; anything else is a writer in the way.
        return isDamage(connection->lastCode) ? Opening::damaged : Opening::busy;
    }

    Connection& c = *connection;
    c.hourAsOf = c.prepared("SELECT as_of FROM hours WHERE hour = ?");
    c.putHour = c.prepared("INSERT OR REPLACE INTO hours(hour, as_of) VALUES (?, ?)");
    c.clearHour = c.prepared("DELETE FROM hourly WHERE hour = ?");
    c.addCVE = c.prepared("INSERT INTO cves(name) VALUES (?) ON CONFLICT(name) DO NOTHING");
    c.idOfCVE = c.prepared("SELECT id FROM cves WHERE name = ?");
    c.putHourly = c.prepared("INSERT OR REPLACE INTO hourly(hour, cve, rank, signals, traits, cvss, heat,"
                             " epss, code) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Unchanged days are not rewritten, so a pulse dirties only the pages of the days it raises.
    // An absent figure never lowers a present one: max() of SQLite is NULL when either is.
    c.putDaily =
        c.prepared("INSERT INTO daily(day, cve, peak_signals, best_rank, kev, heat, epss, code)"
                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(day, cve) DO UPDATE SET"
                   " peak_signals = max(peak_signals, excluded.peak_signals),"
                   " best_rank = min(best_rank, excluded.best_rank), kev = max(kev, excluded.kev),"
                   " heat = max(coalesce(heat, excluded.heat), coalesce(excluded.heat, heat)),"
                   " epss = max(coalesce(epss, excluded.epss), coalesce(excluded.epss, epss)),"
                   " code = max(coalesce(code, excluded.code), coalesce(excluded.code, code))"
                   " WHERE excluded.peak_signals > peak_signals OR excluded.best_rank < best_rank"
                   " OR excluded.kev > kev OR coalesce(excluded.heat > heat, excluded.heat IS NOT NULL)"
                   " OR coalesce(excluded.epss > epss, excluded.epss IS NOT NULL)"
                   " OR coalesce(excluded.code > code, excluded.code IS NOT NULL)");
    c.putPoint = c.prepared("INSERT INTO series(hour, total, as_of) VALUES (?, ?, ?)"
                            " ON CONFLICT(hour) DO UPDATE SET total = excluded.total, as_of = excluded.as_of"
                            " WHERE excluded.as_of > series.as_of");
    c.pruneHours = c.prepared("DELETE FROM hours WHERE hour < ?");
    c.pruneHourly = c.prepared("DELETE FROM hourly WHERE hour < ?");
    c.pruneDaily = c.prepared("DELETE FROM daily WHERE day < ?");
    c.prunePoints = c.prepared("DELETE FROM series WHERE hour < ?");
    for (const Statement* statement :
         {&c.hourAsOf, &c.putHour, &c.clearHour, &c.addCVE, &c.idOfCVE, &c.putHourly, &c.putDaily,
          &c.putPoint, &c.pruneHours, &c.pruneHourly, &c.pruneDaily, &c.prunePoints}) {
        // A table or column of this schema is missing: the file is this store's in name only,
        // and kept as it is it could never be written again.
        if (!*statement)
            return (c.lastCode & 0xff) == SQLITE_ERROR ? Opening::damaged : failure();
    }
    m_connection = std::move(connection);
    return Opening::opened;
}

void HistoryStore::failed(int code, Problem otherwise)
{
    if (!isDamage(code)) {
        setProblem(otherwise, code);
        return;
    }
    m_connection.reset();
    quarantine();
}

void HistoryStore::quarantine()
{
    m_connection.reset();
    const QString stamp =
        QDateTime::fromMSecsSinceEpoch(
            std::chrono::floor<std::chrono::milliseconds>(m_now()).time_since_epoch().count(), Qt::UTC)
            .toString(u"yyyyMMdd'T'HHmmss'Z'"_s);
    QString aside = m_filePath + u".broken-"_s + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = m_filePath + u".broken-"_s + stamp + u'-' + QString::number(n);
    QFile::rename(m_filePath, aside);
    // A log left beside the damaged file would be replayed into the new one.
    if (QFileInfo::exists(m_filePath + u"-wal"_s))
        QFile::rename(m_filePath + u"-wal"_s, aside + u"-wal"_s);
    QFile::remove(m_filePath + u"-shm"_s);
    m_movedAside = aside;
    setProblem(Problem::movedAside);
}

namespace {

// How one attempt at writing a pulse ended; `code` is set for a failure.
struct Attempt
{
    HistoryStore::Outcome outcome = HistoryStore::Outcome::failed;
    int code = SQLITE_OK;
};

struct Placed
{
    qint64 id;
    qsizetype index;
};

} // namespace

HistoryStore::Outcome HistoryStore::record(const Pulse& pulse, const QList<TrendingCVE>& list)
{
    // A pulse dated further ahead than the clock can be wrong by is kept as of the fetch, so one
    // bad date can neither park a row years ahead, where it would pass for the newest hour, nor
    // move the retention's cut.
    const Time fetched = m_now();
    const Time latest = fetched + trustedAhead;
    const Time dated = pulse.asOf <= latest ? pulse.asOf : fetched;
    const qint64 hour = unixSeconds(hourOf(dated));
    const qint64 dayKey = floorTo(hour, secondsPerDay);
    const qint64 asOf = unixMicroseconds(dated);
    const qint64 cutoff = hour - qint64(retentionDays) * secondsPerDay;
    const qint64 hourlyCutoff = hour - qint64(hourlyDays) * secondsPerDay;

    // True when the store holds this pulse or a newer one of its hour; nullopt on a failure.
    const auto held = [&](Connection& c) -> std::optional<bool> {
        Use use(c.hourAsOf.get());
        use.bind(hour);
        const int code = use.step();
        if (code == SQLITE_ROW)
            return use.integer(0) >= asOf;
        if (code == SQLITE_DONE)
            return false;
        c.lastCode = sqlite3_extended_errcode(c.db());
        return std::nullopt;
    };

    const auto attempt = [&](Connection& c) {
        Attempt result;
        const auto fail = [&c, &result] {
            result.code = c.lastCode != SQLITE_OK ? c.lastCode : SQLITE_ERROR;
            c.exec("ROLLBACK");
            return result;
        };
        c.lastCode = SQLITE_OK;
        // Most pulses of an unchanged hour end here, before the write lock is even asked for.
        if (held(c) == true) {
            result.outcome = Outcome::unchanged;
            return result;
        }
        if (!c.exec("BEGIN IMMEDIATE")) {
            result.code = c.lastCode;
            return result;
        }
        const std::optional<bool> already = held(c);
        if (!already)
            return fail();
        if (*already) {
            c.exec("ROLLBACK");
            result.outcome = Outcome::unchanged;
            return result;
        }

        {
            Use use(c.putHour.get());
            if (!c.run(use.bind(hour).bind(asOf)))
                return fail();
        }
        {
            Use use(c.clearHour.get());
            if (!c.run(use.bind(hour)))
                return fail();
        }
        // Rows go in in key order, so the hour's pages fill up instead of splitting halfway.
        std::vector<Placed> placed;
        placed.reserve(std::size_t(list.size()));
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QByteArray name = list[i].cveID.toUtf8();
            {
                Use use(c.addCVE.get());
                if (!c.run(use.bind(name)))
                    return fail();
            }
            qint64 id = 0;
            if (sqlite3_changes(c.db()) > 0) {
                id = sqlite3_last_insert_rowid(c.db());
            } else {
                Use use(c.idOfCVE.get());
                use.bind(name);
                if (use.step() != SQLITE_ROW) {
                    c.lastCode = sqlite3_extended_errcode(c.db());
                    return fail();
                }
                id = use.integer(0);
            }
            placed.push_back(Placed{id, i});
        }
        std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.id < b.id; });
        for (const Placed& p : placed) {
            const TrendingCVE& cve = list[p.index];
            const bool inKEV = cve.inKEV();
            std::optional<qint64> heat, epss, code;
            if (cve.board) {
                heat = cve.board->heat;
                epss = scaled(cve.board->epss, epssScale);
                code = cve.board->codeCount;
            }
            {
                Use use(c.putHourly.get());
                use.bind(hour).bind(p.id).bind(cve.rank).bind(cve.signalsToday());
                use.bind(traitsOf(inKEV, cve.pulse ? cve.pulse->momentum : Momentum::steady, cve.severity()));
                use.bind(scaled(cve.cvss(), cvssScale)).bind(heat).bind(epss).bind(code);
                if (!c.run(use))
                    return fail();
            }
            {
                Use use(c.putDaily.get());
                use.bind(dayKey).bind(p.id).bind(cve.signalsToday()).bind(cve.rank).bind(qint64(inKEV));
                use.bind(heat).bind(epss).bind(code);
                if (!c.run(use))
                    return fail();
            }
        }
        for (const PulsePoint& point : pulse.series) {
            if (point.t > latest)
                continue;
            Use use(c.putPoint.get());
            if (!c.run(use.bind(unixSeconds(hourOf(point.t))).bind(point.total).bind(asOf)))
                return fail();
        }
        const std::pair<sqlite3_stmt*, qint64> prunes[] = {
            {c.pruneHours.get(), hourlyCutoff},
            {c.pruneHourly.get(), hourlyCutoff},
            {c.prunePoints.get(), cutoff},
            {c.pruneDaily.get(), floorTo(cutoff, secondsPerDay)}};
        for (const auto& [statement, before] : prunes) {
            Use use(statement);
            if (!c.run(use.bind(before)))
                return fail();
        }
        if (!c.exec("COMMIT"))
            return fail();
        result.outcome = Outcome::recorded;
        return result;
    };

    // A damaged file found while writing is moved aside and the pulse goes into the new one.
    for (int tries = 0; tries < 2; ++tries) {
        Connection* c = connection();
        if (!c)
            return Outcome::unavailable;
        const Attempt result = attempt(*c);
        if (result.code == SQLITE_OK)
            return result.outcome;
        failed(result.code, Problem::writeFailed);
        if (!isDamage(result.code))
            return Outcome::failed;
    }
    return Outcome::failed;
}

// Runs one read: `bind` binds the statement, `collect` takes each row. A damaged file is moved
// aside once the statement is gone.
template <typename Bind, typename Collect>
bool HistoryStore::read(const char* statement, Bind bind, Collect collect)
{
    Connection* c = connection();
    if (!c)
        return false;
    int code = SQLITE_OK;
    {
        Statement prepared = c->prepared(statement);
        if (!prepared) {
            code = c->lastCode;
        } else {
            Use use(prepared.get());
            bind(use);
            int step = SQLITE_ROW;
            while ((step = use.step()) == SQLITE_ROW)
                collect(use);
            if (step != SQLITE_DONE)
                code = sqlite3_extended_errcode(c->db());
        }
    }
    if (code != SQLITE_OK)
        failed(code, Problem::cannotOpen);
    return code == SQLITE_OK;
}

namespace {

constexpr const char* entryColumns =
    "h.hour, c.name, h.rank, h.signals, h.traits, h.cvss, h.heat, h.epss, h.code";

HistoryEntry entryFrom(const Use& use)
{
    HistoryEntry entry;
    entry.hour = fromUnixSeconds(use.integer(0));
    entry.cveID = use.text(1);
    entry.rank = use.integer(2);
    entry.signalsToday = use.integer(3);
    const qint64 traits = use.integer(4);
    entry.inKEV = (traits & 1) != 0;
    entry.momentum = MomentumValue::fromRawValue(((traits >> 1) & 7) - 2).value_or(Momentum::steady);
    const qint64 severity = (traits >> 4) & 7;
    entry.severity = severity <= qint64(Severity::critical) ? Severity(int(severity)) : Severity::unknown;
    entry.cvss = unscaled(use.optionalInteger(5), cvssScale);
    entry.heat = use.optionalInteger(6);
    entry.epss = unscaled(use.optionalInteger(7), epssScale);
    entry.codeCount = use.optionalInteger(8);
    return entry;
}

HistoryDay dayFrom(const Use& use, int first)
{
    HistoryDay day;
    day.day = fromUnixSeconds(use.integer(first));
    day.peakSignals = use.integer(first + 1);
    day.bestRank = use.integer(first + 2);
    day.inKEV = use.integer(first + 3) != 0;
    day.heat = use.optionalInteger(first + 4);
    day.epss = unscaled(use.optionalInteger(first + 5), epssScale);
    day.codeCount = use.optionalInteger(first + 6);
    return day;
}

} // namespace

std::optional<QHash<QString, qint64>> HistoryStore::ranksAt(Time hour)
{
    QHash<QString, qint64> ranks;
    bool held = false;
    const qint64 key = unixSeconds(hourOf(hour));
    // One statement reads one snapshot, so the hour and its rows come from the same commit.
    const bool ok = read(
        "SELECT c.name, h.rank FROM hourly h JOIN cves c ON c.id = h.cve WHERE h.hour = ?1"
        " UNION ALL SELECT NULL, NULL FROM hours WHERE hour = ?1",
        [key](Use& use) { use.bind(key); },
        [&](const Use& use) {
            if (use.optionalInteger(1))
                ranks.insert(use.text(0), use.integer(1));
            else
                held = true;
        });
    if (!ok || !held)
        return std::nullopt;
    return ranks;
}

std::optional<QList<HistoryEntry>> HistoryStore::listAt(Time hour)
{
    QList<HistoryEntry> list;
    bool held = false;
    const qint64 key = unixSeconds(hourOf(hour));
    const std::string statement = std::string("SELECT ") + entryColumns +
                                  " FROM hourly h JOIN cves c ON c.id = h.cve WHERE h.hour = ?1"
                                  " UNION ALL SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL"
                                  " FROM hours WHERE hour = ?1 ORDER BY 3";
    const bool ok = read(
        statement.c_str(), [key](Use& use) { use.bind(key); },
        [&](const Use& use) {
            if (use.optionalInteger(0))
                list.append(entryFrom(use));
            else
                held = true;
        });
    if (!ok || !held)
        return std::nullopt;
    return list;
}

QList<Time> HistoryStore::hours(Time from, Time to)
{
    QList<Time> result;
    read(
        "SELECT hour FROM hours WHERE hour >= ? AND hour < ? ORDER BY hour",
        [&](Use& use) { use.bind(unixSeconds(hourOf(from))).bind(unixSeconds(to)); },
        [&](const Use& use) { result.append(fromUnixSeconds(use.integer(0))); });
    return result;
}

QList<HistoryEntry> HistoryStore::entries(const QString& cveID, Time from, Time to)
{
    QList<HistoryEntry> result;
    const std::string statement = std::string("SELECT ") + entryColumns +
                                  " FROM hourly h JOIN cves c ON c.id = h.cve"
                                  " WHERE c.name = ? AND h.hour >= ? AND h.hour < ? ORDER BY h.hour";
    read(
        statement.c_str(),
        [&](Use& use) { use.bind(cveID.toUtf8()).bind(unixSeconds(from)).bind(unixSeconds(to)); },
        [&](const Use& use) { result.append(entryFrom(use)); });
    return result;
}

QList<HistoryDay> HistoryStore::days(const QString& cveID, Time from, Time to)
{
    QList<HistoryDay> result;
    read(
        "SELECT d.day, d.peak_signals, d.best_rank, d.kev, d.heat, d.epss, d.code FROM daily d"
        " WHERE d.cve = (SELECT id FROM cves WHERE name = ?) AND d.day >= ? AND d.day < ? ORDER BY d.day",
        [&](Use& use) { use.bind(cveID.toUtf8()).bind(unixSeconds(dayOf(from))).bind(unixSeconds(to)); },
        [&](const Use& use) { result.append(dayFrom(use, 0)); });
    return result;
}

QHash<QString, QList<HistoryDay>> HistoryStore::allDays(Time from, Time to)
{
    QHash<QString, QList<HistoryDay>> result;
    read(
        "SELECT c.name, d.day, d.peak_signals, d.best_rank, d.kev, d.heat, d.epss, d.code"
        " FROM daily d JOIN cves c ON c.id = d.cve WHERE d.day >= ? AND d.day < ? ORDER BY d.day",
        [&](Use& use) { use.bind(unixSeconds(dayOf(from))).bind(unixSeconds(to)); },
        [&](const Use& use) { result[use.text(0)].append(dayFrom(use, 1)); });
    return result;
}

std::optional<Time> HistoryStore::firstSeen(const QString& cveID)
{
    std::optional<Time> first;
    read(
        "SELECT min(day) FROM daily WHERE cve = (SELECT id FROM cves WHERE name = ?)",
        [&](Use& use) { use.bind(cveID.toUtf8()); },
        [&](const Use& use) {
            if (const auto day = use.optionalInteger(0))
                first = fromUnixSeconds(*day);
        });
    return first;
}

std::optional<Time> HistoryStore::newestHour()
{
    std::optional<Time> newest;
    // Hours further ahead than record() keeps them came from an older build; they never end a
    // reading's span.
    const qint64 latest = unixSeconds(m_now() + trustedAhead);
    read(
        "SELECT max(hour) FROM hours WHERE hour <= ?", [latest](Use& use) { use.bind(latest); },
        [&](const Use& use) {
            if (const auto hour = use.optionalInteger(0))
                newest = fromUnixSeconds(*hour);
        });
    return newest;
}

QList<PulsePoint> HistoryStore::series(Time from, Time to)
{
    QList<PulsePoint> result;
    read(
        "SELECT hour, total FROM series WHERE hour >= ? AND hour < ? ORDER BY hour",
        [&](Use& use) { use.bind(unixSeconds(from)).bind(unixSeconds(to)); },
        [&](const Use& use) {
            result.append(PulsePoint{fromUnixSeconds(use.integer(0)), use.integer(1)});
        });
    return result;
}

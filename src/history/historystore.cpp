/*
 * Keeps pulses in a SQLite file by hour, with daily peaks and a series of totals, and reads them
 * back. The file is opened on first use by connection(), through which both record() and read()
 * go. Their errors end in failed(), which moves a damaged file aside so that the next call starts
 * a new one. Once m_unavailable is set without an open connection, writes report unavailable and
 * reads come back empty. Row keys are UTC hours or days in Unix seconds, while as_of is in
 * microseconds.
 */
#include "historystore.h"

#include "historyschema.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// SQLite's primary result codes, as the Qt driver reports them in nativeErrorCode().
constexpr int sqliteBusy = 5;
constexpr int sqliteLocked = 6;
constexpr int sqliteCorrupt = 11;
constexpr int sqliteNotADatabase = 26;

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

int primaryCode(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    // Extended codes carry the primary code in their low byte: 517 & 0xff is 5, a busy database.
    // An error without a number gives -1, which matches no code.
    return ok ? code & 0xff : -1;
}

bool isBusy(const QSqlError& error)
{
    const int code = primaryCode(error);
    return code == sqliteBusy || code == sqliteLocked;
}

bool isDamage(const QSqlError& error)
{
    const int code = primaryCode(error);
    return code == sqliteCorrupt || code == sqliteNotADatabase;
}

// The rows of a pulse reach SQLite as JSON text bound to one parameter.
void appendJSONString(QString& out, const QString& text)
{
    out += u'"';
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\') {
            out += u'\\';
            out += c;
        } else if (c.unicode() < 0x20) {
            out += u"\\u00"_s + QString::number(c.unicode(), 16).rightJustified(2, u'0');
        } else {
            out += c;
        }
    }
    out += u'"';
}

QString nextConnectionName()
{
    // Qt keeps connections in one registry for the whole process, so stores on different threads
    // must not share a name.
    static std::atomic<int> counter{0};
    return u"vexlo-history-"_s + QString::number(counter.fetch_add(1));
}

} // namespace

// One open file with its statements prepared once: a pulse then costs only the bindings.
struct HistoryStore::Connection
{
    QString name = nextConnectionName();
    QSqlDatabase database;
    std::optional<QSqlQuery> hourAsOf, putHour, clearHour, putEntries, putDays, putPoints, pruneHours,
        pruneEntries, pruneDays, prunePoints;

    ~Connection()
    {
        // The order matters: the statements go first, then the database handle, and only then the
        // registered name. Qt warns that a connection is still in use if it is removed while a
        // query or handle refers to it.
        hourAsOf.reset();
        putHour.reset();
        clearHour.reset();
        putEntries.reset();
        putDays.reset();
        putPoints.reset();
        pruneHours.reset();
        pruneEntries.reset();
        pruneDays.reset();
        prunePoints.reset();
        database.close();
        database = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }

    std::optional<QSqlQuery> prepared(const QString& statement)
    {
        QSqlQuery query(database);
        // The rows are only walked once, so Qt needn't keep those already passed.
        query.setForwardOnly(true);
        if (!query.prepare(statement))
            return std::nullopt;
        return query;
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

// Returns the open connection or opens one; null means the store can't be used. The pointer is
// good only until failed() or quarantine() closes the connection.
HistoryStore::Connection* HistoryStore::connection()
{
    if (m_connection || m_unavailable)
        return m_connection.get();
    // SQLite creates a missing file but not its folder.
    if (m_filePath.isEmpty() || !QDir().mkpath(QFileInfo(m_filePath).absolutePath())) {
        m_unavailable = true;
        return nullptr;
    }
    // A damaged or foreign file is moved aside once; if the new file fails too, give up.
    if (!openConnection() && !m_unavailable) {
        // Only damage gets here, since the other failures set m_unavailable. The second attempt
        // meets a fresh file.
        quarantine();
        if (!openConnection())
            m_unavailable = true;
    }
    return m_connection.get();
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
        // With 20 ms between tries, attempt 250 reaches the 5000 ms and gives up. Time spent
        // inside the tries comes on top.
        if (attempt * retryMilliseconds >= busyTimeoutMilliseconds) {
            m_unavailable = true;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(retryMilliseconds));
    }
}

HistoryStore::Opening HistoryStore::tryOpen()
{
    // Held locally until every step has worked, so each early return closes the connection and
    // frees its name.
    auto connection = std::make_unique<Connection>();
    connection->database = QSqlDatabase::addDatabase(u"QSQLITE"_s, connection->name);
    connection->database.setDatabaseName(m_filePath);
    connection->database.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT="_s +
                                           QString::number(busyTimeoutMilliseconds));
    // A failure to open isn't taken as damage, so the file stays where it is.
    if (!connection->database.open()) {
        m_unavailable = true;
        return Opening::unavailable;
    }
    // Sorts an error by what the callers do next: damage leads to quarantine, busy to another try,
    // and everything else ends the use of this store.
    const auto failure = [this](const QSqlError& error) {
        if (isDamage(error))
            return Opening::damaged;
        if (isBusy(error))
            return Opening::busy;
        m_unavailable = true;
        return Opening::unavailable;
    };

    // Declared after the connection, so it is destroyed before it on every return.
    QSqlQuery query(connection->database);
    // The first read of the file: a file that is not SQLite fails here.
    if (!query.exec(
            u"SELECT (SELECT application_id FROM pragma_application_id),"
            " (SELECT user_version FROM pragma_user_version),"
            " (SELECT count(*) FROM sqlite_schema), (SELECT journal_mode FROM pragma_journal_mode)"_s) ||
        !query.next())
        return failure(query.lastError());
    const int applicationID = query.value(0).toInt();
    const int version = query.value(1).toInt();
    const qint64 objects = query.value(2).toLongLong();
    const bool logged = query.value(3).toString() == u"wal"_s;
    // Ends the read, since an open statement could stand in the way of the journal switch and the
    // migration below.
    query.finish();
    // A file just created has no ID, version or tables and is accepted; the first migration step
    // stamps it. Anything else without this store's ID is treated as foreign and moved aside.
    const bool empty = applicationID == 0 && version == 0 && objects == 0;
    if (!empty && applicationID != HistorySchema::applicationID)
        return Opening::damaged;
    if (version > HistorySchema::latestVersion()) {
        // A newer build's file: keep it for that build and keep nothing here.
        m_unavailable = true;
        return Opening::unavailable;
    }

    // Readers never wait for the writer, and a commit costs no sync; the busy timeout makes
    // writers of several processes take turns. The mode stays with the file once set.
    if (!logged && !query.exec(u"PRAGMA journal_mode = WAL"_s))
        return failure(query.lastError());
    query.finish();
    // Unlike the journal mode this isn't stored in the file, so each connection sets it.
    if (!query.exec(u"PRAGMA synchronous = NORMAL"_s))
        return failure(query.lastError());
    query.finish();
    // migrate() gives no reason for a failure, so it is treated as busy and tried again. If
    // another process has built the tables meanwhile, the next try finds the version current.
    if (!HistorySchema::migrate(connection->database, HistorySchema::latestVersion()))
        return Opening::busy;

    // Prepared only after the migration, because preparing fails while a table is missing.
    connection->hourAsOf = connection->prepared(u"SELECT as_of FROM hours WHERE hour = ?"_s);
    connection->putHour = connection->prepared(u"INSERT OR REPLACE INTO hours(hour, as_of) VALUES (?, ?)"_s);
    connection->clearHour = connection->prepared(u"DELETE FROM entries WHERE hour = ?"_s);
    // A pulse's rows travel as one bound JSON array each, so the driver binds three values
    // rather than some eight hundred.
    connection->putEntries = connection->prepared(
        u"INSERT OR REPLACE INTO entries(hour, cve, rank, signals, momentum, kev, severity, cvss)"
        " SELECT ?, json_extract(value, '$[0]'), json_extract(value, '$[1]'), json_extract(value, '$[2]'),"
        " json_extract(value, '$[3]'), json_extract(value, '$[4]'), json_extract(value, '$[5]'),"
        " json_extract(value, '$[6]') FROM json_each(?)"_s);
    // Unchanged days are not rewritten, so a pulse dirties only the pages of the days it raises.
    connection->putDays = connection->prepared(
        u"INSERT INTO days(day, cve, peak_signals, best_rank)"
        " SELECT ?, json_extract(value, '$[0]'), json_extract(value, '$[2]'), json_extract(value, '$[1]')"
        " FROM json_each(?) WHERE true ON CONFLICT(day, cve) DO UPDATE SET"
        " peak_signals = max(peak_signals, excluded.peak_signals), best_rank = min(best_rank, "
        "excluded.best_rank)"
        " WHERE excluded.peak_signals > peak_signals OR excluded.best_rank < best_rank"_s);
    // A point is replaced only by a later pulse's, so an older pulse recorded late can fill gaps
    // but not undo newer totals. Two points of one pulse in the same hour have equal as_of, so the
    // first stays. The WHERE true, here and in putDays, keeps SQLite from reading ON CONFLICT as a
    // join condition.
    connection->putPoints = connection->prepared(
        u"INSERT INTO series(hour, total, as_of)"
        " SELECT json_extract(value, '$[0]'), json_extract(value, '$[1]'), ? FROM json_each(?) WHERE true"
        " ON CONFLICT(hour) DO UPDATE SET total = excluded.total, as_of = excluded.as_of"
        " WHERE excluded.as_of > series.as_of"_s);
    connection->pruneHours = connection->prepared(u"DELETE FROM hours WHERE hour < ?"_s);
    connection->pruneEntries = connection->prepared(u"DELETE FROM entries WHERE hour < ?"_s);
    connection->pruneDays = connection->prepared(u"DELETE FROM days WHERE day < ?"_s);
    connection->prunePoints = connection->prepared(u"DELETE FROM series WHERE hour < ?"_s);
    if (!connection->hourAsOf || !connection->putHour || !connection->clearHour || !connection->putEntries ||
        !connection->putDays || !connection->putPoints || !connection->pruneHours ||
        !connection->pruneEntries || !connection->pruneDays || !connection->prunePoints) {
        m_unavailable = true;
        return Opening::unavailable;
    }
    m_connection = std::move(connection);
    return Opening::opened;
}

// Errors other than damage leave the connection open, so a passing lock or a full disk doesn't end
// the history. On damage the connection is destroyed, so no query or Connection pointer may be
// used after this call.
void HistoryStore::failed(const QSqlError& error)
{
    if (!isDamage(error))
        return;
    m_connection.reset();
    quarantine();
}

void HistoryStore::quarantine()
{
    // Closed before the rename, or SQLite would still hold the file that is moved away.
    m_connection.reset();
    const QString stamp =
        QDateTime::fromMSecsSinceEpoch(
            std::chrono::floor<std::chrono::milliseconds>(m_now()).time_since_epoch().count(), Qt::UTC)
            .toString(u"yyyyMMdd'T'HHmmss'Z'"_s);
    QString aside = m_filePath + u".broken-"_s + stamp;
    // A second file set aside within the same second gets the suffix -2, the next -3, so earlier
    // ones are kept.
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = m_filePath + u".broken-"_s + stamp + u'-' + QString::number(n);
    QFile::rename(m_filePath, aside);
    // A log left beside the damaged file would be replayed into the new one.
    if (QFileInfo::exists(m_filePath + u"-wal"_s))
        QFile::rename(m_filePath + u"-wal"_s, aside + u"-wal"_s);
    // This file only indexes the log, and SQLite builds it anew.
    QFile::remove(m_filePath + u"-shm"_s);
}

namespace {

// How one attempt at writing a pulse ended; `error` is set for a failure.
struct Attempt
{
    HistoryStore::Outcome outcome = HistoryStore::Outcome::failed;
    std::optional<QSqlError> error;
};

} // namespace

// Stores a pulse in one transaction, replacing what its hour held if the pulse is newer. A pulse
// no newer than the stored one gives unchanged and writes nothing. The row texts are built before
// the transaction begins, which keeps the write lock short.
HistoryStore::Outcome HistoryStore::record(const Pulse& pulse, const QList<TrendingCVE>& list)
{
    const qint64 hour = unixSeconds(hourOf(pulse.asOf));
    const qint64 dayKey = floorTo(hour, secondsPerDay);
    const qint64 asOf = unixMicroseconds(pulse.asOf);
    // Takes the earlier of clock and pulse, so neither a clock running ahead nor a pulse dated in
    // the future prunes history too soon.
    const qint64 cutoff =
        unixSeconds(hourOf(std::min(m_now(), pulse.asOf))) - qint64(retentionDays) * secondsPerDay;

    QString rows;
    rows.reserve(list.size() * 48 + 2);
    rows += u'[';
    for (const TrendingCVE& cve : list) {
        // More than the opening bracket means a row came before. An empty list becomes [], which
        // inserts no entries but still leaves the hour marked as held.
        if (rows.size() > 1)
            rows += u',';
        // The order is ID, rank, signals, momentum, KEV flag, severity, score. putEntries and
        // putDays pick values by these positions, so a change here must be made in both
        // statements.
        rows += u'[';
        appendJSONString(rows, cve.cveID);
        rows += u',' + QString::number(cve.rank) + u',' + QString::number(cve.signalsToday()) + u',' +
                QString::number(int(cve.pulse ? cve.pulse->momentum : Momentum::steady)) + u',' +
                (cve.inKEV() ? u'1' : u'0') + u',';
        appendJSONString(rows, SeverityText::rawValue(cve.severity()));
        rows += u',';
        const std::optional<double> cvss = cve.cvss();
        // JSON has no NaN or infinity, so those are stored as null like a missing score. Seventeen
        // digits bring a double back exactly.
        rows += cvss && std::isfinite(*cvss) ? QString::number(*cvss, 'g', 17) : u"null"_s;
        rows += u']';
    }
    rows += u']';
    QString points;
    points.reserve(pulse.series.size() * 24 + 2);
    points += u'[';
    for (const PulsePoint& point : pulse.series) {
        if (points.size() > 1)
            points += u',';
        points +=
            u'[' + QString::number(unixSeconds(hourOf(point.t))) + u',' + QString::number(point.total) + u']';
    }
    points += u']';

    // Values are bound by position rather than appended, so a statement left unrun by an
    // earlier failure never shifts the next pulse's values.
    const auto attempt = [&](Connection& c) {
        Attempt result;
        QSqlQuery control(c.database);
        const auto run = [&result](QSqlQuery& query) {
            // After the first error the remaining statements are skipped, so the calls below need
            // no checks and the error kept is the one that started it.
            if (result.error)
                return false;
            if (!query.exec()) {
                result.error = query.lastError();
                return false;
            }
            return true;
        };
        // Takes the write lock before the hour is read; otherwise another process could commit a
        // newer pulse between the check and the writes.
        if (!control.exec(u"BEGIN IMMEDIATE"_s)) {
            result.error = control.lastError();
            return result;
        }

        QSqlQuery& hourAsOf = *c.hourAsOf;
        hourAsOf.bindValue(0, hour);
        bool newer = true;
        // With no row for the hour `newer` stays true. Equal times don't count as newer, so
        // recording the same pulse twice changes nothing.
        if (run(hourAsOf) && hourAsOf.next())
            newer = hourAsOf.value(0).toLongLong() < asOf;
        // Ends the read before the transaction closes and readies the statement for the next
        // pulse.
        hourAsOf.finish();
        if (!result.error && !newer) {
            control.exec(u"ROLLBACK"_s);
            result.outcome = Outcome::unchanged;
            return result;
        }

        c.putHour->bindValue(0, hour);
        c.putHour->bindValue(1, asOf);
        run(*c.putHour);
        // Without this, a CVE that has dropped off the newer list would keep its row from the
        // earlier pulse of the hour.
        c.clearHour->bindValue(0, hour);
        run(*c.clearHour);
        c.putEntries->bindValue(0, hour);
        c.putEntries->bindValue(1, rows);
        run(*c.putEntries);
        // Days only gather extremes: 40 signals at rank 3, then 25 at rank 1, leave a peak of 40
        // and a best rank of 1, even when the second pulse replaces the first within its hour.
        c.putDays->bindValue(0, dayKey);
        c.putDays->bindValue(1, rows);
        run(*c.putDays);
        c.putPoints->bindValue(0, asOf);
        c.putPoints->bindValue(1, points);
        run(*c.putPoints);
        for (QSqlQuery* prune : {&*c.pruneHours, &*c.pruneEntries, &*c.prunePoints}) {
            prune->bindValue(0, cutoff);
            run(*prune);
        }
        // Cut to the start of the day, so the day the cutoff falls in keeps its row while its
        // earlier hours go.
        c.pruneDays->bindValue(0, floorTo(cutoff, secondsPerDay));
        run(*c.pruneDays);

        if (!result.error && control.exec(u"COMMIT"_s)) {
            result.outcome = Outcome::recorded;
            return result;
        }
        // No error so far means the commit itself failed, and `control` holds the reason.
        if (!result.error)
            result.error = control.lastError();
        // Undoes the partial writes and releases the lock, so the next BEGIN doesn't meet an open
        // transaction.
        control.exec(u"ROLLBACK"_s);
        return result;
    };

    // A damaged file found while writing is moved aside and the pulse goes into the new one.
    for (int tries = 0; tries < 2; ++tries) {
        // Fetched anew on each try, since failed() destroys the old connection on damage.
        Connection* c = connection();
        if (!c)
            return Outcome::unavailable;
        const Attempt result = attempt(*c);
        if (!result.error)
            return result.outcome;
        failed(*result.error);
        if (!isDamage(*result.error))
            return Outcome::failed;
    }
    return Outcome::failed;
}

// Runs one read: `bind` prepares and binds `query`, `collect` takes each row. A damaged file is
// moved aside once the statement is gone.
template <typename Bind, typename Collect> bool HistoryStore::read(Bind bind, Collect collect)
{
    // False means no connection or a failed statement. Most readers ignore it and return what they
    // gathered, which is then nothing; ranksAt() passes it on.
    Connection* c = connection();
    if (!c)
        return false;
    // Kept outside the block so that the query is gone before failed() may close its connection.
    std::optional<QSqlError> error;
    {
        QSqlQuery query(c->database);
        query.setForwardOnly(true);
        bind(query);
        if (query.exec()) {
            while (query.next())
                collect(query);
        } else {
            error = query.lastError();
        }
    }
    if (error)
        failed(*error);
    return !error;
}

// Tells an hour never recorded, or a failed read, (nullopt) from one recorded with an empty list
// (an empty hash). Any time within the hour will do.
std::optional<QHash<QString, qint64>> HistoryStore::ranksAt(Time hour)
{
    QHash<QString, qint64> ranks;
    bool held = false;
    const qint64 key = unixSeconds(hourOf(hour));
    const bool ok = read(
        [key](QSqlQuery& query) {
            // One statement reads one snapshot, so the hour and its rows come from the same commit.
            query.prepare(u"SELECT cve, rank FROM entries WHERE hour = ?"
                          " UNION ALL SELECT NULL, NULL FROM hours WHERE hour = ?"_s);
            query.addBindValue(key);
            query.addBindValue(key);
        },
        [&](QSqlQuery& query) {
            // The row from `hours` carries a null CVE, which an entry can't have because that
            // column is NOT NULL.
            if (query.isNull(0))
                held = true;
            else
                ranks.insert(query.value(0).toString(), query.value(1).toLongLong());
        });
    if (!ok || !held)
        return std::nullopt;
    return ranks;
}

// Covers `from` up to but not including `to`, by the start of each hour. The bounds aren't cut to
// hours: from 10:30, the 10:00 row is left out.
QList<HistoryEntry> HistoryStore::entries(const QString& cveID, Time from, Time to)
{
    QList<HistoryEntry> result;
    read(
        [&](QSqlQuery& query) {
            query.prepare(u"SELECT hour, rank, signals, momentum, kev, severity, cvss FROM entries"
                          " WHERE cve = ? AND hour >= ? AND hour < ? ORDER BY hour"_s);
            query.addBindValue(cveID);
            query.addBindValue(unixSeconds(from));
            query.addBindValue(unixSeconds(to));
        },
        [&](QSqlQuery& query) {
            HistoryEntry entry;
            entry.hour = fromUnixSeconds(query.value(0).toLongLong());
            entry.cveID = cveID;
            entry.rank = query.value(1).toLongLong();
            entry.signalsToday = query.value(2).toLongLong();
            // A stored number or name that no longer maps to a value falls back to steady or
            // unknown, so the row is still returned.
            entry.momentum =
                MomentumValue::fromRawValue(query.value(3).toLongLong()).value_or(Momentum::steady);
            entry.inKEV = query.value(4).toLongLong() != 0;
            entry.severity =
                SeverityText::fromRawValue(query.value(5).toString()).value_or(Severity::unknown);
            if (!query.isNull(6))
                entry.cvss = query.value(6).toDouble();
            result.append(entry);
        });
    return result;
}

// Unlike entries(), cuts `from` to its day, so a day covered only in part is included. From Monday
// 15:00 to Wednesday 01:00 gives Monday, Tuesday and Wednesday.
QList<HistoryDay> HistoryStore::days(const QString& cveID, Time from, Time to)
{
    QList<HistoryDay> result;
    read(
        [&](QSqlQuery& query) {
            query.prepare(u"SELECT day, peak_signals, best_rank FROM days"
                          " WHERE cve = ? AND day >= ? AND day < ? ORDER BY day"_s);
            query.addBindValue(cveID);
            query.addBindValue(unixSeconds(dayOf(from)));
            query.addBindValue(unixSeconds(to));
        },
        [&](QSqlQuery& query) {
            result.append(HistoryDay{fromUnixSeconds(query.value(0).toLongLong()),
                                     query.value(1).toLongLong(), query.value(2).toLongLong()});
        });
    return result;
}

// Precise to the day, and only as far back as the days that pruning has kept.
std::optional<Time> HistoryStore::firstSeen(const QString& cveID)
{
    std::optional<Time> first;
    read(
        [&](QSqlQuery& query) {
            query.prepare(u"SELECT min(day) FROM days WHERE cve = ?"_s);
            query.addBindValue(cveID);
        },
        [&](QSqlQuery& query) {
            // min() over no rows still returns one row, holding null.
            if (!query.isNull(0))
                first = fromUnixSeconds(query.value(0).toLongLong());
        });
    return first;
}

// The hour of the newest pulse held, by the pulse's own time and not by when it was written. An
// empty table gives nullopt through the null check.
std::optional<Time> HistoryStore::newestHour()
{
    std::optional<Time> newest;
    read([](QSqlQuery& query) { query.prepare(u"SELECT max(hour) FROM hours"_s); },
         [&](QSqlQuery& query) {
             if (!query.isNull(0))
                 newest = fromUnixSeconds(query.value(0).toLongLong());
         });
    return newest;
}

// An hour can have a total here without a row in `hours`, since each pulse brings points for hours
// other than its own. The range is half-open, as in entries().
QList<PulsePoint> HistoryStore::series(Time from, Time to)
{
    QList<PulsePoint> result;
    read(
        [&](QSqlQuery& query) {
            query.prepare(u"SELECT hour, total FROM series WHERE hour >= ? AND hour < ? ORDER BY hour"_s);
            query.addBindValue(unixSeconds(from));
            query.addBindValue(unixSeconds(to));
        },
        [&](QSqlQuery& query) {
            result.append(
                PulsePoint{fromUnixSeconds(query.value(0).toLongLong()), query.value(1).toLongLong()});
        });
    return result;
}

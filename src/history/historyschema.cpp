#include "historyschema.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <sqlite3.h>
#include <string>

namespace {

struct Step
{
    int version;
    std::initializer_list<const char*> statements;
};

// Never edit a step that has shipped: add one. Each step sees the tables as the steps before it
// left them.
// Each CVE's day is kept beside its hours, so reading a CVE's weeks touches a few pages; an index
// by CVE over the hours would make every pulse write one page per CVE instead of a few.
// From step 3 on, a CVE is a small integer (`cves`), and a row's momentum, severity and KEV mark
// share one integer, `traits`: bit 0 KEV, bits 1-3 momentum + 2, bits 4-6 the severity's order
// (unknown 0 to critical 4). CVSS is kept in tenths and EPSS in millionths, so every value is a
// small integer; NULL is an absent value.
const std::array<Step, 3> steps{{
    {1,
     {"PRAGMA application_id = 1987603567",
      "CREATE TABLE hours(hour INTEGER PRIMARY KEY, as_of INTEGER NOT NULL)",
      "CREATE TABLE entries(hour INTEGER NOT NULL, cve TEXT NOT NULL, rank INTEGER NOT NULL,"
      " signals INTEGER NOT NULL, momentum INTEGER NOT NULL, kev INTEGER NOT NULL,"
      " severity TEXT NOT NULL, cvss REAL, PRIMARY KEY (hour, cve)) WITHOUT ROWID",
      "CREATE TABLE days(day INTEGER NOT NULL, cve TEXT NOT NULL, peak_signals INTEGER NOT NULL,"
      " best_rank INTEGER NOT NULL, PRIMARY KEY (day, cve)) WITHOUT ROWID",
      "CREATE INDEX days_by_cve ON days(cve, day)"}},
    {2, {"CREATE TABLE series(hour INTEGER PRIMARY KEY, total INTEGER NOT NULL, as_of INTEGER NOT NULL)"}},
    {3,
     {"CREATE TABLE cves(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)",
      "CREATE TABLE hourly(hour INTEGER NOT NULL, cve INTEGER NOT NULL, rank INTEGER NOT NULL,"
      " signals INTEGER NOT NULL, traits INTEGER NOT NULL, cvss INTEGER, heat INTEGER, epss INTEGER,"
      " code INTEGER, PRIMARY KEY (hour, cve)) WITHOUT ROWID",
      "CREATE TABLE daily(day INTEGER NOT NULL, cve INTEGER NOT NULL, peak_signals INTEGER NOT NULL,"
      " best_rank INTEGER NOT NULL, kev INTEGER NOT NULL, heat INTEGER, epss INTEGER, code INTEGER,"
      " PRIMARY KEY (day, cve)) WITHOUT ROWID",
      "CREATE INDEX daily_by_cve ON daily(cve, day)",
      "INSERT INTO cves(name) SELECT cve FROM days UNION SELECT cve FROM entries ORDER BY 1",
      "INSERT INTO hourly SELECT e.hour, c.id, e.rank, e.signals,"
      " (e.kev != 0) | ((min(max(e.momentum, -2), 2) + 2) << 1) |"
      " (CASE e.severity WHEN 'low' THEN 1 WHEN 'medium' THEN 2 WHEN 'high' THEN 3"
      " WHEN 'critical' THEN 4 ELSE 0 END << 4),"
      " CAST(round(e.cvss * 10) AS INTEGER), NULL, NULL, NULL"
      " FROM entries e JOIN cves c ON c.name = e.cve ORDER BY e.hour, c.id",
      "INSERT INTO daily SELECT d.day, c.id, d.peak_signals, d.best_rank,"
      " coalesce(k.kev, 0), NULL, NULL, NULL FROM days d JOIN cves c ON c.name = d.cve"
      " LEFT JOIN (SELECT cve, hour - hour % 86400 AS day, max(kev != 0) AS kev FROM entries"
      " GROUP BY 1, 2) k ON k.cve = d.cve AND k.day = d.day ORDER BY d.day, c.id",
      "DROP TABLE entries", "DROP TABLE days"}},
}};
static_assert(HistorySchema::applicationID == 1987603567);

bool exec(sqlite3* database, const char* statement)
{
    return sqlite3_exec(database, statement, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::optional<int> userVersion(sqlite3* database)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, "PRAGMA user_version", -1, &statement, nullptr) != SQLITE_OK)
        return std::nullopt;
    std::optional<int> version;
    if (sqlite3_step(statement) == SQLITE_ROW)
        version = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return version;
}

} // namespace

int HistorySchema::latestVersion()
{
    return steps.back().version;
}

bool HistorySchema::migrate(sqlite3* database, int target)
{
    if (!exec(database, "BEGIN IMMEDIATE"))
        return false;
    const auto abandon = [database] {
        exec(database, "ROLLBACK");
        return false;
    };
    const std::optional<int> current = userVersion(database);
    if (!current || *current > latestVersion())
        return abandon();
    for (const Step& step : steps) {
        if (step.version <= *current || step.version > target)
            continue;
        for (const char* statement : step.statements) {
            if (!exec(database, statement))
                return abandon();
        }
        // A pragma takes no bound value; the number is this build's own constant.
        if (!exec(database, ("PRAGMA user_version = " + std::to_string(step.version)).c_str()))
            return abandon();
    }
    return exec(database, "COMMIT") || abandon();
}

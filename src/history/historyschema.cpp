#include "historyschema.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

using namespace Qt::StringLiterals;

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
const std::array<Step, 2> steps{{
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
}};
static_assert(HistorySchema::applicationID == 1987603567);

bool exec(QSqlDatabase& database, const QString& statement)
{
    QSqlQuery query(database);
    return query.exec(statement);
}

std::optional<int> userVersion(QSqlDatabase& database)
{
    QSqlQuery query(database);
    if (!query.exec(u"PRAGMA user_version"_s) || !query.next())
        return std::nullopt;
    return query.value(0).toInt();
}

} // namespace

int HistorySchema::latestVersion()
{
    return steps.back().version;
}

bool HistorySchema::migrate(QSqlDatabase& database, int target)
{
    if (!exec(database, u"BEGIN IMMEDIATE"_s))
        return false;
    const auto abandon = [&database] {
        exec(database, u"ROLLBACK"_s);
        return false;
    };
    const std::optional<int> current = userVersion(database);
    if (!current || *current > latestVersion())
        return abandon();
    for (const Step& step : steps) {
        if (step.version <= *current || step.version > target)
            continue;
        for (const char* statement : step.statements) {
            if (!exec(database, QString::fromLatin1(statement)))
                return abandon();
        }
        // A pragma takes no bound value; the number is this build's own constant.
        if (!exec(database, u"PRAGMA user_version = "_s + QString::number(step.version)))
            return abandon();
    }
    return exec(database, u"COMMIT"_s) || abandon();
}

/*
 * Runs the history store, its cache, its recorder and its schema migrations against real SQLite
 * files in temporary directories. The pulses come from HistoryFixture, whose figures follow from
 * index and salt, so expected values can be worked out by hand: CVE i has rank i + 1 and 10'000 -
 * 10 * i + salt signals. The store asks a function for the time, so each test fixes or moves the
 * clock itself. Helpers open the file on a separate connection, and two tests start a writer
 * program as another process. Several tests keep a store in a block so that it is closed before
 * its file is damaged, measured or reopened.
 */
#include "history/historycache.h"
#include "history/historyrecorder.h"
#include "history/historyschema.h"
#include "history/historystore.h"
#include "historyfixture.h"
#include "testtime.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Outcome = HistoryStore::Outcome;

namespace {

// Five minutes past the hour on purpose: what the store returns is cut to 12:00, so a test would
// notice if the raw time were kept.
const Time noon = at(2026, 12, 21, 12, 5);

// A connection of the test's own to the file, for what the store does not show.
template <typename Work> void withDatabase(const QString& path, Work work)
{
    sqlite3* database = nullptr;
    // Creates the file if it does not exist, which the migration tests use to start from nothing.
    // A failed check here, or in the lambda passed as work, leaves just that function; the test
    // itself goes on, marked as failed.
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &database), SQLITE_OK);
    work(database);
    sqlite3_close(database);
}

bool exec(sqlite3* database, const char* statement)
{
    return sqlite3_exec(database, statement, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Each row becomes one string with its columns joined by blanks. A statement that does not compile
// gives the single row "error", so a comparison with real rows fails instead of passing on an
// empty list.
QStringList rowsOf(sqlite3* database, const char* statement)
{
    QStringList rows;
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(database, statement, -1, &query, nullptr) != SQLITE_OK)
        return {u"error"_s};
    while (sqlite3_step(query) == SQLITE_ROW) {
        QStringList columns;
        // A NULL column has no text and becomes an empty string, as happens with the sql of the
        // indexes SQLite creates by itself.
        for (int k = 0; k < sqlite3_column_count(query); ++k)
            columns.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(query, k))));
        rows.append(columns.join(u' '));
    }
    // An unfinalized statement would make sqlite3_close refuse and leave the connection open.
    sqlite3_finalize(query);
    return rows;
}

// Everything that identifies the layout: each object with its SQL text, the schema version and the
// application ID. Ordering by name hides the order of creation, but the SQL is compared letter by
// letter, so a migration must end in the same text a new file gets.
QStringList schemaOf(const QString& path)
{
    QStringList schema;
    withDatabase(path, [&](sqlite3* database) {
        schema = rowsOf(database, "SELECT type, name, sql FROM sqlite_schema ORDER BY name");
        schema += rowsOf(database, "SELECT 'user_version', user_version FROM pragma_user_version");
        schema += rowsOf(database, "SELECT 'application_id', application_id FROM pragma_application_id");
    });
    return schema;
}

// The list is built from the pulse alone, so entries recorded this way carry no board figures.
Outcome record(HistoryStore& store, const Pulse& pulse)
{
    return store.record(pulse, HistoryFixture::list(pulse));
}

// Returns -1 for an hour the store does not hold and 0 for one it holds with an empty list, so one
// comparison can tell the two apart.
qsizetype ranksHeld(HistoryStore& store, Time hour)
{
    const auto ranks = store.ranksAt(hour);
    return ranks ? ranks->size() : -1;
}

// The pattern also catches anything else named after a moved file, so comparing with a list of one
// proves that no companion file was left under that name.
QStringList brokenFiles(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList({u"history.sqlite.broken-*"_s}, QDir::Files, QDir::Name);
}

} // namespace

class HistoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Within an hour the newest pulse replaces the whole list, while the day keeps adding up what
    // each recorded pulse showed.
    void keepsTheNewestPulseOfEachHour()
    {
        QTemporaryDir dir;
        HistoryStore store(dir.filePath(u"history.sqlite"_s), [] { return noon; });
        const Pulse first = HistoryFixture::pulse(noon, 3);
        QCOMPARE(record(store, first), Outcome::recorded);
        // The same pulse again is not newer than the one held, so nothing is written.
        QCOMPARE(record(store, first), Outcome::unchanged);

        const QList<HistoryEntry> kept = store.entries(HistoryFixture::cveID(0), noon - 1h, noon + 1h);
        QCOMPARE(kept.size(), 1);
        // The first CVE by the fixture's formulas: rank 1, 10'000 signals, the first momentum and
        // severity of their lists, in KEV because 0 % 5 is 0, and a score of 4.5 + 0.
        QCOMPARE(kept[0], (HistoryEntry{at(2026, 12, 21, 12), HistoryFixture::cveID(0), 1, 10'000,
                                        Momentum::coolingFast, true, Severity::critical, 4.5}));
        QCOMPARE(store.entries(HistoryFixture::cveID(2), noon - 1h, noon + 1h)[0].cvss, 6.5);
        QCOMPARE(store.entries(HistoryFixture::cveID(3), noon - 1h, noon + 1h).size(), 0);

        // Later in the same hour a shorter list replaces the hour; an older pulse changes nothing.
        const Pulse later = HistoryFixture::pulse(noon + 20min, 2, 7);
        QCOMPARE(record(store, later), Outcome::recorded);
        QCOMPARE(record(store, HistoryFixture::pulse(noon + 10min, 3, 3)), Outcome::unchanged);
        // The third CVE is gone from the hour because the pulse of 12:25 had two entries; a merge
        // of old and new rows would still show it.
        QCOMPARE(store.ranksAt(noon),
                 (QHash<QString, qint64>{{HistoryFixture::cveID(0), 1}, {HistoryFixture::cveID(1), 2}}));
        QCOMPARE(store.entries(HistoryFixture::cveID(0), noon - 1h, noon + 1h)[0].signalsToday, 10'007);
        // The day keeps what every pulse of it showed, the replaced one too.
        QCOMPARE(store.days(HistoryFixture::cveID(2), noon, noon + 1h),
                 (QList<HistoryDay>{{at(2026, 12, 21), 9980, 3}}));
    }

    // The board's figures are kept where the board had the CVE, zero included, and absent
    // elsewhere; a day keeps the highest of each that any of its pulses had.
    void keepsTheBoardsFiguresWithTheirPresence()
    {
        QTemporaryDir dir;
        HistoryStore store(dir.filePath(u"history.sqlite"_s), [] { return noon + 2h; });
        // Builds a board from tuples of CVE index, heat, EPSS and code count. A CVE left out of
        // the list has no figures at all, which is not the same as figures of zero.
        const auto boardOf = [](std::initializer_list<std::tuple<int, qint64, double, qint64>> figures) {
            HotBoard board;
            for (const auto& [n, heat, epss, code] : figures) {
                HotItem item;
                item.cveID = HistoryFixture::cveID(n);
                item.heat = heat;
                item.epss = epss;
                item.codeCount = code;
                board.items.append(item);
            }
            return board;
        };
        const Pulse morning = HistoryFixture::pulse(noon - 1h, 3);
        // The second CVE has zeros on purpose and the third is missing, so storing "absent" as 0,
        // or 0 as "absent", fails below.
        const HotBoard first = boardOf({{0, 50, 0.123456, 0}, {1, 0, 0.0, 3}});
        QCOMPARE(store.record(morning, TrendingCVE::merge(&morning, &first)), Outcome::recorded);
        const Pulse later = HistoryFixture::pulse(noon, 3);
        const HotBoard second = boardOf({{0, 40, 0.5, 2}, {2, 9, 0.01, 1}});
        QCOMPARE(store.record(later, TrendingCVE::merge(&later, &second)), Outcome::recorded);

        const std::optional<QList<HistoryEntry>> hour = store.listAt(noon - 1h);
        QVERIFY(hour);
        QCOMPARE(hour->size(), 3);
        const auto figures = [](const HistoryEntry& entry) {
            return std::tuple(entry.cveID, entry.rank, entry.heat, entry.epss, entry.codeCount);
        };
        using Figures =
            std::tuple<QString, qint64, std::optional<qint64>, std::optional<double>, std::optional<qint64>>;
        QCOMPARE(figures(hour->at(0)), (Figures{HistoryFixture::cveID(0), 1, 50, 0.123456, 0}));
        QCOMPARE(figures(hour->at(1)), (Figures{HistoryFixture::cveID(1), 2, 0, 0.0, 3}));
        QCOMPARE(figures(hour->at(2)), (Figures{HistoryFixture::cveID(2), 3, {}, {}, {}}));
        QCOMPARE(hour->at(0).inKEV, true);
        QCOMPARE(store.listAt(noon - 2h), std::nullopt);
        // The hours held come back oldest first and cut to the full hour, 11:05 as 11:00.
        QCOMPARE(store.hours(noon - 24h, noon + 1h),
                 (QList<Time>{at(2026, 12, 21, 11), at(2026, 12, 21, 12)}));

        const QHash<QString, QList<HistoryDay>> days = store.allDays(noon - 1h, noon + 1h);
        QCOMPARE(days.size(), 3);
        // The highest of each figure is taken on its own, so the day mixes two pulses: heat 50
        // from the first, EPSS 0.5 and code count 2 from the second.
        QCOMPARE(days[HistoryFixture::cveID(0)],
                 (QList<HistoryDay>{{at(2026, 12, 21), 10'000, 1, true, 50, 0.5, 2}}));
        QCOMPARE(days[HistoryFixture::cveID(1)],
                 (QList<HistoryDay>{{at(2026, 12, 21), 9990, 2, false, 0, 0.0, 3}}));
        QCOMPARE(days[HistoryFixture::cveID(2)],
                 (QList<HistoryDay>{{at(2026, 12, 21), 9980, 3, false, 9, 0.01, 1}}));
        // A narrower range gives the same record, since a day is summed up whole and not for the
        // part asked about.
        QCOMPARE(store.days(HistoryFixture::cveID(2), noon, noon + 1h), days[HistoryFixture::cveID(2)]);
        QCOMPARE(store.problem(), HistoryStore::Problem::none);
    }

    void tellsAnEmptyHourFromAMissingOne()
    {
        QTemporaryDir dir;
        HistoryStore store(dir.filePath(u"history.sqlite"_s), [] { return noon; });
        // A pulse without CVEs is still a recorded hour. Its 48 totals reach back over earlier
        // hours, but a total alone does not make an hour held, as the check an hour earlier shows.
        QCOMPARE(record(store, HistoryFixture::pulse(noon, 0)), Outcome::recorded);
        QCOMPARE(ranksHeld(store, noon + 50min), 0);
        QCOMPARE(ranksHeld(store, noon - 1h), -1);
        QCOMPARE(ranksHeld(store, noon + 1h), -1);
    }

    void summarisesDays()
    {
        QTemporaryDir dir;
        // The clock stands after the last pulse, so none of the dates is in the future.
        HistoryStore store(dir.filePath(u"history.sqlite"_s), [] { return noon + 48h; });
        const QString id = HistoryFixture::cveID(4);
        // On the 20th at 23:00 rank 5, on the 21st at 00:00 rank 5 with more signals, at 12:00
        // rank 3 (the list is shorter ahead of it), on the 22nd absent.
        Pulse lateEvening = HistoryFixture::pulse(at(2026, 12, 20, 23, 30), 6);
        Pulse midnight = HistoryFixture::pulse(at(2026, 12, 21, 0, 10), 6, 50);
        Pulse midday = HistoryFixture::pulse(at(2026, 12, 21, 12, 0), 6, 10);
        // Dropping the first two items moves index 4 from rank 5 to rank 3, with 10'000 - 40 + 10
        // = 9970 signals.
        midday.items.remove(0, 2);
        for (const Pulse& pulse :
             {lateEvening, midnight, midday, HistoryFixture::pulse(at(2026, 12, 22, 9), 2)})
            QCOMPARE(record(store, pulse), Outcome::recorded);

        // The 21st takes its parts from different pulses: 10'010 signals from midnight, where the
        // salt was 50, and rank 3 from midday. The 22nd has no record, because its list of two
        // does not reach index 4.
        QCOMPARE(store.days(id, at(2026, 12, 1), at(2026, 12, 23)),
                 (QList<HistoryDay>{{at(2026, 12, 20), 9960, 5}, {at(2026, 12, 21), 10'010, 3}}));
        // A range that starts inside a day still counts that whole day.
        QCOMPARE(store.days(id, at(2026, 12, 21, 6), at(2026, 12, 23)).size(), 1);
        // The first sighting is given as a day, so the pulse of 23:30 counts as the 20th at 00:00.
        QCOMPARE(store.firstSeen(id), OptionalTime(at(2026, 12, 20)));
        QCOMPARE(store.firstSeen(HistoryFixture::cveID(99)), OptionalTime());
    }

    // The screens' reads: each answer read once, kept until cleared, read again for another range.
    void theCacheKeepsEachAnswerUntilCleared()
    {
        QTemporaryDir dir;
        HistoryStore store(dir.filePath(u"history.sqlite"_s), [] { return noon + 48h; });
        HistoryCache cache(store);
        const QString id = HistoryFixture::cveID(1);
        QCOMPARE(record(store, HistoryFixture::pulse(noon, 3)), Outcome::recorded);
        const HistoryCache::CVEHistory first{{{at(2026, 12, 21), 9990, 2}}, at(2026, 12, 21)};
        QCOMPARE(cache.cve(id, noon - 24h, noon + 48h), first);
        QCOMPARE(cache.ranksAt(noon)->size(), 3);
        // Asked before the hour exists, so that the cache has "not held" to remember.
        QCOMPARE(cache.ranksAt(noon + 24h), std::nullopt);

        QCOMPARE(record(store, HistoryFixture::pulse(noon + 24h, 2)), Outcome::recorded);
        // The store already has a second day, yet the cache repeats its first answer. Whoever
        // records must clear the cache for the screens to see the new pulse.
        QCOMPARE(cache.cve(id, noon - 24h, noon + 48h), first);
        QCOMPARE(cache.ranksAt(noon + 24h), std::nullopt);
        // The range is part of the key: another start is a new question, read from the store, and
        // so it sees both days.
        QCOMPARE(cache.cve(id, noon, noon + 48h).days.size(), 2);

        cache.clear();
        QCOMPARE(cache.cve(id, noon - 24h, noon + 48h).days.size(), 2);
        QCOMPARE(cache.ranksAt(noon + 24h)->size(), 2);
        QCOMPARE(cache.cve(HistoryFixture::cveID(99), noon, noon + 48h), HistoryCache::CVEHistory{});
    }

    // Pulses overlap in their hourly totals. For an hour both have, the newer pulse's figure
    // stands even when the older pulse is recorded last.
    void keepsTheNewestHourlyTotals()
    {
        QTemporaryDir dir;
        HistoryStore store(dir.filePath(u"history.sqlite"_s), [] { return noon + 2h; });
        QCOMPARE(record(store, HistoryFixture::pulse(noon + 1h, 1, 5)), Outcome::recorded);
        QCOMPARE(record(store, HistoryFixture::pulse(noon, 1)), Outcome::recorded);
        const QList<PulsePoint> points = store.series(at(2026, 12, 19), at(2026, 12, 22));
        // The newer pulse covers 48 hours, from the 19th at 13:00 to the 21st at 12:00; the older
        // one adds the 19th at 12:00, which makes 49.
        QCOMPARE(points.size(), 49);
        QCOMPARE(points.first(), (PulsePoint{at(2026, 12, 19, 12), 4800}));
        // 11:00 came last from the older pulse (100) and first from the newer one (205).
        QCOMPARE(points[47], (PulsePoint{at(2026, 12, 21, 11), 205}));
        QCOMPARE(points.last(), (PulsePoint{at(2026, 12, 21, 12), 105}));
    }

    void migratesFromEveryVersion_data()
    {
        QTest::addColumn<int>("version");
        // Version 0 is a file with no schema yet. A new version joins the table by itself, but it
        // is then filled by the statements for version 3 and up, which must still fit its tables.
        for (int version = 0; version <= HistorySchema::latestVersion(); ++version)
            QTest::addRow("from version %d", version) << version;
    }

    void migratesFromEveryVersion()
    {
        QFETCH(int, version);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"history.sqlite"_s);
        // Each version's own rows: 2026-12-21 12:00, CVE-2026-1 ranked 4 with 12 signals,
        // rising, known exploited, high, CVSS 7.5; CVE-2026-2 the day before, absent in the hour.
        withDatabase(path, [&](sqlite3* database) {
            // Builds the layout as it stood at that version, so the rows below are written in the
            // old shape and the store has to bring them forward.
            QVERIFY(HistorySchema::migrate(database, version));
            if (version >= 1) {
                QVERIFY(exec(database, "INSERT INTO hours VALUES (1797854400, 1)"));
            }
            // Versions 1 and 2 share these tables. The unknown severity word "bogus" has to read
            // back as unknown, not stop the migration.
            if (version == 1 || version == 2) {
                QVERIFY(exec(database,
                             "INSERT INTO entries VALUES (1797854400, 'CVE-2026-1', 4, 12, 1, 1,"
                             " 'high', 7.5), (1797764400, 'CVE-2026-2', 9, 3, -2, 0, 'bogus', NULL)"));
                // These day rows carry no KEV flag, yet the flag is expected further down; it has
                // to come from the matching hourly entries, 1 for the first CVE and 0 for the
                // second.
                QVERIFY(exec(database, "INSERT INTO days VALUES (1797811200, 'CVE-2026-1', 12, 4),"
                                       " (1797724800, 'CVE-2026-2', 3, 9)"));
            } else if (version >= 3) {
                // From version 3 on, rows name a CVE by a number from this table. The score is
                // held in tenths, 75 for 7.5, and 55 is expected to read back as rising, known
                // exploited and high.
                QVERIFY(exec(database, "INSERT INTO cves VALUES (7, 'CVE-2026-1'), (8, 'CVE-2026-2')"));
                QVERIFY(exec(database, "INSERT INTO hourly VALUES (1797854400, 7, 4, 12, 55, 75, NULL, NULL,"
                                       " NULL), (1797764400, 8, 9, 3, 0, NULL, NULL, NULL, NULL)"));
                QVERIFY(exec(database, "INSERT INTO daily VALUES (1797811200, 7, 12, 4, 1, NULL, NULL, NULL),"
                                       " (1797724800, 8, 3, 9, 0, NULL, NULL, NULL)"));
            }
        });
        {
            HistoryStore store(path, [] { return noon; });
            // Opening and recording bring the file up to date, and the new pulse is an hour later,
            // so it does not replace the old rows being checked.
            QCOMPARE(record(store, HistoryFixture::pulse(noon + 1h, 1)), Outcome::recorded);
            QCOMPARE(store.ranksAt(at(2026, 12, 21, 12)),
                     version >= 1 ? std::optional(QHash<QString, qint64>{{u"CVE-2026-1"_s, 4}})
                                  : std::nullopt);
            // The newest total of a pulse dated 13:05 lies an hour before it, at 12:00, which is
            // exactly where this range starts.
            QCOMPARE(store.series(at(2026, 12, 21, 12), noon + 2h).size(), 1);
            QCOMPARE(store.firstSeen(u"CVE-2026-1"_s),
                     version >= 1 ? OptionalTime(at(2026, 12, 21)) : OptionalTime());
            if (version >= 1) {
                QCOMPARE(store.entries(u"CVE-2026-1"_s, noon - 1h, noon + 1h),
                         (QList<HistoryEntry>{{at(2026, 12, 21, 12), u"CVE-2026-1"_s, 4, 12, Momentum::rising,
                                               true, Severity::high, 7.5}}));
                QCOMPARE(store.entries(u"CVE-2026-2"_s, noon - 48h, noon),
                         (QList<HistoryEntry>{{at(2026, 12, 20, 11),
                                               u"CVE-2026-2"_s,
                                               9,
                                               3,
                                               Momentum::coolingFast,
                                               false,
                                               Severity::unknown,
                                               {}}}));
                QCOMPARE(store.days(u"CVE-2026-1"_s, noon - 48h, noon + 1h),
                         (QList<HistoryDay>{{at(2026, 12, 21), 12, 4, true}}));
                QCOMPARE(store.days(u"CVE-2026-2"_s, noon - 48h, noon + 1h),
                         (QList<HistoryDay>{{at(2026, 12, 20), 3, 9, false}}));
            }
        }

        QTemporaryDir fresh;
        {
            HistoryStore store(fresh.filePath(u"history.sqlite"_s), [] { return noon; });
            record(store, HistoryFixture::pulse(noon, 1));
        }
        // An upgraded file must end up the same as one built today, whatever version it came from.
        // Both stores are closed by now.
        QCOMPARE(schemaOf(path), schemaOf(fresh.filePath(u"history.sqlite"_s)));
        // The old layout was upgraded in place, not taken for damage and replaced by a new file.
        QVERIFY(brokenFiles(dir).isEmpty());
    }

    void leavesANewerVersionsFileAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"history.sqlite"_s);
        withDatabase(path, [&](sqlite3* database) {
            QVERIFY(HistorySchema::migrate(database, HistorySchema::latestVersion()));
            // Stands for a layout this build does not know; the number must stay above
            // latestVersion.
            QVERIFY(exec(database, "PRAGMA user_version = 99"));
        });
        const QStringList before = schemaOf(path);
        HistoryStore store(path, [] { return noon; });
        // The store declines to write or read instead of guessing at the layout, and the file
        // keeps its schema, its version and its name.
        QCOMPARE(record(store, HistoryFixture::pulse(noon, 3)), Outcome::unavailable);
        QCOMPARE(store.ranksAt(noon), std::nullopt);
        QCOMPARE(store.problem(), HistoryStore::Problem::newerVersion);
        QCOMPARE(schemaOf(path), before);
        QVERIFY(brokenFiles(dir).isEmpty());
    }

    void movesADamagedOrForeignFileAside_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("not SQLite") << u"text"_s;
        QTest::newRow("another program's SQLite file") << u"foreign"_s;
        QTest::newRow("the store with its header overwritten, and its log") << u"header"_s;
        // Found only by the first write: the schema on the first page still reads.
        QTest::newRow("the store with its tables overwritten") << u"tables"_s;
    }

    // Whatever is wrong with the file, the pulse at hand is still recorded, in a new file, and the
    // old bytes are kept under another name.
    void movesADamagedOrForeignFileAside()
    {
        QFETCH(QString, damage);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"history.sqlite"_s);
        if (damage == u"text"_s) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("not a database\n").repeated(300));
        } else if (damage == u"foreign"_s) {
            withDatabase(path, [](sqlite3* database) {
                QVERIFY(exec(database, "CREATE TABLE notes(text TEXT)"));
                QVERIFY(exec(database, "INSERT INTO notes VALUES ('keep me')"));
            });
        } else {
            {
                // Leaves a real hour in the file and closes it before the damage, so the check for
                // that hour below shows that nothing was carried over.
                HistoryStore store(path, [] { return noon; });
                QCOMPARE(record(store, HistoryFixture::pulse(noon - 1h, 5)), Outcome::recorded);
            }
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            if (damage == u"header"_s) {
                // The first 100 bytes are SQLite's file header. The log written next to it belongs
                // to no valid file and must not be applied to the new one.
                file.write(QByteArray(100, '\x5a'));
                QFile log(path + u"-wal"_s);
                QVERIFY(log.open(QIODevice::WriteOnly));
                log.write(QByteArray(5000, '\x01'));
            } else {
                // The first 4096 bytes stay intact, so the file must be longer than that. Opening
                // succeeds, and the store has to recover in the middle of recording.
                QVERIFY(file.seek(4096));
                file.write(QByteArray(file.size() - 4096, '\x5a'));
            }
        }
        QFile original(path);
        QVERIFY(original.open(QIODevice::ReadOnly));
        // Taken after the damage, to prove at the end that the file was moved and not rewritten.
        const QByteArray bytes = original.readAll();
        original.close();

        // The seconds matter: the name of the moved file comes from this clock, 14:03:09, and not
        // from the pulse, which is dated 12:05.
        HistoryStore store(path, [] { return at(2026, 12, 21, 14, 3, 9); });
        QCOMPARE(record(store, HistoryFixture::pulse(noon, 2)), Outcome::recorded);
        QCOMPARE(ranksHeld(store, noon), 2);
        QCOMPARE(ranksHeld(store, noon - 1h), -1);

        const QStringList aside{u"history.sqlite.broken-20261221T140309Z"_s};
        QCOMPARE(brokenFiles(dir), aside);
        QCOMPARE(store.problem(), HistoryStore::Problem::movedAside);
        QCOMPARE(store.movedAsidePath(), dir.filePath(aside.first()));
        QFile moved(dir.filePath(aside.first()));
        QVERIFY(moved.open(QIODevice::ReadOnly));
        QCOMPARE(moved.readAll(), bytes);
    }

    void prunesWhatIsOlderThanTheRetention_data()
    {
        QTest::addColumn<Time>("old");
        QTest::addColumn<Time>("next");
        QTest::addColumn<bool>("hourKept");
        QTest::addColumn<bool>("dayKept");
        // The rows close in on two limits: a CVE's hours end between 29 and 31 days, its days
        // between 399 and 401.
        QTest::newRow("401 days before") << noon - 401 * 24h << noon << false << false;
        QTest::newRow("399 days before") << noon - 399 * 24h << noon << false << true;
        QTest::newRow("31 days before") << noon - 31 * 24h << noon << false << true;
        QTest::newRow("29 days before") << noon - 29 * 24h << noon << true << true;
        // The device's clock bounds the cut, so a pulse dated years ahead prunes nothing.
        QTest::newRow("29 days before a pulse dated far ahead")
            << noon - 29 * 24h << noon + 2000 * 24h << true << true;
    }

    // After 30 days a CVE's hours live on only in its days, which are what the history and the
    // charts show; the hourly totals stay for the whole retention.
    void prunesWhatIsOlderThanTheRetention()
    {
        QFETCH(Time, old);
        QFETCH(Time, next);
        QFETCH(bool, hourKept);
        QFETCH(bool, dayKept);
        QTemporaryDir dir;
        // The clock starts at the old pulse, so that pulse is recorded as a current one. The store
        // holds a reference to this variable and sees it move later.
        Time now = old;
        HistoryStore store(dir.filePath(u"history.sqlite"_s), [&now] { return now; });
        QCOMPARE(record(store, HistoryFixture::pulse(old, 4)), Outcome::recorded);
        const QList<HistoryDay> day = store.days(HistoryFixture::cveID(0), old, old + 1h);
        QCOMPARE(day.size(), 1);
        now = noon;
        // Nothing asks for pruning; recording a pulse at the later time has to bring it about.
        QCOMPARE(record(store, HistoryFixture::pulse(next, 4)), Outcome::recorded);
        QCOMPARE(ranksHeld(store, old), hourKept ? 4 : -1);
        QCOMPARE(store.entries(HistoryFixture::cveID(0), old - 1h, old + 1h).size(), hourKept ? 1 : 0);
        QCOMPARE(store.days(HistoryFixture::cveID(0), old, old + 1h), dayKept ? day : QList<HistoryDay>());
        // The totals go when the days do. They reach 48 hours further back than the pulse, so at
        // 399 days some may already be past the limit, and the check asks whether any are left,
        // not how many.
        QCOMPARE(store.series(old - 49h, old).isEmpty(), !dayKept);
        // Every `next` is kept as of the clock's noon, the one far ahead too.
        QCOMPARE(ranksHeld(store, noon), 4);
    }

    void believesADateOnlyUpToADayAhead_data()
    {
        QTest::addColumn<Time>("asOf");
        QTest::addColumn<Time>("keptAs");
        QTest::newRow("days behind") << noon - 72h << noon - 72h;
        // A pulse may run ahead of the clock by up to a day; this row and the next lie an hour on
        // either side of that limit.
        QTest::newRow("23 hours ahead") << noon + 23h << noon + 23h;
        QTest::newRow("25 hours ahead") << noon + 25h << noon;
        QTest::newRow("years ahead") << at(2030, 6, 1, 9, 0) << noon;
    }

    // A date beyond a day ahead is kept as of the fetch: the real hours around it stay the
    // newest, and a real pulse a day old still counts as the previous day's.
    void believesADateOnlyUpToADayAhead()
    {
        QFETCH(Time, asOf);
        QFETCH(Time, keptAs);
        QTemporaryDir dir;
        HistoryStore store(dir.filePath(u"history.sqlite"_s), [] { return noon; });
        // The counts tell the pulses apart: three entries for the real one a day ago, four for the
        // one whose date is in question.
        QCOMPARE(record(store, HistoryFixture::pulse(noon - 24h, 3)), Outcome::recorded);
        QCOMPARE(record(store, HistoryFixture::pulse(asOf, 4)), Outcome::recorded);

        QCOMPARE(ranksHeld(store, keptAs), 4);
        // For the row that is 72 hours behind, the earlier pulse remains the newest; in the others
        // the second one is.
        QCOMPARE(store.newestHour(),
                 std::max(HistoryStore::hourOf(keptAs), HistoryStore::hourOf(noon - 24h)));
        // Index 3 exists in the pulse of four alone, so a hit shows that its entries, and next its
        // days, were filed under the believed date as well.
        QCOMPARE(store.entries(HistoryFixture::cveID(3), keptAs - 1h, keptAs + 1h).size(), 1);
        QCOMPARE(store.days(HistoryFixture::cveID(3), keptAs, keptAs + 1h).size(), 1);
        QCOMPARE(ranksHeld(store, noon - 24h), 3);
        // The totals dated beyond are not kept either.
        const QList<PulsePoint> totals = store.series(noon - 100h, at(2031, 1, 1, 0, 0));
        QVERIFY(!totals.isEmpty());
        QVERIFY(totals.last().t <= noon + 24h);
    }

    // A store written by a build that believed every date: its row years ahead ends no span.
    void anHourKeptYearsAheadIsNotTheNewest()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"history.sqlite"_s);
        {
            // With its own clock in 2030 this store believes the date, which is how such a row
            // gets into the file.
            HistoryStore ahead(path, [] { return at(2030, 6, 1, 12, 0); });
            QCOMPARE(record(ahead, HistoryFixture::pulse(at(2030, 6, 1, 9, 0), 2)), Outcome::recorded);
        }
        HistoryStore store(path, [] { return noon; });
        // The row is in the file but lies beyond the clock, so there is no newest hour yet.
        QCOMPARE(store.newestHour(), std::nullopt);
        // An hour years ahead must not make the real pulse look outdated, or nothing would be
        // recorded until then.
        QCOMPARE(record(store, HistoryFixture::pulse(noon, 3)), Outcome::recorded);
        QCOMPARE(store.newestHour(), HistoryStore::hourOf(noon));
    }

    void twoProcessesWriteAtOnce()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"history.sqlite"_s);
        // The integer division cuts to the full hour, as the writer expects for its start. The 120
        // hours written end well before noon and are young enough not to be pruned.
        const qint64 first = (noon - 200h).time_since_epoch() / 1s / 3600 * 3600;
        // Both start on a file that does not exist yet, so they also build it at the same time.
        QProcess one;
        QProcess two;
        one.start(QString::fromUtf8(HISTORY_WRITER), {path, QString::number(first), u"60"_s, u"60"_s});
        // Starts 60 hours later, so the processes never write the same hour and each of the 120
        // can be checked.
        two.start(QString::fromUtf8(HISTORY_WRITER),
                  {path, QString::number(first + 60 * 3600), u"60"_s, u"60"_s});
        for (QProcess* process : {&one, &two}) {
            QVERIFY(process->waitForFinished(120'000));
            QCOMPARE(process->exitCode(), 0);
            // Exactly 60 successes from each: waiting for the other process must not surface as a
            // failed or unavailable pulse.
            QCOMPARE(process->readAllStandardOutput(), QByteArray("recorded\n").repeated(60));
        }
        HistoryStore store(path, [] { return noon; });
        for (int k = 0; k < 120; ++k)
            QCOMPARE(ranksHeld(store, Time(std::chrono::seconds(first + k * 3600))), 60);
        QVERIFY(brokenFiles(dir).isEmpty());
    }

    // A write that runs out of space must leave no half-written hour, and the file must go on
    // working afterwards.
    void aFullDiskLosesOnlyThePulseBeingWritten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"history.sqlite"_s);
        {
            HistoryStore store(path, [] { return noon; });
            QCOMPARE(record(store, HistoryFixture::pulse(noon - 1h, 60)), Outcome::recorded);
        }
        // Room for the small pulse, none for the large ones after it.
        const qint64 limit = std::max<qint64>(QFileInfo(path).size(), 32768) + 16384;
        QProcess writer;
        writer.start(QString::fromUtf8(HISTORY_WRITER),
                     {path, QString::number(noon.time_since_epoch() / 1s / 3600 * 3600), u"3"_s, u"5"_s,
                      QString::number(limit)});
        QVERIFY(writer.waitForFinished(60'000));
        QCOMPARE(writer.exitCode(), 0);
        // The writer goes on after a failure and still exits with 0, so the outcomes have to be
        // read from its output.
        QCOMPARE(writer.readAllStandardOutput(),
                 QByteArray("recorded\nfailed writeFailed\nfailed writeFailed\n"));

        HistoryStore store(path, [] { return noon + 3h; });
        QCOMPARE(ranksHeld(store, noon - 1h), 60);
        QCOMPARE(ranksHeld(store, noon), 5);
        // The failed hour is missing altogether, not held with part of its 3000 entries.
        QCOMPARE(ranksHeld(store, noon + 1h), -1);
        // The limit bound the other process, so here the same hour can be recorded, which shows
        // that the failures left nothing blocked.
        QCOMPARE(record(store, HistoryFixture::pulse(noon + 1h, 60)), Outcome::recorded);
        QCOMPARE(ranksHeld(store, noon + 1h), 60);
        // A failed write is not damage: the file must not be moved aside for it.
        QVERIFY(brokenFiles(dir).isEmpty());
    }

    // Written on its own thread in the order given; gone, it has written everything it was given.
    void theRecorderWritesEveryPulseBeforeItGoes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"history.sqlite"_s);
        {
            HistoryRecorder recorder(path, [] { return noon; });
            QSignalSpy recorded(&recorder, &HistoryRecorder::recorded);
            const Pulse first = HistoryFixture::pulse(noon, 4);
            recorder.record(first, HistoryFixture::list(first));
            recorder.record(first, HistoryFixture::list(first));
            // Without this wait the reader could look before the recorder's thread has written.
            recorder.waitForPending();
            QCOMPARE(ranksHeld(recorder.reader(), noon), 4);
            // The signal comes from another thread and arrives through this thread's event loop,
            // which this macro keeps running while it waits.
            QTRY_COMPARE(recorded.size(), 2);
            QCOMPARE(recorded[0][0].value<Outcome>(), Outcome::recorded);
            QCOMPARE(recorded[1][0].value<Outcome>(), Outcome::unchanged);
            // Twenty hours stay within the day ahead of the clock that the store believes. Pulse
            // and list die with each turn while writes may still be pending, so the recorder
            // cannot depend on them after the call.
            for (int k = 1; k <= 20; ++k) {
                const Pulse pulse = HistoryFixture::pulse(noon + std::chrono::hours(k), 60);
                recorder.record(pulse, HistoryFixture::list(pulse));
            }
        }
        // The recorder went without waitForPending, so its destructor had to finish the queue. The
        // last pulse is checked because, written in order, it would be the first to be lost.
        HistoryStore store(path, [] { return noon; });
        QCOMPARE(ranksHeld(store, noon + 20h), 60);
    }

    // Without a path the store still answers: writing reports unavailable, and reading gives an
    // empty list.
    void withoutALocationKeepsNothing()
    {
        HistoryStore store(QString(), [] { return noon; });
        QCOMPARE(record(store, HistoryFixture::pulse(noon, 3)), Outcome::unavailable);
        QCOMPARE(store.days(HistoryFixture::cveID(0), noon - 24h, noon + 1h), QList<HistoryDay>());
    }
};

// Provides a core application without a GUI. The recorder's signals and the writer processes need
// it, so the variant without an application would not do here.
QTEST_GUILESS_MAIN(HistoryTest)
#include "tst_history.moc"

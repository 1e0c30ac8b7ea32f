/*
 * Writes made-up hourly readings into a real HistoryStore and checks which change events
 * ChangesReading::between finds in them. A test row supplies a function from an hour to the
 * entries listed at that hour; keep() turns its result into a pulse and a board, merges them and
 * records the hour. The test then asks for the events of a window that starts later than the kept
 * hours do, so there is earlier history to compare with. Events are compared as text, order
 * included.
 */
#include "model/changesreading.h"

#include <algorithm>
#include <functional>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono;

namespace {

// Day 0 is 2025-01-01.
Time hour(int day, int h)
{
    return Time(sys_days{year{2025} / 1 / 1}) + days(day) + hours(h);
}

struct Entry
{
    // The defaults let a row name just what it varies: {2, 4} is CVE 2 at rank 4 with 10 signals,
    // not known exploited and without an EPSS score.
    Entry(int c, qint64 r, qint64 s = 10, bool k = false, std::optional<double> e = std::nullopt)
        : cve(c), rank(r), signalsToday(s), kev(k), epss(e)
    {
    }
    int cve;
    qint64 rank;
    qint64 signalsToday;
    bool kev;
    std::optional<double> epss; // on the board when present
};

using Hours = std::function<QList<Entry>(Time)>;

// Every hour of [from, to) that `list` gives entries for, kept as the window would keep it.
void keep(HistoryStore& store, Time from, Time to, const Hours& list)
{
    // The end is exclusive: with `to` at day 8, hour 0, the last hour kept is day 7 at 23.
    for (Time h = from; h < to; h += hours(1)) {
        const QList<Entry> entries = list(h);
        // A skipped hour gets no record at all, which is how a row makes a gap in the history.
        if (entries.isEmpty())
            continue;
        // Twenty steady CVEs hold the places the entries do not, so each entry's rank is its own.
        QList<QJsonObject> places;
        for (int n = 0; n < 20; ++n)
            places.append(QJsonObject{{u"cve_id"_s, u"CVE-2024-%1"_s.arg(5000 + n)}, {u"signals_24h"_s, 5}});
        QList<Entry> byRank = entries;
        // Inserting pushes later places down, so lower ranks must go in first. Were rank 15 put in
        // before rank 1, it would end at place 16.
        std::sort(byRank.begin(), byRank.end(),
                  [](const Entry& a, const Entry& b) { return a.rank < b.rank; });
        HotBoard board;
        board.asOf = h;
        for (const Entry& e : byRank) {
            const QString id = u"CVE-2025-%1"_s.arg(1000 + e.cve);
            places.insert(
                qsizetype(e.rank - 1),
                QJsonObject{{u"cve_id"_s, id}, {u"in_kev"_s, e.kev}, {u"signals_24h"_s, e.signalsToday}});
            // Without a score the entry gets no board item, so its EPSS is absent, not zero.
            if (e.epss) {
                HotItem item;
                item.cveID = id;
                item.epss = *e.epss;
                item.inKEV = e.kev;
                board.items.append(item);
            }
        }
        QJsonArray items;
        for (const QJsonObject& place : places)
            items.append(place);
        const qint64 seconds = duration_cast<std::chrono::seconds>(h.time_since_epoch()).count();
        const QByteArray json =
            QJsonDocument(QJsonObject{{u"as_of"_s,
                                       QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(Qt::ISODate)},
                                      {u"items"_s, items}})
                .toJson();
        const Pulse pulse = Pulse::decode(json, h).value();
        QCOMPARE(store.record(pulse, TrendingCVE::merge(&pulse, &board)), HistoryStore::Outcome::recorded);
    }
}

} // namespace

class TestChangesReading : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The events as the store gives the rows back: its hours, its absent figures, its days.
    void overARealStore_data()
    {
        QTest::addColumn<Hours>("list");
        QTest::addColumn<Time>("keptFrom");
        QTest::addColumn<Time>("from");
        QTest::addColumn<Time>("to");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("known exploited across midnight") << Hours([](Time h) {
            return QList<Entry>{{1, 1}, {2, 4, 10, h >= hour(7, 0)}};
        }) << hour(4, 0) << hour(6, 22) << hour(7, 2) << QStringList{u"known_exploited CVE-2025-1002 #4"_s};
        // Day 6, hour 10 is not kept, so the climb from 15 to 5 at day 7, hour 10 has no row
        // exactly one day before it, yet the event is still expected.
        QTest::newRow("climbed, the same hour a day earlier missing") << Hours([](Time h) {
            if (h == hour(6, 10))
                return QList<Entry>{};
            return QList<Entry>{{1, 1}, {2, h >= hour(7, 10) ? 5 : 15}};
        }) << hour(5, 0) << hour(7, 0) << hour(8, 0) << QStringList{u"climbed CVE-2025-1002 #5"_s};
        // Signals rise fourfold at day 7, hour 10. Kept from day 4, that hour has 3 days and 10
        // hours behind it; kept from day 5, even the last hour, day 7 at 23, has just 2 days and
        // 23 hours, and no event is expected.
        const auto loud = [](Time h) { return QList<Entry>{{1, 1}, {2, 3, h >= hour(7, 10) ? 40 : 10}}; };
        QTest::newRow("breakout over three days kept")
            << Hours(loud) << hour(4, 0) << hour(7, 0) << hour(8, 0)
            << QStringList{u"breakout CVE-2025-1002 #3"_s};
        QTest::newRow("no breakout over fewer than three days")
            << Hours(loud) << hour(5, 0) << hour(7, 0) << hour(8, 0) << QStringList{};
        QTest::newRow("EPSS from the board") << Hours([](Time h) {
            return QList<Entry>{{1, 1}, {2, 2, 10, false, h >= hour(7, 10) ? 0.5 : 0.2}};
        }) << hour(5, 0) << hour(7, 0) << hour(8, 0)
                                             << QStringList{u"epss_jump CVE-2025-1002 #2"_s};
        QTest::newRow("EPSS absent a day earlier: no board, no jump") << Hours([](Time h) {
            return QList<Entry>{{1, 1},
                                {2, 2, 10, false, h >= hour(7, 10) ? std::optional(0.5) : std::nullopt}};
        }) << hour(5, 0) << hour(7, 0) << hour(8, 0) << QStringList{};
        // CVE 3 takes rank 2 from CVE 2 in a single hour, which gives two events, the arrival
        // first. The one that left has no rank, shown as a dash.
        QTest::newRow("new and left") << Hours([](Time h) {
            QList<Entry> list{{1, 1}};
            if (h >= hour(7, 10))
                list.append({3, 2});
            else
                list.append({2, 2});
            return list;
        }) << hour(5, 0) << hour(7, 0) << hour(8, 0)
                                      << QStringList{u"new CVE-2025-1003 #2"_s, u"left CVE-2025-1002 #-"_s};
    }

    void overARealStore()
    {
        QFETCH(Hours, list);
        QFETCH(Time, keptFrom);
        QFETCH(Time, from);
        QFETCH(Time, to);
        QFETCH(QStringList, expected);
        // Declared before the store, so the store is destroyed first and the directory holding its
        // file is removed after it.
        QTemporaryDir dir;
        // The function handed to the store gives a fixed day 9, hour 0, later than the last hour
        // any row keeps.
        HistoryStore store(dir.filePath(u"history.sqlite"_s), [] { return hour(9, 0); });
        keep(store, keptFrom, to, list);
        QStringList events;
        for (const Change& change : ChangesReading::between(store, from, to, {}))
            events.append(u"%1 %2 #%3"_s.arg(Changes::rawValue(change.kind), change.cveID,
                                             change.rank ? QString::number(*change.rank) : u"-"_s));
        QCOMPARE(events, expected);
    }
};

QTEST_GUILESS_MAIN(TestChangesReading)
#include "tst_changesreading.moc"

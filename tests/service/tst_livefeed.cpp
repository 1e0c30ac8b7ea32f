#include "catalog.h"
#include "feed/records.h"
#include "feed/trendingcve.h"
#include "livefeed.h"
#include "model/listops.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString site = u"http://127.0.0.1:1"_s;

Severity severityOf(double cvss)
{
    return cvss >= 9   ? Severity::critical
           : cvss >= 7 ? Severity::high
           : cvss >= 4 ? Severity::medium
                       : Severity::low;
}

const catalog::FlawKind* kindOf(const QString& title)
{
    const QString phrase = title.section(u": "_s, 1);
    for (const catalog::FlawKind& kind : catalog::flawKinds()) {
        if (std::find(kind.phrases.begin(), kind.phrases.end(), phrase) != kind.phrases.end())
            return &kind;
    }
    return nullptr;
}

// What a run of the feed looked like, gathered sample by sample.
struct Run
{
    int leaderChanges = 0;
    std::vector<int> tenures; // minutes each #1 held, apart from the first and the last
    int zeroHours = 0;
    int liveHours = 0;
    int hotTopics = 0;
    int heatingUp = 0;
    int boardItems = 0;
    int pulseItems = 0;
    int listEntries = 0;
    int risingShown = 0;  // what the list's Rising filter shows
    int hotTopicRows = 0; // list rows that carry "hot topic"
    bool kevEnteredTopTen = false;
};

} // namespace

// The simulated live day has to look like a real feed: a test over several seeds and days.
class TestLiveFeed : public QObject
{
    Q_OBJECT

private slots:
    void aDayLooksReal_data();
    void aDayLooksReal();
};

void TestLiveFeed::aDayLooksReal_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<QDateTime>("start");
    // Across a new year, and in the middle of one.
    QTest::newRow("seed 1, new year") << quint64(1) << QDateTime(QDate(2026, 12, 30), QTime(8, 0), Qt::UTC);
    QTest::newRow("seed 7, new year") << quint64(7) << QDateTime(QDate(2026, 12, 31), QTime(20, 0), Qt::UTC);
    QTest::newRow("seed 42, summer") << quint64(42) << QDateTime(QDate(2025, 6, 3), QTime(0, 30), Qt::UTC);
    QTest::newRow("seed 2027, spring")
        << quint64(2027) << QDateTime(QDate(2027, 3, 14), QTime(13, 0), Qt::UTC);
}

void TestLiveFeed::aDayLooksReal()
{
    QFETCH(quint64, seed);
    QFETCH(QDateTime, start);
    constexpr int days = 3;
    constexpr int leaderEvery = 10; // minutes between looks at #1
    constexpr int documentEvery = 120;

    LiveFeed feed(seed, start);
    Run run;
    QString leader = feed.ranking().value(0);
    std::int64_t leaderSince = -1; // the first #1's start is unknown
    QStringList previousTopTen;

    for (std::int64_t minute = 0; minute <= days * 24 * 60; minute += leaderEvery) {
        feed.advanceTo(minute);
        const QStringList ranking = feed.ranking();
        if (ranking.value(0) != leader) {
            ++run.leaderChanges;
            if (leaderSince >= 0)
                run.tenures.push_back(int(minute - leaderSince));
            leader = ranking.value(0);
            leaderSince = minute;
        }
        if (minute % documentEvery != 0)
            continue;

        const QDateTime now = feed.now();
        const std::optional<Pulse> pulse = Pulse::decode(feed.pulseJSON(site), Time());
        QVERIFY(pulse);
        QVERIFY(pulse->items.size() >= 50);
        std::map<QString, int> products;
        QSet<QString> years;
        int currentYear = 0;
        for (qsizetype i = 0; i < pulse->items.size(); ++i) {
            const PulseItem& item = pulse->items[i];
            const QString where = u"%1 at minute %2"_s.arg(item.cveID).arg(minute);
            // Rank follows attention: signals first, momentum breaks ties.
            if (i > 0) {
                const PulseItem& above = pulse->items[i - 1];
                QVERIFY2(above.signals24h > item.signals24h ||
                             (above.signals24h == item.signals24h && above.momentum >= item.momentum),
                         qPrintable(where));
            }
            QCOMPARE(std::accumulate(item.hourly.begin(), item.hourly.end(), qint64(0)), item.signals24h);

            // Severity and score fit the kind of flaw.
            const catalog::FlawKind* kind = kindOf(item.title);
            QVERIFY2(kind, qPrintable(where + u": "_s + item.title));
            if (item.cvss) {
                QVERIFY2(*item.cvss >= kind->cvssLow && *item.cvss <= kind->cvssHigh, qPrintable(where));
                QCOMPARE(item.severity, severityOf(*item.cvss));
            } else {
                QCOMPARE(item.severity, Severity::unknown);
            }
            ++products[item.title.section(u": "_s, 0, 0)];

            const int year = item.cveID.mid(4, 4).toInt();
            QVERIFY2(year <= now.date().year() && year >= now.date().year() - 7, qPrintable(where));
            years.insert(item.cveID.mid(4, 4));
            currentYear += year == now.date().year() ? 1 : 0;

            // Hours are bursty, not empty: once a CVE is talked about, few of its hours are silent.
            const auto first =
                std::find_if(item.hourly.begin(), item.hourly.end(), [](qint64 n) { return n > 0; });
            run.liveHours += int(item.hourly.end() - first);
            run.zeroHours += int(std::count(first, item.hourly.end(), 0));
            // ...and no hour stands alone far above both of its neighbours.
            for (qsizetype h = 1; h + 1 < item.hourly.size(); ++h) {
                const qint64 around = std::max(item.hourly[h - 1], item.hourly[h + 1]);
                QVERIFY2(item.hourly[h] < 30 || item.hourly[h] <= 6 * around,
                         qPrintable(where + u": a lone spike"_s));
            }
            run.heatingUp += item.isNew || item.momentum > Momentum::steady ? 1 : 0;
        }
        run.pulseItems += int(pulse->items.size());
        // Titles come from a varied set: no product more than twice in one list.
        for (const auto& [product, count] : products)
            QVERIFY2(count <= 2, qPrintable(product));
        QVERIFY2(years.size() >= 2, "a mix of years");
        if (now.date().dayOfYear() <= 2)
            QVERIFY2(currentYear * 2 < pulse->items.size(), "most CVEs talked about on 1 January are older");

        QStringList topTen;
        for (qsizetype i = 0; i < 10; ++i)
            topTen.append(pulse->items[i].cveID);
        for (qsizetype i = 0; i < 10; ++i) {
            if (pulse->items[i].inKEV && !previousTopTen.isEmpty() && !previousTopTen.contains(topTen[i]))
                run.kevEnteredTopTen = true;
        }
        previousTopTen = topTen;

        const std::optional<HotBoard> board = HotBoard::decode(feed.boardJSON(site));
        QVERIFY(board);
        for (const HotItem& item : board->items) {
            run.hotTopics += item.hotTopic ? 1 : 0;
            QSet<QString> headlines;
            for (const Report& report : item.reports) {
                QVERIFY(report.title && report.publishedAt);
                // Each report is its own story, and none is from before the CVE was talked about.
                QVERIFY2(!headlines.contains(*report.title), qPrintable(*report.title));
                headlines.insert(*report.title);
                QVERIFY(*report.publishedAt <= pulse->asOf && *report.publishedAt > pulse->asOf - 24h);
                const auto found = std::find_if(pulse->items.begin(), pulse->items.end(),
                                                [&](const PulseItem& p) { return p.cveID == item.cveID; });
                if (found != pulse->items.end() && found->isNew)
                    QVERIFY2(*report.publishedAt >= pulse->asOf - 6h, qPrintable(item.cveID));
            }
            const qsizetype rank = std::find(topTen.begin(), topTen.end(), item.cveID) - topTen.begin();
            // The #1 is seen minute by minute.
            if (rank == 0)
                QVERIFY2(item.lastSeen && *item.lastSeen >= pulse->asOf - 5min, qPrintable(item.cveID));
        }
        run.boardItems += int(board->items.size());

        // What the window makes of the two documents: its Rising filter and its tags.
        const QList<TrendingCVE> list = TrendingCVE::merge(&*pulse, &*board);
        const qsizetype rising = ListOps::visible(list, ListFilter::Rising, QString(), {}, {}).size();
        QVERIFY2(rising * 2 < list.size(),
                 qPrintable(u"Rising shows %1 of %2"_s.arg(rising).arg(list.size())));
        run.listEntries += int(list.size());
        run.risingShown += int(rising);
        run.hotTopicRows += int(std::count_if(list.cbegin(), list.cend(), [](const TrendingCVE& cve) {
            return cve.board && cve.board->hotTopic;
        }));
    }

    // A new #1 is an event of hours: a few a day, each holding for hours.
    QVERIFY2(run.leaderChanges >= days && run.leaderChanges <= 4 * days,
             qPrintable(u"%1 changes of #1 in %2 days"_s.arg(run.leaderChanges).arg(days)));
    for (int tenure : run.tenures)
        QVERIFY2(tenure >= 60, qPrintable(u"a #1 held only %1 minutes"_s.arg(tenure)));
    QVERIFY2(run.zeroHours * 100 < run.liveHours * 3,
             qPrintable(u"%1 of %2 hours silent"_s.arg(run.zeroHours).arg(run.liveHours)));
    // Tags that tell CVEs apart are worn by a minority.
    QVERIFY2(run.hotTopics * 5 < run.boardItems, qPrintable(u"%1 hot topics"_s.arg(run.hotTopics)));
    QVERIFY2(run.heatingUp * 5 < run.pulseItems * 2, qPrintable(u"%1 heating up"_s.arg(run.heatingUp)));
    QVERIFY2(run.risingShown * 5 < run.listEntries * 2,
             qPrintable(u"Rising showed %1 of %2"_s.arg(run.risingShown).arg(run.listEntries)));
    QVERIFY2(run.hotTopicRows * 5 < run.listEntries,
             qPrintable(u"%1 hot-topic rows"_s.arg(run.hotTopicRows)));
    QVERIFY2(run.kevEnteredTopTen, "a known-exploited CVE enters the top ten");
}

QTEST_GUILESS_MAIN(TestLiveFeed)
#include "tst_livefeed.moc"

// The history file's size on disk: bytes per CVE-hour over two fresh days of a 5,000-CVE list,
// and the whole file after 400 simulated days of it, 2% of the list new each day and a board
// of 500. Days older than the hourly window are recorded once each, since only their day rows
// outlive the window; the last 31 days are recorded hour by hour.
//
//   history_size [CVES] [DAYS]

#include "history/historystore.h"
#include "historyfixture.h"

#include <cstdio>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace std::chrono_literals;

namespace {

const Time start = Time(std::chrono::sys_days{std::chrono::year{2026} / 1 / 1});

qint64 sizeOf(const QString& path)
{
    return QFileInfo(path).size() + QFileInfo(path + QStringLiteral("-wal")).size();
}

void record(HistoryStore& store, Time asOf, int cves, int day)
{
    Pulse pulse = HistoryFixture::pulse(asOf, cves, asOf.time_since_epoch() / 1h);
    const int churn = cves / 50;
    HotBoard board;
    for (int i = 0; i < pulse.items.size(); ++i) {
        pulse.items[i].cveID = HistoryFixture::cveID(day * churn + i);
        if (i < 500) {
            HotItem item;
            item.cveID = pulse.items[i].cveID;
            item.heat = 900 - i;
            item.epss = 0.001 * (i % 997);
            item.codeCount = i % 7;
            board.items.append(item);
        }
    }
    store.record(pulse, TrendingCVE::merge(&pulse, &board));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int cves = argc > 1 ? std::atoi(argv[1]) : 5000;
    const int days = argc > 2 ? std::atoi(argv[2]) : 400;
    QTemporaryDir dir;

    {
        const QString path = dir.filePath(QStringLiteral("fresh.sqlite"));
        Time now = start;
        {
            HistoryStore store(path, [&now] { return now; });
            for (int hour = 0; hour < 48; ++hour) {
                now = start + std::chrono::hours(hour) + 5min;
                record(store, now, cves, 0);
            }
        }
        std::printf("fresh: %.1f B per CVE-hour (48 hours of %d CVEs, %lld bytes)\n",
                    double(sizeOf(path)) / (48.0 * cves), cves, static_cast<long long>(sizeOf(path)));
    }
    {
        const QString path = dir.filePath(QStringLiteral("long.sqlite"));
        Time now = start;
        {
            HistoryStore store(path, [&now] { return now; });
            for (int day = 0; day < days; ++day) {
                const bool hourly = day >= days - 31;
                for (int hour = 0; hour < (hourly ? 24 : 1); ++hour) {
                    now = start + std::chrono::days(day) + std::chrono::hours(hourly ? hour : 12) + 5min;
                    record(store, now, cves, day);
                }
            }
        }
        std::printf("%d days of %d CVEs: %.1f MB\n", days, cves, double(sizeOf(path)) / 1e6);
    }
    return 0;
}

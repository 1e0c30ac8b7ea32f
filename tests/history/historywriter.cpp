// A second process for the store's tests: writes pulses into a history file, one line of outcome
// per pulse on stdout, optionally under a file-size limit that stands in for a full disk.
//
//   history_writer FILE FIRST_HOUR COUNT CVES [LIMIT_BYTES]
//
// FIRST_HOUR is in Unix seconds; pulse k is dated FIRST_HOUR + k hours. With a limit, the first
// pulse has CVES entries and every later one 3000, so the later ones outgrow the limit.

#include "history/historystore.h"
#include "historyfixture.h"

#include <csignal>
#include <cstdio>
#include <QCoreApplication>
#include <sys/resource.h>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 5)
        return 2;
    const QString file = arguments[1];
    const qint64 firstHour = arguments[2].toLongLong();
    const int count = arguments[3].toInt();
    const int cves = arguments[4].toInt();
    const bool limited = arguments.size() > 5;
    if (limited) {
        // Past the limit a write fails with EFBIG instead of the process being killed.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlim_t bytes = arguments[5].toULongLong();
        const rlimit limit{bytes, bytes};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 2;
    }

    const Time first{std::chrono::seconds(firstHour)};
    // The clock follows the pulses, as a device's does the service's.
    Time now = first;
    HistoryStore store(file, [&now] { return now; });
    for (int k = 0; k < count; ++k) {
        now = first + std::chrono::hours(k) + std::chrono::minutes(5);
        const Pulse pulse = HistoryFixture::pulse(now, limited && k > 0 ? 3000 : cves, k);
        const char* names[] = {"recorded", "unchanged", "failed", "unavailable"};
        const HistoryStore::Outcome outcome = store.record(pulse, HistoryFixture::list(pulse));
        std::printf("%s%s\n", names[int(outcome)],
                    outcome == HistoryStore::Outcome::failed &&
                            store.problem() == HistoryStore::Problem::writeFailed
                        ? " writeFailed"
                        : "");
        std::fflush(stdout);
    }
    return 0;
}

// Writes the snapshot through the real SnapshotStore for the crash-consistency test:
//
//   vexlo_snapshot_writer loop FOLDER A B     alternates the files A and B as pulse.json and as
//                                             board.json until killed
//   vexlo_snapshot_writer once FOLDER A LIMIT writes A once with files limited to LIMIT bytes
//                                             ("none": no limit), as on a disk that fills up
//   vexlo_snapshot_writer all FOLDER A LIMIT  the same for every file the application writes:
//                                             A as FOLDER/Snapshot/{pulse,board}.json, a save of
//                                             CVE-2025-9999 in FOLDER/vexlo.conf and an item of
//                                             that name, described by A, in FOLDER/SearchIndex.json
//
// Exit status: 0 done, 2 bad arguments or unreadable input; in "all" mode, 3 when every write
// said it failed and 4 when only some did.

#if VEXLO_DESKTOP_SEARCH
#include "platform/linux/disksearchindex.h"
#endif
#include "service/preferences.h"
#include "service/snapshotstore.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <QCoroTask>
#include <QFile>
#include <sys/resource.h>

namespace {

std::optional<QByteArray> readFile(const char* path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5)
        return 2;
    const QByteArray mode(argv[1]);
    const SnapshotStore store{QString::fromLocal8Bit(argv[2])};
    const std::optional<QByteArray> first = readFile(argv[3]);
    if (!first)
        return 2;

    if (mode == "once" || mode == "all") {
        if (QByteArray(argv[4]) != "none") {
            bool ok = false;
            const rlim_t limit = QByteArray(argv[4]).toULongLong(&ok);
            if (!ok)
                return 2;
            // A write past the limit then fails with EFBIG instead of killing the process.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit fileSize{limit, limit};
            if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0)
                return 2;
        }
        if (mode == "once") {
            store.writePulse(*first);
            store.writeBoard(*first);
            return 0;
        }
        const QString folder = QString::fromLocal8Bit(argv[2]);
        const SnapshotStore snapshot{folder + QStringLiteral("/Snapshot")};
        Preferences preferences(folder + QStringLiteral("/vexlo.conf"));
        const QString id = QStringLiteral("CVE-2025-9999");
#if VEXLO_DESKTOP_SEARCH
        DiskSearchIndex index(folder + QStringLiteral("/SearchIndex.json"), [] { return Time(); });
#endif
        const bool written[] = {
            bool(snapshot.writePulse(*first)),
            bool(snapshot.writeBoard(*first)),
            bool(preferences.addSavedCVE(id)),
#if VEXLO_DESKTOP_SEARCH
            QCoro::waitFor(index.addItems(
                {SearchableItem{id, QStringLiteral("saved"), id, QString::fromUtf8(*first), {}, {}}})),
#endif
        };
        const auto succeeded = std::count(std::begin(written), std::end(written), true);
        return succeeded == std::ssize(written) ? 0 : succeeded == 0 ? 3 : 4;
    }

    if (mode != "loop")
        return 2;
    const std::optional<QByteArray> second = readFile(argv[4]);
    if (!second)
        return 2;
    std::fputs("writing\n", stdout);
    std::fflush(stdout);
    for (quint64 round = 0;; ++round) {
        const QByteArray& next = round % 2 == 0 ? *second : *first;
        store.writePulse(next);
        store.writeBoard(next);
    }
}

// Writes the snapshot through the real SnapshotStore for the crash-consistency test:
//
//   vexlo_snapshot_writer loop FOLDER A B     alternates the files A and B as pulse.json and as
//                                             board.json until killed
//   vexlo_snapshot_writer once FOLDER A LIMIT writes A once with files limited to LIMIT bytes
//                                             ("none": no limit), as on a disk that fills up
//
// Exit status: 0 done, 2 bad arguments or unreadable input.

#include "service/snapshotstore.h"

#include <csignal>
#include <cstdio>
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

    if (mode == "once") {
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
        store.writePulse(*first);
        store.writeBoard(*first);
        return 0;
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

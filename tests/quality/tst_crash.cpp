// The snapshot survives its writer dying at any moment and a disk that fills up: each file is
// always a whole document, old or new, and the next start leaves no temporary file behind.

#include "service/snapshotstore.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const Time now = Time(std::chrono::seconds(1'741'089'600));

// A document that reads both as a pulse and as a board, big enough that a write takes a while.
QByteArray document(char tag, int items)
{
    QByteArray json =
        "{\"as_of\":\"2025-03-04T12:00:00Z\",\"tag\":\"" + QByteArray(1, tag) + "\",\"items\":[";
    for (int i = 0; i < items; ++i) {
        if (i > 0)
            json += ',';
        json += "{\"cve_id\":\"CVE-2025-" + QByteArray::number(10000 + i) + "\",\"title\":\"" +
                QByteArray(40, tag) + "\",\"signals_24h\":" + QByteArray::number(i) +
                ",\"heat\":" + QByteArray::number(i) + "}";
    }
    return json + "]}";
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QString writeTemp(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

class TestCrash : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killedWriterLeavesOldOrNew();
    void fullDiskKeepsOldFiles_data();
    void fullDiskKeepsOldFiles();
    void fullFileSystemKeepsOldFiles();
    void fullDiskKeepsEveryFile_data();
    void fullDiskKeepsEveryFile();
};

void TestCrash::killedWriterLeavesOldOrNew()
{
    const int trials = qEnvironmentVariableIntValue("VEXLO_CRASH_TRIALS") > 0
                           ? qEnvironmentVariableIntValue("VEXLO_CRASH_TRIALS")
                           : 200;
    QTemporaryDir inputs;
    const QByteArray oldDocument = document('a', 6000);
    const QByteArray newDocument = document('b', 9000);
    QVERIFY(Pulse::decode(oldDocument, now) && Pulse::decode(newDocument, now));
    QVERIFY(HotBoard::decode(oldDocument) && HotBoard::decode(newDocument));
    const QString oldPath = writeTemp(inputs, u"old.json"_s, oldDocument);
    const QString newPath = writeTemp(inputs, u"new.json"_s, newDocument);
    QVERIFY(!oldPath.isEmpty() && !newPath.isEmpty());

    QTemporaryDir root;
    SnapshotStore store{root.filePath(u"Snapshot"_s)};
    int leftovers = 0;
    for (int trial = 0; trial < trials; ++trial) {
        // Every fifth trial starts from nothing, as on the first run ever.
        const bool fresh = trial % 5 == 0;
        if (fresh) {
            QDir(store.folder).removeRecursively();
        }

        // A file that was never written may still be missing; one that was must stay whole.
        const bool pulseWasThere = QFile::exists(store.pulseFile());
        const bool boardWasThere = QFile::exists(store.boardFile());

        QProcess writer;
        writer.start(QStringLiteral(VEXLO_SNAPSHOT_WRITER), {u"loop"_s, store.folder, oldPath, newPath});
        QVERIFY2(writer.waitForStarted(), qPrintable(writer.errorString()));
        QVERIFY(writer.waitForReadyRead(10'000));
        // Up to a few milliseconds into the loop: inside a write, between the files, or at the
        // rename. Without a pause the kill lands in the very first write.
        QThread::usleep(QRandomGenerator::global()->bounded(3000));
        writer.kill();
        QVERIFY(writer.waitForFinished(10'000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

        for (const auto& [file, wasThere] :
             {std::pair{store.pulseFile(), pulseWasThere}, std::pair{store.boardFile(), boardWasThere}}) {
            const QByteArray bytes = contents(file);
            const bool whole =
                bytes == oldDocument || bytes == newDocument || (!wasThere && bytes == "<missing>");
            QVERIFY2(whole,
                     qPrintable(
                         u"trial %1: %2 holds %3 bytes that are neither document"_s.arg(trial).arg(file).arg(
                             bytes.size())));
        }
        if (QFile::exists(store.pulseFile()))
            QVERIFY(store.restorePulse(now).has_value());
        if (QFile::exists(store.boardFile()))
            QVERIFY(store.restoreBoard().has_value());

        const QStringList before = entries(store.folder);
        leftovers +=
            before.size() > qsizetype(QFile::exists(store.pulseFile())) + QFile::exists(store.boardFile())
                ? 1
                : 0;
        store.removeStaleTemporaryFiles();
        const QStringList after = entries(store.folder);
        for (const QString& name : after)
            QVERIFY2(name == u"board.json"_s || name == u"pulse.json"_s,
                     qPrintable(u"left behind: "_s + name));
    }
    // On Linux QSaveFile writes to an unnamed file (O_TMPFILE) and names it only at the commit, so a
    // named leftover needs a kill inside that last step; other systems leave one more often.
    qInfo("%d trials, %d of them left a temporary file", trials, leftovers);
}

void TestCrash::fullDiskKeepsOldFiles_data()
{
    QTest::addColumn<qint64>("limit");
    QTest::newRow("no room at all") << qint64(0);
    QTest::newRow("room for a few blocks") << qint64(8192);
    QTest::newRow("one byte short") << qint64(-1); // the new document's size less one
}

void TestCrash::fullDiskKeepsOldFiles()
{
    QFETCH(qint64, limit);
    QTemporaryDir inputs;
    const QByteArray oldDocument = document('a', 100);
    const QByteArray newDocument = document('b', 400);
    const QString newPath = writeTemp(inputs, u"new.json"_s, newDocument);
    QVERIFY(!newPath.isEmpty());
    if (limit < 0)
        limit = newDocument.size() - 1;

    QTemporaryDir root;
    SnapshotStore store{root.filePath(u"Snapshot"_s)};
    store.writePulse(oldDocument);
    store.writeBoard(oldDocument);

    QProcess writer;
    writer.start(QStringLiteral(VEXLO_SNAPSHOT_WRITER),
                 {u"once"_s, store.folder, newPath, QString::number(limit)});
    QVERIFY(writer.waitForFinished(10'000));
    QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(writer.exitCode(), 0);

    QCOMPARE(contents(store.pulseFile()), oldDocument);
    QCOMPARE(contents(store.boardFile()), oldDocument);
    // The failed write cleans up after itself; nothing waits for the next start.
    QCOMPARE(entries(store.folder), (QStringList{u"board.json"_s, u"pulse.json"_s}));
}

void TestCrash::fullFileSystemKeepsOldFiles()
{
    // A real file system that runs out of space: a small tmpfs in a mount namespace of its own,
    // which needs root. The checks run inside, since the mount ends with the namespace.
    if (geteuid() != 0 || QStandardPaths::findExecutable(u"unshare"_s).isEmpty())
        QSKIP("needs root and unshare for a private tmpfs");
    QTemporaryDir inputs;
    const QString oldPath = writeTemp(inputs, u"old.json"_s, document('a', 100));
    const QString newPath = writeTemp(inputs, u"new.json"_s, document('b', 4000));
    QVERIFY(!oldPath.isEmpty() && !newPath.isEmpty());
    QTemporaryDir mountPoint;

    const QString script = uR"sh(mount -t tmpfs -o size=64k vexlo-full "$1" || exit 77
writer=$2 old=$3 new=$4 folder=$1/Snapshot
"$writer" once "$folder" "$old" none || exit 10
"$writer" once "$folder" "$new" none || exit 11
cmp -s "$old" "$folder/pulse.json" || exit 12
cmp -s "$old" "$folder/board.json" || exit 13
[ "$(ls -A "$folder" | wc -l)" -eq 2 ] || exit 14)sh"_s;
    QProcess shell;
    shell.start(u"unshare"_s, {u"-m"_s, u"--propagation"_s, u"private"_s, u"sh"_s, u"-c"_s, script, u"sh"_s,
                               mountPoint.path(), QStringLiteral(VEXLO_SNAPSHOT_WRITER), oldPath, newPath});
    QVERIFY(shell.waitForFinished(20'000));
    if (shell.exitCode() == 77)
        QSKIP("no tmpfs could be mounted here");
    QVERIFY2(shell.exitCode() == 0, qPrintable(u"step %1 failed: "_s.arg(shell.exitCode()) +
                                               QString::fromLocal8Bit(shell.readAllStandardError())));
}

void TestCrash::fullDiskKeepsEveryFile_data()
{
    QTest::addColumn<qint64>("limit");
    QTest::newRow("no room at all") << qint64(0);
    QTest::newRow("room for a small file") << qint64(600);
}

// The snapshot, the saved list and the search index on a disk that fills up: each write says it
// failed, and each file is what it was before, with no temporary file left beside it.
void TestCrash::fullDiskKeepsEveryFile()
{
    QFETCH(qint64, limit);
    QTemporaryDir inputs;
    const QByteArray oldDocument = document('a', 3);
    const QString oldPath = writeTemp(inputs, u"old.json"_s, oldDocument);
    const QString newPath = writeTemp(inputs, u"new.json"_s, document('b', 400));
    QVERIFY(!oldPath.isEmpty() && !newPath.isEmpty());

    QTemporaryDir root;
    // The files as a user has them: a snapshot, an index and settings beside the saved list.
    QProcess first;
    first.start(QStringLiteral(VEXLO_SNAPSHOT_WRITER), {u"all"_s, root.path(), oldPath, u"none"_s});
    QVERIFY(first.waitForFinished(10'000));
    QCOMPARE(first.exitCode(), 0);
    const QString conf = root.filePath(u"vexlo.conf"_s);
    {
        QFile file(conf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // More saved CVEs than the small file has room for.
        QByteArrayList saved;
        for (int i = 1; i <= 60; ++i)
            saved.append("CVE-2025-" + QByteArray::number(1000 + i));
        file.write("[General]\nsavedCVEs=" + saved.join(", ") + "\nappearance=dark\nalertTop=true\n");
    }
    QStringList files{u"Snapshot/pulse.json"_s, u"Snapshot/board.json"_s, u"vexlo.conf"_s};
    // Only a desktop with system search keeps an index (the null platform has none).
    if (VEXLO_DESKTOP_SEARCH)
        files.append(u"SearchIndex.json"_s);
    QHash<QString, QByteArray> before;
    for (const QString& name : files)
        before.insert(name, contents(root.filePath(name)));
    if (VEXLO_DESKTOP_SEARCH)
        QVERIFY(before.value(u"SearchIndex.json"_s).contains("CVE-2025-9999"));

    QProcess writer;
    writer.start(QStringLiteral(VEXLO_SNAPSHOT_WRITER),
                 {u"all"_s, root.path(), newPath, QString::number(limit)});
    QVERIFY(writer.waitForFinished(10'000));
    QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(writer.exitCode(), 3); // every write said it failed

    for (const QString& name : files)
        QVERIFY2(contents(root.filePath(name)) == before.value(name), qPrintable(name));
    QCOMPARE(entries(root.filePath(u"Snapshot"_s)), (QStringList{u"board.json"_s, u"pulse.json"_s}));
    for (const QString& name : entries(root.path()))
        QVERIFY2(!name.contains(u".conf."_s) && !name.contains(u".json."_s),
                 qPrintable(u"left behind: "_s + name));
}

QTEST_GUILESS_MAIN(TestCrash)
#include "tst_crash.moc"

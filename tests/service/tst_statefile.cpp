/*
 * Tests the state file that separate processes share: where it lies, what it keeps and how updates
 * behave when the file is damaged, blocked or contended. An update hands an AppState to a function
 * and answers an outcome together with the resulting state; the tests then read back through
 * StateFile or from the raw bytes. A new TestEnvironment for each test supplies the home folders
 * the paths follow. The program has a second role: started with the child variable set, it runs no
 * tests but adds entries to the sent list, and the concurrency test starts it several times in
 * that way.
 */
#include "service/statefile.h"
#include "testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const Time fixedNow = Time(std::chrono::sys_days(std::chrono::year(2025) / 3 / 4)) + 10h + 123456789ns;

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    // Opening a QFile for writing does not create missing folders, so the path is made first.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Run as a child process: adds its own entries to the sent list, one update at a time.
constexpr char childVariable[] = "VEXLO_STATE_TEST_CHILD";
constexpr int entriesPerChild = 25;

int runChild(const QString& name)
{
    const StateFile file;
    for (int i = 0; i < entriesPerChild; ++i) {
        // The list is read and extended inside the function, on the state the update hands over.
        // Reading it beforehand and only setting it here would drop the entries other children
        // wrote in between.
        const bool written = bool(file.update([&](AppState& state) {
                                          QStringList sent = state.alertsSent();
                                          sent.append(name + u'-' + QString::number(i));
                                          state.setAlertsSent(sent);
                                      })
                                      .outcome);
        // The exit code carries the failure to the parent, which expects 0 from each child.
        if (!written)
            return 1;
    }
    return 0;
}

} // namespace

class TestStateFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup by name around each test function and each row of its data,
    // so rows do not share an environment.
    void init() { m_environment = std::make_unique<TestEnvironment>(); }
    void cleanup() { m_environment.reset(); }

    void locationFollowsTheStateHome();
    void everyValueReadsBackAsWritten();
    void keysOfOtherVersionsAreKept();
    void unreadableFilesReadAsEmpty_data();
    void unreadableFilesReadAsEmpty();
    void mutesEndOnTime();
    void unchangedStateIsNotWritten();
    void unwritableLocationSaysSoAndKeepsTheFile();
    void concurrentUpdatesLoseNothing();

private:
    std::unique_ptr<TestEnvironment> m_environment;
};

void TestStateFile::locationFollowsTheStateHome()
{
    QCOMPARE(StateFile::defaultPath(), m_environment->stateHome() + u"/vexlo/state"_s);
    QCOMPARE(StateFile().path(), StateFile::defaultPath());
    // Only absolute homes count; otherwise the usual one under HOME.
    for (const QByteArray& ignored : {QByteArray("relative/state"), QByteArray()}) {
        // The path is asked for again after each change of the variable, so it has to be worked
        // out on each call and not remembered from the first.
        qputenv("XDG_STATE_HOME", ignored);
        QCOMPARE(StateFile::defaultPath(), m_environment->home() + u"/.local/state/vexlo/state"_s);
    }
}

void TestStateFile::everyValueReadsBackAsWritten()
{
    const StateFile file;
    // Nothing has been written yet: a missing file reads as a default state, whose baseline is
    // absent and not merely empty.
    QCOMPARE(file.read(), AppState());
    QCOMPARE(file.read().alertBaseline(), std::nullopt);

    const QStringList topTen{u"CVE-2025-0001"_s, u"CVE-2025-0002"_s};
    const StateFile::Written written = file.update([&](AppState& state) {
        state.setLastLook(fixedNow);
        state.setAlertBaseline(topTen);
        state.setAlertsSent({u"2025-03-04|kev|CVE-2025-0002"_s});
        state.setNextTry(fixedNow + 90s);
        state.mute(u"CVE-2025-0003"_s, fixedNow + 7 * 24h, fixedNow);
    });
    QVERIFY(written.outcome);

    // A new StateFile is used, so the values have to come from the disk and not from something the
    // writing object kept.
    const AppState read = StateFile().read();
    QCOMPARE(read, written.state);
    QCOMPARE(read.lastLook(), fixedNow); // to the nanosecond
    QCOMPARE(read.alertBaseline(), topTen);
    QCOMPARE(read.alertsSent(), QStringList{u"2025-03-04|kev|CVE-2025-0002"_s});
    QCOMPARE(read.nextTry(), fixedNow + 90s);
    // The outer parentheses keep the commas inside the braces from being taken as separators of
    // the macro's arguments.
    QCOMPARE(read.muted(fixedNow), (QHash<QString, Time>{{u"CVE-2025-0003"_s, fixedNow + 7 * 24h}}));

    // An empty baseline is a baseline (the last list was empty), not its absence.
    QVERIFY(file.update([](AppState& state) { state.setAlertBaseline({}); }).outcome);
    QCOMPARE(file.read().alertBaseline(), QStringList());

    QVERIFY(file.setNextTry(std::nullopt));
    QVERIFY(file.unmute(u"CVE-2025-0003"_s));
    QCOMPARE(file.read().nextTry(), std::nullopt);
    QVERIFY(file.read().muted(fixedNow).isEmpty());
    // Three updates to other values have passed since lastLook was set, and none of them may have
    // touched it.
    QCOMPARE(file.read().lastLook(), fixedNow);
}

void TestStateFile::keysOfOtherVersionsAreKept()
{
    const StateFile file;
    QVERIFY(writeFile(file.path(), R"({"futureKey": {"a": [1, 2]}, "lastLook": "2025-03-04T10:00:00Z"})"));
    QVERIFY(file.setNextTry(fixedNow));
    // The raw file is parsed because the point is what is on the disk: the unknown key must
    // survive, nested list included, an update that set another key.
    const QJsonObject stored = QJsonDocument::fromJson(contents(file.path())).object();
    QCOMPARE(stored.value(u"futureKey"_s).toObject().value(u"a"_s).toArray().size(), 2);
    QCOMPARE(file.read().lastLook(), Time(std::chrono::sys_days(std::chrono::year(2025) / 3 / 4)) + 10h);
    QCOMPARE(file.read().nextTry(), fixedNow);
}

void TestStateFile::unreadableFilesReadAsEmpty_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not JSON") << QByteArray("lastLook=2025-03-04\n");
    QTest::newRow("cut short") << QByteArray(R"({"lastLook": "2025-03-04T10:00:00Z", "mut)");
    QTest::newRow("an array") << QByteArray(R"(["2025-03-04T10:00:00Z"])");
    // This is valid JSON, but its values have the wrong type or form: a number for a time, a text
    // for a list, a word that is no time, a list where mutes are an object. Each has to read as
    // absent.
    QTest::newRow("wrong types") << QByteArray(
        R"({"lastLook": 1741082400, "alertBaseline": "CVE-2025-0001", "nextTry": "soon", "muted": ["CVE-2025-0001"]})");
    // 2 << 20 is 2,097,152 bytes of padding. The JSON is well formed and its lastLook is readable,
    // so only a limit on size can make the file read as empty.
    QTest::newRow("too large") << QByteArray(R"({"lastLook": "2025-03-04T10:00:00Z", "pad": ")") +
                                      QByteArray(2 << 20, 'x') + QByteArray(R"("})");
}

void TestStateFile::unreadableFilesReadAsEmpty()
{
    QFETCH(QByteArray, bytes);
    const StateFile file;
    QVERIFY(writeFile(file.path(), bytes));
    const AppState read = file.read();
    QCOMPARE(read.lastLook(), std::nullopt);
    QCOMPARE(read.alertBaseline(), std::nullopt);
    QCOMPARE(read.nextTry(), std::nullopt);
    QVERIFY(read.muted(fixedNow).isEmpty());
    // The next update starts a good file.
    QVERIFY(file.setLastLook(fixedNow));
    QCOMPARE(file.read().lastLook(), fixedNow);
}

void TestStateFile::mutesEndOnTime()
{
    AppState state;
    state.mute(u"CVE-2025-0001"_s, fixedNow + 1h, fixedNow);
    state.mute(u"CVE-2025-0002"_s, fixedNow + 2h, fixedNow);
    // The end of a mute is exclusive: after 59 minutes it still holds, at exactly one hour it is
    // over.
    QVERIFY(state.isMuted(u"CVE-2025-0001"_s, fixedNow + 59min));
    QVERIFY(!state.isMuted(u"CVE-2025-0001"_s, fixedNow + 1h));
    QCOMPARE(state.muted(fixedNow + 90min).keys(), QStringList{u"CVE-2025-0002"_s});

    // A new mute clears the ended ones from the file; muting again moves the end.
    state.mute(u"CVE-2025-0003"_s, fixedNow + 5h, fixedNow + 90min);
    state.mute(u"CVE-2025-0002"_s, fixedNow + 6h, fixedNow + 90min);
    // object() is the form that gets stored, so the ended mute is really gone and not just
    // filtered out when asked. CVE-2025-0001 ended after one hour, before the 90 minutes given as
    // the current time; CVE-2025-0002 appears once, as the second mute replaced the first.
    QCOMPARE(state.object().value(u"muted"_s).toObject().keys(),
             (QStringList{u"CVE-2025-0002"_s, u"CVE-2025-0003"_s}));
    // Three hours is past the first end of CVE-2025-0002 at two hours, so it is found only because
    // the second mute moved the end to six.
    QCOMPARE(state.muted(fixedNow + 3h).value(u"CVE-2025-0002"_s), fixedNow + 6h);

    state.unmute(u"CVE-2025-0002"_s);
    // This one was never muted; taking it off changes nothing.
    state.unmute(u"CVE-2025-0009"_s);
    QCOMPARE(state.muted(fixedNow).keys(), QStringList{u"CVE-2025-0003"_s});
}

void TestStateFile::unchangedStateIsNotWritten()
{
    const StateFile file;
    QVERIFY(file.setLastLook(fixedNow));
    // The same state in other bytes: a rewrite would show.
    const QByteArray compact = QJsonDocument::fromJson(contents(file.path())).toJson(QJsonDocument::Compact);
    QVERIFY(writeFile(file.path(), compact));
    // A setter given the value already stored and a function that does nothing both count as
    // success, though neither writes.
    QVERIFY(file.setLastLook(fixedNow));
    QVERIFY(file.update([](AppState&) {}).outcome);
    QCOMPARE(contents(file.path()), compact);
}

void TestStateFile::unwritableLocationSaysSoAndKeepsTheFile()
{
    const StateFile file;
    // A folder with something in it can't be replaced by a file, whatever the permissions, so the
    // write fails for root as well.
    QVERIFY(QDir().mkpath(file.path() + u"/inside"_s));
    QVERIFY(writeFile(file.path() + u"/inside/kept"_s, "kept"));
    const StateFile::Written written = file.update([](AppState& state) { state.setLastLook(fixedNow); });
    QCOMPARE(written.outcome.problem, AtomicFile::Problem::notWritable);
    // The state answered after a failed write is what is stored, not what the function made of it:
    // the new lastLook is not in it.
    QCOMPARE(written.state, AppState());
    QCOMPARE(contents(file.path() + u"/inside/kept"_s), QByteArray("kept"));

    // A file where the folder should be.
    QVERIFY(QDir(m_environment->stateHome()).removeRecursively());
    QVERIFY(writeFile(m_environment->stateHome() + u"/vexlo"_s, "a file"));
    QCOMPARE(file.setLastLook(fixedNow).problem, AtomicFile::Problem::notWritable);
    QCOMPARE(contents(m_environment->stateHome() + u"/vexlo"_s), QByteArray("a file"));
}

void TestStateFile::concurrentUpdatesLoseNothing()
{
    // Separate processes, as a check and a window are: each update must see the others' writes.
    constexpr int children = 4;
    // Destroying a QProcess ends a child that is still running, so a check that fails and returns
    // early leaves none behind.
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int i = 0; i < children; ++i) {
        auto process = std::make_unique<QProcess>();
        // Starting from this process's own environment gives the children the same homes, and so
        // the same state file as the parent.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(childVariable), u"child%1"_s.arg(i));
        process->setProcessEnvironment(environment);
        // The children are started here and waited for in a loop of their own. Waiting at this
        // point would run them one after another, and nothing would compete.
        process->start(QCoreApplication::applicationFilePath(), {});
        processes.push_back(std::move(process));
    }
    for (const auto& process : processes) {
        QVERIFY(process->waitForFinished(60000));
        QCOMPARE(process->exitCode(), 0);
    }
    const QStringList sent = StateFile().read().alertsSent();
    // Four children with 25 entries each make 100. A single lost update would leave 99.
    QCOMPARE(sent.size(), children * entriesPerChild);
    for (int i = 0; i < children; ++i)
        QVERIFY(sent.contains(u"child%1-%2"_s.arg(i).arg(entriesPerChild - 1)));
}

int main(int argc, char** argv)
{
    // The child is this same executable. Without this branch it would run the whole test again and
    // start children of its own.
    if (qEnvironmentVariableIsSet(childVariable)) {
        QCoreApplication app(argc, argv);
        return runChild(qEnvironmentVariable(childVariable));
    }
    // The concurrency test finds this executable through applicationFilePath, which needs an
    // application object. The main function is written out because Qt Test's macros have no place
    // for the branch above.
    QCoreApplication app(argc, argv);
    TestStateFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_statefile.moc"

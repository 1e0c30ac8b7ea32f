#include "integrations/commandline.h"
#include "simprocess.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using Subcommand = CommandLine::Subcommand;
using OptionalInvocation = std::optional<CommandLine::Invocation>;
Q_DECLARE_METATYPE(OptionalInvocation)

namespace {

// Whether the platform layer this build chose keeps a desktop search index.
constexpr bool desktopSearch = VEXLO_DESKTOP_SEARCH;

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// The real program with a home of its own, so runs share a snapshot and preferences with each
// other and with nothing else.
class Program
{
public:
    Run run(const QStringList& arguments) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"HOME"_s, m_home.path());
        environment.insert(u"XDG_CACHE_HOME"_s, m_home.filePath(u"cache"_s));
        environment.insert(u"XDG_CONFIG_HOME"_s, m_home.filePath(u"config"_s));
        environment.insert(u"XDG_DATA_HOME"_s, m_home.filePath(u"data"_s));
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environment.remove(u"VEXLO_SERVICE_URL"_s);
        // No session bus: a command-line run must work without one and never reach the user's.
        environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, u"disabled:"_s);
        process.setProcessEnvironment(environment);
        process.start(QString::fromUtf8(VEXLO_EXECUTABLE), arguments);
        if (!process.waitForFinished(60'000)) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    QByteArray searchIndex() const
    {
        QFile file(m_home.filePath(u"cache/vexlo/SearchIndex.json"_s));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString snapshotFile(const QString& name) const
    {
        return m_home.filePath(u"cache/vexlo/Snapshot/"_s + name);
    }
    QByteArray preferences() const
    {
        QFile file(m_home.filePath(u"config/vexlo.conf"_s));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_home;
};

QStringList lines(const QString& text)
{
    return text.split(u'\n', Qt::SkipEmptyParts);
}

// How many requests for the pulse feed the simulator has seen.
int pulseRequests(const SimProcess& sim)
{
    int count = 0;
    for (const QJsonValue& request : QJsonDocument::fromJson(sim.control(u"/_sim/requests"_s)).array())
        count += request.toObject().value(u"target"_s).toString() == u"/api/pulse"_s ? 1 : 0;
    return count;
}

QString closedPortAddress()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return u"http://127.0.0.1:%1"_s.arg(port);
}

CommandLine::Invocation invocation(Subcommand subcommand, qint64 count = 5, QString text = {},
                                   QString service = {})
{
    return {subcommand, count, std::move(text), std::move(service)};
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<OptionalInvocation>("expected");
        const OptionalInvocation bad;

        QTest::newRow("no command: the window")
            << QStringList{} << OptionalInvocation(invocation(Subcommand::window));
        QTest::newRow("help") << QStringList{u"trending"_s, u"--help"_s}
                              << OptionalInvocation(invocation(Subcommand::help));
        QTest::newRow("trending") << QStringList{u"trending"_s}
                                  << OptionalInvocation(invocation(Subcommand::trending));
        QTest::newRow("trending --count 20") << QStringList{u"trending"_s, u"--count"_s, u"20"_s}
                                             << OptionalInvocation(invocation(Subcommand::trending, 20));
        QTest::newRow("--count=1 before the command")
            << QStringList{u"--count=1"_s, u"trending"_s}
            << OptionalInvocation(invocation(Subcommand::trending, 1));
        QTest::newRow("search joins its words")
            << QStringList{u"search"_s, u"remote"_s, u"code"_s}
            << OptionalInvocation(invocation(Subcommand::search, 5, u"remote code"_s));
        QTest::newRow("search text after --")
            << QStringList{u"search"_s, u"--"_s, u"--count"_s}
            << OptionalInvocation(invocation(Subcommand::search, 5, u"--count"_s));
        QTest::newRow("save with service")
            << QStringList{u"--service"_s, u"http://127.0.0.1:9"_s, u"save"_s, u"cve-2025-1234"_s}
            << OptionalInvocation(
                   invocation(Subcommand::save, 5, u"cve-2025-1234"_s, u"http://127.0.0.1:9"_s));
        QTest::newRow("open a link") << QStringList{u"open"_s, u"vexlo://map"_s}
                                     << OptionalInvocation(invocation(Subcommand::open, 5, u"vexlo://map"_s));
        QTest::newRow("launch and toolkit switches anywhere")
            << QStringList{u"-VexloDemo"_s, u"YES"_s,       u"map"_s,    u"--screen"_s,     u"map"_s,
                           u"-platform"_s,  u"offscreen"_s, u"--demo"_s, u"-VexloScreen"_s, u"saved"_s}
            << OptionalInvocation(invocation(Subcommand::map));

        QTest::newRow("unknown command") << QStringList{u"frobnicate"_s} << bad;
        QTest::newRow("unknown option") << QStringList{u"trending"_s, u"--verbose"_s} << bad;
        QTest::newRow("count 0") << QStringList{u"trending"_s, u"--count"_s, u"0"_s} << bad;
        QTest::newRow("count 21") << QStringList{u"trending"_s, u"--count"_s, u"21"_s} << bad;
        QTest::newRow("count not a number") << QStringList{u"trending"_s, u"--count=five"_s} << bad;
        QTest::newRow("count without value") << QStringList{u"trending"_s, u"--count"_s} << bad;
        QTest::newRow("count for another command") << QStringList{u"suggest"_s, u"--count"_s, u"3"_s} << bad;
        QTest::newRow("save without identifier") << QStringList{u"save"_s} << bad;
        QTest::newRow("save with two")
            << QStringList{u"save"_s, u"CVE-2025-1234"_s, u"CVE-2025-1235"_s} << bad;
        QTest::newRow("open without target") << QStringList{u"open"_s} << bad;
        QTest::newRow("search without text") << QStringList{u"search"_s, u"  "_s} << bad;
        QTest::newRow("suggest with an argument") << QStringList{u"suggest"_s, u"x"_s} << bad;
        QTest::newRow("service without value") << QStringList{u"trending"_s, u"--service"_s} << bad;
    }
    void parsing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(OptionalInvocation, expected);
        arguments.prepend(u"vexlo"_s);
        const CommandLine::Parsed parsed = CommandLine::parse(arguments);
        QCOMPARE(parsed.invocation, expected);
        QCOMPARE(parsed.error.isEmpty(), expected.has_value());
        QVERIFY(!parsed.error.contains(u'\n'));
    }

    // Refused before anything is built: one line, the hint, exit 2, nothing on standard output.
    void badArgumentsExitWithUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        const QString service = closedPortAddress();
        QTest::newRow("unknown command")
            << QStringList{u"frobnicate"_s} << u"vexlo: unknown command frobnicate"_s;
        QTest::newRow("count 21") << QStringList{u"--service"_s, service, u"trending"_s, u"--count"_s,
                                                 u"21"_s}
                                  << u"vexlo: --count must be a whole number from 1 to 20, not 21"_s;
        QTest::newRow("missing identifier")
            << QStringList{u"--service"_s, service, u"save"_s} << u"vexlo: save needs a CVE identifier"_s;
        QTest::newRow("not an identifier") << QStringList{u"--service"_s, service, u"save"_s, u"log4shell"_s}
                                           << u"vexlo: log4shell is not a CVE identifier"_s;
        QTest::newRow("plain http off loopback")
            << QStringList{u"--service"_s, u"http://192.0.2.1"_s, u"trending"_s}
            << u"vexlo: The service address http://192.0.2.1 is not usable: it must be an https address "
               u"without a "
               "path, or plain http on a loopback host."_s;
    }
    void badArgumentsExitWithUsage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run run = Program().run(arguments);
        QCOMPARE(run.exitCode, CommandLine::exitUsage);
        QCOMPARE(run.out, QString());
        QCOMPARE(lines(run.err), (QStringList{message, CommandLine::hint()}));
    }

    void helpListsEveryCommand()
    {
        const Run run = Program().run({u"--help"_s});
        QCOMPARE(run.exitCode, 0);
        for (const QString& command : {u"trending [--count N]"_s, u"search TEXT"_s, u"suggest"_s,
                                       u"save ID"_s, u"open ID|URL"_s, u"map"_s, u"--service URL"_s})
            QVERIFY2(run.out.contains(command), qPrintable(command));
    }

    void freshCacheAgainstTheService()
    {
        SimProcess sim({u"--start"_s, u"2025-01-01T10:00:00Z"_s, u"--speed"_s, u"0"_s});
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        const Program program;
        const QStringList service{u"--service"_s, sim.url().toString()};

        const Run trending = program.run(service + QStringList{u"trending"_s});
        QCOMPARE(trending.exitCode, 0);
        const QStringList top = lines(trending.out);
        QCOMPARE(top.size(), 5);
        QVERIFY2(top.first().startsWith(u"1. CVE-"_s), qPrintable(top.first()));
        QVERIFY(QFile::exists(program.snapshotFile(u"pulse.json"_s)));
        const QString second = top[1].section(u' ', 1, 1).chopped(1); // "2. CVE-…: title (…)"

        const Run three = program.run(service + QStringList{u"trending"_s, u"--count"_s, u"3"_s});
        QCOMPARE(lines(three.out), top.mid(0, 3));

        const Run found = program.run(service + QStringList{u"search"_s, second.toLower()});
        QCOMPARE(found.exitCode, 0);
        QVERIFY2(lines(found.out).first().startsWith(second + u"\t#2 today \u00B7 "_s),
                 qPrintable(found.out));

        const Run offList = program.run(service + QStringList{u"search"_s, u"cve-1999-0001"_s});
        QCOMPARE(offList.exitCode, 0);
        QCOMPARE(offList.out, u"CVE-1999-0001\tlook up on Tarvik\n"_s);

        const Run nothing = program.run(service + QStringList{u"search"_s, u"no such words anywhere"_s});
        QCOMPARE(nothing.exitCode, CommandLine::exitFailed);
        QCOMPARE(nothing.out, QString());

        for (int i = 0; i < 2; ++i) {
            const Run save = program.run(service + QStringList{u"save"_s, second});
            QCOMPARE(save.exitCode, 0);
            QCOMPARE(save.out, u"Saved "_s + second + u".\n"_s);
        }
        QVERIFY(program.preferences().contains(second.toUtf8()));
        // Only a desktop with system search keeps an index (the null platform has none).
        if (desktopSearch)
            QVERIFY(program.searchIndex().contains(second.toUtf8()));

        const Run suggest = program.run(service + QStringList{u"suggest"_s});
        QCOMPARE(suggest.exitCode, 0);
        const QStringList suggestions = lines(suggest.out);
        QCOMPARE(suggestions.size(), 10); // the saved one, then the nine others of the top 10
        QVERIFY(suggestions.first().startsWith(second + u'\t'));
        QCOMPARE(suggest.out.count(second), 1);

        // Saving an identifier off the list reaches the desktop's search before the run ends.
        QCOMPARE(program.run(service + QStringList{u"save"_s, u"CVE-1999-0001"_s}).exitCode, 0);
        if (desktopSearch)
            QVERIFY(program.searchIndex().contains("CVE-1999-0001"));
    }

    void restoredSnapshotWhileTheServiceFails()
    {
        SimProcess sim({u"--start"_s, u"2025-01-01T10:00:00Z"_s, u"--speed"_s, u"0"_s});
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        const Program program;
        const QStringList service{u"--service"_s, sim.url().toString()};
        const Run before = program.run(service + QStringList{u"trending"_s});
        QCOMPARE(before.exitCode, 0);

        sim.control(u"/_sim/fault?pulse=503&home=503"_s);
        const int requestsBefore = pulseRequests(sim);
        // The stored list is dated by the feed's as_of, long past: each run tries the service first.
        const Run trending = program.run(service + QStringList{u"trending"_s});
        QCOMPARE(trending.exitCode, 0);
        QCOMPARE(trending.out, before.out);
        QCOMPARE(pulseRequests(sim), requestsBefore + 1);

        const QString first = lines(before.out).first().section(u' ', 1, 1).chopped(1);
        const Run search = program.run(service + QStringList{u"search"_s, first});
        QCOMPARE(search.exitCode, 0);
        QVERIFY(search.out.startsWith(first + u"\t#1 today"_s));
        QCOMPARE(lines(program.run(service + QStringList{u"suggest"_s}).out).size(), 10);
    }

    void nothingToShowWhileTheServiceFails()
    {
        SimProcess sim({u"--fault"_s, u"pulse=503"_s, u"--fault"_s, u"home=503"_s});
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        const Program program;
        const QStringList service{u"--service"_s, sim.url().toString()};

        const Run trending = program.run(service + QStringList{u"trending"_s});
        QCOMPARE(trending.exitCode, CommandLine::exitFailed);
        QCOMPARE(trending.out, QString());
        QCOMPARE(trending.err, u"vexlo didn't answer. Try again in a minute.\n"_s);

        const Run suggest = program.run(service + QStringList{u"suggest"_s});
        QCOMPARE(suggest.exitCode, CommandLine::exitFailed);
        // Saving needs no list: a valid identifier is saved all the same.
        const Run save = program.run(service + QStringList{u"save"_s, u"cve-2025-1234"_s});
        QCOMPARE(save.exitCode, 0);
        QCOMPARE(save.out, u"Saved CVE-2025-1234.\n"_s);
    }

    // Demo content needs no service at all; the address given is a closed loopback port.
    void demoModeWithoutTheService()
    {
        const Run run = Program().run({u"--service"_s, closedPortAddress(), u"-VexloDemo"_s, u"YES"_s,
                                       u"trending"_s, u"--count"_s, u"2"_s});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(lines(run.out).size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"

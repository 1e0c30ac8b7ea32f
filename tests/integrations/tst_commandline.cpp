/*
 * Tests the command line in two ways: by calling the parser on lists of arguments, and by starting
 * the built program as a child process and checking its exit code, its two output streams and the
 * files it leaves. Each such test gives the program a temporary home and names either a simulated
 * service or a closed loopback port as its service. Runs made through one Program object share
 * that home, so what one run stores is what the next one reads, and the order of runs within a
 * test matters. Faults and fixtures sent to the simulator change what later runs receive.
 */
#include "history/historystore.h"
#include "integrations/commandline.h"
#include "service/preferences.h"
#include "simprocess.h"

#include <csignal>
#include <memory>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

using Subcommand = CommandLine::Subcommand;
using OptionalInvocation = std::optional<CommandLine::Invocation>;
// The test tables carry their columns as QVariant, so the optional type must be known to the
// meta-type system. The macro has to stand at global scope and ahead of the first table that uses
// the type.
Q_DECLARE_METATYPE(OptionalInvocation)

namespace {

// Whether the platform layer this build chose keeps a desktop search index.
constexpr bool desktopSearch = VEXLO_DESKTOP_SEARCH;

// An exit code of -1 stands for a run that did not end by itself, either killed by a signal or
// stopped after the time limit. A program's own exit code is never negative, so the two cannot be
// confused.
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
    // Starts the program without waiting; `fileSizeLimit` >= 0 limits every file it writes to
    // that many bytes, as a disk that fills up does.
    std::unique_ptr<QProcess> start(const QStringList& arguments, qint64 fileSizeLimit = -1) const
    {
        // With only a size given, a write past the limit fails with EFBIG and the program lives on
        // to report it.
        return start(arguments,
                     Options{.fileSizeLimit = fileSizeLimit, .killedPastTheLimit = false, .wrapper = {}});
    }

    // The default values limit nothing and start the program directly, so a test sets only what it
    // needs.
    struct Options
    {
        // Bytes allowed for each file written. A negative value sets no limit at all, while 0 is a
        // real limit under which no file can hold even one byte.
        qint64 fileSizeLimit = -1;
        // A write past the limit kills the program (SIGXFSZ), as an interruption mid-write does,
        // instead of failing with EFBIG.
        bool killedPastTheLimit = false;
        // A command the program runs under (setpriv, unshare), its arguments ending before ours.
        QStringList wrapper;
    };

    // The caller owns the process, which may still be running on return, so several can run side
    // by side. QProcess kills a running child when it is destroyed, so keep the pointer until
    // finish() has returned.
    std::unique_ptr<QProcess> start(const QStringList& arguments, const Options& options) const
    {
        auto process = std::make_unique<QProcess>();
        prepare(*process);
        if (options.fileSizeLimit >= 0) {
            // The modifier runs in the child between fork and exec, so the test process keeps its
            // own limits. Resource limits and ignored signals survive exec, which is how they
            // reach the program, through a wrapper too. The options are captured by value and stay
            // valid for as long as the process object holds the function.
            process->setChildProcessModifier([options] {
                std::signal(SIGXFSZ, options.killedPastTheLimit ? SIG_DFL : SIG_IGN);
                // The default action of SIGXFSZ is to end the process with a core dump. A core
                // size of 0 keeps a deliberately killed run from leaving such a file behind.
                const rlimit none{0, 0};
                setrlimit(RLIMIT_CORE, &none);
                // Soft and hard limit are the same, so a program without privileges cannot raise
                // the limit again.
                const rlimit limit{rlim_t(options.fileSizeLimit), rlim_t(options.fileSizeLimit)};
                setrlimit(RLIMIT_FSIZE, &limit);
            });
        }
        const QString executable = QString::fromUtf8(VEXLO_EXECUTABLE);
        // The wrapper's first element is the command to start, and the rest goes before the
        // program's path. With env and LD_DEBUG=files as wrapper, a save becomes: env
        // LD_DEBUG=files, the program, save, the identifier.
        if (options.wrapper.isEmpty())
            process->start(executable, arguments);
        else
            process->start(options.wrapper.first(),
                           options.wrapper.mid(1) + QStringList{executable} + arguments);
        return process;
    }

    static Run finish(QProcess& process)
    {
        // A run that takes more than a minute is killed and waited for, so that no child is left
        // over. The result is then a default Run with exit code -1 and no output, which makes the
        // caller's comparison fail instead of letting the test hang.
        if (!process.waitForFinished(60'000)) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        // The exit code means something only after a normal exit, so a crash or a signal is turned
        // into -1. Both streams are read after the end. QProcess has collected them in the
        // meantime, so a long output does not block the child.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    Run run(const QStringList& arguments, qint64 fileSizeLimit = -1) const
    {
        const std::unique_ptr<QProcess> process = start(arguments, fileSizeLimit);
        return finish(*process);
    }

    Run run(const QStringList& arguments, const Options& options) const
    {
        const std::unique_ptr<QProcess> process = start(arguments, options);
        return finish(*process);
    }

    // Lets an unprivileged user (see `asNobody`) into the home and write in its folders.
    void openToEveryone() const
    {
        // Only the home folder itself is changed, so call this before the first run: the program
        // then creates the folders below it under its own user. QTemporaryDir makes the folder
        // private to its owner. An unprivileged user with its groups cleared comes in by the
        // rights for others, which is why the group gets none.
        QFile::setPermissions(m_home.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                 QFileDevice::WriteOther | QFileDevice::ExeOther);
    }

    QString configFile() const { return m_home.filePath(u"config/vexlo.conf"_s); }
    QString configHome() const { return m_home.filePath(u"config"_s); }

private:
    void prepare(QProcess& process) const
    {
        // The test's environment is copied at each start, so a PATH changed with qputenv() before
        // a run reaches that run. What follows replaces the variables that would lead to the
        // user's own files.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"HOME"_s, m_home.path());
        // Setting HOME is not enough: XDG variables inherited from the user's session would take
        // precedence over the folders derived from it. The helpers below that name files rely on
        // exactly these four folders.
        environment.insert(u"XDG_CACHE_HOME"_s, m_home.filePath(u"cache"_s));
        environment.insert(u"XDG_CONFIG_HOME"_s, m_home.filePath(u"config"_s));
        environment.insert(u"XDG_DATA_HOME"_s, m_home.filePath(u"data"_s));
        environment.insert(u"XDG_STATE_HOME"_s, m_home.filePath(u"state"_s));
        // The offscreen platform needs no display, so the runs work on a machine without one.
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        // A service address inherited from the shell must not reach the runs. Where a service
        // matters, the tests name it with --service.
        environment.remove(u"VEXLO_SERVICE_URL"_s);
        // No session bus: a command-line run must work without one and never reach the user's.
        environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, u"disabled:"_s);
        process.setProcessEnvironment(environment);
    }

public:
    // A file that is missing or cannot be opened reads as empty, here and in preferences(). A
    // check that something is contained then fails as it should, but a check that something is not
    // contained passes without any file, so it proves something only after a run that wrote one.
    QByteArray searchIndex() const
    {
        QFile file(m_home.filePath(u"cache/vexlo/SearchIndex.json"_s));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString snapshotFile(const QString& name) const
    {
        return m_home.filePath(u"cache/vexlo/Snapshot/"_s + name);
    }
    QString historyFile() const { return m_home.filePath(u"data/vexlo/history.sqlite"_s); }
    QString path(const QString& name) const { return m_home.filePath(name); }
    QByteArray preferences() const
    {
        QFile file(m_home.filePath(u"config/vexlo.conf"_s));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    // The folder and all in it are removed with the Program, so every process started from it must
    // have ended by then. In Program().run(...) the temporary object lives until the full
    // expression ends, which is after the run.
    QTemporaryDir m_home;
};

// Tests run as root in CI, where no file mode refuses anything: a permission case runs the
// program as nobody there, and as the user running the tests elsewhere.
QStringList asNobody()
{
    if (::geteuid() != 0)
        return {};
    // setpriv changes the ids and then becomes the program, so exit code and output are the
    // program's own. Root's supplementary groups are dropped as well, or they could still open
    // files that the new user may not.
    return {u"setpriv"_s, u"--reuid=65534"_s, u"--regid=65534"_s, u"--clear-groups"_s};
}

// As root, a build that replaces what it should write through would replace /dev/full or
// /dev/stdout for the whole machine: such a run gets a /dev of its own, in a mount namespace of
// its own, holding the real /dev/full and /dev/null mounted over files and the usual links.
QStringList withPrivateDev(const QString& scratch)
{
    if (::geteuid() != 0)
        return {};
    // With sh -c the first argument after the script is $0, here the scratch folder, and "$@" is
    // the program with its arguments, untouched by the shell. The real devices are bound into the
    // scratch folder first, because the tmpfs then hides /dev, and are bound back afterwards. If
    // any step fails the shell exits with 99, which exportTargets() takes as a reason to skip.
    return {u"unshare"_s,
            u"-rm"_s,
            u"sh"_s,
            u"-c"_s,
            u"mkdir -p \"$0\" && touch \"$0/full\" \"$0/null\" && mount --bind /dev/full \"$0/full\" && "
            "mount --bind /dev/null \"$0/null\" && mount -t tmpfs tmpfs /dev && touch /dev/full /dev/null && "
            "mount --bind \"$0/full\" /dev/full && mount --bind \"$0/null\" /dev/null && "
            "ln -s /proc/self/fd /dev/fd && ln -s /proc/self/fd/1 /dev/stdout && "
            "ln -s /proc/self/fd/2 /dev/stderr || exit 99; exec \"$@\""_s,
            scratch};
}

// Files a write may have left beside its target: ours, or QSaveFile's NAME.XXXXXX.
QStringList temporaryFiles(const QString& folder)
{
    // Hidden entries must be listed, since the program's temporary names begin with a dot. The
    // second test looks at the part after the last dot: report.csv has three letters there and is
    // left alone, but a name such as notes.backup has six and would be reported, so avoid such
    // names in folders checked with this.
    QStringList found;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (name.contains(u".vexlo-"_s) || name.section(u'.', -1).size() == 6)
            found.append(name);
    return found;
}

QStringList lines(const QString& text)
{
    // Empty lines are dropped, so the newline at the end adds no element. A stray blank line would
    // go unnoticed here, and tests that care about it compare the whole text.
    return text.split(u'\n', Qt::SkipEmptyParts);
}

// How many requests for the pulse feed the simulator has seen.
int pulseRequests(const SimProcess& sim)
{
    // The simulator's log covers all requests since it started, so a test either begins with a
    // fresh simulator or compares with an earlier count. Only a target that is exactly /api/pulse
    // counts. Requests to the control paths under /_sim do not.
    int count = 0;
    for (const QJsonValue& request : QJsonDocument::fromJson(sim.control(u"/_sim/requests"_s)).array())
        count += request.toObject().value(u"target"_s).toString() == u"/api/pulse"_s ? 1 : 0;
    return count;
}

QString closedPortAddress()
{
    // Listening without naming a port lets the system pick a free one. Once the socket is closed
    // nothing answers there, so a connection is refused at once instead of running into a timeout.
    // It suits commands that must work without the service, or be refused before they ask it.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return u"http://127.0.0.1:%1"_s.arg(port);
}

// The defaults are what the parser is expected to return when the options are not given: a count
// of 5 for every command, even those that take no --count, and no text and no service.
CommandLine::Invocation invocation(Subcommand subcommand, qint64 count = 5, QString text = {},
                                   QString service = {})
{
    return {subcommand, count, std::move(text), std::move(service)};
}

// An invocation with the export options set by `change`.
template <typename Change> OptionalInvocation exporting(Subcommand subcommand, Change change)
{
    // Starts from the command's defaults, so a row names only the fields its options change, and
    // the comparison still covers all the others.
    CommandLine::Invocation result = invocation(subcommand);
    change(result);
    return result;
}

QStringList column(const QString& csv, int index)
{
    // The first row is the header and is skipped. Fields are cut at plain commas without regard to
    // quotes, so this suits only columns that stand before any field that may hold a comma, such
    // as cve_id at index 1.
    QStringList values;
    for (const QString& line : csv.split(u"\r\n"_s, Qt::SkipEmptyParts).mid(1))
        values.append(line.section(u',', index, index));
    return values;
}

QStringList jsonIDs(const QString& json)
{
    // The order of the document is kept, so comparing two results also compares their order. Text
    // that is not JSON gives an empty list, which is why callers check the size or an expected
    // identifier too.
    QStringList ids;
    for (const QJsonValue& cve : QJsonDocument::fromJson(json.toUtf8()).object().value(u"cves"_s).toArray())
        ids.append(cve.toObject().value(u"cve_id"_s).toString());
    return ids;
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
        // An empty optional marks a row whose arguments must be refused. For such rows parsing()
        // also requires an error text, and for all others it requires that there is none.
        const OptionalInvocation bad;

        QTest::newRow("no command: the window")
            << QStringList{} << OptionalInvocation(invocation(Subcommand::window));
        QTest::newRow("help") << QStringList{u"trending"_s, u"--help"_s}
                              << OptionalInvocation(invocation(Subcommand::help));
        QTest::newRow("trending") << QStringList{u"trending"_s}
                                  << OptionalInvocation(invocation(Subcommand::trending));
        QTest::newRow("version, whatever follows")
            << QStringList{u"-V"_s, u"trending"_s} << OptionalInvocation(invocation(Subcommand::version));
        QTest::newRow("--version") << QStringList{u"--version"_s}
                                   << OptionalInvocation(invocation(Subcommand::version));
        QTest::newRow("unsave") << QStringList{u"unsave"_s, u"CVE-2025-1234"_s}
                                << OptionalInvocation(invocation(Subcommand::unsave, 5, u"CVE-2025-1234"_s));
        QTest::newRow("alerts lists")
            << QStringList{u"alerts"_s} << OptionalInvocation(invocation(Subcommand::alerts));
        // The words after alerts fill rule and ruleOn and do not go into text, as the words of
        // other commands do.
        QTest::newRow("alerts switches")
            << QStringList{u"alerts"_s, u"kev"_s, u"on"_s} << exporting(Subcommand::alerts, [](auto& i) {
                   i.rule = u"kev"_s;
                   i.ruleOn = true;
               });
        QTest::newRow("changes") << QStringList{u"changes"_s}
                                 << OptionalInvocation(invocation(Subcommand::changes));
        // A day alone means its first moment in UTC. In the next row 06:30Z is 6 times 60 plus 30,
        // so 390 minutes after that moment.
        QTest::newRow("changes --since a day")
            << QStringList{u"changes"_s, u"--since"_s, u"2025-01-08"_s, u"--format"_s, u"json"_s}
            << exporting(Subcommand::changes, [](auto& i) {
                   i.since = Time(std::chrono::sys_days{std::chrono::year{2025} / 1 / 8});
                   i.format = ListExport::Format::json;
               });
        QTest::newRow("changes --since a time")
            << QStringList{u"changes"_s, u"--since=2025-01-08T06:30Z"_s}
            << exporting(Subcommand::changes, [](auto& i) {
                   i.since = Time(std::chrono::sys_days{std::chrono::year{2025} / 1 / 8}) +
                             std::chrono::minutes(390);
               });
        QTest::newRow("changes --hours")
            << QStringList{u"changes"_s, u"--hours"_s, u"6"_s, u"--format"_s, u"markdown"_s}
            << exporting(Subcommand::changes, [](auto& i) {
                   i.hours = 6;
                   i.format = ListExport::Format::markdown;
               });
        QTest::newRow("changes --since with --hours")
            << QStringList{u"changes"_s, u"--since"_s, u"2025-01-08"_s, u"--hours"_s, u"6"_s} << bad;
        // The changes command takes json and markdown but not csv, which history and export do
        // take.
        QTest::newRow("changes in csv") << QStringList{u"changes"_s, u"--format"_s, u"csv"_s} << bad;
        QTest::newRow("changes --since not a day")
            << QStringList{u"changes"_s, u"--since"_s, u"2025-13-40"_s} << bad;
        // A time must end in Z. Without it the text does not say which zone it is in, and it is
        // refused instead of being read as local time.
        QTest::newRow("changes --since without its Z")
            << QStringList{u"changes"_s, u"--since"_s, u"2025-01-08T06:30"_s} << bad;
        QTest::newRow("changes --hours 0") << QStringList{u"changes"_s, u"--hours"_s, u"0"_s} << bad;
        QTest::newRow("check --repeat") << QStringList{u"check"_s, u"--repeat"_s}
                                        << exporting(Subcommand::check, [](auto& i) { i.repeat = true; });
        QTest::newRow("trending --count 20") << QStringList{u"trending"_s, u"--count"_s, u"20"_s}
                                             << OptionalInvocation(invocation(Subcommand::trending, 20));
        QTest::newRow("--count=1 before the command")
            << QStringList{u"--count=1"_s, u"trending"_s}
            << OptionalInvocation(invocation(Subcommand::trending, 1));
        // The words after search are joined with one blank, so a phrase needs no quotes. A text of
        // blanks alone counts as missing, as a row near the end of the table shows.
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
        // Both spellings of a launch switch fill the same field, and here the later -VexloScreen
        // wins over --screen. The toolkit's switch is passed on together with its value, so
        // offscreen is not taken for a command, and the one word left over is map.
        QTest::newRow("launch and toolkit switches anywhere")
            << QStringList{u"-VexloDemo"_s, u"YES"_s,       u"map"_s,    u"--screen"_s,     u"map"_s,
                           u"-platform"_s,  u"offscreen"_s, u"--demo"_s, u"-VexloScreen"_s, u"saved"_s}
            << exporting(Subcommand::map, [](auto& i) {
                   i.launch = {true, u"saved"_s};
                   i.toolkit = QStringList{u"-platform"_s, u"offscreen"_s};
               });
        QTest::newRow("launch switch off")
            << QStringList{u"-VexloDemo"_s, u"no"_s}
            << exporting(Subcommand::window, [](auto& i) { i.launch.demo = false; });
        // A value that is neither yes nor no is not an error: the result is the same as without
        // the switch.
        QTest::newRow("launch switch that is no flag")
            << QStringList{u"-VexloDemo"_s, u"maybe"_s} << OptionalInvocation(invocation(Subcommand::window));
        QTest::newRow("--screen=NAME")
            << QStringList{u"--screen=settings"_s}
            << exporting(Subcommand::window, [](auto& i) { i.launch.screen = u"settings"_s; });
        QTest::newRow("--screen without value") << QStringList{u"--screen"_s} << bad;
        // The toolkit's -title takes the next argument as its value, so open belongs to it and map
        // is the command. Read otherwise, the line would mean opening a target named map.
        QTest::newRow("toolkit flag and attached value")
            << QStringList{u"-reverse"_s, u"-qmljsdebugger=port:1"_s, u"-title"_s, u"open"_s, u"map"_s}
            << exporting(Subcommand::map, [](auto& i) {
                   i.toolkit = QStringList{u"-reverse"_s, u"-qmljsdebugger=port:1"_s, u"-title"_s, u"open"_s};
               });
        QTest::newRow("the bus's own option")
            << QStringList{u"--gapplication-service"_s}
            << exporting(Subcommand::window, [](auto& i) { i.busService = true; });
        QTest::newRow("the window program's options are its own")
            << QStringList{u"--replace-service"_s} << bad;

        // What a desktop launcher passes: `vexlo URL`.
        QTest::newRow("launcher: scheme link")
            << QStringList{u"vexlo://cve/CVE-2025-1234"_s}
            << OptionalInvocation(invocation(Subcommand::open, 5, u"vexlo://cve/CVE-2025-1234"_s));
        QTest::newRow("launcher: web link")
            << QStringList{u"https://vexlo.io/cve/CVE-2025-1"_s}
            << OptionalInvocation(invocation(Subcommand::open, 5, u"https://vexlo.io/cve/CVE-2025-1"_s));
        // The web address belongs to --service although it looks like a link. Options and their
        // values have to be taken out before the rest is searched for a link.
        QTest::newRow("launcher: an option's value is no link")
            << QStringList{u"--service"_s, u"http://127.0.0.1:9"_s, u"vexlo://map"_s}
            << OptionalInvocation(invocation(Subcommand::open, 5, u"vexlo://map"_s, u"http://127.0.0.1:9"_s));
        // A link of another scheme is dropped and the window opens as if nothing had been passed.
        // In the next row the word beside it is still judged as a command and refused.
        QTest::newRow("launcher: other scheme left out")
            << QStringList{u"mailto:someone@example.com"_s}
            << OptionalInvocation(invocation(Subcommand::window));
        QTest::newRow("launcher: other scheme, then a word")
            << QStringList{u"mailto:someone@example.com"_s, u"frobnicate"_s} << bad;
        QTest::newRow("launcher: a link after -- is a word") << QStringList{u"--"_s, u"vexlo://map"_s} << bad;

        // `--` ends the options; a value is the next argument whatever it holds; twice is refused.
        QTest::newRow("a command after --")
            << QStringList{u"--"_s, u"save"_s, u"CVE-2025-1234"_s}
            << OptionalInvocation(invocation(Subcommand::save, 5, u"CVE-2025-1234"_s));
        QTest::newRow("an option after -- is a word")
            << QStringList{u"trending"_s, u"--"_s, u"--all"_s} << bad;
        // The argument after --search is its value even when it begins with dashes, so the run
        // searches for --all and the switch of that name stays off.
        QTest::newRow("a value that reads as an option")
            << QStringList{u"export"_s, u"--format=csv"_s, u"--search"_s, u"--all"_s}
            << exporting(Subcommand::exportList, [](auto& i) {
                   i.format = ListExport::Format::csv;
                   i.search = u"--all"_s;
               });
        QTest::newRow("a value that reads as an option, and is wrong")
            << QStringList{u"trending"_s, u"--count"_s, u"--all"_s} << bad;
        QTest::newRow("a value given twice")
            << QStringList{u"trending"_s, u"--count"_s, u"3"_s, u"--count=4"_s} << bad;
        QTest::newRow("a service given twice")
            << QStringList{u"--service=http://127.0.0.1:9"_s, u"--service"_s, u"http://127.0.0.1:9"_s} << bad;
        // Repeating a switch changes nothing and is accepted, while an option with a value is
        // refused the second time, even if both values are the same.
        QTest::newRow("a switch given twice")
            << QStringList{u"--demo"_s, u"--demo"_s}
            << exporting(Subcommand::window, [](auto& i) { i.launch.demo = true; });
        QTest::newRow("a switch with a value") << QStringList{u"--demo=yes"_s} << bad;
        // The count of 0 is out of range, yet help is returned without an error, so a request for
        // help has to win over the check of other values.
        QTest::newRow("help wins") << QStringList{u"--count=0"_s, u"-h"_s}
                                   << OptionalInvocation(invocation(Subcommand::help));

        using Format = ListExport::Format;
        QTest::newRow("trending, the whole list as JSON")
            << QStringList{u"trending"_s, u"--all"_s, u"--format=json"_s}
            << exporting(Subcommand::trending, [](auto& i) {
                   i.all = true;
                   i.format = Format::json;
               });
        QTest::newRow("trending, three as Markdown")
            << QStringList{u"trending"_s, u"--format"_s, u"markdown"_s, u"--count"_s, u"3"_s}
            << exporting(Subcommand::trending, [](auto& i) {
                   i.count = 3;
                   i.format = Format::markdown;
               });
        QTest::newRow("history") << QStringList{u"history"_s, u"cve-2025-1234"_s, u"--days"_s,
                                                u"400"_s,     u"--format"_s,      u"csv"_s}
                                 << exporting(Subcommand::history, [](auto& i) {
                                        i.text = u"cve-2025-1234"_s;
                                        i.days = 400;
                                        i.format = Format::csv;
                                    });
        // The blanks around the search text are trimmed: " acme " is kept as acme.
        QTest::newRow("export") << QStringList{u"export"_s,   u"--format"_s, u"csv"_s,
                                               u"--filter"_s, u"rising"_s,   u"--search"_s,
                                               u" acme "_s,   u"--output"_s, u"list.csv"_s}
                                << exporting(Subcommand::exportList, [](auto& i) {
                                       i.format = Format::csv;
                                       i.filter = ListFilter::Rising;
                                       i.search = u"acme"_s;
                                       i.output = u"list.csv"_s;
                                   });
        QTest::newRow("trending watched")
            << QStringList{u"trending"_s, u"--filter=watched"_s, u"--count"_s, u"20"_s}
            << exporting(Subcommand::trending, [](auto& i) {
                   i.filter = ListFilter::Watched;
                   i.count = 20;
               });
        // The whole list is given only as a document, so --all without a document format is
        // refused.
        QTest::newRow("--all as text") << QStringList{u"trending"_s, u"--all"_s} << bad;
        // The count is still stored as 3 beside the switch, so code that uses the result must look
        // at all first.
        QTest::newRow("--all wins over --count")
            << QStringList{u"trending"_s, u"--all"_s, u"--count=3"_s, u"--format=csv"_s}
            << exporting(Subcommand::trending, [](auto& i) {
                   i.all = true;
                   i.count = 3;
                   i.format = Format::csv;
               });
        QTest::newRow("unknown format") << QStringList{u"trending"_s, u"--format"_s, u"xml"_s} << bad;
        QTest::newRow("export as text") << QStringList{u"export"_s, u"--format"_s, u"text"_s} << bad;
        QTest::newRow("export without a format") << QStringList{u"export"_s} << bad;
        QTest::newRow("export with an argument")
            << QStringList{u"export"_s, u"--format=csv"_s, u"x"_s} << bad;
        QTest::newRow("unknown filter")
            << QStringList{u"export"_s, u"--format=csv"_s, u"--filter=hot"_s} << bad;
        // Days run from 1 to 400: a row above accepts 400, and 0 and 401 are refused. The count
        // has the range 1 to 20 in the same way, with rows at both ends and just outside them.
        QTest::newRow("days 0") << QStringList{u"history"_s, u"CVE-2025-1234"_s, u"--days"_s, u"0"_s} << bad;
        QTest::newRow("days 401") << QStringList{u"history"_s, u"CVE-2025-1234"_s, u"--days=401"_s} << bad;
        QTest::newRow("history without identifier") << QStringList{u"history"_s} << bad;
        QTest::newRow("--days for another command") << QStringList{u"trending"_s, u"--days=3"_s} << bad;
        QTest::newRow("--output for another command")
            << QStringList{u"trending"_s, u"--format=csv"_s, u"--output=x"_s} << bad;
        QTest::newRow("--format for another command") << QStringList{u"suggest"_s, u"--format=csv"_s} << bad;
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
        // parse() expects the program's name as first element, as in a real argument list, so it
        // is added here and the rows stay short.
        arguments.prepend(u"vexlo"_s);
        const CommandLine::Parsed parsed = CommandLine::parse(arguments);
        QCOMPARE(parsed.invocation, expected);
        // A result is either an invocation or an error text. Both together or neither would fail
        // here.
        QCOMPARE(parsed.error.isEmpty(), expected.has_value());
        // The message is printed as one line with the hint below it, and
        // badArgumentsExitWithUsage() counts on exactly these two lines.
        QVERIFY(!parsed.error.contains(u'\n'));
    }

    // One line for each way arguments go wrong.
    void parsingErrors_data()
    {
        // These texts are what the parser returns. The vexlo: in front of them is added when the
        // program prints them, so it appears in the tests that start the program and not here.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing value") << QStringList{u"history"_s, u"--days"_s} << u"--days needs a value"_s;
        QTest::newRow("twice") << QStringList{u"--screen=map"_s, u"--screen"_s, u"map"_s}
                               << u"--screen is given twice"_s;
        QTest::newRow("another command's")
            << QStringList{u"save"_s, u"--format"_s, u"csv"_s}
            << u"--format belongs to the trending, history, changes and export commands"_s;
        // No command is named here, so the switch is judged against the plain window and refused
        // with the command it does belong to.
        QTest::newRow("one command's")
            << QStringList{u"--all"_s} << u"--all belongs to the trending command"_s;
        QTest::newRow("unknown") << QStringList{u"--verbose"_s} << u"unknown option --verbose"_s;
        QTest::newRow("after --") << QStringList{u"map"_s, u"--"_s, u"--demo"_s}
                                  << u"too many arguments: --demo"_s;
        QTest::newRow("unknown rule")
            << QStringList{u"alerts"_s, u"sometimes"_s, u"on"_s}
            << u"no alert rule sometimes: the rules are saved, kev, top, watch, digest"_s;
        QTest::newRow("rule without a state")
            << QStringList{u"alerts"_s, u"kev"_s} << u"alerts kev needs on or off"_s;
        QTest::newRow("rule with another word")
            << QStringList{u"alerts"_s, u"top"_s, u"yes"_s} << u"alerts top needs on or off"_s;
        QTest::newRow("check takes no words")
            << QStringList{u"check"_s, u"now"_s} << u"too many arguments: now"_s;
        QTest::newRow("unknown filter")
            << QStringList{u"trending"_s, u"--filter"_s, u"hot"_s}
            << u"--filter must be all, rising, exploited, saved or watched, not hot"_s;
        QTest::newRow("unsave without identifier")
            << QStringList{u"unsave"_s} << u"unsave needs a CVE identifier"_s;
    }
    void parsingErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        arguments.prepend(u"vexlo"_s);
        QCOMPARE(CommandLine::parse(arguments).error, error);
    }

    // Refused before anything is built: one line, the hint, exit 2, nothing on standard output.
    void badArgumentsExitWithUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // Nothing listens at this address, so a run that went on to use the service instead of
        // refusing its arguments could not end well by chance.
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
        // The host is not a loopback one, so plain http is refused for it. The check needs no
        // connection and comes out as a usage error like the others.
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
        // The error stream must hold just the message and the hint, in this order. A warning from
        // a library would fail the comparison too.
        QCOMPARE(lines(run.err), (QStringList{message, CommandLine::hint()}));
    }

    void helpListsEveryCommand()
    {
        const Run run = Program().run({u"--help"_s});
        QCOMPARE(run.exitCode, 0);
        // Each usage text is looked for anywhere in the output, so the order and the descriptions
        // may change without touching this test. A command whose options change needs its text
        // here changed as well.
        for (const QString& command :
             {u"trending [--count N] [--all] [--format FORMAT] [--filter FILTER]"_s, u"search TEXT"_s,
              u"suggest"_s, u"save ID"_s, u"open ID|URL"_s, u"map"_s,
              u"history ID [--days N] [--format FORMAT]"_s,
              u"export [--format FORMAT] [--filter FILTER] [--search TEXT] [--output FILE]"_s, u"unsave ID"_s,
              u"alerts [RULE on|off]"_s, u"check [--repeat]"_s, u"-V, --version"_s, u"--service URL"_s})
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
        // The second entry is used because its place is easy to tell from the default: once saved
        // it has to move to the front of the suggestions, which the first entry would show only by
        // accident.
        const QString second = top[1].section(u' ', 1, 1).chopped(1); // "2. CVE-…: title (…)"

        // A smaller count must give the beginning of the same list, so the three lines are
        // compared with the first run's.
        const Run three = program.run(service + QStringList{u"trending"_s, u"--count"_s, u"3"_s});
        QCOMPARE(lines(three.out), top.mid(0, 3));

        // The identifier is searched in lower case and found all the same. The line names the
        // list's own spelling, then a tab, then the rank.
        const Run found = program.run(service + QStringList{u"search"_s, second.toLower()});
        QCOMPARE(found.exitCode, 0);
        QVERIFY2(lines(found.out).first().startsWith(second + u"\t#2 today \u00B7 "_s),
                 qPrintable(found.out));

        // A well-formed identifier that is not on the list is still an answer, offered as a lookup
        // with exit code 0. Words that match nothing, in the next run, fail without any output.
        const Run offList = program.run(service + QStringList{u"search"_s, u"cve-1999-0001"_s});
        QCOMPARE(offList.exitCode, 0);
        QCOMPARE(offList.out, u"CVE-1999-0001\tlook up on Tarvik\n"_s);

        const Run nothing = program.run(service + QStringList{u"search"_s, u"no such words anywhere"_s});
        QCOMPARE(nothing.exitCode, CommandLine::exitFailed);
        QCOMPARE(nothing.out, QString());

        // Saving the same identifier again gives the same message and succeeds. That it was not
        // stored twice is seen below, where it occurs once among the suggestions.
        for (int i = 0; i < 2; ++i) {
            const Run save = program.run(service + QStringList{u"save"_s, second});
            QCOMPARE(save.exitCode, 0);
            QCOMPARE(save.out, u"Saved "_s + second + u".\n"_s);
        }
        QVERIFY(program.preferences().contains(second.toUtf8()));
        // Only a desktop with system search keeps an index (the null platform has none).
        if (desktopSearch)
            QVERIFY(program.searchIndex().contains(second.toUtf8()));

        // The saved identifier is on the list too, at rank 2. It must not be suggested a second
        // time there, so ten lines come out and not eleven.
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

    // The desktop's bus part is a module of its own: reading commands never load it (the loader
    // names every file it loads under LD_DEBUG=files), a save does, to reach a running instance.
    void busModuleOnlyForCommandsThatUseTheBus()
    {
        if (!desktopSearch)
            QSKIP("the portable build has no bus module");
        SimProcess sim({u"--start"_s, u"2025-01-01T10:00:00Z"_s, u"--speed"_s, u"0"_s});
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        const Program program;
        const QStringList service{u"--service"_s, sim.url().toString()};
        // One run fills the cache first, so that the commands below start with a kept list.
        QCOMPARE(program.run(service + QStringList{u"trending"_s}).exitCode, 0);
        // The loader writes its messages to standard error, so in these runs that stream cannot be
        // compared as a whole and is only searched for the module's name.
        const Program::Options loads{
            .fileSizeLimit = -1, .killedPastTheLimit = false, .wrapper = {u"env"_s, u"LD_DEBUG=files"_s}};
        const QList<std::pair<QStringList, bool>> commands{
            {{u"trending"_s, u"--format"_s, u"json"_s}, false},
            {{u"search"_s, u"cve"_s}, false},
            {{u"history"_s, u"CVE-2025-0001"_s}, false},
            {{u"export"_s, u"--format"_s, u"csv"_s}, false},
            {{u"save"_s, u"CVE-2025-0007"_s}, true},
        };
        for (const auto& [arguments, usesTheBus] : commands) {
            const Run run = program.run(service + arguments, loads);
            // Exit code 1 is allowed because a text command can rightly find nothing, as history
            // does for an identifier it has kept nothing about. Anything else means that the run
            // itself went wrong.
            QVERIFY2(run.exitCode == 0 || run.exitCode == CommandLine::exitFailed,
                     qPrintable(arguments.join(u' ') + u": "_s + QString::number(run.exitCode)));
            QVERIFY2(run.err.contains(u"/vexlo-bus.so"_s) == usesTheBus, qPrintable(arguments.join(u' ')));
        }
    }

    void versionUnsaveAndAlerts()
    {
        const Program program;
        // None of these commands needs the service, and with a closed port a run that did depend
        // on it would show.
        const QStringList service{u"--service"_s, closedPortAddress()};
        const Run version = program.run({u"--version"_s});
        QCOMPARE(version.exitCode, 0);
        QVERIFY2(version.out.startsWith(u"vexlo "_s) && version.out.endsWith(u'\n'), qPrintable(version.out));
        QCOMPARE(program.run({u"-V"_s}).out, version.out);

        QCOMPARE(program.run(service + QStringList{u"save"_s, u"CVE-2025-0007"_s}).exitCode, 0);
        // The identifier is given in lower case and reported in upper case, so it is normalised
        // before it is compared with what is stored.
        const Run unsaved = program.run(service + QStringList{u"unsave"_s, u"cve-2025-0007"_s});
        QCOMPARE(unsaved.exitCode, 0);
        QCOMPARE(unsaved.out, u"Removed CVE-2025-0007 from Saved\n"_s);
        // The test reads the same file through the program's own Preferences class, after the run
        // has ended, so this checks what was really written.
        QVERIFY(Preferences(program.configFile()).savedCVEs().isEmpty());
        // Removing what is not there fails with exit code 1, unlike saving twice, which succeeds.
        // Text that is no identifier at all is a usage error instead.
        const Run again = program.run(service + QStringList{u"unsave"_s, u"CVE-2025-0007"_s});
        QCOMPARE(again.exitCode, CommandLine::exitFailed);
        QCOMPARE(again.err, u"vexlo: CVE-2025-0007 is not saved\n"_s);
        QCOMPARE(program.run(service + QStringList{u"unsave"_s, u"log4shell"_s}).exitCode,
                 CommandLine::exitUsage);

        // With nothing set, only the rule for saved CVEs is on. The later lists in this test build
        // on this state, so a change of a default changes all of them.
        const Run listed = program.run(service + QStringList{u"alerts"_s});
        QCOMPARE(listed.exitCode, 0);
        QCOMPARE(listed.out, u"saved\ton\nkev\toff\ntop\toff\nwatch\toff\ndigest\toff\n"_s);
        const Run switched = program.run(service + QStringList{u"alerts"_s, u"top"_s, u"on"_s});
        QCOMPARE(switched.exitCode, 0);
        QCOMPARE(switched.out, u"saved\ton\nkev\toff\ntop\ton\nwatch\toff\ndigest\toff\n"_s);
        // Asking for an alert is the consent to notifications; switching off takes none back.
        QVERIFY(program.preferences().contains("notificationConsent=allowed"));
        QCOMPARE(program.run(service + QStringList{u"alerts"_s, u"saved"_s, u"off"_s}).out,
                 u"saved\toff\nkev\toff\ntop\ton\nwatch\toff\ndigest\toff\n"_s);
        QVERIFY(program.preferences().contains("alertSaved=false"));

        // No user manager here: the autostart entry runs the checks while a rule can fire (a
        // schedule of the Linux desktop's; the portable build keeps none).
        const QString autostart = program.path(u"config/autostart/io.vexlo.Vexlo.check.desktop"_s);
        // At this point saved is off and top is on, so top alone has to be reason enough for the
        // entry. Where the build has no desktop part, desktopSearch is false and the same line
        // checks that no entry was written.
        QCOMPARE(QFile::exists(autostart), desktopSearch);
        QCOMPARE(program.run(service + QStringList{u"alerts"_s, u"top"_s, u"off"_s}).exitCode, 0);
        QVERIFY(!QFile::exists(autostart));
        // The watch rule can fire only once a word is watched.
        QCOMPARE(program.run(service + QStringList{u"alerts"_s, u"watch"_s, u"on"_s}).out,
                 u"saved\toff\nkev\toff\ntop\toff\nwatch\ton\ndigest\toff\n"_s);
        QVERIFY(program.preferences().contains("alertWatch=true"));
        QVERIFY(!QFile::exists(autostart));
        // The watch rule is already on, and it is the command that adds the word which has to
        // write the entry. Removing the last word has to take it away again, without any alerts
        // command in between.
        QCOMPARE(program.run(service + QStringList{u"watch"_s, u"add"_s, u"nginx"_s}).exitCode, 0);
        QCOMPARE(QFile::exists(autostart), desktopSearch);
        QCOMPARE(program.run(service + QStringList{u"watch"_s, u"remove"_s, u"nginx"_s}).exitCode, 0);
        QVERIFY(!QFile::exists(autostart));
        // The morning digest needs nothing of the user's: on, it is checked for.
        QCOMPARE(program.run(service + QStringList{u"alerts"_s, u"digest"_s, u"on"_s}).exitCode, 0);
        QVERIFY(program.preferences().contains("alertDigest=true"));
        QCOMPARE(QFile::exists(autostart), desktopSearch);
        QCOMPARE(program.run(service + QStringList{u"alerts"_s, u"digest"_s, u"off"_s}).exitCode, 0);
        QVERIFY(!QFile::exists(autostart));
    }

    // A background check keeps what it fetched and moves the alert baseline; a failure is exit 1.
    void checkAgainstTheService()
    {
        SimProcess sim({u"--start"_s, u"2025-01-01T10:00:00Z"_s, u"--speed"_s, u"0"_s});
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        const Program program;
        const QStringList service{u"--service"_s, sim.url().toString()};

        // Every rule off: nothing to do, nothing fetched.
        for (const QString& rule : {u"saved"_s, u"kev"_s, u"top"_s})
            QCOMPARE(program.run(service + QStringList{u"alerts"_s, rule, u"off"_s}).exitCode, 0);
        // The loop has switched three rules off and the other two, watch and digest, are off by
        // default, so no rule is left that could fire.
        const Run idle = program.run(service + QStringList{u"check"_s});
        QCOMPARE(idle.exitCode, 0);
        QCOMPARE(pulseRequests(sim), 0);

        QCOMPARE(program.run(service + QStringList{u"alerts"_s, u"kev"_s, u"on"_s}).exitCode, 0);
        const Run check = program.run(service + QStringList{u"check"_s});
        QCOMPARE(check.exitCode, 0);
        // A check that succeeds is silent on both streams, as suits a job that runs unattended.
        QCOMPARE(check.out + check.err, QString());
        QCOMPARE(pulseRequests(sim), 1);
        QVERIFY(QFile::exists(program.snapshotFile(u"pulse.json"_s)));
        QVERIFY(QFile::exists(program.snapshotFile(u"board.json"_s)));
        QVERIFY(QFile::exists(program.historyFile()));
        QFile state(program.path(u"state/vexlo/state"_s));
        QVERIFY(state.open(QIODevice::ReadOnly));
        // The state file holds a JSON object although its name has no extension. A missing key or
        // a damaged file would read as an empty array and fail the size check.
        const QJsonArray baseline =
            QJsonDocument::fromJson(state.readAll()).object().value(u"alertBaseline"_s).toArray();
        QCOMPARE(baseline.size(), 10);

        // The fault applies to requests made from now on, so what the earlier check stored stays
        // in place and only the next check fails.
        sim.control(u"/_sim/fault?pulse=503"_s);
        const Run failed = program.run(service + QStringList{u"check"_s});
        QCOMPARE(failed.exitCode, CommandLine::exitFailed);
        QCOMPARE(lines(failed.err).size(), 1);
        QVERIFY(failed.err.startsWith(u"vexlo: "_s));
    }

    void restoredSnapshotWhileTheServiceFails()
    {
        SimProcess sim({u"--start"_s, u"2025-01-01T10:00:00Z"_s, u"--speed"_s, u"0"_s});
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        const Program program;
        const QStringList service{u"--service"_s, sim.url().toString()};
        const Run before = program.run(service + QStringList{u"trending"_s});
        QCOMPARE(before.exitCode, 0);

        // Both sources have to fail here. With the pulse alone failing, the program could still
        // make a list from the board, as boardAloneSaysWhyThePulseIsMissing() shows.
        sim.control(u"/_sim/fault?pulse=503&home=503"_s);
        const int requestsBefore = pulseRequests(sim);
        // The stored list is dated by the feed's as_of, long past: each run tries the service first.
        const Run trending = program.run(service + QStringList{u"trending"_s});
        QCOMPARE(trending.exitCode, 0);
        QCOMPARE(trending.out, before.out);
        // Exactly one more request: the kept list does not stop the run from asking, and the
        // failure is not followed by a second try within the run.
        QCOMPARE(pulseRequests(sim), requestsBefore + 1);

        const QString first = lines(before.out).first().section(u' ', 1, 1).chopped(1);
        // Searching and suggesting must work from the kept list as well, with the same ranks as
        // when the service answered.
        const Run search = program.run(service + QStringList{u"search"_s, first});
        QCOMPARE(search.exitCode, 0);
        QVERIFY(search.out.startsWith(first + u"\t#1 today"_s));
        QCOMPARE(lines(program.run(service + QStringList{u"suggest"_s}).out).size(), 10);
    }

    // Offline with nothing kept: no promise of a last pulse that is not there.
    void offlineWithNothingKept()
    {
        // The connection is cut instead of answered, which the program reports as being offline.
        // An answer with status 503, in the next test, leads to a different message.
        SimProcess sim({u"--fault"_s, u"pulse=cut"_s, u"--fault"_s, u"home=cut"_s});
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        const Run trending = Program().run({u"--service"_s, sim.url().toString(), u"trending"_s});
        QCOMPARE(trending.exitCode, CommandLine::exitFailed);
        QCOMPARE(trending.out, QString());
        QCOMPARE(trending.err, u"You're offline, and this device has kept no list yet.\n"_s);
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
        // The line ends with a time that depends on when the test runs, so only its beginning is
        // compared, and the number of lines apart from it.
        QVERIFY2(trending.err.startsWith(u"vexlo is catching its breath. Trying again at "_s),
                 qPrintable(trending.err));
        QCOMPARE(lines(trending.err).size(), 1);

        const Run suggest = program.run(service + QStringList{u"suggest"_s});
        QCOMPARE(suggest.exitCode, CommandLine::exitFailed);
        // Saving needs no list: a valid identifier is saved all the same.
        const Run save = program.run(service + QStringList{u"save"_s, u"cve-2025-1234"_s});
        QCOMPARE(save.exitCode, 0);
        QCOMPARE(save.out, u"Saved CVE-2025-1234.\n"_s);
    }

    // A history that cannot be read says why rather than that it holds nothing; one that is damaged
    // is moved aside, said once, and the next list is kept again; a fetch that cannot keep its
    // list says so once and still shows it.
    void historyThatCannotBeRead_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("said");    // by `history`, after "vexlo: "; FILE is the store
        QTest::addColumn<QString>("fetched"); // by `trending` afterwards, empty: nothing
        // A store of a newer version is left where it is, so both commands meet it and both say
        // so. The damaged one in the next row is moved aside by the history command, and the list
        // fetched after that has nothing to report.
        QTest::newRow("newer version")
            << u"PRAGMA user_version = 99"_s
            << u"history unavailable: FILE was written by a newer version of vexlo"_s
            << u"vexlo: history unavailable: FILE was written by a newer version of vexlo"_s;
        QTest::newRow("a table dropped")
            << u"DROP TABLE daily"_s << u"the history was damaged; it is kept as FILE.broken-"_s << QString();
        QTest::newRow("read-only folder")
            << u"read-only folder"_s << u"history unavailable: FILE: unable to open database file"_s
            << u"vexlo: history unavailable: FILE: unable to open database file"_s;
    }

    void historyThatCannotBeRead()
    {
        QFETCH(QString, damage);
        QFETCH(QString, said);
        QFETCH(QString, fetched);
        // The kept list is dated 2025: every run asks the service first.
        SimProcess sim({u"--start"_s, u"2025-01-01T10:00:00Z"_s, u"--speed"_s, u"0"_s});
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        const Program program;
        // This has to come before the first run, which creates the folders and the store as the
        // unprivileged user. The test, as root or as that same user, can still change them
        // afterwards.
        program.openToEveryone();
        Program::Options options;
        options.wrapper = asNobody();
        const QStringList service{u"--service"_s, sim.url().toString()};
        const Run first = program.run(service + QStringList{u"trending"_s}, options);
        QCOMPARE(first.exitCode, 0);
        const QString id = lines(first.out).first().section(u' ', 1, 1).chopped(1);
        const QString file = program.historyFile();
        // Taking away the right to write in the folder would not stop the program from opening a
        // store that exists. The store is removed first, so that it has to be created anew, which
        // the folder then refuses. SQLite normally removes the two companion files when it closes,
        // so whether they were there is not checked.
        if (damage == u"read-only folder"_s) {
            QVERIFY(QFile::remove(file));
            QFile::remove(file + u"-wal"_s);
            QFile::remove(file + u"-shm"_s);
            QVERIFY(QFile::setPermissions(QFileInfo(file).path(),
                                          QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadOther | QFileDevice::ExeOther));
        } else {
            // The store is changed directly with the SQL from the row. It is closed again before
            // the next run, so that no connection of the test's is open while the program reads
            // it.
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
            QCOMPARE(sqlite3_exec(db, damage.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        }

        const Run history = program.run(service + QStringList{u"history"_s, id}, options);
        QCOMPARE(history.exitCode, CommandLine::exitFailed);
        // Only the beginning is compared, because the name a damaged store is moved to goes on
        // after the dash with a part the row does not fix.
        QVERIFY2(history.err.startsWith(u"vexlo: "_s + QString(said).replace(u"FILE"_s, file)),
                 qPrintable(history.err));
        // For the dropped table a second line follows the notice about the damage. In the other
        // cases the reason is the only line.
        QCOMPARE(lines(history.err).size(), damage.startsWith(u"DROP"_s) ? 2 : 1);

        // A history that cannot be kept must not spoil the list: the exit code is 0 and the output
        // is that of the first run. Only the error stream differs, by the text in fetched.
        const Run trending = program.run(service + QStringList{u"trending"_s}, options);
        QCOMPARE(trending.exitCode, 0);
        QCOMPARE(trending.out, first.out);
        QCOMPARE(trending.err,
                 fetched.isEmpty() ? QString() : QString(fetched).replace(u"FILE"_s, file) + u'\n');
    }

    // A list made of the board alone, the pulse having failed, still says why the pulse is missing.
    void boardAloneSaysWhyThePulseIsMissing()
    {
        // Only the pulse fails, so the run still has the board to make a list from. It succeeds,
        // with the reason on the error stream and the list on standard output.
        SimProcess sim({u"--fault"_s, u"pulse=500"_s});
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        const Program program;
        const Run trending = program.run({u"--service"_s, sim.url().toString(), u"trending"_s});
        QCOMPARE(trending.exitCode, 0);
        QVERIFY(!trending.out.isEmpty());
        QCOMPARE(trending.err, u"vexlo answered with HTTP 500.\n"_s);
    }

    // An answer that is no list (an error body, an object of another kind) is unreadable: the kept
    // list stays, on disk too, and the run says what the service sent and how old the list is.
    void unreadableAnswerKeepsTheLastList_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("empty object") << QByteArray("{}");
        QTest::newRow("error body") << QByteArray(R"({"error":"maintenance"})");
        QTest::newRow("items null") << QByteArray(R"({"items":null})");
        QTest::newRow("not JSON") << QByteArray("<html>maintenance</html>");
    }

    void unreadableAnswerKeepsTheLastList()
    {
        QFETCH(QByteArray, body);
        SimProcess sim({u"--start"_s, u"2025-01-01T10:00:00Z"_s, u"--speed"_s, u"0"_s});
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        const Program program;
        const QStringList service{u"--service"_s, sim.url().toString()};
        // The document made before the fixture is replaced is the reference for the output, and
        // the snapshot's bytes are the reference for the file.
        const Run before = program.run(service + QStringList{u"export"_s, u"--format"_s, u"json"_s});
        QCOMPARE(before.exitCode, 0);
        QFile snapshot(program.snapshotFile(u"pulse.json"_s));
        QVERIFY(snapshot.open(QIODevice::ReadOnly));
        const QByteArray kept = snapshot.readAll();
        // Closing matters: open() near the end looks the path up again and so sees a file that was
        // put in its place, where a descriptor left open would go on showing the old content.
        snapshot.close();

        QVERIFY(!sim.post(u"/_sim/fixture/pulse"_s, body).isNull());
        // The kept list is dated 2025: every run asks the service first.
        const Run after = program.run(service + QStringList{u"export"_s, u"--format"_s, u"json"_s});
        QCOMPARE(after.exitCode, 0);
        QCOMPARE(after.out, before.out);
        const QStringList said = lines(after.err);
        // The first line says what was wrong with the answer and the second how old the list shown
        // is. The age grows with the day the test runs, so only the words around the number are
        // compared.
        QCOMPARE(said.size(), 2);
        QCOMPARE(said[0], u"vexlo sent something this version of the app can't read."_s);
        QVERIFY2(said[1].startsWith(u"vexlo: showing the list kept "_s) && said[1].endsWith(u" days ago"_s),
                 qPrintable(said[1]));
        QVERIFY(snapshot.open(QIODevice::ReadOnly));
        QCOMPARE(snapshot.readAll(), kept);
    }

    // An as_of that is no time is not passed off as the list's: JSON says null.
    void unknownTimeOfTheList()
    {
        SimProcess sim(
            {u"--start"_s, QDateTime::currentDateTimeUtc().toString(Qt::ISODate), u"--speed"_s, u"0"_s});
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        // Month 99 and day 99 make this text no time, though it has the shape of one. The item
        // itself is valid, so the list must still be shown.
        QVERIFY(!sim.post(u"/_sim/fixture/pulse"_s,
                          R"({"as_of":"9999-99-99T00:00:00Z","items":[{"cve_id":"CVE-2025-1234"}]})")
                     .isNull());
        const Program program;
        const QStringList exporting{u"--service"_s, sim.url().toString(), u"export"_s, u"--format"_s,
                                    u"json"_s};
        for (int run = 0; run < 2; ++run) { // fetched, then restored from the kept file
            const Run exported = program.run(exporting);
            QCOMPARE(exported.exitCode, 0);
            const QJsonObject document = QJsonDocument::fromJson(exported.out.toUtf8()).object();
            // The key must be present with the value null. A key left out would read as undefined,
            // which is something else for a program that reads the document.
            QVERIFY2(document.contains(u"as_of"_s) && document.value(u"as_of"_s).isNull(),
                     qPrintable(exported.out));
            QVERIFY(jsonIDs(exported.out).contains(u"CVE-2025-1234"_s));
        }
    }

    // Two days a day apart: the history, the exports and the list all tell the same story.
    void historyAndExportsAgree()
    {
        // The store keeps 400 days back from the device's clock, so the service's days start now;
        // five minutes back, so every run finds its list too old and fetches.
        const QDateTime start = QDateTime::currentDateTimeUtc().addSecs(-300);
        // The day is taken from the start time and not read from the clock again, so a run that
        // passes midnight still compares with the right date.
        const QDate today = start.date();
        SimProcess sim({u"--start"_s, start.toString(Qt::ISODate), u"--speed"_s, u"0"_s});
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        const Program program;
        const QStringList service{u"--service"_s, sim.url().toString()};

        const Run first =
            program.run(service + QStringList{u"trending"_s, u"--all"_s, u"--format"_s, u"json"_s});
        QCOMPARE(first.exitCode, 0);
        const QString top = jsonIDs(first.out).first();
        QVERIFY(QFile::exists(program.historyFile()));
        // The identifier in lower case is accepted and the answer begins with it in upper case.
        const Run oneDay = program.run(service + QStringList{u"history"_s, top.toLower()});
        QCOMPARE(oneDay.exitCode, 0);
        QCOMPARE(lines(oneDay.out).first(), top + u": first seen trending "_s + today.toString(Qt::ISODate));

        // 1440 minutes are one day. From here on the service is a day ahead of the device's clock,
        // which is why the dates expected below are today.addDays(1).
        sim.control(u"/_sim/advance?minutes=1440"_s);
        const Run all =
            program.run(service + QStringList{u"trending"_s, u"--all"_s, u"--format"_s, u"json"_s});
        QCOMPARE(all.exitCode, 0);
        const QStringList ids = jsonIDs(all.out);
        // More than 20 entries show that --all goes beyond the highest value --count accepts.
        QVERIFY(ids.size() > 20);
        const QJsonObject document = QJsonDocument::fromJson(all.out.toUtf8()).object();
        QCOMPARE(document.value(u"version"_s).toInt(), 1);
        QVERIFY(document.value(u"as_of"_s).toString().startsWith(today.addDays(1).toString(Qt::ISODate)));

        const Run csv = program.run(service + QStringList{u"export"_s, u"--format"_s, u"csv"_s, u"--output"_s,
                                                          program.path(u"list.csv"_s)});
        QCOMPARE(csv.exitCode, 0);
        QCOMPARE(csv.out, QString());
        QFile file(program.path(u"list.csv"_s));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The CSV was written to a file and nothing to standard output. Its second column has to
        // name the same CVEs in the same order as the JSON document.
        QCOMPARE(column(QString::fromUtf8(file.readAll()), 1), ids);
        const Run markdown = program.run(service + QStringList{u"export"_s, u"--format=markdown"_s});
        // A Markdown table has a header row and a separator row above its entries, so there are
        // two lines more than CVEs.
        QCOMPARE(lines(markdown.out).size(), ids.size() + 2);

        const Run history = program.run(
            service + QStringList{u"history"_s, ids.first(), u"--format"_s, u"json"_s, u"--days=2"_s});
        QCOMPARE(history.exitCode, 0);
        // The first CVE of the second day must end its history on that day with best rank 1, which
        // ties the stored history to the list that was printed.
        const QJsonObject days = QJsonDocument::fromJson(history.out.toUtf8()).object();
        QCOMPARE(days.value(u"to"_s).toString(), today.addDays(1).toString(Qt::ISODate));
        QCOMPARE(days.value(u"days"_s).toArray().last().toObject().value(u"best_rank"_s).toInt(), 1);

        const Run unknown = program.run(service + QStringList{u"history"_s, u"CVE-1999-0001"_s});
        QCOMPARE(unknown.exitCode, CommandLine::exitFailed);
        // Without --days the span is 30 days, as the message says. As text an empty history fails
        // with exit code 1, while the JSON run after it succeeds with an empty array.
        QCOMPARE(unknown.err, u"vexlo: nothing kept about CVE-1999-0001 in the last 30 days\n"_s);
        // As a document, an empty history is still a document.
        const Run unknownJSON =
            program.run(service + QStringList{u"history"_s, u"CVE-1999-0001"_s, u"--format"_s, u"json"_s});
        QCOMPARE(unknownJSON.exitCode, 0);
        QCOMPARE(QJsonDocument::fromJson(unknownJSON.out.toUtf8()).object().value(u"days"_s).toArray().size(),
                 0);
        QCOMPARE(program.run(service + QStringList{u"history"_s, u"log4shell"_s}).exitCode,
                 CommandLine::exitUsage);

        // The export's own file stands where a folder is asked for.
        const Run unwritable =
            program.run(service + QStringList{u"export"_s, u"--format=json"_s, u"--output"_s,
                                              program.path(u"list.csv/list.json"_s)});
        QCOMPARE(unwritable.exitCode, CommandLine::exitFailed);
        QCOMPARE(unwritable.err, u"vexlo: couldn't write "_s + program.path(u"list.csv/list.json"_s) +
                                     u": Not a directory\n"_s);
    }

    // Saves started at the same moment each add their own identifier; none is lost.
    void concurrentSavesKeepEveryIdentifier()
    {
        const Program program;
        const QString service = closedPortAddress();
        QStringList ids;
        std::vector<std::unique_ptr<QProcess>> processes;
        // All twelve processes are started before the first is waited for, so their reads and
        // writes of the preferences file can overlap. A program that read the file, added its
        // identifier and wrote it back without a lock could lose some of them.
        for (int i = 0; i < 12; ++i) {
            ids.append(u"CVE-2025-%1"_s.arg(2000 + i));
            processes.push_back(program.start({u"--service"_s, service, u"save"_s, ids.last()}));
        }
        for (qsizetype i = 0; i < ids.size(); ++i) {
            const Run run = Program::finish(*processes[size_t(i)]);
            QCOMPARE(run.exitCode, 0);
            QCOMPARE(run.out, u"Saved "_s + ids[i] + u".\n"_s);
        }
        // The stored order depends on which process came first, so it is sorted before comparing.
        // The identifiers run from 2000 to 2011 with equal length, so ids is in sorted order
        // already.
        QStringList stored = Preferences(program.configFile()).savedCVEs();
        stored.sort();
        QCOMPARE(stored, ids);
    }

    // The watch list from the command line: its exit codes, a refused word that stores nothing,
    // and several processes adding at once keeping every word.
    void watchCommand()
    {
        const Program program;
        const QStringList service{u"--service"_s, closedPortAddress()};
        const Run empty = program.run(service + QStringList{u"watch"_s});
        QCOMPARE(empty.exitCode, 0);
        QCOMPARE(empty.out, QString());

        // One call can add several words, and the output is the list after the change, in order.
        // The second word shows that blanks are normalised before storing.
        const Run added =
            program.run(service + QStringList{u"watch"_s, u"add"_s, u"nginx"_s, u" OpenSSH  server "_s});
        QCOMPARE(added.exitCode, 0);
        QCOMPARE(added.out, u"nginx\nOpenSSH server\n"_s);

        // The first word is fine and the second is refused. Neither is stored, so all words have
        // to be checked before any is written, as the comparison with the stored list below shows.
        const Run refused = program.run(service + QStringList{u"watch"_s, u"add"_s, u"exim"_s, u"x"_s});
        QCOMPARE(refused.exitCode, 2);
        QVERIFY(
            refused.err.startsWith(u"vexlo: “x” needs at least 2 letters or digits to be a watch word.\n"_s));
        QCOMPARE(Preferences(program.configFile()).watchWords(),
                 (QStringList{u"nginx"_s, u"OpenSSH server"_s}));

        // Because exim was not stored by the refused call, removing it fails with exit code 1.
        // NGINX, in the next run, does remove nginx, as words are compared without regard to case.
        const Run missing = program.run(service + QStringList{u"watch"_s, u"remove"_s, u"exim"_s});
        QCOMPARE(missing.exitCode, 1);
        QCOMPARE(missing.err, u"vexlo: exim is not on the watch list\n"_s);
        const Run removed = program.run(service + QStringList{u"watch"_s, u"remove"_s, u"NGINX"_s});
        QCOMPARE(removed.exitCode, 0);
        QCOMPARE(removed.out, u"OpenSSH server\n"_s);
        QCOMPARE(program.run(service + QStringList{u"watch"_s, u"frob"_s}).exitCode, 2);

        std::vector<std::unique_ptr<QProcess>> processes;
        // The word still on the list is the first one expected, so the test also notices when one
        // of the eight processes overwrites what was there before.
        QStringList words{u"OpenSSH server"_s};
        for (int i = 0; i < 8; ++i) {
            words.append(u"product%1"_s.arg(i));
            processes.push_back(program.start(service + QStringList{u"watch"_s, u"add"_s, words.last()}));
        }
        for (const auto& process : processes)
            QCOMPARE(Program::finish(*process).exitCode, 0);
        QStringList stored = Preferences(program.configFile()).watchWords();
        stored.sort();
        words.sort();
        QCOMPARE(stored, words);
    }

    // A word from the top CVE's title: the watched filter of export and trending and the
    // documents' watch_matches all keep the same CVEs.
    void watchedFilterAgainstTheService()
    {
        SimProcess sim({u"--start"_s, u"2025-01-01T10:00:00Z"_s, u"--speed"_s, u"0"_s});
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        const Program program;
        const QStringList service{u"--service"_s, sim.url().toString()};
        // Takes the array of CVEs out of a run's JSON output. Output that is not JSON gives an
        // empty array, so the first use is followed by a check that it is not empty.
        const auto cvesOf = [](const Run& run) {
            return QJsonDocument::fromJson(run.out.toUtf8()).object().value(u"cves"_s).toArray();
        };

        const QJsonArray all =
            cvesOf(program.run(service + QStringList{u"trending"_s, u"--all"_s, u"--format=json"_s}));
        QVERIFY(!all.isEmpty());
        for (const QJsonValue& cve : all)
            QCOMPARE(cve.toObject().value(u"watch_matches"_s).toArray(), QJsonArray());
        QString word;
        static const QRegularExpression letters(u"\\p{L}{4,}"_s);
        // Takes the longest run of at least four letters from the top CVE's title, and the first
        // of them if several are equally long. The word depends on the simulator's list, so the
        // test names no fixed product.
        for (const QRegularExpressionMatch& match :
             letters.globalMatch(all.first().toObject().value(u"title"_s).toString()))
            word = match.captured().size() > word.size() ? match.captured() : word;
        QVERIFY(!word.isEmpty());
        QCOMPARE(program.run(service + QStringList{u"watch"_s, u"add"_s, word}).exitCode, 0);

        const Run exported =
            program.run(service + QStringList{u"export"_s, u"--format=json"_s, u"--filter"_s, u"watched"_s});
        QCOMPARE(exported.exitCode, 0);
        const QJsonObject document = QJsonDocument::fromJson(exported.out.toUtf8()).object();
        QCOMPARE(document.value(u"filter"_s).toString(), u"watched"_s);
        const QStringList watched = jsonIDs(exported.out);
        QCOMPARE(document.value(u"count"_s).toInt(), watched.size());
        // The word comes from the title of the top CVE, so that CVE at least must be in the
        // result. Without this check an empty result would pass the comparisons that follow.
        QVERIFY(watched.contains(all.first().toObject().value(u"cve_id"_s).toString()));
        for (const QJsonValue& cve : cvesOf(exported))
            QCOMPARE(cve.toObject().value(u"watch_matches"_s).toArray(), QJsonArray{word});

        // The whole list is read again, now with its marks, and the marked CVEs are collected in
        // list order. They must be the same as those the filter kept, so filter and marks cannot
        // follow different rules.
        QStringList marked;
        for (const QJsonValue& cve :
             cvesOf(program.run(service + QStringList{u"trending"_s, u"--all"_s, u"--format=json"_s}))) {
            if (!cve.toObject().value(u"watch_matches"_s).toArray().isEmpty())
                marked.append(cve.toObject().value(u"cve_id"_s).toString());
        }
        QCOMPARE(marked, watched);
        QCOMPARE(jsonIDs(program
                             .run(service + QStringList{u"trending"_s, u"--filter=watched"_s, u"--all"_s,
                                                        u"--format=json"_s})
                             .out),
                 watched);

        const Run csv =
            program.run(service + QStringList{u"export"_s, u"--format=csv"_s, u"--filter=watched"_s});
        const QStringList rows = csv.out.split(u"\r\n"_s, Qt::SkipEmptyParts);
        // One header row and one row for each CVE. The matches are the last column, which is
        // checked by how the header ends.
        QCOMPARE(rows.size(), watched.size() + 1);
        QVERIFY2(rows.first().endsWith(u",saved,watch_matches"_s), qPrintable(rows.first()));

        const Run text = program.run(service + QStringList{u"trending"_s, u"--filter"_s, u"watched"_s});
        QCOMPARE(text.exitCode, 0);
        const QStringList top = lines(text.out);
        // As text the count applies after the filter: at most five lines, or fewer if fewer CVEs
        // match. Filtering the first five entries of the list instead could give fewer than this.
        QCOMPARE(top.size(), std::min<qsizetype>(watched.size(), 5));
        for (qsizetype i = 0; i < top.size(); ++i)
            QVERIFY2(top[i].contains(u' ' + watched[i] + u": "_s), qPrintable(top[i]));

        QCOMPARE(program.run(service + QStringList{u"watch"_s, u"remove"_s, word}).exitCode, 0);
        // Once the word is gone nothing can pass the filter. That is a valid answer, so the exit
        // code is 0 and the explanation goes to the error stream, leaving standard output empty.
        const Run none = program.run(service + QStringList{u"trending"_s, u"--filter"_s, u"watched"_s});
        QCOMPARE(none.exitCode, 0);
        QCOMPARE(none.out, QString());
        QCOMPARE(none.err, u"vexlo: no CVE on today's list passes --filter watched\n"_s);
    }

    // Suggestions from a package database on PATH (a fake dpkg-query): the installed names that
    // today's list names, with their CVEs; none once watched; exit 1 with no database or no name.
    void watchSuggestFromTheInstalledSoftware()
    {
        SimProcess sim({u"--start"_s, u"2025-01-01T10:00:00Z"_s, u"--speed"_s, u"0"_s});
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        const Program program;
        const QStringList service{u"--service"_s, sim.url().toString()};
        const QJsonArray all =
            QJsonDocument::fromJson(
                program.run(service + QStringList{u"trending"_s, u"--all"_s, u"--format=json"_s})
                    .out.toUtf8())
                .object()
                .value(u"cves"_s)
                .toArray();
        QVERIFY(!all.isEmpty());
        const QString title = all.first().toObject().value(u"title"_s).toString();
        // The first word of the top title serves as the installed product, so there is at least
        // one name that the list mentions. The next line makes sure that it is long enough to be
        // suggested.
        const QString product = title.section(u' ', 0, 0).toLower();
        QVERIFY2(product.size() >= 4, qPrintable(title));

        QTemporaryDir bin;
        QFile fake(bin.filePath(u"dpkg-query"_s));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        // The fake prints three packages with their states. The first is the product with -server
        // added, which has to be cut off again, and less is installed but too common a word to
        // suggest. The third has state rc, which dpkg gives to a removed package whose
        // configuration files remain.
        fake.write("#!/bin/sh\nprintf 'ii \\t%s-server\\nii \\tless\\nrc \\tnotinstalled\\n' '" +
                   product.toUtf8() + "'\n");
        // The file has to be closed before it is run, since Linux refuses to execute a file that
        // is open for writing. As a script it must be readable too, because the shell opens it by
        // name.
        fake.close();
        QVERIFY(fake.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        // PATH is changed in the test's own environment, from which prepare() copies it, and is
        // put back right after the run. It holds nothing but the given folder, so package tools
        // installed on the machine are not found. The fake still works, as its first line names
        // the shell by its full path.
        const auto suggest = [&](const QString& folder) {
            qputenv("PATH", folder.toUtf8());
            const Run run = program.run(service + QStringList{u"watch"_s, u"suggest"_s});
            qputenv("PATH", path);
            return run;
        };

        const Run suggested = suggest(bin.path());
        QCOMPARE(suggested.exitCode, 0);
        // A row is the name, a tab and the CVEs separated by commas. One row is expected although
        // three packages were printed, and its first CVE is the top one, from whose title the name
        // was taken.
        const QStringList rows = lines(suggested.out);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().section(u'\t', 0, 0), product);
        const QStringList ids = rows.first().section(u'\t', 1).split(u',');
        QCOMPARE(ids.first(), all.first().toObject().value(u"cve_id"_s).toString());
        // Nothing is added until asked, and nothing of it is kept.
        QCOMPARE(Preferences(program.configFile()).watchWords(), QStringList());
        QVERIFY(!program.preferences().contains("less"));

        // The only name that could be suggested is now watched, so the same database gives nothing
        // and the run fails. With an empty folder on PATH the message is another one, as there is
        // no database at all.
        QCOMPARE(program.run(service + QStringList{u"watch"_s, u"add"_s, product}).exitCode, 0);
        const Run watched = suggest(bin.path());
        QCOMPARE(watched.exitCode, CommandLine::exitFailed);
        QCOMPARE(watched.err, u"vexlo: nothing installed here is named on today's list\n"_s);

        QTemporaryDir empty;
        const Run none = suggest(empty.path());
        QCOMPARE(none.exitCode, CommandLine::exitFailed);
        QCOMPARE(none.err, u"vexlo: no package database to read here (dpkg, rpm, pacman or Flatpak)\n"_s);
        QCOMPARE(program.run({u"watch"_s, u"suggest"_s, u"now"_s}).exitCode, CommandLine::exitUsage);
    }

    // When nothing could be stored: exit 1, one line naming the CVE and why, the file as it was.
    void saveThatCannotBeStored_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("disk full") << u"full"_s << u"the disk is full"_s;
        QTest::newRow("disk full, no room for the lock either") << u"no room"_s << u"the disk is full"_s;
        QTest::newRow("a folder where vexlo.conf should be")
            << u"folder"_s << u"vexlo.conf can't be written"_s;
        QTest::newRow("a file where the config folder should be")
            << u"file"_s << u"vexlo.conf can't be written"_s;
    }

    void saveThatCannotBeStored()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        const Program program;
        const QStringList service{u"--service"_s, closedPortAddress()};
        // Sixty identifiers make the stored file 935 bytes long. Half of that, 467 bytes, is the
        // limit in the disk full case, so a new version of the file is cut in the middle of the
        // list.
        QByteArrayList saved;
        for (int i = 1; i <= 60; ++i)
            saved.append("CVE-2025-" + QByteArray::number(1000 + i));
        const QByteArray stored = "[General]\nsavedCVEs=" + saved.join(", ") + "\nappearance=dark\n";
        // The file whose content must survive the run. It is vexlo.conf itself unless one of the
        // cases below puts something else in the way.
        QString kept = program.configFile();
        QDir().mkpath(program.configHome());
        // A folder takes the place of vexlo.conf, with a file inside it. As the folder is not
        // empty, renaming a new file over it or removing it as an empty folder both fail.
        if (fault == u"folder"_s) {
            QDir().mkpath(program.configFile());
            kept = program.configFile() + u"/file"_s;
        } else if (fault == u"file"_s) {
            // The whole configuration folder is replaced by a file of the same name, so nothing
            // can be created below it.
            QDir(program.configHome()).removeRecursively();
            kept = program.configHome();
        }
        {
            QFile file(kept);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(stored);
        }

        // A limit of 0 lets no file hold any data, not even a lock file, and -1 in the last two
        // cases sets no limit, because there the obstacle is in the path.
        const Run run = program.run(service + QStringList{u"save"_s, u"cve-2025-1234"_s},
                                    fault == u"full"_s      ? stored.size() / 2
                                    : fault == u"no room"_s ? 0
                                                            : -1);
        QCOMPARE(run.exitCode, CommandLine::exitFailed);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err, u"vexlo: couldn't save CVE-2025-1234: "_s + reason + u"\n"_s);
        QFile file(kept);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The content must be the same to the last byte. Together with the next check, for names
        // that go on after vexlo.conf, this shows that a failed save neither damages the file nor
        // leaves a half-written one beside it.
        QCOMPARE(file.readAll(), stored);
        QCOMPARE(QDir(program.configHome()).entryList(QDir::Files | QDir::Hidden).filter(u"conf."_s),
                 QStringList());
    }

    // Titles and arguments that try to drive the terminal are printed inert, one CVE a line.
    void outsideTextIsInertOnTheTerminal()
    {
        SimProcess sim({u"--start"_s, u"2025-01-01T10:00:00Z"_s, u"--speed"_s, u"0"_s});
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        const QStringList hostile{
            u"Colour \x1b[31mred\x1b[0m"_s,
            u"Title \x1b]0;owned\x07 and clipboard \x1b]52;c;cm0gLXJmIH4=\x07"_s,
            u"Carriage\rreturn and back\bspace"_s,
            u"Bidi \u202Eevil\u202C and \u2066isolate\u2069 \u200Fmark"_s,
            u"Two\nlines and C1 \u009B31m"_s,
        };
        // The signal counts fall from 500 by one for each title, so the entries keep the order of
        // hostile. The checks of top[0] and top[4] below depend on that.
        QJsonArray items;
        for (qsizetype i = 0; i < hostile.size(); ++i)
            items.append(QJsonObject{{u"cve_id"_s, u"CVE-2025-%1"_s.arg(3000 + i)},
                                     {u"title"_s, hostile[i]},
                                     {u"signals_24h"_s, 500 - i}});
        const QByteArray pulse =
            QJsonDocument(QJsonObject{{u"as_of"_s, u"2025-01-01T10:00:00Z"_s}, {u"items"_s, items}})
                .toJson(QJsonDocument::Compact);
        QVERIFY(!sim.post(u"/_sim/fixture/pulse"_s, pulse).isNull());
        const Program program;
        const QStringList service{u"--service"_s, sim.url().toString()};

        // Tells whether a text holds no control characters (below U+0020, or U+007F to U+009F) and
        // no marks that change the writing direction. Newline and tab are allowed because the
        // program itself separates lines and columns with them.
        const auto inert = [](const QString& text) {
            for (const QChar ch : text) {
                const char16_t c = ch.unicode();
                if ((c < 0x20 && c != u'\n' && c != u'\t') || (c >= 0x7F && c <= 0x9F) || c == 0x200E ||
                    c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069))
                    return false;
            }
            return true;
        };
        const Run trending = program.run(service + QStringList{u"trending"_s});
        QCOMPARE(trending.exitCode, 0);
        // On failure the output is shown percent-encoded, so that the test's own report does not
        // send the control characters to the terminal.
        QVERIFY2(inert(trending.out), trending.out.toUtf8().toPercentEncoding(" \n").constData());
        const QStringList top = lines(trending.out);
        // Five CVEs give five lines, although one of the titles has a newline in it. A line too
        // many would mean that a title could pass itself off as another entry.
        QCOMPARE(top.size(), 5);
        // In a title the newline has become a blank and the C1 character is gone, leaving the
        // harmless rest, 31m. In the first title likewise only the escape character is missing and
        // the brackets stay.
        QVERIFY2(top[4].startsWith(u"5. CVE-2025-3004: Two lines and C1 31m ("_s), qPrintable(top[4]));
        QVERIFY2(top[0].contains(u"Colour [31mred[0m"_s), qPrintable(top[0]));

        const Run search = program.run(service + QStringList{u"search"_s, u"\x1b]0;zzqq\x07"_s});
        QCOMPARE(search.exitCode, CommandLine::exitFailed);
        QVERIFY(inert(search.err));
        // An argument repeated in a message is treated differently from a title: each control
        // character is replaced by U+FFFD, so the user can see that something was there.
        QCOMPARE(search.err, u"vexlo: nothing on today's list matches \uFFFD]0;zzqq\uFFFD\n"_s);
        const Run badID = program.run(service + QStringList{u"save"_s, u"\x1b[2Jcve"_s});
        QCOMPARE(badID.exitCode, CommandLine::exitUsage);
        QVERIFY(inert(badID.err));
    }

    // --output reaches its target as the shell's `>` would, and never replaces what it should
    // write through (a device, a FIFO, the file a link names) or may not write.
    void exportTargets_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error"); // %1: the --output given

        QTest::newRow("a new file") << u"new"_s << 0 << QString();
        QTest::newRow("a file replaced whole") << u"regular"_s << 0 << QString();
        QTest::newRow("a link: the file it names") << u"link"_s << 0 << QString();
        QTest::newRow("a dangling link: the file it names, created") << u"dangling"_s << 0 << QString();
        QTest::newRow("a FIFO, written through") << u"fifo"_s << 0 << QString();
        QTest::newRow("/dev/stdout, standard output itself") << u"/dev/stdout"_s << 0 << QString();
        QTest::newRow("a character device, written through") << u"device"_s << 0 << QString();
        QTest::newRow("a read-only file")
            << u"read-only"_s << 1 << u"vexlo: couldn't write %1: Permission denied\n"_s;
        QTest::newRow("/dev/full") << u"/dev/full"_s << 1
                                   << u"vexlo: couldn't write %1: No space left on device\n"_s;
        QTest::newRow("a folder") << u"folder/"_s << 1 << u"vexlo: couldn't write %1: Is a directory\n"_s;
    }

    void exportTargets()
    {
        QFETCH(QString, target);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        SimProcess sim(
            {u"--start"_s, QDateTime::currentDateTimeUtc().toString(Qt::ISODate), u"--speed"_s, u"0"_s});
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        const Program program;
        const QStringList exporting{u"--service"_s, sim.url().toString(), u"export"_s, u"--format"_s,
                                    u"csv"_s};
        // The same export to standard output is the reference for what has to arrive at each
        // target.
        const Run reference = program.run(exporting);
        QCOMPARE(reference.exitCode, 0);
        QVERIFY(reference.out.startsWith(u"rank,cve_id,"_s));

        const QString folder = program.path(u"out"_s);
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + u"/report.csv"_s;
        const QByteArray old = "what was there\n";
        // Puts known text into a file, so that the test can tell later whether it was replaced,
        // cut short or left alone.
        const auto writeOld = [&](const QString& path) {
            QFile f(path);
            return f.open(QIODevice::WriteOnly) && f.write(old) == old.size();
        };
        // A target that begins with a slash is used as it is, and the others stand for a situation
        // that is set up at report.csv in the folder. The folder/ case sets its own output below.
        QString output = target.startsWith(u'/') ? target : file;
        Program::Options options;
        QString written = file;           // where the document must land
        std::unique_ptr<QProcess> reader; // a FIFO's
        if (target == u"regular"_s) {
            QVERIFY(writeOld(file));
        } else if (target == u"link"_s || target == u"dangling"_s) {
            QVERIFY(QDir().mkpath(program.path(u"shared"_s)));
            written = program.path(u"shared/kev.csv"_s);
            if (target == u"link"_s)
                QVERIFY(writeOld(written));
            // The link is relative and so is resolved from the folder it lies in:
            // ../shared/kev.csv leads from out to shared. In the dangling case the folder exists
            // and the file does not, so the export has to create it there.
            QVERIFY(QFile::link(u"../shared/kev.csv"_s, file));
        } else if (target == u"fifo"_s) {
            // Opening a FIFO for writing waits until someone opens it for reading, so cat has to
            // be started before the export or the run would hang.
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0644), 0);
            reader = std::make_unique<QProcess>();
            reader->start(u"cat"_s, {file});
            QVERIFY(reader->waitForStarted());
        } else if (target == u"device"_s) {
            // Only a namespace of our own may mount /dev/null over a file.
            QVERIFY(writeOld(file));
            // The script gets the file as $0 and runs the program through "$@". The mount exists
            // only in the namespace of this run, so the test itself goes on seeing the old file
            // below it.
            options.wrapper = {u"unshare"_s,
                               u"-rm"_s,
                               u"sh"_s,
                               u"-c"_s,
                               u"mount --bind /dev/null \"$0\" || exit 99; exec \"$@\""_s,
                               file};
        } else if (target == u"read-only"_s) {
            QVERIFY(writeOld(file));
            // The folder is opened to everyone while the file is read-only. Replacing the file by
            // a rename would succeed here, so the refusal has to come from asking for the right to
            // write the file itself.
            QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                    QFileDevice::ReadOther));
            program.openToEveryone();
            // 0x7777 sets read, write and execute for each of Qt's four groups of permission bits:
            // owner, user, group and others.
            QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7777)));
            options.wrapper = asNobody();
        } else if (target == u"folder/"_s) {
            output = target;
        } else if (target.startsWith(u"/dev/"_s)) {
            options.wrapper = withPrivateDev(program.path(u"dev"_s));
        }

        const Run run = program.run(exporting + QStringList{u"--output"_s, output}, options);
        // The wrappers exit with 99 when a mount is not permitted, as in many containers. That
        // says nothing about the program, so the row is skipped.
        if (run.exitCode == 99)
            QSKIP("no private mount namespace here");
        QCOMPARE(run.err, error.isEmpty() ? QString() : error.arg(output));
        QCOMPARE(run.exitCode, exitCode);
        // Neither success nor failure may leave a temporary file beside the target, so this is
        // checked before the cases part.
        QCOMPARE(temporaryFiles(folder), QStringList());
        // An unreadable file gives a text that no expected content equals, so it cannot pass for
        // an empty one.
        const auto contents = [](const QString& path) {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
        };

        if (target == u"/dev/stdout"_s) {
            QCOMPARE(run.out, reference.out);
        } else if (target == u"fifo"_s) {
            // cat ends once the export has closed its end of the FIFO, and until then its output
            // may be incomplete.
            QVERIFY(reader->waitForFinished(10'000));
            QCOMPARE(QString::fromUtf8(reader->readAllStandardOutput()), reference.out);
            QVERIFY(QFileInfo(file).isFile() == false && QFileInfo::exists(file)); // still the FIFO
        } else if (target == u"device"_s) {
            // The bytes went to /dev/null; the file under the mount is untouched.
            QCOMPARE(contents(file), old);
        } else if (exitCode != 0) {
            // Where writing was refused, a file that was there must be as before. The rows for
            // /dev/full and the folder put no file there, so there is nothing to compare.
            if (QFileInfo::exists(file))
                QCOMPARE(contents(file), old);
        } else {
            QCOMPARE(QString::fromUtf8(contents(written)), reference.out);
            // The document went to the file the link names, and the link itself must still be a
            // link and not a regular file put in its place.
            if (written != file)
                QVERIFY(QFileInfo(file).isSymLink());
        }
    }

    // A write ended from outside (a signal mid-write, kill -9) leaves no complete-looking file
    // beside the target: the signal's is removed at once, a killed one's at the next export.
    void interruptedExportLeavesNoTemporaryFile()
    {
        SimProcess sim(
            {u"--start"_s, QDateTime::currentDateTimeUtc().toString(Qt::ISODate), u"--speed"_s, u"0"_s});
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        const Program program;
        const QStringList exporting{u"--service"_s, sim.url().toString(), u"export"_s, u"--format"_s,
                                    u"csv"_s};
        QCOMPARE(program.run(exporting).exitCode, 0); // the list is kept, so the next runs fetch nothing

        const QString folder = program.path(u"out"_s);
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + u"/report.csv"_s;
        // What kill -9 leaves behind, one a writer still holds, and a user's file of a like name.
        const QStringList left{u".report.csv.vexlo-Ab12Cd"_s, u".other.md.vexlo-000000"_s,
                               u".held.vexlo-zzzzzz"_s, u"notes.backup"_s};
        for (const QString& name : left) {
            QFile f(folder + u'/' + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("rank,cve_id\n1,CVE-2025-0001\n");
        }
        QFile held(folder + u"/.held.vexlo-zzzzzz"_s);
        QVERIFY(held.open(QIODevice::ReadOnly));
        // A writer keeps its temporary file locked, and the lock tells a file still in use from an
        // abandoned one. It belongs to this open file and lasts until held is destroyed at the end
        // of the test.
        QCOMPARE(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);

        // The document is longer than 1000 bytes, so SIGXFSZ arrives in the middle of the write.
        // The check at the end, that the finished file is larger than that, keeps this assumption
        // honest.
        const Run killed =
            program.run(exporting + QStringList{u"--output"_s, file},
                        Program::Options{.fileSizeLimit = 1000, .killedPastTheLimit = true, .wrapper = {}});
        // finish() gives -1 for a run ended by a signal, which shows that the signal did end the
        // program and that it did not just report a failed write.
        QCOMPARE(killed.exitCode, -1);
        QVERIFY(!QFileInfo::exists(file));
        // The interrupted run has removed its own temporary file as well as the two abandoned
        // ones. If its own had stayed, a third name would be listed.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{u".held.vexlo-zzzzzz"_s, u"notes.backup"_s}));

        QCOMPARE(program.run(exporting + QStringList{u"--output"_s, file}).exitCode, 0);
        QVERIFY(QFileInfo(file).size() > 1000);
    }

    // Standard output that takes nothing (a full disk, /dev/full, a closed descriptor) is a failure.
    void standardOutputThatFails_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("standardOutput");
        QTest::addColumn<QString>("reason");
        const QStringList exportCSV{u"export"_s, u"--format"_s, u"csv"_s};
        QTest::newRow("export to /dev/full") << exportCSV << u"/dev/full"_s << u"No space left on device"_s;
        QTest::newRow("trending to /dev/full")
            << QStringList{u"trending"_s} << u"/dev/full"_s << u"No space left on device"_s;
        QTest::newRow("search to /dev/full")
            << QStringList{u"search"_s, u"CVE-"_s} << u"/dev/full"_s << u"No space left on device"_s;
        QTest::newRow("help to /dev/full")
            << QStringList{u"--help"_s} << u"/dev/full"_s << u"No space left on device"_s;
        QTest::newRow("export to a closed descriptor")
            << exportCSV << u"closed"_s << u"Bad file descriptor"_s;
        QTest::newRow("help to a closed descriptor")
            << QStringList{u"--help"_s} << u"closed"_s << u"Bad file descriptor"_s;
        QTest::newRow("export to a full disk") << exportCSV << u"full disk"_s << u"File too large"_s;
    }

    void standardOutputThatFails()
    {
        QFETCH(QStringList, command);
        QFETCH(QString, standardOutput);
        QFETCH(QString, reason);
        SimProcess sim(
            {u"--start"_s, QDateTime::currentDateTimeUtc().toString(Qt::ISODate), u"--speed"_s, u"0"_s});
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        const Program program;
        const QStringList service{u"--service"_s, sim.url().toString()};
        // A first run keeps a list, so the commands below have something to print.
        QCOMPARE(program.run(service + QStringList{u"trending"_s}).exitCode, 0);

        const QString cut = program.path(u"cut.csv"_s);
        // Only standard output is redirected. The error stream stays with the test, so the message
        // can still be read there.
        QString redirect = u"> /dev/full"_s;
        if (standardOutput == u"closed"_s)
            redirect = u">&-"_s;
        else if (standardOutput == u"full disk"_s) // 4 KiB: the document is cut mid-row
            redirect = u"> \"$0\""_s;
        // The shell ignores SIGXFSZ before it becomes the program, and ignored signals stay
        // ignored across exec. The write past the limit then fails with File too large instead of
        // killing the program. The redirection is appended to the script's text, and the path of
        // the cut file is its $0.
        const Program::Options options{
            .fileSizeLimit = -1,
            .killedPastTheLimit = false,
            .wrapper = {u"sh"_s, u"-c"_s, u"trap '' XFSZ; ulimit -f 4 && exec \"$@\" "_s + redirect, cut}};
        const Run run = program.run(service + command, options);
        QCOMPARE(run.err, u"vexlo: couldn't write to standard output: "_s + reason + u'\n');
        QCOMPARE(run.exitCode, CommandLine::exitFailed);
    }

    // A kept list dated in the future is not taken as fresh: the service is asked again.
    void futureListIsFetchedAgain()
    {
        SimProcess sim({u"--start"_s, u"2025-01-01T10:00:00Z"_s, u"--speed"_s, u"0"_s});
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        const Program program;
        const QStringList service{u"--service"_s, sim.url().toString()};
        // No run has been made in this home yet, so the cache folder has to be created before a
        // snapshot can be placed in it.
        QDir().mkpath(QFileInfo(program.snapshotFile(u"pulse.json"_s)).path());
        QFile future(program.snapshotFile(u"pulse.json"_s));
        QVERIFY(future.open(QIODevice::WriteOnly));
        // The snapshot is readable and valid in all but its date. Its one CVE is not on the
        // simulator's list, so its absence from the output shows that the kept list was not used.
        future.write(
            R"({"as_of":"2035-01-01T00:00:00Z","items":[{"cve_id":"CVE-2099-0001","signals_24h":5}]})");
        future.close();

        const int before = pulseRequests(sim);
        const Run trending = program.run(service + QStringList{u"trending"_s});
        QCOMPARE(trending.exitCode, 0);
        QCOMPARE(pulseRequests(sim), before + 1);
        QVERIFY2(!trending.out.contains(u"CVE-2099-0001"_s), qPrintable(trending.out));
    }

    // What changed, read from a history kept on the device: no service is asked.
    void changesFromTheHistoryKept()
    {
        using namespace std::chrono_literals;
        const Program program;
        // Rounded down to the hour, so the times stored are whole hours and the spans asked for
        // later have clear edges.
        const Time now = Time(std::chrono::floor<std::chrono::hours>(std::chrono::system_clock::now()));
        {
            // The store takes its clock from the function given, so now is the same for every
            // record. The braces end its life before the program opens the same file.
            HistoryStore store(program.historyFile(), [now] { return now; });
            // From 30 hours ago up to now, both included, makes 31 lists one hour apart. The three
            // CVEs are in all of them with equal signals. The only difference is that the second
            // is marked as known exploited from three hours ago on.
            for (Time hour = now - 30h; hour <= now; hour += 1h) {
                QJsonArray items;
                for (int n = 1; n <= 3; ++n)
                    items.append(QJsonObject{{u"cve_id"_s, u"CVE-2025-000%1"_s.arg(n)},
                                             {u"title"_s, u"Flaw %1"_s.arg(n)},
                                             {u"in_kev"_s, n == 2 && hour >= now - 3h},
                                             {u"signals_24h"_s, 10}});
                const QByteArray json =
                    QJsonDocument(
                        QJsonObject{
                            {u"as_of"_s,
                             QDateTime::fromSecsSinceEpoch(
                                 std::chrono::floor<std::chrono::seconds>(hour).time_since_epoch().count(),
                                 Qt::UTC)
                                 .toString(Qt::ISODate)},
                            {u"items"_s, items}})
                        .toJson();
                // The list goes through the same decoding as an answer from the service, with the
                // hour as the time it was received. Without a board, merge() makes the entries
                // from the pulse alone.
                const Pulse pulse = Pulse::decode(json, hour).value();
                QCOMPARE(store.record(pulse, TrendingCVE::merge(&pulse, nullptr)),
                         HistoryStore::Outcome::recorded);
            }
        }
        const QStringList service{u"--service"_s, closedPortAddress()};
        // The mark appeared three hours ago, so a span of 12 hours has exactly one change in it.
        // The span of 2 hours further down begins after it and has none.
        const Run json =
            program.run(service + QStringList{u"changes"_s, u"--hours"_s, u"12"_s, u"--format"_s, u"json"_s});
        QCOMPARE(json.exitCode, 0);
        const QJsonObject document = QJsonDocument::fromJson(json.out.toUtf8()).object();
        QCOMPARE(document.value(u"kind"_s).toString(), u"changes"_s);
        const QJsonArray changes = document.value(u"changes"_s).toArray();
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes[0].toObject().value(u"change"_s).toString(), u"known_exploited"_s);
        QCOMPARE(changes[0].toObject().value(u"cve_id"_s).toString(), u"CVE-2025-0002"_s);

        const Run text = program.run(service + QStringList{u"changes"_s, u"--hours"_s, u"12"_s});
        QCOMPARE(text.exitCode, 0);
        // The line begins with a time that depends on the clock, so only its end is compared.
        QVERIFY2(text.out.endsWith(u"  CVE-2025-0002 is now known exploited\n"_s), qPrintable(text.out));

        // Nothing in the span: an empty list, and still exit 0.
        const Run none =
            program.run(service + QStringList{u"changes"_s, u"--hours"_s, u"2"_s, u"--format=json"_s});
        QCOMPARE(none.exitCode, 0);
        QVERIFY(QJsonDocument::fromJson(none.out.toUtf8()).object().value(u"changes"_s).toArray().isEmpty());

        const Run both = program.run(
            service + QStringList{u"changes"_s, u"--since"_s, u"2025-01-08"_s, u"--hours"_s, u"2"_s});
        QCOMPARE(both.exitCode, CommandLine::exitUsage);
        // Demo mode is refused with a message of its own even though this home does have a stored
        // history, so the content of the store cannot slip into a demo.
        const Run demo = program.run({u"--demo"_s, u"changes"_s});
        QCOMPARE(demo.exitCode, CommandLine::exitFailed);
        QCOMPARE(demo.err, u"vexlo: demo mode keeps no history\n"_s);
    }

    // Demo content needs no service at all; the address given is a closed loopback port. It is
    // not the user's history: nothing is kept and nothing is read.
    void demoModeWithoutTheService()
    {
        const Program program;
        const Run run = program.run({u"--service"_s, closedPortAddress(), u"-VexloDemo"_s, u"YES"_s,
                                     u"trending"_s, u"--count"_s, u"2"_s});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(lines(run.out).size(), 2);
        // The run before this one showed demo entries. Nothing of them may have been written, and
        // the last check makes sure that not even an empty store was created.
        const Run history = program.run({u"--demo"_s, u"history"_s, u"CVE-2025-1234"_s});
        QCOMPARE(history.exitCode, CommandLine::exitFailed);
        QCOMPARE(history.err, u"vexlo: demo mode keeps no history\n"_s);
        QVERIFY(!QFile::exists(program.historyFile()));
    }
};

// The test itself needs no window system, only an event loop for its processes and sockets. The
// program under test starts as a process of its own with its own platform setting.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"

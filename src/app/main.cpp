// The command line and the bus-started service: the composition root of the program users type.
// It loads no display library; a window launch becomes the window program, and the service
// starts that program when something asks to see the window.

#include "app/composition.h"
#include "app/processmemory.h"
#include "app/servicesession.h"
#include "app/windowprogram.h"
#include "language/language.h"
#include "service/atomicfile.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QEventLoop>
#include <QProcess>
#include <QTextStream>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

int serveBus(Composition& composition, AppModel& model, const CommandLine::Invocation& invocation)
{
    Desktop& desktop = composition.desktop();
    ServiceSession session(model, composition.clock(), std::chrono::seconds(60),
                           [] { QCoreApplication::quit(); });
    // The window program comes up where the model stands and takes the bus name over; this
    // process ends once it has. The call that asked is answered first.
    const QStringList options = CommandLine::windowOptions(invocation);
    desktop.setPresenter([&model, options] {
        QTimer::singleShot(0, &model, [&model, options] {
            const QString program = WindowProgram::path();
            if (program.isEmpty() ||
                !QProcess::startDetached(program, WindowProgram::resumeArguments(model, options)))
                //: %1 is a program's file name
                QTextStream(stderr) << "vexlo: "
                                    << Tr::tr("%1 could not be started").arg(WindowProgram::fileName())
                                    << '\n';
        });
    });
    desktop.setCallObserver([&session] { session.noteActivity(); });
    const int status = QCoreApplication::exec();
    desktop.setPresenter({});
    desktop.setCallObserver({});
    return status;
}

// A notification server hands a click on a button only to the process that posted it, while it
// lives: a check stays a while for the alerts it posted, and ends once they are all answered or
// closed.
constexpr std::chrono::minutes responseWait{10};

void awaitResponses(NotificationCenter& notifications, Clock& clock)
{
    if (notifications.awaitingResponses() == 0)
        return;
    const Time deadline = clock.now() + responseWait;
    QEventLoop loop;
    const std::unique_ptr<Clock::Timer> timer =
        clock.startRepeating(std::chrono::seconds(1), std::chrono::milliseconds(200), [&] {
            if (notifications.awaitingResponses() == 0 || clock.now() >= deadline)
                loop.quit();
        });
    loop.exec();
}

// `check --repeat`, where no user manager runs the timer: a check now and every half hour after,
// until no alert rule is on. Due times are wall-clock times looked at every minute, so a check
// that fell due while the machine slept runs soon after it wakes.
int repeatChecks(Composition& composition, AppModel& model)
{
    Clock& clock = composition.clock();
    Preferences& preferences = composition.preferences();
    preferences.watch();
    QObject::connect(&preferences, &Preferences::changed, &model, [&model] {
        if (!model.anyAlertOn())
            QCoreApplication::exit(CommandLine::exitOK);
    });
    std::optional<Time> due = clock.now();
    bool running = false;
    const auto tick = [&] {
        if (running || !due || clock.now() < *due)
            return;
        running = true;
        QCoro::connect(model.backgroundCheck(), &model, [&](AppModel::CheckOutcome outcome) {
            running = false;
            // Consent withdrawn or nothing left that could fire: the schedule has ended.
            if (!model.anyAlertOn() || (outcome == AppModel::CheckOutcome::ran && !model.canAlert())) {
                QCoreApplication::exit(CommandLine::exitOK);
                return;
            }
            due = clock.now() + toDuration(AppModel::backgroundRefreshDelay);
        });
    };
    const std::unique_ptr<Clock::Timer> timer =
        clock.startRepeating(std::chrono::minutes(1), std::chrono::seconds(10), tick);
    QTimer::singleShot(0, &model, tick);
    return QCoreApplication::exec();
}

// Started with standard input, output or error closed (`>&-`), the next file the program opens
// would take that descriptor, and what is printed would land in the history or a snapshot. The
// gap is filled with /dev/null opened for reading only, so that printing still fails as it should.
void fillClosedStandardDescriptors()
{
#ifdef Q_OS_UNIX
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int opened = ::open("/dev/null", O_RDONLY);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
#endif
}

} // namespace

int main(int argc, char* argv[])
{
    ProcessMemory::returnLargeBlocks();
    fillClosedStandardDescriptors();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // The application comes first: the help and the usage errors are in the user's language.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(u"vexlo"_s);
    QCoreApplication::setApplicationVersion(VexloClient::bundleVersion());
    Language::install();

    const std::variant<Launch, int> read = Launch::read(arguments);
    if (const int* code = std::get_if<int>(&read))
        return *code;
    const Launch& launch = std::get<Launch>(read);

    const bool busService = launch.invocation.busService;
    const bool windowLaunch = CommandLine::showsWindow(launch.invocation.subcommand) && !busService;
    const std::optional<QUrl> service = Composition::chooseService(launch.invocation);
    if (!service)
        return CommandLine::exitUsage;
    if (windowLaunch) {
        {
            Composition composition(*service, launch.invocation.launch,
                                    Desktop::Options{.preferencesFile = Preferences::defaultFilePath(),
                                                     .commandProgram = WindowProgram::commandPath()});
            if (const std::optional<int> handed =
                    composition.desktop().handToRunningInstance(launch.invocation))
                return *handed;
        }
        // The window program reads the same arguments again.
        const QString problem = WindowProgram::replaceProcess(arguments.mid(1));
        QTextStream(stderr) << "vexlo: " << problem << '\n';
        return CommandLine::exitFailed;
    }
    Composition composition(*service, launch.invocation.launch,
                            Desktop::Options{.window = busService,
                                             .service = busService,
                                             .preferencesFile = Preferences::defaultFilePath(),
                                             .commandProgram = WindowProgram::commandPath()});
    if (const std::optional<int> handedOver = composition.desktop().handOver(launch.invocation))
        return *handedOver;
    // The running instance takes in what a command line or a hand edit wrote meanwhile.
    if (busService)
        composition.preferences().watch();
    // Nobody can be asked anything here: the notification permission is the window's question.
    AppModel& model = composition.startModel(false);
    if (busService)
        return serveBus(composition, model, launch.invocation);

    const bool check = launch.invocation.subcommand == CommandLine::Subcommand::check;
    if (check) {
        // A click on Open starts the window (or hands the CVE to the one running) on this service.
        const QString address = composition.service().toString();
        composition.delegate()->setOpener([address](const QString& id) {
            QProcess::startDetached(WindowProgram::commandPath(), {u"--service"_s, address, u"open"_s, id});
        });
    }
    if (check && launch.invocation.repeat)
        return repeatChecks(composition, model);

    // Ctrl+C in the middle of `export --output` leaves no temporary file beside the target.
    AtomicFile::removeTemporaryOnSignals();
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int status =
        QCoro::waitFor(CommandLine::run(launch.invocation, model, composition.clock().now(), out, err));
    if (check)
        awaitResponses(composition.desktop().notifications(), composition.clock());
    return status;
}

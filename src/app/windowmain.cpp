// The window program: the composition root of a process that shows the window. `vexlo` becomes
// this program for a window launch; a bus-started service starts it to take its place.

#include "app/composition.h"
#include "app/processmemory.h"
#include "app/windowprogram.h"
#include "integrations/macupdates.h"
#include "integrations/macupdatescheck.h"
#include "language/language.h"
#include "platform/desktopwindow.h"
#include "screens/qml/consentmodel.h"
#include "screens/qml/urlopener.h"
#include "screens/qml/window.h"

#include <QGuiApplication>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The window asks, as a sheet, while it is on screen; a window not shown cannot.
QCoro::Task<std::optional<bool>> askInWindow(WindowSession* session)
{
    WindowHost* host = session->host();
    if (!host || !session->isOpen())
        co_return std::nullopt;
    co_return co_await host->consent().ask();
}

// Everything the window adds to the process, from the page it opens on to the end of its loop.
int showWindow(Composition& composition, AppModel& model, const Launch& launch, DesktopWindow& desktopWindow)
{
    QTextStream err(stderr);
    const int prepared = CommandLine::prepareWindow(launch.invocation, model, err);
    if (prepared != CommandLine::exitOK)
        return prepared;

    Desktop& desktop = composition.desktop();
    Clock& clock = composition.clock();
    DesktopUrlOpener opener;
    MacUpdates updates(
        composition.service(), composition.network(), composition.preferences(),
        [&clock] { return clock.now(); }, [&opener](const QUrl& url) { opener.open(url); });
    MacUpdatesCheck updateCheck(updates);
    WindowSession session(model, &updateCheck, opener, clock,
                          WindowSession::Options{.notifications = &desktop.notifications(),
                                                 .service = launch.invocation.busService,
                                                 .appearance = desktopWindow.appearance()});
    desktop.setPresenter([&session] { session.present(); });
    desktopWindow.setConsentPrompt([&session] { return askInWindow(&session); });
    QObject::connect(&session, &WindowSession::windowShownChanged, &session,
                     [&desktop](bool shown) { desktop.setWindowShown(shown); });
    desktop.setCallObserver([&session] { session.noteActivity(); });
    int status = CommandLine::exitFailed;
    if (launch.invocation.busService || session.present())
        status = QCoreApplication::exec();
    desktop.setPresenter({});
    desktopWindow.setConsentPrompt({});
    desktop.setCallObserver({});
    desktop.setWindowShown(false);
    return status;
}

// The arguments are read before the display is opened, so that help and a usage error need none;
// a core application of its own carries the user's language for those texts meanwhile.
std::variant<Launch, int> readArguments(int argc, char* argv[])
{
    int readerArgc = argc;
    const QCoreApplication reader(readerArgc, argv);
    Language::install();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    std::variant<Launch, int> read = Launch::read(arguments, CommandLine::Program::window);
    if (const Launch* launch = std::get_if<Launch>(&read);
        launch && !CommandLine::showsWindow(launch->invocation.subcommand)) {
        QTextStream err(stderr);
        //: %1 is this program's file name; vexlo is the command to run instead
        return CommandLine::usageError(
            err, Tr::tr("%1 only shows the window; run vexlo").arg(WindowProgram::fileName()));
    }
    return read;
}

} // namespace

int main(int argc, char* argv[])
{
    ProcessMemory::returnLargeBlocks();
    const std::variant<Launch, int> read = readArguments(argc, argv);
    if (const int* code = std::get_if<int>(&read))
        return *code;
    const Launch& launch = std::get<Launch>(read);

    const std::unique_ptr<QGuiApplication> application = DesktopWindow::createApplication(argc, argv);
    QCoreApplication::setApplicationName(u"vexlo"_s);
    QCoreApplication::setApplicationVersion(VexloClient::bundleVersion());
    Language::install();

    const std::optional<QUrl> service = Composition::chooseService(launch.invocation);
    if (!service)
        return CommandLine::exitUsage;
    Composition composition(*service, launch.invocation.launch,
                            Desktop::Options{.window = true,
                                             .service = launch.invocation.busService,
                                             .replaces = launch.invocation.replacesService,
                                             .preferencesFile = Preferences::defaultFilePath(),
                                             .commandProgram = WindowProgram::commandPath()});
    if (const std::optional<int> handedOver = composition.desktop().handOver(launch.invocation))
        return *handedOver;
    // The running instance takes in what a command line or a hand edit wrote meanwhile.
    composition.preferences().watch();
    AppModel& model = composition.startModel(true);
    const std::unique_ptr<DesktopWindow> desktopWindow = DesktopWindow::attach(composition.desktop(), model);
    if (launch.invocation.resumedSearch)
        model.setSearchText(*launch.invocation.resumedSearch);
    return showWindow(composition, model, launch, *desktopWindow);
}

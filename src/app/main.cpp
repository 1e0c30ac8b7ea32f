// The composition root: builds every object the process needs, wires the ports, loads the demo
// when asked and hands over to the command line or the window.

#include "alerts/notificationcenter.h"
#include "alerts/searchindex.h"
#include "history/historyrecorder.h"
#include "integrations/commandline.h"
#include "integrations/macupdates.h"
#include "model/appdelegate.h"
#include "model/appmodel.h"
#include "model/backgroundscheduler.h"
#include "model/clock.h"
#include "model/widgetcenter.h"
#include "platform/desktop.h"
#include "screens/links.h"
#include "service/preferences.h"
#include "service/snapshotstore.h"
#include "service/vexloclient.h"
#include "vexloconfig.h"

#include <cstdio>
#include <memory>
#include <QCoreApplication>
#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QTextStream>

#if __has_include("screens/qml/window.h") && defined(VEXLO_HAVE_WINDOW)
#include "integrations/macupdatescheck.h"
#include "screens/qml/urlopener.h"
#include "screens/qml/window.h"

#include <QApplication>
#define VEXLO_WINDOW 1
#else
#define VEXLO_WINDOW 0
#endif

using namespace Qt::StringLiterals;

namespace {

int usageError(const QString& message)
{
    QTextStream err(stderr);
    return CommandLine::usageError(err, message);
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    // The bus starts the application for a search or a call: no window until one is asked for.
    const bool busService = Desktop::takeServiceOption(arguments);
    const CommandLine::Parsed parsed = CommandLine::parse(Desktop::launchArguments(arguments));
    if (!parsed.invocation)
        return usageError(parsed.error);
    const CommandLine::Invocation& invocation = *parsed.invocation;
    if (invocation.subcommand == CommandLine::Subcommand::help) {
        QTextStream(stdout) << CommandLine::usage();
        return CommandLine::exitOK;
    }

    const bool window = CommandLine::showsWindow(invocation.subcommand);
#if !VEXLO_WINDOW
    if (window) {
        QTextStream(stderr) << "vexlo: the window is not built in this configuration\n";
        return CommandLine::exitFailed;
    }
#endif

    // Subcommands never need the display; only the window gets a widget application.
    std::unique_ptr<QCoreApplication> application;
#if VEXLO_WINDOW
    if (window) {
        application = std::make_unique<QApplication>(argc, argv);
        // The Wayland app id: how the shell ties the window to its desktop entry and icon.
        QGuiApplication::setDesktopFileName(u"io.vexlo.Vexlo"_s);
    }
#endif
    if (!application)
        application = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(u"vexlo"_s);
    QCoreApplication::setApplicationVersion(VexloClient::bundleVersion());

    const ServiceAddress::Choice service =
        ServiceAddress::choose(invocation.service, qEnvironmentVariable("VEXLO_SERVICE_URL"),
                               QString::fromUtf8(VEXLO_DEFAULT_SERVICE_URL));
    if (!service.url)
        return usageError(service.problem);
    // Logos and the site's pages come from the service actually in use, never the build default.
    Links::configure(*service.url);

    SystemClock clock;
    const auto now = [&clock] { return clock.now(); };
    QNetworkAccessManager network;
    VexloClient client(*service.url, network, VexloClient::bundleVersion(), now);
    Preferences preferences(Preferences::defaultFilePath(), QCoreApplication::arguments());
    const SnapshotStore store = SnapshotStore::standard();
    store.removeStaleTemporaryFiles();

    // The desktop's side of each port; a window launch while another instance runs ends here.
    std::unique_ptr<Desktop> desktop =
        Desktop::create(clock, Desktop::Options{.window = window,
                                                .service = busService,
                                                .preferencesFile = Preferences::defaultFilePath()});
    if (const std::optional<int> handedOver = desktop->handOver(invocation))
        return *handedOver;
    // The running instance takes in what a command line or a hand edit wrote meanwhile.
    if (window)
        preferences.watch();
    NotificationCenter& notifications = desktop->notifications();
    SearchIndex& searchIndex = desktop->searchIndex();
    BackgroundScheduler& scheduler = desktop->scheduler();
    WidgetCenter& widgets = desktop->widgets();

    // Demo content is not the user's history: a demo run never opens the store.
    std::optional<HistoryRecorder> history;
    if (!preferences.demoMode())
        history.emplace(HistoryStore::defaultFilePath(), now);

    // Only a window run may ask the user anything (the notification permission).
    AppModel model(AppModel::Collaborators{client, store, preferences, clock, notifications, searchIndex,
                                           scheduler, widgets, std::nullopt, window,
                                           history ? &*history : nullptr});
    model.loadDemoContent();
    auto delegate = std::make_unique<AppDelegate>(model);
    delegate->didFinishLaunching(notifications);
    desktop->attach(model);

#if VEXLO_WINDOW
    DesktopUrlOpener opener;
    MacUpdates updates(*service.url, network, preferences, now,
                       [&opener](const QUrl& url) { opener.open(url); });
    MacUpdatesCheck updateCheck(updates);
#endif

    QTextStream out(stdout);
    QTextStream err(stderr);
    int status = CommandLine::exitOK;
    if (!window) {
        status = QCoro::waitFor(CommandLine::run(invocation, model, clock.now(), out, err));
    } else {
#if VEXLO_WINDOW
        status = CommandLine::prepareWindow(invocation, model, err);
        if (status == CommandLine::exitOK) {
            WindowSession session(
                model, &updateCheck, opener, clock,
                WindowSession::Options{.notifications = &notifications, .service = busService});
            desktop->setPresenter([&session] { session.present(); });
            QObject::connect(&session, &WindowSession::windowShownChanged, &session,
                             [&desktop](bool shown) { desktop->setWindowShown(shown); });
            desktop->setCallObserver([&session] { session.noteActivity(); });
            if (busService || session.present())
                status = application->exec();
            else
                status = CommandLine::exitFailed;
            desktop->setPresenter({});
            desktop->setCallObserver({});
            desktop->setWindowShown(false);
        }
#endif
    }
    // The desktop's bus objects and tray refer to the model, so they go first; the delegate
    // detaches from the desktop's notification centre before that. The model's destructor no
    // longer reaches its ports.
    delegate.reset();
    desktop.reset();
    return status;
}

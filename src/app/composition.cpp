#include "app/composition.h"

#include "screens/links.h"
#include "vexloconfig.h"

#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

int usageError(const QString& message)
{
    QTextStream err(stderr);
    return CommandLine::usageError(err, message);
}

} // namespace

std::variant<Launch, int> Launch::read(const QStringList& arguments, CommandLine::Program program)
{
    const CommandLine::Parsed parsed = CommandLine::parse(arguments, program);
    if (!parsed.invocation)
        return usageError(parsed.error);
    if (parsed.invocation->subcommand == CommandLine::Subcommand::help) {
        QTextStream out(stdout);
        QTextStream err(stderr);
        return CommandLine::print(out, err, CommandLine::usage());
    }
    if (parsed.invocation->subcommand == CommandLine::Subcommand::version) {
        QTextStream(stdout) << "vexlo " << VexloClient::bundleVersion() << '\n';
        return CommandLine::exitOK;
    }
    return Launch{*parsed.invocation};
}

std::optional<QUrl> Composition::chooseService(const CommandLine::Invocation& invocation)
{
    const ServiceAddress::Choice service =
        ServiceAddress::choose(invocation.service, qEnvironmentVariable("VEXLO_SERVICE_URL"),
                               QString::fromUtf8(VEXLO_DEFAULT_SERVICE_URL));
    if (!service.url) {
        usageError(service.problem);
        return std::nullopt;
    }
    return service.url;
}

Composition::Composition(const QUrl& service, const LaunchOverrides& launch, Desktop::Options options)
    : m_service(service),
      m_client(m_service, m_network, VexloClient::bundleVersion(), [this] { return m_clock.now(); }),
      m_preferences(Preferences::defaultFilePath(), launch), m_store(SnapshotStore::standard())
{
    // Logos and the site's pages come from the service actually in use, never the build default.
    Links::configure(m_service);
    m_store.removeStaleTemporaryFiles();
    // The desktop's side of each port; a window launch while another instance runs ends at
    // its hand-over.
    m_desktop = Desktop::create(m_clock, std::move(options));
}

AppModel& Composition::startModel(bool interactive)
{
    // Demo content is not the user's history: a demo run never opens the store.
    if (!m_preferences.demoMode())
        m_history.emplace(HistoryStore::defaultFilePath(), [this] { return m_clock.now(); });
    m_model = std::make_unique<AppModel>(AppModel::Collaborators{
        m_client, m_store, m_preferences, m_clock, m_desktop->notifications(), m_desktop->searchIndex(),
        m_desktop->scheduler(), m_desktop->widgets(), std::nullopt, interactive,
        m_history ? &*m_history : nullptr, StateFile(), &m_desktop->alertSchedule(),
        // A service on this machine is reached offline and costs no data.
        ServiceAddress::isLoopback(m_service) ? nullptr : &m_networkStatus});
    m_model->loadDemoContent();
    m_delegate = std::make_unique<AppDelegate>(*m_model);
    m_delegate->didFinishLaunching(m_desktop->notifications());
    m_desktop->attach(*m_model);
    return *m_model;
}

Composition::~Composition()
{
    // The desktop's bus objects and tray refer to the model, so they go first; the delegate
    // detaches from the desktop's notification centre before that. The model's destructor no
    // longer reaches its ports.
    m_delegate.reset();
    m_desktop.reset();
}

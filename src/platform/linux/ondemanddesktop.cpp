#include "platform/linux/ondemanddesktop.h"

#include "integrations/commandline.h"
#include "model/clock.h"
#include "platform/linux/disksearchindex.h"
#include "platform/linux/signalwidgetcenter.h"

#include <dlfcn.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The bus module's file name, beside the window program.
const QString moduleFileName = u"vexlo-bus.so"_s;
} // namespace

std::unique_ptr<Desktop> Desktop::create(Clock& clock, Options options)
{
    return std::make_unique<OnDemandDesktop>(clock, std::move(options), OnDemandDesktop::defaultModulePath());
}

// Until the bus part is loaded, the delegate is kept here and nothing is delivered or awaited.
class OnDemandDesktop::Notifications final : public NotificationCenter
{
public:
    explicit Notifications(OnDemandDesktop& desktop) : m_desktop(desktop) {}

    Service service() const override { return m_loaded ? m_loaded->service() : Service::available; }
    QCoro::Task<AuthorizationStatus> authorizationStatus() override { return center().authorizationStatus(); }
    QCoro::Task<> requestAuthorization(AuthorizationOptions options) override
    {
        return center().requestAuthorization(options);
    }
    QCoro::Task<> openSettings() override { return center().openSettings(); }
    QCoro::Task<bool> add(Request request) override { return center().add(std::move(request)); }
    void setDelegate(Delegate* delegate) override
    {
        m_delegate = delegate;
        if (m_loaded)
            m_loaded->setDelegate(delegate);
    }
    qsizetype awaitingResponses() const override { return m_loaded ? m_loaded->awaitingResponses() : 0; }

    // Told once the bus part is loaded (null when it could not be): its centre takes the
    // delegate at once, as a response may come before anything is asked of it.
    void loaded(Desktop* bus)
    {
        m_loaded = bus ? &bus->notifications() : &m_none;
        m_loaded->setDelegate(m_delegate);
    }

    NotificationCenter& center()
    {
        if (!m_loaded)
            m_desktop.bus();
        return *m_loaded;
    }

private:
    OnDemandDesktop& m_desktop;
    NotificationCenter* m_loaded = nullptr;
    Delegate* m_delegate = nullptr;
    NullNotificationCenter m_none;
};

class OnDemandDesktop::Schedule final : public AlertSchedule
{
public:
    explicit Schedule(OnDemandDesktop& desktop) : m_desktop(desktop) {}

    Kind apply(bool wanted) override { return schedule().apply(wanted); }
    Kind current() const override { return schedule().current(); }

private:
    AlertSchedule& schedule() const
    {
        Desktop* bus = m_desktop.bus();
        return bus ? bus->alertSchedule() : m_none;
    }

    OnDemandDesktop& m_desktop;
    mutable NullAlertSchedule m_none;
};

OnDemandDesktop::OnDemandDesktop(Clock& clock, Options options, QString module)
    : m_clock(clock), m_options(std::move(options)), m_module(std::move(module)),
      m_notifications(std::make_unique<Notifications>(*this)), m_schedule(std::make_unique<Schedule>(*this))
{
    // A process that serves the bus answers searches from the bus part's own index.
    if (m_options.window || m_options.service || m_options.replaces)
        bus();
    if (!m_bus) {
        m_searchIndex = std::make_unique<DiskSearchIndex>(DiskSearchIndex::defaultFilePath(),
                                                          [&clock] { return clock.now(); });
        m_widgets = std::make_unique<SignalWidgetCenter>();
    }
}

OnDemandDesktop::~OnDemandDesktop()
{
    // The bus part's objects refer to the model and the ports; the module itself stays loaded
    // until the process ends, as its code may still be on the stack of a finishing call.
    m_bus.reset();
}

QString OnDemandDesktop::defaultModulePath()
{
    const QDir folder(QCoreApplication::applicationDirPath());
    for (const QString& candidate :
         {folder.filePath(moduleFileName),
          QDir::cleanPath(
              folder.filePath(QStringLiteral(VEXLO_BUS_MODULE_RELATIVE_DIR) + u'/' + moduleFileName))}) {
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return folder.filePath(moduleFileName);
}

Desktop* OnDemandDesktop::bus()
{
    if (m_tried)
        return m_bus.get();
    m_tried = true;
    void* const handle = ::dlopen(QFile::encodeName(m_module).constData(), RTLD_NOW | RTLD_LOCAL);
    const auto factory = handle ? reinterpret_cast<Factory>(::dlsym(handle, factoryName)) : nullptr;
    if (!factory) {
        //: %1 is a file's path, %2 the system's reason, such as "No such file or directory"
        QTextStream(stderr)
            << "vexlo: "
            << Tr::tr("%1 could not be loaded: %2").arg(m_module, QString::fromLocal8Bit(::dlerror()))
            << '\n';
        m_notifications->loaded(nullptr);
        return nullptr;
    }
    m_bus.reset(factory(&m_clock, &m_options));
    m_notifications->loaded(m_bus.get());
    if (m_bus) {
        m_bus->setPresenter(m_present);
        m_bus->setWindowShown(m_windowShown);
        m_bus->setCallObserver(m_callObserver);
    }
    return m_bus.get();
}

NotificationCenter& OnDemandDesktop::notifications()
{
    return *m_notifications;
}

SearchIndex& OnDemandDesktop::searchIndex()
{
    return m_searchIndex ? *m_searchIndex : m_bus->searchIndex();
}

BackgroundScheduler& OnDemandDesktop::scheduler()
{
    return m_scheduler;
}

WidgetCenter& OnDemandDesktop::widgets()
{
    return m_widgets ? *m_widgets : m_bus->widgets();
}

AlertSchedule& OnDemandDesktop::alertSchedule()
{
    return *m_schedule;
}

std::optional<int> OnDemandDesktop::handOver(const CommandLine::Invocation& invocation)
{
    // Without a window only a save is handed over (the running instance keeps the saved list).
    if (!m_options.window && invocation.subcommand != CommandLine::Subcommand::save)
        return std::nullopt;
    if (Desktop* const desktop = bus())
        return desktop->handOver(invocation);
    // A service that cannot reach the bus has nothing to serve.
    return m_options.service ? std::optional(CommandLine::exitFailed) : std::nullopt;
}

std::optional<int> OnDemandDesktop::handToRunningInstance(const CommandLine::Invocation& invocation)
{
    Desktop* const desktop = bus();
    return desktop ? desktop->handToRunningInstance(invocation) : std::nullopt;
}

void OnDemandDesktop::attach(AppModel& model)
{
    // Only a process that serves the bus serves the model on it, and that one loaded it at once.
    if (m_bus)
        m_bus->attach(model);
}

void OnDemandDesktop::setPresenter(std::function<void()> present)
{
    m_present = std::move(present);
    if (m_bus)
        m_bus->setPresenter(m_present);
}

void OnDemandDesktop::setWindowShown(bool shown)
{
    m_windowShown = shown;
    if (m_bus)
        m_bus->setWindowShown(shown);
}

void OnDemandDesktop::setCallObserver(std::function<void()> observer)
{
    m_callObserver = std::move(observer);
    if (m_bus)
        m_bus->setCallObserver(m_callObserver);
}

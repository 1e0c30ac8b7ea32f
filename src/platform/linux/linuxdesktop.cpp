/*
 * Joins the application to the Linux session: it settles which process owns the bus name, then
 * exports the model's objects under that name. handOver() comes first and either returns an exit
 * code or lets this process go on, having set m_ownsName if the name was won. attach() relies on
 * that flag and puts the application, GNOME search and KRunner objects on the bus. Both search
 * objects read one lazily created index, which a service refreshes through fillSearchIndex().
 * Losing the name or the bus clears the flag and ends a service.
 */
#include "platform/linux/linuxdesktop.h"

#include "integrations/commandline.h"
#include "integrations/terminaltext.h"
#include "model/appmodel.h"
#include "platform/linux/applicationadaptor.h"
#include "platform/linux/automationadaptor.h"
#include "platform/linux/dbusnotificationcenter.h"
#include "platform/linux/dbustypes.h"
#include "platform/linux/disksearchindex.h"
#include "platform/linux/searchadaptors.h"
#include "platform/linux/signalwidgetcenter.h"
#include "platform/linux/singleinstance.h"
#include "platform/linux/userschedule.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QEvent>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {
// Gives this file's messages the translation context CommandLine, so they are looked up among the
// strings of that name.
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};
} // namespace

LinuxDesktop::LinuxDesktop(Clock& clock, Options options)
    : LinuxDesktop(clock, std::move(options), QDBusConnection::sessionBus())
{
}

// Notifications and the schedule are built on the same connection that later claims the name, and
// m_connection and m_options are used to build them, so those two must stay declared ahead of them
// in the class.
LinuxDesktop::LinuxDesktop(Clock& clock, Options options, QDBusConnection connection)
    : m_clock(clock), m_options(std::move(options)), m_connection(std::move(connection)),
      m_notifications(std::make_unique<DBusNotificationCenter>(m_connection, m_options.preferencesFile)),
      m_widgets(std::make_unique<SignalWidgetCenter>()),
      m_schedule(std::make_unique<UserSchedule>(m_connection, UserSchedule::defaultAutostartFile(),
                                                m_options.commandProgram))
{
    // Must happen before a value of the application's own types is sent, because Qt cannot marshal
    // a type that it has not been told about.
    DBusTypes::registerAll();
}

LinuxDesktop::~LinuxDesktop()
{
    // Without the name nothing of ours is left to take down: either it was never won, or
    // watchForSuccessor() or busEnded() has cleared the flag.
    if (m_ownsName) {
        m_connection.unregisterObject(DBusNames::applicationPath());
        m_connection.unregisterObject(DBusNames::searchProviderPath());
        m_connection.unregisterObject(DBusNames::runnerPath());
        m_connection.unregisterService(DBusNames::service());
    }
}

NotificationCenter& LinuxDesktop::notifications()
{
    return *m_notifications;
}

SearchIndex& LinuxDesktop::searchIndex()
{
    return diskSearchIndex();
}

DiskSearchIndex& LinuxDesktop::diskSearchIndex()
{
    // Read from disk the first time something searches or fills it.
    if (!m_searchIndex)
        m_searchIndex = std::make_unique<DiskSearchIndex>(DiskSearchIndex::defaultFilePath(),
                                                          [this] { return m_clock.now(); });
    return *m_searchIndex;
}

BackgroundScheduler& LinuxDesktop::scheduler()
{
    return m_scheduler;
}

WidgetCenter& LinuxDesktop::widgets()
{
    return *m_widgets;
}

AlertSchedule& LinuxDesktop::alertSchedule()
{
    return *m_schedule;
}

// An empty result means that this process does the work itself; a number is the exit code with
// which it should end, because another instance has answered or there is nothing to serve.
std::optional<int> LinuxDesktop::handOver(const CommandLine::Invocation& invocation)
{
    if (!m_options.window) {
        // A running instance's model is the one copy of the saved list: its save is the save.
        if (invocation.subcommand != CommandLine::Subcommand::save)
            return std::nullopt;
        // No running instance to take the save gives an empty outcome, and the command then saves
        // by itself.
        const std::optional<SingleInstance::Outcome> saved =
            SingleInstance::save(m_connection, DBusNames::service(), invocation.text);
        if (!saved)
            return std::nullopt;
        if (!saved->answer.isEmpty())
            QTextStream(stdout) << TerminalText::inert(saved->answer) << '\n';
        if (!saved->message.isEmpty())
            QTextStream(stderr) << TerminalText::inert(saved->message) << '\n';
        return saved->exitCode;
    }
    // Replacing outranks serving when both options are set. A plain window program keeps the name,
    // while a service yields it to a later claimant.
    const SingleInstance::Handing handing = m_options.replaces  ? SingleInstance::Handing::takesOver
                                            : m_options.service ? SingleInstance::Handing::yields
                                                                : SingleInstance::Handing::keeps;
    switch (SingleInstance::claim(m_connection, DBusNames::service(), handing)) {
    case SingleInstance::Claim::owned:
        m_ownsName = true;
        // Only an instance that yields can lose its name to a successor, so only that one watches
        // for it.
        if (handing == SingleInstance::Handing::yields)
            watchForSuccessor();
        if (m_options.service)
            watchForBusEnd();
        return std::nullopt;
    // A window is still useful without a bus and carries on, without the name; a service could not
    // be reached by anyone and fails.
    case SingleInstance::Claim::noBus:
        if (m_options.service) {
            QTextStream(stderr) << Tr::tr("vexlo: no session bus to serve") << '\n';
            return CommandLine::exitFailed;
        }
        return std::nullopt;
    case SingleInstance::Claim::taken:
        // The bus started a service while the user's instance was coming up: that one answers.
        if (m_options.service)
            return CommandLine::exitOK;
        break;
    }
    // Reached only by a window program that found the name taken: it passes its invocation to the
    // owner and ends with the owner's answer.
    const SingleInstance::Outcome outcome =
        SingleInstance::handOver(m_connection, DBusNames::service(), invocation);
    if (!outcome.message.isEmpty())
        QTextStream(stderr) << TerminalText::inert(outcome.message) << '\n';
    return outcome.exitCode;
}

// Tries a running instance without claiming the name. An empty result tells the caller to go on by
// itself.
std::optional<int> LinuxDesktop::handToRunningInstance(const CommandLine::Invocation& invocation)
{
    // The order matters: interface() can be null when there is no connection, so it is tested
    // before it is used.
    if (!m_connection.isConnected() || !m_connection.interface() ||
        !m_connection.interface()->isServiceRegistered(DBusNames::service()).value())
        return std::nullopt;
    const SingleInstance::Outcome outcome =
        SingleInstance::handOver(m_connection, DBusNames::service(), invocation);
    // An instance that went away meanwhile did not answer: the window program takes over.
    if (outcome.exitCode == CommandLine::exitFailed)
        return std::nullopt;
    if (!outcome.message.isEmpty())
        QTextStream(stderr) << TerminalText::inert(outcome.message) << '\n';
    return outcome.exitCode;
}

void LinuxDesktop::watchForSuccessor()
{
    // A service that handed the name to its successor (the window program it started) has
    // nothing left to serve.
    auto* watcher = new QDBusServiceWatcher(DBusNames::service(), m_connection,
                                            QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& owner) {
                // The signal also reports changes that leave the name with this connection, and
                // those must not end the service. Any other owner does, including none at all.
                if (!m_ownsName || owner == m_connection.baseService())
                    return;
                // Cleared before quitting, so the destructor does not try to release a name that
                // now belongs to someone else.
                m_ownsName = false;
                QCoreApplication::quit();
            });
}

void LinuxDesktop::watchForBusEnd()
{
    // A service lives for its bus: once the session's bus is gone (a logout) nobody can reach it,
    // and it would only hold the history open until the next login started another one.
    m_connection.connect(QString(), u"/org/freedesktop/DBus/Local"_s, u"org.freedesktop.DBus.Local"_s,
                         u"Disconnected"_s, this, SLOT(busEnded()));
}

// With the bus gone there is nothing to unregister, so the flag is dropped and the destructor
// skips that step.
void LinuxDesktop::busEnded()
{
    m_ownsName = false;
    QCoreApplication::quit();
}

// Queues the search's answer and starts a fill unless one is running. Searches that arrive before
// the deadline share it: one that comes 1.5 s into the fill waits at most another 0.5 s.
void LinuxDesktop::fillSearchIndex(AppModel& model, std::function<void()> answer)
{
    m_indexAnswers.append(std::move(answer));
    if (m_indexFill == IndexFill::filling)
        return;
    m_indexFill = IndexFill::filling;
    // The shell gives a provider no documented time: one that has not answered in 2 s answers
    // with what the index has, and the fill goes on for the next search.
    m_indexDeadline = m_clock.startOnce(searchAnswerTime, [this] { answerSearches(); });
    // Marked done before the answers run, so a search made from within one of them already finds
    // the index current. The state is set even if the deadline has answered everybody, which
    // spares later searches the fill.
    QCoro::connect(model.refreshSearchIndex(), this, [this] {
        m_indexFill = IndexFill::done;
        answerSearches();
    });
}

void LinuxDesktop::answerSearches()
{
    // When the fill finishes first, this drops the timer, which would otherwise still go off for
    // searches already answered.
    m_indexDeadline.reset();
    // The queue is emptied before the first callback runs, so each is called once and a callback
    // may queue a new search without disturbing the loop.
    for (const std::function<void()>& answer : std::exchange(m_indexAnswers, {}))
        answer();
}

void LinuxDesktop::setPresenter(std::function<void()> present)
{
    m_present = std::move(present);
}

// The value is remembered because the adaptor exists only after attach(), which passes it on.
void LinuxDesktop::setWindowShown(bool shown)
{
    m_windowShown = shown;
    if (m_application)
        m_application->setWindowShown(shown);
}

void LinuxDesktop::setCallObserver(std::function<void()> observer)
{
    m_callObserver = std::move(observer);
}

// Watches the three exported objects on which attach() installs it. The observer is only told; the
// event goes on to its object, so the call is still carried out.
bool LinuxDesktop::eventFilter(QObject* watched, QEvent* event)
{
    // The bus delivers each method call to its object as a meta-call event.
    if (event->type() == QEvent::MetaCall && m_callObserver)
        m_callObserver();
    return QObject::eventFilter(watched, event);
}

void LinuxDesktop::setWindowQuestions(std::function<bool()> inFront,
                                      std::function<QCoro::Task<std::optional<bool>>()> askConsent)
{
    m_notifications->setInFront(std::move(inFront));
    m_notifications->setConsentPrompt(std::move(askConsent));
}

// Does nothing until setPresenter() has supplied a function, so a call from the bus may arrive
// before there is a window.
void LinuxDesktop::present() const
{
    if (m_present)
        m_present();
}

// Has to run after handOver(), which decides m_ownsName. The adaptors refer to the model and call
// it from the bus, so it must outlive them.
void LinuxDesktop::attach(AppModel& model)
{
    if (!m_options.window)
        return;
    const auto present = [this] { this->present(); };

    // Connected before the name is checked, so a click on a notification also raises the window of
    // an instance that runs without the name.
    connect(m_notifications.get(), &DBusNotificationCenter::responded, this, present);

    if (!m_ownsName)
        return;
    m_applicationObject = std::make_unique<QObject>();
    // Created with new and left to its parent: an adaptor is exported through the object it is
    // parented to and is deleted with it.
    m_application = new ApplicationAdaptor(
        m_applicationObject.get(), model, m_connection, DBusNames::applicationPath(), present,
        // A check run on request, as the timer's would run, in this process.
        [this, &model](const QString& identifier) {
            // The refresh task is the only one that can be started this way; for any other
            // identifier the caller gets false and nothing runs.
            if (identifier != BackgroundTask::refreshIdentifier())
                return false;
            // The check is not waited for, so true means that it has started, not how it ended.
            QCoro::connect(model.backgroundCheck(), this, [](AppModel::CheckOutcome) {});
            return true;
        });
    m_application->setWindowShown(m_windowShown);
    new DesktopApplicationAdaptor(m_applicationObject.get(), *m_application, *m_notifications, m_connection);
    auto* automation =
        new AutomationAdaptor(m_applicationObject.get(), model, m_clock, m_connection, present);
    connect(m_widgets.get(), &SignalWidgetCenter::listChanged, automation, &AutomationAdaptor::ListChanged);
    // Registered after its adaptors are in place, so the first call from the bus finds all the
    // interfaces.
    m_connection.registerObject(DBusNames::applicationPath(), m_applicationObject.get());

    // The first function opens a chosen result, the second carries the typed text into the
    // window's own search. The last two stay empty unless this is a service, which fills them in
    // below.
    SearchActions actions{
        [this, &model](const QString& identifier) {
            model.continueSpotlight(
                UserActivity{ActivityType::searchResult(), {{ActivityType::searchResultKey(), identifier}}});
            this->present();
        },
        [this, &model](const QString& text) {
            model.open(DeepLink::today());
            model.setSearchText(text);
            this->present();
        },
        {},
        {},
    };
    if (m_options.service) {
        // A service woken by a desktop search on a fresh profile (or long after the last fetch)
        // has nothing or only old news to answer with: it fetches once, as a refresh does.
        actions.indexIsCurrent = [this, &model] {
            // After one fill the index counts as current for the rest of the service's life.
            // Before that it must be both recent by the model's judgement and hold an unexpired
            // item; while a fill is running it does not count, so the search joins the queue.
            return m_indexFill == IndexFill::done ||
                   (m_indexFill == IndexFill::none && model.isSearchIndexCurrent() &&
                    diskSearchIndex().hasItems());
        };
        actions.fillIndex = [this, &model](std::function<void()> answer) {
            fillSearchIndex(model, std::move(answer));
        };
    }
    // GNOME and KRunner get separate objects at separate paths, but the same index and the same
    // actions, so both desktops find the same items.
    m_searchObject = std::make_unique<SearchObject>();
    new GnomeSearchProviderAdaptor(m_searchObject.get(), diskSearchIndex(), actions);
    m_connection.registerObject(DBusNames::searchProviderPath(), m_searchObject.get());
    m_runnerObject = std::make_unique<SearchObject>();
    new KRunnerAdaptor(m_runnerObject.get(), diskSearchIndex(), actions);
    m_connection.registerObject(DBusNames::runnerPath(), m_runnerObject.get());
    // The one filter covers all three objects, so the call observer hears of calls to each of
    // them.
    for (QObject* object : std::initializer_list<QObject*>{m_applicationObject.get(), m_searchObject.get(),
                                                           m_runnerObject.get()})
        object->installEventFilter(this);
}

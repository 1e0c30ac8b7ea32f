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
#include "platform/linux/timedscheduler.h"
#include "platform/linux/tray.h"

#include <QApplication>
#include <QCoroSignal>
#include <QCoroTask>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTextStream>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

bool isMainWindow(const QWindow* window)
{
    return window->inherits("QQuickWindow");
}

bool windowInFront()
{
    const auto windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.begin(), windows.end(),
                       [](const QWindow* window) { return isMainWindow(window) && window->isActive(); });
}

// The application's own question, asked once; its answer is the consent the centre keeps.
QCoro::Task<std::optional<bool>> askForConsent()
{
    QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::Question, u"vexlo"_s, u"Allow vexlo to show notifications?"_s);
    box->setInformativeText(u"Alerts about saved CVEs and the top of the list appear as desktop "
                            u"notifications. You can change this later in the settings."_s);
    QPushButton* allow = box->addButton(u"Allow"_s, QMessageBox::AcceptRole);
    box->addButton(u"Don't Allow"_s, QMessageBox::RejectRole);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    co_await qCoro(box.data(), &QMessageBox::finished);
    if (!box)
        co_return std::nullopt;
    const QAbstractButton* clicked = box->clickedButton();
    if (!clicked)
        co_return std::nullopt;
    co_return clicked == allow;
}

} // namespace

LinuxDesktop::LinuxDesktop(Clock& clock, Options options)
    : LinuxDesktop(clock, std::move(options), QDBusConnection::sessionBus())
{
}

LinuxDesktop::LinuxDesktop(Clock& clock, Options options, QDBusConnection connection)
    : m_clock(clock), m_options(std::move(options)), m_connection(std::move(connection)),
      m_notifications(std::make_unique<DBusNotificationCenter>(m_connection, m_options.preferencesFile)),
      m_searchIndex(std::make_unique<DiskSearchIndex>(DiskSearchIndex::defaultFilePath(),
                                                      [&clock] { return clock.now(); })),
      m_scheduler(std::make_unique<TimedBackgroundScheduler>(clock)),
      m_widgets(std::make_unique<SignalWidgetCenter>())
{
    DBusTypes::registerAll();
}

LinuxDesktop::~LinuxDesktop()
{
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
    return *m_searchIndex;
}

BackgroundScheduler& LinuxDesktop::scheduler()
{
    return *m_scheduler;
}

WidgetCenter& LinuxDesktop::widgets()
{
    return *m_widgets;
}

std::optional<int> LinuxDesktop::handOver(const CommandLine::Invocation& invocation)
{
    if (!m_options.window) {
        // A running instance's model is the one copy of the saved list: its save is the save.
        if (invocation.subcommand != CommandLine::Subcommand::save)
            return std::nullopt;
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
    switch (SingleInstance::claim(m_connection, DBusNames::service())) {
    case SingleInstance::Claim::owned:
        m_ownsName = true;
        return std::nullopt;
    case SingleInstance::Claim::noBus:
        if (m_options.service) {
            QTextStream(stderr) << "vexlo: no session bus to serve\n";
            return CommandLine::exitFailed;
        }
        return std::nullopt;
    case SingleInstance::Claim::taken:
        // The bus started a service while the user's instance was coming up: that one answers.
        if (m_options.service)
            return CommandLine::exitOK;
        break;
    }
    const SingleInstance::Outcome outcome =
        SingleInstance::handOver(m_connection, DBusNames::service(), invocation);
    if (!outcome.message.isEmpty())
        QTextStream(stderr) << TerminalText::inert(outcome.message) << '\n';
    return outcome.exitCode;
}

void LinuxDesktop::presentWindow()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (!isMainWindow(window))
            continue;
        window->show();
        window->raise();
        window->requestActivate();
    }
}

void LinuxDesktop::setPresenter(std::function<void()> present)
{
    m_present = std::move(present);
}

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

bool LinuxDesktop::eventFilter(QObject* watched, QEvent* event)
{
    // The bus delivers each method call to its object as a meta-call event.
    if (event->type() == QEvent::MetaCall && m_callObserver)
        m_callObserver();
    return QObject::eventFilter(watched, event);
}

void LinuxDesktop::present() const
{
    if (m_present)
        m_present();
    else
        presentWindow();
}

void LinuxDesktop::attach(AppModel& model)
{
    if (!m_options.window)
        return;
    const auto present = [this] { this->present(); };

    m_scheduler->setRunner([this, &model](const QString& identifier) {
        if (identifier == BackgroundTask::refreshIdentifier())
            QCoro::connect(model.backgroundRefresh(), this, [] {});
    });
    m_scheduler->watchSleep();

    m_notifications->setInFront(windowInFront);
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        m_notifications->setConsentPrompt(askForConsent);
    connect(m_notifications.get(), &DBusNotificationCenter::responded, this, present);

    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        m_tray = std::make_unique<TrayController>(
            model, m_notifications.get(), TrayController::Actions{present, [] { QCoreApplication::quit(); }});

    if (!m_ownsName)
        return;
    m_applicationObject = std::make_unique<QObject>();
    m_application = new ApplicationAdaptor(
        m_applicationObject.get(), model, m_connection, DBusNames::applicationPath(), present,
        [this](const QString& identifier) { return m_scheduler->runNow(identifier); });
    m_application->setWindowShown(m_windowShown);
    auto* automation =
        new AutomationAdaptor(m_applicationObject.get(), model, m_clock, m_connection, present);
    connect(m_widgets.get(), &SignalWidgetCenter::listChanged, automation, &AutomationAdaptor::ListChanged);
    m_connection.registerObject(DBusNames::applicationPath(), m_applicationObject.get());

    const SearchActions actions{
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
    };
    m_searchObject = std::make_unique<QObject>();
    new GnomeSearchProviderAdaptor(m_searchObject.get(), *m_searchIndex, actions);
    m_connection.registerObject(DBusNames::searchProviderPath(), m_searchObject.get());
    m_runnerObject = std::make_unique<QObject>();
    new KRunnerAdaptor(m_runnerObject.get(), *m_searchIndex, actions);
    m_connection.registerObject(DBusNames::runnerPath(), m_runnerObject.get());
    for (QObject* object : {m_applicationObject.get(), m_searchObject.get(), m_runnerObject.get()})
        object->installEventFilter(this);
}

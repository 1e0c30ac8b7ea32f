#include "window.h"

#include "consentmodel.h"
#include "iconprovider.h"
#include "labelsmodel.h"
#include "menumodel.h"
#include "model/appmodel.h"
#include "model/changesreading.h"
#include "model/clock.h"
#include "pulsecardmodel.h"
#include "pulsemapscreenmodel.h"
#include "qmlbrand.h"
#include "renderer.h"
#include "settingsmodel.h"
#include "sincelastlookmodel.h"
#include "todaymodel.h"
#include "updatealertmodel.h"
#include "urlopener.h"
#include "viewcontext.h"
#include "watchlistmodel.h"
#include "windowmodel.h"
#include "windowplacement.h"

#include <QCoroTask>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace Qt::Literals::StringLiterals;

bool DesktopUrlOpener::open(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

// Generated from the module's C++ types; a static library without a plugin calls it itself.
void qml_register_types_Vexlo();

WindowHost::WindowHost(AppModel& model, UpdateCheck* updates, UrlOpener& opener, Clock& clock,
                       Options options)
    : m_model(model), m_theme(std::make_unique<QmlBrand>(options.appearance)),
      m_context(
          std::make_unique<ViewContext>(ViewContext{model, *m_theme, opener, clock, options.notifications})),
      m_app(std::make_unique<WindowModel>(*m_context)), m_labels(std::make_unique<LabelsModel>(nullptr)),
      m_today(std::make_unique<TodayModel>(*m_context)),
      m_pulseCard(std::make_unique<PulseCardModel>(*m_context)),
      m_mapScreen(std::make_unique<PulseMapScreenModel>(*m_context)),
      m_settings(std::make_unique<SettingsModel>(*m_context)),
      m_watchList(std::make_unique<WatchListModel>(*m_context)),
      m_menus(std::make_unique<MenuModel>(*m_context, *m_app)),
      m_updates(std::make_unique<UpdateAlertModel>(updates)),
      m_sinceLastLook(std::make_unique<SinceLastLookModel>(
          *m_context, model.state(),
          [&model](Time from, Time to) {
              HistoryStore* history = model.history();
              return history ? ChangesReading::between(*history, from, ChangesReading::end(*history, to),
                                                       model.cves())
                             : QList<Change>{};
          })),
      m_consent(std::make_unique<ConsentModel>(nullptr))
{
    static const bool registered = [] {
        QQuickStyle::setStyle(u"Basic"_s);
        qml_register_types_Vexlo();
        return true;
    }();
    Q_UNUSED(registered);
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImageProvider(u"icon"_s, new IconProvider);
    ViewContext::attach(*m_engine, m_context.get());
    ViewObjects::set(*m_engine, m_theme.get());
    ViewObjects::set(*m_engine, m_app.get());
    ViewObjects::set(*m_engine, m_labels.get());
    ViewObjects::set(*m_engine, m_today.get());
    ViewObjects::set(*m_engine, m_pulseCard.get());
    ViewObjects::set(*m_engine, m_mapScreen.get());
    ViewObjects::set(*m_engine, m_settings.get());
    ViewObjects::set(*m_engine, m_watchList.get());
    ViewObjects::set(*m_engine, m_menus.get());
    ViewObjects::set(*m_engine, m_updates.get());
    ViewObjects::set(*m_engine, m_sinceLastLook.get());
    ViewObjects::set(*m_engine, m_consent.get());

    // Consent given elsewhere while the question shows (`vexlo alerts RULE on`, the tray) leaves
    // nothing to answer.
    connect(&model, &AppModel::notificationStatusChanged, this, [this, &model] {
        if (m_consent->presented() &&
            model.notificationStatus() == NotificationCenter::AuthorizationStatus::authorized)
            m_consent->dismiss();
    });

    // Every refresh frees the lists before it, and the page and rows the window made for them.
    // The C library keeps freed pages in the heap unless asked: a window refreshing every minute
    // grew by about 40 kB a refresh, for as long as it stayed open.
    m_returnFreePages.setSingleShot(true);
    m_returnFreePages.setInterval(std::chrono::milliseconds(500));
    connect(&m_returnFreePages, &QTimer::timeout, this, [] {
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    });
    connect(&model, &AppModel::isLoadingChanged, this, [this] {
        if (!m_model.isLoading())
            m_returnFreePages.start();
    });
}

WindowHost::WindowHost(AppModel& model, UpdateCheck* updates, UrlOpener& opener, Clock& clock)
    : WindowHost(model, updates, opener, clock, Options{})
{
}

WindowHost::~WindowHost()
{
    if (m_window && m_window->isVisible())
        WindowPlacement::save(*m_window);
    // Closed while in view: that was the last look.
    m_sinceLastLook->scenePhaseChanged(AppModel::ScenePhase::background, m_context->clock.now());
    // The QML refers to the bridges until its last binding goes.
    m_engine.reset();
}

bool WindowHost::load()
{
    m_engine->load(QUrl(u"qrc:/Vexlo/Main.qml"_s));
    const auto roots = m_engine->rootObjects();
    m_window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    if (!m_window)
        return false;
    WindowPlacement::fitToScreen(*m_window);
    WindowPlacement::restore(*m_window);
    connect(m_window, &QWindow::activeChanged, this, &WindowHost::forwardScenePhase);
    connect(m_window, &QWindow::visibilityChanged, this, &WindowHost::forwardScenePhase);
    connect(m_window, &QWindow::visibleChanged, this, [this](bool visible) {
        // Closed to the tray or quit: the placement it had is the one to come back to.
        if (!visible)
            WindowPlacement::save(*m_window);
        if (visible && !m_shown) {
            m_shown = true;
            m_updates->checkInBackground();
        }
    });
    return true;
}

// Focus is "active", a shown window without focus "inactive", hidden or minimised "background".
void WindowHost::forwardScenePhase()
{
    AppModel::ScenePhase phase = AppModel::ScenePhase::inactive;
    const QWindow::Visibility visibility = m_window->visibility();
    m_app->setShown(visibility != QWindow::Hidden && visibility != QWindow::Minimized);
    if (visibility == QWindow::Hidden || visibility == QWindow::Minimized)
        phase = AppModel::ScenePhase::background;
    else if (m_window->isActive())
        phase = AppModel::ScenePhase::active;
    if (int(phase) == m_phase)
        return;
    m_phase = int(phase);
    m_model.scenePhaseChanged(phase);
    m_sinceLastLook->scenePhaseChanged(phase, m_context->clock.now());
}

int runWindow(QGuiApplication& app, AppModel& model, UpdateCheck& updates, NotificationCenter* notifications)
{
    DesktopUrlOpener opener;
    SystemClock clock;
    // The opener and the clock are declared first so that they outlive the session, which keeps
    // references to them.
    WindowSession session(model, &updates, opener, clock,
                          WindowSession::Options{.notifications = notifications});
    if (!session.present())
        return 1;
    return app.exec();
}

WindowSession::WindowSession(AppModel& model, UpdateCheck* updates, UrlOpener& opener, Clock& clock,
                             Options options)
    : m_model(model), m_updates(updates), m_opener(opener), m_clock(clock), m_options(std::move(options))
{
    // An ordinary launch stops here: it reports no background phase and starts no idle timer.
    if (!m_options.service)
        return;
    // No window yet: as far as the model knows the application is in the background, which
    // also asks for the background runs alerts need.
    m_model.scenePhaseChanged(AppModel::ScenePhase::background);
    // Whether an alert could fire depends on the consent, read once here for the idle check.
    QCoro::connect(m_model.checkNotificationPermission(), this, [] {});
    // Started without waiting for a call, so a service nobody calls still reaches its idle check.
    restartIdleTimer();
}

void WindowSession::restartIdleTimer()
{
    // The new timer replaces the held one and counts from the start: with the default 60 seconds,
    // a call after 50 moves the check to 110.
    m_idleTimer = m_clock.startOnce(m_options.idleTimeout, [this] { checkIdle(); });
}

void WindowSession::noteActivity()
{
    if (m_options.service)
        restartIdleTimer();
}

// Members are destroyed after this body, m_host among them. A signal arriving during that would
// run updateShown(), which reads m_host.
WindowSession::~WindowSession()
{
    // The window reports its last changes while it is taken down; nobody listens by then.
    if (m_host && m_host->window())
        m_host->window()->disconnect(this);
}

bool WindowSession::present()
{
    if (!m_host) {
        // Before the first window: the renderer cannot change once one exists.
        static const bool chosen = [] {
            Renderer::choose();
            return true;
        }();
        Q_UNUSED(chosen);
        auto host =
            std::make_unique<WindowHost>(m_model, m_updates, m_opener, m_clock,
                                         WindowHost::Options{.appearance = m_options.appearance,
                                                             .notifications = m_options.notifications});
        // m_host is still null here, so a failed load leaves nothing behind and the next present()
        // tries again from the start.
        if (!host->load())
            return false;
        m_host = std::move(host);
        connect(m_host->window(), &QWindow::visibilityChanged, this, &WindowSession::updateShown);
        connect(m_host->window(), &QWindow::visibleChanged, this, &WindowSession::updateShown);
    }
    // A window that is already open may lie behind others, where show() alone changes nothing;
    // raising and activating bring it forward.
    QQuickWindow* window = m_host->window();
    window->show();
    window->raise();
    window->requestActivate();
    return true;
}

bool WindowSession::isOpen() const
{
    // A minimised window still counts as visible to Qt, so it is open here while windowShown() is
    // false.
    return m_host && m_host->window()->isVisible();
}

void WindowSession::updateShown()
{
    const QWindow::Visibility visibility = m_host->window()->visibility();
    const bool shown = visibility != QWindow::Hidden && visibility != QWindow::Minimized;
    if (shown == m_windowShown)
        return;
    // Stored before the signal, so a slot that calls windowShown() reads the new value.
    m_windowShown = shown;
    Q_EMIT windowShownChanged(shown);
}

void WindowSession::checkIdle()
{
    // Alerts keep nothing running: the user timer or the autostart entry runs the checks.
    if (isOpen()) {
        restartIdleTimer();
        return;
    }
    if (m_options.quit)
        m_options.quit();
    else
        QCoreApplication::quit();
}

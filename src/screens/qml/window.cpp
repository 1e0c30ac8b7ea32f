#include "window.h"

#include "charts.h"
#include "integrations/macupdates.h"
#include "model/appmodel.h"
#include "model/clock.h"
#include "screenmodel.h"
#include "theme.h"
#include "urlopener.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>

using namespace Qt::Literals::StringLiterals;

void DesktopUrlOpener::open(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

namespace {

void registerTypes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QQuickStyle::setStyle(u"Basic"_s);
    // Distinct names: a type called like a Qt Quick one would silently lose to it.
    qmlRegisterType<SparklineItem>("Vexlo.Charts", 1, 0, "SparklineChart");
    qmlRegisterType<HourlyBarsItem>("Vexlo.Charts", 1, 0, "HourlyBarsChart");
    qmlRegisterType<PulseChartItem>("Vexlo.Charts", 1, 0, "PulseChartView");
    qmlRegisterType<BrandMarkItem>("Vexlo.Charts", 1, 0, "BrandMarkShape");
    qmlRegisterUncreatableType<CVEListModel>("Vexlo.Charts", 1, 0, "CVEListModel", u"from App"_s);
    qmlRegisterUncreatableType<PulseMapModel>("Vexlo.Charts", 1, 0, "PulseMapModel", u"from App"_s);
    qmlRegisterUncreatableType<ScreenModel>("Vexlo.Charts", 1, 0, "ScreenModel", u"from App"_s);
    qmlRegisterUncreatableType<Theme>("Vexlo.Charts", 1, 0, "Theme", u"from App"_s);
}

} // namespace

WindowHost::WindowHost(AppModel& model, MacUpdates* updates, UrlOpener& opener, Clock& clock, Options options)
    : m_model(model), m_updates(updates), m_theme(std::make_unique<Theme>(options.appearance)),
      m_screen(std::make_unique<ScreenModel>(model, *m_theme, opener, clock))
{
    m_screen->setNotificationCenter(options.notifications);
    registerTypes();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->rootContext()->setContextProperty(u"App"_s, m_screen.get());
    m_engine->rootContext()->setContextProperty(u"Brand"_s, m_theme.get());
    m_engine->rootContext()->setContextProperty(u"Updates"_s, m_updates);
}

WindowHost::WindowHost(AppModel& model, MacUpdates* updates, UrlOpener& opener, Clock& clock)
    : WindowHost(model, updates, opener, clock, Options{})
{
}

WindowHost::~WindowHost()
{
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
    connect(m_window, &QWindow::activeChanged, this, &WindowHost::forwardScenePhase);
    connect(m_window, &QWindow::visibilityChanged, this, &WindowHost::forwardScenePhase);
    connect(m_window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (visible && !m_shown) {
            m_shown = true;
            if (m_updates)
                m_updates->startCheckInBackground();
        }
    });
    return true;
}

// Focus is "active", a shown window without focus "inactive", hidden or minimised "background".
void WindowHost::forwardScenePhase()
{
    AppModel::ScenePhase phase = AppModel::ScenePhase::inactive;
    const QWindow::Visibility visibility = m_window->visibility();
    if (visibility == QWindow::Hidden || visibility == QWindow::Minimized)
        phase = AppModel::ScenePhase::background;
    else if (m_window->isActive())
        phase = AppModel::ScenePhase::active;
    if (int(phase) == m_phase)
        return;
    m_phase = int(phase);
    m_model.scenePhaseChanged(phase);
}

int runWindow(QGuiApplication& app, AppModel& model, MacUpdates& updates, NotificationCenter* notifications)
{
    DesktopUrlOpener opener;
    SystemClock clock;
    WindowSession session(model, &updates, opener, clock,
                          WindowSession::Options{.notifications = notifications});
    if (!session.present())
        return 1;
    return app.exec();
}

WindowSession::WindowSession(AppModel& model, MacUpdates* updates, UrlOpener& opener, Clock& clock,
                             Options options)
    : m_model(model), m_updates(updates), m_opener(opener), m_clock(clock), m_options(std::move(options))
{
    if (!m_options.service)
        return;
    // No window yet: as far as the model knows the application is in the background, which
    // also asks for the background runs alerts need.
    m_model.scenePhaseChanged(AppModel::ScenePhase::background);
    restartIdleTimer();
}

void WindowSession::restartIdleTimer()
{
    m_idleTimer = m_clock.startOnce(m_options.idleTimeout, [this] { checkIdle(); });
}

void WindowSession::noteActivity()
{
    if (m_options.service)
        restartIdleTimer();
}

WindowSession::~WindowSession()
{
    // The window reports its last changes while it is taken down; nobody listens by then.
    if (m_host && m_host->window())
        m_host->window()->disconnect(this);
}

bool WindowSession::present()
{
    if (!m_host) {
        auto host =
            std::make_unique<WindowHost>(m_model, m_updates, m_opener, m_clock,
                                         WindowHost::Options{.appearance = m_options.appearance,
                                                             .notifications = m_options.notifications});
        if (!host->load())
            return false;
        m_host = std::move(host);
        connect(m_host->window(), &QWindow::visibilityChanged, this, &WindowSession::updateShown);
        connect(m_host->window(), &QWindow::visibleChanged, this, &WindowSession::updateShown);
    }
    QQuickWindow* window = m_host->window();
    window->show();
    window->raise();
    window->requestActivate();
    return true;
}

bool WindowSession::isOpen() const
{
    return m_host && m_host->window()->isVisible();
}

void WindowSession::updateShown()
{
    const QWindow::Visibility visibility = m_host->window()->visibility();
    const bool shown = visibility != QWindow::Hidden && visibility != QWindow::Minimized;
    if (shown == m_windowShown)
        return;
    m_windowShown = shown;
    Q_EMIT windowShownChanged(shown);
}

void WindowSession::checkIdle()
{
    const AlertPreferences& alerts = m_model.alerts();
    if (isOpen() || alerts.savedHeatingUp || alerts.exploitedInTopTen || alerts.newNumberOne) {
        restartIdleTimer();
        return;
    }
    if (m_options.quit)
        m_options.quit();
    else
        QCoreApplication::quit();
}

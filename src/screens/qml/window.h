#pragma once

#include "model/clock.h"

#include <chrono>
#include <functional>
#include <memory>
#include <QObject>
#include <QTimer>

class AppModel;
class ConsentModel;
class MenuModel;
class NotificationCenter;
class PulseCardModel;
class PulseMapScreenModel;
class QGuiApplication;
class QQmlApplicationEngine;
class QQuickWindow;
class SettingsModel;
class SinceLastLookModel;
class WatchListModel;
class SystemAppearance;
class QmlBrand;
class TodayModel;
class UpdateAlertModel;
class UpdateCheck;
class UrlOpener;
class WindowModel;
class LabelsModel;
struct ViewContext;

// Shows the window for `model` until it closes; `updates` makes its quiet check when the window
// first shows and drives the update alert. Returns the application's exit code.
int runWindow(QGuiApplication& app, AppModel& model, UpdateCheck& updates,
              NotificationCenter* notifications = nullptr);

// The window with its engine and bridges, for runWindow and for tests that drive it.
class WindowHost : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        // The desktop's colour scheme; none (tests) reads the palette only.
        SystemAppearance* appearance = nullptr;
        // Where settings change the notification permission; none leaves the model's flow only.
        NotificationCenter* notifications = nullptr;
    };

    // None of the references is owned; all must outlive the host. `updates` may be null.
    WindowHost(AppModel& model, UpdateCheck* updates, UrlOpener& opener, Clock& clock, Options options);
    WindowHost(AppModel& model, UpdateCheck* updates, UrlOpener& opener, Clock& clock);
    ~WindowHost() override;

    // Loads qrc:/Vexlo/Main.qml; false when the window could not be built.
    bool load();

    QQuickWindow* window() const { return m_window; }
    QQmlApplicationEngine& engine() { return *m_engine; }
    QmlBrand& theme() { return *m_theme; }
    // The view objects QML reaches as its singletons.
    WindowModel& app() { return *m_app; }
    TodayModel& today() { return *m_today; }
    PulseCardModel& pulseCard() { return *m_pulseCard; }
    PulseMapScreenModel& mapScreen() { return *m_mapScreen; }
    SettingsModel& settings() { return *m_settings; }
    MenuModel& menus() { return *m_menus; }
    UpdateAlertModel& updates() { return *m_updates; }
    SinceLastLookModel& sinceLastLook() { return *m_sinceLastLook; }
    ConsentModel& consent() { return *m_consent; }

private:
    void forwardScenePhase();

    AppModel& m_model;
    std::unique_ptr<QmlBrand> m_theme;
    std::unique_ptr<ViewContext> m_context;
    std::unique_ptr<WindowModel> m_app;
    std::unique_ptr<LabelsModel> m_labels;
    std::unique_ptr<TodayModel> m_today;
    std::unique_ptr<PulseCardModel> m_pulseCard;
    std::unique_ptr<PulseMapScreenModel> m_mapScreen;
    std::unique_ptr<SettingsModel> m_settings;
    std::unique_ptr<WatchListModel> m_watchList;
    std::unique_ptr<MenuModel> m_menus;
    std::unique_ptr<UpdateAlertModel> m_updates;
    std::unique_ptr<SinceLastLookModel> m_sinceLastLook;
    std::unique_ptr<ConsentModel> m_consent;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
    // Hands the heap's free pages back once the window has taken in a refresh.
    QTimer m_returnFreePages;
    int m_phase = -1;
    bool m_shown = false;
};

// The process's one window. A launch shows it at once; a process the bus started for a search or
// a call (service mode) builds it only when something asks to see it, counts as in the background
// until then, and quits once it has had no call for a while with no window open and no alert
// that could fire (those keep it running for background runs).
class WindowSession : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        NotificationCenter* notifications = nullptr;
        bool service = false;
        // How long a service sits idle before it quits.
        Duration idleTimeout = std::chrono::seconds(60);
        SystemAppearance* appearance = nullptr;
        // Ends the process; QCoreApplication::quit when empty.
        std::function<void()> quit = {};
    };

    // None of the references is owned; all must outlive the session. `updates` may be null.
    WindowSession(AppModel& model, UpdateCheck* updates, UrlOpener& opener, Clock& clock, Options options);
    ~WindowSession() override;

    // Builds the window the first time, then shows, raises and activates it; false when the
    // window could not be built.
    bool present();
    // A call from the bus: a service quits only once it has sat idle for the whole timeout.
    void noteActivity();
    // The window exists and is on screen.
    bool isOpen() const;
    // On screen and not minimised: what the desktop may show as the current activity.
    bool windowShown() const { return m_windowShown; }
    WindowHost* host() const { return m_host.get(); }

Q_SIGNALS:
    void windowShownChanged(bool shown);

private:
    void checkIdle();
    void restartIdleTimer();
    void updateShown();

    AppModel& m_model;
    UpdateCheck* m_updates;
    UrlOpener& m_opener;
    Clock& m_clock;
    Options m_options;
    std::unique_ptr<WindowHost> m_host;
    std::unique_ptr<Clock::Timer> m_idleTimer;
    bool m_windowShown = false;
};

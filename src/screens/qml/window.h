#pragma once

#include "model/clock.h"

#include <chrono>
#include <functional>
#include <memory>
#include <QObject>

class AppModel;
class ConsentView;
class MenuView;
class NotificationCenter;
class PulseCardView;
class PulseMapView;
class QGuiApplication;
class QQmlApplicationEngine;
class QQuickWindow;
class SettingsView;
class SinceLastLookView;
class WatchListView;
class SystemAppearance;
class Theme;
class TodayListView;
class UpdateAlertView;
class UpdateCheck;
class UrlOpener;
class WindowView;
class LabelsView;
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
    Theme& theme() { return *m_theme; }
    // The view objects QML reaches as its singletons.
    WindowView& app() { return *m_app; }
    TodayListView& today() { return *m_today; }
    PulseCardView& pulseCard() { return *m_pulseCard; }
    PulseMapView& mapScreen() { return *m_mapScreen; }
    SettingsView& settings() { return *m_settings; }
    MenuView& menus() { return *m_menus; }
    UpdateAlertView& updates() { return *m_updates; }
    SinceLastLookView& sinceLastLook() { return *m_sinceLastLook; }
    ConsentView& consent() { return *m_consent; }

private:
    void forwardScenePhase();

    AppModel& m_model;
    std::unique_ptr<Theme> m_theme;
    std::unique_ptr<ViewContext> m_context;
    std::unique_ptr<WindowView> m_app;
    std::unique_ptr<LabelsView> m_labels;
    std::unique_ptr<TodayListView> m_today;
    std::unique_ptr<PulseCardView> m_pulseCard;
    std::unique_ptr<PulseMapView> m_mapScreen;
    std::unique_ptr<SettingsView> m_settings;
    std::unique_ptr<WatchListView> m_watchList;
    std::unique_ptr<MenuView> m_menus;
    std::unique_ptr<UpdateAlertView> m_updates;
    std::unique_ptr<SinceLastLookView> m_sinceLastLook;
    std::unique_ptr<ConsentView> m_consent;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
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

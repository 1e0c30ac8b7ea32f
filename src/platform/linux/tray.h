#pragma once

#include <functional>
#include <memory>
#include <QObject>

class AppModel;
class DBusNotificationCenter;
class QAction;
class QMenu;
class QSystemTrayIcon;
struct AlertPreferences;

// While any alert switch is on, closing the window leaves the application running so its
// background refresh can post alerts; a tray icon (where the desktop has a tray) opens the
// window again, refreshes, allows or stops notifications, and quits. With every switch off,
// closing the window quits.
class TrayController final : public QObject
{
    Q_OBJECT
public:
    struct Actions
    {
        std::function<void()> present;
        std::function<void()> quit;
    };

    // `notifications` may be null (no consent toggle then).
    TrayController(AppModel& model, DBusNotificationCenter* notifications, Actions actions,
                   QObject* parent = nullptr);
    ~TrayController() override;

    static bool anyAlertOn(const AlertPreferences& alerts);

    // Whether closing the window keeps the application running.
    bool keepsRunning() const { return m_keepsRunning; }
    bool iconVisible() const;

    // The tray menu's entries, for tests.
    QMenu* menu() const { return m_menu.get(); }

private:
    void update();
    void updateConsent();

    AppModel& m_model;
    DBusNotificationCenter* m_notifications;
    Actions m_actions;
    std::unique_ptr<QMenu> m_menu;
    QAction* m_consent = nullptr;
    std::unique_ptr<QSystemTrayIcon> m_icon;
    bool m_keepsRunning = false;
};

#pragma once

#include <functional>
#include <memory>
#include <QObject>

class AppModel;
class DBusNotificationCenter;
class QAction;
class QMenu;
class QSystemTrayIcon;

// A shortcut where the desktop has a tray: its icon opens the window, refreshes, allows or stops
// notifications, and quits. It keeps nothing running: closing the window quits the application,
// as the alerts' checks run on the user's timer.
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
};

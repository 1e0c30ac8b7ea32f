/*
 * Builds the application object for a process with a window and adds what the window needs from
 * the desktop: a system appearance, a tray, and answers to the desktop's questions. When the given
 * desktop is a LinuxDesktop, the attached object shares its bus connection and notification
 * centre. With another desktop the window gets no appearance and no tray.
 */
#include "platform/desktopwindow.h"
#include "platform/linux/dbusnotificationcenter.h"
#include "platform/linux/linuxdesktop.h"
#include "platform/linux/portalappearance.h"
#include "platform/linux/tray.h"

#include <QApplication>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

bool isMainWindow(const QWindow* window)
{
    // Matched by class name, subclasses included, so that a tray menu or other widget window in
    // front does not count as the main window.
    return window->inherits("QQuickWindow");
}

bool windowInFront()
{
    const auto windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.begin(), windows.end(),
                       [](const QWindow* window) { return isMainWindow(window) && window->isActive(); });
}

class LinuxDesktopWindow final : public DesktopWindow
{
public:
    LinuxDesktopWindow(LinuxDesktop& desktop, AppModel& model)
        : m_desktop(desktop), m_appearance(desktop.connection()),
          m_tray(model, &desktop.notificationCenter(),
                 TrayController::Actions{[&desktop] { desktop.present(); }, [] { QCoreApplication::quit(); }})
    {
        // The consent question stays empty until setConsentPrompt supplies one.
        desktop.setWindowQuestions(windowInFront, {});
    }

    SystemAppearance* appearance() override { return &m_appearance; }
    void setConsentPrompt(ConsentPrompt prompt) override
    {
        // Both questions are set in one call, so the in-front one is passed again.
        m_desktop.setWindowQuestions(windowInFront, std::move(prompt));
    }

private:
    // Held by reference, here and in the tray's action, so the desktop must outlive this object.
    LinuxDesktop& m_desktop;
    PortalAppearance m_appearance;
    TrayController m_tray;
};

class PlainDesktopWindow final : public DesktopWindow
{
public:
    SystemAppearance* appearance() override { return nullptr; }
};

} // namespace

std::unique_ptr<QGuiApplication> DesktopWindow::createApplication(int& argc, char** argv)
{
    // The tray icon and its menu are widgets.
    auto application = std::make_unique<QApplication>(argc, argv);
    // The Wayland app id: how the shell ties the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(u"io.vexlo.Vexlo"_s);
    return application;
}

std::unique_ptr<DesktopWindow> DesktopWindow::attach(Desktop& desktop, AppModel& model)
{
    if (auto* linuxDesktop = dynamic_cast<LinuxDesktop*>(&desktop))
        return std::make_unique<LinuxDesktopWindow>(*linuxDesktop, model);
    return std::make_unique<PlainDesktopWindow>();
}

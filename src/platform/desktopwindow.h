#pragma once

#include <memory>

class AppModel;
class Desktop;
class QGuiApplication;
class SystemAppearance;

// The desktop's part in the process that shows the window, linked only into the window program
// so that the command line and the bus-started service load no display libraries: the kind of
// application object the window needs, the tray, the questions only a window can ask, the
// desktop's colour scheme.
class DesktopWindow
{
public:
    // A widget application where the tray needs one, a plain GUI application elsewhere.
    static std::unique_ptr<QGuiApplication> createApplication(int& argc, char** argv);

    // Once `desktop` is attached to `model`; both must outlive the result.
    static std::unique_ptr<DesktopWindow> attach(Desktop& desktop, AppModel& model);

    virtual ~DesktopWindow() = default;

    // For the theme's "system" appearance; null where the desktop says nothing.
    virtual SystemAppearance* appearance() = 0;

protected:
    DesktopWindow() = default;
    DesktopWindow(const DesktopWindow&) = default;
    DesktopWindow& operator=(const DesktopWindow&) = default;
};

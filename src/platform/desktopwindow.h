#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <QCoroTask>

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

    // How the window asks whether notifications may be shown: the answer, or nothing when the
    // question was closed unanswered or no window could ask. Where the desktop needs no question
    // this is never called.
    using ConsentPrompt = std::function<QCoro::Task<std::optional<bool>>()>;
    virtual void setConsentPrompt(ConsentPrompt prompt) { Q_UNUSED(prompt) }

protected:
    DesktopWindow() = default;
    DesktopWindow(const DesktopWindow&) = default;
    DesktopWindow& operator=(const DesktopWindow&) = default;
};

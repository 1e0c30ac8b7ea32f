#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <QString>
#include <QStringList>

class AlertSchedule;
class AppModel;
class BackgroundScheduler;
class Clock;
class NotificationCenter;
class SearchIndex;
class WidgetCenter;
namespace CommandLine {
struct Invocation;
}

// The operating system's side of the application, chosen once by the composition root: the
// ports the model is built with, and everything that reaches the model from the desktop
// (the bus name, the tray, notification taps, system search).
class Desktop
{
public:
    struct Options
    {
        // A window process owns the bus name and the tray; a command-line process only uses the
        // ports.
        bool window = false;
        // Started by the bus (for a search, an automation call or an activation) rather than by
        // the user: owns the name and serves it, and shows the window only when asked.
        bool service = false;
        // Started by such a service to show the window in its place: takes the name over from
        // it, and the service then ends.
        bool replaces = false;
        // The ini file of the user's choices (the notification consent lives there too).
        QString preferencesFile;
        // The command-line program, as the background checks' autostart entry starts it.
        QString commandProgram = QStringLiteral("vexlo");
    };

    // The desktop of the platform layer the build chose (the Linux one over the session bus, or
    // the null one). `clock` must outlive the desktop.
    static std::unique_ptr<Desktop> create(Clock& clock, Options options);

    virtual ~Desktop() = default;

    virtual NotificationCenter& notifications() = 0;
    virtual SearchIndex& searchIndex() = 0;
    virtual BackgroundScheduler& scheduler() = 0;
    virtual WidgetCenter& widgets() = 0;
    virtual AlertSchedule& alertSchedule() = 0;

    // For a window launch: when another process already runs the application, hands it this
    // launch's link or command and returns the exit code to end with. Nothing when this process
    // is the one instance (or there is no bus to share).
    virtual std::optional<int> handOver(const CommandLine::Invocation& invocation) = 0;

    // For a window launch in a process without a window: when an instance already runs, hands it
    // this launch and returns the exit code to end with, so that a second launch never loads the
    // window. Nothing when no instance runs or it did not answer (the window program then starts
    // and settles who is the instance).
    virtual std::optional<int> handToRunningInstance(const CommandLine::Invocation& invocation) = 0;

    // Once the model exists: serves it on the bus. The model must outlive the desktop.
    virtual void attach(AppModel& model) = 0;

    // How the desktop brings the window up when the user asks from outside (a second launch, a
    // search result, a notification tap, the tray): builds it first in service mode. Empty: the
    // window that exists is raised.
    virtual void setPresenter(std::function<void()> present) = 0;
    // Whether the window is on screen; the current activity is published only while it is.
    virtual void setWindowShown(bool shown) = 0;
    // Told of every call the application's bus objects receive (a bus-started service stays up
    // while it is being used).
    virtual void setCallObserver(std::function<void()> observer) = 0;

protected:
    Desktop() = default;
    Desktop(const Desktop&) = default;
    Desktop& operator=(const Desktop&) = default;
};

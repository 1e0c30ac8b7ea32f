#pragma once

#include "alerts/notificationcenter.h"
#include "model/alertschedule.h"
#include "model/backgroundscheduler.h"
#include "platform/desktop.h"

#include <functional>
#include <memory>
#include <QString>

class DiskSearchIndex;
class SignalWidgetCenter;

// The command-line program's desktop. Most commands never talk to the session bus, and the bus
// libraries alone cost a short command a good part of its memory, so the Linux desktop is a
// module of its own (the bus module), loaded the first time a command needs the bus: to post or
// ask about notifications, to switch the schedule, to reach a running instance. Until then the
// search index, the widgets and the scheduler, which need no bus, are served here. A process that
// serves the bus (or becomes a window) loads the module at once and uses its ports throughout.
class OnDemandDesktop final : public Desktop
{
public:
    // What the bus module exports: the Linux desktop for these options.
    using Factory = Desktop* (*)(Clock* clock, const Options* options);
    static constexpr const char* factoryName = "vexlo_bus_desktop";

    // `module` is the bus module's path. Where it cannot be loaded, that is said once on standard
    // error and the desktop goes on as one without a session bus.
    OnDemandDesktop(Clock& clock, Options options, QString module);
    ~OnDemandDesktop() override;
    OnDemandDesktop(const OnDemandDesktop&) = delete;
    OnDemandDesktop& operator=(const OnDemandDesktop&) = delete;

    // The module beside the program, or where the package installs it.
    static QString defaultModulePath();
    // Whether the module has been loaded (and answered).
    bool busLoaded() const { return bool(m_bus); }

    NotificationCenter& notifications() override;
    SearchIndex& searchIndex() override;
    BackgroundScheduler& scheduler() override;
    WidgetCenter& widgets() override;
    AlertSchedule& alertSchedule() override;
    std::optional<int> handOver(const CommandLine::Invocation& invocation) override;
    std::optional<int> handToRunningInstance(const CommandLine::Invocation& invocation) override;
    void attach(AppModel& model) override;
    void setPresenter(std::function<void()> present) override;
    void setWindowShown(bool shown) override;
    void setCallObserver(std::function<void()> observer) override;

private:
    class Notifications;
    class Schedule;

    // The bus part, loaded on the first call; null when it could not be loaded.
    Desktop* bus();

    Clock& m_clock;
    Options m_options;
    QString m_module;
    bool m_tried = false;
    std::unique_ptr<Desktop> m_bus;
    std::unique_ptr<Notifications> m_notifications;
    std::unique_ptr<Schedule> m_schedule;
    std::unique_ptr<DiskSearchIndex> m_searchIndex;
    std::unique_ptr<SignalWidgetCenter> m_widgets;
    NullBackgroundScheduler m_scheduler;
    std::function<void()> m_present;
    std::function<void()> m_callObserver;
    bool m_windowShown = false;
};

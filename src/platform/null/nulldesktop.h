/*
 * Implements the Desktop interface with inert parts, so code written against it can run without
 * any desktop integration. Each service accessor returns a null object instead of a null pointer,
 * and the remaining hooks ignore their arguments.
 */
#pragma once

#include "alerts/notificationcenter.h"
#include "alerts/searchindex.h"
#include "model/alertschedule.h"
#include "model/backgroundscheduler.h"
#include "model/widgetcenter.h"
#include "platform/desktop.h"

// A desktop that offers nothing: no notifications, no search, no background runs, one process
// per launch.
class NullDesktop final : public Desktop
{
public:
    NotificationCenter& notifications() override { return m_notifications; }
    SearchIndex& searchIndex() override { return m_searchIndex; }
    BackgroundScheduler& scheduler() override { return m_scheduler; }
    WidgetCenter& widgets() override { return m_widgets; }
    AlertSchedule& alertSchedule() override { return m_schedule; }
    // No exit code means no other process took the command, so the launch has to handle it itself.
    std::optional<int> handOver(const CommandLine::Invocation&) override { return std::nullopt; }
    std::optional<int> handToRunningInstance(const CommandLine::Invocation&) override { return std::nullopt; }
    void attach(AppModel&) override {}
    void setPresenter(std::function<void()>) override {}
    void setWindowShown(bool) override {}
    void setCallObserver(std::function<void()>) override {}

private:
    // Held by value: the references handed out above are valid only as long as this desktop lives.
    NullNotificationCenter m_notifications;
    NullSearchIndex m_searchIndex;
    NullBackgroundScheduler m_scheduler;
    NullWidgetCenter m_widgets;
    NullAlertSchedule m_schedule;
};

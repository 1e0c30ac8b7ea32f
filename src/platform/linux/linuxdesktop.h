#pragma once

#include "model/backgroundscheduler.h"
#include "model/clock.h"
#include "platform/desktop.h"
#include "platform/linux/searchadaptors.h"

#include <functional>
#include <memory>
#include <optional>
#include <QCoroTask>
#include <QDBusConnection>
#include <QList>
#include <QObject>

class ApplicationAdaptor;
class AutomationAdaptor;
class DBusNotificationCenter;
class DiskSearchIndex;
class SignalWidgetCenter;
class UserSchedule;

// The Linux desktop over the session bus: freedesktop notifications, the on-disk search index
// served to GNOME Shell and KRunner, one instance per session under the name io.vexlo.Vexlo.
// Background checks are not the window's: the user's timer or autostart entry runs them as
// `vexlo check`, so the window's scheduler refuses every request. The tray and the questions a window asks
// are the window program's part (linuxdesktopwindow.cpp), so this part needs neither widgets nor a display.
class LinuxDesktop final : public QObject, public Desktop
{
    Q_OBJECT
public:
    // `connection` defaults to the session bus.
    LinuxDesktop(Clock& clock, Options options);
    LinuxDesktop(Clock& clock, Options options, QDBusConnection connection);
    ~LinuxDesktop() override;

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

    // What only a process with a window can answer: whether the window is in front (a tapped
    // alert is then not posted), and the question for the notification consent.
    void setWindowQuestions(std::function<bool()> inFront,
                            std::function<QCoro::Task<std::optional<bool>>()> askConsent);
    // Brings the window up the way the presenter says (for the tray).
    void present() const;
    DBusNotificationCenter& notificationCenter() { return *m_notifications; }
    QDBusConnection connection() const { return m_connection; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void busEnded();

private:
    void watchForSuccessor();
    void watchForBusEnd();
    void fillSearchIndex(AppModel& model, std::function<void()> answer);
    void answerSearches();
    DiskSearchIndex& diskSearchIndex();

    Clock& m_clock;
    Options m_options;
    QDBusConnection m_connection;
    std::unique_ptr<DBusNotificationCenter> m_notifications;
    std::unique_ptr<DiskSearchIndex> m_searchIndex;
    NullBackgroundScheduler m_scheduler;
    std::unique_ptr<SignalWidgetCenter> m_widgets;
    std::unique_ptr<UserSchedule> m_schedule;
    std::unique_ptr<QObject> m_applicationObject;
    ApplicationAdaptor* m_application = nullptr;
    std::unique_ptr<SearchObject> m_searchObject;
    std::unique_ptr<SearchObject> m_runnerObject;
    std::function<void()> m_present;
    std::function<void()> m_callObserver;
    bool m_ownsName = false;
    bool m_windowShown = false;

    static constexpr std::chrono::seconds searchAnswerTime{2};
    enum class IndexFill
    {
        none,
        filling,
        done
    };
    IndexFill m_indexFill = IndexFill::none;
    QList<std::function<void()>> m_indexAnswers;
    std::unique_ptr<Clock::Timer> m_indexDeadline;
};

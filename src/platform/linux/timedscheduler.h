#pragma once

#include "model/backgroundscheduler.h"
#include "model/clock.h"

#include <functional>
#include <memory>
#include <optional>
#include <QObject>

// Runs the background task inside the running process, no earlier than the requested time.
//
// The due time is compared with the wall clock on a coarse repeating timer rather than slept
// towards: a monotonic timer stands still while the machine sleeps, so a run that fell due
// during sleep would otherwise be late by the length of the sleep. `check()` is also called on
// wake (logind's PrepareForSleep(false)) so such a run starts at once.
class TimedBackgroundScheduler final : public QObject, public BackgroundScheduler
{
    Q_OBJECT
public:
    static constexpr Seconds checkInterval{60};
    static constexpr Seconds checkTolerance{10};

    explicit TimedBackgroundScheduler(Clock& clock, QObject* parent = nullptr);
    ~TimedBackgroundScheduler() override;

    // Called with the request's identifier when it falls due. The request is gone by then, so a
    // run that wants the next one submits it again.
    void setRunner(std::function<void(const QString& identifier)> runner);

    bool submit(const Request& request) override;

    const std::optional<Request>& pending() const { return m_pending; }

    // Runs the pending request if it is due.
    void check();
    // Runs the task with this identifier now, as if its request had fallen due; false for a task
    // the application does not have.
    bool runNow(const QString& identifier);

    // Listens for wake-ups on the system bus; false where there is no logind.
    bool watchSleep();

private Q_SLOTS:
    void onPrepareForSleep(bool sleeping);

private:
    Clock& m_clock;
    std::function<void(const QString&)> m_runner;
    std::optional<Request> m_pending;
    std::unique_ptr<Clock::Timer> m_timer;
};

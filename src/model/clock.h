#pragma once

#include "feed/time.h"

#include <functional>
#include <memory>
#include <QCoro/QCoroTask>

// Every "now", sleep and timer of the model goes through one injected clock, so tests can run a
// 60-second timer or a 300-second throttle in virtual time.
class Clock
{
public:
    // A running timer; destroying the handle stops it for good. A handle may be destroyed from
    // inside its own callback, and may outlive the clock that made it.
    class Timer
    {
    public:
        virtual ~Timer() = default;

    protected:
        Timer() = default;
        Timer(const Timer&) = default;
        Timer& operator=(const Timer&) = default;
    };

    virtual ~Clock() = default;

    // Wall-clock time, the one feed times and ages are compared with.
    virtual Time now() const = 0;

    // Completes after `duration` of continuous time. A sleep cannot be cancelled, and one still
    // pending when the event loop or the clock goes is never resumed: its coroutine frame is lost.
    // Delayed work held by a long-lived owner uses `startOnce` instead.
    virtual QCoro::Task<> sleep(Duration duration) = 0;

    // Calls `fire` once after `duration` of continuous time, unless the handle is destroyed first.
    virtual std::unique_ptr<Timer> startOnce(Duration duration, std::function<void()> fire) = 0;

    // Calls `tick` every `interval` until the handle is destroyed. `tolerance` is how late a tick
    // may come, which lets the system coalesce wake-ups.
    virtual std::unique_ptr<Timer> startRepeating(Duration interval, Duration tolerance,
                                                  std::function<void()> tick) = 0;

protected:
    Clock() = default;
    Clock(const Clock&) = default;
    Clock& operator=(const Clock&) = default;
};

// The real clock: the system time and Qt's timers on the calling thread's event loop.
class SystemClock final : public Clock
{
public:
    Time now() const override;
    QCoro::Task<> sleep(Duration duration) override;
    std::unique_ptr<Timer> startOnce(Duration duration, std::function<void()> fire) override;
    std::unique_ptr<Timer> startRepeating(Duration interval, Duration tolerance,
                                          std::function<void()> tick) override;
};

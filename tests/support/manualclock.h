#pragma once

#include "model/clock.h"

#include <coroutine>
#include <functional>
#include <map>
#include <memory>
#include <QList>
#include <utility>

// A clock whose time moves only when the test says so. `advance` walks through every sleep and
// timer tick that falls due, in time order (ties in the order they were scheduled), sets the
// time to each one's due time and resumes it there, so a chain of sleeps or a 60-second timer
// plays out exactly as it would in real time, within microseconds.
//
// Sleeps still pending when the clock is destroyed are never resumed (their frames are lost);
// timer handles may outlive the clock.
class ManualClock final : public Clock
{
public:
    // 2025-03-04 12:00:00 UTC, a Tuesday, away from any day boundary.
    static Time defaultStart() { return Time(std::chrono::seconds(1'741'089'600)); }

    explicit ManualClock(Time start = defaultStart()) : m_now(start) {}
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    Time now() const override { return m_now; }

    QCoro::Task<> sleep(Duration duration) override { co_await SleepAwaiter{this, m_now + duration}; }

    std::unique_ptr<Timer> startOnce(Duration duration, std::function<void()> fire) override
    {
        auto state = std::make_shared<TimerState>(TimerState{duration, {}, std::move(fire), true, false});
        m_oneShots.append(state);
        schedule(m_now + duration, Event{{}, state});
        return std::make_unique<Handle>(state);
    }

    std::unique_ptr<Timer> startRepeating(Duration interval, Duration tolerance,
                                          std::function<void()> tick) override
    {
        auto state =
            std::make_shared<TimerState>(TimerState{interval, tolerance, std::move(tick), true, true});
        m_timers.append(state);
        schedule(m_now + interval, Event{{}, state});
        return std::make_unique<Handle>(state);
    }

    // Moves time forward by `duration`, firing everything due on the way.
    void advance(Duration duration)
    {
        const Time target = m_now + duration;
        while (!m_events.empty() && m_events.begin()->first.first <= target) {
            auto node = m_events.extract(m_events.begin());
            m_now = node.key().first;
            fire(std::move(node.mapped()));
        }
        m_now = target;
    }
    void advanceSeconds(double seconds) { advance(toDuration(Seconds(seconds))); }

    // Sets the wall time without firing anything, as when the system clock is changed.
    void setNow(Time time) { m_now = time; }

    int pendingSleeps() const
    {
        int count = 0;
        for (const auto& [key, event] : m_events)
            count += event.handle ? 1 : 0;
        return count;
    }

    // Repeating timers whose handles are still alive.
    int runningTimers() const
    {
        int count = 0;
        for (const auto& timer : m_timers)
            count += timer->running ? 1 : 0;
        return count;
    }

    // One-shot timers that have neither fired nor been cancelled.
    int pendingOneShots() const
    {
        int count = 0;
        for (const auto& timer : m_oneShots)
            count += timer->running ? 1 : 0;
        return count;
    }

    // The interval and tolerance of the most recently started timer.
    std::optional<std::pair<Duration, Duration>> lastTimerSettings() const
    {
        if (m_timers.isEmpty())
            return std::nullopt;
        return std::pair{m_timers.last()->interval, m_timers.last()->tolerance};
    }

private:
    struct TimerState
    {
        Duration interval;
        Duration tolerance;
        std::function<void()> tick;
        bool running = true;
        bool repeating = true;
    };

    class Handle final : public Timer
    {
    public:
        explicit Handle(std::shared_ptr<TimerState> state) : m_state(std::move(state)) {}
        ~Handle() override { m_state->running = false; }

    private:
        std::shared_ptr<TimerState> m_state;
    };

    struct Event
    {
        std::coroutine_handle<> handle;
        std::shared_ptr<TimerState> timer;
    };

    struct SleepAwaiter
    {
        ManualClock* clock;
        Time due;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) { clock->schedule(due, Event{handle, {}}); }
        void await_resume() const noexcept {}
    };

    void schedule(Time due, Event event) { m_events.emplace(std::pair{due, m_sequence++}, std::move(event)); }

    void fire(Event event)
    {
        if (event.handle) {
            event.handle.resume();
            return;
        }
        const std::shared_ptr<TimerState> timer = std::move(event.timer);
        if (!timer->running)
            return;
        if (timer->repeating) {
            // The next tick is due before this one runs, so a tick that stops the timer wins.
            schedule(m_now + timer->interval, Event{{}, timer});
        } else {
            timer->running = false;
        }
        // `timer` keeps the callback alive even when it destroys its own handle.
        timer->tick();
    }

    Time m_now;
    quint64 m_sequence = 0;
    std::map<std::pair<Time, quint64>, Event> m_events;
    QList<std::shared_ptr<TimerState>> m_timers;
    QList<std::shared_ptr<TimerState>> m_oneShots;
};

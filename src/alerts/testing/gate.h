#pragma once

#include <coroutine>
#include <deque>

// Holds coroutines that await it until the test opens it, one at a time or all together.
// Resuming happens inside `openOne`/`openAll`, so the test sees the effects on return.
class Gate
{
public:
    struct Awaiter
    {
        Gate* gate;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) { gate->m_waiting.push_back(handle); }
        void await_resume() const noexcept {}
    };

    Gate() = default;
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;

    Awaiter wait() { return Awaiter{this}; }

    int waiting() const { return static_cast<int>(m_waiting.size()); }

    // Resumes the oldest waiter; false when nobody waits.
    bool openOne()
    {
        if (m_waiting.empty())
            return false;
        const std::coroutine_handle<> handle = m_waiting.front();
        m_waiting.pop_front();
        handle.resume();
        return true;
    }

    void openAll()
    {
        while (openOne()) {
        }
    }

private:
    std::deque<std::coroutine_handle<>> m_waiting;
};

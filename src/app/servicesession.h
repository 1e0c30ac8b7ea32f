#pragma once

#include "model/clock.h"

#include <functional>
#include <memory>

class AppModel;

// A process the bus started for a search or a call, with no window: it counts as in the
// background and quits once it has had no call for a while.
class ServiceSession
{
public:
    // `model` and `clock` must outlive the session.
    ServiceSession(AppModel& model, Clock& clock, Duration idleTimeout, std::function<void()> quit);

    // A call from the bus: the service quits only once it has sat idle for the whole timeout.
    void noteActivity();

private:
    void checkIdle();

    AppModel& m_model;
    Clock& m_clock;
    Duration m_idleTimeout;
    std::function<void()> m_quit;
    std::unique_ptr<Clock::Timer> m_idleTimer;
};

#include "model/clock.h"

#include <QCoro/QCoroTimer>
#include <QObject>
#include <QTimer>

namespace {

std::chrono::milliseconds toMilliseconds(Duration duration)
{
    return std::max(std::chrono::milliseconds(0), std::chrono::ceil<std::chrono::milliseconds>(duration));
}

class SystemTimer final : public Clock::Timer
{
public:
    SystemTimer(Duration interval, Duration tolerance, std::function<void()> tick)
    {
        // A coarse timer may fire up to 5% late, well inside any tolerance this is given; only
        // a zero tolerance asks for precision.
        m_timer.setTimerType(tolerance > Duration::zero() ? Qt::CoarseTimer : Qt::PreciseTimer);
        m_timer.setInterval(toMilliseconds(interval));
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(tick));
        m_timer.start();
    }

private:
    QTimer m_timer;
};

class SystemOneShot final : public Clock::Timer
{
public:
    SystemOneShot(Duration duration, std::function<void()> callback) : m_fire(std::move(callback))
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(toMilliseconds(duration));
        // The callback may destroy this handle, so it is moved out before it runs and nothing
        // of `this` is touched afterwards.
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            const std::function<void()> fire = std::move(m_fire);
            fire();
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
    std::function<void()> m_fire;
};

} // namespace

Time SystemClock::now() const
{
    return std::chrono::time_point_cast<Duration>(std::chrono::system_clock::now());
}

QCoro::Task<> SystemClock::sleep(Duration duration)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(toMilliseconds(duration));
    timer.start();
    co_await timer;
}

std::unique_ptr<Clock::Timer> SystemClock::startOnce(Duration duration, std::function<void()> fire)
{
    return std::make_unique<SystemOneShot>(duration, std::move(fire));
}

std::unique_ptr<Clock::Timer> SystemClock::startRepeating(Duration interval, Duration tolerance,
                                                          std::function<void()> tick)
{
    return std::make_unique<SystemTimer>(interval, tolerance, std::move(tick));
}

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

std::unique_ptr<Clock::Timer> SystemClock::startRepeating(Duration interval, Duration tolerance,
                                                          std::function<void()> tick)
{
    return std::make_unique<SystemTimer>(interval, tolerance, std::move(tick));
}

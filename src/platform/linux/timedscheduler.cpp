/*
 * Holds one pending request and gives its identifier to the runner once the clock reaches its
 * time. submit starts the repeating timer on first use; check is driven by that timer and by
 * wake-ups, and runNow skips the due time. Both clear the request before calling the runner, so
 * one submitted from inside the run is kept.
 */
#include "platform/linux/timedscheduler.h"

#include <QDBusConnection>

using namespace Qt::StringLiterals;

TimedBackgroundScheduler::TimedBackgroundScheduler(Clock& clock, QObject* parent)
    : QObject(parent), m_clock(clock)
{
}

TimedBackgroundScheduler::~TimedBackgroundScheduler() = default;

void TimedBackgroundScheduler::setRunner(std::function<void(const QString&)> runner)
{
    m_runner = std::move(runner);
}

bool TimedBackgroundScheduler::submit(const Request& request)
{
    if (request.identifier.isEmpty())
        return false;
    // A new request replaces the one still waiting.
    m_pending = request;
    if (!m_timer)
        m_timer = m_clock.startRepeating(toDuration(checkInterval), toDuration(checkTolerance),
                                         [this] { check(); });
    return true;
}

void TimedBackgroundScheduler::check()
{
    // A request due 30 seconds after one check waits for the next, about 30 seconds late.
    if (!m_pending || m_clock.now() < m_pending->earliestBegin)
        return;
    const QString identifier = m_pending->identifier;
    m_pending.reset();
    // Without a runner a due request is dropped.
    if (m_runner)
        m_runner(identifier);
}

bool TimedBackgroundScheduler::runNow(const QString& identifier)
{
    if (identifier != BackgroundTask::refreshIdentifier() || !m_runner)
        return false;
    if (m_pending && m_pending->identifier == identifier)
        m_pending.reset();
    m_runner(identifier);
    return true;
}

bool TimedBackgroundScheduler::watchSleep()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return false;
    return bus.connect(u"org.freedesktop.login1"_s, u"/org/freedesktop/login1"_s,
                       u"org.freedesktop.login1.Manager"_s, u"PrepareForSleep"_s, this,
                       SLOT(onPrepareForSleep(bool)));
}

void TimedBackgroundScheduler::onPrepareForSleep(bool sleeping)
{
    if (!sleeping)
        check();
}

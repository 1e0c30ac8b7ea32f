#include "app/servicesession.h"

#include "model/appmodel.h"

ServiceSession::ServiceSession(AppModel& model, Clock& clock, Duration idleTimeout,
                               std::function<void()> quit)
    : m_model(model), m_clock(clock), m_idleTimeout(idleTimeout), m_quit(std::move(quit))
{
    m_model.scenePhaseChanged(AppModel::ScenePhase::background);
    noteActivity();
}

void ServiceSession::noteActivity()
{
    // Assigning the new timer destroys the one before it.
    m_idleTimer = m_clock.startOnce(m_idleTimeout, [this] { checkIdle(); });
}

void ServiceSession::checkIdle()
{
    // Alerts keep nothing running: the user timer or the autostart entry runs the checks.
    m_quit();
}

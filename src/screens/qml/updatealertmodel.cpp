/*
 * Shows QML the update checker's alert and passes the user's commands on to the checker, keeping
 * no copy of the alert. The checker is optional: without one the commands do nothing and the
 * content is the default, not presented.
 */
#include "updatealertmodel.h"

#include "updatecheck.h"
#include "viewcontext.h"

UpdateAlertModel::UpdateAlertModel(UpdateCheck* check, QObject* parent) : QObject(parent), m_check(check)
{
    if (m_check)
        m_check->observe([this] { Q_EMIT changed(); });
}

UpdateAlertModel::~UpdateAlertModel()
{
    // The checker outlives this object, so the callback holding `this` must be replaced by an
    // empty one, or a later call would reach a destroyed object.
    if (m_check)
        m_check->observe({});
}

UpdateAlertModel* UpdateAlertModel::create(QQmlEngine* engine, QJSEngine*)
{
    return ViewObjects::instance<UpdateAlertModel>(engine);
}

UpdateAlertContent UpdateAlertModel::content() const
{
    const auto alert = m_check ? m_check->alert() : std::nullopt;
    return alert ? UpdateAlertContent{true, alert->title, alert->message, alert->buttons}
                 : UpdateAlertContent{};
}

void UpdateAlertModel::checkNow()
{
    if (m_check)
        m_check->checkNow();
}

void UpdateAlertModel::checkInBackground()
{
    if (m_check)
        m_check->checkInBackground();
}

void UpdateAlertModel::choose(int button)
{
    if (m_check)
        m_check->choose(button);
}

void UpdateAlertModel::dismiss()
{
    if (m_check)
        m_check->dismiss();
}

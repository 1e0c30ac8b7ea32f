/*
 * Passes the update checker's alert to QML and the user's answers back to the checker. No copy of
 * the alert is kept: the getters ask the checker on each read, and its observer callback is turned
 * into changed(). Without a checker the texts are empty and the actions do nothing.
 */
#include "updatealertview.h"

#include "updatecheck.h"
#include "viewcontext.h"

UpdateAlertView::UpdateAlertView(UpdateCheck* check, QObject* parent) : QObject(parent), m_check(check)
{
    if (m_check)
        m_check->observe([this] { Q_EMIT changed(); });
}

UpdateAlertView::~UpdateAlertView()
{
    // The callback captured this and the checker lives longer, so it must be replaced before the
    // object is gone.
    if (m_check)
        m_check->observe({});
}

UpdateAlertView* UpdateAlertView::create(QQmlEngine* engine, QJSEngine*)
{
    return ViewObjects::instance<UpdateAlertView>(engine);
}

bool UpdateAlertView::presented() const
{
    return m_check && m_check->alert().has_value();
}

QString UpdateAlertView::title() const
{
    return presented() ? m_check->alert()->title : QString();
}

QString UpdateAlertView::message() const
{
    return presented() ? m_check->alert()->message : QString();
}

QStringList UpdateAlertView::buttons() const
{
    return presented() ? m_check->alert()->buttons : QStringList();
}

void UpdateAlertView::checkNow()
{
    if (m_check)
        m_check->checkNow();
}

void UpdateAlertView::checkInBackground()
{
    if (m_check)
        m_check->checkInBackground();
}

void UpdateAlertView::choose(int button)
{
    if (m_check)
        m_check->choose(button);
}

void UpdateAlertView::dismiss()
{
    if (m_check)
        m_check->dismiss();
}

/*
 * Passes what the notification centre reports on to the model. Once didFinishLaunching has
 * attached the delegate, the centre asks willPresent how to show an alert and hands responses to
 * didReceive. A response is read first as a digest of changes and then as a CVE with its action.
 */
#include "model/appdelegate.h"

#include "alerts/alertnotification.h"
#include "model/appmodel.h"

AppDelegate::AppDelegate(AppModel& model) : m_model(model) {}

AppDelegate::~AppDelegate()
{
    if (m_center)
        m_center->setDelegate(nullptr);
}

bool AppDelegate::didFinishLaunching(NotificationCenter& center)
{
    // A centre attached to earlier is let go first, so two of them do not call one delegate;
    // attaching again to the same centre skips this.
    if (m_center && m_center != &center)
        m_center->setDelegate(nullptr);
    m_center = &center;
    center.setDelegate(this);
    return true;
}

QCoro::Task<NotificationCenter::PresentationOptions> AppDelegate::willPresent(NotificationCenter::Request)
{
    co_return AlertNotification::foregroundPresentation();
}

QCoro::Task<> AppDelegate::didReceive(NotificationCenter::Response response)
{
    if (const std::optional<Time> since = AlertNotification::changesSince(response.userInfo)) {
        if (m_open)
            m_open(DeepLink::changesAddress(since));
        else
            m_model.open(DeepLink::changes(since));
        co_return;
    }
    // The identifier went out as the alert's own, so it comes back as it was: not normalised.
    const std::optional<QString> id = AlertNotification::cveToOpen(response.userInfo);
    if (!id)
        co_return;
    // Saving and muting go to the model even when an opener is set; whatever action is left over
    // counts as opening.
    if (response.action == AlertNotification::saveAction())
        m_model.save(*id);
    else if (response.action == AlertNotification::muteAction())
        m_model.muteAlerts(*id);
    else if (m_open)
        m_open(*id);
    else
        m_model.open(DeepLink::cve(*id));
    co_return;
}

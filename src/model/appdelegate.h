#pragma once

#include "alerts/notificationcenter.h"

class AppModel;

// Answers the notification centre: how an alert looks while the application is in front, and
// what a tap on one opens. Taps end in the model's `open`, like every other way in.
class AppDelegate final : public NotificationCenter::Delegate
{
public:
    // `model` must outlive the delegate.
    explicit AppDelegate(AppModel& model);
    // Detaches from the centre it attached to, so no callback reaches a destroyed delegate.
    ~AppDelegate() override;
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    // When launching has finished: becomes the centre's delegate. Always succeeds.
    bool didFinishLaunching(NotificationCenter& center);

    // Banner, list and sound; never a badge.
    QCoro::Task<NotificationCenter::PresentationOptions>
    willPresent(NotificationCenter::Request request) override;
    // Opens the CVE under the "cve" entry, as stored; any other notification is ignored.
    QCoro::Task<> didReceive(NotificationCenter::Response response) override;

private:
    AppModel& m_model;
    NotificationCenter* m_center = nullptr;
};

#pragma once

#include "alerts/notificationcenter.h"

#include <functional>
#include <QString>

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
    // For the CVE under the "cve" entry, as stored: a tap or Open opens it, Save saves it, Mute
    // mutes its alerts for a week. The morning digest opens the list on the changes it counted.
    // Any other notification is ignored.
    QCoro::Task<> didReceive(NotificationCenter::Response response) override;

    // A process without a window (a background check) opens a CVE, or a link of the
    // application, by starting one with what `vexlo open` takes.
    void setOpener(std::function<void(const QString& cveOrLink)> open) { m_open = std::move(open); }

private:
    AppModel& m_model;
    std::function<void(const QString&)> m_open;
    NotificationCenter* m_center = nullptr;
};

#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariantMap>

// What the application needs of the desktop's notification service. The process holds one
// centre; the composition root picks the implementation, everyone else gets a reference.
//
// Every call completes: a centre that cannot reach its service still finishes the task (with
// `false` or the not-determined status), so callers never wait forever and never see an error
// they would have to handle — failures of notifications are silent by design.
class NotificationCenter
{
public:
    // The raw values are the ones the rest of the system compares and stores.
    enum class AuthorizationStatus : int
    {
        notDetermined = 0,
        denied = 1,
        authorized = 2,
        provisional = 3,
        ephemeral = 4
    };

    struct AuthorizationOptions
    {
        bool alert = false;
        bool sound = false;
        bool badge = false;

        bool operator==(const AuthorizationOptions&) const = default;
    };

    struct Content
    {
        QString title;
        QString body;
        bool defaultSound = false;
        QString threadIdentifier;
        // Carries the CVE a tap opens under the key "cve"; kept as variants because a tap may
        // hand back anything and only a text value counts.
        QVariantMap userInfo;
        // The buttons offered besides the tap, by identifier, where the server shows buttons.
        QStringList actions = {};

        bool operator==(const Content&) const = default;
    };

    // No trigger: every request is delivered at once.
    struct Request
    {
        QString identifier;
        Content content;

        bool operator==(const Request&) const = default;
    };

    struct PresentationOptions
    {
        bool banner = false;
        bool list = false;
        bool sound = false;
        bool badge = false;

        bool operator==(const PresentationOptions&) const = default;
    };

    // What the user did with a delivered notification.
    struct Response
    {
        QString requestIdentifier;
        QVariantMap userInfo;
        // The button used (one of the request's actions); empty for a tap on the notification.
        QString action = {};

        bool operator==(const Response&) const = default;
    };

    // Answers the service's callbacks. The centre awaits each task; a finished `didReceive`
    // task is the completion the service waits for, so the delegate must always finish it.
    class Delegate
    {
    public:
        virtual ~Delegate() = default;

        // A notification arrives while the application is in front.
        virtual QCoro::Task<PresentationOptions> willPresent(Request request) = 0;
        // The user tapped a notification.
        virtual QCoro::Task<> didReceive(Response response) = 0;

    protected:
        Delegate() = default;
        Delegate(const Delegate&) = default;
        Delegate& operator=(const Delegate&) = default;
    };

    // Whether a notification server takes the application's notifications.
    enum class Service
    {
        available,
        absent,  // nothing answers
        refused, // it answers, but turned the last notification away
    };

    virtual ~NotificationCenter() = default;

    // As the last status read or delivery found it; `available` until one has run.
    virtual Service service() const { return Service::available; }

    // The application's authorisation as the service sees it now.
    virtual QCoro::Task<AuthorizationStatus> authorizationStatus() = 0;
    // May ask the user; completes when the user has answered or the service gave up. Its result
    // is deliberately not returned: callers read `authorizationStatus()` again afterwards.
    virtual QCoro::Task<> requestAuthorization(AuthorizationOptions options) = 0;
    // Where the user changes an earlier answer: the desktop's settings for the application, or,
    // where the desktop has none, the application's own question again. Completes when that is
    // done; callers read `authorizationStatus()` again afterwards.
    virtual QCoro::Task<> openSettings() = 0;
    // Delivers at once. `false` means the service refused or could not be reached.
    virtual QCoro::Task<bool> add(Request request) = 0;
    // Set once at launch; the centre does not own the delegate. nullptr detaches it.
    virtual void setDelegate(Delegate* delegate) = 0;
    // Delivered notifications whose buttons can still be used, answered only to this process
    // while it lives (a background check waits for them a while before it ends).
    virtual qsizetype awaitingResponses() const { return 0; }

protected:
    NotificationCenter() = default;
    NotificationCenter(const NotificationCenter&) = default;
    NotificationCenter& operator=(const NotificationCenter&) = default;
};

namespace NotificationPermission {
// Authorised, provisional and ephemeral let notifications through; not determined and denied do not.
constexpr bool isAllowed(NotificationCenter::AuthorizationStatus status)
{
    using S = NotificationCenter::AuthorizationStatus;
    return status == S::authorized || status == S::provisional || status == S::ephemeral;
}
} // namespace NotificationPermission

// For systems without a notification service: nothing is ever shown, permission is never
// determined, every addition is refused, no callback ever arrives.
class NullNotificationCenter final : public NotificationCenter
{
public:
    QCoro::Task<AuthorizationStatus> authorizationStatus() override
    {
        co_return AuthorizationStatus::notDetermined;
    }
    QCoro::Task<> requestAuthorization(AuthorizationOptions) override { co_return; }
    QCoro::Task<> openSettings() override { co_return; }
    QCoro::Task<bool> add(Request) override { co_return false; }
    void setDelegate(Delegate*) override {}
    Service service() const override { return Service::absent; }
};

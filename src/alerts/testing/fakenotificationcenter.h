#pragma once

#include "alerts/notificationcenter.h"
#include "alerts/testing/gate.h"

#include <QList>
#include <QSet>

// A notification centre for tests: records every call, answers from fields the test sets, and
// can hold additions until the test lets them finish, to prove callers await them one by one.
class FakeNotificationCenter final : public NotificationCenter
{
public:
    // What a settings read returns.
    AuthorizationStatus status = AuthorizationStatus::notDetermined;
    // The user's answer to a permission prompt: becomes `status` when a request completes.
    std::optional<AuthorizationStatus> answer;
    // Identifiers whose addition the service refuses (they are still recorded in `requests`).
    QSet<QString> refused;
    // While true, additions wait in `additionGate` until the test opens them.
    bool holdAdditions = false;
    // Whether a server takes notifications at all.
    Service serviceState = Service::available;

    int statusReads = 0;
    QList<AuthorizationOptions> authorizationRequests;
    // Every addition attempted, in call order, refused ones included.
    QList<Request> requests;
    Gate additionGate;

    Service service() const override { return serviceState; }

    QCoro::Task<AuthorizationStatus> authorizationStatus() override
    {
        ++statusReads;
        co_return status;
    }

    QCoro::Task<> requestAuthorization(AuthorizationOptions options) override
    {
        authorizationRequests.append(options);
        if (answer)
            status = *answer;
        co_return;
    }

    // The user changes their answer in the settings: `answer` (when set) becomes `status`.
    QCoro::Task<> openSettings() override
    {
        ++settingsOpenings;
        if (answer)
            status = *answer;
        co_return;
    }
    int settingsOpenings = 0;

    QCoro::Task<bool> add(Request request) override
    {
        requests.append(request);
        const bool accepted = !refused.contains(request.identifier);
        if (holdAdditions)
            co_await additionGate.wait();
        co_return accepted;
    }

    void setDelegate(Delegate* newDelegate) override
    {
        ++delegateAssignments;
        delegate = newDelegate;
    }

    Delegate* delegate = nullptr;
    int delegateAssignments = 0;

    // The identifiers of `requests`, for compact comparisons.
    QStringList requestIdentifiers() const
    {
        QStringList ids;
        for (const Request& request : requests)
            ids.append(request.identifier);
        return ids;
    }
};

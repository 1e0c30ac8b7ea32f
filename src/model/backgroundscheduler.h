#pragma once

#include "feed/time.h"

#include <QString>

// The platform's scheduler of background runs: it wakes the application some time after the
// earliest begin of a submitted request. Submitting again replaces the pending request.
class BackgroundScheduler
{
public:
    struct Request
    {
        QString identifier;
        Time earliestBegin{};

        bool operator==(const Request&) const = default;
    };

    virtual ~BackgroundScheduler() = default;

    // `false` when the platform refused; callers ignore it (the next move to the background
    // tries again).
    virtual bool submit(const Request& request) = 0;

protected:
    BackgroundScheduler() = default;
    BackgroundScheduler(const BackgroundScheduler&) = default;
    BackgroundScheduler& operator=(const BackgroundScheduler&) = default;
};

namespace BackgroundTask {
// The one background task of the application.
inline QString refreshIdentifier()
{
    return QStringLiteral("io.vexlo.ios.refresh");
}
} // namespace BackgroundTask

// For systems that cannot wake the application: refuses every request.
class NullBackgroundScheduler final : public BackgroundScheduler
{
public:
    bool submit(const Request&) override { return false; }
};

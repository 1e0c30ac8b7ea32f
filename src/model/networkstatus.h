#pragma once

// What the system says of its connection, for the background checks: none runs offline, and
// none on a metered connection unless the user allows it. The window's own refreshes ask nothing.
class NetworkStatus
{
public:
    virtual ~NetworkStatus() = default;

    // Known to have no connection at all (unknown counts as connected).
    virtual bool offline() const = 0;
    // Known to be metered (unknown counts as not).
    virtual bool metered() const = 0;

protected:
    NetworkStatus() = default;
    NetworkStatus(const NetworkStatus&) = default;
    NetworkStatus& operator=(const NetworkStatus&) = default;
};

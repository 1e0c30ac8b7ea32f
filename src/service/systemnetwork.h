#pragma once

#include "model/networkstatus.h"

// The system's network information (NetworkManager, or GLib's monitor), loaded on the first
// question only: most commands never ask. Without a backend nothing is known, so nothing is
// held back.
class SystemNetworkStatus final : public NetworkStatus
{
public:
    bool offline() const override;
    bool metered() const override;
};

#include "platform/linux/linuxdesktop.h"

// Programs that always talk to the session bus (the window program) link the Linux desktop in.
std::unique_ptr<Desktop> Desktop::create(Clock& clock, Options options)
{
    return std::make_unique<LinuxDesktop>(clock, std::move(options));
}

#include "platform/linux/linuxdesktop.h"
#include "platform/linux/ondemanddesktop.h"

#include <QtGlobal>

// The bus module's one entry point: the command-line program loads the module and asks it for the
// Linux desktop the first time a command needs the session bus.
extern "C" Q_DECL_EXPORT Desktop* vexlo_bus_desktop(Clock* clock, const Desktop::Options* options)
{
    return new LinuxDesktop(*clock, *options);
}

static_assert(std::is_same_v<decltype(&vexlo_bus_desktop), OnDemandDesktop::Factory>);

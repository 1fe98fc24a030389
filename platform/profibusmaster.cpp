/*
 * Returns the master a test installed, otherwise a single ProfibusDeviceFiles on /dev that is
 * built at first use.
 */
#include "platform/profibusmaster.h"

#include "platform/profibusdevicefiles.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<ProfibusMaster *> installed{nullptr};
}

ProfibusMaster &profibusMaster()
{
    if (ProfibusMaster *master = installed.load())
        return *master;
    static ProfibusDeviceFiles deviceFiles;
    return deviceFiles;
}

void setProfibusMaster(ProfibusMaster *master)
{
    installed = master;
}

} // namespace platform

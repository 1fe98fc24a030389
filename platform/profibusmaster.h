#pragma once
// The PROFIBUS DP master board's driver: opens the board's device files by name
// ("//./PROFIBUS/Board<n>/..."). The program reaches real boards through their device
// files; tests install a simulated board.
#include <QString>
#include <memory>

namespace platform {

class ProfibusDevice;

class ProfibusMaster
{
public:
    enum Access { Read = 1, Write = 2, ReadWrite = 3 };

    virtual ~ProfibusMaster() = default;

    // Returns 0 or a system error code (20 when the board is not there).
    virtual int open(const QString &name, Access access, std::unique_ptr<ProfibusDevice> &device) = 0;
};

// The board driver in use: the device files unless a test installed its own (nullptr
// restores the device files).
ProfibusMaster &profibusMaster();
void setProfibusMaster(ProfibusMaster *master);

} // namespace platform

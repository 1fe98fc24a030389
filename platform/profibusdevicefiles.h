#pragma once
// The board driver reached through device files: "//./PROFIBUS/Board3/Pb0/Service" is
// the file PROFIBUS/Board3/Pb0/Service under the device folder (/dev unless given).
#include "platform/profibusmaster.h"

namespace platform {

class ProfibusDeviceFiles : public ProfibusMaster
{
public:
    explicit ProfibusDeviceFiles(const QString &deviceFolder = QStringLiteral("/dev"));

    int open(const QString &name, Access access, std::unique_ptr<ProfibusDevice> &device) override;

    QString pathOf(const QString &name) const;

private:
    QString folder_;
};

} // namespace platform

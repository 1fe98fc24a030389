#include "platform/profibusdevicefiles.h"

#include "platform/profibusdevicefile.h"
#include "platform/winerror.h"

#include <cerrno>
#include <fcntl.h>

namespace platform {

namespace {

// System error codes the link reports for a device that could not be opened.
int openError(int error)
{
    switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return winerror::BadUnit; // the device is not there: no board, or no driver for it
    case EACCES:
    case EPERM:
        return winerror::AccessDenied;
    case EBUSY:
        return winerror::Busy;
    default:
        return winerror::GenFailure;
    }
}

} // namespace

ProfibusDeviceFiles::ProfibusDeviceFiles(const QString &deviceFolder) : folder_(deviceFolder)
{
}

QString ProfibusDeviceFiles::pathOf(const QString &name) const
{
    QString relative = name;
    if (relative.startsWith(QLatin1String("//./")))
        relative.remove(0, 4);
    return folder_ + QLatin1Char('/') + relative;
}

int ProfibusDeviceFiles::open(const QString &name, Access access, std::unique_ptr<ProfibusDevice> &device)
{
    const int mode = access == ReadWrite ? O_RDWR : access == Write ? O_WRONLY : O_RDONLY;
    const int fd = ::open(pathOf(name).toLocal8Bit().constData(), mode | O_CLOEXEC);
    if (fd < 0)
        return openError(errno);
    device = std::make_unique<ProfibusDeviceFile>(fd);
    return 0;
}

} // namespace platform

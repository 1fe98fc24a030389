#pragma once
// An open device file of the PROFIBUS board driver.
#include "platform/profibusdevice.h"

#include <atomic>

namespace platform {

class ProfibusDeviceFile : public ProfibusDevice
{
public:
    explicit ProfibusDeviceFile(int fd); // takes over the descriptor
    ~ProfibusDeviceFile() override;

    int read(QByteArray &data, int maxSize) override;
    int write(const QByteArray &data) override;
    int readAt(int offset, int length, QByteArray &data) override;
    int writeAt(int offset, const QByteArray &data) override;
    int setReadTimeout(int milliseconds) override;
    int setDataEvent(WaitableEvent *event) override;
    void cancel() override;

private:
    int fd_;
    int cancelFd_;
    int timeoutMs_ = -1;
    std::atomic_bool cancelled_{false};
};

} // namespace platform

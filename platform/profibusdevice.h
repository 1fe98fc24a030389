#pragma once
// One open device file of the PROFIBUS master board's driver: the board itself (firmware
// version text), the DP master's service interface (requests in, confirmations out) or
// its data area (slave inputs and outputs at offsets). Every call returns 0 or a system
// error code.
#include <QByteArray>

namespace platform {

class WaitableEvent;

class ProfibusDevice
{
public:
    virtual ~ProfibusDevice() = default;

    // Board: version text. Service: the next confirmation, waiting up to the read time-out
    // (1460 when it passed).
    virtual int read(QByteArray &data, int maxSize) = 0;
    // Service: one request.
    virtual int write(const QByteArray &data) = 0;
    // Data area.
    virtual int readAt(int offset, int length, QByteArray &data) = 0;
    virtual int writeAt(int offset, const QByteArray &data) = 0;

    virtual int setReadTimeout(int milliseconds) = 0;
    // The driver sets the event when new inputs arrived (device opened for reading) or the
    // outputs were sent (opened for writing); nullptr ends that.
    virtual int setDataEvent(WaitableEvent *event) = 0;

    // Ends a waiting read and fails every later call; the device is released on deletion.
    virtual void cancel() = 0;
};

} // namespace platform

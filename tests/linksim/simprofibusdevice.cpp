/*
 * Forwards each device-file call to the shared simulated board according to the kind fixed at
 * open. The board device answers reads with a fixed identification text, the service device passes
 * request frames in and confirmation frames out, and the data device reads and writes the data
 * areas. Calls that do not fit the kind return kInvalidFunction.
 */
#include "linksim/simprofibusdevice.h"

namespace {
constexpr int kInvalidFunction = 1;
}

SimProfibusDevice::SimProfibusDevice(SimProfibusMaster &board, SimProfibusMaster::Kind kind,
                                     platform::ProfibusMaster::Access access)
    : kind(kind), access(access), board_(board)
{
}

SimProfibusDevice::~SimProfibusDevice()
{
    // Removes the device from the board's set so it is no longer signalled.
    board_.release(this);
}

int SimProfibusDevice::read(QByteArray &data, int maxSize)
{
    if (kind == SimProfibusMaster::BoardDevice) {
        data = QByteArray("SIM-DP V1.00\nbuild 7\n").left(maxSize);
        return 0;
    }
    if (kind != SimProfibusMaster::ServiceDevice)
        return kInvalidFunction;
    return board_.readConfirmation(this, data, timeoutMs_);
}

int SimProfibusDevice::write(const QByteArray &data)
{
    return kind == SimProfibusMaster::ServiceDevice ? board_.request(data) : kInvalidFunction;
}

int SimProfibusDevice::readAt(int offset, int length, QByteArray &data)
{
    return kind == SimProfibusMaster::DataDevice ? board_.readData(offset, length, data) : kInvalidFunction;
}

int SimProfibusDevice::writeAt(int offset, const QByteArray &data)
{
    return kind == SimProfibusMaster::DataDevice ? board_.writeData(offset, data) : kInvalidFunction;
}

int SimProfibusDevice::setReadTimeout(int milliseconds)
{
    timeoutMs_ = milliseconds;
    return 0;
}

int SimProfibusDevice::setDataEvent(platform::WaitableEvent *dataEvent)
{
    board_.setDataEvent(this, dataEvent);
    return 0;
}

void SimProfibusDevice::cancel()
{
    board_.cancel(this);
}

/*
 * Declares the libftdi-backed FtdiApi: a table from handles to shared device objects, plus the
 * last scan's nodes, both behind one mutex.
 */
#pragma once
// The USB converter library on libftdi1: FTDI converters on the default vendor and
// product ids, opened by serial number.
#include "platform/ftdiapi.h"

#include <map>
#include <memory>
#include <mutex>

namespace platform {

class LibFtdiDevice;

class LibFtdiApi : public FtdiApi
{
public:
    LibFtdiApi();
    ~LibFtdiApi() override;

    bool isAvailable() override;
    FtStatus createDeviceInfoList(quint32 &count) override;
    FtStatus getDeviceInfoList(std::vector<FtDeviceNode> &nodes) override;
    FtStatus openBySerialNumber(const QByteArray &serial, FtHandle &handle) override;
    FtStatus close(FtHandle handle) override;
    FtStatus setBaudRate(FtHandle handle, quint32 rate) override;
    FtStatus setDataCharacteristics(FtHandle handle, quint8 bits, quint8 stopBits,
                                    quint8 parity) override;
    FtStatus setFlowControl(FtHandle handle, quint16 flow, quint8 xon, quint8 xoff) override;
    FtStatus purge(FtHandle handle, quint32 buffers) override;
    FtStatus setEventNotification(FtHandle handle, quint32 mask, WaitableEvent *event) override;
    FtStatus getStatus(FtHandle handle, quint32 &rxQueued, quint32 &txQueued,
                       quint32 &eventStatus) override;
    FtStatus getModemStatus(FtHandle handle, quint32 &status) override;
    FtStatus read(FtHandle handle, char *buffer, quint32 count, quint32 &read) override;
    FtStatus write(FtHandle handle, const char *buffer, quint32 count, quint32 &written) override;

private:
    std::shared_ptr<LibFtdiDevice> device(FtHandle handle);

    // Guards scanned_, devices_ and nextHandle_. It is held only for table access, never during
    // USB transfers.
    std::mutex mutex_;
    // Nodes of the last createDeviceInfoList, handed out as a copy.
    std::vector<FtDeviceNode> scanned_;
    // Shared ownership lets a call in flight keep its device alive after close() erases the entry.
    std::map<FtHandle, std::shared_ptr<LibFtdiDevice>> devices_;
    // Starts at 1 and only grows, so handle 0 never names a device.
    FtHandle nextHandle_ = 1;
};

} // namespace platform

#pragma once
// The calls of the USB converter's driver library that the USB link uses, with that
// library's status codes. The program runs on libftdi1; tests install a fake.
#include <QByteArray>
#include <QtGlobal>
#include <vector>

namespace platform {

class WaitableEvent;

using FtHandle = quintptr; // 0: no converter

// Driver status codes, reported to the user as the link's last error.
enum FtStatus : int {
    FtOk = 0,
    FtInvalidHandle = 1,
    FtDeviceNotFound = 2,
    FtDeviceNotOpened = 3,
    FtIoError = 4,
    FtInsufficientResources = 5,
    FtInvalidParameter = 6,
    FtInvalidBaudRate = 7,
    FtOtherError = 18,
};

// Event bits for setEventNotification and getStatus.
enum FtEvent : quint32 { FtEventRxChar = 1, FtEventModemStatus = 2 };
// Buffers for purge.
enum FtPurge : quint32 { FtPurgeRx = 1, FtPurgeTx = 2 };
// Data characteristics and flow control.
enum : quint8 { FtBits8 = 8, FtStopBits1 = 0, FtParityNone = 0 };
enum : quint16 { FtFlowNone = 0 };

struct FtDeviceNode
{
    QByteArray description;
    QByteArray serialNumber;
};

class FtdiApi
{
public:
    virtual ~FtdiApi() = default;

    // Whether the library can reach USB devices at all.
    virtual bool isAvailable() = 0;

    // Scans the bus; getDeviceInfoList then returns what the last scan found.
    virtual FtStatus createDeviceInfoList(quint32 &count) = 0;
    virtual FtStatus getDeviceInfoList(std::vector<FtDeviceNode> &nodes) = 0;

    virtual FtStatus openBySerialNumber(const QByteArray &serial, FtHandle &handle) = 0;
    virtual FtStatus close(FtHandle handle) = 0;

    virtual FtStatus setBaudRate(FtHandle handle, quint32 rate) = 0;
    virtual FtStatus setDataCharacteristics(FtHandle handle, quint8 bits, quint8 stopBits,
                                            quint8 parity) = 0;
    virtual FtStatus setFlowControl(FtHandle handle, quint16 flow, quint8 xon, quint8 xoff) = 0;
    virtual FtStatus purge(FtHandle handle, quint32 buffers) = 0;

    // The library sets `event` while one of the `mask` conditions holds; mask 0 or a null
    // event ends the notification, after which the event is never touched again.
    virtual FtStatus setEventNotification(FtHandle handle, quint32 mask, WaitableEvent *event) = 0;

    // Event status: FtEventRxChar while bytes are queued for reading, FtEventModemStatus
    // while the modem status differs from the one getModemStatus returned last.
    virtual FtStatus getStatus(FtHandle handle, quint32 &rxQueued, quint32 &txQueued,
                               quint32 &eventStatus) = 0;
    // Modem status in the low byte, line status in the next.
    virtual FtStatus getModemStatus(FtHandle handle, quint32 &status) = 0;

    virtual FtStatus read(FtHandle handle, char *buffer, quint32 count, quint32 &read) = 0;
    virtual FtStatus write(FtHandle handle, const char *buffer, quint32 count,
                           quint32 &written) = 0;
};

// The library the USB link uses: libftdi1 unless a test installed its own (nullptr
// restores libftdi1).
FtdiApi &ftdiApi();
void setFtdiApi(FtdiApi *api);

} // namespace platform

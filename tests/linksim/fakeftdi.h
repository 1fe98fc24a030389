#pragma once
// A converter library without hardware: tests add converters, let bytes arrive from the
// supply, change the modem status, make calls fail and look at what the link did.
#include "platform/ftdiapi.h"

#include <QByteArray>
#include <QHash>
#include <QVector>
#include <mutex>

class FakeFtdi : public platform::FtdiApi
{
public:
    struct Converter
    {
        QByteArray description;
        QByteArray serialNumber;
        platform::FtHandle handle = 0;
        QByteArray received; // from the supply, waiting to be read
        QByteArray written;  // what the link sent
        quint32 baudRate = 0;
        quint8 bits = 0, stopBits = 0xFF, parity = 0xFF;
        quint16 flow = 0xFFFF;
        int purges = 0;
        quint32 modemStatus = 0;
        quint32 reportedModemStatus = 0;
        quint32 reportedQueue = 0; // received bytes the last status query found waiting
        platform::WaitableEvent *event = nullptr;
        quint32 eventMask = 0;
    };

    void addConverter(const QByteArray &description, const QByteArray &serialNumber);
    void setAvailable(bool available);
    // The named call ("createDeviceInfoList", "openBySerialNumber", "setBaudRate", "write",
    // "close", ...) returns this status until it is set back to FtOk.
    void failCall(const QByteArray &call, platform::FtStatus status);

    void arrive(const QByteArray &serialNumber, const QByteArray &bytes);
    void setModemStatus(const QByteArray &serialNumber, quint32 status);

    Converter converter(const QByteArray &serialNumber) const;
    bool isOpen(const QByteArray &serialNumber) const;
    // Calls made with a handle that was not open (for instance after close).
    int strayCalls() const;

    bool isAvailable() override;
    platform::FtStatus createDeviceInfoList(quint32 &count) override;
    platform::FtStatus getDeviceInfoList(std::vector<platform::FtDeviceNode> &nodes) override;
    platform::FtStatus openBySerialNumber(const QByteArray &serial, platform::FtHandle &handle) override;
    platform::FtStatus close(platform::FtHandle handle) override;
    platform::FtStatus setBaudRate(platform::FtHandle handle, quint32 rate) override;
    platform::FtStatus setDataCharacteristics(platform::FtHandle handle, quint8 bits,
                                              quint8 stopBits, quint8 parity) override;
    platform::FtStatus setFlowControl(platform::FtHandle handle, quint16 flow, quint8 xon,
                                      quint8 xoff) override;
    platform::FtStatus purge(platform::FtHandle handle, quint32 buffers) override;
    platform::FtStatus setEventNotification(platform::FtHandle handle, quint32 mask,
                                            platform::WaitableEvent *event) override;
    platform::FtStatus getStatus(platform::FtHandle handle, quint32 &rxQueued, quint32 &txQueued,
                                 quint32 &eventStatus) override;
    platform::FtStatus getModemStatus(platform::FtHandle handle, quint32 &status) override;
    platform::FtStatus read(platform::FtHandle handle, char *buffer, quint32 count,
                            quint32 &read) override;
    platform::FtStatus write(platform::FtHandle handle, const char *buffer, quint32 count,
                             quint32 &written) override;

private:
    Converter *open(platform::FtHandle handle);
    Converter *bySerial(const QByteArray &serialNumber);
    platform::FtStatus failure(const char *call) const;
    void signal(Converter &converter, quint32 events);

    mutable std::mutex mutex_;
    QVector<Converter> converters_;
    QHash<QByteArray, platform::FtStatus> failures_;
    bool available_ = true;
    platform::FtHandle nextHandle_ = 0x100;
    int strayCalls_ = 0;
};

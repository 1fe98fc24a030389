#pragma once
// One converter opened through libftdi1. libftdi reads only on request, so a poller thread
// keeps pulling received bytes into a queue and watches the modem status; that gives the
// link the queue status and the event notification it expects of the converter driver.
#include "platform/ftdiapi.h"

#include <QByteArray>
#include <atomic>
#include <mutex>
#include <thread>

struct ftdi_context;

namespace platform {

class LibFtdiDevice
{
public:
    // Takes over an opened context and starts polling it.
    explicit LibFtdiDevice(ftdi_context *context);
    ~LibFtdiDevice();
    LibFtdiDevice(const LibFtdiDevice &) = delete;
    LibFtdiDevice &operator=(const LibFtdiDevice &) = delete;

    FtStatus setBaudRate(quint32 rate);
    FtStatus setDataCharacteristics(quint8 bits, quint8 stopBits, quint8 parity);
    FtStatus setFlowControl(quint16 flow);
    FtStatus purge(quint32 buffers);
    FtStatus setEventNotification(quint32 mask, WaitableEvent *event);
    FtStatus getStatus(quint32 &rxQueued, quint32 &eventStatus);
    FtStatus getModemStatus(quint32 &status);
    FtStatus read(char *buffer, quint32 count, quint32 &read);
    FtStatus write(const char *buffer, quint32 count, quint32 &written);

private:
    void pollLoop();
    void takeIn(const unsigned char *data, int count, int modemResult, quint16 modem);

    ftdi_context *context_;
    std::mutex usbMutex_; // libftdi contexts are not thread-safe
    std::mutex stateMutex_;
    QByteArray received_;
    WaitableEvent *event_ = nullptr;
    quint32 eventMask_ = 0;
    quint32 modemStatus_ = 0;
    quint32 reportedModemStatus_ = 0;
    bool failed_ = false;
    std::atomic_bool stop_{false};
    std::thread poller_;
};

} // namespace platform

/*
 * Wraps one opened libftdi context. A poller thread runs from construction to destruction, moving
 * received USB data into received_ and sampling the modem status every 50 ms. usbMutex_ serializes
 * the libftdi calls on the context, while stateMutex_ guards the queue, the modem values, the
 * failure flag and the event. Reads and status queries are served from the queue without USB
 * traffic; writes and settings go to the converter. After a failed USB read the poller ends, and
 * calls report FtIoError: write and getModemStatus at once, read and getStatus only once the queue
 * is empty.
 */
#include "platform/libftdidevice.h"

#include "platform/waitableevent.h"

#include <chrono>
#include <cstring>
#include <ftdi.h>

namespace platform {

namespace {
// Beyond this the poller stops reading and the converter holds further bytes back.
constexpr int kQueueLimit = 64 * 1024;
// The modem status is a separate USB transfer, so it is sampled at most this often rather than on
// every read.
constexpr auto kModemPollInterval = std::chrono::milliseconds(50);
// Short USB time-outs keep the context lock short for writes from the GUI thread.
constexpr int kUsbReadTimeoutMs = 100;
constexpr int kUsbWriteTimeoutMs = 1000;
} // namespace

LibFtdiDevice::LibFtdiDevice(ftdi_context *context) : context_(context)
{
    // Set before the poller starts, because its first read already uses them.
    context_->usb_read_timeout = kUsbReadTimeoutMs;
    context_->usb_write_timeout = kUsbWriteTimeoutMs;
    poller_ = std::thread([this] { pollLoop(); });
}

LibFtdiDevice::~LibFtdiDevice()
{
    // The loop sees stop_ at its next check, at most about one read time-out later. It must be
    // joined before the context is closed, since the poller still uses the context.
    stop_ = true;
    poller_.join();
    ftdi_usb_close(context_);
    ftdi_free(context_);
}

void LibFtdiDevice::pollLoop()
{
    using Clock = std::chrono::steady_clock;
    // Starting one interval in the past makes the first pass poll the modem status straight away.
    auto lastModemPoll = Clock::now() - kModemPollInterval;
    unsigned char buffer[4096];
    while (!stop_) {
        bool failed, full;
        {
            // A snapshot is taken and the lock is dropped before USB I/O, so readers are not
            // blocked for up to 100 ms.
            std::lock_guard<std::mutex> state(stateMutex_);
            failed = failed_;
            full = received_.size() >= kQueueLimit;
        }
        if (failed)
            return;
        // The limit is soft: with 65535 bytes queued, one more read of up to 4096 bytes can take
        // the queue to 69631.
        if (full) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        int count;
        // A value of 1 means the modem was not polled this pass; takeIn compares the status only
        // when the result is 0.
        int modemResult = 1;
        unsigned short modem = 0;
        {
            std::lock_guard<std::mutex> usb(usbMutex_);
            // Returns after the converter's latency time when nothing arrived.
            count = ftdi_read_data(context_, buffer, sizeof buffer);
            if (Clock::now() - lastModemPoll >= kModemPollInterval) {
                modemResult = ftdi_poll_modem_status(context_, &modem);
                lastModemPoll = Clock::now();
            }
        }
        // Called after usbMutex_ is released; takeIn takes only stateMutex_.
        takeIn(buffer, count, modemResult, modem);
    }
}

// Signals on new bytes and on a modem-status change, as the driver's event does.
void LibFtdiDevice::takeIn(const unsigned char *data, int count, int modemResult, quint16 modem)
{
    std::lock_guard<std::mutex> state(stateMutex_);
    quint32 events = 0;
    if (count < 0) {
        // The poller returns on its next pass when it sees failed_.
        failed_ = true; // unplugged or broken: reads and writes report an I/O error
    } else if (count > 0) {
        received_.append(reinterpret_cast<const char *>(data), count);
        events |= FtEventRxChar;
    }
    // A failed poll keeps the old status. Only a successful poll with a new value raises the
    // change.
    if (modemResult == 0 && modem != modemStatus_) {
        modemStatus_ = modem;
        events |= FtEventModemStatus;
    }
    // The event is set only if at least one raised bit is in the mask given to
    // setEventNotification.
    if (event_ && (events & eventMask_))
        event_->set();
}

FtStatus LibFtdiDevice::setBaudRate(quint32 rate)
{
    std::lock_guard<std::mutex> usb(usbMutex_);
    const int result = ftdi_set_baudrate(context_, int(rate));
    // libftdi's -1 from this call is reported as an invalid rate, and any other negative result as
    // an I/O error.
    if (result == -1)
        return FtInvalidBaudRate;
    return result < 0 ? FtIoError : FtOk;
}

FtStatus LibFtdiDevice::setDataCharacteristics(quint8 bits, quint8 stopBits, quint8 parity)
{
    std::lock_guard<std::mutex> usb(usbMutex_);
    // The numbers are cast straight to libftdi's enums, so callers must pass libftdi's own values.
    const int result = ftdi_set_line_property(context_, ftdi_bits_type(bits),
                                              ftdi_stopbits_type(stopBits), ftdi_parity_type(parity));
    return result < 0 ? FtIoError : FtOk;
}

FtStatus LibFtdiDevice::setFlowControl(quint16 flow)
{
    std::lock_guard<std::mutex> usb(usbMutex_);
    return ftdi_setflowctrl(context_, flow) < 0 ? FtIoError : FtOk;
}

FtStatus LibFtdiDevice::purge(quint32 buffers)
{
    std::lock_guard<std::mutex> usb(usbMutex_);
    int result = 0;
    // Clears both the converter's receive buffer and the local queue. The locks nest usb then
    // state, and no other method nests them the other way round.
    if (buffers & FtPurgeRx) {
        result = ftdi_tciflush(context_);
        std::lock_guard<std::mutex> state(stateMutex_);
        received_.clear();
    }
    // The transmit flush is skipped if the receive flush already failed.
    if ((buffers & FtPurgeTx) && result == 0)
        result = ftdi_tcoflush(context_);
    return result < 0 ? FtIoError : FtOk;
}

FtStatus LibFtdiDevice::setEventNotification(quint32 mask, WaitableEvent *event)
{
    std::lock_guard<std::mutex> state(stateMutex_);
    // An event without a mask, or a mask without an event, clears both, so takeIn never sees one
    // without the other.
    event_ = mask ? event : nullptr;
    eventMask_ = event ? mask : 0;
    return FtOk;
}

FtStatus LibFtdiDevice::getStatus(quint32 &rxQueued, quint32 &eventStatus)
{
    std::lock_guard<std::mutex> state(stateMutex_);
    // Bytes that arrived before a failure can still be counted and read.
    if (failed_ && received_.isEmpty())
        return FtIoError;
    rxQueued = quint32(received_.size());
    // RxChar is set whenever bytes are queued. ModemStatus is set while the status differs from
    // what getModemStatus last returned.
    eventStatus = (rxQueued ? quint32(FtEventRxChar) : 0u)
                  | (modemStatus_ != reportedModemStatus_ ? quint32(FtEventModemStatus) : 0u);
    return FtOk;
}

FtStatus LibFtdiDevice::getModemStatus(quint32 &status)
{
    std::lock_guard<std::mutex> state(stateMutex_);
    // Marks the status as reported, which clears ModemStatus in getStatus until the status changes
    // again. The status is returned even on failure.
    reportedModemStatus_ = modemStatus_;
    status = modemStatus_;
    return failed_ ? FtIoError : FtOk;
}

FtStatus LibFtdiDevice::read(char *buffer, quint32 count, quint32 &read)
{
    std::lock_guard<std::mutex> state(stateMutex_);
    // Takes from the front of the queue: with 10 bytes queued and count 4, 4 are copied and 6
    // remain.
    read = qMin(count, quint32(received_.size()));
    if (read == 0 && failed_)
        return FtIoError;
    memcpy(buffer, received_.constData(), read);
    received_.remove(0, int(read));
    return FtOk;
}

FtStatus LibFtdiDevice::write(const char *buffer, quint32 count, quint32 &written)
{
    written = 0;
    {
        // The failure check is done under the state lock, which is dropped before the USB write so
        // the poller's queue keeps working.
        std::lock_guard<std::mutex> state(stateMutex_);
        if (failed_)
            return FtIoError;
    }
    std::lock_guard<std::mutex> usb(usbMutex_);
    const int result = ftdi_write_data(context_, reinterpret_cast<const unsigned char *>(buffer),
                                       int(count));
    if (result < 0)
        return FtIoError;
    // The written count may be less than count if the transfer stopped short.
    written = quint32(result);
    return FtOk;
}

} // namespace platform

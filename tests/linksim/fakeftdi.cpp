/*
 * Implements the FtdiApi interface in memory for tests. A list of converters is shared between the
 * test-facing setters and the API overrides, and every public method takes the one mutex, so the
 * link's threads and the test can call in concurrently. A converter counts as open while its
 * handle is nonzero; the private open() finds it by handle and counts each miss as a stray call.
 * Handle calls that also consult failure() check the handle first, so a stray call returns
 * FtInvalidHandle even while its name is set to fail. arrive() and setModemStatus() set the
 * registered WaitableEvent when its mask covers the event, which wakes a waiting reader.
 */
#include "linksim/fakeftdi.h"

#include "platform/waitableevent.h"

#include <cstring>

using namespace platform;

using Lock = std::lock_guard<std::mutex>;

void FakeFtdi::addConverter(const QByteArray &description, const QByteArray &serialNumber)
{
    Lock lock(mutex_);
    Converter converter;
    converter.description = description;
    converter.serialNumber = serialNumber;
    converters_.append(converter);
}

void FakeFtdi::setAvailable(bool available)
{
    Lock lock(mutex_);
    available_ = available;
}

// FtOk acts as the reset: it removes the entry, and failure() returns FtOk for any name not in the
// table.
void FakeFtdi::failCall(const QByteArray &call, FtStatus status)
{
    Lock lock(mutex_);
    if (status == FtOk)
        failures_.remove(call);
    else
        failures_.insert(call, status);
}

void FakeFtdi::arrive(const QByteArray &serialNumber, const QByteArray &bytes)
{
    Lock lock(mutex_);
    // Bytes for an unknown serial number are dropped silently.
    if (Converter *converter = bySerial(serialNumber)) {
        converter->received.append(bytes);
        signal(*converter, FtEventRxChar);
    }
}

void FakeFtdi::setModemStatus(const QByteArray &serialNumber, quint32 status)
{
    Lock lock(mutex_);
    if (Converter *converter = bySerial(serialNumber)) {
        converter->modemStatus = status;
        signal(*converter, FtEventModemStatus);
    }
}

// Returns a copy, so the test sees a snapshot. An unknown serial number gives a default Converter
// whose handle is 0.
FakeFtdi::Converter FakeFtdi::converter(const QByteArray &serialNumber) const
{
    Lock lock(mutex_);
    for (const Converter &converter : converters_)
        if (converter.serialNumber == serialNumber)
            return converter;
    return Converter();
}

bool FakeFtdi::isOpen(const QByteArray &serialNumber) const
{
    // Relies on handle 0 meaning closed, which also covers unknown serial numbers.
    return converter(serialNumber).handle != 0;
}

int FakeFtdi::strayCalls() const
{
    Lock lock(mutex_);
    return strayCalls_;
}

FakeFtdi::Converter *FakeFtdi::open(FtHandle handle)
{
    // Handle 0 never matches, even though every converter that is not open holds 0.
    for (Converter &converter : converters_)
        if (handle && converter.handle == handle)
            return &converter;
    ++strayCalls_;
    return nullptr;
}

// With duplicate serial numbers, the first converter in the list wins.
FakeFtdi::Converter *FakeFtdi::bySerial(const QByteArray &serialNumber)
{
    for (Converter &converter : converters_)
        if (converter.serialNumber == serialNumber)
            return &converter;
    return nullptr;
}

FtStatus FakeFtdi::failure(const char *call) const
{
    return failures_.value(QByteArray(call), FtOk);
}

void FakeFtdi::signal(Converter &converter, quint32 events)
{
    // Nothing happens without a registered event, or when the mask shares no bit with the events.
    if (converter.event && (converter.eventMask & events))
        converter.event->set();
}

bool FakeFtdi::isAvailable()
{
    Lock lock(mutex_);
    return available_;
}

FtStatus FakeFtdi::createDeviceInfoList(quint32 &count)
{
    Lock lock(mutex_);
    // The count is filled in even when an injected failure is returned.
    count = quint32(converters_.size());
    return failure("createDeviceInfoList");
}

FtStatus FakeFtdi::getDeviceInfoList(std::vector<FtDeviceNode> &nodes)
{
    Lock lock(mutex_);
    nodes.clear();
    for (const Converter &converter : converters_)
        nodes.push_back(FtDeviceNode{converter.description, converter.serialNumber});
    return failure("getDeviceInfoList");
}

FtStatus FakeFtdi::openBySerialNumber(const QByteArray &serial, FtHandle &handle)
{
    Lock lock(mutex_);
    // Cleared first so every failing return leaves the caller with handle 0.
    handle = 0;
    if (FtStatus status = failure("openBySerialNumber"))
        return status;
    Converter *converter = bySerial(serial);
    if (!converter)
        return FtDeviceNotFound;
    // A converter that is already open refuses a second open with FtDeviceNotOpened.
    if (converter->handle)
        return FtDeviceNotOpened;
    // Handles start at 0x100 and only grow, so a closed handle is never handed out again and later
    // calls with it count as stray.
    converter->handle = handle = nextHandle_++;
    return FtOk;
}

FtStatus FakeFtdi::close(FtHandle handle)
{
    Lock lock(mutex_);
    Converter *converter = open(handle);
    if (!converter)
        return FtInvalidHandle;
    // An injected close failure leaves the converter open with its event registration intact.
    if (FtStatus status = failure("close"))
        return status;
    // Closing also drops the event and its mask, so later arrivals set nothing.
    converter->handle = 0;
    converter->event = nullptr;
    converter->eventMask = 0;
    return FtOk;
}

FtStatus FakeFtdi::setBaudRate(FtHandle handle, quint32 rate)
{
    Lock lock(mutex_);
    Converter *converter = open(handle);
    if (!converter)
        return FtInvalidHandle;
    if (FtStatus status = failure("setBaudRate"))
        return status;
    converter->baudRate = rate;
    return FtOk;
}

FtStatus FakeFtdi::setDataCharacteristics(FtHandle handle, quint8 bits, quint8 stopBits,
                                          quint8 parity)
{
    Lock lock(mutex_);
    Converter *converter = open(handle);
    if (!converter)
        return FtInvalidHandle;
    if (FtStatus status = failure("setDataCharacteristics"))
        return status;
    converter->bits = bits;
    converter->stopBits = stopBits;
    converter->parity = parity;
    return FtOk;
}

FtStatus FakeFtdi::setFlowControl(FtHandle handle, quint16 flow, quint8, quint8)
{
    Lock lock(mutex_);
    Converter *converter = open(handle);
    if (!converter)
        return FtInvalidHandle;
    if (FtStatus status = failure("setFlowControl"))
        return status;
    converter->flow = flow;
    return FtOk;
}

FtStatus FakeFtdi::purge(FtHandle handle, quint32 buffers)
{
    Lock lock(mutex_);
    Converter *converter = open(handle);
    if (!converter)
        return FtInvalidHandle;
    // Only the receive queue can be cleared; written bytes stay for the test, and every call
    // counts in purges whatever the flags.
    if (buffers & FtPurgeRx)
        converter->received.clear();
    ++converter->purges;
    return FtOk;
}

FtStatus FakeFtdi::setEventNotification(FtHandle handle, quint32 mask, WaitableEvent *event)
{
    Lock lock(mutex_);
    Converter *converter = open(handle);
    if (!converter)
        return FtInvalidHandle;
    // A zero mask or a null event clears both fields, so event and eventMask are either both set
    // or both empty.
    converter->event = mask ? event : nullptr;
    converter->eventMask = event ? mask : 0;
    return FtOk;
}

FtStatus FakeFtdi::getStatus(FtHandle handle, quint32 &rxQueued, quint32 &txQueued,
                             quint32 &eventStatus)
{
    Lock lock(mutex_);
    Converter *converter = open(handle);
    if (!converter)
        return FtInvalidHandle;
    // Records the queue size it found. Waiting bytes set the rx bit. The modem bit stays set from
    // a setModemStatus change until getModemStatus reads the new value: status 0x30 against a last
    // read of 0 reports the bit on every query until then.
    rxQueued = converter->reportedQueue = quint32(converter->received.size());
    txQueued = 0;
    eventStatus = (rxQueued ? quint32(FtEventRxChar) : 0u)
                  | (converter->modemStatus != converter->reportedModemStatus ? quint32(FtEventModemStatus) : 0u);
    return FtOk;
}

FtStatus FakeFtdi::getModemStatus(FtHandle handle, quint32 &status)
{
    Lock lock(mutex_);
    Converter *converter = open(handle);
    if (!converter)
        return FtInvalidHandle;
    // Marks the current status as reported, which clears the modem bit in later getStatus results.
    status = converter->reportedModemStatus = converter->modemStatus;
    return FtOk;
}

FtStatus FakeFtdi::read(FtHandle handle, char *buffer, quint32 count, quint32 &read)
{
    Lock lock(mutex_);
    read = 0;
    Converter *converter = open(handle);
    if (!converter)
        return FtInvalidHandle;
    if (FtStatus status = failure("read"))
        return status;
    // Takes at most count bytes from the front of the queue; the rest stays for the next read.
    read = qMin(count, quint32(converter->received.size()));
    memcpy(buffer, converter->received.constData(), read);
    converter->received.remove(0, int(read));
    return FtOk;
}

FtStatus FakeFtdi::write(FtHandle handle, const char *buffer, quint32 count, quint32 &written)
{
    Lock lock(mutex_);
    written = 0;
    Converter *converter = open(handle);
    if (!converter)
        return FtInvalidHandle;
    if (FtStatus status = failure("write"))
        return status;
    // Accepts every byte at once and reports the full count as written.
    converter->written.append(buffer, int(count));
    written = count;
    return FtOk;
}

/*
 * Implements the converter interface on libftdi1. Each scan or open makes a fresh libftdi context,
 * walks the FTDI devices found on the default ids and reads each one's description and serial
 * strings. A scan stores those nodes for getDeviceInfoList to hand out, so createDeviceInfoList
 * must run first or the list is empty or stale. An open whose serial matches passes its context to
 * a LibFtdiDevice and files it under a new handle. Every per-handle call looks the device up under
 * the mutex and forwards to it, answering FtInvalidHandle for a handle that is not in the table.
 */
#include "platform/libftdiapi.h"

#include "platform/libftdidevice.h"

#include <ftdi.h>

namespace platform {

namespace {

// Lets unique_ptr free a libftdi context with ftdi_free, so every early return releases it.
struct ContextDeleter
{
    void operator()(ftdi_context *context) const { ftdi_free(context); }
};
using Context = std::unique_ptr<ftdi_context, ContextDeleter>;

// Frees the list from ftdi_usb_find_all when the DeviceList goes out of scope.
struct ListDeleter
{
    void operator()(ftdi_device_list *list) const { ftdi_list_free2(list); }
};
using DeviceList = std::unique_ptr<ftdi_device_list, ListDeleter>;

FtDeviceNode readStrings(ftdi_context *context, libusb_device *device)
{
    // The call's result is not checked; both buffers start zeroed, so a string that is never
    // written comes out empty.
    char description[128] = {};
    char serial[128] = {};
    ftdi_usb_get_strings(context, device, nullptr, 0, description, sizeof description, serial,
                         sizeof serial);
    return FtDeviceNode{QByteArray(description), QByteArray(serial)};
}

// FTDI converters on the default ids (vendor and product 0 select them).
DeviceList findAll(ftdi_context *context)
{
    ftdi_device_list *list = nullptr;
    // A failed search returns nullptr, which the callers' loops treat as an empty list.
    if (ftdi_usb_find_all(context, &list, 0, 0) < 0)
        return nullptr;
    return DeviceList(list);
}

} // namespace

LibFtdiApi::LibFtdiApi() = default;
LibFtdiApi::~LibFtdiApi() = default;

// Available means a libftdi context can be allocated; that context is freed again at once.
bool LibFtdiApi::isAvailable()
{
    return Context(ftdi_new()) != nullptr;
}

FtStatus LibFtdiApi::createDeviceInfoList(quint32 &count)
{
    // Zeroed first so that a failure leaves a count of 0. A failed USB search still gives FtOk
    // with no nodes.
    count = 0;
    Context context(ftdi_new());
    if (!context)
        return FtOtherError;
    std::vector<FtDeviceNode> nodes;
    DeviceList list = findAll(context.get());
    for (ftdi_device_list *entry = list.get(); entry; entry = entry->next)
        nodes.push_back(readStrings(context.get(), entry->dev));
    // USB enumeration runs without the mutex, and only the store happens under it, so calls on
    // open handles are not held up by a scan.
    std::lock_guard<std::mutex> lock(mutex_);
    scanned_ = nodes;
    count = quint32(nodes.size());
    return FtOk;
}

FtStatus LibFtdiApi::getDeviceInfoList(std::vector<FtDeviceNode> &nodes)
{
    std::lock_guard<std::mutex> lock(mutex_);
    nodes = scanned_;
    return FtOk;
}

// Takes the first device in the list whose serial matches exactly. The handle stays 0 on every
// failure.
FtStatus LibFtdiApi::openBySerialNumber(const QByteArray &serial, FtHandle &handle)
{
    handle = 0;
    Context context(ftdi_new());
    if (!context)
        return FtOtherError;
    DeviceList list = findAll(context.get());
    for (ftdi_device_list *entry = list.get(); entry; entry = entry->next) {
        if (readStrings(context.get(), entry->dev).serialNumber != serial)
            continue;
        // The kernel's serial driver comes back when the converter is let go, so the
        // converter's serial device exists again after a close (the firmware update uses it).
        context->module_detach_mode = AUTO_DETACH_REATACH_SIO_MODULE;
        // Fails when another program (or this one) holds the converter.
        if (ftdi_usb_open_dev(context.get(), entry->dev) < 0)
            return FtDeviceNotOpened;
        // release() hands the context to the device, whose destructor closes and frees it, so the
        // Context deleter must not. Constructing the device also starts its poller thread.
        auto device = std::make_shared<LibFtdiDevice>(context.release());
        std::lock_guard<std::mutex> lock(mutex_);
        // Handles count up from 1 and are never reused, so a stale handle cannot reach a newer
        // device.
        handle = nextHandle_++;
        devices_[handle] = device;
        return FtOk;
    }
    return FtDeviceNotFound;
}

FtStatus LibFtdiApi::close(FtHandle handle)
{
    std::shared_ptr<LibFtdiDevice> device;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = devices_.find(handle);
        if (it == devices_.end())
            return FtInvalidHandle;
        // The device is moved out under the lock but destroyed only at the end of the function,
        // after the lock is released. Its destructor joins the poller thread, which would stall
        // every other call if it ran under the mutex. If a forwarded call still holds a copy,
        // destruction waits for that call instead.
        device = std::move(it->second);
        devices_.erase(it);
    }
    return FtOk; // the device closes when its last user lets go of it
}

// Returns a shared copy, so a forwarded call keeps its device alive even if close() removes it
// from the table meanwhile.
std::shared_ptr<LibFtdiDevice> LibFtdiApi::device(FtHandle handle)
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = devices_.find(handle);
    return it == devices_.end() ? nullptr : it->second;
}

FtStatus LibFtdiApi::setBaudRate(FtHandle handle, quint32 rate)
{
    auto d = device(handle);
    return d ? d->setBaudRate(rate) : FtInvalidHandle;
}

FtStatus LibFtdiApi::setDataCharacteristics(FtHandle handle, quint8 bits, quint8 stopBits,
                                            quint8 parity)
{
    auto d = device(handle);
    return d ? d->setDataCharacteristics(bits, stopBits, parity) : FtInvalidHandle;
}

// Only the flow control mode goes to the converter: XON/XOFF characters are not used.
FtStatus LibFtdiApi::setFlowControl(FtHandle handle, quint16 flow, quint8, quint8)
{
    auto d = device(handle);
    return d ? d->setFlowControl(flow) : FtInvalidHandle;
}

FtStatus LibFtdiApi::purge(FtHandle handle, quint32 buffers)
{
    auto d = device(handle);
    return d ? d->purge(buffers) : FtInvalidHandle;
}

FtStatus LibFtdiApi::setEventNotification(FtHandle handle, quint32 mask, WaitableEvent *event)
{
    auto d = device(handle);
    return d ? d->setEventNotification(mask, event) : FtInvalidHandle;
}

FtStatus LibFtdiApi::getStatus(FtHandle handle, quint32 &rxQueued, quint32 &txQueued,
                               quint32 &eventStatus)
{
    txQueued = 0; // libftdi writes synchronously
    auto d = device(handle);
    return d ? d->getStatus(rxQueued, eventStatus) : FtInvalidHandle;
}

FtStatus LibFtdiApi::getModemStatus(FtHandle handle, quint32 &status)
{
    auto d = device(handle);
    return d ? d->getModemStatus(status) : FtInvalidHandle;
}

FtStatus LibFtdiApi::read(FtHandle handle, char *buffer, quint32 count, quint32 &read)
{
    // Zeroed so that an unknown handle also reports no bytes read.
    read = 0;
    auto d = device(handle);
    return d ? d->read(buffer, count, read) : FtInvalidHandle;
}

FtStatus LibFtdiApi::write(FtHandle handle, const char *buffer, quint32 count, quint32 &written)
{
    written = 0;
    auto d = device(handle);
    return d ? d->write(buffer, count, written) : FtInvalidHandle;
}

} // namespace platform

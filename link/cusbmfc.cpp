#include "link/cusbmfc.h"

#include "link/linkmessages.h"
#include "platform/waitableevent.h"
#include "platform/windowmessage.h"

#include <climits>

using namespace platform;

namespace {
constexpr int kMaxSerialLength = 63;
} // namespace

CUSBMFC::CUSBMFC() = default;

// The window closes the link before it goes; should it not, no thread may outlive us.
CUSBMFC::~CUSBMFC()
{
    if (usbHandle)
        Close();
}

QStringList CUSBMFC::DeviceList()
{
    QStringList entries;
    FtdiApi &converters = ftdiApi();
    quint32 count = 0;
    std::vector<FtDeviceNode> nodes;
    if (converters.createDeviceInfoList(count) != FtOk || count == 0
        || converters.getDeviceInfoList(nodes) != FtOk)
        return entries;
    for (const FtDeviceNode &node : nodes)
        entries << QStringLiteral("%1 (%2)").arg(QString::fromLatin1(node.description),
                                                 QString::fromLatin1(node.serialNumber));
    return entries;
}

bool CUSBMFC::IsDriverInstalled()
{
    return ftdiApi().isAvailable();
}

// Descriptions may hold parentheses of their own: the serial number is what follows the
// last opening one.
QByteArray CUSBMFC::SerialNumberOf(const QString &device)
{
    QString serial = device.mid(device.lastIndexOf(QLatin1Char('(')) + 1);
    serial.remove(QLatin1Char(')'));
    return serial.left(kMaxSerialLength).toLatin1();
}

// The converter stays with the library that opened it, even if tests swap libraries.
FtdiApi &CUSBMFC::library() const
{
    return api ? *api : ftdiApi();
}

FtStatus CUSBMFC::Open(FtHandle &handleOut, const QString &device)
{
    if (usbHandle)
        Close();
    api = &ftdiApi();
    FtHandle handle = 0;
    const FtStatus status = api->openBySerialNumber(SerialNumberOf(device), handle);
    if (status != FtOk)
        return status;
    usbHandle = handle;
    handleOut = handle;
    StartListener();
    return FtOk;
}

FtStatus CUSBMFC::SetBaudRate(FtHandle handle, int rate)
{
    const FtStatus status = library().setBaudRate(handle, quint32(rate));
    if (status == FtOk)
        baudRate = rate;
    return status;
}

FtStatus CUSBMFC::SetFlowControl(FtHandle handle)
{
    return library().setFlowControl(handle, FtFlowNone, 0, 0);
}

FtStatus CUSBMFC::SetDataCharacteristics(FtHandle handle)
{
    return library().setDataCharacteristics(handle, FtBits8, FtStopBits1, FtParityNone);
}

// Bytes that arrived while the connect was still setting up the converter are announced
// now that there is a window to tell.
void CUSBMFC::SetWindowHandle(QObject *window)
{
    notifyWindow = window;
    if (listenerEvent)
        listenerEvent->set();
}

FtStatus CUSBMFC::Read(char *buffer, int size, int &count)
{
    quint32 queued = 0, toWrite = 0, events = 0;
    FtStatus status = library().getStatus(usbHandle, queued, toWrite, events);
    if (status != FtOk || queued == 0)
        return status;
    quint32 read = 0;
    status = library().read(usbHandle, buffer, qMin(queued, quint32(size)), read);
    count = int(read);
    return status;
}

FtStatus CUSBMFC::Write(const char *buffer, int count, int &written)
{
    written = 0;
    if (!usbHandle)
        return FtOk;
    quint32 done = 0;
    const FtStatus status = library().write(usbHandle, buffer, quint32(count), done);
    written = int(done);
    return status;
}

FtStatus CUSBMFC::Purge()
{
    return library().purge(usbHandle, FtPurgeRx | FtPurgeTx);
}

FtStatus CUSBMFC::Close()
{
    StopListener();
    const FtStatus status = library().close(usbHandle);
    if (status == FtOk)
        usbHandle = 0;
    return status;
}

int CUSBMFC::StartListener()
{
    if (listenerThread)
        return 0;
    stopFlag = false;
    listenerEvent = std::make_unique<WaitableEvent>(WaitableEvent::AutoReset);
    library().setEventNotification(usbHandle, FtEventRxChar | FtEventModemStatus, listenerEvent.get());
    try {
        listenerThread = std::make_unique<std::thread>([this] { listen(); });
    } catch (const std::system_error &error) {
        library().setEventNotification(usbHandle, 0, nullptr);
        return error.code().value();
    }
    return 0;
}

// Waits for the listener to end however long its last notification takes: the converter
// must not be closed under it. Every wait of the listener gives way to the stop flag, so
// this takes no longer than one time slice of the message send.
void CUSBMFC::StopListener()
{
    if (!listenerThread)
        return;
    stopFlag = true;
    listenerEvent->set();
    listenerThread->join();
    listenerThread.reset();
    library().setEventNotification(usbHandle, 0, nullptr);
    listenerEvent.reset();
    stopFlag = false;
}

void CUSBMFC::listen()
{
    quint32 modemStatus = 0;
    while (!stopFlag) {
        listenerEvent->wait();
        if (stopFlag)
            break;
        notifyWhileQueued(modemStatus);
    }
}

// A window reads at most 4096 bytes per message, so the message is repeated while bytes
// stay queued and the window keeps taking them; a window that takes nothing (it may be
// busy with something else) is told again only when new bytes arrive.
void CUSBMFC::notifyWhileQueued(quint32 &modemStatus)
{
    quint32 previous = UINT_MAX;
    while (!stopFlag) {
        quint32 queued = 0, toWrite = 0, events = 0;
        if (library().getStatus(usbHandle, queued, toWrite, events) != FtOk)
            return;
        quint32 modem = 0;
        if ((events & FtEventModemStatus) && library().getModemStatus(usbHandle, modem) == FtOk)
            modemStatus = modem;
        if (queued == 0 || queued >= previous)
            return;
        previous = queued;
        const quintptr wParam = 1u | (quintptr(modemStatus & 0xFFFF) << 16);
        sendWindowMessage(notifyWindow.load(), LinkNotification::Usb, wParam, 0, &stopFlag);
    }
}

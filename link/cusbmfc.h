#pragma once
// USB link: one FTDI USB-to-serial converter, opened by its serial number, 8 data bits,
// 1 stop bit, no parity, no flow control. A listener thread tells the window (message
// 0x8018) when bytes are waiting; the window then reads them on its own thread.
#include "platform/ftdiapi.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <thread>

class QObject;

namespace platform {
class WaitableEvent;
}

class CUSBMFC
{
public:
    CUSBMFC();
    virtual ~CUSBMFC();
    CUSBMFC(const CUSBMFC &) = delete;
    CUSBMFC &operator=(const CUSBMFC &) = delete;

    // Converters present, each as "description (serial number)"; empty on a driver failure.
    static QStringList DeviceList();
    static bool IsDriverInstalled();

    // device: a device-list entry or a bare serial number. Starts the listener on success.
    platform::FtStatus Open(platform::FtHandle &handleOut, const QString &device);
    platform::FtStatus SetBaudRate(platform::FtHandle handle, int rate);
    platform::FtStatus SetFlowControl(platform::FtHandle handle);
    platform::FtStatus SetDataCharacteristics(platform::FtHandle handle);
    void SetWindowHandle(QObject *window);

    // Reads what is queued, at most size bytes; the rest stays queued for the next read.
    platform::FtStatus Read(char *buffer, int size, int &count);
    platform::FtStatus Write(const char *buffer, int count, int &written);
    platform::FtStatus Purge();
    platform::FtStatus Close();

    int BaudRate() const { return baudRate; }
    bool IsListening() const { return bool(listenerThread); }

    virtual int StartListener();
    virtual void StopListener();

    // The serial number inside a device-list entry.
    static QByteArray SerialNumberOf(const QString &device);

private:
    void listen();
    void notifyWhileQueued(quint32 &modemStatus);
    platform::FtdiApi &library() const;

    platform::FtdiApi *api = nullptr; // the library that opened the converter
    std::atomic<QObject *> notifyWindow{nullptr};
    platform::FtHandle usbHandle = 0;
    int baudRate = 625000;
    std::atomic_bool stopFlag{false};
    std::unique_ptr<platform::WaitableEvent> listenerEvent;
    std::unique_ptr<std::thread> listenerThread;
};

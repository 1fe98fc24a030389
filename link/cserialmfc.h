#pragma once
// The RS-232 transport: an exclusive serial port and its listener thread, which posts the
// port's events to the window that owns the link. Every call returns 0 or a Windows system
// error code.
#include "platform/seriallistener.h"
#include "platform/serialport.h"

#include <QString>

class QObject;

class CSerialMFC
{
public:
    // Character received, break, line error: what the listener reports after an open.
    static constexpr unsigned DefaultEventMask = 0xC1;

    CSerialMFC() = default;
    ~CSerialMFC();
    CSerialMFC(const CSerialMFC &) = delete;
    CSerialMFC &operator=(const CSerialMFC &) = delete;

    // Opens the device and starts the listener, which posts `message` to `window` with the
    // event bits in the low word of wParam, the error bits in the high word and lParam.
    long Open(const QString &device, QObject *window, unsigned notification, qintptr lParam);
    long Setup(int baudRate, int dataBits, int parityIndex, int stopBitsIndex);
    long SetupHandshaking(int handshakeIndex);
    long SetMask(unsigned events);
    // Returns at once with what the port holds, so it always finishes within the read
    // time-out of 50 ms.
    long Read(char *data, int size, int &count);
    long Write(const char *data, int size, int &written, int timeoutMs = 100);
    long Purge();
    // Waits for the listener at most closeWaitMs, so a close never hangs the window.
    long Close(int closeWaitMs = 2000);

    bool IsOpen() const { return port.isOpen(); }
    unsigned GetComMessage() const { return message; }

private:
    platform::SerialPort port;
    platform::SerialListener listener;
    unsigned message = 0;
};

/*
 * Wraps a serial port and its event listener as one link. Open opens the port and then starts the
 * listener on the port's handle. Close stops the listener before it closes the port. The other
 * calls go straight to the port, and the notification number is kept only while both are running.
 */
#include "link/cserialmfc.h"

#include "platform/winerror.h"

CSerialMFC::~CSerialMFC()
{
    Close();
}

long CSerialMFC::Open(const QString &device, QObject *window, unsigned notification,
                      qintptr lParam)
{
    // A second open is refused while the port is already open, so an open port and its listener
    // are never replaced.
    if (port.isOpen())
        return platform::winerror::AccessDenied;
    const int error = port.open(device);
    if (error != platform::winerror::Success)
        return error;
    const int started = listener.start(port.handle(), window, notification, lParam,
                                       DefaultEventMask);
    if (started != platform::winerror::Success) {
        // If the listener fails to start, the port is closed again, so a failed open leaves
        // nothing open.
        port.close();
        return started;
    }
    message = notification;
    return platform::winerror::Success;
}

long CSerialMFC::Setup(int baudRate, int dataBits, int parityIndex, int stopBitsIndex)
{
    return port.setup(baudRate, dataBits, parityIndex, stopBitsIndex);
}

long CSerialMFC::SetupHandshaking(int handshakeIndex)
{
    return port.setupHandshaking(handshakeIndex);
}

long CSerialMFC::SetMask(unsigned events)
{
    if (!port.isOpen())
        return platform::winerror::InvalidHandle;
    listener.setMask(events);
    return platform::winerror::Success;
}

long CSerialMFC::Read(char *data, int size, int &count)
{
    return port.read(data, size, count);
}

long CSerialMFC::Write(const char *data, int size, int &written, int timeoutMs)
{
    return port.write(data, size, written, timeoutMs);
}

long CSerialMFC::Purge()
{
    return port.purge();
}

long CSerialMFC::Close(int closeWaitMs)
{
    listener.stop(closeWaitMs);
    // After a close GetComMessage gives 0.
    message = 0;
    return port.close();
}

// The RS-232 transport of CInterface.
#include "link/cinterface.h"

#include "platform/winerror.h"

namespace {

// The port names the user picks are device names below /dev; a full path is taken as is.
QString devicePath(const QString &port)
{
    return port.startsWith(QLatin1Char('/')) ? port : QStringLiteral("/dev/") + port;
}

} // namespace

// A step that fails after the open closes the port again, so the next connect starts from a
// closed port.
bool CInterface::connectSerial()
{
    lastError = serial.Open(devicePath(comPort), notifyWindow, SerialMessage, 0);
    if (lastError != 0)
        return false;
    lastError = serial.Setup(baudRate, dataBits, parityIndex, stopBitsIndex);
    if (lastError == 0)
        lastError = serial.SetupHandshaking(handshakeIndex);
    if (lastError == 0)
        lastError = serial.SetMask(CSerialMFC::DefaultEventMask);
    if (lastError != 0) {
        serial.Close();
        return false;
    }
    return true;
}

int CInterface::closeSerial()
{
    return serial.Close();
}

int CInterface::readSerial(char *buffer, int size, int &count)
{
    const int error = serial.Read(buffer, size, count);
    if (error != 0) {
        count = 0;
        serial.Purge();
    }
    return error;
}

int CInterface::writeSerial(const QByteArray &block)
{
    int written = 0;
    lastError = serial.Write(block.constData(), block.size(), written);
    if (lastError != 0)
        serial.Purge();
    return 0;
}

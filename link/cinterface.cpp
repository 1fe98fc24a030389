/*
 * Routes each link operation to the transport of the current kind. The Open functions store their
 * settings and call Connect, which dispatches on kind; Close, Read and the Send functions dispatch
 * the same way. Each operation clears lastError first and then keeps the transport's code there,
 * so LastError describes only the most recent call. All sends funnel through writeBlock, which
 * caps each block at BufferSize.
 */
#include "link/cinterface.h"

#include "link/lineprotocol.h"
#include "platform/winerror.h"

#include <cstring>

// The transport of each kind lives in its own cinterface_<kind>.cpp.

bool CInterface::OpenRS232(const QString &port, int baud, int bits, int stopBits, int parity,
                           int handshake)
{
    // An empty port fails before Close is called, so a link that is already open stays open.
    if (port.isEmpty())
        return false;
    Close();
    kind = RS232;
    comPort = port;
    baudRate = baud;
    dataBits = bits;
    stopBitsIndex = stopBits;
    parityIndex = parity;
    handshakeIndex = handshake;
    isOpen = Connect();
    return isOpen;
}

bool CInterface::OpenUSB(const QString &device, int baud)
{
    Close();
    kind = USB;
    usbDevice = device;
    usbBaudRate = baud;
    isOpen = Connect();
    return isOpen;
}

bool CInterface::OpenLAN(const QString &host, int hostPortNumber, const QString &local,
                         int localPortNumber)
{
    Close();
    kind = LAN;
    hostAddress = host;
    hostPort = hostPortNumber;
    localAddress = local;
    localPort = localPortNumber;
    isOpen = Connect();
    return isOpen;
}

bool CInterface::OpenProfibus(int board, int master, int slave, int baudIndex)
{
    Close();
    kind = PROFIBUS;
    boardNumber = board;
    profibusMaster = master;
    profibusSlave = slave;
    profibusBaudIndex = baudIndex;
    isOpen = Connect();
    return isOpen;
}

bool CInterface::OpenGPIB(int board, int primaryAddress, int secondaryAddress)
{
    Close();
    kind = GPIB;
    boardNumber = board;
    gpibPrimaryAddress = primaryAddress;
    gpibSecondaryAddress = secondaryAddress;
    isOpen = Connect();
    return isOpen;
}

bool CInterface::Connect()
{
    lastError = 0;
    switch (kind) {
    case RS232: return connectSerial();
    case USB: return connectUsb();
    case LAN: return connectLan();
    case PROFIBUS: return connectProfibus();
    case GPIB: return connectGpib();
    // NoInterface counts as a successful connect with nothing to open.
    default: return true;
    }
}

bool CInterface::Close()
{
    lastError = 0;
    if (!isOpen)
        return true;
    switch (kind) {
    case RS232: lastError = closeSerial(); break;
    case USB: lastError = closeUsb(); break;
    case LAN: lastError = closeLan(); break;
    case PROFIBUS: lastError = closeProfibus(); break;
    case GPIB: lastError = closeGpib(); break;
    default: break;
    }
    // A failed close keeps isOpen true, so the Close inside the next Open tries again; Close
    // itself never reports the failure.
    isOpen = lastError != 0;
    return true;
}

int CInterface::Read(char *buffer, int size, int &count)
{
    lastError = 0;
    count = 0;
    // The whole caller buffer is zeroed, including any part beyond BufferSize, so every byte after
    // the data read stays zero.
    std::memset(buffer, 0, size_t(qMax(size, 0)));
    const int wanted = qBound(0, size, BufferSize);
    switch (kind) {
    case RS232: lastError = readSerial(buffer, wanted, count); break;
    case USB: lastError = readUsb(buffer, wanted, count); break;
    case LAN: lastError = readLan(buffer, wanted, count); break;
    case PROFIBUS: lastError = readProfibus(buffer, wanted, count); break;
    case GPIB: lastError = readGpib(buffer, wanted, count); break;
    default: break;
    }
    // Clamps whatever the transport reported, so count stays between 0 and the amount asked for.
    count = qBound(0, count, wanted);
    return 0;
}

QByteArray CInterface::terminator() const
{
    return LineProtocol::terminatorText(terminatorMode);
}

int CInterface::SendString(const QString &text)
{
    // For example, with mode 2, "VOLT 5" becomes seven characters ending in LF.
    const QString line = text + QString::fromLatin1(terminator());
    // The block is cut here already, so the narrowing loop never covers more than BufferSize
    // characters; the later truncate in writeBlock then has no effect.
    QByteArray block(qMin(int(line.size()), int(BufferSize)), Qt::Uninitialized);
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(line.at(i).unicode() & 0xFF);
    return writeBlock(block);
}

int CInterface::SendLine(const QByteArray &bytes)
{
    return writeBlock(bytes + terminator());
}

int CInterface::SendRaw(const QByteArray &bytes)
{
    return writeBlock(bytes);
}

// A block longer than the buffer is cut, so a long text goes out without its terminator.
int CInterface::writeBlock(QByteArray block)
{
    lastError = 0;
    // For example, 4100 bytes plus a two-byte terminator are cut to 4096, which drops the
    // terminator and the last four data bytes.
    block.truncate(BufferSize);
    // Return values differ by kind: GPIB passes its status word back, while the other transports
    // return 0 and leave any error in lastError.
    switch (kind) {
    case RS232: return writeSerial(block);
    case USB: return writeUsb(block);
    case LAN: return writeLan(block);
    case PROFIBUS: return writeProfibus(block);
    case GPIB: return writeGpib(block);
    // With no kind chosen, the write is refused with an invalid-handle error.
    default: lastError = platform::winerror::InvalidHandle; return 0;
    }
}

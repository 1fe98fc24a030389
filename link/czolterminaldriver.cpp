/*
 * Forwards each call to the one link object or to static helpers of the link classes. It changes
 * only three things: the would-block case of GetLastError, writes of empty input, and the return
 * value of a read.
 */
#include "link/czolterminaldriver.h"

#include "link/cieee488.h"
#include "link/cprofibusmfc.h"
#include "link/cusbmfc.h"
#include "platform/winutils.h"

namespace {
// The error code that GetLastError turns into success, and only for a LAN link.
constexpr int WouldBlock = 10035;
}

bool CZolTerminalDriver::ConnectRS232(const QString &port, int baudRate, int dataBits,
                                      int stopBitsIndex, int parityIndex, int handshakeIndex)
{
    return link.OpenRS232(port, baudRate, dataBits, stopBitsIndex, parityIndex, handshakeIndex);
}

bool CZolTerminalDriver::ConnectUSB(const QString &device, int baudRate)
{
    return link.OpenUSB(device, baudRate);
}

// The socket library needs no start here: POSIX sockets are always there.
bool CZolTerminalDriver::ConnectLAN(const QString &hostAddress, const QString &localAddress,
                                    int hostPort, int localPort)
{
    return link.OpenLAN(hostAddress, hostPort, localAddress, localPort);
}

bool CZolTerminalDriver::ConnectProfibus(int board, int master, int slave, int baudIndex)
{
    return link.OpenProfibus(board, master, slave, baudIndex);
}

bool CZolTerminalDriver::ConnectIEEE488(int board, int primaryAddress, int secondaryAddress)
{
    return link.OpenGPIB(board, primaryAddress, secondaryAddress);
}

bool CZolTerminalDriver::Disconnect()
{
    return link.Close();
}

bool CZolTerminalDriver::IsConnected() const
{
    return link.IsOpen();
}

int CZolTerminalDriver::GetLastError()
{
    // Only the LAN kind is cleared; any other kind of link reports this code unchanged.
    if (link.LastError() == WouldBlock && link.Kind() == CInterface::LAN)
        link.SetLastError(0);
    return link.LastError();
}

int CZolTerminalDriver::Read(char *buffer, int size)
{
    int count = 0;
    // The status of link.Read is dropped and only the count is returned. The count starts at 0
    // unless link.Read sets it, and callers look to GetLastError for a failure.
    link.Read(buffer, size, count);
    return count;
}

int CZolTerminalDriver::Write(const QByteArray &bytes)
{
    // Empty input returns 0 without reaching the link, and the same holds for the other two
    // writes.
    return bytes.isEmpty() ? 0 : link.SendLine(bytes);
}

int CZolTerminalDriver::Write(const QString &text)
{
    return text.isEmpty() ? 0 : link.SendString(text);
}

int CZolTerminalDriver::WriteRaw(const QByteArray &bytes)
{
    return bytes.isEmpty() ? 0 : link.SendRaw(bytes);
}

void CZolTerminalDriver::SetTerminator(int mode)
{
    link.SetTerminatorMode(mode);
}

void CZolTerminalDriver::SetWindowHandle(QObject *window)
{
    link.SetNotifyWindow(window);
}

bool CZolTerminalDriver::SetWriteLogFile(bool on)
{
    link.SetProfibusLogFile(on);
    // Returns the setting it was asked for, not a value read back from the link.
    return on;
}

unsigned CZolTerminalDriver::GetComMessage() const
{
    return link.ComMessage();
}

unsigned CZolTerminalDriver::GetSocketMessage() const
{
    return link.SocketMessage();
}

// Whether the converter library can reach USB devices on this computer.
bool CZolTerminalDriver::isFtdiDriverInstalled() const
{
    return CUSBMFC::IsDriverInstalled();
}

QString CZolTerminalDriver::ErrorText(int code)
{
    return getWindowsErrorText(QString(), code);
}

QString CZolTerminalDriver::ProgramVersion()
{
    return getApplicationVersion();
}

void CZolTerminalDriver::SetProfibusOutputImage(const QByteArray &image)
{
    CProfibusMFC::SetOutputImage(image);
}

QStringList CZolTerminalDriver::GpibErrorReport(int descriptor, const QString &functionName)
{
    return CIEEE488::ErrorReport(descriptor, functionName);
}

#pragma once
// The one object through which the program talks to a supply: a thin facade over the
// interface object. Callers judge every operation by GetLastError() afterwards.
#include "link/cinterface.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QObject;

class CZolTerminalDriver
{
public:
    CZolTerminalDriver() = default;
    virtual ~CZolTerminalDriver() = default;
    CZolTerminalDriver(const CZolTerminalDriver &) = delete;
    CZolTerminalDriver &operator=(const CZolTerminalDriver &) = delete;

    // Stop bits 0 "1", 1 "1.5", 2 "2"; parity 0 none, 1 odd, 2 even, 3 mark, 4 space;
    // handshake 0 none, 1 hardware, 2 XON/XOFF.
    bool ConnectRS232(const QString &port, int baudRate, int dataBits, int stopBitsIndex,
                      int parityIndex, int handshakeIndex);
    bool ConnectUSB(const QString &device, int baudRate);
    bool ConnectLAN(const QString &hostAddress, const QString &localAddress, int hostPort,
                    int localPort);
    bool ConnectProfibus(int board, int master, int slave, int baudIndex);
    bool ConnectIEEE488(int board, int primaryAddress, int secondaryAddress);
    bool Disconnect();
    bool IsConnected() const;
    // A LAN operation that would block counts as success: that code is cleared and 0 returned.
    int GetLastError();

    // Reads at most 4096 bytes into buffer (size bytes long, zeroed past the data).
    int Read(char *buffer, int size);
    // The three writes do nothing for empty input.
    virtual int Write(const QByteArray &bytes);
    virtual int Write(const QString &text);
    virtual int WriteRaw(const QByteArray &bytes);

    // 0 CR LF, 1 LF CR, 2 LF (the start value), 3 CR.
    void SetTerminator(int mode);
    // The window that receives the link's notification messages from the next connect on.
    void SetWindowHandle(QObject *window);
    bool SetWriteLogFile(bool on);
    unsigned GetComMessage() const;
    unsigned GetSocketMessage() const;
    bool isFtdiDriverInstalled() const;

    // The output image the PROFIBUS link sends cyclically from now on.
    static void SetProfibusOutputImage(const QByteArray &image);
    // The lines of the GPIB error report for the last library call, in order; the board is
    // taken offline unless descriptor is -1.
    static QStringList GpibErrorReport(int descriptor, const QString &functionName);
    // "<code>: <message>" for an error code GetLastError() gave; "<code>: " for one without
    // a message.
    static QString ErrorText(int code);
    // "major.minor.build.revision" of the running program.
    static QString ProgramVersion();

private:
    CInterface link;
};

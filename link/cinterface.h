#pragma once
// The link itself: the transport of each interface kind with its settings, which kind is
// open, the last error and the terminator. Every failure ends up as one integer, the last
// error (0 for success); nothing is thrown or shown here. Not thread-safe: one caller at a
// time (the GUI thread, or the connect worker while the GUI thread waits).
#include "link/cethernetmfc.h"
#include "link/cieee488.h"
#include "link/cprofibusmfc.h"
#include "link/cserialmfc.h"
#include "link/cusbmfc.h"
#include "link/linkmessages.h"

#include <QByteArray>
#include <QString>

class QObject;

class CInterface
{
public:
    enum InterfaceKind { NoInterface = 0, RS232 = 1, USB = 2, LAN = 3, PROFIBUS = 4, GPIB = 5 };
    // Largest block read or written at once; longer texts are cut.
    static constexpr int BufferSize = 4096;
    static constexpr unsigned SerialMessage = LinkNotification::Serial;

    CInterface() = default;
    virtual ~CInterface() = default;
    CInterface(const CInterface &) = delete;
    CInterface &operator=(const CInterface &) = delete;

    // Each open stores its settings, closes an open link and connects; true when open.
    bool OpenRS232(const QString &port, int baud, int bits, int stopBits, int parity,
                   int handshake);
    bool OpenUSB(const QString &device, int baud);
    bool OpenLAN(const QString &host, int hostPortNumber, const QString &local,
                 int localPortNumber);
    bool OpenProfibus(int board, int master, int slave, int baudIndex);
    bool OpenGPIB(int board, int primaryAddress, int secondaryAddress);

    bool Connect();
    // Always true; a close that fails leaves the link marked open with its error stored.
    bool Close();
    // Reads at most min(size, BufferSize) bytes into buffer, zeroes the rest of it and sets
    // count. Returns 0.
    int Read(char *buffer, int size, int &count);

    // Text with terminator, every character narrowed to its low 8 bits.
    virtual int SendString(const QString &text);
    // Bytes with terminator.
    virtual int SendLine(const QByteArray &bytes);
    // Bytes as they are.
    virtual int SendRaw(const QByteArray &bytes);

    // 0 CR LF, 1 LF CR, 2 LF, 3 CR.
    void SetTerminatorMode(int mode) { terminatorMode = mode; }
    int TerminatorMode() const { return terminatorMode; }
    void SetNotifyWindow(QObject *window) { notifyWindow = window; }
    QObject *NotifyWindow() const { return notifyWindow; }
    void SetProfibusLogFile(bool on) { profibusLogFile = on; }

    int Kind() const { return kind; }
    bool IsOpen() const { return isOpen; }
    int LastError() const { return lastError; }
    void SetLastError(int error) { lastError = error; }
    unsigned ComMessage() const { return serial.GetComMessage(); }
    unsigned SocketMessage() const { return ethernet.notifyMessage(); }

private:
    QByteArray terminator() const;
    int writeBlock(QByteArray block);

    bool connectSerial();
    bool connectUsb();
    bool connectLan();
    bool connectProfibus();
    bool connectGpib();
    int closeSerial();
    int closeUsb();
    int closeLan();
    int closeProfibus();
    int closeGpib();
    int readSerial(char *buffer, int size, int &count);
    int readUsb(char *buffer, int size, int &count);
    int readLan(char *buffer, int size, int &count);
    int readProfibus(char *buffer, int size, int &count);
    int readGpib(char *buffer, int size, int &count);
    int writeSerial(const QByteArray &block);
    int writeUsb(const QByteArray &block);
    int writeLan(const QByteArray &block);
    int writeProfibus(const QByteArray &block);
    int writeGpib(const QByteArray &block);

    QObject *notifyWindow = nullptr;
    int kind = NoInterface;
    bool isOpen = false;
    int lastError = 0;

    CSerialMFC serial;
    int baudRate = 0;
    int dataBits = 0;
    int stopBitsIndex = 0;
    int parityIndex = 0;
    int handshakeIndex = 0;
    QString comPort;

    CEthernetMFC ethernet;
    QString hostAddress;
    int hostPort = 0;
    QString localAddress;
    int localPort = 0;

    CUSBMFC usb;
    platform::FtHandle usbHandle = 0;
    QString usbDevice;
    int usbBaudRate = 0;

    CIEEE488 gpib;
    int gpibPrimaryAddress = 0;
    int gpibSecondaryAddress = 0;
    int boardNumber = 0;

    CProfibusMFC profibus;
    int profibusMaster = 0;
    int profibusSlave = 0;
    int profibusBaudIndex = 0;
    bool profibusLogFile = false;

    int terminatorMode = 2;
};

#pragma once
// The main window with its RS232 link opened on a pseudo-terminal whose other end the test
// holds: what the window sends arrives there byte for byte. The connect operation opens the
// same port again, as the firmware update's reconnect does.
#include "mainwindow/zol_terminal_qt.h"

#include "transfer/ptypair.h"

#include <QtTest>

#include <unistd.h>

class OtvPtyWindow : public Zol_Terminal_QT
{
public:
    QString port;
    int connects = 0;

    bool open()
    {
        SaveTerminator(0);
        receiveCutter.setTerminatorFixed(true);
        driver.SetWindowHandle(this);
        return driver.ConnectRS232(port, 115200, 8, 0, 0, 0);
    }
    void Connect() override
    {
        ++connects;
        open();
    }
    void receive(const QByteArray &line)
    {
        const QByteArray raw = line + "\r\n";
        ParseReceivedData(ReceiveLineCutter::displayText(raw), raw, false);
    }
    QString pane() const { return ui.dbgEdit->toPlainText(); }

    using Zol_Terminal_QT::bootTransfer;
    using Zol_Terminal_QT::driver;
    using Zol_Terminal_QT::otvBootInProgress;
    using Zol_Terminal_QT::otvBootJumpDelayMs;
    using Zol_Terminal_QT::otvBootLastResult;
    using Zol_Terminal_QT::otvBootSerialState;
    using Zol_Terminal_QT::otvBootUsbPortWaitMs;
    using Zol_Terminal_QT::otvCaliReadTimer;
    using Zol_Terminal_QT::otvCaliSendTimer;
    using Zol_Terminal_QT::otvCaliTickMs;
    using Zol_Terminal_QT::otvClistCapture;
    using Zol_Terminal_QT::otvCListCaptureActive;
    using Zol_Terminal_QT::otvFirmwarePath;
    using Zol_Terminal_QT::otvPostFlashDelayMs;
    using Zol_Terminal_QT::otvUsbPortLookup;
    using Zol_Terminal_QT::statusLabel2;
    using Zol_Terminal_QT::ui;
    using Zol_Terminal_QT::waitForOtvUsbPort;
};

// Reads what the window sent, from the test's end of the pseudo-terminal.
inline QByteArray readSent(int masterFd)
{
    QByteArray bytes;
    char chunk[4096];
    ssize_t n;
    while ((n = ::read(masterFd, chunk, sizeof chunk)) > 0)
        bytes.append(chunk, int(n));
    return bytes;
}

// Everything sent up to a marker line sent now, without the marker.
inline QByteArray sentUpToMarker(OtvPtyWindow &window, int masterFd)
{
    window.TransmitMsg(QStringLiteral(">MARK ?"));
    QByteArray bytes;
    const bool arrived = QTest::qWaitFor([&] {
        bytes += readSent(masterFd);
        return bytes.contains(">MARK ?\r\n");
    });
    if (!arrived)
        return "(the marker did not arrive) " + bytes;
    return bytes.left(bytes.indexOf(">MARK ?\r\n"));
}

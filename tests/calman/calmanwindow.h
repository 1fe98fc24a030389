#pragma once
// The main window on the calibration page with its link opened straight on a simulated
// device's pseudo-terminal, so the page's polling and panels run against a device.
#include "mainwindow/zol_terminal_qt.h"

#include "support/ptylinkedwindow.h"
#include "support/simulateddevice.h"
#include "support/simulatorpty.h"

#include <QtTest>

class CalManWindow : public PtyLinkedWindow<Zol_Terminal_QT>
{
public:
    // A received line as the receive path hands it on, terminator included.
    void receive(const QString &line)
    {
        ParseReceivedData(line + QStringLiteral("\r\n"), (line + QStringLiteral("\r\n")).toLatin1(),
                          false);
    }
    void showCalibrationPage(int page = 2)
    {
        ui.calibrationTabWidget->setCurrentIndex(page);
        ui.TabWidget->setCurrentIndex(2);
    }

    using Zol_Terminal_QT::calMan;
    using Zol_Terminal_QT::driver;
    using Zol_Terminal_QT::ui;
};

// A window and a simulated device on a pseudo-terminal; connected() opens the link.
struct CalManBench
{
    SimulatedDevice device;
    SimulatorPty pty{device};
    CalManWindow window;

    bool connected() { return pty.start() && window.open(pty.slavePath()); }
    // The command lines the device has received since the last call.
    QStringList received() { return device.takeReceivedText(); }
    // Shows the CalMan page with a running link and the poll timers held still, so a test
    // drives the ticks itself.
    bool onQuietCalManPage()
    {
        if (!connected())
            return false;
        window.showCalibrationPage();
        window.calMan.setPollingActive(false);
        return true;
    }
    // Everything the device receives up to a marker sent now, without the marker: what an
    // action sent before reaches the device before it.
    QStringList receivedUpToMarker()
    {
        const QString marker = QStringLiteral(">MARK?");
        return device.receivedUpToMarker(marker, [&] { window.TransmitMsg(marker); });
    }
    ~CalManBench()
    {
        window.close();
        pty.stop();
    }
};

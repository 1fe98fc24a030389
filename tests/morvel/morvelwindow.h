/*
 * Test subclass of the terminal window that connects its driver straight to a serial port and
 * makes selected protected members public, so tests can drive the Morvel tab and read what it
 * does. Construction empties the debug text box, so output() returns only text written after the
 * window was built. open() must come before any traffic: it sets the terminator and checksum to
 * zero and off, fixes the receive cutter's terminator and binds the driver to this window.
 */
#pragma once
// The main window with its link opened straight on a pseudo-terminal, with the Morvel tab's
// members open to the tests.
#include "mainwindow/maintab.h"
#include "mainwindow/morvel/morveleventfilter.h"
#include "mainwindow/morvel/morvelflashtool.h"
#include "mainwindow/zol_terminal_qt.h"

class MorvelWindow : public Zol_Terminal_QT
{
public:
    MorvelWindow() { ui.dbgEdit->clear(); }

    // Returns whatever ConnectRS232 reports, called with 115200 and 8 followed by three zeros.
    bool open(const QString &port, const QString &interfaceName)
    {
        SaveTerminator(0);
        SaveCheckSum(0, false);
        receiveCutter.setTerminatorFixed(true);
        driver.SetWindowHandle(this);
        currentInterfaceName = interfaceName;
        return driver.ConnectRS232(port, 115200, 8, 0, 0, 0);
    }
    // Callers pass the logical tab number, which mainTabIndex turns into the widget's position.
    void showPage(int tab) { ui.TabWidget->setCurrentIndex(mainTabIndex(tab)); }
    QString output() const { return ui.dbgEdit->toPlainText(); }

    using Zol_Terminal_QT::controllerFirmwareTexts;
    using Zol_Terminal_QT::driver;
    using Zol_Terminal_QT::firmwareSize;
    using Zol_Terminal_QT::flashAddress;
    using Zol_Terminal_QT::flashAllAddressesMode;
    using Zol_Terminal_QT::flashWindow;
    using Zol_Terminal_QT::morvelCalibrationLockDelay;
    using Zol_Terminal_QT::morvelCathodeVFullScale;
    using Zol_Terminal_QT::morvelCathodeVRange;
    using Zol_Terminal_QT::morvelEventFilter;
    using Zol_Terminal_QT::morvelFlashCheckActive;
    using Zol_Terminal_QT::morvelFlashReportDelayMs;
    using Zol_Terminal_QT::morvelFlashStartDelayMs;
    using Zol_Terminal_QT::morvelFlashTimeoutMs;
    using Zol_Terminal_QT::morvelFlashtoolVisible;
    using Zol_Terminal_QT::morvelPollSteps;
    using Zol_Terminal_QT::morvelTimers;
    using Zol_Terminal_QT::ui;
};

#pragma once
// The main window on the Ostravel page with its link opened straight on a simulated Ostravel
// supply's pseudo-terminal.
#include "mainwindow/zol_terminal_qt.h"

#include "support/ptylinkedwindow.h"
#include "support/simulateddevice.h"
#include "support/simulatedostravel.h"
#include "support/simulatorpty.h"

#include <QtTest>

class OtvWindow : public PtyLinkedWindow<Zol_Terminal_QT>
{
public:
    // A received line as the receive path hands it on: raw bytes with the terminator, and
    // the text in which bytes that are no printable ASCII read ".".
    void receive(const QByteArray &line)
    {
        const QByteArray raw = line + "\r\n";
        ParseReceivedData(ReceiveLineCutter::displayText(raw), raw, false);
    }
    void showOstravelPage() { ui.TabWidget->setCurrentIndex(5); }

    using Zol_Terminal_QT::driver;
    using Zol_Terminal_QT::getTerminalSettingsFilePath;
    using Zol_Terminal_QT::otvCaliRegister;
    using Zol_Terminal_QT::otvSteps;
    using Zol_Terminal_QT::otvTimers;
    using Zol_Terminal_QT::statusLabel2;
    using Zol_Terminal_QT::ui;
};

// A window and a simulated supply on a pseudo-terminal; connected() opens the link.
struct OtvBench
{
    SimulatedDevice device;
    SimulatedOstravel supply{device};
    SimulatorPty pty{device};
    OtvWindow window;

    bool connected() { return pty.start() && window.open(pty.slavePath()); }
    // On the Ostravel page with an open link and polling off, so a test drives it itself.
    bool onQuietPage()
    {
        if (!connected())
            return false;
        window.showOstravelPage();
        return true;
    }
    QStringList received() { return device.takeReceivedText(); }
    // Everything the device receives up to a marker sent now, without the marker.
    QStringList receivedUpToMarker()
    {
        const QString marker = QStringLiteral(">MARK ?");
        return device.receivedUpToMarker(marker, [&] { window.TransmitMsg(marker); });
    }
    // Gives both set-value sliders their range, as the supply's nominal values do.
    void rangeSliders(const QByteArray &cs0t = "5000", const QByteArray &cs1t = "0.5")
    {
        window.receive("CS0T:" + cs0t);
        window.receive("CS1T:" + cs1t);
    }
    ~OtvBench()
    {
        window.close();
        pty.stop();
    }
};

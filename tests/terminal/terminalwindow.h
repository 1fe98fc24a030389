#pragma once
// The main window with its link opened straight on a simulated device's pseudo-terminal, so
// the terminal page's features run against a device without the connect dialog.
#include "mainwindow/zol_terminal_qt.h"

#include "support/ptylinkedwindow.h"
#include "support/simulateddevice.h"
#include "support/simulatorpty.h"

#include <QList>

class TerminalWindow : public PtyLinkedWindow<Zol_Terminal_QT>
{
public:
    QList<QByteArray> rawBlocks; // every transmitData call, in order

    QString output() const { return ui.dbgEdit->toPlainText(); }

    void transmitData(const QByteArray &bytes) override
    {
        rawBlocks.append(bytes);
        Zol_Terminal_QT::transmitData(bytes);
    }

    using Zol_Terminal_QT::binaryTimer;
    using Zol_Terminal_QT::blockTimer;
    using Zol_Terminal_QT::driver;
    using Zol_Terminal_QT::periodTimer;
    using Zol_Terminal_QT::rxModel;
    using Zol_Terminal_QT::statusLabel2;
    using Zol_Terminal_QT::stressTestTimeoutTimer;
    using Zol_Terminal_QT::stressTestTimer;
    using Zol_Terminal_QT::textFileTimer;
    using Zol_Terminal_QT::txModel;
    using Zol_Terminal_QT::ui;
};

// A window and a simulated device on a pseudo-terminal; connected() opens the link.
struct TerminalBench
{
    SimulatedDevice device;
    SimulatorPty pty{device};
    TerminalWindow window;

    bool connected() { return pty.start() && window.open(pty.slavePath()); }
    // Every command line the device has received so far.
    QStringList received()
    {
        for (const QByteArray &line : device.takeReceivedLines())
            lines.append(QString::fromLatin1(line));
        return lines;
    }
    QStringList lines;
    ~TerminalBench()
    {
        window.close();
        pty.stop();
    }
};

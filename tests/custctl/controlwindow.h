#pragma once
// The customer window with its link opened straight on a pseudo-terminal, its settings in a
// folder of the test's own, and the members of the control page, send path and receive
// handler within reach.
#include "customer/zol_kundenterminal_qt.h"

#include "support/simulateddevice.h"
#include "support/simulatorpty.h"

#include <QTemporaryDir>
#include <QtTest>

class ControlWindow : public Zol_Kundenterminal_QT
{
public:
    explicit ControlWindow(const QString &folder) : Zol_Kundenterminal_QT(nullptr, folder) {}

    // Terminator mode 2 (LF) for the "Classic" set, 0 (CR LF) for "Ostravel". Without notify
    // the link tells the window nothing, and the test hands it the notifications itself.
    bool open(const QString &port, int terminatorMode = 2, bool notify = true)
    {
        SaveTerminator(terminatorMode);
        driver.SetWindowHandle(notify ? this : nullptr);
        return driver.ConnectRS232(port, 115200, 8, 0, 0, 0);
    }
    void close() { driver.Disconnect(); }
    // One tick of the status poll, as the poll timer gives it.
    void pollTick() { QMetaObject::invokeMethod(this, "onCommandTimerTimeout"); }
    QString output() const { return form.dbgEdit->toPlainText(); }
    QString outputHtml() const { return form.dbgEdit->toHtml(); }

    using Zol_Kundenterminal_QT::addressMode;
    using Zol_Kundenterminal_QT::classicCommandSet;
    using Zol_Kundenterminal_QT::commandStep;
    using Zol_Kundenterminal_QT::commandTimer;
    using Zol_Kundenterminal_QT::deviceAddress;
    using Zol_Kundenterminal_QT::nominalCurrent;
    using Zol_Kundenterminal_QT::nominalVoltage;
    using Zol_Kundenterminal_QT::readControlAnswer;
    using Zol_Kundenterminal_QT::receiveChunk;
    using Zol_Kundenterminal_QT::form;
    using Zol_Terminal_QT::receiveCutter;
    using Zol_Terminal_QT::driver;
    using Zol_Terminal_QT::handleWindowMessage;
    using Zol_Terminal_QT::historyModel;
    using Zol_Terminal_QT::rxModel;
    using Zol_Terminal_QT::statusLabel2;
    using Zol_Terminal_QT::statusLabelClearMs;
    using Zol_Terminal_QT::txModel;
};

// A window and a simulated supply on a pseudo-terminal; answers end in LF ("Classic").
struct ControlBench
{
    QTemporaryDir folder;
    SimulatedDevice device;
    SimulatorPty pty{device};
    ControlWindow window{folder.path()};

    bool start(int terminatorMode = 2, bool notify = true)
    {
        device.setTerminatorMode(terminatorMode);
        return pty.start() && window.open(pty.slavePath(), terminatorMode, notify);
    }
    // Without notify: hands one chunk to the window as one notification of the link, once
    // all its bytes wait at the window's end.
    bool deliver(const QByteArray &chunk)
    {
        return pty.send(chunk)
               && QTest::qWaitFor([&] { return pty.bytesWaiting() == chunk.size(); })
               && window.handleWindowMessage(0x8016, 1, 0);
    }
    ~ControlBench()
    {
        window.close();
        pty.stop();
    }
};

#pragma once
// The main window showing the RUV page, its link opened straight on a pseudo-terminal, with
// the tab's members open to the tests.
#include "mainwindow/maintab.h"
#include "mainwindow/zol_terminal_qt.h"

class RuvWindow : public Zol_Terminal_QT
{
public:
    RuvWindow() { ui.dbgEdit->clear(); }

    bool open(const QString &port)
    {
        SaveTerminator(0);
        SaveCheckSum(0, false);
        receiveCutter.setTerminatorFixed(true);
        driver.SetWindowHandle(this);
        return driver.ConnectRS232(port, 115200, 8, 0, 0, 0);
    }
    void showRuvPage() { ui.TabWidget->setCurrentIndex(mainTabIndex(MainTab::Ruv)); }
    // What the window's connect operation announces at its end.
    void announceConnected() { emit interfaceConnected(); }
    void disconnectLink()
    {
        driver.Disconnect();
        emit interfaceDisconnected();
    }
    // A line as the receive path hands it on.
    void receive(const QString &line) { ParseReceivedData(line, line.toLatin1(), false); }
    QString output() const { return ui.dbgEdit->toPlainText(); }

    using Zol_Terminal_QT::ruvCalibrationRecords;
    using Zol_Terminal_QT::ruvCurrentCalibrationRecord;
    using Zol_Terminal_QT::ruvPoll;
    using Zol_Terminal_QT::ruvPollInterval;
    using Zol_Terminal_QT::ruvTimer;
    using Zol_Terminal_QT::ui;
};

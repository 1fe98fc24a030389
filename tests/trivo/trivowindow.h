#pragma once
// The main window with its link opened straight on a pseudo-terminal, showing the TRIVO
// page, with the tab's members open to the tests.
#include "mainwindow/zol_terminal_qt.h"

class TrivoWindow : public Zol_Terminal_QT
{
public:
    TrivoWindow() { ui.dbgEdit->clear(); }

    bool open(const QString &port)
    {
        SaveTerminator(0);
        SaveCheckSum(0, false);
        deviceTerminatorFixed = true;
        driver.SetWindowHandle(this);
        return driver.ConnectRS232(port, 115200, 8, 0, 0, 0);
    }
    // The calibration tab's TRIVO page; with an open link this starts the register read.
    void showTrivoPage()
    {
        ui.TabWidget->setCurrentIndex(mainTabIndex(AnswerRouter::CalibrationTab));
        ui.calibrationTabWidget->setCurrentIndex(AnswerRouter::TrivoSubPage);
    }
    QString output() const { return ui.dbgEdit->toPlainText(); }
    QStringList listing() const { return ui.trivoPlainTextEdit->toPlainText().split('\n'); }

    using Zol_Terminal_QT::driver;
    using Zol_Terminal_QT::ParseReceivedData;
    using Zol_Terminal_QT::trivoEepromWriter;
    using Zol_Terminal_QT::trivoKeyItems;
    using Zol_Terminal_QT::trivoKeypad;
    using Zol_Terminal_QT::trivoReader;
    using Zol_Terminal_QT::trivoRightDisplayText;
    using Zol_Terminal_QT::trivoScene;
    using Zol_Terminal_QT::trivoDataReceived;
    using Zol_Terminal_QT::ui;
};

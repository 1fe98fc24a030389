#pragma once
// The main window with its link opened straight on a pseudo-terminal, and every routed
// answer recorded before it goes on to its parser.
#include "mainwindow/zol_terminal_qt.h"

#include <QList>

class SendRecvWindow : public Zol_Terminal_QT
{
public:
    struct Delivery
    {
        AnswerRouter::Target target;
        QString text;
        QByteArray bytes;
        bool errorReply;
    };
    QList<Delivery> deliveries;
    int errorStatusCalls = 0;

    // The output pane starts empty: what construction wrote there (data folder, device
    // notes) is not what these tests look at.
    SendRecvWindow() { ui.dbgEdit->clear(); }

    // The terminator is fixed unless detection is asked for. Without notify the link tells
    // the window nothing, and the test hands it the notifications itself.
    bool open(const QString &port, int terminatorMode = 0, int checksum = 0, bool notify = true)
    {
        SaveTerminator(terminatorMode);
        SaveCheckSum(checksum, checksum != 0);
        receiveCutter.setTerminatorFixed(true);
        driver.SetWindowHandle(notify ? this : nullptr);
        return driver.ConnectRS232(port, 115200, 8, 0, 0, 0);
    }
    void close() { driver.Disconnect(); }

    // The texts of the lines the routing handed to one target.
    QStringList routed(AnswerRouter::Target target) const
    {
        QStringList texts;
        for (const Delivery &d : deliveries)
            if (d.target == target)
                texts.append(d.text);
        return texts;
    }
    QString output() const { return ui.dbgEdit->toPlainText(); }

    void deliverAnswer(AnswerRouter::Target target, QString &text, const QByteArray &bytes,
                       bool errorReply) override
    {
        deliveries.append({target, text, bytes, errorReply});
        Zol_Terminal_QT::deliverAnswer(target, text, bytes, errorReply);
    }
    void setErrorStatus() override
    {
        ++errorStatusCalls;
        Zol_Terminal_QT::setErrorStatus();
    }

    using Zol_Terminal_QT::calMan;
    using Zol_Terminal_QT::connectionBarActive;
    using Zol_Terminal_QT::connectionBarCaliMode;
    using Zol_Terminal_QT::connectionBarLoggedIn;
    using Zol_Terminal_QT::dataRateByteCount;
    using Zol_Terminal_QT::driver;
    using Zol_Terminal_QT::handleWindowMessage;
    using Zol_Terminal_QT::historyModel;
    using Zol_Terminal_QT::logFile;
    using Zol_Terminal_QT::logTimeStamped;
    using Zol_Terminal_QT::otvBootSerialState;
    using Zol_Terminal_QT::receiveWindow;
    using Zol_Terminal_QT::loggingActive;
    using Zol_Terminal_QT::ParseReceivedData;
    using Zol_Terminal_QT::periodTimer;
    using Zol_Terminal_QT::profibusOutputText;
    using Zol_Terminal_QT::txLabel;
    using Zol_Terminal_QT::receiveCutter;
    using Zol_Terminal_QT::rxModel;
    using Zol_Terminal_QT::rxRowCounter;
    using Zol_Terminal_QT::setListRowCap;
    using Zol_Terminal_QT::statusLabel2;
    using Zol_Terminal_QT::statusLabelClearMs;
    using Zol_Terminal_QT::txModel;
    using Zol_Terminal_QT::txRowCounter;
    using Zol_Terminal_QT::ui;
};

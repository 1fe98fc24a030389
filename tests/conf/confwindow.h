#pragma once
// The main window with its Conf tab, recording what the tab hands to the send operation
// instead of writing to a link: the command check runs as usual before it.
#include "mainwindow/zol_terminal_qt.h"

#include "widgets/qconfcalmantab.h"
#include "widgets/qkcheckbox.h"
#include "widgets/qkradiobutton.h"

#include <QTextBlock>
#include <QTextDocument>
#include <qwt_slider.h>

class ConfWindow : public Zol_Terminal_QT
{
public:
    using Zol_Terminal_QT::TransmitMsg;
    void TransmitMsg(const QString &text) override
    {
        if (!text.isEmpty())
            sent << text;
    }
    QStringList takeSent()
    {
        const QStringList lines = sent;
        sent.clear();
        return lines;
    }
    // A received line as the receive path hands it on, terminator included.
    void receive(const QString &line)
    {
        const QString text = line + QStringLiteral("\r\n");
        ParseReceivedData(text, text.toLatin1(), false);
    }
    QString lastMessage() const { return ui.dbgEdit->document()->lastBlock().text(); }
    QConfCalmanTab *page(int number) const { return confPages.at(number); }
    void showConfPage()
    {
        ui.calibrationTabWidget->setCurrentWidget(ui.confCaliTab);
        ui.TabWidget->setCurrentWidget(ui.calibrationTab);
    }

    using Zol_Terminal_QT::confBitRegEdits;
    using Zol_Terminal_QT::confCaliAnswerCount;
    using Zol_Terminal_QT::confCaliRegister;
    using Zol_Terminal_QT::confGetRegEdits;
    using Zol_Terminal_QT::confLedBoxes;
    using Zol_Terminal_QT::confPages;
    using Zol_Terminal_QT::confParseReceivedData;
    using Zol_Terminal_QT::confSetRegEdits;
    using Zol_Terminal_QT::confTimers;
    using Zol_Terminal_QT::ui;

    QStringList sent;
};

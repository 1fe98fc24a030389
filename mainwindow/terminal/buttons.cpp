// The twenty configurable command buttons and the five text blocks sent line by line.
#include "mainwindow/zol_terminal_qt.h"

#include "widgets/qkpushbutton.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

// The order maps button numbers to widgets: element 0 is K1, so button number n is element n - 1.
QList<QKPushButton *> Zol_Terminal_QT::configurableButtons() const
{
    return {
        ui.K1Button,  ui.K2Button,  ui.K3Button,  ui.K4Button,  ui.K5Button,
        ui.K6Button,  ui.K7Button,  ui.K8Button,  ui.K9Button,  ui.K10Button,
        ui.K11Button, ui.K12Button, ui.K13Button, ui.K14Button, ui.K15Button,
        ui.K16Button, ui.K17Button, ui.K18Button, ui.K19Button, ui.K20Button,
    };
}

void Zol_Terminal_QT::sendKButton(int number)
{
    // number must lie in 1 to 20, as the twenty slots below pass; the button's command text is
    // sent as it stands.
    TransmitMsg(configurableButtons().at(number - 1)->command);
}

void Zol_Terminal_QT::KButton1Clicked() { sendKButton(1); }
void Zol_Terminal_QT::KButton2Clicked() { sendKButton(2); }
void Zol_Terminal_QT::KButton3Clicked() { sendKButton(3); }
void Zol_Terminal_QT::KButton4Clicked() { sendKButton(4); }
void Zol_Terminal_QT::KButton5Clicked() { sendKButton(5); }
void Zol_Terminal_QT::KButton6Clicked() { sendKButton(6); }
void Zol_Terminal_QT::KButton7Clicked() { sendKButton(7); }
void Zol_Terminal_QT::KButton8Clicked() { sendKButton(8); }
void Zol_Terminal_QT::KButton9Clicked() { sendKButton(9); }
void Zol_Terminal_QT::KButton10Clicked() { sendKButton(10); }
void Zol_Terminal_QT::KButton11Clicked() { sendKButton(11); }
void Zol_Terminal_QT::KButton12Clicked() { sendKButton(12); }
void Zol_Terminal_QT::KButton13Clicked() { sendKButton(13); }
void Zol_Terminal_QT::KButton14Clicked() { sendKButton(14); }
void Zol_Terminal_QT::KButton15Clicked() { sendKButton(15); }
void Zol_Terminal_QT::KButton16Clicked() { sendKButton(16); }
void Zol_Terminal_QT::KButton17Clicked() { sendKButton(17); }
void Zol_Terminal_QT::KButton18Clicked() { sendKButton(18); }
void Zol_Terminal_QT::KButton19Clicked() { sendKButton(19); }
void Zol_Terminal_QT::KButton20Clicked() { sendKButton(20); }

// Only the selected block can be edited; an unknown number leaves every block locked.
void Zol_Terminal_QT::KBlockNmChanged(int blockNumber)
{
    QPlainTextEdit *blocks[] = {ui.Block1TextEdit, ui.Block2TextEdit, ui.Block3TextEdit,
                                ui.Block4TextEdit, ui.Block5TextEdit};
    for (QPlainTextEdit *block : blocks)
        block->setEnabled(false);
    // currentBlockEdit always points at a real editor, block 1 when the number is out of range, so
    // the block sender never reads an unset pointer; block 1 then still stays disabled.
    currentBlockEdit = blocks[0];
    if (blockNumber >= 1 && blockNumber <= 5) {
        currentBlockEdit = blocks[blockNumber - 1];
        currentBlockEdit->setEnabled(true);
    }
}

void Zol_Terminal_QT::SendBlockButtonClicked()
{
    // One button both starts and stops; a running timer means this call, from a click or from
    // OnTimerSendBlocks, ends the sending.
    if (blockTimer.isActive()) {
        blockTimer.stop();
        ui.startBlockButton->setText(tr("Start"));
        return;
    }
    // The delay is read only at start, so changing the spin box while sending takes effect at the
    // next start; blockLine 0 makes the first tick begin at the first line.
    blockTimer.setInterval(ui.BlockDelaySpinBox->value());
    blockLine = 0;
    blockTimer.start();
    ui.startBlockButton->setText(tr("Stop"));
}

void Zol_Terminal_QT::OnTimerSendBlocks()
{
    // The document and its line count are read afresh on every tick, so edits made while sending
    // are followed.
    const QTextDocument *document = currentBlockEdit->document();
    const int lines = document->blockCount();
    // blockCursor keeps the position between ticks: with blockLine 0 it restarts at the first
    // line, otherwise it moves one line on.
    blockCursor = blockLine == 0 ? document->firstBlock() : blockCursor.next();
    // The block was edited under the running sender: it ends rather than send from nowhere.
    if (!blockCursor.isValid()) {
        SendBlockButtonClicked();
        return;
    }
    const QString line = blockCursor.text();
    // An empty line sends nothing but is still counted, so it costs one tick of delay.
    if (!line.isEmpty()) {
        // With the address box ticked, address 5 and line "RD" go out as "#5 RD".
        const QString command = ui.addrBlockCheckBox->isChecked()
                                    ? QStringLiteral("#%1 %2").arg(ui.addrBlockSpinBox->value()).arg(line)
                                    : line;
        TransmitMsg(command);
        // A failed send stops the sending if it still runs and leaves blockLine as it is; the next
        // start resets it to 0.
        if (driver.GetLastError() != 0) {
            setErrorStatus();
            ui.dbgEdit->append(tr("<font color='red'>Send error: Check connection.</font>"));
            if (blockTimer.isActive())
                SendBlockButtonClicked();
            return;
        }
        ui.listViewTransmit->scrollToBottom();
    }
    // blockLine counts the lines handled; after the last one, e.g. the third of three, sending
    // loops back to the first line or stops through the toggle.
    if (++blockLine >= lines) {
        if (ui.infiniteLoopCheckBox->isChecked())
            blockLine = 0;
        else
            SendBlockButtonClicked();
    }
}

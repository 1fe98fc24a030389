// The Conf tab's nine pollers: each tick sends at most one query of its group, and only a
// query: a row whose text would make a set command is passed over.
#include "mainwindow/zol_terminal_qt.h"

#include "calibration/confpollcycle.h"
#include "calibration/confregisterkey.h"
#include "link/lineprotocol.h"
#include "widgets/qconfcalmantab.h"
#include "widgets/qkcheckbox.h"

// Every poller starts at its first row, whether polling starts or stops.
void Zol_Terminal_QT::ConfCalmanStartCommunication(bool start)
{
    for (unsigned *counter :
         {&confLedIndex, &confSetRegIndex, &confRegLedsLIndex, &confRegLedsRIndex,
          &confAutoRegsLIndex, &confAutoRegsRIndex, &confMonValuesLIndex, &confMonValuesRIndex})
        *counter = 0;
    for (QTimer &timer : confTimers) {
        if (start)
            timer.start();
        else
            timer.stop();
    }
}

// A 0 ms timer would send on every pass of the event loop: such an interval is not applied.
void Zol_Terminal_QT::ConfSetTimerIntervalClicked()
{
    const QSpinBox *boxes[] = {
        ui.ConfTimerLEDSpinBox,           ui.ConfTimerCaliRegSpinBox,
        ui.ConfTimerTabRegLedsLSpinBox,   ui.ConfTimerTabRegLedsRSpinBox,
        ui.ConfTimerTabAutoRegsLSpinBox,  ui.ConfTimerTabAutoRegsRSpinBox,
        ui.ConfTimerTabMonValuesLSpinBox, ui.ConfTimerTabMonValuesRSpinBox,
        ui.ConfTimerSetRegSpinBox,
    };
    bool refused = false;
    for (std::size_t i = 0; i < confTimers.size(); ++i) {
        if (boxes[i]->value() > 0)
            confTimers[i].setInterval(boxes[i]->value());
        else
            refused = true;
    }
    if (refused)
        printErrorMessage(tr("An interval of 0 ms is not applied; those timers keep theirs."));
}

// A query goes out as it stands; any other command only names the register whose query is
// sent. A command without ">" goes to the send check as it stands, which refuses it with its
// message.
void Zol_Terminal_QT::OnTimerUpdateLED()
{
    const QString command = confLedBoxes.at(confNextRow(confLedIndex, 15))->command;
    if (command.isEmpty() || LineProtocol::isQuery(command)) {
        if (!command.isEmpty())
            confSend(command);
        return;
    }
    const ConfRegisterKey key = ConfRegisterKey::fromCommand(command);
    confSend(key.isValid() ? key.query() : command);
}

void Zol_Terminal_QT::OnTimerUpdateSetReg()
{
    const int row = confNextRow(confSetRegIndex, 10);
    const QString query = ConfRegisterKey::fromCommand(confSetRegEdits.at(row)->text()).query();
    if (!query.isEmpty())
        confSend(query);
}

void Zol_Terminal_QT::OnTimerUpdateTabCali()
{
    if (confCaliRegister.isEmpty())
        return;
    confCaliRegister = confCaliRegister.trimmed();
    const QString query = confCaliCommandHead(confCaliRegister) + QStringLiteral(" ?");
    if (LineProtocol::isQuery(query))
        confSend(query);
}

void Zol_Terminal_QT::pollConfPageRow(QTabWidget *side, int firstPage, unsigned &counter,
                                      int rowsPerPage, QString (QConfCalmanTab::*query)(int) const)
{
    const ConfPageRow at = confNextPageRow(counter, side->currentIndex(), rowsPerPage);
    const QString text = (confPages.at(firstPage + at.page)->*query)(at.row);
    if (LineProtocol::isQuery(text))
        confSend(text);
}

void Zol_Terminal_QT::OnTimerUpdateTabRegLedsL()
{
    pollConfPageRow(ui.ConfTabWidgetLeft, 0, confRegLedsLIndex, 6, &QConfCalmanTab::statusLedQuery);
}

void Zol_Terminal_QT::OnTimerUpdateTabRegLedsR()
{
    pollConfPageRow(ui.ConfTabWidgetRight, 10, confRegLedsRIndex, 6,
                    &QConfCalmanTab::statusLedQuery);
}

void Zol_Terminal_QT::OnTimerUpdateTabAutoRegsL()
{
    pollConfPageRow(ui.ConfTabWidgetLeft, 0, confAutoRegsLIndex, 4,
                    &QConfCalmanTab::autoRegisterQuery);
}

void Zol_Terminal_QT::OnTimerUpdateTabAutoRegsR()
{
    pollConfPageRow(ui.ConfTabWidgetRight, 10, confAutoRegsRIndex, 4,
                    &QConfCalmanTab::autoRegisterQuery);
}

void Zol_Terminal_QT::pollConfMonitor(QTabWidget *side, int firstPage, unsigned &counter,
                                      bool rightSide)
{
    const int slot = confNextMonitorSlot(counter, side->currentIndex(), rightSide);
    if (slot < 0)
        return;
    const QString query = confPages.at(firstPage + slot / 2)->monitorQuery(slot % 2);
    if (LineProtocol::isQuery(query))
        confSend(query);
}

void Zol_Terminal_QT::OnTimerUpdateTabMonValuesL()
{
    pollConfMonitor(ui.ConfTabWidgetLeft, 0, confMonValuesLIndex, false);
}

void Zol_Terminal_QT::OnTimerUpdateTabMonValuesR()
{
    pollConfMonitor(ui.ConfTabWidgetRight, 10, confMonValuesRIndex, true);
}

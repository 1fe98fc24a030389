// The RUV tab's poll: one query per tick of ruvTimer while the tab is shown and a link is
// open. A connect starts the first cycle again; a disconnect closes the set-value controls.
#include "mainwindow/zol_terminal_qt.h"

#include "mainwindow/maintab.h"
#include "widgets/zolsetvaluecontrol.h"

void Zol_Terminal_QT::ruv_checkForChangeToRuvTab(int index)
{
    // With connectionBarActive the widget index is one lower than MainTab's numbering, so 1 is
    // added: index 3 then compares as 4.
    const int logicalIndex = connectionBarActive ? index + 1 : index;
    if (logicalIndex == MainTab::Ruv && driver.IsConnected()) {
        // The interval is read again at each start, so a new ruvPollInterval applies from the next
        // switch to the tab or the next connect.
        ruvTimer.setInterval(ruvPollInterval);
        ruvTimer.start();
    } else {
        ruvTimer.stop();
    }
}

void Zol_Terminal_QT::ruv_onTimerSendRuvCommand()
{
    // Without the full form the timer stops itself on its first tick and sends nothing.
    if (!fullForm) {
        ruvTimer.stop();
        return;
    }
    // ruvPoll picks the query from the tab's current state; an empty result means nothing goes out
    // this tick.
    const QString command = ruvPoll.tick(ruv_pollConditions());
    if (!command.isEmpty())
        TransmitMsg(command);
}

void Zol_Terminal_QT::ruv_onInterfaceConnected()
{
    if (!fullForm)
        return;
    // The cycle and the records are reset before the tab check can start the timer, so the first
    // tick begins a fresh cycle.
    ruvPoll.restart();
    ruv_resetCalibrationRecords();
    ruv_checkForChangeToRuvTab(ui.TabWidget->currentIndex());
}

void Zol_Terminal_QT::ruv_onInterfaceDisconnected()
{
    if (!fullForm) {
        ruvTimer.stop();
        return;
    }
    ruv_checkForChangeToRuvTab(ui.TabWidget->currentIndex());
    for (ZolSetValueControl *control : ruv_setValueControls())
        control->setEnabled(false);
}

// Read anew at every tick, so a change of series, group box or address shapes the next query.
RuvPollConditions Zol_Terminal_QT::ruv_pollConditions() const
{
    RuvPollConditions c;
    c.series140 = ruv_series140();
    c.accSource = ui.ruvAccSourceGroupBox->isChecked();
    c.columnModules = ui.ruvColumnModulesGroupBox->isChecked();
    c.colCap = ui.ruvColCapGroupBox->isChecked();
    c.columnAddress = ruv_columnAddress();
    c.infoAddress = ui.ruvInfoFrameAdressSpinBox->value();
    c.calibrationLabel = ui.ruvCalibratePpmValueRegisterLabel->text();
    return c;
}

bool Zol_Terminal_QT::ruv_series140() const
{
    return ui.ruvInfoFrameDeviceSeriesComboBox->currentIndex() == 0;
}

int Zol_Terminal_QT::ruv_columnAddress() const
{
    return ui.ruvColumnModulesAdressSpinBox->value();
}

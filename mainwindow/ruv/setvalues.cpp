// The RUV tab's writing side: the six set values, HV on, the calibration register choice and
// its stepper, the column modules' address, the device series and the command row. Every
// command goes out on the user's act only: answers and address changes send nothing.
#include "mainwindow/zol_terminal_qt.h"

#include "widgets/zolsetvaluecontrol.h"

#include <QButtonGroup>
#include <QLCDNumber>
#include <QSignalBlocker>

void Zol_Terminal_QT::ruv_sendSetValue(int address, const char *registerName, double value)
{
    const QString text
        = QStringLiteral("%1 %2").arg(QLatin1String(registerName), QString::number(value, 'g', 6));
    TransmitMsg(formatAddressedCommandNoValue(address, text));
}

void Zol_Terminal_QT::ruv_onAccSourceSetVValueChanged(double value)
{
    ruv_sendSetValue(0, "SA", value);
}

void Zol_Terminal_QT::ruv_onColumnModulesHeaterSetIValueChanged(double value)
{
    ruv_sendSetValue(ruv_columnAddress(), "SH", value);
}

void Zol_Terminal_QT::ruv_onColumnModulesExtractorSetVValueChanged(double value)
{
    ruv_sendSetValue(ruv_columnAddress(), "SE", value);
}

void Zol_Terminal_QT::ruv_onColumnModulesSuppressorSetVValueChanged(double value)
{
    ruv_sendSetValue(ruv_columnAddress(), "SS", value);
}

void Zol_Terminal_QT::ruv_onColSetVValueChanged(double value)
{
    ruv_sendSetValue(2, "S0", value);
}

void Zol_Terminal_QT::ruv_onCapSetVValueChanged(double value)
{
    ruv_sendSetValue(2, "S1", value);
}

void Zol_Terminal_QT::ruv_onAccSourceStatusHVOnCheckBoxToggled(bool checked)
{
    TransmitMsg(formatAddressedCommandNoValue(0, QStringLiteral("BON %1").arg(checked ? 1 : 0)));
}

// The checked button names the register; its record gives the address. The label shows the
// choice and the register is read at once.
void Zol_Terminal_QT::ruv_onCalibrateButtonGroupIdToggled(int id, bool checked)
{
    if (!checked)
        return;
    const int record = RuvCalibrationRecords::recordOfButton(id);
    auto *button = qobject_cast<QPushButton *>(ui.ruvCalibrateButtonGroup->button(id));
    if (record < 0 || !button)
        return;
    ruvCurrentCalibrationRecord = record;
    const int address = ruvCalibrationRecords[record].address;
    ui.ruvCalibratePpmValueRegisterLabel->setText(
        RuvAnswerDispatch::addressedName(address, button->text()));
    TransmitMsg(formatAddressedQuery(address, button->text()));
}

void Zol_Terminal_QT::ruv_onSetCalibrationRegisterValue(int value)
{
    TransmitMsg(
        QStringLiteral("%1 %2").arg(ui.ruvCalibratePpmValueRegisterLabel->text()).arg(value));
}

// Another column module: its records, displays and controls start from 0 without sending
// anything to the new module; a selected column-module register is read there.
void Zol_Terminal_QT::ruv_onColumnModulesAdressSpinBoxValueChanged(int value)
{
    const int id = ui.ruvCalibrateButtonGroup->checkedId();
    const QAbstractButton *selected = ui.ruvCalibrateButtonGroup->checkedButton();
    if (value < 1 || value > 10 || (value <= 3 && ruv_series140()))
        return;
    ruvCalibrationRecords.moveColumnModules(value);
    ruv_zeroColumnModuleDisplays();
    ruv_onCalibrateButtonGroupIdToggled(id, selected && selected->isChecked());
}

void Zol_Terminal_QT::ruv_zeroColumnModuleDisplays()
{
    for (QLCDNumber *lcd :
         {ui.ruvColumnModulesHeaterSetILCDNumber,
          ui.ruvColumnModulesHeaterStatusIHIMonitorLCDNumber,
          ui.ruvColumnModulesHeaterStatusIHReglerspannungLCDNumber,
          ui.ruvColumnModulesUExtractorSetVLCDNumber,
          ui.ruvColumnModulesUExtractorUIVMonitorLCDNumber,
          ui.ruvColumnModulesUExtractorUEIMonitorLCDNumber,
          ui.ruvColumnModulesUExtractorUEVReglerLCDNumber, ui.ruvColumnModulesUSuppressorSetVLCD,
          ui.ruvColumnModulesUSuppressorStatusUSuppVMonitorLCDNumber,
          ui.ruvColumnModulesUSuppressorStatusUSuppVReglerLCDNumber})
        lcd->display(0);
    for (ZolSetValueControl *control : {ui.ruvColumnModulesHeaterSetISetValueControl,
                                        ui.ruvColumnModulesExtractorSetVSetValueControl,
                                        ui.ruvColumnModulesSuppressorSetVSetValueControl}) {
        const QSignalBlocker blocker(control);
        control->setValue(0);
    }
}

// "TQX200" has no COL / CAP pair, so its column modules may sit at addresses 1 to 3.
void Zol_Terminal_QT::ruv_onDeviceSeriesIndexChanged(int index)
{
    const bool tqx200 = index == 1;
    ui.ruvColCapGroupBox->setEnabled(!tqx200);
    ui.ruvColumnModulesAdressSpinBox->setRange(tqx200 ? 1 : 4, 10);
}

void Zol_Terminal_QT::ruv_onZolCustomCommandBoxRowSendCommand(QString command)
{
    TransmitMsg(command);
}

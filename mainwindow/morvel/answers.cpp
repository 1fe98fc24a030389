// Morvel tab: the register rows of the four controllers' answer tables.
#include "mainwindow/zol_terminal_qt.h"

#include "devicetabs/morvelsecrets.h"
#include "link/usablenumber.h"

#include <QSignalBlocker>

namespace {

// Scale handed to the display rows of the two current readings: cathode M1 and Wehnelt M11.
constexpr double microamperes = 1000000.0;

// A status lamp: lit for values above 0.
auto ledRow(QCheckBox *box)
{
    // Zero and negative values both leave the lamp off; the generic lambda accepts any answer type
    // with a value field.
    return [box](const auto &a) { box->setChecked(a.value > 0); };
}

// A switch that follows the device without sending its own command.
auto toggleRow(QPushButton *button)
{
    return [button](const auto &a) {
        // The blocker lasts only for this call, so later clicks by the user still emit as usual.
        const QSignalBlocker blocker(button);
        button->setChecked(a.value > 0);
    };
}

auto textRow(QLabel *label)
{
    // The device's text is shown as received, with no scaling or rounding.
    return [label](const auto &a) { label->setText(a.valueText); };
}

auto editTextRow(QLineEdit *edit)
{
    return [edit](const auto &a) {
        // Signals are blocked while the device's text is written, so handlers of the edit's change
        // signals do not run for it.
        const QSignalBlocker blocker(edit);
        edit->setText(a.valueText);
    };
}

} // namespace

void Zol_Terminal_QT::morvelAddCommonRows(int address)
{
    // Builds the rows that every controller answers. The address must be 0 to 3, because hours has
    // four entries and is indexed by it. A later insert under the same register name replaces the
    // earlier row, so the table holds one handler per name.
    auto &rows = morvelAnswerRows[address];
    QLabel *hours[] = {ui.MorvelStatusOpHours0LabelValue, ui.MorvelStatusOpHours1LabelValue,
                       ui.MorvelStatusOpHours2LabelValue, ui.MorvelStatusOpHours3LabelValue};
    // The login token goes to morvelApplyLoginAnswer, which updates the service switch and the
    // access label.
    rows.insert("LOGIN", [this](const MorvelAnswer &a) { morvelApplyLoginAnswer(a.valueText); });
    rows.insert("CALI", [this](const MorvelAnswer &a) { morvelApplyCalibrationAnswer(a.value); });
    rows.insert("TIME", textRow(hours[address]));
    // One handler serves three firmware registers; it takes the register name and the address from
    // the answer itself.
    for (const char *name : {"CFN", "CFV", "CFR"}) {
        rows.insert(name, [this](const MorvelAnswer &a) {
            morvelStoreFirmwareText(a.address, a.registerName, a.valueText);
        });
    }
    // Error-log lines go to the view of the answering address, whichever page is on screen.
    rows.insert("HIS",
                [this](const MorvelAnswer &a) { printErrorLogOutput(a.valueText, a.address); });
}

void Zol_Terminal_QT::morvelAddCathodeRows()
{
    // This is controller 0's table; the Wehnelt rows on table 1 reuse names such as BON, S0 and
    // DVR without clashing, because each address has its own table.
    auto &rows = morvelAnswerRows[0];
    const float *fullScale = &morvelCathodeVFullScale;
    rows.insert("KSPG", [this](const MorvelAnswer &a) { morvelApplyRangeAnswer(a.value); });
    rows.insert("BON", toggleRow(ui.MorvelSetAndMonitorCathodeControlONButton));
    // B1 sets its button silently and also recolours the test-mode label through
    // toggleTestModeCommandUI, which only restyles the label.
    rows.insert("B1", [this](const MorvelAnswer &a) {
        toggleRow(ui.MorvelStatusDevice0TestModeButton)(a);
        toggleTestModeCommandUI(a.value > 0);
    });
    rows.insert("MAC", textRow(ui.MorvelNetworkSettingsMacLabelValue));
    rows.insert("IP", editTextRow(ui.MorvelNetworkSettingsIPLineEdit));
    rows.insert("MASK", editTextRow(ui.MorvelNetworkSettingsNetmaskLineEdit));
    rows.insert("CIP", editTextRow(ui.MorvelNetworkSettingsDefaultIPLineEdit));
    rows.insert("CMASK", editTextRow(ui.MorvelNetworkSettingsDefaultNetmaskLineEdit));
    rows.insert("CGW", editTextRow(ui.MorvelNetworkSettingsGatewayLineEdit));
    rows.insert("M2", morvelLcdRow(ui.MorvelStatusDevice0SupplyVoltage15VLCD, 2));
    rows.insert("M3", morvelLcdRow(ui.MorvelStatusDevice0SupplyVoltage3VLCD, 2));
    rows.insert("M4", morvelLcdRow(ui.MorvelStatusDevice0SupplyVoltage5VLCD, 2));
    rows.insert("DILCAB", ledRow(ui.MorvelStatusDevice0StatusExtReleaseCheckBox));
    rows.insert("DILVAC", ledRow(ui.MorvelStatusDevice0StatusVakuumCheckBox));
    rows.insert("D1", ledRow(ui.MorvelStatusDevice0StatusIntReleaseCheckBox));
    rows.insert("ARC", textRow(ui.MorvelStatusDevice0ArcLabelValue));
    // Zero decimals, scale 1.0, nullptr as the fourth argument and the cathode full scale as the
    // fifth; the Wehnelt rows use the same pattern with their minimum and maximum.
    rows.insert("M0", morvelLcdRow(ui.MorvelSetAndMonitorCathodeMonitorVActualLCD, 0, 1.0, nullptr,
                                   fullScale));
    // Cathode current uses the microamperes scale and two decimals against the nominal current.
    rows.insert("M1", morvelLcdRow(ui.MorvelSetAndMonitorCathodeMonitorILCD, 2, microamperes,
                                   nullptr, &morvelCathodeINominal));
    rows.insert("DVR", ledRow(ui.MorvelSetAndMonitorCathodeStatusVREGCheckBox));
    rows.insert("DIR", ledRow(ui.MorvelSetAndMonitorCathodeStatusIREGCheckBox));
    rows.insert("DON", ledRow(ui.MorvelSetAndMonitorCathodeStatusONSTATCheckBox));
    rows.insert("D3", ledRow(ui.MorvelSetAndMonitorCathodeStatusOvervoltageCheckBox));
    rows.insert("D4", ledRow(ui.MorvelSetAndMonitorCathodeStatusOvercurrentCheckBox));
    rows.insert("D9", ledRow(ui.MorvelSetAndMonitorCathodeStatusMicroFlashoverCheckBox));
    const MorvelAnswerRow setLabel = morvelLabelRow(
        ui.MorvelSetAndMonitorCathodeStatusSetVSetLabelValue, 0, 1.0, nullptr, fullScale);
    // The set point updates its label and the set LCD every time; the input widgets follow the
    // device only while set overwrite is on.
    rows.insert("S0", [this, setLabel](const MorvelAnswer &a) {
        setLabel(a);
        setReceivedDisplay(ui.MorvelSetAndMonitorCathodeSetVLCD, a.value, 0);
        if (morvelSetOverwriteEnabled)
            cathodeSetWidgetsFromText(a.valueText);
    });
    rows.insert("S0A", morvelLabelRow(ui.MorvelSetAndMonitorCathodeStatusSetVActualLabelValue, 0,
                                      1.0, nullptr, fullScale));
    rows.insert("KMI",
                morvelLabelRow(ui.MorvelSetAndMonitorCathodeOtherMicroFlashoverCountLabelValue, 0));
    // With overwrite off, the micro-flashover switch keeps the user's setting; otherwise it
    // follows the device silently and its caption is updated.
    rows.insert("KMIO", [this](const MorvelAnswer &a) {
        if (!morvelSetOverwriteEnabled)
            return;
        toggleRow(ui.MorvelSetAndMonitorCathodeOtherMicroFlashoverON_OFFButton)(a);
        onCathode_uFlashoverToggleButtonText(a.value > 0);
    });
    // The cathode ramp is channel 0 with whole numbers, giving S0R, S0B and S0S in table 0.
    morvelAddRampRows(rows, 0, ui.MorvelSetAndMonitorCathodeRampGradientLabelValue,
                      ui.MorvelSetAndMonitorCathodeRampBehaviorValueComboBox,
                      ui.MorvelSetAndMonitorCathodeRampDeltaValueLabel, 0);
    // Calibration answers fill the offset and gain edits of the cathode monitor readings.
    rows.insert("CM0O", morvelCalibrationRow(
                            ui.MorvelSetAndMonitorCathodeCalibrateMonVOffsetValueLineEdit));
    rows.insert("CM0GP",
                morvelCalibrationRow(ui.MorvelSetAndMonitorCathodeCalibrateMonVGainValueLineEdit));
    rows.insert("CM1O", morvelCalibrationRow(
                            ui.MorvelSetAndMonitorCathodeCalibrateMonIOffsetValueLineEdit));
    rows.insert("CM1GP",
                morvelCalibrationRow(ui.MorvelSetAndMonitorCathodeCalibrateMonIGainValueLineEdit));
}

void Zol_Terminal_QT::morvelAddHeaterWehneltRows()
{
    // Controller 1 carries the heater, Wehnelt and emission rows in one table. Heater names end in
    // 1 (BON1, DIR1, DON1) or use set channel 1, Wehnelt uses channel 0 and plain names, and
    // emission uses channel 2.
    auto &rows = morvelAnswerRows[1];
    const float *heaterI = &morvelHeaterINominal;
    const float *heaterV = &morvelHeaterVNominal;
    const float *wLow = &morvelWehneltVMin;
    const float *wHigh = &morvelWehneltVMax;
    rows.insert("BON1", toggleRow(ui.MorvelSetAndMonitorHeaterControlONButton));
    rows.insert("DIR1", ledRow(ui.MorvelSetAndMonitorHeaterStatusIREGCheckBox));
    rows.insert("DON1", ledRow(ui.MorvelSetAndMonitorHeaterStatusONSTATCheckBox));
    rows.insert("M16",
                morvelLcdRow(ui.MorvelSetAndMonitorHeaterStatusISetLCD, 3, 1.0, nullptr, heaterI));
    rows.insert("M13",
                morvelLcdRow(ui.MorvelSetAndMonitorHeaterSliderILCD, 3, 1.0, nullptr, heaterI));
    rows.insert("M12",
                morvelLcdRow(ui.MorvelSetAndMonitorHeaterSliderVLCD, 3, 1.0, nullptr, heaterV));
    const MorvelAnswerRow heaterSet = morvelLabelRow(
        ui.MorvelSetAndMonitorHeaterStatusSetILabelValue, 3, 1.0, nullptr, heaterI);
    // Here the widgets are overwritten before the label is set; the Wehnelt and emission rows set
    // the label first.
    rows.insert("S1", [this, heaterSet](const MorvelAnswer &a) {
        if (morvelSetOverwriteEnabled)
            heaterSetWidgetsFromText(a.valueText);
        heaterSet(a);
    });
    rows.insert("S1A", morvelLabelRow(ui.MorvelSetAndMonitorHeaterStatusActualILabelValue, 3, 1.0,
                                      nullptr, heaterI));
    // The heater ramp is channel 1 with three decimals, giving S1R, S1B and S1S.
    morvelAddRampRows(rows, 1, ui.MorvelSetAndMonitorHeaterRampGradientLabelValue,
                      ui.MorvelSetAndMonitorHeaterRampBehaviorValueComboBox_2,
                      ui.MorvelSetAndMonitorHeaterRampDeltaValueLabel_2, 3);
    rows.insert("D0", ledRow(ui.MorvelSetAndMonitorHeaterStatusOvertempCheckBox));
    rows.insert("CS1OP",
                morvelCalibrationRow(ui.MorvelSetAndMonitorHeaterCalibrateSetIOffsetValueLineEdit));
    rows.insert("CS1GP",
                morvelCalibrationRow(ui.MorvelSetAndMonitorHeaterCalibrateSetIGainValueLineEdit));

    rows.insert("BON", toggleRow(ui.MorvelSetAndMonitorWehneltControlONButton));
    // Wehnelt rows pass the minimum and maximum voltage as the two bound arguments, where the
    // other channels pass nullptr and a nominal value.
    const MorvelAnswerRow wehneltSet
        = morvelLabelRow(ui.MorvelSetAndMonitorWehneltStatusSetVSetValueLabel, 1, 1.0, wLow, wHigh);
    rows.insert("S0", [this, wehneltSet](const MorvelAnswer &a) {
        wehneltSet(a);
        if (morvelSetOverwriteEnabled)
            wehneltSetWidgetsFromText(a.valueText);
    });
    rows.insert("S0A", morvelLabelRow(ui.MorvelSetAndMonitorWehneltStatusSetVActualValueLabel, 1,
                                      1.0, wLow, wHigh));
    rows.insert("M10", morvelLcdRow(ui.MorvelSetAndMonitorWehneltSliderVLCD, 1, 1.0, wLow, wHigh));
    rows.insert("M15",
                morvelLcdRow(ui.MorvelSetAndMonitorWehneltStatusVSetLCD, 2, 1.0, wLow, wHigh));
    // Wehnelt current uses the microamperes scale, as cathode M1 does on table 0.
    rows.insert("M11", morvelLcdRow(ui.MorvelSetAndMonitorWehneltSliderILCD, 2, microamperes,
                                    nullptr, &morvelWehneltINominal));
    rows.insert("DVR", ledRow(ui.MorvelSetAndMonitorWehneltStatusVREGCheckBox));
    rows.insert("DIR", ledRow(ui.MorvelSetAndMonitorWehneltStatusIREGCheckBox));
    rows.insert("DON", ledRow(ui.MorvelSetAndMonitorWehneltStatusONSTATCheckBox));
    // The Wehnelt ramp is channel 0 with one decimal; these S0R, S0B and S0S live in table 1,
    // apart from the cathode's in table 0.
    morvelAddRampRows(rows, 0, ui.MorvelSetAndMonitorWehneltRampGradientLabelValue,
                      ui.MorvelSetAndMonitorWehneltRampBehaviorValueComboBox,
                      ui.MorvelSetAndMonitorWehneltRampDeltaValueLabel, 1);
    rows.insert("CS0OP", morvelCalibrationRow(
                             ui.MorvelSetAndMonitorWehneltCalibrateSetVOffsetValueLineEdit));
    rows.insert("CS0GP",
                morvelCalibrationRow(ui.MorvelSetAndMonitorWehneltCalibrateSetVGainValueLineEdit));
    // On this table M0 to M2 are status readings with one decimal; on table 0 the same names are
    // cathode and supply readings.
    rows.insert("M0", morvelLcdRow(ui.MorvelStatusDevice1HotBoxLCD, 1));
    rows.insert("M1", morvelLcdRow(ui.MorvelStatusDevice1ShuntHeaterLCD, 1));
    rows.insert("M2", morvelLcdRow(ui.MorvelStatusDevice1OPVWehneltLCD, 1));
}

void Zol_Terminal_QT::morvelAddEmissionRows()
{
    // Emission shares table 1 with heater and Wehnelt; its set registers use channel 2, and its D1
    // and D2 lamps are separate from the heater's D0.
    auto &rows = morvelAnswerRows[1];
    const float *nominal = &morvelEmissionINominal;
    // The division is done in float and then widened: a unit of 0.000001 gives a scale of about
    // 1,000,000, carrying float rounding.
    const double scale = double(1.0f / morvelEmissionIUnit); // amperes to microamperes
    const MorvelAnswerRow setLabel = morvelLabelRow(
        ui.MorvelSetAndMonitorEmissionStatusSetISetValueLabel, 2, scale, nullptr, nominal);
    // The label always shows the set point; the text goes to emissionCheckAndSetWidgets only while
    // overwrite is on.
    rows.insert("S2", [this, setLabel](const MorvelAnswer &a) {
        setLabel(a);
        if (morvelSetOverwriteEnabled)
            emissionCheckAndSetWidgets(a.valueText);
    });
    rows.insert("S2A", morvelLabelRow(ui.MorvelSetAndMonitorEmissionSetIActualValueLabel, 2, scale,
                                      nullptr, nominal));
    rows.insert("M14",
                morvelLcdRow(ui.MorvelSetAndMonitorEmissionSliderILCD, 2, scale, nullptr, nominal));
    rows.insert("M17", morvelLcdRow(ui.MorvelSetAndMonitorEmissionStatusISetLCD, 2, scale, nullptr,
                                    nominal));
    rows.insert("D1", ledRow(ui.MorvelSetAndMonitorEmissionOtherReleaseCheckBox));
    rows.insert("D2", ledRow(ui.MorvelSetAndMonitorEmissionOtherOKCheckBox));
    // Only the emission ramp passes a scale, so its gradient and step use the same unit as its set
    // and monitor values; the other channels keep the default.
    morvelAddRampRows(rows, 2, ui.MorvelSetAndMonitorEmissionRampGradientLabelValue,
                      ui.MorvelSetAndMonitorEmissionRampBehaviorValueComboBox,
                      ui.MorvelSetAndMonitorEmissionRampDeltaValueLabel, 2, scale);
    rows.insert("CS2OP",
                morvelCalibrationRow(ui.MorvelSetAndMonitorEmissionCalibrateSetIOffsetLineEdit));
    rows.insert("CS2GP",
                morvelCalibrationRow(ui.MorvelSetAndMonitorEmissionCalibrateSetIGainLineEdit));
}

void Zol_Terminal_QT::morvelAddCalibrationRows()
{
    // Table 2 holds the gain and offset edits for eight monitor readings.
    auto &rows = morvelAnswerRows[2];
    // The array order fixes the register number: entry q holds the gain edit first and the offset
    // edit second.
    const std::pair<QLineEdit *, QLineEdit *> monitors[] = {
        {ui.MorvelSetAndMonitorWehneltCalibrateMonVgainValueLineEdit,
         ui.MorvelSetAndMonitorWehneltCalibrateMonVOffsetValueLineEdit},
        {ui.MorvelSetAndMonitorWehneltCalibrateMonIGainValueLineEdit,
         ui.MorvelSetAndMonitorWehneltCalibrateMonIOffsetValueLineEdit},
        {ui.MorvelSetAndMonitorHeaterCalibrateMonVgainValueLineEdit,
         ui.MorvelSetAndMonitorHeaterCalibrateMonVOffsetValueLineEdit},
        {ui.MorvelSetAndMonitorHeaterCalibrateMonIGainValueLineEdit,
         ui.MorvelSetAndMonitorHeaterCalibrateMonIOffsetValueLineEdit},
        {ui.MorvelSetAndMonitorEmissionCalibrateMonIGainLineEdit,
         ui.MorvelSetAndMonitorEmissionCalibrateMonIOffsetLineEdit},
        {ui.MorvelSetAndMonitorWehneltCalibrateMonSetVGainValueLineEdit,
         ui.MorvelSetAndMonitorWehneltCalibrateMonSetVOffsetValueLineEdit},
        {ui.MorvelSetAndMonitorHeaterCalibrateMonSetIGainValueLineEdit,
         ui.MorvelSetAndMonitorHeaterCalibrateMonSetIOffsetValueLineEdit},
        {ui.MorvelSetAndMonitorEmissionCalibrateMonSetIGainLineEdit,
         ui.MorvelSetAndMonitorEmissionCalibrateMonSetIOffsetLineEdit},
    };
    // The bound 8 matches the array; for example q = 4 maps CM4GP to the emission monitor current
    // gain edit and CM4O to its offset edit.
    for (int q = 0; q < 8; ++q) {
        rows.insert(QStringLiteral("CM%1GP").arg(q), morvelCalibrationRow(monitors[q].first));
        rows.insert(QStringLiteral("CM%1O").arg(q), morvelCalibrationRow(monitors[q].second));
    }
}

void Zol_Terminal_QT::morvelAddAnalogOutputRows()
{
    // Table 3: each of eight analog outputs gets a reading M0 to M7 and the calibration rows CS0OP
    // to CS7OP and CS0GP to CS7GP.
    auto &rows = morvelAnswerRows[3];
    // Same scale as the emission rows on table 1.
    const double micro = double(1.0f / morvelEmissionIUnit);
    // One analog output: its display with decimals, scale and the two bound arguments for
    // morvelLcdRow, plus its offset and gain edits.
    struct Output
    {
        QLCDNumber *display;
        int decimals;
        double scale;
        const float *low;
        const float *high;
        QLineEdit *offset;
        QLineEdit *gain;
    };
    const Output outputs[] = {
        {ui.MorvelAnalogOutputWehneltVactualLCD, 1, 1.0, &morvelWehneltVMin, &morvelWehneltVMax,
         ui.MorvelAnalogOutputWehneltVactualOffsetLineEdit,
         ui.MorvelAnalogOutputWehneltVactualGainLineEdit},
        {ui.MorvelAnalogOutputWehneltIactualLCD, 2, micro, nullptr, &morvelWehneltINominal,
         ui.MorvelAnalogOutputWehneltIactualOffsetLineEdit,
         ui.MorvelAnalogOutputWehneltIactualGainLineEdit},
        {ui.MorvelAnalogOutputHeaterVactualLCD, 3, 1.0, nullptr, &morvelHeaterVNominal,
         ui.MorvelAnalogOutputHeaterVactualOffsetLineEdit,
         ui.MorvelAnalogOutputHeaterVactualGainLineEdit},
        {ui.MorvelAnalogOutputHeaterIactualLCD, 3, 1.0, nullptr, &morvelHeaterINominal,
         ui.MorvelAnalogOutputHeaterIactualOffsetLineEdit,
         ui.MorvelAnalogOutputHeaterIactualGainLineEdit},
        {ui.MorvelAnalogOutputEmissionIactualLCD, 2, micro, nullptr, &morvelEmissionINominal,
         ui.MorvelAnalogOutputEmissionIactualOffsetLineEdit,
         ui.MorvelAnalogOutputEmissionIactualGainLineEdit},
        {ui.MorvelAnalogOutputWehneltVsetLCD, 1, 1.0, &morvelWehneltVMin, &morvelWehneltVMax,
         ui.MorvelAnalogOutputWehneltVsetOffsetLineEdit,
         ui.MorvelAnalogOutputWehneltVsetGainLineEdit},
        {ui.MorvelAnalogOutputHeaterIsetLCD, 3, 1.0, nullptr, &morvelHeaterINominal,
         ui.MorvelAnalogOutputHeaterIsetOffsetLineEdit,
         ui.MorvelAnalogOutputHeaterIsetGainLineEdit},
        {ui.MorvelAnalogOutputEmissionIsetLCD, 2, micro, nullptr, &morvelEmissionINominal,
         ui.MorvelAnalogOutputEmissionIsetOffsetLineEdit,
         ui.MorvelAnalogOutputEmissionIsetGainLineEdit},
    };
    for (int q = 0; q < 8; ++q) {
        const Output &o = outputs[q];
        // For example, q = 6 gives M6 on the heater current set LCD with three decimals, and CS6OP
        // and CS6GP on its offset and gain edits.
        rows.insert(QStringLiteral("M%1").arg(q),
                    morvelLcdRow(o.display, o.decimals, o.scale, o.low, o.high));
        rows.insert(QStringLiteral("CS%1OP").arg(q), morvelCalibrationRow(o.offset));
        rows.insert(QStringLiteral("CS%1GP").arg(q), morvelCalibrationRow(o.gain));
    }
}

// Every change of range rescales the cathode slider to the new full scale (or to percent
// while no range is known), so End never reaches beyond the range.
void Zol_Terminal_QT::morvelApplyRangeAnswer(double value)
{
    // The previous value is kept so that a change made during the cathodeVoltageRangeText call can
    // be detected.
    const int previous = morvelCathodeVRange;
    // A value not usable as an int goes in as RangeNoValue.
    const QString text
        = cathodeVoltageRangeText(UsableNumber::fitsInt(value) ? int(value) : int(RangeNoValue));
    // The slider is rescaled only on a real change; a repeated answer with the same range leaves
    // it alone, and the percent box decides the scale mode.
    if (morvelCathodeVRange != previous)
        setSliderScaleAll(
            ui.MorvelStatusDeviceUIsettingsSliderScalePercentageCheckBox->isChecked());
    ui.MorvelSetAndMonitorCathodeOtherVRangeLabelValue->setText(text);
}

// A class other than service ends calibration mode on screen; the answer itself sends nothing.
void Zol_Terminal_QT::morvelApplyLoginAnswer(const QString &token)
{
    // -1 for a token that matches none of the configured ones.
    const int userClass = userClassFromName(token);
    {
        const QSignalBlocker blocker(ui.MorvelStatusDevice0ServiceLogButton);
        // Ticked for every known class except open; the blocker keeps the switch's toggled signal
        // from firing.
        ui.MorvelStatusDevice0ServiceLogButton->setChecked(userClass >= 0 && userClass != UserOpen);
    }
    // Calibration is ended here with signals blocked, before toggleServiceLogCommandUI runs, so
    // that method finds the button unchecked and does not call toggle().
    if (userClass != UserService && ui.MorvelStatusDeviceCalibrationButton->isChecked())
        morvelApplyCalibrationAnswer(0);
    // An unknown token gives -1: the calibration button is disabled and the label reads UNKNOWN in
    // red.
    toggleServiceLogCommandUI(userClass);
}

// The device reports its calibration mode; showing it must not send CALI to all four.
void Zol_Terminal_QT::morvelApplyCalibrationAnswer(double value)
{
    {
        const QSignalBlocker blocker(ui.MorvelStatusDeviceCalibrationButton);
        ui.MorvelStatusDeviceCalibrationButton->setChecked(value > 0);
    }
    // Any value above 0 counts as calibration on; 0 or a negative value turns it off.
    toggleCalibrationModeUI(value > 0);
}

// A channel's ramp answers: gradient "S<n>R" and step "S<n>S" in labels, behaviour "S<n>B" as
// the index of its combo box (an existing one only, without sending it back).
void Zol_Terminal_QT::morvelAddRampRows(QHash<QString, MorvelAnswerRow> &rows, int channel,
                                        QLabel *gradient, QComboBox *behaviour, QLabel *step,
                                        int decimals, double scale)
{
    // Channel 2, for example, gives S2R, S2B and S2S.
    const QString prefix = QStringLiteral("S%1").arg(channel);
    rows.insert(prefix + 'R', morvelLabelRow(gradient, decimals, scale));
    rows.insert(prefix + 'B', [this, behaviour](const MorvelAnswer &a) {
        setReceivedIndex(behaviour, a.value);
    });
    // The step uses the same decimals and scale as the gradient.
    rows.insert(prefix + 'S', morvelLabelRow(step, decimals, scale));
}

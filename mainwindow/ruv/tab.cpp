// The RUV tab's set-up: the poll and records start values, the ppm slider's logarithmic
// scale, the calibration buttons' ids, the closed set-value controls, the read-only lamps and
// the tab's connections.
#include "mainwindow/zol_terminal_qt.h"

#include "widgets/wheelfocusfilter.h"
#include "widgets/zolcalibrateregister.h"
#include "widgets/zolcustomcommandboxrow.h"
#include "widgets/zolsetvaluecontrol.h"

#include <QButtonGroup>
#include <qwt_scale_engine.h>
#include <qwt_slider.h>

// Runs the tab's set-up in an order that matters: the buttons get their ids before the CSAO button
// is checked, and the connections come last, so checking that button and configuring the set-value
// controls reach no slot and send no command.
void Zol_Terminal_QT::ruv_initTab()
{
    WheelFocusFilter::guardControlsIn(ui.RuvTab);
    // The same two resets a connect performs, so the first connection starts from the same state
    // as any reconnect.
    ruvPoll.restart();
    ruv_resetCalibrationRecords();
    ruv_setUpPpmSlider();
    // Must come before the calibration toggle slot can run, since that slot turns the button's
    // group id into a record through RuvCalibrationRecords::recordOfButton.
    ruv_assignCalibrateButtonIds();
    ruv_closeSetValueControls();
    ruv_makeLampsReadOnly();
    // The label's start text "#0 >CSAO" already names this register.
    ui.ruvAccSourceCalibrateCSAOButton->setChecked(true);
    // Last on purpose: the checked button and the control settings above must not trigger queries
    // or set-value commands.
    ruv_connectTab();
}

// Ids 1 to 32 select the records; the form's own ids are not used.
void Zol_Terminal_QT::ruv_assignCalibrateButtonIds()
{
    // The order of this list is the id mapping: CSAO, first, gets 1 and CM1G, the thirty-second,
    // gets 32. Moving a button here changes which calibration record it selects.
    const QList<QPushButton *> buttons{ui.ruvAccSourceCalibrateCSAOButton,
                                       ui.ruvAccSourceCalibrateCSAGButton,
                                       ui.ruvAccSourceCalibrateCMAVOButton,
                                       ui.ruvAccSourceCalibrateCMAVGButton,
                                       ui.ruvAccSourceCalibrateCMAIOButton,
                                       ui.ruvAccSourceCalibrateCMAIGButton,
                                       ui.ruvAccSourceCalibrateCMAVROButton,
                                       ui.ruvAccSourceCalibrateCMAVRGButton,
                                       ui.ruvAccSourceCalibrateCMAIROButton,
                                       ui.ruvAccSourceCalibrateCMAIRGButton,
                                       ui.ruvColumnModulesHeaterCalibrateCSHOButton,
                                       ui.ruvColumnModulesHeaterCalibrateCSGOButton,
                                       ui.ruvColumnModulesHeaterCalibrateCMHIOButton,
                                       ui.ruvColumnModulesHeaterCalibrateCMHIGButton,
                                       ui.ruvColumnModulesUExtractorCalibrateCSEOButton,
                                       ui.ruvColumnModulesUExtractorCalibrateCSEGButton,
                                       ui.ruvColumnModulesUExtractorCalibrateCMEVOButton,
                                       ui.ruvColumnModulesUExtractorCalibrateCMEVGButton,
                                       ui.ruvColumnModulesUExtractorCalibrateCMEIOButton,
                                       ui.ruvColumnModulesUExtractorCalibrateCMEIGButton,
                                       ui.ruvColumnModulesUSuppressorCalibrateCSSOButton,
                                       ui.ruvColumnModulesUSuppressorCalibrateCSSGButton,
                                       ui.ruvColumnModulesUSuppressorCalibrateCMSVOButton,
                                       ui.ruvColumnModulesUSuppressorCalibrateCMSVGButton,
                                       ui.ruvColCalibrateCS0OButton,
                                       ui.ruvColCalibrateCS0GButton,
                                       ui.ruvColCalibrateCM0OButton,
                                       ui.ruvColCalibrateCM0GButton,
                                       ui.ruvCapCalibrateCS1OButton,
                                       ui.ruvCapCalibrateCS1GButton,
                                       ui.ruvCapCalibrateCM1OButton,
                                       ui.ruvCapCalibrateCM1GButton};
    // setId replaces the id the group gave each listed button; a button in the group but not in
    // this list keeps its own id.
    for (int i = 0; i < buttons.size(); ++i)
        ui.ruvCalibrateButtonGroup->setId(buttons.at(i), i + 1);
}

// Closed until the device has reported the channel's nominal values.
void Zol_Terminal_QT::ruv_closeSetValueControls()
{
    // One row per control; each title matches the register name its slot sends through
    // ruv_sendSetValue, for example SA for the accelerator source and S0 for COL.
    const struct
    {
        ZolSetValueControl *control;
        const char *unit;
        double factor;
        const char *title;
    } controls[] = {
        {ui.ruvAccSourceSetVSetValueControl, "kV", 1000, "SA"},
        {ui.ruvColumnModulesHeaterSetISetValueControl, "A", 1, "SH"},
        {ui.ruvColumnModulesExtractorSetVSetValueControl, "kV", 1000, "SE"},
        {ui.ruvColumnModulesSuppressorSetVSetValueControl, "V", 1, "SS"},
        {ui.ruvColSetVSetValueControl, "kV", 1000, "S0"},
        {ui.ruvCapSetVSetValueControl, "V", 1, "S1"},
    };
    for (const auto &c : controls) {
        // Disabled here at start-up; ruv_onInterfaceDisconnected disables the same six again
        // through ruv_setValueControls.
        c.control->setEnabled(false);
        c.control->enablePercentageMode(true);
        c.control->setUnit(QLatin1String(c.unit), c.factor);
        c.control->setGroupTitle(QLatin1String(c.title));
    }
}

// Lamps show the device's state; the mouse and the keyboard pass them by.
void Zol_Terminal_QT::ruv_makeLampsReadOnly()
{
    // The check boxes stay enabled, so they keep their normal look, while the user can no longer
    // change them; code can still set their state.
    for (QCheckBox *lamp : {ui.ruvAccSourceCommunicationActiveCheckBox,
                            ui.ruvAccSourceStatusAccModuleCheckBox,
                            ui.ruvAccSourceStatus15VCheckBox,
                            ui.ruvAccSourceStatusVRegCheckBox,
                            ui.ruvAccSourceStatusModuleReleasedCheckBox,
                            ui.ruvAccSourceStatus60VFaultCheckBox,
                            ui.ruvAccSourceStatusCRegCheckBox,
                            ui.ruvAccSourceStatusOffStatusCheckBox,
                            ui.ruvAccSourceTimedOutCheckBox,
                            ui.ruvAccSourceStatusCalOpenCheckBox,
                            ui.ruvColumnModulesCommunicationActiveCheckBox,
                            ui.ruvColumnModulesStatusColumModuleCheckBox,
                            ui.ruvColumnModulesStatusModulesReleasedCheckBox,
                            ui.ruvColumnModulesStatusOffStatusCheckBox,
                            ui.ruvColumnModulesStatusCALOpenCheckBox,
                            ui.ruvColumnModulesHeaterStatusCRegCheckBox,
                            ui.ruvColumnModulesUExtractorVRegCheckBox,
                            ui.ruvColumnModulesUSuppressorStatusVRegCheckBox,
                            ui.ruvColCapStatusCALCloseAddress2CheckBox,
                            ui.ruvColCapStatusCALCloseAddress3CheckBox,
                            ui.ruvCalibratePpmValueNegCheckBox,
                            ui.ruvCalibratePpmValuePosCheckBox}) {
        // Clicks fall through to the widget beneath, so the mouse can't toggle the box.
        lamp->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Without focus the box can't be reached by Tab, so the space key can't toggle it either.
        lamp->setFocusPolicy(Qt::NoFocus);
    }
}

// Deviations from 1 to 1,000,000 ppm on a logarithmic scale; it only shows.
void Zol_Terminal_QT::ruv_setUpPpmSlider()
{
    QwtSlider *slider = ui.ruvCalibratePpmValueSlider;
    // Keeps the slider's signals quiet while its scale and steps change; the blocker lasts until
    // this function returns.
    const QSignalBlocker blocker(slider);
    slider->setOrientation(Qt::Horizontal);
    slider->setScalePosition(QwtSlider::TrailingScale);
    slider->setTrough(false);
    slider->setGroove(true);
    // A base-10 logarithmic engine; the slider takes ownership of it.
    slider->setScaleEngine(new QwtLogScaleEngine(10));
    slider->setStepAlignment(false);
    slider->setHandleSize(QSize(10, 16));
    slider->setBorderWidth(1);
    // From 1 to 1,000,000 the log scale spans six decades.
    slider->setScale(1.0, 1000000.0);
    slider->setTotalSteps(6);
    slider->setPageSteps(6);
    slider->setScaleMaxMajor(5);
    slider->setScaleMaxMinor(0);
}

// Called only at the end of ruv_initTab, after the buttons have their ids and the controls their
// units and start state.
void Zol_Terminal_QT::ruv_connectTab()
{
    // Changing the series sets the address spin box's range, which can clamp its value: switching
    // from TQX200 with address 2 to index 0 raises the minimum to 4, the box takes 4 and the
    // address slot below moves the column-module records there.
    connectChecked(ui.ruvInfoFrameDeviceSeriesComboBox, SIGNAL(currentIndexChanged(int)), this,
                   SLOT(ruv_onDeviceSeriesIndexChanged(int)));
    // Each set-value control has its own slot, which sends its register with the new absolute
    // value to the control's address.
    connect(ui.ruvAccSourceSetVSetValueControl, &ZolSetValueControl::absoluteValueChanged, this,
            &Zol_Terminal_QT::ruv_onAccSourceSetVValueChanged);
    // toggled fires on code-driven changes too, so setting this box from code also sends BON 1 or
    // BON 0 to address 0.
    connect(ui.ruvAccSourceStatusHVOnCheckBox, &QCheckBox::toggled, this,
            &Zol_Terminal_QT::ruv_onAccSourceStatusHVOnCheckBoxToggled);
    connect(ui.ruvColumnModulesHeaterSetISetValueControl, &ZolSetValueControl::absoluteValueChanged,
            this, &Zol_Terminal_QT::ruv_onColumnModulesHeaterSetIValueChanged);
    connect(ui.ruvColumnModulesExtractorSetVSetValueControl,
            &ZolSetValueControl::absoluteValueChanged, this,
            &Zol_Terminal_QT::ruv_onColumnModulesExtractorSetVValueChanged);
    connect(ui.ruvColumnModulesSuppressorSetVSetValueControl,
            &ZolSetValueControl::absoluteValueChanged, this,
            &Zol_Terminal_QT::ruv_onColumnModulesSuppressorSetVValueChanged);
    connect(ui.ruvCapSetVSetValueControl, &ZolSetValueControl::absoluteValueChanged, this,
            &Zol_Terminal_QT::ruv_onCapSetVValueChanged);
    connect(ui.ruvColSetVSetValueControl, &ZolSetValueControl::absoluteValueChanged, this,
            &Zol_Terminal_QT::ruv_onColSetVValueChanged);
    // In an exclusive group idToggled fires for both the button losing and the button gaining the
    // check; the slot acts only on the checked one.
    connect(ui.ruvCalibrateButtonGroup, &QButtonGroup::idToggled, this,
            &Zol_Terminal_QT::ruv_onCalibrateButtonGroupIdToggled);
    // A new address resets the column modules' records and displays, then reads the checked
    // register again if one is selected.
    connectChecked(ui.ruvColumnModulesAdressSpinBox, SIGNAL(valueChanged(int)), this,
                   SLOT(ruv_onColumnModulesAdressSpinBoxValueChanged(int)));
    // The stepper's value goes out after the register named in the calibration label, such as "#0
    // >CSAO 5".
    connectChecked(ui.ruvCalibrateRegister, SIGNAL(setCalibrationRegisterValue(int)), this,
                   SLOT(ruv_onSetCalibrationRegisterValue(int)));
    // A line from the command row goes out as typed, through the usual checksum and terminator
    // path.
    connectChecked(ui.ruvZolCustomCommandBoxRow, SIGNAL(sendCommand(QString)), this,
                   SLOT(ruv_onZolCustomCommandBoxRowSendCommand(QString)));
}

// The window's own connections of the tab: page changes, link state and the poll timer.
void Zol_Terminal_QT::ruv_connectWiring()
{
    // Every page change runs the check, so leaving the RUV page stops the poll and returning with
    // a link starts it.
    connectChecked(ui.TabWidget, SIGNAL(currentChanged(int)), this,
                   SLOT(ruv_checkForChangeToRuvTab(int)));
    // Connect and disconnect rerun the same check, so the poll follows the link as well as the
    // page.
    connectChecked(this, SIGNAL(interfaceConnected()), this, SLOT(ruv_onInterfaceConnected()));
    connectChecked(this, SIGNAL(interfaceDisconnected()), this,
                   SLOT(ruv_onInterfaceDisconnected()));
    // Each timeout sends at most one query, chosen by ruvPoll.
    connectChecked(&ruvTimer, SIGNAL(timeout()), this, SLOT(ruv_onTimerSendRuvCommand()));
}

// The same six controls ruv_closeSetValueControls sets up; the disconnect handler uses this list
// to disable them all.
QList<ZolSetValueControl *> Zol_Terminal_QT::ruv_setValueControls() const
{
    return {ui.ruvAccSourceSetVSetValueControl,
            ui.ruvColumnModulesHeaterSetISetValueControl,
            ui.ruvColumnModulesExtractorSetVSetValueControl,
            ui.ruvColumnModulesSuppressorSetVSetValueControl,
            ui.ruvColSetVSetValueControl,
            ui.ruvCapSetVSetValueControl};
}

// Morvel tab: the connections of its widgets and timers.
#include "mainwindow/zol_terminal_qt.h"

namespace {

// One connection from a widget or from this window to a slot of this window; the links table below
// is a list of these.
struct Link
{
    const QObject *sender;
    // SIGNAL() text of the sender's signal, matched by Qt when connecting.
    const char *signal;
    // SLOT() text of a Zol_Terminal_QT slot; no receiver is stored because every link goes to this
    // window.
    const char *slot;
};

} // namespace

// Rows are handed to connectChecked in table order, and Qt runs the slots of one signal in the
// order they were connected. So the cathode slider's three rows run setCathodeSliderVValue, then
// disableMorvelScrollPanel, then enableMorvelScrollPanel, and reordering those rows changes that
// sequence.
void Zol_Terminal_QT::connectMorvelTab()
{
    // Entry i serves morvelTimers[i], so this list must keep the order of that array; the seventh
    // entry is the firmware timeout handler rather than a poll step.
    const char *pollSlots[] = {SLOT(OnTimerMorvelStatus()),   SLOT(OnTimerMorvelStatusFast()),
                               SLOT(OnTimerMorvelSoll()),     SLOT(OnTimerMorvelMonitor()),
                               SLOT(OnTimerMorvelCali()),     SLOT(OnTimerMorvelAnalogOut()),
                               SLOT(onTimerMorvelFWTimeout())};
    // 7 is the length of pollSlots; another timer needs both this count and the array to grow.
    for (int i = 0; i < 7; ++i)
        connectChecked(&morvelTimers[i], SIGNAL(timeout()), this, pollSlots[i]);
    // The label follows the slider's value at once; the interval itself reaches the timers through
    // the setMorvelTimerInterval row in the table below.
    connectChecked(ui.MorvelStatusSettingsTimerIntervalSlider, SIGNAL(valueChanged(int)),
                   ui.MorvelStatusSettingsTimerIntervalLabelValue, SLOT(setNum(int)));
    // No slot of this window is involved: the info bar's visibility follows the checkbox's
    // clicked(bool) directly.
    connectChecked(ui.MorvelStatusSettingsShowInfobarCheckBox, SIGNAL(clicked(bool)),
                   ui.MorvelInfoBar, SLOT(setHidden(bool)));
    // Return in a ramp-gradient edit toggles its button, whose toggled(bool) row runs
    // toggleCathodeRampGradient, so Return closes the editor and sends through the same path as a
    // click. The three connections after this one do the same for the heater, Wehnelt and
    // emission.
    connectChecked(ui.MorvelSetAndMonitorCathodeRampGradientValueLineEdit, SIGNAL(returnPressed()),
                   ui.MorvelSetAndMonitorCathodeRampGradientButton, SLOT(toggle()));
    connectChecked(ui.MorvelSetAndMonitorHeaterRampGradientValueLineEdit_2, SIGNAL(returnPressed()),
                   ui.MorvelSetAndMonitorHeaterRampGradientButton_2, SLOT(toggle()));
    connectChecked(ui.MorvelSetAndMonitorWehneltRampGradientValueLineEdit, SIGNAL(returnPressed()),
                   ui.MorvelSetAndMonitorWehneltRampGradientButton, SLOT(toggle()));
    connectChecked(ui.MorvelSetAndMonitorEmissionRampGradientValueLineEdit, SIGNAL(returnPressed()),
                   ui.MorvelSetAndMonitorEmissionRampGradientButton, SLOT(toggle()));
    // Both interface signals go to onInterfaceConnectionStateChange, which reads the driver's
    // state itself rather than which signal fired. The four ramp-behaviour combo boxes are filled
    // in morvelSetUpChannels with their signals blocked and left at index -1, so their
    // currentIndexChanged rows send nothing during set-up.
    const Link links[] = {
        {ui.TabWidget, SIGNAL(currentChanged(int)), SLOT(checkForChangeToMorvelTab(int))},
        {ui.MorvelStatusSettingsTimerIntervalSlider, SIGNAL(valueChanged(int)),
         SLOT(setMorvelTimerInterval(int))},
        {this, SIGNAL(interfaceConnected()), SLOT(onInterfaceConnectionStateChange())},
        {this, SIGNAL(interfaceDisconnected()), SLOT(onInterfaceConnectionStateChange())},
        {ui.MorvelStatusDevice0ArcResetButton, SIGNAL(clicked()), SLOT(sendARCResetCommand())},
        {ui.MorvelStatusSettingsStartComCheckBox, SIGNAL(stateChanged(int)),
         SLOT(tabCheckBoxStateChanged(int))},
        {ui.MorvelStatusDevice0SwtichResetHWButton, SIGNAL(clicked()),
         SLOT(sendResetHardwareCommand())},
        {ui.MorvelStatusDevice0TestModeButton, SIGNAL(toggled(bool)),
         SLOT(toggleTestModeCommand(bool))},
        {ui.MorvelStatusDevice0ServiceLogButton, SIGNAL(toggled(bool)),
         SLOT(toggleServiceLogCommand(bool))},
        {ui.MorvelStatusDeviceCalibrationButton, SIGNAL(toggled(bool)),
         SLOT(toggleCalibrationMode(bool))},
        {ui.MorvelStatusDeviceUIsettingsSliderScalePercentageCheckBox, SIGNAL(clicked(bool)),
         SLOT(setSliderScaleAll(bool))},
        {ui.MorvelStatusSettingsEnableSetOverwrite, SIGNAL(clicked(bool)),
         SLOT(enableSetOverwrite(bool))},
        {ui.MorvelStatusSettingsEnableRangeCheck, SIGNAL(clicked(bool)),
         SLOT(enableRangeCheck(bool))},
        {ui.MorvelStatusFirmwareFlashtoolButton, SIGNAL(clicked()), SLOT(triggerMorvelFlashtool())},
        {ui.MorvelErrorLayoutReadErrorLogButton, SIGNAL(clicked()), SLOT(sendReadErrorLog())},
        {ui.MorvelErrorLayoutClearErrorLogButton, SIGNAL(clicked()), SLOT(clearErrorLog())},
        {ui.MorvelErrorLayoutDeleteErrorLogButton, SIGNAL(clicked()), SLOT(sendDeleteErrorLog())},
        {ui.MorvelErrorLogOutputTabWidget, SIGNAL(currentChanged(int)),
         SLOT(onMorvelErrorLogOutputTabSwitch(int))},
        {ui.MorvelNetworkSettingsIPButton, SIGNAL(clicked()), SLOT(onClickIPButton())},
        {ui.MorvelNetworkSettingsNetmaskButton, SIGNAL(clicked()), SLOT(onClickNetmaskButton())},
        {ui.MorvelNetworkSettingsDefaultIPButton, SIGNAL(clicked()),
         SLOT(onClickDefaultIPButton())},
        {ui.MorvelNetworkSettingsDefaultNetmaskButton, SIGNAL(clicked()),
         SLOT(onClickDefaultNetmaskButton())},
        {ui.MorvelNetworkSettingsGatewayButton, SIGNAL(clicked()), SLOT(onClickGatewayButton())},
        // Cathode.
        {ui.MorvelSetAndMonitorCathodeControlONButton, SIGNAL(toggled(bool)),
         SLOT(toggleCathodeBON(bool))},
        {ui.MorvelSetAndMonitorCathodeSliderV, SIGNAL(valueChanged(double)),
         SLOT(setCathodeSliderVValue(double))},
        {ui.MorvelSetAndMonitorCathodeSliderV, SIGNAL(valueChanged(double)),
         SLOT(disableMorvelScrollPanel())},
        {ui.MorvelSetAndMonitorCathodeSliderV, SIGNAL(valueChanged(double)),
         SLOT(enableMorvelScrollPanel())},
        {ui.MorvelSetAndMonitorCathodeRampGradientButton, SIGNAL(toggled(bool)),
         SLOT(toggleCathodeRampGradient(bool))},
        {ui.MorvelSetAndMonitorCathodeRampBehaviorValueComboBox,
         SIGNAL(currentIndexChanged(QString)), SLOT(sendCathodeRampBehavior(QString))},
        {ui.MorvelSetAndMonitorCathodeV_100Button, SIGNAL(clicked()), SLOT(setCathodeV100())},
        {ui.MorvelSetAndMonitorCathodeV_50Button, SIGNAL(clicked()), SLOT(setCathodeV50())},
        {ui.MorvelSetAndMonitorCathodeV_20Button, SIGNAL(clicked()), SLOT(setCathodeV20())},
        {ui.MorvelSetAndMonitorCathodeV_10Button, SIGNAL(clicked()), SLOT(setCathodeV10())},
        {ui.MorvelSetAndMonitorCathodeV_1Button, SIGNAL(clicked()), SLOT(setCathodeV1())},
        {ui.MorvelSetAndMonitorCathodeV_01Button, SIGNAL(clicked()), SLOT(setCathodeV01())},
        {ui.MorvelSetAndMonitorCathodeV_0Button, SIGNAL(clicked()), SLOT(setCathodeV0())},
        {ui.MorvelSetAndMonitorCathodeV_SpinBox, SIGNAL(valueChanged(QString)),
         SLOT(setCathodeVFromSpinBox(QString))},
        {ui.MorvelSetAndMonitorCathodeV_LineEdit, SIGNAL(returnPressed()),
         SLOT(setCathodeVFromLineEdit())},
        {ui.MorvelSetAndMonitorCathodeOtherMicroFlashoverON_OFFButton, SIGNAL(toggled(bool)),
         SLOT(onCathode_uFlashoverToggle(bool))},
        {ui.MorvelSetAndMonitorCathodeOtherMicroFlashoverResetButton, SIGNAL(clicked()),
         SLOT(onCathode_uFlashoverReset())},
        {ui.MorvelSetAndMonitorCathodeControlToggleCalButton, SIGNAL(toggled(bool)),
         SLOT(showCalibrationRowCathode(bool))},
        {ui.MorvelStatusResetuCButton, SIGNAL(clicked()), SLOT(resetController())},
        {ui.MorvelStatusFactoryDefaultuCButton, SIGNAL(clicked()),
         SLOT(factoryDefaultController())},
        // Heater.
        {ui.MorvelSetAndMonitorHeaterControlONButton, SIGNAL(toggled(bool)),
         SLOT(toggleHeaterBON(bool))},
        {ui.MorvelSetAndMonitorHeaterISlider, SIGNAL(valueChanged(double)),
         SLOT(setHeaterSliderIValue(double))},
        {ui.MorvelSetAndMonitorHeaterRampGradientButton_2, SIGNAL(toggled(bool)),
         SLOT(toggleHeaterRampGradient(bool))},
        {ui.MorvelSetAndMonitorHeaterRampBehaviorValueComboBox_2,
         SIGNAL(currentIndexChanged(QString)), SLOT(sendHeaterRampBehavior(QString))},
        {ui.MorvelSetAndMonitorHeaterI_100Button, SIGNAL(clicked()), SLOT(setHeaterI100())},
        {ui.MorvelSetAndMonitorHeaterI_50Button, SIGNAL(clicked()), SLOT(setHeaterI50())},
        {ui.MorvelSetAndMonitorHeaterI_20Button, SIGNAL(clicked()), SLOT(setHeaterI20())},
        {ui.MorvelSetAndMonitorHeaterI_10Button, SIGNAL(clicked()), SLOT(setHeaterI10())},
        {ui.MorvelSetAndMonitorHeaterI_1Button, SIGNAL(clicked()), SLOT(setHeaterI1())},
        {ui.MorvelSetAndMonitorHeaterI_01Button, SIGNAL(clicked()), SLOT(setHeaterI01())},
        {ui.MorvelSetAndMonitorHeaterI_0Button, SIGNAL(clicked()), SLOT(setHeaterI0())},
        {ui.MorvelSetAndMonitorHeaterI_SpinBox, SIGNAL(valueChanged(QString)),
         SLOT(setHeaterIFromSpinBox(QString))},
        {ui.MorvelSetAndMonitorHeaterStatusSetISetLineEdit, SIGNAL(returnPressed()),
         SLOT(setHeaterIFromLineEdit())},
        {ui.MorvelSetAndMonitorHeaterControlToggleCalButton, SIGNAL(toggled(bool)),
         SLOT(showCalibrationRowHeater(bool))},
        // Wehnelt.
        {ui.MorvelSetAndMonitorWehneltControlONButton, SIGNAL(toggled(bool)),
         SLOT(toggleWehneltBON(bool))},
        {ui.MorvelSetAndMonitorWehneltSliderV, SIGNAL(valueChanged(double)),
         SLOT(setWehneltSliderVValue(double))},
        {ui.MorvelSetAndMonitorWehneltV_100Button, SIGNAL(clicked()), SLOT(setWehneltV100())},
        {ui.MorvelSetAndMonitorWehneltV_50Button, SIGNAL(clicked()), SLOT(setWehneltV50())},
        {ui.MorvelSetAndMonitorWehneltV_20Button, SIGNAL(clicked()), SLOT(setWehneltV20())},
        {ui.MorvelSetAndMonitorWehneltV_10Button, SIGNAL(clicked()), SLOT(setWehneltV10())},
        {ui.MorvelSetAndMonitorWehneltV_1Button, SIGNAL(clicked()), SLOT(setWehneltV1())},
        {ui.MorvelSetAndMonitorWehneltV_01Button, SIGNAL(clicked()), SLOT(setWehneltV01())},
        {ui.MorvelSetAndMonitorWehneltV_0Button, SIGNAL(clicked()), SLOT(setWehneltV0())},
        {ui.MorvelSetAndMonitorWehneltV_SpinBox, SIGNAL(valueChanged(QString)),
         SLOT(setWehneltVFromSpinBox(QString))},
        {ui.MorvelSetAndMonitorWehneltStatusSetVSetLineEdit, SIGNAL(returnPressed()),
         SLOT(setWehneltVFromLineEdit())},
        {ui.MorvelSetAndMonitorWehneltRampGradientButton, SIGNAL(toggled(bool)),
         SLOT(toggleWehneltRampGradient(bool))},
        {ui.MorvelSetAndMonitorWehneltRampBehaviorValueComboBox,
         SIGNAL(currentIndexChanged(QString)), SLOT(sendWehneltRampBehavior(QString))},
        {ui.MorvelSetAndMonitorWehneltControlToggleCalButton, SIGNAL(toggled(bool)),
         SLOT(showCalibrationRowWehnelt(bool))},
        // Emission.
        {ui.MorvelSetAndMonitorEmissionISlider, SIGNAL(valueChanged(double)),
         SLOT(setEmissionSliderIValue(double))},
        {ui.MorvelSetAndMonitorEmissionI_100Button, SIGNAL(clicked()), SLOT(setEmissionI100())},
        {ui.MorvelSetAndMonitorEmissionI_50Button, SIGNAL(clicked()), SLOT(setEmissionI50())},
        {ui.MorvelSetAndMonitorEmissionI_20Button, SIGNAL(clicked()), SLOT(setEmissionI20())},
        {ui.MorvelSetAndMonitorEmissionI_10Button, SIGNAL(clicked()), SLOT(setEmissionI10())},
        {ui.MorvelSetAndMonitorEmissionI_1Button, SIGNAL(clicked()), SLOT(setEmissionI1())},
        {ui.MorvelSetAndMonitorEmissionI_01Button, SIGNAL(clicked()), SLOT(setEmissionI01())},
        {ui.MorvelSetAndMonitorEmissionI_0Button, SIGNAL(clicked()), SLOT(setEmissionI0())},
        {ui.MorvelSetAndMonitorEmissionI_SpinBox, SIGNAL(valueChanged(QString)),
         SLOT(setEmissionIFromSpinBox(QString))},
        {ui.MorvelSetAndMonitorEmissionStatusSetISetLineEdit, SIGNAL(returnPressed()),
         SLOT(setEmissionIFromLineEdit())},
        {ui.MorvelSetAndMonitorEmissionRampGradientButton, SIGNAL(toggled(bool)),
         SLOT(toggleEmissionRampGradient(bool))},
        {ui.MorvelSetAndMonitorEmissionRampBehaviorValueComboBox,
         SIGNAL(currentIndexChanged(QString)), SLOT(sendEmissionRampBehavior(QString))},
        {ui.MorvelSetAndMonitorEmissionControlToggleCalButton, SIGNAL(toggled(bool)),
         SLOT(showCalibrationRowEmission(bool))},
    };
    // SIGNAL and SLOT produce plain strings that Qt resolves at run time, so a misspelled name or
    // signature still compiles and only surfaces when this loop connects it.
    for (const Link &link : links)
        connectChecked(link.sender, link.signal, this, link.slot);
    // The calibration step pads are wired last, by looking their buttons up by object name.
    connectMorvelStepPads();
}

// The fifty pad buttons share the ten step slots.
void Zol_Terminal_QT::connectMorvelStepPads()
{
    // Object-name prefixes of the five panels that carry a calibration pad.
    const QString prefixes[] = {
        QStringLiteral("MorvelSetAndMonitorCathode"), QStringLiteral("MorvelSetAndMonitorHeater"),
        QStringLiteral("MorvelSetAndMonitorWehnelt"), QStringLiteral("MorvelSetAndMonitorEmission"),
        QStringLiteral("MorvelAnalogOutput")};
    // Indexed like steps: subSlots[i] takes the Sub button of steps[i] on every panel.
    const char *subSlots[]
        = {SLOT(onClickCalibrateSub1Button()), SLOT(onClickCalibrateSub10Button()),
           SLOT(onClickCalibrateSub100Button()), SLOT(onClickCalibrateSub1000Button()),
           SLOT(onClickCalibrateSub10000Button())};
    // Same indexing for the Add buttons.
    const char *addSlots[]
        = {SLOT(onClickCalibrateAdd1Button()), SLOT(onClickCalibrateAdd10Button()),
           SLOT(onClickCalibrateAdd100Button()), SLOT(onClickCalibrateAdd1000Button()),
           SLOT(onClickCalibrateAdd10000Button())};
    // The step sizes exactly as they appear in the button names.
    const int steps[] = {1, 10, 100, 1000, 10000};
    // 5 panels × 5 steps × 2 directions; the buttons of one step and direction on all five panels
    // reach the same slot, and nothing in the connection carries the panel.
    for (const QString &prefix : prefixes) {
        for (int i = 0; i < 5; ++i) {
            for (const bool add : {false, true}) {
                // The two-argument arg fills %1 and %2 in one pass, then arg(steps[i]) fills the
                // lowest remaining marker, %3: MorvelSetAndMonitorHeater, Add and 100 give
                // MorvelSetAndMonitorHeaterCalibrateAdd100Button, wired to addSlots[2].
                const QString name
                    = QStringLiteral("%1Calibrate%2%3Button")
                          .arg(prefix, add ? QStringLiteral("Add") : QStringLiteral("Sub"))
                          .arg(steps[i]);
                // findChild searches every descendant of the Morvel tab by object name and yields
                // nullptr when no button has that name, so each built name must match a button in
                // the form.
                connectChecked(ui.MorvelTab->findChild<QPushButton *>(name), SIGNAL(clicked()),
                               this, add ? addSlots[i] : subSlots[i]);
            }
        }
    }
}

// The PROFIBUS tester's wiring (string connections of the window's wiring table, each one
// checked) and its set-up.
#include "mainwindow/zol_terminal_qt.h"

#include "mainwindow/spinboxcommitfilter.h"
#include "widgets/wheelfocusfilter.h"

namespace {

// Interval in milliseconds of profibusLedTimer, whose timeout is wired to OnTimerToggleAddrLED in
// connectProfibusTester, so the address LED changes state every 500 ms while that timer runs.
constexpr int addressBlinkMs = 500;

} // namespace

// One-time set-up of the tester tab: its timers, the initial visibility of the preset buttons and
// the spin boxes the commit filter watches. No signal here goes through the string-based table;
// connectProfibusTester does that.
void Zol_Terminal_QT::setUpProfibusTester()
{
    // Hands the controls of the tester tab to the wheel-focus filter.
    WheelFocusFilter::guardControlsIn(ui.tabProfibustester);
    // Only the interval is set here; this method does not start the timer.
    profibusLedTimer.setInterval(addressBlinkMs);
    // Single-shot, so each start gives exactly one call of OnTimerCheckPBConnection rather than a
    // repeating check.
    profibusCheckTimer.setSingleShot(true);
    // A function-pointer connect, so a mismatched signature fails at compile time, unlike the
    // SIGNAL/SLOT rows of connectProfibusTester.
    connect(&profibusCheckTimer, &QTimer::timeout, this,
            &Zol_Terminal_QT::OnTimerCheckPBConnection);
    // The form starts unipolar.
    for (int channel : {0, 1}) {
        // Each channel's negative preset buttons are hidden, for channels 0 and 1 alike.
        for (QPushButton *button : profibusChannel(channel).negativePresets)
            button->setVisible(false);
    }
    // Parented to this window, so Qt deletes the filter with it. The one filter serves all eight
    // boxes.
    auto *commitFilter = new SpinBoxCommitFilter(this);
    // These boxes also get valueChanged connections in connectProfibusTester. The filter is added
    // alongside those connections and does not replace them.
    for (QAbstractSpinBox *box : std::initializer_list<QAbstractSpinBox *>{
             ui.H0_S0BSpinBox, ui.H0_S1BSpinBox, ui.H0_S0RSpinBox, ui.H0_S1RSpinBox,
             ui.H0_SYNCSpinBox, ui.H0_SYNCSpinBox_2, ui.PBRampUSpinBox, ui.PBRampISpinBox})
        commitFilter->watch(box);
}

// Connects the tester's widgets and the LED timer to this window's slots from one table, then
// mirrors two edits into their global copies and wires the preset buttons.
void Zol_Terminal_QT::connectProfibusTester()
{
    // With the SIGNAL and SLOT macros, Qt matches the signatures only at run time. Every row
    // therefore goes through connectChecked instead of a plain connect.
    const struct
    {
        // Either a form widget or a member timer (profibusLedTimer), hence QObject rather than
        // QWidget.
        const QObject *sender;
        // A SIGNAL() string. Its argument list must match the slot's, for example toggled(bool)
        // with a bool slot.
        const char *signal;
        // A SLOT() string naming a slot of this window.
        const char *slot;
    } rows[] = {
        {ui.PBSendButton, SIGNAL(clicked()), SLOT(TransmitMsgProfibus())},
        {ui.H0_CASM3CheckBox, SIGNAL(toggled(bool)), SLOT(H0_CASMChanged(bool))},
        {ui.H0_BONCheckBox, SIGNAL(toggled(bool)), SLOT(H0_BONChanged(bool))},
        {ui.H0_BXCheckBox, SIGNAL(toggled(bool)), SLOT(H0_XCMDChanged(bool))},
        {ui.H0_B0CheckBox, SIGNAL(toggled(bool)), SLOT(H0_X0Changed(bool))},
        {ui.H0_B1CheckBox, SIGNAL(toggled(bool)), SLOT(H0_X1Changed(bool))},
        {ui.H0_B2CheckBox, SIGNAL(toggled(bool)), SLOT(H0_X2Changed(bool))},
        {ui.H0_S0VorzeichenCheck, SIGNAL(toggled(bool)), SLOT(H0_S0VorzeichenChanged(bool))},
        {ui.H0_S1VorzeichenCheck, SIGNAL(toggled(bool)), SLOT(H0_S1VorzeichenChanged(bool))},
        {ui.H0_CASM3CheckBox_2, SIGNAL(toggled(bool)), SLOT(H0_CASM3Toggled_PB(bool))},
        {ui.H0_BONCheckBox_2, SIGNAL(toggled(bool)), SLOT(H0_BONToggled_PB(bool))},
        {ui.H0_BXCheckBox_2, SIGNAL(toggled(bool)), SLOT(H0_BXToggled_PB(bool))},
        {ui.H0_B0CheckBox_2, SIGNAL(toggled(bool)), SLOT(H0_X0Toggled(bool))},
        {ui.H0_B1CheckBox_2, SIGNAL(toggled(bool)), SLOT(H0_X1Toggled(bool))},
        {ui.H0_B2CheckBox_2, SIGNAL(toggled(bool)), SLOT(H0_X2Toggled(bool))},
        {ui.PBTabWidget, SIGNAL(currentChanged(int)), SLOT(H0_S0S1Changed(int))},
        {ui.H0_S0BSpinBox, SIGNAL(valueChanged(int)), SLOT(H0_S0BChanged(int))},
        {ui.H0_S1BSpinBox, SIGNAL(valueChanged(int)), SLOT(H0_S1BChanged(int))},
        {ui.H0_S0RSpinBox, SIGNAL(valueChanged(int)), SLOT(H0_S0RChanged(int))},
        {ui.H0_S1RSpinBox, SIGNAL(valueChanged(int)), SLOT(H0_S1RChanged(int))},
        {ui.H0_SYNCSpinBox, SIGNAL(valueChanged(int)), SLOT(H0_SyncByteChanged(int))},
        {ui.H0_S0unipolarCheckBox, SIGNAL(toggled(bool)),
         SLOT(H0_S0unipolarCheckBoxToggled(bool))},
        {ui.H0_S1unipolarCheckBox, SIGNAL(toggled(bool)),
         SLOT(H0_S1unipolarCheckBoxToggled(bool))},
        {ui.XSwitchPBCheckBox, SIGNAL(toggled(bool)), SLOT(H0_XSwitchToggled(bool))},
        {ui.PBRampUSpinBox, SIGNAL(valueChanged(int)), SLOT(H0_RampSteilBerechnenU(int))},
        {ui.PBRampISpinBox, SIGNAL(valueChanged(int)), SLOT(H0_RampSteilBerechnenI(int))},
        {ui.H0_SetCSXTButton, SIGNAL(clicked()), SLOT(SetS0SliderMinMax())},
        {ui.H0_S0Slider, SIGNAL(valueChanged(double)), SLOT(SetH0_S0EditText(double))},
        {ui.H0_S1Slider, SIGNAL(valueChanged(double)), SLOT(SetH0_S1EditText(double))},
        {ui.URamp0Button, SIGNAL(clicked()), SLOT(URamp0ButtonClicked())},
        {ui.URamp1Button, SIGNAL(clicked()), SLOT(URamp1ButtonClicked())},
        {ui.URamp2Button, SIGNAL(clicked()), SLOT(URamp2ButtonClicked())},
        {ui.URamp3Button, SIGNAL(clicked()), SLOT(URamp3ButtonClicked())},
        {ui.URamp4Button, SIGNAL(clicked()), SLOT(URamp4ButtonClicked())},
        {ui.IRamp0Button, SIGNAL(clicked()), SLOT(IRamp0ButtonClicked())},
        {ui.IRamp1Button, SIGNAL(clicked()), SLOT(IRamp1ButtonClicked())},
        {ui.IRamp2Button, SIGNAL(clicked()), SLOT(IRamp2ButtonClicked())},
        {ui.IRamp3Button, SIGNAL(clicked()), SLOT(IRamp3ButtonClicked())},
        {ui.IRamp4Button, SIGNAL(clicked()), SLOT(IRamp4ButtonClicked())},
        {ui.connectPBButton, SIGNAL(clicked()), SLOT(ConnectPBButtonClicked())},
        {ui.disconnectPBButton, SIGNAL(clicked()), SLOT(DisconnectPBButtonClicked())},
        {&profibusLedTimer, SIGNAL(timeout()), SLOT(OnTimerToggleAddrLED())},
        {ui.adrSlave16PBSpinBox, SIGNAL(valueChanged(int)), SLOT(BerechneSlaveAddrPB(int))},
        {ui.adrSlave1PBSpinBox, SIGNAL(valueChanged(int)), SLOT(BerechneSlaveAddrPB(int))},
        {ui.adrSlavePBSpinBox, SIGNAL(valueChanged(int)), SLOT(SlaveAddrPBChanged(int))},
        {ui.addrSlaveHexDecPBPushButton, SIGNAL(toggled(bool)), SLOT(SlaveAddrPBHexDec(bool))},
    };
    // Rows are connected in table order, and two rows may share a slot. adrSlave16PBSpinBox and
    // adrSlave1PBSpinBox both reach BerechneSlaveAddrPB, so a change in either box recomputes the
    // address.
    for (const auto &row : rows)
        connectChecked(row.sender, row.signal, this, row.slot);
    // The receiver is the global edit, not this window, so it takes the text directly through
    // setText.
    connectChecked(ui.H0_InputEdit, SIGNAL(textChanged(QString)), ui.H0_InputEdit_global,
                   SLOT(setText(QString)));
    // Same mirroring for the output edit.
    connectChecked(ui.H1_OutputEdit, SIGNAL(textChanged(QString)), ui.H1_OutputEdit_global,
                   SLOT(setText(QString)));
    connectProfibusTesterPresets();
}

// Wires the 22 preset buttons, 11 per channel, from 100 down to the negative ones. Each button's
// clicked() goes to its own slot.
void Zol_Terminal_QT::connectProfibusTesterPresets()
{
    // The signal is clicked() for every row, so a row holds only the sender and the slot.
    const struct
    {
        // The preset button.
        const QObject *sender;
        // A SLOT() string with no arguments, matching clicked().
        const char *slot;
    } rows[] = {
        {ui.H0_S0_100_Button, SLOT(H0_S0_100_ButtonClicked())},
        {ui.H0_S0_50_Button, SLOT(H0_S0_50_ButtonClicked())},
        {ui.H0_S0_10_Button, SLOT(H0_S0_10_ButtonClicked())},
        {ui.H0_S0_1_Button, SLOT(H0_S0_1_ButtonClicked())},
        {ui.H0_S0_01_Button, SLOT(H0_S0_01_ButtonClicked())},
        {ui.H0_S0_0_Button, SLOT(H0_S0_0_ButtonClicked())},
        {ui.H0_S0_m100_Button, SLOT(H0_S0_m100_ButtonClicked())},
        {ui.H0_S0_m50_Button, SLOT(H0_S0_m50_ButtonClicked())},
        {ui.H0_S0_m10_Button, SLOT(H0_S0_m10_ButtonClicked())},
        {ui.H0_S0_m1_Button, SLOT(H0_S0_m1_ButtonClicked())},
        {ui.H0_S0_m01_Button, SLOT(H0_S0_m01_ButtonClicked())},
        {ui.H0_S1_100_Button, SLOT(H0_S1_100_ButtonClicked())},
        {ui.H0_S1_50_Button, SLOT(H0_S1_50_ButtonClicked())},
        {ui.H0_S1_10_Button, SLOT(H0_S1_10_ButtonClicked())},
        {ui.H0_S1_1_Button, SLOT(H0_S1_1_ButtonClicked())},
        {ui.H0_S1_01_Button, SLOT(H0_S1_01_ButtonClicked())},
        {ui.H0_S1_0_Button, SLOT(H0_S1_0_ButtonClicked())},
        {ui.H0_S1_m100_Button, SLOT(H0_S1_m100_ButtonClicked())},
        {ui.H0_S1_m50_Button, SLOT(H0_S1_m50_ButtonClicked())},
        {ui.H0_S1_m10_Button, SLOT(H0_S1_m10_ButtonClicked())},
        {ui.H0_S1_m1_Button, SLOT(H0_S1_m1_ButtonClicked())},
        {ui.H0_S1_m01_Button, SLOT(H0_S1_m01_ButtonClicked())},
    };
    // Every button gets the same clicked() signal, passed here rather than stored per row.
    for (const auto &row : rows)
        connectChecked(row.sender, SIGNAL(clicked()), this, row.slot);
}

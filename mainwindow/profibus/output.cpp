// The PROFIBUS tester's output side: the record of the PB Terminal widgets, their mirrors on
// the Profibus Tester sub-page, ramp modes and rates, and the output bits with their pulse.
#include "mainwindow/zol_terminal_qt.h"

#include "devicetabs/profibuscountscale.h"

#include <utility>

namespace {

// Style sheets for the lit ramp button and for the idle ones.
const char *const rampSelected = "background-color: rgb(158, 234, 116);";
const char *const rampIdle = "background-color: rgb(226, 255, 232);";

} // namespace

// Batches widget changes. A call made while another one runs only does its change and may ask to
// send; when the outermost call returns, the image is rebuilt once, and sent once if any level
// asked. A slider move that sets a count spin whose handler calls here again therefore sends one
// image, not two.
void Zol_Terminal_QT::changeProfibusImage(const std::function<void()> &change, bool send)
{
    // The depth is raised before the change runs, so the handlers it sets off see a depth above
    // one and leave the rebuild to this call.
    ++profibusChangeDepth;
    change();
    profibusSendPending = profibusSendPending || send;
    if (--profibusChangeDepth > 0)
        return;
    ParseProfibusInputString();
    // The flag is cleared before sending, so a call made from within the send starts with a clean
    // flag.
    if (std::exchange(profibusSendPending, false))
        TransmitMsgProfibus();
}

void Zol_Terminal_QT::loadProfibusSetValues()
{
    // A fresh snapshot of the PB Terminal widgets replaces profibusSetValues as a whole.
    ProfibusSetValues values;
    values.s0Value = ui.H0_S0Spin->value();
    values.s0Negative = ui.H0_S0VorzeichenCheck->isChecked();
    values.s1Value = ui.H0_S1Spin->value();
    values.s1Negative = ui.H0_S1VorzeichenCheck->isChecked();
    values.casm3 = ui.H0_CASM3CheckBox->isChecked();
    values.bon = ui.H0_BONCheckBox->isChecked();
    values.bx = ui.H0_BXCheckBox->isChecked();
    values.b0 = ui.H0_B0CheckBox->isChecked();
    values.b1 = ui.H0_B1CheckBox->isChecked();
    values.b2 = ui.H0_B2CheckBox->isChecked();
    values.s0bMode = ui.H0_S0BSpinBox->value();
    values.s1bMode = ui.H0_S1BSpinBox->value();
    values.s0rRate = ui.H0_S0RSpinBox->value();
    values.s1rRate = ui.H0_S1RSpinBox->value();
    values.syncByte = ui.H0_SYNCSpinBox->value();
    profibusSetValues = values;
}

void Zol_Terminal_QT::updateProfibusInputText()
{
    // Shows profibusOutputText as it stands; nothing is rebuilt here.
    ui.H0_InputEdit->setText(profibusOutputText);
}

void Zol_Terminal_QT::H0_BONChanged(bool on)
{
    // Each PB Terminal change is mirrored onto the Profibus Tester page inside one batch that
    // sends.
    changeProfibusImage([&] { ui.H0_BONCheckBox_2->setChecked(on); }, true);
}

void Zol_Terminal_QT::H0_CASMChanged(bool on)
{
    changeProfibusImage([&] { ui.H0_CASM3CheckBox_2->setChecked(on); }, true);
}

void Zol_Terminal_QT::H0_XCMDChanged(bool on)
{
    changeProfibusImage([&] { ui.H0_BXCheckBox_2->setChecked(on); }, true);
}

void Zol_Terminal_QT::H0_X0Changed(bool on)
{
    mirrorProfibusOutput(0, on);
}

void Zol_Terminal_QT::H0_X1Changed(bool on)
{
    mirrorProfibusOutput(1, on);
}

void Zol_Terminal_QT::H0_X2Changed(bool on)
{
    mirrorProfibusOutput(2, on);
}

void Zol_Terminal_QT::mirrorProfibusOutput(int bit, bool on)
{
    // The bit indexes this array, so only 0 to 2 are valid.
    QCheckBox *const tester[] = {ui.H0_B0CheckBox_2, ui.H0_B1CheckBox_2, ui.H0_B2CheckBox_2};
    changeProfibusImage([&] { tester[bit]->setChecked(on); }, true);
}

void Zol_Terminal_QT::H0_SyncByteChanged(int value)
{
    changeProfibusImage([&] { ui.H0_SYNCSpinBox_2->setValue(value); }, true);
}

void Zol_Terminal_QT::H0_S0RChanged(int count)
{
    changeProfibusImage([&] { ui.PBRampUSpinBox->setValue(count); }, true);
}

void Zol_Terminal_QT::H0_S1RChanged(int count)
{
    changeProfibusImage([&] { ui.PBRampISpinBox->setValue(count); }, true);
}

void Zol_Terminal_QT::H0_S0BChanged(int mode)
{
    profibusRampModeChanged(0, mode);
}

void Zol_Terminal_QT::H0_S1BChanged(int mode)
{
    profibusRampModeChanged(1, mode);
}

QPushButton *Zol_Terminal_QT::profibusRampButton(int channel, int mode)
{
    QPushButton *const voltage[] = {ui.URamp0Button, ui.URamp1Button, ui.URamp2Button,
                                    ui.URamp3Button, ui.URamp4Button};
    QPushButton *const current[] = {ui.IRamp0Button, ui.IRamp1Button, ui.IRamp2Button,
                                    ui.IRamp3Button, ui.IRamp4Button};
    // Channel 0 picks the voltage buttons and any other channel the current ones; the mode must
    // lie in 0 to 4.
    return (channel == 0 ? voltage : current)[mode];
}

// A mode set on the PB Terminal page lights its button on the Profibus Tester page.
void Zol_Terminal_QT::profibusRampModeChanged(int channel, int mode)
{
    // Modes outside 1 to 4 light button 0: mode 7 selects URamp0Button on channel 0.
    QPushButton *button = profibusRampButton(channel, mode >= 1 && mode <= 4 ? mode : 0);
    // Emitting clicked runs whatever handles the button inside this batch, so its changes go out
    // with the one send asked for here.
    changeProfibusImage([&] { emit button->clicked(false); }, true);
}

void Zol_Terminal_QT::URamp0ButtonClicked() { selectProfibusRamp(0, 0); }
void Zol_Terminal_QT::URamp1ButtonClicked() { selectProfibusRamp(0, 1); }
void Zol_Terminal_QT::URamp2ButtonClicked() { selectProfibusRamp(0, 2); }
void Zol_Terminal_QT::URamp3ButtonClicked() { selectProfibusRamp(0, 3); }
void Zol_Terminal_QT::URamp4ButtonClicked() { selectProfibusRamp(0, 4); }
void Zol_Terminal_QT::IRamp0ButtonClicked() { selectProfibusRamp(1, 0); }
void Zol_Terminal_QT::IRamp1ButtonClicked() { selectProfibusRamp(1, 1); }
void Zol_Terminal_QT::IRamp2ButtonClicked() { selectProfibusRamp(1, 2); }
void Zol_Terminal_QT::IRamp3ButtonClicked() { selectProfibusRamp(1, 3); }
void Zol_Terminal_QT::IRamp4ButtonClicked() { selectProfibusRamp(1, 4); }

// The mode goes out through the behaviour spin box, so a click on the lit button sends
// nothing.
void Zol_Terminal_QT::selectProfibusRamp(int channel, int mode)
{
    changeProfibusImage(
        [&] {
            // All buttons of the channel go idle first, so only the chosen one stays lit.
            if (channel == 0)
                ResetURampButtonColors();
            else
                ResetIRampButtonColors();
            profibusRampButton(channel, mode)->setStyleSheet(QLatin1String(rampSelected));
            (channel == 0 ? ui.H0_S0BSpinBox : ui.H0_S1BSpinBox)->setValue(mode);
        },
        false);
}

void Zol_Terminal_QT::ResetURampButtonColors()
{
    for (int mode = 0; mode <= 4; ++mode)
        profibusRampButton(0, mode)->setStyleSheet(QLatin1String(rampIdle));
}

void Zol_Terminal_QT::ResetIRampButtonColors()
{
    for (int mode = 0; mode <= 4; ++mode)
        profibusRampButton(1, mode)->setStyleSheet(QLatin1String(rampIdle));
}

// The rise per second that a ramp count stands for.
void Zol_Terminal_QT::H0_RampSteilBerechnenU(int count)
{
    // The slider's top is the full scale for the count, and the result shows two decimals.
    ui.PB_Faktor1Edit->setText(
        QString::number(ProfibusCountScale::valueOf(count, ui.H0_S0Slider->upperBound()), 'f', 2));
}

void Zol_Terminal_QT::H0_RampSteilBerechnenI(int count)
{
    ui.PB_Faktor2Edit->setText(
        QString::number(ProfibusCountScale::valueOf(count, ui.H0_S1Slider->upperBound()), 'f', 2));
}

void Zol_Terminal_QT::H0_X0Toggled(bool on) { toggleProfibusOutput(0, on); }
void Zol_Terminal_QT::H0_X1Toggled(bool on) { toggleProfibusOutput(1, on); }
void Zol_Terminal_QT::H0_X2Toggled(bool on) { toggleProfibusOutput(2, on); }
void Zol_Terminal_QT::ToogleX0_PB() { endProfibusPulse(0); }
void Zol_Terminal_QT::ToogleX1_PB() { endProfibusPulse(1); }
void Zol_Terminal_QT::ToogleX2_PB() { endProfibusPulse(2); }

// In pulse mode every toggle, on and off, starts the end of a pulse.
void Zol_Terminal_QT::toggleProfibusOutput(int bit, bool on)
{
    QCheckBox *const terminal[] = {ui.H0_B0CheckBox, ui.H0_B1CheckBox, ui.H0_B2CheckBox};
    changeProfibusImage([&] { terminal[bit]->setChecked(on); }, true);
    // In pulse mode the bit is ended after profibusPulseMs; the timer holds the bit by value and
    // is dropped together with this window.
    if (ui.XSwitchPBCheckBox->isChecked())
        QTimer::singleShot(profibusPulseMs, this, [this, bit] { endProfibusPulse(bit); });
}

void Zol_Terminal_QT::endProfibusPulse(int bit)
{
    QCheckBox *const tester[] = {ui.H0_B0CheckBox_2, ui.H0_B1CheckBox_2, ui.H0_B2CheckBox_2};
    QCheckBox *const terminal[] = {ui.H0_B0CheckBox, ui.H0_B1CheckBox, ui.H0_B2CheckBox};
    // The tester box is cleared if it is set, then the terminal box takes its state, so the pulse
    // ends with the terminal box matching the tester.
    if (tester[bit]->isChecked())
        tester[bit]->setChecked(false);
    terminal[bit]->setChecked(tester[bit]->isChecked());
}

void Zol_Terminal_QT::H0_XSwitchToggled(bool pulse)
{
    // Only the label changes here; the mode itself is read from the box when a bit toggles.
    ui.XSwitchPBCheckBox->setText(pulse ? tr("X0-X1 Taster, ca. 1000 ms")
                                        : tr("X0-X1 Schalter"));
}

void Zol_Terminal_QT::H0_BONToggled_PB(bool)
{
    // An empty change still rebuilds the image; with send false, nothing goes out unless an
    // enclosing call asked for it.
    changeProfibusImage([] {}, false);
}

void Zol_Terminal_QT::H0_CASM3Toggled_PB(bool on)
{
    // Only the label changes, and then the image is rebuilt without sending.
    changeProfibusImage(
        [&] {
            ui.H0_CASM3CheckBox_2->setText(on ? tr("PROFIBUS TIMEOUT 500ms")
                                              : tr("PROFIBUS TIMEOUT 5 Sek."));
        },
        false);
}

void Zol_Terminal_QT::H0_BXToggled_PB(bool on)
{
    changeProfibusImage(
        [&] {
            ui.H0_BXCheckBox_2->setText(on ? tr("Polarity NEGATIV (X-CMD, >BX)")
                                           : tr("Polarity POSITIV (X-CMD, >BX)"));
        },
        false);
}

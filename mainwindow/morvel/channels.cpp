// Morvel tab: the four set-value channels (cathode S0 at #0; wehnelt S0, heater S1 and
// emission S2 at #1). A set value leaves only on the user's act: a released slider, a preset,
// Return or an arrow step in the spin box, Return in the line edit; answers and the syncs
// below move the widgets with their signals blocked.
#include "mainwindow/zol_terminal_qt.h"

#include "devicetabs/morvelchannel.h"
#include "link/usablenumber.h"

#include <QSignalBlocker>
#include <QSpinBox>
#include <qwt_slider.h>

#include <cmath>

namespace {
// Edit backgrounds: white for an accepted value, red for one that was refused.
const QString whiteEdit = QStringLiteral("QLineEdit { background: rgb(255, 255, 255); }");
const QString redEdit = QStringLiteral("QLineEdit { background: rgb(255, 0, 0); }");
} // namespace

// Maps a channel to its slider, spin box and line edit. Any id other than Cathode, Wehnelt or
// Heater falls to the emission widgets.
Zol_Terminal_QT::MorvelPanel Zol_Terminal_QT::morvelPanel(int channel) const
{
    switch (channel) {
    case MorvelChannel::Cathode:
        return {ui.MorvelSetAndMonitorCathodeSliderV, ui.MorvelSetAndMonitorCathodeV_SpinBox,
                ui.MorvelSetAndMonitorCathodeV_LineEdit};
    case MorvelChannel::Wehnelt:
        return {ui.MorvelSetAndMonitorWehneltSliderV, ui.MorvelSetAndMonitorWehneltV_SpinBox,
                ui.MorvelSetAndMonitorWehneltStatusSetVSetLineEdit};
    case MorvelChannel::Heater:
        return {ui.MorvelSetAndMonitorHeaterISlider, ui.MorvelSetAndMonitorHeaterI_SpinBox,
                ui.MorvelSetAndMonitorHeaterStatusSetISetLineEdit};
    default:
        return {ui.MorvelSetAndMonitorEmissionISlider, ui.MorvelSetAndMonitorEmissionI_SpinBox,
                ui.MorvelSetAndMonitorEmissionStatusSetISetLineEdit};
    }
}

// The cathode counts as percent while no range is known.
bool Zol_Terminal_QT::morvelPercentMode(int channel) const
{
    return ui.MorvelStatusDeviceUIsettingsSliderScalePercentageCheckBox->isChecked()
           || (channel == MorvelChannel::Cathode && morvelCathodeVRange == RangeNoValue);
}

// Syncs all three widgets from a fraction of full scale (0 to 1). The slider gets percent or
// display units, depending on morvelPercentMode; the spin box always gets percent; the edit gets
// display units.
void Zol_Terminal_QT::morvelSetWidgetsFromFraction(int channel, double fraction)
{
    const MorvelChannel scale(MorvelChannel::Id(channel), morvelCathodeVFullScale);
    const MorvelPanel panel = morvelPanel(channel);
    const double display = scale.displayOfFraction(fraction);
    {
        // Signals stay blocked only inside this scope, so these updates are not taken as user acts
        // and send nothing.
        const QSignalBlocker sliderBlock(panel.slider);
        const QSignalBlocker spinBlock(panel.spinBox);
        const QSignalBlocker editBlock(panel.edit);
        panel.slider->setValue(morvelPercentMode(channel) ? fraction * 100.0 : display);
        // The float narrowing keeps the ceiling from rounding up: 0.07 * 100.0 is just above 7 in
        // double, which would give 8, but as a float it is 7.0 and the ceiling gives 7.
        panel.spinBox->setValue(int(std::ceil(float(fraction * 100.0))));
        // Six significant digits, e.g. 1234.5678 is shown as "1234.57".
        panel.edit->setText(QString::number(display, 'g', 6));
    }
    panel.edit->setStyleSheet(whiteEdit);
}

void Zol_Terminal_QT::morvelSetWidgetsFromText(int channel, const QString &text)
{
    const MorvelChannel scale(MorvelChannel::Id(channel), morvelCathodeVFullScale);
    const MorvelPanel panel = morvelPanel(channel);
    const double value = text.toDouble();
    if (!UsableNumber::fitsScale(value)) {
        printErrorMessage(tr("Error: Value out of range: %1").arg(text.toHtmlEscaped()));
        return;
    }
    // Rounded up through float as in morvelSetWidgetsFromFraction. The same percent feeds the spin
    // box and, in percent mode, the slider.
    const int percent = int(std::ceil(float(scale.percentOfDisplay(value))));
    {
        const QSignalBlocker sliderBlock(panel.slider);
        const QSignalBlocker spinBlock(panel.spinBox);
        const QSignalBlocker editBlock(panel.edit);
        panel.slider->setValue(morvelPercentMode(channel) ? percent : value);
        panel.spinBox->setValue(percent);
        panel.edit->setText(text);
    }
    panel.edit->setStyleSheet(whiteEdit);
}

// A value beyond the channel's limit is never sent, whatever scale the slider has.
void Zol_Terminal_QT::morvelSliderMoved(int channel, double value)
{
    const MorvelChannel scale(MorvelChannel::Id(channel), morvelCathodeVFullScale);
    const bool percent = morvelPercentMode(channel);
    // Written as a negated <= so that a NaN value fails the test too and is refused.
    if (!(std::fabs(value) <= (percent ? 100.0 : scale.displayLimit()))) {
        morvelPanel(channel).edit->setStyleSheet(redEdit);
        return;
    }
    QString wireText;
    if (percent) {
        // In percent mode a slider value of 25 becomes fraction 0.25, and the wire text is built
        // from that fraction. Otherwise the value is already in display units and converted
        // directly.
        const float fraction = float(value) * 0.01f;
        wireText = scale.wireTextOfFraction(fraction);
        morvelSetWidgetsFromFraction(channel, fraction);
    } else {
        wireText = scale.wireTextOfDisplay(value);
        morvelSetWidgetsFromText(channel, QString::number(value, 'g', 6));
    }
    // Widgets are synced before the send; the value was range-checked above.
    morvelSend(scale.address(), scale.setRegister(), wireText);
}

// A preset sends first and then syncs, with no limit check. The fractions come only from the fixed
// macro values 0 to 1.
void Zol_Terminal_QT::morvelPreset(int channel, float fraction)
{
    const MorvelChannel scale(MorvelChannel::Id(channel), morvelCathodeVFullScale);
    morvelSend(scale.address(), scale.setRegister(), scale.wireTextOfFraction(fraction));
    morvelSetWidgetsFromFraction(channel, fraction);
}

void Zol_Terminal_QT::morvelSpinBoxChanged(int channel, const QString &text)
{
    const MorvelChannel scale(MorvelChannel::Id(channel), morvelCathodeVFullScale);
    // The last character is cut off as the spin box suffix before parsing, so "42" followed by
    // that suffix gives fraction 0.42.
    const float fraction = text.left(text.size() - 1).toFloat() * 0.01f;
    morvelSend(scale.address(), scale.setRegister(), scale.wireTextOfFraction(fraction));
    morvelSetWidgetsFromFraction(channel, fraction);
}

// Only a number within the channel's limit goes out; anything else turns the edit red.
void Zol_Terminal_QT::morvelLineEditReturned(int channel)
{
    const MorvelChannel scale(MorvelChannel::Id(channel), morvelCathodeVFullScale);
    QLineEdit *edit = morvelPanel(channel).edit;
    const QString text = edit->text().trimmed();
    bool ok = false;
    const double value = text.toDouble(&ok);
    // A parse failure or a value outside the channel limit only turns the edit red; the widgets
    // and the device are left alone.
    if (!ok || !checkValueInRange(scale.displayLimit(), value, edit)) {
        edit->setStyleSheet(redEdit);
        return;
    }
    // Only emission is converted from display units to wire units; the other channels send the
    // trimmed text exactly as typed.
    const QString wireText
        = channel == MorvelChannel::Emission ? scale.wireTextOfDisplay(value) : text;
    morvelSend(scale.address(), scale.setRegister(), wireText);
    morvelSetWidgetsFromText(channel, text);
}

// Per-channel slider slots; each forwards the released value to morvelSliderMoved.
void Zol_Terminal_QT::setCathodeSliderVValue(double value)
{
    morvelSliderMoved(MorvelChannel::Cathode, value);
}
void Zol_Terminal_QT::setWehneltSliderVValue(double value)
{
    morvelSliderMoved(MorvelChannel::Wehnelt, value);
}
void Zol_Terminal_QT::setHeaterSliderIValue(double value)
{
    morvelSliderMoved(MorvelChannel::Heater, value);
}
void Zol_Terminal_QT::setEmissionSliderIValue(double value)
{
    morvelSliderMoved(MorvelChannel::Emission, value);
}

// Defines seven preset slots per channel: 100, 50, 20, 10, 1, 0.1 and 0 percent. For example, the
// suffix 01 sends fraction 0.001.
#define MORVEL_PRESETS(Name, Channel)                                                              \
    void Zol_Terminal_QT::set##Name##100()                                                         \
    {                                                                                              \
        morvelPreset(MorvelChannel::Channel, 1.0f);                                                \
    }                                                                                              \
    void Zol_Terminal_QT::set##Name##50()                                                          \
    {                                                                                              \
        morvelPreset(MorvelChannel::Channel, 0.5f);                                                \
    }                                                                                              \
    void Zol_Terminal_QT::set##Name##20()                                                          \
    {                                                                                              \
        morvelPreset(MorvelChannel::Channel, 0.2f);                                                \
    }                                                                                              \
    void Zol_Terminal_QT::set##Name##10()                                                          \
    {                                                                                              \
        morvelPreset(MorvelChannel::Channel, 0.1f);                                                \
    }                                                                                              \
    void Zol_Terminal_QT::set##Name##1()                                                           \
    {                                                                                              \
        morvelPreset(MorvelChannel::Channel, 0.01f);                                               \
    }                                                                                              \
    void Zol_Terminal_QT::set##Name##01()                                                          \
    {                                                                                              \
        morvelPreset(MorvelChannel::Channel, 0.001f);                                              \
    }                                                                                              \
    void Zol_Terminal_QT::set##Name##0()                                                           \
    {                                                                                              \
        morvelPreset(MorvelChannel::Channel, 0.0f);                                                \
    }
// Four expansions give 28 preset slots, one set per channel.
MORVEL_PRESETS(CathodeV, Cathode)
MORVEL_PRESETS(WehneltV, Wehnelt)
MORVEL_PRESETS(HeaterI, Heater)
MORVEL_PRESETS(EmissionI, Emission)
#undef MORVEL_PRESETS

void Zol_Terminal_QT::setCathodeVFromSpinBox(const QString &text)
{
    morvelSpinBoxChanged(MorvelChannel::Cathode, text);
}
void Zol_Terminal_QT::setWehneltVFromSpinBox(const QString &text)
{
    morvelSpinBoxChanged(MorvelChannel::Wehnelt, text);
}
void Zol_Terminal_QT::setHeaterIFromSpinBox(const QString &text)
{
    morvelSpinBoxChanged(MorvelChannel::Heater, text);
}
void Zol_Terminal_QT::setEmissionIFromSpinBox(const QString &text)
{
    morvelSpinBoxChanged(MorvelChannel::Emission, text);
}

void Zol_Terminal_QT::setCathodeVFromLineEdit()
{
    morvelLineEditReturned(MorvelChannel::Cathode);
}
void Zol_Terminal_QT::setWehneltVFromLineEdit()
{
    morvelLineEditReturned(MorvelChannel::Wehnelt);
}
void Zol_Terminal_QT::setHeaterIFromLineEdit()
{
    morvelLineEditReturned(MorvelChannel::Heater);
}
void Zol_Terminal_QT::setEmissionIFromLineEdit()
{
    morvelLineEditReturned(MorvelChannel::Emission);
}

// Per-channel entry points to the shared sync routines; they only move widgets and never send.
void Zol_Terminal_QT::cathodeSetWidgetsFromFraction(double f)
{
    morvelSetWidgetsFromFraction(MorvelChannel::Cathode, f);
}
void Zol_Terminal_QT::wehneltSetWidgetsFromFraction(double f)
{
    morvelSetWidgetsFromFraction(MorvelChannel::Wehnelt, f);
}
void Zol_Terminal_QT::heaterSetWidgetsFromFraction(double f)
{
    morvelSetWidgetsFromFraction(MorvelChannel::Heater, f);
}
void Zol_Terminal_QT::emissionSetWidgetsFromFraction(double f)
{
    morvelSetWidgetsFromFraction(MorvelChannel::Emission, f);
}
void Zol_Terminal_QT::cathodeSetWidgetsFromText(const QString &t)
{
    morvelSetWidgetsFromText(MorvelChannel::Cathode, t);
}
void Zol_Terminal_QT::wehneltSetWidgetsFromText(const QString &t)
{
    morvelSetWidgetsFromText(MorvelChannel::Wehnelt, t);
}
void Zol_Terminal_QT::heaterSetWidgetsFromText(const QString &t)
{
    morvelSetWidgetsFromText(MorvelChannel::Heater, t);
}
void Zol_Terminal_QT::emissionSetWidgetsFromText(const QString &t)
{
    morvelSetWidgetsFromText(MorvelChannel::Emission, t);
}

// An emission answer in amperes; beyond the channel's limit only the edit turns red.
void Zol_Terminal_QT::emissionCheckAndSetWidgets(const QString &text)
{
    const MorvelChannel scale(MorvelChannel::Emission, morvelCathodeVFullScale);
    // Converts the wire value to display units with the channel factor before the limit test. The
    // refused case leaves the slider and spin box where they were.
    const double display = text.toDouble() * scale.displayPerWireUnit();
    QLineEdit *edit = ui.MorvelSetAndMonitorEmissionStatusSetISetLineEdit;
    if (std::fabs(display) > scale.displayLimit()) {
        edit->setStyleSheet(redEdit);
        return;
    }
    edit->setStyleSheet(whiteEdit);
    // Reformatted to six significant digits, then parsed again and checked by fitsScale inside
    // morvelSetWidgetsFromText.
    emissionSetWidgetsFromText(QString::number(display, 'g', 6));
}

// Output on/off switches. Wehnelt and heater share address 1 and are told apart by the register
// name, BON versus BON1.
void Zol_Terminal_QT::toggleCathodeBON(bool on)
{
    morvelSend(0, QStringLiteral("BON"), on ? "1" : "0");
}
void Zol_Terminal_QT::toggleWehneltBON(bool on)
{
    morvelSend(1, QStringLiteral("BON"), on ? "1" : "0");
}
void Zol_Terminal_QT::toggleHeaterBON(bool on)
{
    morvelSend(1, QStringLiteral("BON1"), on ? "1" : "0");
}

// Gradient toggles: the cathode writes S0R at #0, and the other three write S0R, S1R or S2R at #1.
void Zol_Terminal_QT::toggleCathodeRampGradient(bool on)
{
    toggleLineEditOrLabel(ui.MorvelSetAndMonitorCathodeRampGradientLabelValue,
                          ui.MorvelSetAndMonitorCathodeRampGradientValueLineEdit,
                          ui.MorvelSetAndMonitorCathodeRampGradientButton, tr("Gradient"), 0,
                          QStringLiteral("S0R"), on);
}

void Zol_Terminal_QT::toggleWehneltRampGradient(bool on)
{
    toggleLineEditOrLabel(ui.MorvelSetAndMonitorWehneltRampGradientLabelValue,
                          ui.MorvelSetAndMonitorWehneltRampGradientValueLineEdit,
                          ui.MorvelSetAndMonitorWehneltRampGradientButton, tr("Gradient"), 1,
                          QStringLiteral("S0R"), on);
}

void Zol_Terminal_QT::toggleHeaterRampGradient(bool on)
{
    toggleLineEditOrLabel(ui.MorvelSetAndMonitorHeaterRampGradientLabelValue,
                          ui.MorvelSetAndMonitorHeaterRampGradientValueLineEdit_2,
                          ui.MorvelSetAndMonitorHeaterRampGradientButton_2, tr("Gradient"), 1,
                          QStringLiteral("S1R"), on);
}

void Zol_Terminal_QT::toggleEmissionRampGradient(bool on)
{
    toggleLineEditOrLabel(ui.MorvelSetAndMonitorEmissionRampGradientLabelValue,
                          ui.MorvelSetAndMonitorEmissionRampGradientValueLineEdit,
                          ui.MorvelSetAndMonitorEmissionRampGradientButton, tr("Gradient"), 1,
                          QStringLiteral("S2R"), on);
}

// Checked: the edit replaces the label for typing; released: the label returns and a typed
// number goes out.
void Zol_Terminal_QT::toggleLineEditOrLabel(QLabel *label, QLineEdit *edit, QPushButton *button,
                                            const QString &buttonText, int address,
                                            const QString &registerName, bool on)
{
    showEditInsteadOfLabel(label, edit, button, buttonText, on);
    if (on)
        return;
    // The parse only checks that the text is a number. The typed text is sent as it stands, and a
    // non-numeric or empty entry sends nothing and is not marked.
    const QString text = edit->text().trimmed();
    bool ok = false;
    text.toDouble(&ok);
    if (ok)
        morvelSend(address, registerName, text);
}

// The ramp behavior text is forwarded without any check, to the same address and register pattern
// as the gradients.
void Zol_Terminal_QT::sendCathodeRampBehavior(const QString &text)
{
    morvelSend(0, QStringLiteral("S0B"), text);
}
void Zol_Terminal_QT::sendWehneltRampBehavior(const QString &text)
{
    morvelSend(1, QStringLiteral("S0B"), text);
}
void Zol_Terminal_QT::sendHeaterRampBehavior(const QString &text)
{
    morvelSend(1, QStringLiteral("S1B"), text);
}
void Zol_Terminal_QT::sendEmissionRampBehavior(const QString &text)
{
    morvelSend(1, QStringLiteral("S2B"), text);
}

// Sends KMIO 1 or 0 to the cathode, then relabels the button to match.
void Zol_Terminal_QT::onCathode_uFlashoverToggle(bool on)
{
    morvelSend(0, QStringLiteral("KMIO"), on ? QStringLiteral("1") : QStringLiteral("0"));
    onCathode_uFlashoverToggleButtonText(on);
}

void Zol_Terminal_QT::onCathode_uFlashoverReset()
{
    // Writes "FF" to the same KMIO register as the on/off toggle.
    morvelSend(0, QStringLiteral("KMIO"), QStringLiteral("FF"));
}

void Zol_Terminal_QT::onCathode_uFlashoverToggleButtonText(bool on)
{
    ui.MorvelSetAndMonitorCathodeOtherMicroFlashoverON_OFFButton->setText(
        QStringLiteral("KMI %1").arg(on ? QStringLiteral("ON") : QStringLiteral("OFF")));
}

// Every slider carries its channel's scale; the cathode runs in percent while no range is
// known, as its presets and spin box do.
void Zol_Terminal_QT::setSliderScaleAll(bool percent)
{
    // Built with a full scale of 0; only its display limit is read here.
    const MorvelChannel emission(MorvelChannel::Emission, 0);
    const bool cathodePercent = percent || morvelCathodeVRange == RangeNoValue;
    setupSliderScale(ui.MorvelSetAndMonitorCathodeSliderV, 0,
                     cathodePercent ? 100 : morvelCathodeVFullScale);
    // Heater and wehnelt take their slider maxima from morvelHeaterINominal and morvelWehneltVMax
    // rather than from a MorvelChannel.
    setupSliderScale(ui.MorvelSetAndMonitorHeaterISlider, 0, percent ? 100 : morvelHeaterINominal);
    setupSliderScale(ui.MorvelSetAndMonitorWehneltSliderV, 0, percent ? 100 : morvelWehneltVMax);
    setupSliderScale(ui.MorvelSetAndMonitorEmissionISlider, 0,
                     percent ? 100 : emission.displayLimit());
}

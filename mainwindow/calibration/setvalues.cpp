// The calibration page's two set-value panels S0 and S1: a set command goes out only on the
// user's act (Return in the entry, a button, a released slider), once.
#include "mainwindow/zol_terminal_qt.h"

#include "calibration/calmananswer.h"
#include "link/usablenumber.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <qwt_slider.h>

namespace {

// Restored each time a slider value is sent, which clears an earlier refusal mark.
const char *const whiteEntry = "QLineEdit { background: rgb(255, 255, 255); }";
// Marks a negative value typed while the panel is unipolar.
const char *const redEntry = "QLineEdit { background: rgb(255, 0, 0); }";

} // namespace

// Channel 0 yields S0's widgets and every other channel yields S1's, so callers pass only 0 or 1.
Zol_Terminal_QT::SetValuePanel Zol_Terminal_QT::setValuePanel(int channel)
{
    if (channel == 0)
        return {ui.s0_Edit, ui.s0_actEdit, ui.s0_AutoActEdit, ui.cs0t_read_Edit, ui.s0_USlider,
                ui.s0_unipolarCheckBox, ui.UniPolar0Label};
    return {ui.s1_Edit, ui.s1_actEdit, ui.s1_AutoActEdit, ui.cs1t_read_Edit, ui.s1_ISlider,
            ui.s1_unipolarCheckBox, ui.UniPolar1Label};
}

// The sliders themselves are connected only once a nominal value has set their range.
void Zol_Terminal_QT::connectSetValuePanels()
{
    // Return in either entry applies the typed value for that channel.
    watchReturnKey(ui.s0_actEdit, [this] { SetS0(); });
    watchReturnKey(ui.s1_actEdit, [this] { SetS1(); });
    watchSlider(ui.s0_USlider);
    watchSlider(ui.s1_ISlider);
    const std::pair<QPushButton *, void (Zol_Terminal_QT::*)()> buttons[] = {
        {ui.S0_p0Button, &Zol_Terminal_QT::SetS0_00},
        {ui.S0_p01Button, &Zol_Terminal_QT::SetS0_p01},
        {ui.S0_p1Button, &Zol_Terminal_QT::SetS0_p1},
        {ui.S0_p10Button, &Zol_Terminal_QT::SetS0_p10},
        {ui.S0_p50Button, &Zol_Terminal_QT::SetS0_p50},
        {ui.S0_p100Button, &Zol_Terminal_QT::SetS0_p100},
        {ui.S0_m01Button, &Zol_Terminal_QT::SetS0_m01},
        {ui.S0_m1Button, &Zol_Terminal_QT::SetS0_m1},
        {ui.S0_m10Button, &Zol_Terminal_QT::SetS0_m10},
        {ui.S0_m50Button, &Zol_Terminal_QT::SetS0_m50},
        {ui.S0_m100Button, &Zol_Terminal_QT::SetS0_m100},
        {ui.S0_pUserSetButton, &Zol_Terminal_QT::SetS0_User},
        {ui.S1_p0Button, &Zol_Terminal_QT::SetS1_00},
        {ui.S1_p01Button, &Zol_Terminal_QT::SetS1_p01},
        {ui.S1_p1Button, &Zol_Terminal_QT::SetS1_p1},
        {ui.S1_p10Button, &Zol_Terminal_QT::SetS1_p10},
        {ui.S1_p50Button, &Zol_Terminal_QT::SetS1_p50},
        {ui.S1_p100Button, &Zol_Terminal_QT::SetS1_p100},
        {ui.S1_m01Button, &Zol_Terminal_QT::SetS1_m01},
        {ui.S1_m1Button, &Zol_Terminal_QT::SetS1_m1},
        {ui.S1_m10Button, &Zol_Terminal_QT::SetS1_m10},
        {ui.S1_m50Button, &Zol_Terminal_QT::SetS1_m50},
        {ui.S1_m100Button, &Zol_Terminal_QT::SetS1_m100},
        {ui.S1_pUserSetButton, &Zol_Terminal_QT::SetS1_User},
    };
    for (const auto &row : buttons)
        connect(row.first, &QPushButton::clicked, this, row.second);
    connect(ui.s0_unipolarCheckBox, &QCheckBox::toggled, this, &Zol_Terminal_QT::SetS0_Unipolar);
    connect(ui.s1_unipolarCheckBox, &QCheckBox::toggled, this, &Zol_Terminal_QT::SetS1_Unipolar);
}

// Qt::UniqueConnection makes repeated calls harmless. A second connection would make each slider
// change send its command twice.
void Zol_Terminal_QT::connectSetValueSliders()
{
    connect(ui.s0_USlider, &QwtSlider::valueChanged, this, &Zol_Terminal_QT::SetS0_Slider,
            Qt::UniqueConnection);
    connect(ui.s1_ISlider, &QwtSlider::valueChanged, this, &Zol_Terminal_QT::SetS1_Slider,
            Qt::UniqueConnection);
}

void Zol_Terminal_QT::SetS0() { applyTypedValue(0); }
void Zol_Terminal_QT::SetS1() { applyTypedValue(1); }

// A negative value in the unipolar range is refused: the slider would clamp it and send 0,
// a value the user did not type.
void Zol_Terminal_QT::applyTypedValue(int channel)
{
    const SetValuePanel panel = setValuePanel(channel);
    // A decimal comma is accepted: "1,5" is read as 1.5, and the dotted text is written back
    // before the slider moves.
    const QString text = panel.valueEdit->text().replace(QLatin1Char(','), QLatin1Char('.'));
    const double value = CalManAnswer::numberReading(text);
    const double nominal = CalManAnswer::numberReading(panel.nominalEdit->text());
    if (!checkValueInRange(nominal, value, panel.valueEdit))
        return;
    // A checked box means bipolar, matching the parameter name in SetS0_Unipolar. Only unipolar
    // panels refuse negatives.
    if (value < 0 && !panel.bipolarBox->isChecked()) {
        panel.valueEdit->setStyleSheet(QLatin1String(redEntry));
        return;
    }
    panel.valueEdit->setText(text);
    // The command goes out only through the slider's valueChanged, so before
    // connectSetValueSliders has run, moving the slider sends nothing.
    moveSetValueSlider(channel, value);
}

// A slider already at the target reports the value itself, so the command goes out again.
void Zol_Terminal_QT::moveSetValueSlider(int channel, double target)
{
    QwtSlider *slider = setValuePanel(channel).slider;
    // The comparison is exact, and it decides between sending through setValue and emitting the
    // signal directly.
    if (slider->value() == target)
        emit slider->valueChanged(target);
    else
        slider->setValue(target);
}

void Zol_Terminal_QT::SetS0_Slider(double dNewValue) { sendSliderValue(0, dNewValue); }
void Zol_Terminal_QT::SetS1_Slider(double dNewValue) { sendSliderValue(1, dNewValue); }

// Every value change that reaches a connected slider sends exactly one command.
void Zol_Terminal_QT::sendSliderValue(int channel, double value)
{
    // Both entries show the same formatted value. The register entry names the command, and the
    // address spin box and address mode choose the prefix.
    const SetValuePanel panel = setValuePanel(channel);
    panel.sliderValueEdit->setText(CalManAnswer::shownSetValue(value));
    panel.valueEdit->setText(CalManAnswer::shownSetValue(value));
    panel.valueEdit->setStyleSheet(QLatin1String(whiteEntry));
    const QString command = CalManAnswer::setValueCommand(panel.registerEdit->text(), value);
    TransmitMsg(CCalMan::prefixAddress(ui.calmanAddrSpinBox->value(), calMan.addressMode, command));
}

void Zol_Terminal_QT::applyPresetFactor(int channel, double factor)
{
    // The target scales the nominal value read from its field: with a nominal of 10, the -50 %
    // button asks for -5.
    const double nominal = CalManAnswer::numberReading(setValuePanel(channel).nominalEdit->text());
    moveSetValueSlider(channel, nominal * factor);
}

void Zol_Terminal_QT::SetS0_00() { moveSetValueSlider(0, 0.0); }
void Zol_Terminal_QT::SetS0_p01() { applyPresetFactor(0, 0.001); }
void Zol_Terminal_QT::SetS0_p1() { applyPresetFactor(0, 0.01); }
void Zol_Terminal_QT::SetS0_p10() { applyPresetFactor(0, 0.1); }
void Zol_Terminal_QT::SetS0_p50() { applyPresetFactor(0, 0.5); }
void Zol_Terminal_QT::SetS0_p100() { applyPresetFactor(0, 1.0); }
void Zol_Terminal_QT::SetS0_m01() { applyPresetFactor(0, -0.001); }
void Zol_Terminal_QT::SetS0_m1() { applyPresetFactor(0, -0.01); }
void Zol_Terminal_QT::SetS0_m10() { applyPresetFactor(0, -0.1); }
void Zol_Terminal_QT::SetS0_m50() { applyPresetFactor(0, -0.5); }
void Zol_Terminal_QT::SetS0_m100() { applyPresetFactor(0, -1.0); }
void Zol_Terminal_QT::SetS1_00() { moveSetValueSlider(1, 0.0); }
void Zol_Terminal_QT::SetS1_p01() { applyPresetFactor(1, 0.001); }
void Zol_Terminal_QT::SetS1_p1() { applyPresetFactor(1, 0.01); }
void Zol_Terminal_QT::SetS1_p10() { applyPresetFactor(1, 0.1); }
void Zol_Terminal_QT::SetS1_p50() { applyPresetFactor(1, 0.5); }
void Zol_Terminal_QT::SetS1_p100() { applyPresetFactor(1, 1.0); }
void Zol_Terminal_QT::SetS1_m01() { applyPresetFactor(1, -0.001); }
void Zol_Terminal_QT::SetS1_m1() { applyPresetFactor(1, -0.01); }
void Zol_Terminal_QT::SetS1_m10() { applyPresetFactor(1, -0.1); }
void Zol_Terminal_QT::SetS1_m50() { applyPresetFactor(1, -0.5); }
void Zol_Terminal_QT::SetS1_m100() { applyPresetFactor(1, -1.0); }

// The percentage is taken in single precision, as the device's own panels do.
void Zol_Terminal_QT::SetS0_User()
{
    // The factor is a single-precision product widened to double, so a target may differ from
    // nominal times the exact percentage in its last digits.
    applyPresetFactor(0, double(float(ui.S0_pUserSetSpinBox->value()) * 0.01f));
}

void Zol_Terminal_QT::SetS1_User()
{
    applyPresetFactor(1, double(float(ui.S1_pUserSetSpinBox->value()) * 0.01f));
}

void Zol_Terminal_QT::SetS0_Unipolar(bool bipolar) { applyRangeSwitch(0, bipolar); }
void Zol_Terminal_QT::SetS1_Unipolar(bool bipolar) { applyRangeSwitch(1, bipolar); }

// The slider reports its value on every new scale; only a value that the new scale moves is
// sent, so switching the range does not repeat an unchanged set value.
void Zol_Terminal_QT::applyRangeSwitch(int channel, bool bipolar)
{
    const SetValuePanel panel = setValuePanel(channel);
    const double nominal = CalManAnswer::numberReading(panel.nominalEdit->text());
    // A nominal value that does not fit a scale changes nothing, not even the range label.
    if (!UsableNumber::fitsScale(nominal))
        return;
    const double before = panel.slider->value();
    {
        // The blocker hides the signal that setScale may emit, so only the comparison below
        // decides whether a command is sent.
        const QSignalBlocker block(panel.slider);
        panel.slider->setScale(bipolar ? -nominal : 0.0, nominal);
    }
    panel.rangeLabel->setText(bipolar ? tr("bipolar") : tr("unipolar"));
    // For example, if a value of -5 is moved by the new 0 to 10 scale, the new value is sent; a
    // value the scale leaves alone sends nothing.
    if (panel.slider->value() != before)
        emit panel.slider->valueChanged(panel.slider->value());
}

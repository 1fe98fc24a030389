// The hex frame tester's set values: sliders in the device's units, counts and ramp counts
// of the frame, the value edits, presets and the full scales that span the sliders.
#include "mainwindow/zol_terminal_qt.h"

#include "devicetabs/profibuscountscale.h"
#include "link/usablenumber.h"

#include <QSignalBlocker>
#include <qwt_slider.h>

namespace {

// The presets give the value edit this style: a plain white background.
const char *const whiteEdit = "QLineEdit { background: rgb(255, 255, 255); }";

// Width of the slider's scale; after a rescale the lower bound is 0, so this equals the full
// scale.
double span(const QwtSlider *slider)
{
    return slider->upperBound() - slider->lowerBound();
}

} // namespace

// Bundles the widgets of one channel; channel 0 gets the S0 set, and any other number gets the S1
// set.
Zol_Terminal_QT::HexTesterChannel Zol_Terminal_QT::hexTesterChannel(int channel)
{
    if (channel == 0)
        return {ui.htS0Slider,    ui.htH0S0Spin,     ui.htS0ValueLabel,
                ui.htSetS0Value,  ui.htH0S0RSpinBox, ui.htRamp0TypValDblSpinBox};
    return {ui.htS1Slider,    ui.htH0S1Spin,     ui.htS1ValueLabel,
            ui.htSetS1Value,  ui.htH0S1RSpinBox, ui.htRamp1TypValDblSpinBox};
}

// The slots of both channels forward to shared helpers with their channel number.
void Zol_Terminal_QT::htH0S0SpinChanged(int count) { hexTesterCountToSlider(0, count); }
void Zol_Terminal_QT::htH0S1SpinChanged(int count) { hexTesterCountToSlider(1, count); }
void Zol_Terminal_QT::htS0SliderValueChanged(double value) { hexTesterSliderToCount(0, value); }
void Zol_Terminal_QT::htS1SliderValueChanged(double value) { hexTesterSliderToCount(1, value); }
void Zol_Terminal_QT::htH0S0RSpinBoxChanged(int count) { hexTesterRampCountToValue(0, count); }
void Zol_Terminal_QT::htH0S1RSpinBoxChanged(int count) { hexTesterRampCountToValue(1, count); }
void Zol_Terminal_QT::htRamp0TypValDblSpinBoxChanged(double value)
{
    hexTesterRampValueToCount(0, value);
}
void Zol_Terminal_QT::htRamp1TypValDblSpinBoxChanged(double value)
{
    hexTesterRampValueToCount(1, value);
}
void Zol_Terminal_QT::htSetS0EditSlider() { hexTesterEditToSlider(0); }
void Zol_Terminal_QT::htSetS1EditSlider() { hexTesterEditToSlider(1); }

// The slider settles on the value the count stands for.
void Zol_Terminal_QT::hexTesterCountToSlider(int channel, int count)
{
    const HexTesterChannel c = hexTesterChannel(channel);
    const double value = ProfibusCountScale::valueOf(count, span(c.slider));
    changeHexTesterFrame([&] {
        {
            // Blocked so the slider's own valueChanged does not run hexTesterSliderToCount and
            // write a count back into the spin that is changing.
            const QSignalBlocker blocker(c.slider);
            c.slider->setValue(value);
        }
        c.valueLabel->setText(QString::number(value, 'f', 8));
    });
}

void Zol_Terminal_QT::hexTesterSliderToCount(int channel, double value)
{
    const HexTesterChannel c = hexTesterChannel(channel);
    // The count spin is not blocked: its change runs hexTesterCountToSlider nested in this change,
    // and the depth counter builds the frame only once, at the end. The label then keeps the
    // slider's value as it was moved.
    changeHexTesterFrame([&] {
        c.countSpin->setValue(ProfibusCountScale::countOf(value, c.slider->upperBound()));
        c.valueLabel->setText(QString::number(value, 'f', 8));
    });
}

// The ramp count is the frame's field; its value in units only shows it.
void Zol_Terminal_QT::hexTesterRampCountToValue(int channel, int count)
{
    const HexTesterChannel c = hexTesterChannel(channel);
    changeHexTesterFrame([&] {
        // Blocked so the shown value does not run hexTesterRampValueToCount and round the count it
        // came from.
        const QSignalBlocker blocker(c.rampValueSpin);
        c.rampValueSpin->setValue(ProfibusCountScale::valueOf(count, span(c.slider)));
    });
}

void Zol_Terminal_QT::hexTesterRampValueToCount(int channel, double value)
{
    const HexTesterChannel c = hexTesterChannel(channel);
    changeHexTesterFrame([&] {
        // Blocked so the typed value stays as typed instead of being recomputed from the count;
        // the frame still takes the new count.
        const QSignalBlocker blocker(c.rampSpin);
        c.rampSpin->setValue(ProfibusCountScale::countOf(value, c.slider->upperBound()));
    });
}

void Zol_Terminal_QT::hexTesterEditToSlider(int channel)
{
    const HexTesterChannel c = hexTesterChannel(channel);
    // Text that does not parse reads as 0. Only a value the range check accepts moves the slider,
    // whose valueChanged then sets the count and the frame.
    const double value = c.valueEdit->text().toDouble();
    if (checkValueInRange(c.slider->upperBound(), value, c.valueEdit))
        c.slider->setValue(value);
}

void Zol_Terminal_QT::htRescaleSetValuesSlider()
{
    // Text in the full-scale edits that does not parse reads as 0 and faces the same check as any
    // other full scale.
    rescaleHexTesterSlider(0, ui.htCS0TEdit->text().toDouble());
    rescaleHexTesterSlider(1, ui.htCS1TEdit->text().toDouble());
}

// A new full scale sends nothing: the counts stay, slider and ramp value show them anew. A
// full scale no slider can carry (typed or from the settings file) changes nothing.
void Zol_Terminal_QT::rescaleHexTesterSlider(int channel, double fullScale)
{
    if (!UsableNumber::fitsScale(fullScale)) {
        printErrorMessage(tr("Error: Nominal value out of range: %1").arg(fullScale));
        return;
    }
    const HexTesterChannel c = hexTesterChannel(channel);
    {
        // Without the blockers, the slider's move to the new scale would run
        // hexTesterSliderToCount and rewrite the count. A lower ramp maximum could also clamp the
        // ramp value and rewrite the ramp count.
        const QSignalBlocker sliderBlocker(c.slider);
        const QSignalBlocker rampBlocker(c.rampValueSpin);
        // Major ticks fall every tenth of the range: a full scale of 60 gives ticks every 6.
        c.slider->setScaleStepSize(0.1 * fullScale);
        c.slider->setScale(0, fullScale);
        c.slider->setStepAlignment(false);
        c.rampValueSpin->setMaximum(fullScale);
        // The value is recomputed from the kept count on the new span, not carried over from the
        // old scale.
        const double value = ProfibusCountScale::valueOf(c.countSpin->value(), span(c.slider));
        c.slider->setValue(value);
        c.valueLabel->setText(QString::number(value, 'f', 8));
        c.rampValueSpin->setValue(ProfibusCountScale::valueOf(c.rampSpin->value(), span(c.slider)));
    }
}

void Zol_Terminal_QT::htSetSliderValue(QwtSlider *slider, float factor)
{
    // The factor is a fraction of the span above the lower bound: a scale of 0..60 with 0.5 gives
    // 30. The slider is not blocked, so the count and the frame follow.
    slider->setValue(slider->lowerBound() + span(slider) * factor);
}

void Zol_Terminal_QT::presetHexTesterSlider(int channel, float factor)
{
    const HexTesterChannel c = hexTesterChannel(channel);
    htSetSliderValue(c.slider, factor);
    c.valueEdit->setStyleSheet(QLatin1String(whiteEdit));
}

// Preset factors for each channel: 0, 0.1 %, 1 %, 10 %, 50 % and 100 % of the span.
void Zol_Terminal_QT::htSetS0Values0Slider() { presetHexTesterSlider(0, 0.0f); }
void Zol_Terminal_QT::htSetS0Values01Slider() { presetHexTesterSlider(0, 0.001f); }
void Zol_Terminal_QT::htSetS0Values1Slider() { presetHexTesterSlider(0, 0.01f); }
void Zol_Terminal_QT::htSetS0Values10Slider() { presetHexTesterSlider(0, 0.1f); }
void Zol_Terminal_QT::htSetS0Values50Slider() { presetHexTesterSlider(0, 0.5f); }
void Zol_Terminal_QT::htSetS0Values100Slider() { presetHexTesterSlider(0, 1.0f); }
void Zol_Terminal_QT::htSetS1Values0Slider() { presetHexTesterSlider(1, 0.0f); }
void Zol_Terminal_QT::htSetS1Values01Slider() { presetHexTesterSlider(1, 0.001f); }
void Zol_Terminal_QT::htSetS1Values1Slider() { presetHexTesterSlider(1, 0.01f); }
void Zol_Terminal_QT::htSetS1Values10Slider() { presetHexTesterSlider(1, 0.1f); }
void Zol_Terminal_QT::htSetS1Values50Slider() { presetHexTesterSlider(1, 0.5f); }
void Zol_Terminal_QT::htSetS1Values100Slider() { presetHexTesterSlider(1, 1.0f); }

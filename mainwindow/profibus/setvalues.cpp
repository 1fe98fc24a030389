// The PROFIBUS tester's set values: sliders in volts and amperes on the Profibus Tester
// sub-page, counts and sign boxes on the PB Terminal sub-page, presets, the unipolar and
// bipolar ranges and the page switch that brings both sub-pages into line.
#include "mainwindow/zol_terminal_qt.h"

#include "devicetabs/profibuscountscale.h"

#include <QSignalBlocker>
#include <qwt_dial.h>
#include <qwt_slider.h>

#include <cmath>

namespace {

double numberIn(const QLineEdit *edit)
{
    return edit->text().toDouble();
}

} // namespace

Zol_Terminal_QT::ProfibusChannel Zol_Terminal_QT::profibusChannel(int channel)
{
    if (channel == 0)
        return {ui.H0_CS0TEdit,       ui.H0_S0Spin,       ui.H0_S0VorzeichenCheck,
                ui.H0_S0Slider,       ui.H0_S0ValueLabel, ui.H0_S0unipolarCheckBox,
                ui.H1_M0Dial,
                {ui.H0_S0_m01_Button, ui.H0_S0_m1_Button, ui.H0_S0_m10_Button,
                 ui.H0_S0_m50_Button, ui.H0_S0_m100_Button}};
    return {ui.H0_CS1TEdit,       ui.H0_S1Spin,       ui.H0_S1VorzeichenCheck,
            ui.H0_S1Slider,       ui.H0_S1ValueLabel, ui.H0_S1unipolarCheckBox,
            ui.H1_M1Dial,
            {ui.H0_S1_m01_Button, ui.H0_S1_m1_Button, ui.H0_S1_m10_Button, ui.H0_S1_m50_Button,
             ui.H0_S1_m100_Button}};
}

void Zol_Terminal_QT::SetH0_S0EditText(double value)
{
    sliderToProfibusCount(0, value);
}

void Zol_Terminal_QT::SetH0_S1EditText(double value)
{
    sliderToProfibusCount(1, value);
}

// The magnitude gives the count; a slider below zero ticks the sign box, one above zero
// unticks it (at zero the box keeps its state). The nominal value is the applied one, the
// top of the slider's scale, never text typed into the nominal edit and not yet set.
void Zol_Terminal_QT::sliderToProfibusCount(int channel, double value)
{
    const ProfibusChannel c = profibusChannel(channel);
    changeProfibusImage(
        [&] {
            c.countSpin->setValue(
                ProfibusCountScale::countOf(std::fabs(value), c.slider->upperBound()));
            if (value != 0)
                c.signBox->setChecked(value < 0);
            c.valueLabel->setText(QString::number(value, 'f', 8));
        },
        true);
}

void Zol_Terminal_QT::H0_S0Changed(int)
{
    changeProfibusImage([this] { profibusCountToSlider(0); }, true);
}

void Zol_Terminal_QT::H0_S1Changed(int)
{
    changeProfibusImage([this] { profibusCountToSlider(1); }, true);
}

// The slider only shows the count: its own change does not come back as a new count.
void Zol_Terminal_QT::profibusCountToSlider(int channel)
{
    const ProfibusChannel c = profibusChannel(channel);
    double value = ProfibusCountScale::valueOf(c.countSpin->value(), c.slider->upperBound());
    if (c.signBox->isChecked())
        value = -value;
    {
        const QSignalBlocker blocker(c.slider);
        c.slider->setValue(value);
    }
    c.valueLabel->setText(QString::number(value, 'f', 8));
}

void Zol_Terminal_QT::H0_S0VorzeichenChanged(bool)
{
    mirrorProfibusSign(0);
}

void Zol_Terminal_QT::H0_S1VorzeichenChanged(bool)
{
    mirrorProfibusSign(1);
}

void Zol_Terminal_QT::mirrorProfibusSign(int channel)
{
    const ProfibusChannel c = profibusChannel(channel);
    changeProfibusImage(
        [&] {
            const double value = c.slider->value();
            const bool negative = c.signBox->isChecked();
            if ((negative && value >= 0) || (!negative && value <= 0))
                c.slider->setValue(-value);
        },
        true);
}

void Zol_Terminal_QT::presetProfibusSlider(int channel, double factor)
{
    QwtSlider *slider = profibusChannel(channel).slider;
    slider->setValue(factor * slider->upperBound());
}

void Zol_Terminal_QT::H0_S0_100_ButtonClicked() { presetProfibusSlider(0, 1); }
void Zol_Terminal_QT::H0_S0_50_ButtonClicked() { presetProfibusSlider(0, 0.5); }
void Zol_Terminal_QT::H0_S0_10_ButtonClicked() { presetProfibusSlider(0, 0.1); }
void Zol_Terminal_QT::H0_S0_1_ButtonClicked() { presetProfibusSlider(0, 0.01); }
void Zol_Terminal_QT::H0_S0_01_ButtonClicked() { presetProfibusSlider(0, 0.001); }
void Zol_Terminal_QT::H0_S0_0_ButtonClicked() { presetProfibusSlider(0, 0); }
void Zol_Terminal_QT::H0_S0_m01_ButtonClicked() { presetProfibusSlider(0, -0.001); }
void Zol_Terminal_QT::H0_S0_m1_ButtonClicked() { presetProfibusSlider(0, -0.01); }
void Zol_Terminal_QT::H0_S0_m10_ButtonClicked() { presetProfibusSlider(0, -0.1); }
void Zol_Terminal_QT::H0_S0_m50_ButtonClicked() { presetProfibusSlider(0, -0.5); }
void Zol_Terminal_QT::H0_S0_m100_ButtonClicked() { presetProfibusSlider(0, -1); }
void Zol_Terminal_QT::H0_S1_100_ButtonClicked() { presetProfibusSlider(1, 1); }
void Zol_Terminal_QT::H0_S1_50_ButtonClicked() { presetProfibusSlider(1, 0.5); }
void Zol_Terminal_QT::H0_S1_10_ButtonClicked() { presetProfibusSlider(1, 0.1); }
void Zol_Terminal_QT::H0_S1_1_ButtonClicked() { presetProfibusSlider(1, 0.01); }
void Zol_Terminal_QT::H0_S1_01_ButtonClicked() { presetProfibusSlider(1, 0.001); }
void Zol_Terminal_QT::H0_S1_0_ButtonClicked() { presetProfibusSlider(1, 0); }
void Zol_Terminal_QT::H0_S1_m01_ButtonClicked() { presetProfibusSlider(1, -0.001); }
void Zol_Terminal_QT::H0_S1_m1_ButtonClicked() { presetProfibusSlider(1, -0.01); }
void Zol_Terminal_QT::H0_S1_m10_ButtonClicked() { presetProfibusSlider(1, -0.1); }
void Zol_Terminal_QT::H0_S1_m50_ButtonClicked() { presetProfibusSlider(1, -0.5); }
void Zol_Terminal_QT::H0_S1_m100_ButtonClicked() { presetProfibusSlider(1, -1); }

void Zol_Terminal_QT::H0_S0unipolarCheckBoxToggled(bool bipolar)
{
    switchProfibusRange(0, bipolar);
}

void Zol_Terminal_QT::H0_S1unipolarCheckBoxToggled(bool bipolar)
{
    switchProfibusRange(1, bipolar);
}

void Zol_Terminal_QT::switchProfibusRange(int channel, bool bipolar)
{
    const ProfibusChannel c = profibusChannel(channel);
    const QString word = bipolar ? QStringLiteral("bipolar") : QStringLiteral("unipolar");
    const QString pad(bipolar && channel == 0 ? 14 : 13, QLatin1Char(' '));
    c.bipolarBox->setText(channel == 0 ? pad + word : word + pad);
    for (QPushButton *button : c.negativePresets)
        button->setVisible(bipolar);
    changeProfibusImage([this] { SetS0SliderMinMax(); }, false);
}

// New scales change no set value: the sliders show the counts again on their new scales.
void Zol_Terminal_QT::SetS0SliderMinMax()
{
    for (int channel : {0, 1}) {
        const ProfibusChannel c = profibusChannel(channel);
        const double nominal = numberIn(c.nominalEdit);
        const double lower = c.bipolarBox->isChecked() ? -nominal : 0.0;
        {
            const QSignalBlocker blocker(c.slider);
            c.slider->setScale(lower, nominal);
        }
        c.dial->setScale(lower, nominal);
        profibusCountToSlider(channel);
    }
}

// A sub-page switch only shows: the counts are the image, and the Profibus Tester page's
// sliders show them. Nothing is recomputed from the sliders and nothing is sent.
void Zol_Terminal_QT::H0_S0S1Changed(int page)
{
    if (page != 1)
        return;
    for (int channel : {0, 1})
        profibusCountToSlider(channel);
}

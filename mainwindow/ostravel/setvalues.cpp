// The Ostravel tab's set values S0 (V) and S1 (mA, sent in A) and its output commands. A set
// value goes out when its slider changes: on release of the handle, Return in a set field or
// a percent box, or a button; never from an answer.
#include "mainwindow/zol_terminal_qt.h"

#include "link/usablenumber.h"

namespace {

// Restores a set field's background after checkValueInRange has marked it.
const QString whiteField = QStringLiteral("QLineEdit { background: rgb(255, 255, 255); }");

} // namespace

void Zol_Terminal_QT::connectOtvSetValues()
{
    // Every valueChanged of a slider transmits its set value, so any code that moves a slider
    // without wanting a send must block or disconnect this.
    connectChecked(ui.OtvS0Slider, SIGNAL(valueChanged(double)), this,
                   SLOT(Otv_S0EditTextChanged(double)));
    connectChecked(ui.OtvS1Slider, SIGNAL(valueChanged(double)), this,
                   SLOT(Otv_S1EditTextChanged(double)));
    const std::pair<QPushButton *, const char *> buttons[] = {
        {ui.OtvSetS0_100Button, SLOT(OtvSetS0_100ButtonClicked())},
        {ui.OtvSetS0_50Button, SLOT(OtvSetS0_50ButtonClicked())},
        {ui.OtvSetS0_20Button, SLOT(OtvSetS0_20ButtonClicked())},
        {ui.OtvSetS0_10Button, SLOT(OtvSetS0_10ButtonClicked())},
        {ui.OtvSetS0_1Button, SLOT(OtvSetS0_1ButtonClicked())},
        {ui.OtvSetS0_01Button, SLOT(OtvSetS0_01ButtonClicked())},
        {ui.OtvSetS0_0Button, SLOT(OtvSetS0_0ButtonClicked())},
        {ui.OtvSetS0setButton, SLOT(OtvSetS0setButtonClicked())},
        {ui.OtvSetS1_100Button, SLOT(OtvSetS1_100ButtonClicked())},
        {ui.OtvSetS1_50Button, SLOT(OtvSetS1_50ButtonClicked())},
        {ui.OtvSetS1_20Button, SLOT(OtvSetS1_20ButtonClicked())},
        {ui.OtvSetS1_10Button, SLOT(OtvSetS1_10ButtonClicked())},
        {ui.OtvSetS1_1Button, SLOT(OtvSetS1_1ButtonClicked())},
        {ui.OtvSetS1_01Button, SLOT(OtvSetS1_01ButtonClicked())},
        {ui.OtvSetS1_0Button, SLOT(OtvSetS1_0ButtonClicked())},
        {ui.OtvSetS1setButton, SLOT(OtvSetS1setButtonClicked())},
        {ui.OtvGetS0S1Button, SLOT(OtvGetS0S1ButtonClicked())},
        {ui.OtvSetBonOFFButton, SLOT(OtvSetBonOFFClicked())},
        {ui.OtvSetBonONButton, SLOT(OtvSetBonONClicked())},
        {ui.OtvSetErcoButton, SLOT(OtvSetErcoButtonClicked())}};
    for (const auto &[button, slot] : buttons)
        connectChecked(button, SIGNAL(clicked()), this, slot);
    connectChecked(ui.OtvVoltageLimitButton, SIGNAL(toggled(bool)), this,
                   SLOT(toggleOtvVoltageOP(bool)));
    connectChecked(ui.OtvCurrentLimitButton, SIGNAL(toggled(bool)), this,
                   SLOT(toggleOtvCurrentOP(bool)));
    // Return in a limit field toggles its button, which runs the same slot as a click.
    connectChecked(ui.OtvVoltageLimitLineEdit, SIGNAL(returnPressed()), ui.OtvVoltageLimitButton,
                   SLOT(toggle()));
    connectChecked(ui.OtvCurrentLimitLineEdit, SIGNAL(returnPressed()), ui.OtvCurrentLimitButton,
                   SLOT(toggle()));
    connectChecked(ui.OtvRampSettingsRampGradientButton, SIGNAL(toggled(bool)), this,
                   SLOT(toggleOtvRampGradient(bool)));
    // textActivated fires only on the user's choice, not on addItems or code-set indexes.
    connectChecked(ui.OtvRampSettingsRampBehaviorValueComboBox, SIGNAL(textActivated(QString)),
                   this, SLOT(sendOtvRampBehavior(QString)));
    watchReturnKey(ui.otvS0SetEdit, [this] { OtvSetS0(); });
    watchReturnKey(ui.otvS1SetEdit, [this] { OtvSetS1(); });
    watchReturnKey(ui.OtvSetS0_SpinBox, [this] { OtvSetS0Percent(ui.OtvSetS0_SpinBox->value()); });
    watchReturnKey(ui.OtvSetS1_SpinBox, [this] { OtvSetS1Percent(ui.OtvSetS1_SpinBox->value()); });
    watchSlider(ui.OtvS0Slider);
    watchSlider(ui.OtvS1Slider);
}

void Zol_Terminal_QT::setOtvSetValueControlsEnabled(int channel, bool enabled)
{
    // Channel 0 selects the S0 widgets. Any other value selects S1.
    const bool s0 = channel == 0;
    QWidget *widgets[] = {
        s0 ? ui.OtvS0Slider : ui.OtvS1Slider,
        s0 ? ui.otvS0SetEdit : ui.otvS1SetEdit,
        s0 ? static_cast<QWidget *>(ui.OtvSetS0_SpinBox) : ui.OtvSetS1_SpinBox,
        s0 ? ui.OtvSetS0setButton : ui.OtvSetS1setButton,
        s0 ? ui.OtvSetS0_100Button : ui.OtvSetS1_100Button,
        s0 ? ui.OtvSetS0_50Button : ui.OtvSetS1_50Button,
        s0 ? ui.OtvSetS0_20Button : ui.OtvSetS1_20Button,
        s0 ? ui.OtvSetS0_10Button : ui.OtvSetS1_10Button,
        s0 ? ui.OtvSetS0_1Button : ui.OtvSetS1_1Button,
        s0 ? ui.OtvSetS0_01Button : ui.OtvSetS1_01Button,
        s0 ? ui.OtvSetS0_0Button : ui.OtvSetS1_0Button};
    for (QWidget *widget : widgets)
        widget->setEnabled(enabled);
    // Both channels' flags must be set before the read-back button is enabled.
    otvNominalKnown[channel] = enabled;
    ui.OtvGetS0S1Button->setEnabled(otvNominalKnown[0] && otvNominalKnown[1]);
}

// A nominal value of 0 or below is no range: the slider keeps the one it has; so it does
// with one beyond what a slider can carry, and says so.
void Zol_Terminal_QT::rangeOtvSlider(int channel, double nominal)
{
    ZolSlider *slider = channel == 0 ? ui.OtvS0Slider : ui.OtvS1Slider;
    // The scale check comes first, so an unusable value is logged even when it is also 0 or below.
    if (!UsableNumber::fitsScale(nominal)) {
        ui.dbgEdit->append(
            tr("<font color='red'>Error: Nominal value out of range: %1</font>").arg(nominal));
        return;
    }
    // A repeated answer with the same nominal value leaves the slider, and its value, untouched.
    if (nominal <= 0 || (otvNominalKnown[channel] && nominal == slider->upperBound()))
        return;
    {
        // Any valueChanged from the rescale is held back, so the rescale itself sends no set
        // value.
        const QSignalBlocker blocker(slider);
        // The scale step is a tenth of the nominal value: 60 gives steps of 6.
        slider->setScaleStepSize(nominal * 0.1);
        slider->setScale(0, nominal);
        slider->setStepAlignment(false);
    }
    setOtvSetValueControlsEnabled(channel, true);
}

void Zol_Terminal_QT::sendOtvSetValue(int channel, double value)
{
    if (channel == 0) {
        ui.otvS0Edit->setText(QString::number(value, 'f', 1));
        ui.otvS0SetEdit->setStyleSheet(whiteField);
        // %lf writes six decimals: 12.5 goes out as ">S0 12.500000".
        TransmitMsg(QString::asprintf(">S0 %lf", value));
    } else {
        ui.otvS1Edit->setText(QString::number(value, 'f', 2));
        ui.otvS1SetEdit->setStyleSheet(whiteField);
        // The slider and the display hold S1 in milliamperes. Dividing by otvCurrentFactor gives
        // the unit the supply expects.
        TransmitMsg(QString::asprintf(">S1 %lf", value / double(otvCurrentFactor)));
    }
}

void Zol_Terminal_QT::Otv_S0EditTextChanged(double value) { sendOtvSetValue(0, value); }
void Zol_Terminal_QT::Otv_S1EditTextChanged(double value) { sendOtvSetValue(1, value); }

// A typed value beyond the slider's full scale turns its field red and goes nowhere. Until
// the nominal value is known the slider's range is no range of the supply: nothing moves.
void Zol_Terminal_QT::setOtvSliderValue(int channel, double value)
{
    if (!otvNominalKnown[channel])
        return;
    ZolSlider *slider = channel == 0 ? ui.OtvS0Slider : ui.OtvS1Slider;
    QLineEdit *field = channel == 0 ? ui.otvS0SetEdit : ui.otvS1SetEdit;
    // The check is made against the slider's maximum. A value that passes moves the slider, and
    // its valueChanged does the sending.
    if (checkValueInRange(slider->maximum(), value, field))
        slider->setValue(value);
}

void Zol_Terminal_QT::OtvSetS0() { setOtvSliderValue(0, ui.otvS0SetEdit->text().toDouble()); }
void Zol_Terminal_QT::OtvSetS1() { setOtvSliderValue(1, ui.otvS1SetEdit->text().toDouble()); }

void Zol_Terminal_QT::setOtvPercent(int channel, float fPercent)
{
    if (!otvNominalKnown[channel])
        return;
    ZolSlider *slider = channel == 0 ? ui.OtvS0Slider : ui.OtvS1Slider;
    // The value is min + percent × (max − min) / 100. With a scale of 0 to 60, 50 % gives 30 and
    // 0.1 % gives 0.06.
    slider->setValue(slider->minimum()
                     + double(fPercent) * (slider->maximum() - slider->minimum()) * 0.01);
    (channel == 0 ? ui.otvS0SetEdit : ui.otvS1SetEdit)->setStyleSheet(whiteField);
}

void Zol_Terminal_QT::OtvSetS0Percent(float fPercent) { setOtvPercent(0, fPercent); }
void Zol_Terminal_QT::OtvSetS1Percent(float fPercent) { setOtvPercent(1, fPercent); }

void Zol_Terminal_QT::OtvSetS0_100ButtonClicked() { OtvSetS0Percent(100.0f); }
void Zol_Terminal_QT::OtvSetS0_50ButtonClicked() { OtvSetS0Percent(50.0f); }
void Zol_Terminal_QT::OtvSetS0_20ButtonClicked() { OtvSetS0Percent(20.0f); }
void Zol_Terminal_QT::OtvSetS0_10ButtonClicked() { OtvSetS0Percent(10.0f); }
void Zol_Terminal_QT::OtvSetS0_1ButtonClicked() { OtvSetS0Percent(1.0f); }
void Zol_Terminal_QT::OtvSetS0_01ButtonClicked() { OtvSetS0Percent(0.1f); }
void Zol_Terminal_QT::OtvSetS0_0ButtonClicked() { OtvSetS0Percent(0.0f); }
// The spin box's value is taken as a percentage of full scale.
void Zol_Terminal_QT::OtvSetS0setButtonClicked() { OtvSetS0Percent(ui.OtvSetS0_SpinBox->value()); }
void Zol_Terminal_QT::OtvSetS1_100ButtonClicked() { OtvSetS1Percent(100.0f); }
void Zol_Terminal_QT::OtvSetS1_50ButtonClicked() { OtvSetS1Percent(50.0f); }
void Zol_Terminal_QT::OtvSetS1_20ButtonClicked() { OtvSetS1Percent(20.0f); }
void Zol_Terminal_QT::OtvSetS1_10ButtonClicked() { OtvSetS1Percent(10.0f); }
void Zol_Terminal_QT::OtvSetS1_1ButtonClicked() { OtvSetS1Percent(1.0f); }
void Zol_Terminal_QT::OtvSetS1_01ButtonClicked() { OtvSetS1Percent(0.1f); }
void Zol_Terminal_QT::OtvSetS1_0ButtonClicked() { OtvSetS1Percent(0.0f); }
void Zol_Terminal_QT::OtvSetS1setButtonClicked() { OtvSetS1Percent(ui.OtvSetS1_SpinBox->value()); }

// The supply's read-back becomes the set value: both sliders move (and send), both set
// fields take the read-back texts.
void Zol_Terminal_QT::OtvGetS0S1ButtonClicked()
{
    if (!otvNominalKnown[0] || !otvNominalKnown[1])
        return;
    const QString s0 = ui.otvS0ReadEdit->text();
    const QString s1 = ui.otvS1ReadEdit->text();
    // Each setValue that changes a slider transmits, so this button can send both S0 and S1.
    ui.OtvS0Slider->setValue(s0.toDouble());
    ui.OtvS1Slider->setValue(s1.toDouble());
    ui.otvS0SetEdit->setText(s0);
    ui.otvS1SetEdit->setText(s1);
}

void Zol_Terminal_QT::OtvCheckLimitS0(double value)
{
    // A label whose text is not a number reads as 0, so any positive value counts as over the
    // limit.
    const bool over = value > ui.OtvVoltageLimitLabel->text().toDouble();
    ui.OtvVoltageLimitFrame->setStyleSheet(
        over ? QStringLiteral("#OtvVoltageLimitFrame { border: 3px solid red; }")
             : QStringLiteral("#OtvVoltageLimitFrame{ border: 1px solid white; }"));
}

void Zol_Terminal_QT::OtvCheckLimitS1(double value)
{
    const bool over = value > ui.OtvCurrentLimitLabel->text().toDouble();
    ui.OtvCurrentLimitFrame->setStyleSheet(
        over ? QStringLiteral("#OtvCurrentLimitFrame { border: 3px solid red; }")
             : QStringLiteral("#OtvCurrentLimitFrame { border: 0px solid white; }"));
}

// The output and register commands below are fixed strings with no check or confirmation.
void Zol_Terminal_QT::OtvSetBonOFFClicked() { TransmitMsg(QStringLiteral(">BON 0")); }
void Zol_Terminal_QT::OtvSetBonONClicked() { TransmitMsg(QStringLiteral(">BON 1")); }
void Zol_Terminal_QT::OtvSetErcoButtonClicked() { TransmitMsg(QStringLiteral(">ERCO")); }
void Zol_Terminal_QT::OtvSetLocalOFFClicked() { TransmitMsg(QStringLiteral(">CDLOC 0")); }
void Zol_Terminal_QT::OtvSetLocalONClicked() { TransmitMsg(QStringLiteral(">CDLOC 1")); }
void Zol_Terminal_QT::OtvSetCADRMOFFClicked() { TransmitMsg(QStringLiteral(">CADRM 0")); }
void Zol_Terminal_QT::OtvSetCADRMONClicked() { TransmitMsg(QStringLiteral(">CADRM 1")); }
void Zol_Terminal_QT::OtvSetCheckSumErrUnchecked() { ui.OtvCheckSumErrCheckBox->setChecked(false); }

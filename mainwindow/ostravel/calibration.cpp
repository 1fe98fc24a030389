// The Ostravel tab's calibration: calibration mode, the nominal values that give the set-value
// sliders their range, the register editor, the ppm monitor and the "Common Values" editing.
#include "mainwindow/zol_terminal_qt.h"

#include "calibration/calregisteredit.h"
#include "devicetabs/otvppmmonitor.h"

#include <limits>

void Zol_Terminal_QT::connectOtvCalibration()
{
    // Each button's clicked() signal goes to its slot. The ten step buttons all end in
    // stepOtvCaliRegister with their own amount.
    const std::pair<QPushButton *, const char *> buttons[] = {
        {ui.OtvSetCaliOFFButton, SLOT(OtvSetCaliOFFClicked())},
        {ui.OtvSetCaliONButton, SLOT(OtvSetCaliONClicked())},
        {ui.OtvSetCS01TButton, SLOT(OtvSetCS01TButtonClicked())},
        {ui.OtvGetCalRegButton, SLOT(OtvGetCaliRegisterClicked())},
        {ui.OtvSetCalRegButton, SLOT(OtvSetCaliRegisterClicked())},
        {ui.OtvPlus10000_Button, SLOT(OtvCaliPlus10000())},
        {ui.OtvPlus1000_Button, SLOT(OtvCaliPlus1000())},
        {ui.OtvPlus100_Button, SLOT(OtvCaliPlus100())},
        {ui.OtvPlus10_Button, SLOT(OtvCaliPlus10())},
        {ui.OtvPlus1_Button, SLOT(OtvCaliPlus1())},
        {ui.OtvMinus10000_Button, SLOT(OtvCaliMinus10000())},
        {ui.OtvMinus1000_Button, SLOT(OtvCaliMinus1000())},
        {ui.OtvMinus100_Button, SLOT(OtvCaliMinus100())},
        {ui.OtvMinus10_Button, SLOT(OtvCaliMinus10())},
        {ui.OtvMinus1_Button, SLOT(OtvCaliMinus1())}};
    for (const auto &[button, slot] : buttons)
        connectChecked(button, SIGNAL(clicked()), this, slot);
    // This check box switches the "Common Values" rows between read and set mode.
    connectChecked(ui.OtvSetGetCaliValCheckBox, SIGNAL(toggled(bool)), this,
                   SLOT(OtvSetGetCaliValToggled(bool)));
    // Factory and custom radio buttons share one slot, which tells them apart through sender().
    const std::initializer_list<QRadioButton *> radios = {
          ui.OtvCs0op_Button, ui.OtvCs0gp_Button, ui.OtvCs0on_Button, ui.OtvCs0gn_Button,
          ui.OtvCm0o_Button, ui.OtvCm0gp_Button, ui.OtvCm0gn_Button, ui.OtvCs1op_Button,
          ui.OtvCs1gp_Button, ui.OtvCs1on_Button, ui.OtvCs1gn_Button, ui.OtvCm1o_Button,
          ui.OtvCm1gp_Button, ui.OtvCm1gn_Button, ui.OtvCustom1Button, ui.OtvCustom2Button,
          ui.OtvCustom3Button, ui.OtvCustom4Button, ui.OtvCustom5Button, ui.OtvCustom6Button,
          ui.OtvCustom7Button};
    // In an exclusive group both the button being unchecked and the one being checked emit
    // toggled, so the slot runs twice per switch, once with false.
    for (QRadioButton *radio : radios)
        connectChecked(radio, SIGNAL(toggled(bool)), this,
                       SLOT(OtvCSRegisterRadioButtonChanged(bool)));
}

// Each of these two slots sends a fixed command switching calibration mode on or off.
void Zol_Terminal_QT::OtvSetCaliONClicked() { TransmitMsg(QStringLiteral(">CALI 1")); }
void Zol_Terminal_QT::OtvSetCaliOFFClicked() { TransmitMsg(QStringLiteral(">CALI 0")); }

// Both nominal values and calibration mode known: send them and range the sliders to them;
// otherwise ask for what is missing.
void Zol_Terminal_QT::OtvSetCS01TButtonClicked()
{
    // The checks run in order, and each one returns after querying the first missing item, so at
    // most one query and one error go out per click.
    if (ui.OtvCS0TEdit->text().isEmpty()) {
        TransmitMsg(QStringLiteral(">CS0T ?"));
        ui.dbgEdit->append(tr("<font color='red'>Error CS0T value is missing!</font>"));
        return;
    }
    if (ui.OtvCS1TEdit->text().isEmpty()) {
        TransmitMsg(QStringLiteral(">CS1T ?"));
        ui.dbgEdit->append(tr("<font color='red'>Error CS1T value is missing!</font>"));
        return;
    }
    // The calibration-mode check box must show the mode as on before any nominal value is written.
    if (!ui.OtvCaliModeGetCheckBox->isChecked()) {
        TransmitMsg(QStringLiteral(">CALI ?"));
        ui.dbgEdit->append(tr("<font color='red'>Error cali mode is off!</font>"));
        return;
    }
    const double voltage = ui.OtvCS0TEdit->text().toDouble();
    const double current = ui.OtvCS1TEdit->text().toDouble();
    // %lf prints six decimals, so 5 goes out as ">CS0T 5.000000". The same value is written to
    // both the CS0T and CM0T registers, as the current is to CS1T and CM1T below.
    TransmitMsg(QString::asprintf(">CS0T %lf", voltage));
    TransmitMsg(QString::asprintf(">CM0T %lf", voltage));
    TransmitMsg(QString::asprintf(">CS1T %lf", current));
    TransmitMsg(QString::asprintf(">CM1T %lf", current));
    // Slider 0 is ranged to the voltage as given. Slider 1 is ranged to the current multiplied by
    // otvCurrentFactor.
    rangeOtvSlider(0, voltage);
    rangeOtvSlider(1, current * double(otvCurrentFactor));
}

// Choosing a register empties both register fields; the next three answers of the new one
// fill the numeric field. Factory buttons name their register by their caption, custom
// buttons by the command configured in their context menu.
void Zol_Terminal_QT::OtvCSRegisterRadioButtonChanged(bool checked)
{
    // The custom check must come first. Otherwise a custom button would be handled by its caption
    // instead of its configured command.
    const auto *custom = qobject_cast<QKRadioButton *>(sender());
    if (custom) {
        OtvCSUserRegisterRadioButtonChanged(checked);
        return;
    }
    // If sender() is not a radio button, an empty register name is passed on.
    const auto *radio = qobject_cast<QRadioButton *>(sender());
    chooseOtvCaliRegister(checked, radio ? radio->text() : QString());
}

void Zol_Terminal_QT::OtvCSUserRegisterRadioButtonChanged(bool checked)
{
    const auto *radio = qobject_cast<QKRadioButton *>(sender());
    // The command is trimmed, and a single leading '>' is removed, so " >CS0OP " becomes "CS0OP".
    // Only one '>' is stripped.
    QString command = radio ? radio->command.trimmed() : QString();
    if (command.startsWith(QLatin1Char('>')))
        command.remove(0, 1);
    chooseOtvCaliRegister(checked, command);
}

// Both fields are cleared on either edge of the toggle. The stored register and the fill count
// change only for the button that became checked.
void Zol_Terminal_QT::chooseOtvCaliRegister(bool checked, const QString &name)
{
    ui.OtvGetCalRegEdit->clear();
    ui.OtvSetCalRegEdit->clear();
    if (!checked)
        return;
    // Resetting the count restarts the filling of the numeric field described above, now for the
    // newly chosen register.
    otvCaliRegisterFills = 0;
    otvCaliRegister = name;
}

void Zol_Terminal_QT::OtvGetCaliRegisterClicked()
{
    // This only resets the fill count and sends nothing itself, so the field is refilled from the
    // register answers that follow.
    otvCaliRegisterFills = 0;
}

// Writes the number to the register the read field names (">CS0OP:1234" names ">CS0OP"). Only
// an integer goes out, and only to a register that has been read.
void Zol_Terminal_QT::OtvSetCaliRegisterClicked()
{
    // The read field holds text such as ">CS0OP:1234". Everything left of the first colon is
    // reused as the command word.
    const QString read = ui.OtvGetCalRegEdit->text();
    const int colon = read.indexOf(QLatin1Char(':'));
    bool isInteger = false;
    const int value = ui.OtvSetCalRegEdit->text().toInt(&isInteger);
    // With no colon (nothing read yet, or the field just cleared) or a set field that is not an
    // integer, the click returns silently.
    if (colon < 0 || !isInteger)
        return;
    // The value is re-formatted from the parsed int, so a set field of "+05" goes out as ">CS0OP
    // 5".
    TransmitMsg(QStringLiteral("%1 %2").arg(read.left(colon)).arg(value));
}

// A field that holds no integer is refused: stepping from a guessed 0 would write a value
// the user never saw.
void Zol_Terminal_QT::stepOtvCaliRegister(int step)
{
    int value = 0;
    // CalRegisterEdit::parse decides what counts as an integer here. A refused text is shown
    // HTML-escaped in the error and nothing changes.
    if (!CalRegisterEdit::parse(ui.OtvSetCalRegEdit->text(), &value)) {
        printErrorMessage(tr("The register value \"%1\" is no integer: nothing written.")
                              .arg(ui.OtvSetCalRegEdit->text().toHtmlEscaped()));
        return;
    }
    // The new value is written into the set field first, because OtvSetCaliRegisterClicked reads
    // it from there. For example, 1234 stepped by +100 becomes whatever CalRegisterEdit::stepped
    // returns (1334 if unclamped) and is sent only if the read field names a register.
    ui.OtvSetCalRegEdit->setText(QString::number(CalRegisterEdit::stepped(value, step)));
    OtvSetCaliRegisterClicked();
}

// Each step button calls stepOtvCaliRegister with its own signed amount, so +100 and -100 differ
// only in sign.
void Zol_Terminal_QT::OtvCaliPlus10000() { stepOtvCaliRegister(10000); }
void Zol_Terminal_QT::OtvCaliPlus1000() { stepOtvCaliRegister(1000); }
void Zol_Terminal_QT::OtvCaliPlus100() { stepOtvCaliRegister(100); }
void Zol_Terminal_QT::OtvCaliPlus10() { stepOtvCaliRegister(10); }
void Zol_Terminal_QT::OtvCaliPlus1() { stepOtvCaliRegister(1); }
void Zol_Terminal_QT::OtvCaliMinus10000() { stepOtvCaliRegister(-10000); }
void Zol_Terminal_QT::OtvCaliMinus1000() { stepOtvCaliRegister(-1000); }
void Zol_Terminal_QT::OtvCaliMinus100() { stepOtvCaliRegister(-100); }
void Zol_Terminal_QT::OtvCaliMinus10() { stepOtvCaliRegister(-10); }
void Zol_Terminal_QT::OtvCaliMinus1() { stepOtvCaliRegister(-1); }

// The monitored value against the set value, in ppm of the slider's full scale. The monitor
// is the last M0 (V) or M1 (mA) answer, not the LCD's text, whose notation may differ.
void Zol_Terminal_QT::OtvEvaluatePpmMonitor(const QString &)
{
    // Both sign boxes are cleared first, so the early NoScale return leaves them unchecked.
    ui.OtvNegPpmValueCheckBox->setChecked(false);
    ui.OtvPosPpmValueCheckBox->setChecked(false);
    // Combo index 0 selects the voltage slider S0 and monitor value 0. Any other index selects S1
    // and monitor value 1.
    const bool voltage = ui.OtvPpmM0M1ComboBox->currentIndex() == 0;
    const ZolSlider *slider = voltage ? ui.OtvS0Slider : ui.OtvS1Slider;
    // The evaluation receives the set value, the slider's maximum as full scale, and the stored
    // monitor value.
    const OtvPpmReading reading = OtvPpmReading::evaluate(
        slider->value(), slider->maximum(), voltage ? otvMonitorValues[0] : otvMonitorValues[1]);
    QLCDNumber *lcd = ui.OtvPpmLcdNumber;
    // NoScale returns before the style is set, so the LCD keeps its previous background colour
    // while showing ERROR.
    if (reading.kind == OtvPpmReading::NoScale) {
        lcd->display(QStringLiteral("ERROR"));
        return;
    }
    const QString styles[] = {QStringLiteral("QLCDNumber {background: rgba(  0, 255, 0, 1); }"),
                              QStringLiteral("QLCDNumber {background: rgba(255, 255, 0, 1); }"),
                              QStringLiteral("QLCDNumber {background: rgba(255,   0, 0, 1); }")};
    // Any colour other than "green" or "yellow", including an empty one, gives the red background.
    lcd->setStyleSheet(reading.colour == QLatin1String("green")    ? styles[0]
                       : reading.colour == QLatin1String("yellow") ? styles[1]
                                                                   : styles[2]);
    // Out of range is shown by both sign boxes checked together and the QWT slider set to the
    // smallest int.
    if (reading.kind == OtvPpmReading::OutOfRange) {
        lcd->display(QStringLiteral("ERROR"));
        ui.OtvNegPpmValueCheckBox->setChecked(true);
        ui.OtvPosPpmValueCheckBox->setChecked(true);
        ui.OtvPpmSliderQWT->setValue(std::numeric_limits<int>::min());
        return;
    }
    // The LCD and slider show the magnitude, and the sign goes to the check boxes. For example, a
    // ppm of -250 shows 250 with only the negative box checked, and 0 checks neither box.
    const int magnitude = std::abs(reading.ppm);
    lcd->display(magnitude);
    ui.OtvPosPpmValueCheckBox->setChecked(reading.ppm > 0);
    ui.OtvNegPpmValueCheckBox->setChecked(reading.ppm < 0);
    ui.OtvPpmSliderQWT->setValue(magnitude);
}

// Checked: the read values show and nothing can be sent. Unchecked: the set fields take the
// read values and their "send" buttons work.
void Zol_Terminal_QT::OtvSetGetCaliValToggled(bool checked)
{
    // Each row is a read widget, its set widget and its send button. The CADR and CCS rows pair
    // spin boxes; all others pair line edits.
    const std::tuple<QWidget *, QWidget *, QPushButton *> rows[] = {
        {ui.OtvCFNEdit, ui.OtvCFNSetEdit, ui.OtvCFNSetButton},
        {ui.OtvCFNNUMEdit, ui.OtvCFNNUMSetEdit, ui.OtvCFNNUMSetButton},
        {ui.OtvCFVEdit, ui.OtvCFVSetEdit, ui.OtvCFVSetButton},
        {ui.OtvCDACOEdit, ui.OtvCDACOSetEdit, ui.OtvCDACOSetButton},
        {ui.OtvCADRSpin, ui.OtvCADRSetSpin, ui.OtvCADRSetButton},
        {ui.OtvCCSSpin, ui.OtvCCSSetSpin, ui.OtvCCSSetButton},
        {ui.OtvCIPEdit, ui.OtvCIPSetEdit, ui.OtvCIPSetButton},
        {ui.OtvCMASKEdit, ui.OtvCMASKSetEdit, ui.OtvCMASKSetButton},
        {ui.OtvPLRTYEdit, ui.OtvPLRTYSetEdit, ui.OtvPLRTYSetButton},
        {ui.OtvCMACEdit, ui.OtvCMACSetEdit, ui.OtvCMACSetButton},
        {ui.OtvCLHNEdit, ui.OtvCLHNSetEdit, ui.OtvCLHNSetButton},
        {ui.OtvCPARSEdit, ui.OtvCPARSSetEdit, ui.OtvCPARSSetButton},
        {ui.OtvCLOGINEdit, ui.OtvCLOGINSetEdit, ui.OtvCLOGINSetButton},
        {ui.OtvCTIMEEdit, ui.OtvCTIMESetEdit, ui.OtvCTIMESetButton},
        {ui.OtvCDSVEdit, ui.OtvCDSVSetEdit, ui.OtvCDSVSetButton},
        {ui.OtvCDSCEdit, ui.OtvCDSCSetEdit, ui.OtvCDSCSetButton},
        {ui.OtvCIVSEdit, ui.OtvCIVSSetEdit, ui.OtvCIVSSetButton},
        {ui.OtvCIVSFEdit, ui.OtvCIVSFSetEdit, ui.OtvCIVSFSetButton},
        {ui.OtvCICSEdit, ui.OtvCICSSetEdit, ui.OtvCICSSetButton},
        {ui.OtvCICSFEdit, ui.OtvCICSFSetEdit, ui.OtvCICSFSetButton}};
    // Visibility and button state are set on both edges of the toggle, but values are copied only
    // when switching to set mode.
    for (const auto &[read, set, button] : rows) {
        read->setVisible(checked);
        set->setVisible(!checked);
        button->setEnabled(!checked);
        if (checked)
            continue;
        // The static_casts rely on each set widget having the same type as its read widget, which
        // holds for every row in the table above.
        if (auto *readSpin = qobject_cast<QSpinBox *>(read))
            static_cast<QSpinBox *>(set)->setValue(readSpin->value());
        else
            static_cast<QLineEdit *>(set)->setText(static_cast<QLineEdit *>(read)->text());
    }
    // The caption names what the next toggle will do, not the current mode.
    ui.OtvSetGetCaliValCheckBox->setText(checked ? QStringLiteral("-> calibrate")
                                                 : QStringLiteral("-> stop calibration"));
}

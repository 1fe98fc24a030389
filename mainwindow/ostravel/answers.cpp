// The Ostravel tab's answers: every polled register lands in its widget, currents shown in
// milliamperes. Beside them the value toggles that open an editor in place of a label.
#include "mainwindow/zol_terminal_qt.h"

#include "devicetabs/otvanswer.h"
#include "devicetabs/otvhout1frame.h"
#include "link/usablenumber.h"
#include "mainwindow/logintokens.h"

#include <cmath>

namespace {

// Fixed-point text with the given decimals, rounded: fixed(12.345, 1) gives 12.3.
QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// Toward zero without leaving double: an answer's number may lie beyond int.
double truncated(double number)
{
    // For example -2.7 becomes -2, and 3e12, which int cannot hold, stays 3e12.
    return std::trunc(number);
}

// Sets a checkbox used as a lamp and gives it the text of its state.
void showLamp(QCheckBox *box, bool on, const QString &onText, const QString &offText)
{
    box->setChecked(on);
    box->setText(on ? onText : offText);
}

} // namespace

// otvAnswerPattern is dereferenced unconditionally, so it must exist before the first answer
// arrives. Unparsable and non-finite answers are logged in red to the debug view and reach no
// widget.
void Zol_Terminal_QT::parseOstravelReceivedData(const QString &text, const QByteArray &bytes)
{
    const std::optional<OtvAnswer> answer = OtvAnswer::parse(text, *otvAnswerPattern);
    if (!answer) {
        ui.dbgEdit->append(tr("<font color='red'>Error: Cannot parse response: %1</font>").arg(text));
        return;
    }
    if (answer->notFinite) {
        ui.dbgEdit->append(
            tr("<font color='red'>Error: Value is no finite number: %1</font>").arg(text));
        return;
    }
    // The raw bytes travel along because HOUT1 is decoded from them, not from the text.
    delegateOtvCommandToUI(QLatin1String(answer->mnemonic), answer->value, answer->number, bytes);
}

// HOUT1 has its own decoder; every other mnemonic runs its handler from otvAnswerRows if it has
// one and is otherwise ignored here. The register editor and the ppm monitor see every answer,
// HOUT1 and unknown mnemonics included.
void Zol_Terminal_QT::delegateOtvCommandToUI(QLatin1String mnemonic, const QString &value,
                                             double number, const QByteArray &raw)
{
    // otvAnswerRows is keyed by byte arrays, so the Latin-1 mnemonic is copied into one for the
    // lookup.
    const QByteArray name(mnemonic.data(), mnemonic.size());
    if (name == "HOUT1")
        showOtvHout1(raw);
    else if (const auto row = otvAnswerRows.constFind(name); row != otvAnswerRows.constEnd())
        (*row)(value, number);
    showOtvCaliRegisterAnswer(mnemonic, value, number);
    OtvEvaluatePpmMonitor(value);
}

// The register editor copies the chosen register's answers; only the first three after a
// choice (or "get") overwrite the number the user may be editing.
void Zol_Terminal_QT::showOtvCaliRegisterAnswer(QLatin1String mnemonic, const QString &value,
                                                double number)
{
    // The chosen register may be typed in any case: s0l matches an S0L answer, because the chosen
    // name is upper-cased before the comparison.
    if (otvCaliRegister.toUpper() != mnemonic)
        return;
    // Rebuilt as a marker, the mnemonic, a colon and the value text, e.g. >S0L:25.0.
    ui.OtvGetCalRegEdit->setText(QStringLiteral(">") + mnemonic + QStringLiteral(":") + value);
    // Fills 0, 1 and 2 write the set edit; from the fourth matching answer on it keeps what the
    // user typed. The number is truncated and printed without decimals, so 12.9 shows as 12.
    if (otvCaliRegisterFills < 3) {
        ui.OtvSetCalRegEdit->setText(QString::number(truncated(number), 'f', 0));
        ++otvCaliRegisterFills;
    }
}

// Fills otvAnswerRows; insert replaces an existing key, so a register added twice keeps the
// handler added last.
void Zol_Terminal_QT::buildOtvAnswerRows()
{
    addOtvMeasurementRows();
    addOtvStatusRows();
    addOtvConfigurationRows();
}

// Monitor, set and limit values (currents in mA), the ramp and the nominal values.
void Zol_Terminal_QT::addOtvMeasurementRows()
{
    auto &rows = otvAnswerRows;
    rows.insert("M0", [this](const QString &, double n) {
        // otvMonitorValues keeps M0 as received and M1 already scaled by otvCurrentFactor; the M1
        // LCD gets the raw number together with the factor, which showOtvLcd applies only in fixed
        // notation.
        otvMonitorValues[0] = n;
        showOtvLcd(ui.OtvM0LcdNumber, n, 1);
    });
    rows.insert("M1", [this](const QString &, double n) {
        otvMonitorValues[1] = n * double(otvCurrentFactor);
        showOtvLcd(ui.OtvM1LcdNumber, n, otvCurrentFactor);
    });
    rows.insert("S0", [this](const QString &, double n) {
        ui.otvS0ReadEdit->setText(fixed(n, 1));
        OtvCheckLimitS0(n);
    });
    // The limit check gets the milliampere value, the same unit the S1L label shows.
    rows.insert("S1", [this](const QString &, double n) {
        const double milliamperes = n * double(otvCurrentFactor);
        ui.otvS1ReadEdit->setText(fixed(milliamperes, 2));
        OtvCheckLimitS1(milliamperes);
    });
    // A new limit re-checks the last set value read back from its edit, so the check sees that
    // value rounded to one decimal, as displayed.
    rows.insert("S0L", [this](const QString &, double n) {
        ui.OtvVoltageLimitLabel->setText(fixed(n, 1));
        OtvCheckLimitS0(ui.otvS0ReadEdit->text().toDouble());
    });
    // Same for the current: the edit already holds milliamperes, rounded to two decimals.
    rows.insert("S1L", [this](const QString &, double n) {
        ui.OtvCurrentLimitLabel->setText(fixed(n * double(otvCurrentFactor), 2));
        OtvCheckLimitS1(ui.otvS1ReadEdit->text().toDouble());
    });
    rows.insert("S0A", [this](const QString &, double n) {
        ui.OtvRampSettingsRampActualValueLabel->setText(fixed(n, 1));
    });
    rows.insert("S0R", [this](const QString &, double n) {
        ui.OtvRampSettingsRampGradientLabelValue->setText(fixed(n, 1));
    });
    // Selects the behaviour whose text equals the answer; an unknown text leaves the selection
    // alone. Signals are blocked so that showing the device's value emits no currentIndexChanged.
    rows.insert("S0B", [this](const QString &v, double) {
        QComboBox *box = ui.OtvRampSettingsRampBehaviorValueComboBox;
        const int index = box->findText(v);
        if (index >= 0) {
            const QSignalBlocker blocker(box);
            box->setCurrentIndex(index);
        }
    });
    rows.insert("CS0T", [this](const QString &, double n) { rangeOtvSlider(0, n); });
    // The current slider's range is set in milliamperes.
    rows.insert("CS1T", [this](const QString &, double n) {
        rangeOtvSlider(1, n * double(otvCurrentFactor));
    });
}

// Status lamps, modes, polarity, arcs, login level, history and AUT recordings.
void Zol_Terminal_QT::addOtvStatusRows()
{
    auto &rows = otvAnswerRows;
    // Any nonzero CALI counts as active and enables OtvSetCS01TButton, while the lamps below need
    // exactly 1: an answer of 2 lights CALI but leaves BON off.
    rows.insert("CALI", [this](const QString &, double n) {
        showLamp(ui.OtvCaliModeGetCheckBox, truncated(n) != 0, QStringLiteral("active"),
                 QStringLiteral("inactive"));
        ui.OtvSetCS01TButton->setEnabled(truncated(n) != 0);
    });
    // Only 1 means local; every other value shows remote.
    rows.insert("CDLOC", [this](const QString &, double n) { showOtvLocalMode(truncated(n) == 1); });
    const std::tuple<const char *, QCheckBox *, const char *, const char *> textLamps[] = {
        {"CDFIN", ui.OtvFineGetCheckBox, "Fine ON", "Fine OFF"},
        {"CILOCK", ui.OtvCiLockGetCheckBox, "Config. inc. LOCK", "Config. inc. UNLOCK"},
        {"BON", ui.OtvBONGetCheckBox, "BON ON", "BON OFF"}};
    for (const auto &[reg, box, onText, offText] : textLamps) {
        // Before C++20 a lambda may not capture structured bindings, so each element is copied
        // into its own init-capture; the texts become QStrings once, when the rows are built.
        rows.insert(reg, [box = box, on = QString::fromLatin1(onText),
                          off = QString::fromLatin1(offText)](const QString &, double n) {
            showLamp(box, truncated(n) == 1, on, off);
        });
    }
    const std::pair<const char *, QCheckBox *> lamps[] = {
        {"DVR", ui.OtvVRegCheckBox},      {"DIR", ui.OtvIRegCheckBox},
        {"DMAINS", ui.OtvDMainsCheckBox}, {"DNOT1", ui.OtvTemp1CheckBox},
        {"DNOT2", ui.OtvTemp2CheckBox},   {"DNOT3", ui.OtvTemp3CheckBox},
        {"DPFC", ui.OtvPfcCheckBox},      {"DS15", ui.Otv15VCheckBox},
        {"DHWR", ui.OtvDHwrCheckBox},     {"DSD3", ui.Otv3VDisplCheckBox}};
    // These lamps only switch their check mark; their text stays as set in the form.
    for (const auto &[reg, box] : lamps)
        rows.insert(reg, [box = box](const QString &, double n) { box->setChecked(truncated(n) == 1); });
    // Any nonzero polarity reads positive; the raw answer also goes to the polarity edit.
    rows.insert("CPLRTY", [this](const QString &v, double n) {
        ui.otvDevicePolarityValueLabel->setText(n != 0 ? QStringLiteral("positive")
                                                       : QStringLiteral("negative"));
        ui.OtvPLRTYEdit->setText(v);
    });
    rows.insert("ARC", [this](const QString &v, double) { ui.otvArcCounterValueLabel_2->setText(v); });
    rows.insert("LOGIN", [this](const QString &v, double) { showOtvLoginLevel(v); });
    // History answers accumulate: each one is appended, and none replaces the text.
    rows.insert("HIS", [this](const QString &v, double) { ui.OtvHistoryTextEdit->append(v); });
    rows.insert("AUT1", [this](const QString &v, double) { OtvParseAUT1(v); });
    rows.insert("AUT2", [this](const QString &v, double) { OtvParseAUT2(v); });
}

// Configuration registers and the network values, routed by their request flags.
void Zol_Terminal_QT::addOtvConfigurationRows()
{
    auto &rows = otvAnswerRows;
    const std::pair<const char *, QLineEdit *> texts[] = {
        {"CFN", ui.OtvCFNEdit},       {"CFNNUM", ui.OtvCFNNUMEdit}, {"CFV", ui.OtvCFVEdit},
        {"CDACO", ui.OtvCDACOEdit},   {"CMAC", ui.OtvCMACEdit},     {"CLHN", ui.OtvCLHNEdit},
        {"CPARS", ui.OtvCPARSEdit},   {"CLOGIN", ui.OtvCLOGINEdit}, {"CTIME", ui.OtvCTIMEEdit},
        {"CIVS", ui.OtvCIVSEdit},     {"CIVSF", ui.OtvCIVSFEdit},   {"CICS", ui.OtvCICSEdit},
        {"CICSF", ui.OtvCICSFEdit},   {"CDSV", ui.OtvCDSVEdit},     {"CDSC", ui.OtvCDSCEdit},
        {"TIME", ui.OtvTimeEdit},     {"MAC", ui.OtvMACEdit},       {"LHN", ui.OtvLHNEdit},
        {"CHAN", ui.OtvActComChannelEdit}};
    // Each of these answers is shown as the received text, with no number formatting.
    for (const auto &[reg, edit] : texts)
        rows.insert(reg, [edit = edit](const QString &v, double) { edit->setText(v); });
    // toInt gives 0 for text that is not an integer, and setValue keeps the value inside the spin
    // box's range.
    rows.insert("CADR", [this](const QString &v, double) { ui.OtvCADRSpin->setValue(v.toInt()); });
    // Only 1 lights the checksum lamp as active.
    rows.insert("CCS", [this](const QString &v, double) {
        ui.OtvCCSSpin->setValue(v.toInt());
        showLamp(ui.OtvCheckSumDeviceCheckBox, v.toInt() == 1, tr("Checksum ACTIV (device)"),
                 tr("Checksum inactive (device)"));
    });
    // Each network register has a request flag: the answer after a request goes to the
    // network-page edit and clears the flag, any other answer goes to the configuration edit. GW
    // has no configuration edit, so an unrequested GW answer is dropped.
    const std::tuple<const char *, bool *, QLineEdit *, QLineEdit *> network[] = {
        {"IP", &otvNetIpRequested, ui.OtvIPEdit, ui.OtvCIPEdit},
        {"MASK", &otvNetMaskRequested, ui.OtvMaskEdit, ui.OtvCMASKEdit},
        {"GW", &otvNetGatewayRequested, ui.OtvGatewayEdit, nullptr}};
    for (const auto &[reg, flag, networkEdit, commonEdit] : network) {
        // The flag is captured as a pointer to the window's member, so each answer reads and
        // clears its current value, not a copy taken when the rows were built.
        rows.insert(reg, [flag = flag, networkEdit = networkEdit,
                          commonEdit = commonEdit](const QString &v, double) {
            if (*flag) {
                networkEdit->setText(v);
                *flag = false;
            } else if (commonEdit) {
                commonEdit->setText(v);
            }
        });
    }
}

// Fixed notation shows the number times fixedFactor (milliamperes for M1); exponential
// notation the number as received.
void Zol_Terminal_QT::showOtvLcd(QKLcdNumber *lcd, double number, double fixedFactor)
{
    // With a factor of 1 and one decimal, 1234.5 shows as 1234.5 in fixed notation and as 1.2e+03
    // in exponential notation.
    if (lcd->fixedNotation)
        lcd->display(QString::number(number * fixedFactor, 'f', lcd->decimals));
    else
        lcd->display(QString::number(number, 'e', lcd->decimals));
}

void Zol_Terminal_QT::showOtvHout1(const QByteArray &raw)
{
    const OtvHout1Frame frame = OtvHout1Frame::decode(raw);
    // An incomplete frame writes a notice to the copy edit and the debug view and leaves the other
    // HOUT1 edits as they were.
    if (!frame.complete) {
        const QString incomplete = QStringLiteral("ORBEK: unvollst. Daten");
        ui.OtvHOUT1CopyEdit->setText(incomplete);
        ui.dbgEdit->append(incomplete + QStringLiteral(" HOUT1, Terminal-Parser Fehler"));
        return;
    }
    ui.OtvHOUT1CopyEdit->setText(frame.copyText);
    ui.OtvHout1M0Edit->setText(fixed(frame.m0, 1));
    ui.OtvHout1M1Edit->setText(fixed(double(frame.m1) * double(otvCurrentFactor), 2));
    // Bit i of statusBits goes to statusEdits[i]; the loop runs over the frame's bit count, which
    // must not exceed these seven edits.
    QLineEdit *statusEdits[] = {ui.OtvHout1FanEdit,   ui.OtvHout1ISensEdit,
                                      ui.OtvHout1Temp1Edit, ui.OtvHout1Temp2Edit,
                                      ui.OtvHout1Temp3Edit, ui.OtvHout1PfcEdit,
                                      ui.OtvHout115VEdit};
    for (std::size_t bit = 0; bit < frame.statusBits.size(); ++bit)
        statusEdits[bit]->setText(frame.statusBits[bit] ? QStringLiteral("1") : QStringLiteral("0"));
    // The same rule holds for the regulation bits and these five edits.
    QLineEdit *regulationEdits[] = {ui.OtvHout1IRegEdit, ui.OtvHout1VRegEdit, ui.OtvHout1PwmEdit,
                                    ui.OtvHout1Supply3VEdit, ui.OtvHout1HVReleaseEdit};
    for (std::size_t bit = 0; bit < frame.regulationBits.size(); ++bit)
        regulationEdits[bit]->setText(frame.regulationBits[bit] ? QStringLiteral("1") : QStringLiteral("0"));
    ui.OtvHout1ErrorCodeEdit->setText(QString::number(frame.errorCode));
}

void Zol_Terminal_QT::showOtvLoginLevel(const QString &value)
{
    // setStyleSheet replaces the whole sheet, so every login answer restores the blue frame, and a
    // SERVICE level then swaps it for the red pane border.
    ui.OtvTabWidget->setStyleSheet(
        QStringLiteral("QTabWidget#OtvTabWidget { border: 1px solid  rgb(0, 124, 186);}"));
    const QString level = LoginTokens::levelName(value);
    ui.OtvActAccessEdit->setText(level);
    if (level == QLatin1String("SERVICE"))
        ui.OtvTabWidget->setStyleSheet(
            QStringLiteral("QTabWidget#OtvTabWidget::pane { border: 3px solid  red;}"));
}

void Zol_Terminal_QT::showOtvLocalMode(bool local)
{
    ui.OtvRemoteModeCheckBox->setChecked(!local);
    if (!local) {
        ui.TabWidget->setStyleSheet(
            QStringLiteral("#ostravelTab { border: 1px solid  rgb(0, 124, 186);}"));
        return;
    }
    // Local mode frames the tab red and posts a notice in statusLabel2 when that label exists; the
    // clearing timer starts either way.
    ui.TabWidget->setStyleSheet(QStringLiteral("#ostravelTab { border: 3px solid  red;}"));
    if (statusLabel2)
        statusLabel2->setText(QStringLiteral("<p style='color:white;background-color:red;"
                                             "font-size:12px'><b> LOCAL MODE active </b></p>"));
    QTimer::singleShot(statusLabelClearMs, this, &Zol_Terminal_QT::ClearStatusLabel2);
}

QString Zol_Terminal_QT::formatZolCommand(const QString &command, const QString &arg) const
{
    // arg replaces the lowest-numbered marker left, so command fills %2 and arg fills %3: S0B with
    // 2 gives >S0B 2.
    return QStringLiteral(">%2 %3").arg(command).arg(arg);
}

void Zol_Terminal_QT::sendOtvRampBehavior(const QString &behavior)
{
    TransmitMsg(formatZolCommand(QStringLiteral("S0B"), behavior));
}

// Closing the editor sends its number; text that is no number turns the edit red, keeps it
// open and sends nothing.
void Zol_Terminal_QT::toggleLineEditOrLabel(QLabel *label, QLineEdit *edit, QPushButton *button,
                                            const QString &buttonText, const QString &cmd,
                                            bool clicked)
{
    const QString text = edit->text();
    // Only closing the editor is checked: opening always succeeds, and an empty edit closes
    // without sending. The button is checked again with its signals blocked so that toggled does
    // not call this method back, and the editor stays open.
    if (!clicked && !text.isEmpty() && !UsableNumber::fromText(text)) {
        edit->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(255, 0, 0); }"));
        const QSignalBlocker blocker(button);
        button->setChecked(true);
        return;
    }
    edit->setStyleSheet(QString());
    showEditInsteadOfLabel(label, edit, button, buttonText, clicked);
    // Sends the text as typed: cmd S0L with 25 gives >S0L 25.
    if (!clicked && !text.isEmpty())
        TransmitMsg(formatZolCommand(cmd, text));
}

void Zol_Terminal_QT::toggleOtvVoltageOP(bool clicked)
{
    toggleLineEditOrLabel(ui.OtvVoltageLimitLabel, ui.OtvVoltageLimitLineEdit,
                          ui.OtvVoltageLimitButton, QStringLiteral("Voltage"),
                          QStringLiteral("S0L"), clicked);
}

// The limit is typed in milliamperes and goes out in amperes; the edit keeps what the user
// typed, so closing the editor again sends the same limit.
void Zol_Terminal_QT::toggleOtvCurrentOP(bool clicked)
{
    // On closing with a number, the edit briefly holds amperes, the typed value divided by
    // otvCurrentFactor to six significant digits, and toggleLineEditOrLabel sends that. Text that
    // is no number passes through unchanged and is turned red there.
    QLineEdit *edit = ui.OtvCurrentLimitLineEdit;
    const QString typed = edit->text();
    const std::optional<double> milliamperes = UsableNumber::fromText(typed);
    if (!clicked && milliamperes)
        edit->setText(QString::number(*milliamperes / double(otvCurrentFactor), 'g', 6));
    toggleLineEditOrLabel(ui.OtvCurrentLimitLabel, edit, ui.OtvCurrentLimitButton,
                          QStringLiteral("Current"), QStringLiteral("S1L"), clicked);
    // The typed milliamperes are put back in every case, so the edit never keeps the converted
    // amperes.
    edit->setText(typed);
}

void Zol_Terminal_QT::toggleOtvRampGradient(bool clicked)
{
    toggleLineEditOrLabel(ui.OtvRampSettingsRampGradientLabelValue,
                          ui.OtvRampSettingsValueLineEdit, ui.OtvRampSettingsRampGradientButton,
                          QStringLiteral("Gradient"), QStringLiteral("S0R"), clicked);
}

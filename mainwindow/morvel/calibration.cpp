// Morvel tab: calibration mode, the calibration groups and the five step pads. A step adds
// to the focused calibration field and writes it at once; the first step of a burst opens the
// write guard at #2, which closes again a fixed time after it opened.
#include "mainwindow/zol_terminal_qt.h"

#include "devicetabs/morvelsecrets.h"
#include "devicetabs/morvelvalues.h"
#include "mainwindow/morvel/morveleventfilter.h"

#include <QTimer>

namespace {
// Style pair for the calibration info-bar label: green while calibration mode is on, gray while it
// is off.
const QString greenStyle = QStringLiteral("QLabel { background-color : green; color : black; }");
const QString grayStyle = QStringLiteral("QLabel { background-color : gray; color : white; }");
} // namespace

// Builds the table that ties each calibration line edit to a device address and register name,
// then registers every edit with the event filter. The filter must exist before any step pad is
// pressed, because correctFocusedCalibrationValue asks it for the focused edit. Register names
// repeat across addresses (for example "CM0O" at #0 for the cathode and at #2 for the wehnelt), so
// a field is identified by address and name together.
void Zol_Terminal_QT::morvelSetUpCalibration()
{
    morvelEventFilter = new MorvelEventFilter(this);
    // These two names keep a %1 placeholder. morvelSendCalibrationField fills it from the cathode
    // voltage range at send time, so the same field writes a different register per range.
    const QString cathodeOffset = QStringLiteral("CS%1OP");
    const QString cathodeGain = QStringLiteral("CS%1GP");
    morvelCalibrationFields = {
        {ui.MorvelSetAndMonitorCathodeCalibrateSetVOffsetValueLineEdit, 0, cathodeOffset},
        {ui.MorvelSetAndMonitorCathodeCalibrateSetVGainValueLineEdit, 0, cathodeGain},
        {ui.MorvelSetAndMonitorCathodeCalibrateMonVOffsetValueLineEdit, 0, "CM0O"},
        {ui.MorvelSetAndMonitorCathodeCalibrateMonVGainValueLineEdit, 0, "CM0GP"},
        {ui.MorvelSetAndMonitorCathodeCalibrateMonIOffsetValueLineEdit, 0, "CM1O"},
        {ui.MorvelSetAndMonitorCathodeCalibrateMonIGainValueLineEdit, 0, "CM1GP"},
        {ui.MorvelSetAndMonitorHeaterCalibrateSetIOffsetValueLineEdit, 1, "CS1OP"},
        {ui.MorvelSetAndMonitorHeaterCalibrateSetIGainValueLineEdit, 1, "CS1GP"},
        {ui.MorvelSetAndMonitorHeaterCalibrateMonVOffsetValueLineEdit, 2, "CM2O"},
        {ui.MorvelSetAndMonitorHeaterCalibrateMonVgainValueLineEdit, 2, "CM2GP"},
        {ui.MorvelSetAndMonitorHeaterCalibrateMonIOffsetValueLineEdit, 2, "CM3O"},
        {ui.MorvelSetAndMonitorHeaterCalibrateMonIGainValueLineEdit, 2, "CM3GP"},
        {ui.MorvelSetAndMonitorHeaterCalibrateMonSetIOffsetValueLineEdit, 2, "CM6O"},
        {ui.MorvelSetAndMonitorHeaterCalibrateMonSetIGainValueLineEdit, 2, "CM6GP"},
        {ui.MorvelSetAndMonitorWehneltCalibrateSetVOffsetValueLineEdit, 1, "CS0OP"},
        {ui.MorvelSetAndMonitorWehneltCalibrateSetVGainValueLineEdit, 1, "CS0GP"},
        {ui.MorvelSetAndMonitorWehneltCalibrateMonVOffsetValueLineEdit, 2, "CM0O"},
        {ui.MorvelSetAndMonitorWehneltCalibrateMonVgainValueLineEdit, 2, "CM0GP"},
        {ui.MorvelSetAndMonitorWehneltCalibrateMonIOffsetValueLineEdit, 2, "CM1O"},
        {ui.MorvelSetAndMonitorWehneltCalibrateMonIGainValueLineEdit, 2, "CM1GP"},
        {ui.MorvelSetAndMonitorWehneltCalibrateMonSetVOffsetValueLineEdit, 2, "CM5O"},
        {ui.MorvelSetAndMonitorWehneltCalibrateMonSetVGainValueLineEdit, 2, "CM5GP"},
        {ui.MorvelSetAndMonitorEmissionCalibrateSetIOffsetLineEdit, 1, "CS2OP"},
        {ui.MorvelSetAndMonitorEmissionCalibrateSetIGainLineEdit, 1, "CS2GP"},
        {ui.MorvelSetAndMonitorEmissionCalibrateMonIOffsetLineEdit, 2, "CM4O"},
        {ui.MorvelSetAndMonitorEmissionCalibrateMonIGainLineEdit, 2, "CM4GP"},
        {ui.MorvelSetAndMonitorEmissionCalibrateMonSetIOffsetLineEdit, 2, "CM7O"},
        {ui.MorvelSetAndMonitorEmissionCalibrateMonSetIGainLineEdit, 2, "CM7GP"},
    };
    // Row q holds the offset and gain edits of analog output q. The loop below turns row q into
    // registers at address 3, e.g. q = 5 (wehnelt Vset) gives "CS5OP" and "CS5GP".
    QLineEdit *analog[8][2] = {
        {ui.MorvelAnalogOutputWehneltVactualOffsetLineEdit,
         ui.MorvelAnalogOutputWehneltVactualGainLineEdit},
        {ui.MorvelAnalogOutputWehneltIactualOffsetLineEdit,
         ui.MorvelAnalogOutputWehneltIactualGainLineEdit},
        {ui.MorvelAnalogOutputHeaterVactualOffsetLineEdit,
         ui.MorvelAnalogOutputHeaterVactualGainLineEdit},
        {ui.MorvelAnalogOutputHeaterIactualOffsetLineEdit,
         ui.MorvelAnalogOutputHeaterIactualGainLineEdit},
        {ui.MorvelAnalogOutputEmissionIactualOffsetLineEdit,
         ui.MorvelAnalogOutputEmissionIactualGainLineEdit},
        {ui.MorvelAnalogOutputWehneltVsetOffsetLineEdit,
         ui.MorvelAnalogOutputWehneltVsetGainLineEdit},
        {ui.MorvelAnalogOutputHeaterIsetOffsetLineEdit,
         ui.MorvelAnalogOutputHeaterIsetGainLineEdit},
        {ui.MorvelAnalogOutputEmissionIsetOffsetLineEdit,
         ui.MorvelAnalogOutputEmissionIsetGainLineEdit},
    };
    for (int q = 0; q < 8; ++q) {
        // The index is filled in here, so these names carry no %1 and are never routed through the
        // cathode range when sent.
        morvelCalibrationFields.append({analog[q][0], 3, QStringLiteral("CS%1OP").arg(q)});
        morvelCalibrationFields.append({analog[q][1], 3, QStringLiteral("CS%1GP").arg(q)});
    }
    // Only edits watched here can be matched by the find_if in correctFocusedCalibrationValue. An
    // edit left out of the table makes the pads send nothing for it.
    for (const MorvelCalibrationField &field : qAsConst(morvelCalibrationFields))
        morvelEventFilter->watch(field.edit);
}

// Sends CALI 1 or 0 to each of the addresses 0 to 3 in turn, then updates the widgets without
// waiting for any answer.
void Zol_Terminal_QT::toggleCalibrationMode(bool on)
{
    for (int address = 0; address <= 3; ++address)
        morvelSend(address, QStringLiteral("CALI"), on ? QStringLiteral("1") : QStringLiteral("0"));
    toggleCalibrationModeUI(on);
}

void Zol_Terminal_QT::toggleCalibrationModeUI(bool on)
{
    QPushButton *toggles[] = {ui.MorvelSetAndMonitorCathodeControlToggleCalButton,
                              ui.MorvelSetAndMonitorHeaterControlToggleCalButton,
                              ui.MorvelSetAndMonitorWehneltControlToggleCalButton,
                              ui.MorvelSetAndMonitorEmissionControlToggleCalButton};
    // Switching off unchecks each toggle before disabling it, so no toggle is left checked while
    // it cannot be clicked.
    for (QPushButton *toggle : toggles) {
        if (!on)
            toggle->setChecked(false);
        toggle->setEnabled(on);
    }
    ui.MorvelAnalogOutputGroupBox->setEnabled(on);
    ui.MorvelInfoBarCalibrationLabel->setStyleSheet(on ? greenStyle : grayStyle);
    ui.MorvelInfoBarCalibrationLabel->setEnabled(on);
}

// Shows or hides the cathode calibration group; the next three slots do the same for heater,
// wehnelt and emission.
void Zol_Terminal_QT::showCalibrationRowCathode(bool visible)
{
    ui.MorvelSetAndMonitorCathodeCalibrateGroupBox->setVisible(visible);
}

void Zol_Terminal_QT::showCalibrationRowHeater(bool visible)
{
    ui.MorvelSetAndMonitorHeaterGroupBoxCalibrate->setVisible(visible);
}

void Zol_Terminal_QT::showCalibrationRowWehnelt(bool visible)
{
    ui.MorvelSetAndMonitorWehneltCalibrateGroupBox->setVisible(visible);
}

void Zol_Terminal_QT::showCalibrationRowEmission(bool visible)
{
    ui.MorvelSetAndMonitorEmissionCalibrateGroupBox->setVisible(visible);
}

// Each of the ten pad slots passes a fixed step from -10000 to +10000 to the shared routine.
void Zol_Terminal_QT::onClickCalibrateSub1Button()
{
    correctFocusedCalibrationValue(-1);
}
void Zol_Terminal_QT::onClickCalibrateSub10Button()
{
    correctFocusedCalibrationValue(-10);
}
void Zol_Terminal_QT::onClickCalibrateSub100Button()
{
    correctFocusedCalibrationValue(-100);
}
void Zol_Terminal_QT::onClickCalibrateSub1000Button()
{
    correctFocusedCalibrationValue(-1000);
}
void Zol_Terminal_QT::onClickCalibrateSub10000Button()
{
    correctFocusedCalibrationValue(-10000);
}
void Zol_Terminal_QT::onClickCalibrateAdd1Button()
{
    correctFocusedCalibrationValue(1);
}
void Zol_Terminal_QT::onClickCalibrateAdd10Button()
{
    correctFocusedCalibrationValue(10);
}
void Zol_Terminal_QT::onClickCalibrateAdd100Button()
{
    correctFocusedCalibrationValue(100);
}
void Zol_Terminal_QT::onClickCalibrateAdd1000Button()
{
    correctFocusedCalibrationValue(1000);
}
void Zol_Terminal_QT::onClickCalibrateAdd10000Button()
{
    correctFocusedCalibrationValue(10000);
}

// Steps the field that the event filter reports as focused and writes it to the device. When no
// guard is configured, the step is refused before anything else happens.
void Zol_Terminal_QT::correctFocusedCalibrationValue(float step)
{
    if (!morvelWriteGuardReady())
        return;
    QLineEdit *focused = morvelEventFilter->rowLineEdit();
    const auto field
        = std::find_if(morvelCalibrationFields.cbegin(), morvelCalibrationFields.cend(),
                       [focused](const MorvelCalibrationField &f) { return f.edit == focused; });
    QString stepped;
    // Pre-checks the step; on failure setFieldValueByStep repeats the check only to mark the field
    // red. The routine returns before the guard is opened, so a refused step sends nothing.
    if (field != morvelCalibrationFields.cend()
        && !MorvelValues::stepCalibrationValue(field->edit->text(), int(step), &stepped)) {
        setFieldValueByStep(field->edit, int(step)); // refuses and marks the field
        return;
    }
    // Only the first step of a burst unlocks. The flag stays cleared until
    // sendCalibrationWriteLock fires and re-arms it, so later steps inside the delay write without
    // a new unlock.
    if (morvelCalibrationUnlockArmed) {
        morvelSendWriteGuard(true);
        morvelCalibrationUnlockArmed = false;
        QTimer::singleShot(morvelCalibrationLockDelay, this,
                           &Zol_Terminal_QT::sendCalibrationWriteLock);
    }
    // The unlock above is sent even when no watched field has focus; in that case nothing more
    // happens.
    if (field == morvelCalibrationFields.cend())
        return;
    setFieldValueByStep(field->edit, int(step));
    morvelSendCalibrationField(*field);
}

// Returns false and paints the edit red, leaving its text unchanged, when stepCalibrationValue
// refuses. On success it clears the style sheet, which also removes an earlier red mark.
bool Zol_Terminal_QT::setFieldValueByStep(QLineEdit *edit, int step)
{
    QString stepped;
    if (!MorvelValues::stepCalibrationValue(edit->text(), step, &stepped)) {
        edit->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(255, 0, 0); }"));
        return false;
    }
    edit->setText(stepped);
    edit->setStyleSheet(QString());
    return true;
}

// The cathode's set-voltage registers follow the range; without one nothing is written.
void Zol_Terminal_QT::morvelSendCalibrationField(const MorvelCalibrationField &field)
{
    // Only the two cathode set fields carry %1. If vRangeToCaliOffset gives a negative index, the
    // edit keeps its stepped text but no register is written.
    QString registerName = field.registerName;
    if (registerName.contains(QLatin1String("%1"))) {
        const int index = vRangeToCaliOffset(morvelCathodeVRange);
        if (index < 0)
            return;
        registerName = registerName.arg(index);
    }
    morvelSend(field.address, registerName, field.edit->text());
}

// Runs from the single-shot timer started by the first step of a burst. It closes the guard at #2
// and re-arms, so the next step opens it again.
void Zol_Terminal_QT::sendCalibrationWriteLock()
{
    morvelSendWriteGuard(false);
    morvelCalibrationUnlockArmed = true;
}

// Checked on every step, so a guard configured while the program runs takes effect on the next
// press. When it is missing, the refusal goes to the debug view and no command is sent.
bool Zol_Terminal_QT::morvelWriteGuardReady()
{
    if (MorvelSecrets::writeGuard().isValid())
        return true;
    ui.dbgEdit->append(tr("<font color='red'>Refused: the calibration write guard is not "
                          "configured (settings Morvel/writeGuardRegister, "
                          "Morvel/writeGuardUnlock, Morvel/writeGuardLock).</font>"));
    return false;
}

// Reads the guard again and writes it to address 2 through sendCommand rather than morvelSend. If
// the guard is invalid, nothing is sent, for unlock and lock alike.
void Zol_Terminal_QT::morvelSendWriteGuard(bool unlock)
{
    const MorvelSecrets::WriteGuard guard = MorvelSecrets::writeGuard();
    if (guard.isValid())
        sendCommand(formatAddressedCommand(2, guard.registerName,
                                           unlock ? guard.unlockValue : guard.lockValue));
}

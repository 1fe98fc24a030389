// Morvel tab: the answer dispatch. Each controller has a table of register rows; an answer
// moves its value into the row's widgets with their signals blocked, so that no answer sends
// a command back.
#include "mainwindow/zol_terminal_qt.h"

#include "devicetabs/morvelrange.h"
#include "link/usablenumber.h"

#include <QSignalBlocker>

// Routes one parsed answer. Addresses outside 0..3 are refused with a red line in the debug view.
// For controller #0 the cathode calibration offset and gain registers are matched first, because
// their names carry the calibration index of the current cathode voltage range: if
// vRangeToCaliOffset returns 2, "CS2OP" goes to the offset edit and "CS2GP" to the gain edit.
// Every other register is looked up in that address's row table, and a name with no row is dropped
// without a message.
void Zol_Terminal_QT::delegateMorvelCommandToUI(int address, const QString &registerName,
                                                const QString &valueText, double value)
{
    if (address < 0 || address > 3) {
        ui.dbgEdit->append(QStringLiteral("<font color='red'>ERROR: Address not found</font>"));
        return;
    }
    const MorvelAnswer answer{address, registerName, valueText, value};
    if (address == 0) {
        // The index follows morvelCathodeVRange, which cathodeVoltageRangeText updates, so the
        // matched names change when a new range answer arrives.
        const int k = vRangeToCaliOffset(morvelCathodeVRange);
        if (registerName == QStringLiteral("CS%1OP").arg(k)) {
            setReceivedLineEdit(ui.MorvelSetAndMonitorCathodeCalibrateSetVOffsetValueLineEdit,
                                value);
            return;
        }
        if (registerName == QStringLiteral("CS%1GP").arg(k)) {
            setReceivedLineEdit(ui.MorvelSetAndMonitorCathodeCalibrateSetVGainValueLineEdit, value);
            return;
        }
    }
    // constFind only looks the name up; an unknown register adds nothing to the table.
    const auto row = morvelAnswerRows[address].constFind(registerName);
    if (row != morvelAnswerRows[address].constEnd())
        (*row)(answer);
}

// Both bounds are inclusive, so a value equal to minimum or maximum passes. A NaN fails both
// comparisons and warns. The warning shows the value with six significant digits.
void Zol_Terminal_QT::checkValueInRangeAndWarn(double minimum, double maximum, double value,
                                               const QString &registerName, int address)
{
    if (minimum <= value && value <= maximum)
        return;
    ui.dbgEdit->append(
        tr("<font color='orange'>Warning: Value %1 of command %2, address %3 out of range!</font>")
            .arg(QString::number(value, 'g', 6), registerName, QString::number(address)));
}

// Checks only when range checking is on and an upper bound exists. A missing lower bound counts as
// 0, so with a high of 10 and no low, -1 and 11 both warn.
void Zol_Terminal_QT::morvelWarnIfOutOfRange(const float *low, const float *high,
                                             const MorvelAnswer &answer)
{
    if (morvelRangeCheckEnabled && high)
        checkValueInRangeAndWarn(low ? double(*low) : 0.0, double(*high), answer.value,
                                 answer.registerName, answer.address);
}

// The row warns on range, then shows value times scale with a fixed number of decimals: value 0.5,
// scale 1000 and decimals 1 show "500.0". The bound pointers are captured and read each time the
// row runs, so they must outlive the row table.
Zol_Terminal_QT::MorvelAnswerRow Zol_Terminal_QT::morvelLcdRow(QLCDNumber *display, int decimals,
                                                               double scale, const float *low,
                                                               const float *high)
{
    return [=](const MorvelAnswer &a) {
        morvelWarnIfOutOfRange(low, high, a);
        setReceivedDisplay(display, a.value * scale, decimals);
    };
}

// Same as the LCD row, but the text goes to a label.
Zol_Terminal_QT::MorvelAnswerRow Zol_Terminal_QT::morvelLabelRow(QLabel *label, int decimals,
                                                                 double scale, const float *low,
                                                                 const float *high)
{
    return [=](const MorvelAnswer &a) {
        morvelWarnIfOutOfRange(low, high, a);
        setReceivedLabelNumber(label, a.value * scale, decimals);
    };
}

// Calibration rows skip the range check and show the raw value unscaled.
Zol_Terminal_QT::MorvelAnswerRow Zol_Terminal_QT::morvelCalibrationRow(QLineEdit *edit)
{
    return [this, edit](const MorvelAnswer &a) { setReceivedLineEdit(edit, a.value); };
}

void Zol_Terminal_QT::setReceivedDisplay(QLCDNumber *display, double value, int decimals)
{
    display->display(QString::number(value, 'f', decimals));
}

// Only an index the box offers is taken, and taking it sends nothing back.
void Zol_Terminal_QT::setReceivedIndex(QComboBox *box, double value)
{
    // Values that UsableNumber::fitsInt refuses are ignored before the int cast below.
    if (!UsableNumber::fitsInt(value))
        return;
    const int index = int(value);
    // An index the box does not offer changes nothing: 5 on a four-entry box keeps the current
    // choice.
    if (index < 0 || index >= box->count())
        return;
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(index);
}

void Zol_Terminal_QT::setReceivedLabel(QLabel *label, const QString &text)
{
    label->setText(text);
}

void Zol_Terminal_QT::setReceivedLabelNumber(QLabel *label, double value, int decimals)
{
    label->setText(QString::number(value, 'f', decimals));
}

// Zero decimals rounds to a whole number, so 12.6 shows "13". The blocker keeps textChanged from
// firing.
void Zol_Terminal_QT::setReceivedLineEdit(QLineEdit *edit, double value)
{
    const QSignalBlocker blocker(edit);
    edit->setText(QString::number(value, 'f', 0));
}

// Decodes the code and stores its code and full scale as the current cathode voltage range. The
// range label turns red only for RangeNoValue; any other range clears its style. Returns the
// range's text.
QString Zol_Terminal_QT::cathodeVoltageRangeText(int code)
{
    const MorvelRange range = MorvelRange::fromCode(code);
    morvelCathodeVRange = range.code;
    morvelCathodeVFullScale = range.fullScale;
    QLabel *label = ui.MorvelSetAndMonitorCathodeOtherVRangeLabelValue;
    label->setStyleSheet(range.code == RangeNoValue
                             ? QStringLiteral("QLabel{margin-left: 10px; border-radius: 25px; "
                                              "background: red; color: #4A0C46;}")
                             : QString());
    return range.text;
}

int Zol_Terminal_QT::vRangeToCaliOffset(int range) const
{
    return MorvelRange::calibrationIndexOf(range);
}

// Common rows go into all four address tables before the specific groups are added.
void Zol_Terminal_QT::morvelBuildAnswerRows()
{
    for (int address = 0; address <= 3; ++address)
        morvelAddCommonRows(address);
    morvelAddCathodeRows();
    morvelAddHeaterWehneltRows();
    morvelAddEmissionRows();
    morvelAddCalibrationRows();
    morvelAddAnalogOutputRows();
}

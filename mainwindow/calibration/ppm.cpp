// The calibration page's monitor rows and the ppm monitor: how far the measured output
// lies from its set value, in parts per million of the nominal value.
#include "mainwindow/zol_terminal_qt.h"

#include "calibration/calmananswer.h"
#include "calibration/ppmdeviation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLCDNumber>
#include <QLineEdit>
#include <QSpinBox>
#include <qwt_slider.h>

#include <cstdlib>

using namespace CalManAnswer;

// Each checked row whose key (built from the row's command, the address mode and the address)
// starts the line takes the text after the key. That text is read as a number, stored for the ppm
// monitor and shown twice. A line that matches more than one checked row fills each of them. The
// ppm monitor is evaluated after every line, even one that matched no row.
void Zol_Terminal_QT::ParsePpmMonitorReply(const QString &line)
{
    const QCheckBox *boxes[] = {ui.m0checkBox, ui.m1checkBox, ui.m2checkBox, ui.m3checkBox};
    const QLineEdit *commands[] = {ui.m0_Edit, ui.m1_Edit, ui.m2_Edit, ui.m3_Edit};
    QLineEdit *fixed[] = {ui.m0_CalmanOutputEdit, ui.m1_CalmanOutputEdit, ui.m2_CalmanOutputEdit,
                          ui.m3_CalmanOutputEdit};
    QLineEdit *exponential[] = {ui.m0_ContextEdit, ui.m1_ContextEdit, ui.m2_ContextEdit,
                                ui.m3_ContextEdit};
    // Both fields use the same precision: with 3 digits a reading of 1.5 shows as "1.500" and
    // "1.500E+00".
    const int digits = ui.calmanContextDigits_spinbox->value();
    for (int row = 0; row < 4; ++row) {
        if (!boxes[row]->isChecked())
            continue;
        const QString key = monitorRowKey(commands[row]->text(),
                                          ui.calmanAddrModeCheckBox->isChecked(),
                                          ui.calmanAddrSpinBox->value());
        if (!line.startsWith(key))
            continue;
        const QString valueText = line.mid(key.size());
        bool isNumber = false;
        // The stored reading is whatever numberReading returns, even when the text is not a
        // number, and the ppm evaluation uses it either way; only the two fields fall back to
        // showing the raw text.
        monitorRowValues[row] = numberReading(valueText, &isNumber);
        const double value = monitorRowValues[row];
        fixed[row]->setText(isNumber ? QString::number(value, 'f', digits) : valueText);
        exponential[row]->setText(isNumber ? QString::number(value, 'E', digits) : valueText);
    }
    EvaluatePpmMonitor();
}

// Both sign boxes are cleared first, so every exit starts from unchecked. NoNominal shows ERROR
// and leaves the style and slider as they were. OutOfRange also paints the error style, checks
// both boxes and pins the slider at its upper bound.
void Zol_Terminal_QT::EvaluatePpmMonitor(const QString &)
{
    ui.negPpmValueCheckBox->setChecked(false);
    ui.posPpmValueCheckBox->setChecked(false);
    // Only combo index 0 selects channel 0; any other index selects channel 1. The monitor value
    // comes from row 0 or row 1 to match.
    const int channel = ui.ppmM0M1ComboBox->currentIndex() == 0 ? 0 : 1;
    const QLineEdit *nominal = channel == 0 ? ui.cs0t_read_Edit : ui.cs1t_read_Edit;
    const QLineEdit *setValue = channel == 0 ? ui.s0_AutoActEdit : ui.s1_AutoActEdit;
    const PpmDeviation deviation
        = PpmDeviation::of(numberReading(nominal->text()), numberReading(setValue->text()),
                           monitorRowValues[channel]);
    if (deviation.outcome == PpmDeviation::NoNominal) {
        ui.ppmLcdNumber->display(QStringLiteral("ERROR"));
        return;
    }
    if (deviation.outcome == PpmDeviation::OutOfRange) {
        ui.ppmLcdNumber->setStyleSheet(PpmDeviation::errorStyleSheet());
        ui.ppmLcdNumber->display(QStringLiteral("ERROR"));
        ui.negPpmValueCheckBox->setChecked(true);
        ui.posPpmValueCheckBox->setChecked(true);
        ui.ppmSliderQWT->setValue(ui.ppmSliderQWT->upperBound());
        return;
    }
    // The display, style and slider use the magnitude, and the sign goes to the boxes. A ppm of
    // -37 shows 37 with only the negative box checked; 0 leaves both boxes unchecked.
    const int magnitude = std::abs(deviation.ppm);
    ui.ppmLcdNumber->setStyleSheet(PpmDeviation::styleSheetFor(magnitude));
    ui.ppmLcdNumber->display(magnitude);
    ui.posPpmValueCheckBox->setChecked(deviation.ppm > 0);
    ui.negPpmValueCheckBox->setChecked(deviation.ppm < 0);
    ui.ppmSliderQWT->setValue(magnitude);
}

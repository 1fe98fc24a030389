// The calibration page's nominal values, integration times and push-button pulses. A pulse
// is a press, then timer steps: the query and the reset follow as single shots carrying the
// commands built at the press, so the window never waits and the reset always undoes the
// register that was switched.
#include "mainwindow/zol_terminal_qt.h"

#include "calibration/calmananswer.h"
#include "link/usablenumber.h"

#include <QSignalBlocker>
#include <QSpinBox>
#include <qwt_slider.h>

// A decimal comma reads as a point, as in the set-value panels; other text is refused.
void Zol_Terminal_QT::sendNominalValue(int channel)
{
    QLineEdit *entry = channel == 0 ? ui.cs0t_Edit : ui.cs1t_Edit;
    if (entry->text().isEmpty()) {
        ui.dbgEdit->append(channel == 0
                               ? tr("<font color='red'>Error CS0T value is missing!</font>")
                               : tr("<font color='red'>Error CS1T value is missing!</font>"));
        return;
    }
    bool isNumber = false;
    const QString text = entry->text().replace(QLatin1Char(','), QLatin1Char('.'));
    const double value = CalManAnswer::numberReading(text, &isNumber);
    if (!isNumber) {
        printErrorMessage(tr("The nominal value \"%1\" is no number: nothing written.")
                              .arg(entry->text().toHtmlEscaped()));
        return;
    }
    if (!UsableNumber::fitsScale(value)) {
        printErrorMessage(tr("The nominal value \"%1\" is out of range: nothing written.")
                              .arg(entry->text().toHtmlEscaped()));
        return;
    }
    TransmitMsg(channel == 0 ? calMan.cs0tCommand(value) : calMan.cs1tCommand(value));
    TransmitMsg(channel == 0 ? calMan.cm0tCommand(value) : calMan.cm1tCommand(value));
    const SetValuePanel panel = setValuePanel(channel);
    const QSignalBlocker block(panel.slider); // a new range sends no set value
    panel.slider->setScale(panel.bipolarBox->isChecked() ? -value : 0.0, value);
}

void Zol_Terminal_QT::SetCs0tRegister()
{
    sendNominalValue(0);
}
void Zol_Terminal_QT::SetCs1tRegister()
{
    sendNominalValue(1);
}

// Both times are written by one press. The spin boxes hold 0..7; a time outside is shown in
// red and not written.
void Zol_Terminal_QT::SetM0IntegrTime()
{
    const int m0 = CalManAnswer::integerReading(ui.m0_intergTimespinBox->text());
    const int m1 = CalManAnswer::integerReading(ui.m1_intergTimespinBox->text());
    const bool m0Valid = m0 >= 0 && m0 <= 7;
    const bool m1Valid = m1 >= 0 && m1 <= 7;
    if (!m0Valid)
        ui.dbgEdit->append(tr("<font color='red'>Error M0I value is out of range!</font>"));
    if (!m1Valid)
        ui.dbgEdit->append(tr("<font color='red'>Error M1I value is out of range!</font>"));
    if (!m0Valid || !m1Valid)
        return;
    TransmitMsg(calMan.m0iCommand(m0));
    TransmitMsg(calMan.m1iCommand(m1));
}

QString Zol_Terminal_QT::pulseCommand(QLineEdit *registerLine, const QString &value) const
{
    return CCalMan::prefixAddress(ui.adressSpinBox->value(), ui.addressCFNCheckBox->isChecked(),
                                  QStringLiteral("%1 %2").arg(registerLine->text(), value));
}

// "1": sends " 1", queries the state after pulseQueryDelayMs and sends " 0" after
// pulseOneResetMs. "0": sends " 0" and " 1" after pulseZeroResetMs.
void Zol_Terminal_QT::sendPulse(QLineEdit *registerLine, bool one)
{
    const QString reset
        = pulseCommand(registerLine, one ? QStringLiteral("0") : QStringLiteral("1"));
    TransmitMsg(pulseCommand(registerLine, one ? QStringLiteral("1") : QStringLiteral("0")));
    QTimer::singleShot(one ? pulseOneResetMs : pulseZeroResetMs, this,
                       [this, reset] { TransmitMsg(reset); });
    if (!one)
        return;
    const QString query = pulseCommand(registerLine, QStringLiteral("?"));
    QTimer::singleShot(pulseQueryDelayMs, this, [this, query] { TransmitMsg(query); });
}

void Zol_Terminal_QT::SetTaster10Function()
{
    sendPulse(ui.taster1Edit, false);
}
void Zol_Terminal_QT::SetTaster11Function()
{
    sendPulse(ui.taster1Edit, true);
}
void Zol_Terminal_QT::SetTaster20Function()
{
    sendPulse(ui.taster2Edit, false);
}
void Zol_Terminal_QT::SetTaster21Function()
{
    sendPulse(ui.taster2Edit, true);
}

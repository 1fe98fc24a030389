// The Profibus page: fills the output image from its set values and switches, hands it to the
// link, and shows the input image that the link reports every cycle.
#include "customer/zol_kundenterminal_qt.h"

#include "link/profibusimagecodec.h"

#include <QLabel>

#include <cmath>

namespace {

double editValue(const QLineEdit *edit)
{
    return edit->text().toDouble();
}

} // namespace

// A count that does not fit the 16-bit field would reach the supply cut to its low bits
// (70000 as 4464); it goes out as the nearest count that fits, and the user is told.
int Zol_Kundenterminal_QT::profibusFieldCount(double value, double nominal, const QString &name)
{
    const int count = ProfibusImageCodec::scaledCount(value, nominal);
    // Negative counts are raised to 0 as well, so a negative ramp rate is reported and sent as 0.
    const int fitted = qBound(0, count, int(ProfibusImageCodec::FullScaleCount));
    if (fitted != count)
        form.dbgEdit->append(
            tr("<font color='red'>%1 does not fit its type value: %2 counts are sent instead of %3.</font>")
                .arg(name)
                .arg(fitted)
                .arg(count));
    // The clamped count is returned even when the message was shown, so sending goes on.
    return fitted;
}

void Zol_Kundenterminal_QT::loadProfibusSetValues()
{
    const double type0 = editValue(form.profibusSettingsTypeValue0Edit);
    const double type1 = editValue(form.profibusSettingsTypeValue1Edit);
    const double s0 = editValue(form.profibusSetS0Edit);
    const double s1 = editValue(form.profibusSetS1Edit);
    const double rate0 = editValue(form.profibusRampRate0Edit);
    const double rate1 = editValue(form.profibusRampRate1Edit);

    // A channel whose type value is 0 leaves its fields as ProfibusSetValues starts them.
    ProfibusSetValues values;
    // A zero type value skips the channel, so nothing is ever scaled against a zero nominal.
    if (std::fabs(type0) > 0) {
        // The magnitude and the sign go out separately: S0 = -12.5 sends the count for 12.5 with
        // s0Negative set.
        values.s0Value = profibusFieldCount(std::fabs(s0), type0, QStringLiteral("S0"));
        values.s0Negative = s0 < 0;
        // The rate is not made positive first, so a negative rate reaches the clamp.
        values.s0rRate = profibusFieldCount(rate0, type0, QStringLiteral("Ramp Rate 0"));
        // currentIndex() is -1 when the box has no current item.
        values.s0bMode = form.profibusRampBehavior0ComboBox->currentIndex();
    }
    if (std::fabs(type1) > 0) {
        values.s1Value = profibusFieldCount(std::fabs(s1), type1, QStringLiteral("S1"));
        values.s1Negative = s1 < 0;
        values.s1rRate = profibusFieldCount(rate1, type1, QStringLiteral("Ramp Rate 1"));
        values.s1bMode = form.profibusRampBehavior1ComboBox->currentIndex();
    }
    values.casm3 = form.profibusSettingsTimeout500msRadioButton->isChecked();
    values.bon = form.profibusOutputUnitOnCheckBox->isChecked();
    values.bx = form.profibusOutputXCMDCheckBox->isChecked();
    values.b0 = form.profibusOutputX0CheckBox->isChecked();
    values.b1 = form.profibusOutputX1CheckBox->isChecked();
    values.b2 = form.profibusOutputX2CheckBox->isChecked();
    values.syncByte = 0;
    // Assigned only at the end, so the member changes in one step from one complete set to the
    // next.
    profibusSetValues = values;
}

void Zol_Kundenterminal_QT::updateProfibusInputText() {}

// Like every sender, it stays out of the link while a connect is opening it.
void Zol_Kundenterminal_QT::TransmitMsgProfibus()
{
    if (!linkReadyToSend(false, tr("No active connection found.")))
        return;
    ParseProfibusInputString();
    // One indivisible hand-over: the link's output thread never sees half an image.
    driver.SetProfibusOutputImage(profibusOutputFrame);
    // setErrorStatus shows the driver's error text and disconnects; the TX lamp below still turns
    // green.
    if (driver.GetLastError() != 0) {
        setErrorStatus();
        printErrorMessage(
            tr("<font color='red'>Error: are you still connected? Check connecting cable please!</font>"));
    }
    if (txLabel)
        txLabel->setText(QStringLiteral("<font color='green'>TX"));
}

// buffer must hold at least 4096 bytes, the most that Read is asked for.
void Zol_Kundenterminal_QT::ProcessProfibusInput(unsigned char *buffer)
{
    // Read again on every call, and taken without sign, so an edit applies to the next input
    // image.
    const double type0 = std::fabs(editValue(form.profibusSettingsTypeValue0Edit));
    const double type1 = std::fabs(editValue(form.profibusSettingsTypeValue1Edit));
    const int count = driver.Read(reinterpret_cast<char *>(buffer), 4096);
    // Nothing read, or a failed read, leaves every display as it was.
    if (count <= 0)
        return;
    // At most the first 16 bytes are decoded; a shorter read passes only what arrived.
    const ProfibusInputValues input = ProfibusImageCodec::decodeInput(
        QByteArray(reinterpret_cast<const char *>(buffer), qMin(count, 16)));

    const double m0 = ProfibusImageCodec::monitorValue(input.m0Count, type0);
    const double m1 = ProfibusImageCodec::monitorValue(input.m1Count, type1);
    // The sign flag is applied after scaling; 'G' with 5 shows five significant digits, 12.3456 as
    // 12.346.
    form.profibusOutputM0LcdNumber->display(QString::number(input.m0Negative ? -m0 : m0, 'G', 5));
    form.profibusOutputM1LcdNumber->display(QString::number(input.m1Negative ? -m1 : m1, 'G', 5));
    form.profibusOutputSerialNumberEdit->setText(QString::number(input.serialNumber));
    form.profibusOutputErrorEdit->setText(QString::number(input.errorNumber));

    using Bit = ProfibusInputValues::StatusBit;
    // Each row ties a check box to its status bit; a new lamp needs only a new row.
    const std::pair<QCheckBox *, Bit> lamps[] = {
        {form.profibusOutputDigitalControlCheckBox, Bit::DigitalControl},
        {form.profibusOutputAnalogControlCheckBox, Bit::AnalogControl},
        {form.profibusOutputCalibrationModeCheckBox, Bit::CalibrationMode},
        {form.profibusOutputXStatCheckBox, Bit::XStat},
        {form.profibusOutput3RegCheckBox, Bit::ThreeReg},
        {form.profibusOutputOnStatCheckBox, Bit::OnStat},
        {form.profibusOutputVRegCheckBox, Bit::VoltageRegulation},
        {form.profibusOutputIRegCheckBox, Bit::CurrentRegulation},
    };
    for (const auto &lamp : lamps)
        lamp.first->setChecked(input.statusBit(lamp.second));
}

// Every input image the PROFIBUS link delivers: decoded into both sub-pages of the tester
// and its beam-supply panel, and one row of the receive list.
#include "mainwindow/zol_terminal_qt.h"

#include "link/profibusimagecodec.h"

#include <QTime>
#include <qwt_dial.h>

namespace {

// Every image handled here is this many bytes; reads shorter than that are dropped before any
// decoding.
constexpr int ImageSize = ProfibusImageCodec::ImageSize;

QByteArray imageOf(const unsigned char *image)
{
    // Copies exactly ImageSize bytes, so the pointer must have at least that many bytes behind it.
    return QByteArray(reinterpret_cast<const char *>(image), ImageSize);
}

double numberIn(const QLineEdit *edit)
{
    // Text that is not a number reads as 0.
    return edit->text().toDouble();
}

quint16 wordAt(const unsigned char *image, int index)
{
    // Low byte first: bytes 0x34 then 0x12 give 0x1234.
    return quint16(image[index] | (image[index + 1] << 8));
}

void showSign(QCheckBox *tester, QCheckBox *terminal, bool negative, const QString &positive,
              const QString &negativeText)
{
    // The tester box is checked for positive and its label names the sign; the terminal box only
    // follows the check.
    tester->setChecked(!negative);
    tester->setText(negative ? negativeText : positive);
    terminal->setChecked(!negative);
}

} // namespace

void Zol_Terminal_QT::ProcessProfibusInput(unsigned char *buffer)
{
    // The buffer must hold 4096 bytes; only its first ImageSize bytes are used below.
    const int count = driver.Read(reinterpret_cast<char *>(buffer), 4096);
    // Until the slave has sent an image the link holds none: nothing to show.
    if (count < ImageSize || !fullForm)
        return;
    // Only a fresh image may confirm the slave address, and the confirmation does nothing once the
    // address indicator has stopped blinking.
    if (profibusInputFresh)
        confirmProfibusAddress();
    ParseProfibusOutputString(buffer);
    // The beam-supply panel is decoded only while its enabled box is ticked.
    if (ui.proPtr_enabledCheckbox->isChecked())
        ParseProfibusOutputStringBeam(buffer);
    // Each image adds one row: its text and its time of arrival in milliseconds since midnight.
    rxModel->appendRow(ProfibusImageCodec::imageText(imageOf(buffer)),
                       QTime::currentTime().msecsSinceStartOfDay());
    rxRowCounter = rxModel->rowCounter();
    scrollListToBottom(ui.listViewReceive);
}

void Zol_Terminal_QT::ParseProfibusOutputString(const unsigned char *image)
{
    // The nominal values come from the edits' current text, so the monitors scale with whatever is
    // typed there.
    const double nominalVoltage = numberIn(ui.H0_CS0TEdit);
    const double nominalCurrent = numberIn(ui.H0_CS1TEdit);
    const QByteArray bytes = imageOf(image);
    const ProfibusInputValues input = ProfibusImageCodec::decodeInput(bytes);
    // The raw image text goes to the tester page before any decoded field is shown.
    ui.H1_OutputEdit->setText(ProfibusImageCodec::imageText(bytes));

    showSign(ui.H1_VMonPosCheck, ui.H1_VMonPosCheckPB, input.m0Negative, tr("V Mon pos"),
             tr("V Mon neg"));
    ui.H1_M0Spin->setValue(input.m0Count);
    const double voltage = ProfibusImageCodec::monitorValue(input.m0Count, nominalVoltage);
    ui.H1_M0Dial->setValue(voltage);
    ui.H0_M0ValueLabel->setText(QString::number(voltage, 'f', 6));

    showSign(ui.H1_CMonPosCheck, ui.H1_CMonPosCheckPB, input.m1Negative, tr("C Mon pos"),
             tr("C Mon neg"));
    ui.H1_M1Spin->setValue(input.m1Count);
    const double current = ProfibusImageCodec::monitorValue(input.m1Count, nominalCurrent);
    ui.H1_M1Dial->setValue(current);
    ui.H0_M1ValueLabel->setText(QString::number(current, 'f', 6));

    ui.H1_SerNumberPBEdit->setText(QString::number(input.serialNumber));
    ui.H1_SerNumberPBEdit_2->setText(QString::number(input.serialNumber));
    for (QSpinBox *box : {ui.H1_ERRSpinBox, ui.H1_ERRSpinBox_2})
        box->setValue(input.errorNumber);
    for (QSpinBox *box : {ui.H1_SYNCSpinBox, ui.H1_SYNCSpinBox_2})
        box->setValue(input.syncByte);

    // Both arrays list the status bits from bit 0 up, and both pages show the same bits: status
    // 0x21 ticks SELD and ONSTAT.
    QCheckBox *const terminalBits[] = {
        ui.H1_SELDCheckBox, ui.H1_SELACheckBox,   ui.H1_CALCheckBox,  ui.H1_XSTATCheckBox,
        ui.H1_3REGCheckBox, ui.H1_ONSTATCheckBox, ui.H1_VREGCheckBox, ui.H1_IREGCheckBox};
    QCheckBox *const testerBits[] = {
        ui.H1_SELDCheckBox_2, ui.H1_SELACheckBox_2,   ui.H1_CALCheckBox_2,  ui.H1_XSTATCheckBox_2,
        ui.H1_3REGCheckBox_2, ui.H1_ONSTATCheckBox_2, ui.H1_VREGCheckBox_2, ui.H1_IREGCheckBox_2};
    for (int bit = 0; bit < 8; ++bit)
        terminalBits[bit]->setChecked((input.status >> bit) & 1);
    for (int bit = 0; bit < 8; ++bit)
        testerBits[bit]->setChecked((input.status >> bit) & 1);
}

void Zol_Terminal_QT::ParseProfibusOutputStringBeam(const unsigned char *image)
{
    const struct
    {
        QLineEdit *nominal;
        QLineEdit *value;
    } monitors[] = {
        {ui.proPtr_dUsBeamTSoll, ui.proPtr_UmonBeam},
        {ui.proPtr_dIsEmissionTSoll, ui.proPtr_ImonEmission},
        {ui.proPtr_dUsWehneltTSoll, ui.proPtr_UmonWehnelt},
        {ui.proPtr_dIsHeizTSoll, ui.proPtr_ImonHeiz},
    };
    // Bytes 0 to 7 hold four low-byte-first words, one per monitor in table order, each scaled by
    // its own nominal edit: monitor 2 reads bytes 4 and 5.
    for (int i = 0; i < 4; ++i) {
        const double value = ProfibusImageCodec::beamMonitorValue(wordAt(image, 2 * i),
                                                                  numberIn(monitors[i].nominal));
        monitors[i].value->setText(QString::number(value, 'f', 6));
    }
    QLineEdit *const byte8[] = {
        ui.proPtr_ueberschlag,   ui.proPtr_beamspannungUreg, ui.proPtr_ueberschlagsBegrenzungAktiv,
        ui.proPtr_bsqStrombegrenzung, ui.proPtr_bsqUebers,   ui.proPtr_hsqStromReg,
        ui.proPtr_emStromReg,    ui.proPtr_hsqUeberl};
    QLineEdit *const byte9[] = {
        ui.proPtr_wehneltSGroesser2KV,          ui.proPtr_ueberTemp,
        ui.proPtr_beamOnExtern,                 ui.proPtr_uberschlagsAbschaltungAktiv,
        ui.proPtr_ueberschlagsAbschaltungAngesp, ui.proPtr_ueberschlagsAbschaltungAbgesch};
    // Each flag shows as 0 or 1; byte 8 carries eight flags, and only the six low bits of byte 9
    // are shown.
    for (int bit = 0; bit < 8; ++bit)
        byte8[bit]->setText(QString::number((image[8] >> bit) & 1));
    for (int bit = 0; bit < 6; ++bit)
        byte9[bit]->setText(QString::number((image[9] >> bit) & 1));
    // These bytes are shown as raw numbers, without scaling.
    ui.proPtr_ueberschlagsZaehler->setText(QString::number(image[12]));
    ui.proPtr_firmwareRev->setText(QString::number(image[13]));
    ui.proPtr_syncByte->setText(QString::number(image[15]));
}

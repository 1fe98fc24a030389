// The hex frame tester's answers: full scales that rescale its sliders, the H1 frame and the
// switch states read back from the device.
#include "mainwindow/zol_terminal_qt.h"

#include "devicetabs/hextesteranswer.h"
#include "devicetabs/hextesterframe.h"
#include "devicetabs/profibuscountscale.h"
#include "link/profibusimagecodec.h"
#include "widgets/qklcdnumber.h"

#include <qwt_slider.h>

// Each received line is parsed once, and its register picks the part of the page it updates; a
// line of no known register parses as None and changes nothing.
void Zol_Terminal_QT::htParseReceivedData(const QString &line)
{
    if (!fullForm)
        return;
    const HexTesterAnswer answer = HexTesterAnswer::parse(line);
    // The default case indexes this array by the register's distance from BON, so the boxes must
    // stay in the order of the registers from BON on.
    QCheckBox *const switches[] = {ui.htGetBONCheckBox, ui.htGetCASMCheckBox, ui.htGetBXCheckBox,
                                   ui.htGetB0CheckBox,  ui.htGetB1CheckBox,   ui.htGetB2CheckBox};
    switch (answer.reg) {
    case HexTesterAnswer::None:
        break;
    case HexTesterAnswer::CS0T:
    case HexTesterAnswer::CS1T: {
        const int channel = answer.reg == HexTesterAnswer::CS0T ? 0 : 1;
        // A rescale sets the slider's scale to 0..full scale, so a repeated answer with the same
        // full scale (say 60 against an upper bound of 60) leaves the slider alone.
        if (answer.fullScale != hexTesterChannel(channel).slider->upperBound())
            rescaleHexTesterSlider(channel, answer.fullScale);
        break;
    }
    case HexTesterAnswer::H1:
        ui.htH1OutputEdit->setText(answer.frame);
        htParseH1String(answer.frame);
        break;
    default:
        // Any other register is a switch: a register of BON plus 2 selects the third box,
        // htGetBXCheckBox.
        switches[answer.reg - HexTesterAnswer::BON]->setChecked(answer.on);
        break;
    }
}

// Only a whole frame is shown: a short text would read as an image of zero bytes.
void Zol_Terminal_QT::htParseH1String(const QString &text)
{
    const QByteArray image = HexTesterFrame::imageOf(text);
    if (!image.isEmpty())
        showHexTesterH1(image);
}

void Zol_Terminal_QT::showHexTesterH1(const QByteArray &image)
{
    const ProfibusInputValues input = ProfibusImageCodec::decodeInput(image);
    ui.htH1M0Spin->setValue(input.m0Count);
    ui.htH1M1Spin->setValue(input.m1Count);
    ui.htH1VMonPosCheck->setChecked(!input.m0Negative);
    ui.htH1VMonPosCheck->setText(input.m0Negative ? tr("V Mon neg") : tr("V Mon pos"));
    ui.htH1CMonPosCheckPB->setChecked(!input.m1Negative);
    ui.htH1CMonPosCheckPB->setText(input.m1Negative ? tr("C Mon neg") : tr("C Mon pos"));
    QCheckBox *const bits[] = {ui.htSELDCheckBox,  ui.htSELACheckBox,  ui.htCALCheckBox,
                               ui.htXSTATCheckBox, ui.ht3REGCheckBox,  ui.htONSTATCheckBox,
                               ui.htVREGCheckBox,  ui.htIREGCheckBox};
    // Bit n of the status byte ticks box n: a status of 5 sets bits 0 and 2, so SELD and CAL are
    // ticked and the rest cleared.
    for (int bit = 0; bit < 8; ++bit)
        bits[bit]->setChecked((input.status >> bit) & 1);
    ui.htH1VREGCheckBox->setChecked(input.statusBit(ProfibusInputValues::VoltageRegulation));
    ui.htH1IREGCheckBox->setChecked(input.statusBit(ProfibusInputValues::CurrentRegulation));
    ui.htH1SerNumberPBEdit->setText(QString::number(input.serialNumber));
    ui.htH1ERRSpinBox->setValue(input.errorNumber);
    ui.htH1SYNCSpinBox->setValue(input.syncByte);
    // Each count is scaled against its set-value slider's full scale, so a rescale by a CS0T or
    // CS1T answer changes how later counts read.
    const double voltage = ProfibusCountScale::valueOf(input.m0Count, ui.htS0Slider->upperBound());
    showHexTesterMonitor(ui.htM0LcdNumber, input.m0Negative ? -voltage : voltage);
    // The current reaches the display without its sign, which only its box shows.
    showHexTesterMonitor(ui.htM1LcdNumber,
                         ProfibusCountScale::valueOf(input.m1Count, ui.htS1Slider->upperBound()));
}

// The LCD's own notation setting: fixed with its decimals, else exponential.
void Zol_Terminal_QT::showHexTesterMonitor(QLCDNumber *lcd, double value)
{
    // A plain QLCDNumber casts to null and so shows exponential notation with six decimals.
    const auto *number = qobject_cast<QKLcdNumber *>(lcd);
    if (number && number->fixedNotation)
        lcd->display(QString::number(value, 'f', number->decimals));
    else
        lcd->display(QString::number(value, 'e', 6));
}

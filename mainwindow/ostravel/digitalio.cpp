// The Ostravel tab's digital interface frames: the HIN0 frame the terminal writes, the HOUT1
// query, and a command followed by raw bytes typed in hexadecimal.
#include "mainwindow/zol_terminal_qt.h"

#include "devicetabs/otvhexcommand.h"
#include "devicetabs/otvhin0frame.h"

// Each edit to either set field or to the output box rebuilds the preview, so the copy field
// always shows the frame for what is on screen, whether or not it has been sent.
void Zol_Terminal_QT::connectOtvDigitalIo()
{
    connectChecked(ui.OtvHIN0S0Edit, SIGNAL(textChanged(QString)), this, SLOT(OtvHIN0Changed()));
    connectChecked(ui.OtvHIN0S1Edit, SIGNAL(textChanged(QString)), this, SLOT(OtvHIN0Changed()));
    connectChecked(ui.otvHIN0BONCheckBox, SIGNAL(toggled(bool)), this, SLOT(OtvHIN0Changed()));
    connectChecked(ui.OtvHIN0SendButton, SIGNAL(clicked()), this, SLOT(OtvSendHIN0Clicked()));
    connectChecked(ui.OtvHOUT1GetButton, SIGNAL(clicked()), this, SLOT(OtvHOUT1GetButtonClicked()));
    connectChecked(ui.OtvHexAsciiSendButton, SIGNAL(clicked()), this,
                   SLOT(OtvHexAsciiSendButtonClicked()));
    // textEdited fires only for the user's own typing, not for setText, so the byte counter
    // follows what is typed by hand.
    connectChecked(ui.OtvHexDataEdit, SIGNAL(textEdited(QString)), this,
                   SLOT(OtvHexDataCntEditTextChanged(QString)));
}

void Zol_Terminal_QT::OtvHIN0Changed()
{
    // Nothing is transmitted here: the frame is only rendered into the copy field, which
    // OtvSendHIN0Clicked refreshes again after a send.
    const QByteArray frame = OtvHin0Frame::frame(OtvHin0Frame::fieldValue(ui.OtvHIN0S0Edit->text()),
                                                 OtvHin0Frame::fieldValue(ui.OtvHIN0S1Edit->text()),
                                                 ui.otvHIN0BONCheckBox->isChecked());
    ui.OtvHIN0CopyEdit->setText(OtvHin0Frame::preview(frame));
}

// The sliders follow the frame's set values without sending them: S0 in volts, S1 (amperes
// in the frame) in the milliamperes of its slider.
void Zol_Terminal_QT::OtvSendHIN0Clicked()
{
    // Each field is parsed once, so the frame that goes out and the values the sliders take are
    // the same numbers.
    const float s0 = OtvHin0Frame::fieldValue(ui.OtvHIN0S0Edit->text());
    const float s1 = OtvHin0Frame::fieldValue(ui.OtvHIN0S1Edit->text());
    TransmitMsg(
        OtvHin0Frame::message(OtvHin0Frame::frame(s0, s1, ui.otvHIN0BONCheckBox->isChecked())));
    // The sliders' valueChanged slots transmit >S0 and >S1 themselves, so they are cut off while
    // the sliders move and reconnected after; without this a HIN0 send would also send two set
    // values.
    disconnect(ui.OtvS0Slider, SIGNAL(valueChanged(double)), this,
               SLOT(Otv_S0EditTextChanged(double)));
    disconnect(ui.OtvS1Slider, SIGNAL(valueChanged(double)), this,
               SLOT(Otv_S1EditTextChanged(double)));
    ui.OtvS0Slider->setValue(double(s0));
    // S1 is scaled up by otvCurrentFactor here, the inverse of the division in sendOtvSetValue, so
    // the slider holds S1 in its own unit.
    ui.OtvS1Slider->setValue(double(s1) * double(otvCurrentFactor));
    connectChecked(ui.OtvS0Slider, SIGNAL(valueChanged(double)), this,
                   SLOT(Otv_S0EditTextChanged(double)));
    connectChecked(ui.OtvS1Slider, SIGNAL(valueChanged(double)), this,
                   SLOT(Otv_S1EditTextChanged(double)));
    OtvHIN0Changed();
}

void Zol_Terminal_QT::OtvHOUT1GetButtonClicked()
{
    TransmitMsg(QStringLiteral(">HOUT1 ?"));
}

void Zol_Terminal_QT::OtvHexAsciiSendButtonClicked()
{
    QByteArray bytes;
    // When build fails, nothing is transmitted and only the error is shown.
    if (!OtvHexCommand::build(ui.OtvHexCmdEdit->text(), ui.OtvHexDataEdit->text(), &bytes)) {
        printErrorMessage(tr("HEX data not sent: give whole pairs of hexadecimal digits "
                             "(0-9, A-F)."));
        return;
    }
    TransmitMsg(bytes);
}

void Zol_Terminal_QT::OtvHexDataCntEditTextChanged(const QString &text)
{
    // The counter is text.size(), the count of typed characters: "0A1B" shows 4. An empty field
    // clears the counter instead of showing 0.
    ui.OtvHexDataCntEdit->setText(text.isEmpty() ? QString() : QString::number(text.size()));
}

// The hex frame tester's H0 frame and its requests: the frame built from the page's
// widgets and sent as ">H0 " and 32 digits, the ">H1 ?" request and the status round robin.
#include "mainwindow/zol_terminal_qt.h"

#include "devicetabs/hextesterframe.h"
#include "devicetabs/hextesterstatuspoll.h"
#include "link/profibusimagecodec.h"
#include "mainwindow/maintab.h"

namespace {

enum { H1RequestTimer = 0, StatusTimer = 1 };

} // namespace

bool Zol_Terminal_QT::hexTesterRequestsActive() const
{
    return fullForm && ui.htH1RequestEnabCheckBox->isChecked();
}

void Zol_Terminal_QT::sendHexTesterCommand(const QString &command)
{
    TransmitMsg(HexTesterFrame::addressed(command, ui.htAddrModeCheckBox->isChecked(),
                                          ui.htAddrSpinBox->value()));
}

QByteArray Zol_Terminal_QT::hexTesterImage()
{
    ProfibusSetValues values;
    values.s0Value = ui.htH0S0Spin->value();
    values.s0Negative = ui.htH0S0VorzeichenCheck->isChecked();
    values.s1Value = ui.htH0S1Spin->value();
    values.s1Negative = ui.htH0S1VorzeichenCheck->isChecked();
    values.casm3 = ui.htCASMCheckBox->isChecked();
    values.s0bMode = ui.htH0S0BSpinBox->value();
    values.s1bMode = ui.htH0S1BSpinBox->value();
    values.bon = ui.htBONCheckBox->isChecked();
    values.bx = ui.htBXCheckBox->isChecked();
    values.b0 = ui.htB0CheckBox->isChecked();
    values.b1 = ui.htB1CheckBox->isChecked();
    values.b2 = ui.htB2CheckBox->isChecked();
    values.s0rRate = ui.htH0S0RSpinBox->value();
    values.s1rRate = ui.htH0S1RSpinBox->value();
    values.syncByte = ui.htH0SYNCSpinBox->value();
    return ProfibusImageCodec::buildOutputImage(values);
}

void Zol_Terminal_QT::changeHexTesterFrame(const std::function<void()> &change)
{
    ++hexTesterChangeDepth;
    change();
    if (--hexTesterChangeDepth == 0)
        htConstructH0String();
}

// Without a link the field still shows the new frame; the page says that it did not go out.
void Zol_Terminal_QT::htConstructH0String()
{
    ui.htH0InputEdit->setText(HexTesterFrame::digits(hexTesterImage()));
    if (ui.htAutoSendCheckBox->isChecked()
        && linkReadyToSend(false, tr("H0 frame not sent: no active connection found.")))
        sendHexTesterCommand(QStringLiteral(">H0 ") + ui.htH0InputEdit->text());
}

// A hand-edited frame goes out only as a whole frame: the device would take a shorter or
// broken one as a different image.
void Zol_Terminal_QT::htSendH0()
{
    const QString text = ui.htH0InputEdit->text();
    if (!HexTesterFrame::isFrameText(text)) {
        printErrorMessage(
            tr("H0 not sent: the frame must be 32 hexadecimal digits (0-9, A-F)."));
        return;
    }
    if (linkReadyToSend(false, tr("H0 frame not sent: no active connection found.")))
        sendHexTesterCommand(QStringLiteral(">H0 ") + text);
}

void Zol_Terminal_QT::htToogleH1RequestTimer(bool on)
{
    if (on) {
        htTimers[H1RequestTimer].start(htH1RequestInterval);
        htTimers[StatusTimer].start(htH1RequestInterval);
    } else {
        htTimers[H1RequestTimer].stop();
        htTimers[StatusTimer].stop();
    }
}

void Zol_Terminal_QT::htSetH1TimerInterval(int milliseconds)
{
    htH1RequestInterval = milliseconds;
    htTimers[H1RequestTimer].setInterval(milliseconds);
    htTimers[StatusTimer].setInterval(milliseconds);
}

// Without a link the requests wait: the page stays ticked and polls again after a connect.
void Zol_Terminal_QT::OnTimerH1Request()
{
    if (driver.IsConnected())
        sendHexTesterCommand(QStringLiteral(">H1 ?"));
}

void Zol_Terminal_QT::OnTimerStatusRequest()
{
    if (!driver.IsConnected())
        return;
    const QString query = HexTesterStatusPoll::tick(htStatusIndex);
    if (!query.isEmpty())
        sendHexTesterCommand(query);
}

void Zol_Terminal_QT::StartHexTesterCommunication()
{
    if (!fullForm)
        return;
    ui.htH1RequestEnabCheckBox->setChecked(false);
    if (ui.TabWidget->currentIndex() == mainTabIndex(MainTab::Calibration)
        && ui.calibrationTabWidget->currentWidget() == ui.zemokHexTab)
        ui.htH1RequestEnabCheckBox->setChecked(true);
}

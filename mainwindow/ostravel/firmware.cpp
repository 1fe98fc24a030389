// The Ostravel firmware update: the jump into the supply's bootloader, the take-over of the
// link's serial port, the YMODEM upload, the reconnect and the post-flash login and reset.
// The steps that the customer edition shares touch no widget of the full form: they report
// through the edition's own output pane, status label and printOtvBootloaderMessage.
#include "mainwindow/zol_terminal_qt.h"

#include "devicetabs/otvconfirmationwords.h"
#include "mainwindow/boundedfile.h"
#include "mainwindow/logintokens.h"
#include "widgets/dialogs.h"

#include <QFileInfo>
#include <QSerialPortInfo>

namespace {

// The pause between two searches for the USB converter's serial port.
const int usbPortPollMs = 100;

QString usbPortBySerialNumber(const QByteArray &serialNumber)
{
    // The first port whose serial number equals the one given wins. An empty serial number matches
    // no port, so the result stays empty and the caller goes on polling until it gives up.
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts()) {
        if (!serialNumber.isEmpty() && port.serialNumber().toLatin1() == serialNumber)
            return port.systemLocation();
    }
    return {};
}

} // namespace

void Zol_Terminal_QT::connectOtvFirmware()
{
    connectChecked(ui.OtvSendBootCmdButton, SIGNAL(clicked()), this,
                   SLOT(OtvSendJumpToBootloaderClicked()));
    connectChecked(ui.OtvBootOpenFileButton, SIGNAL(clicked()), this,
                   SLOT(OtvBootOpenFileButtonClicked()));
    connectChecked(ui.OtvBootStartButton, SIGNAL(clicked()), this,
                   SLOT(OtvBootStartButtonClicked()));
    // The transfer's progress and text messages go straight to the boot page's bar and pane. Its
    // finished signal is connected only when a transfer starts.
    connectChecked(bootTransfer, SIGNAL(progress(int)), ui.OtvBootProgressBar, SLOT(setValue(int)));
    connectChecked(bootTransfer, SIGNAL(message(QString)), ui.OtvBootMsgTextEdit,
                   SLOT(append(QString)));
    connectChecked(this, SIGNAL(printOtvBootloaderMessage(QString)), ui.OtvBootMsgTextEdit,
                   SLOT(append(QString)));
    connectChecked(bootTransfer, SIGNAL(packet(int, int)), this,
                   SLOT(OtvBootGetPacketNumber(int, int)));
    // Every page change of the inner tab runs OtvBootloaderCommunication, which turns polling on
    // or off.
    connectChecked(ui.OtvTabWidget, SIGNAL(currentChanged(int)), this,
                   SLOT(OtvBootloaderCommunication()));
}

bool Zol_Terminal_QT::otvFirmwareAvailable() const
{
    // An empty path, or a file removed since it was chosen, both count as no firmware.
    return !otvFirmwarePath.isEmpty() && QFileInfo::exists(otvFirmwarePath);
}

bool Zol_Terminal_QT::sendOtvConfirmedCommand(int kind)
{
    // An empty command means the confirmation word is not available: the refusal text is shown,
    // nothing is sent, and false is returned.
    const auto wordKind = OtvConfirmationWords::Kind(kind);
    const QString command = OtvConfirmationWords::command(wordKind);
    if (command.isEmpty()) {
        printErrorMessage(OtvConfirmationWords::refusal(wordKind));
        return false;
    }
    TransmitMsg(command);
    return true;
}

void Zol_Terminal_QT::OtvSendJumpToBootloaderClicked()
{
    // startOtvFirmwareUpdate calls this without a connection check of its own. In that case
    // OtvFlashFirmware repeats the check after the delay and clears otvBootInProgress.
    if (!driver.IsConnected()) {
        printErrorMessage(tr("Not connected!"));
        return;
    }
    sendOtvConfirmedCommand(OtvConfirmationWords::Boot);
}

// The start of an update, shared by the boot page and the customer update page: refused
// while one runs, without a firmware file and without the bootloader's confirmation word.
bool Zol_Terminal_QT::startOtvFirmwareUpdate()
{
    if (otvBootInProgress) {
        printErrorMessage(tr("A firmware update is already running."));
        return false;
    }
    if (!otvFirmwareAvailable()) {
        printErrorMessage(tr("No firmware file: %1").arg(OtvBootDecodeResult(-8)));
        return false;
    }
    // The word is checked before anything is sent, so an update that cannot send its jump never
    // marks itself as running.
    if (OtvConfirmationWords::command(OtvConfirmationWords::Boot).isEmpty()) {
        printErrorMessage(OtvConfirmationWords::refusal(OtvConfirmationWords::Boot));
        return false;
    }
    OtvSendJumpToBootloaderClicked();
    // The flag is set before the delay, so a second start during the wait is refused.
    otvBootInProgress = true;
    // The port is taken over only after otvBootJumpDelayMs, not right after the jump command is
    // sent.
    QTimer::singleShot(otvBootJumpDelayMs, this, &Zol_Terminal_QT::OtvFlashFirmware);
    return true;
}

void Zol_Terminal_QT::OtvBootStartButtonClicked()
{
    // Unticking the start box stops the poll timers, so no queries go out on the port during the
    // upload.
    if (ui.OtvStartComCheckBox->isChecked())
        ui.OtvStartComCheckBox->setChecked(false);
    startOtvFirmwareUpdate();
}

void Zol_Terminal_QT::OtvFlashFirmware()
{
    const int kind = driver.GetInterfaceKind();
    // Only RS232 and USB links have a serial port that the YMODEM transfer can use. Any other link
    // kind ends the update here.
    if (!driver.IsConnected() || (kind != CInterface::RS232 && kind != CInterface::USB)) {
        otvBootInProgress = false;
        showCritical(this, tr("Connection failed."),
                     tr("USB or RS232 connection required (115200Bd, 8 data bits, no parity, 1 "
                        "stop bit, no flow control). Correct your connection settings and try "
                        "again!"));
        return;
    }
    otvBootInProgress = true;
    takeOverOtvBootPort();
}

// The serial port of the open link: an RS232 link's own port, or the serial device of the
// USB converter, which exists once the link has let the converter go.
void Zol_Terminal_QT::takeOverOtvBootPort()
{
    emit printOtvBootloaderMessage(tr("Init RS232 connection for bootloader."));
    // 1 marks the port as held by the bootloader. OtvBootDisconnect sets it back to 0.
    otvBootSerialState = 1;
    const int kind = driver.GetInterfaceKind();
    // The port name and the USB serial number are read while the link is still open, since the
    // link is closed on the next line.
    const QString rs232Port = driver.GetSerialPortName();
    const QByteArray usbSerial = driver.GetUsbSerialNumber();
    driver.Disconnect();
    if (kind == CInterface::RS232)
        startOtvBootTransfer(rs232Port);
    else
        waitForOtvUsbPort(usbSerial, 0);
}

void Zol_Terminal_QT::waitForOtvUsbPort(const QByteArray &serialNumber, int waitedMs)
{
    // When otvUsbPortLookup is set, it replaces the search of the system's serial ports.
    const QString port
        = otvUsbPortLookup ? otvUsbPortLookup(serialNumber) : usbPortBySerialNumber(serialNumber);
    if (!port.isEmpty()) {
        startOtvBootTransfer(port);
        return;
    }
    // waitedMs grows by 100 on each retry. With a limit of 1000 ms there are eleven searches, at
    // 0, 100, …, 1000, before the error.
    if (waitedMs >= otvBootUsbPortWaitMs) {
        emit printOtvBootloaderMessage(tr("ERROR: can not obtain information about virtual COM "
                                          "Port (FTDI USB), bootloader failed."));
        otvBootPortFailed();
        return;
    }
    // The serial number is captured by value because the reference parameter does not outlive this
    // call.
    QTimer::singleShot(usbPortPollMs, this, [this, serialNumber, waitedMs] {
        waitForOtvUsbPort(serialNumber, waitedMs + usbPortPollMs);
    });
}

void Zol_Terminal_QT::otvBootPortFailed()
{
    emit printOtvBootloaderMessage(
        tr("Connection failed. Please use a USB or RS232 connection and retry."));
    // -2 decodes as NO_SYN. Being non-zero, it makes endOtvBootPhase reconnect but skip the login
    // and the reset.
    endOtvBootPhase(-2);
}

void Zol_Terminal_QT::startOtvBootTransfer(const QString &portName)
{
    bootTransfer->setFilePath(otvFirmwarePath);
    bootTransfer->setPortName(portName);
    bootTransfer->setBlockSize(otvBootBlockSize);
    bootTransfer->setStartByte(otvBootStartByte);
    bootTransfer->setAddress(otvBootAddressMode, otvBootAddress);
    otvBootLastResult = 0;
    // UniqueConnection keeps repeated uploads from stacking connections, so each finish runs
    // otvBootTransferFinished once.
    connect(bootTransfer, &YMODEM::finished, this, &Zol_Terminal_QT::otvBootTransferFinished,
            Qt::UniqueConnection);
    if (!bootTransfer->transmit())
        otvBootTransferFinished(-1);
}

// The file name is not used: the file is the transfer object's as it stands.
int Zol_Terminal_QT::OtvBootStartBootloader(const QString &)
{
    // The customer edition has no start box, hence the fullForm guard.
    if (fullForm && ui.OtvStartComCheckBox->isChecked())
        ui.OtvStartComCheckBox->setChecked(false);
    if (otvBootRunDirect() != 0)
        return -1;
    otvBootLastResult = -1;
    return otvBootLastResult;
}

// Returns 0 once the upload has started, or -1 when otvBootRunDirect refused it.
int Zol_Terminal_QT::OtvBootStartBootloader()
{
    if (otvBootRunDirect() != 0)
        return -1;
    otvBootLastResult = 0;
    return otvBootLastResult;
}

// Starts an upload that neither takes over the link's port nor reconnects; -1 while an
// update or another upload runs. Its result replaces the last result when it ends.
int Zol_Terminal_QT::otvBootRunDirect()
{
    // The transfer's own isRunning is checked too, so a direct upload cannot overlap another one.
    if (otvBootInProgress || bootTransfer->isRunning()) {
        printErrorMessage(tr("A firmware update is already running."));
        return -1;
    }
    connect(bootTransfer, &YMODEM::finished, this, &Zol_Terminal_QT::otvBootTransferFinished,
            Qt::UniqueConnection);
    // With this flag, otvBootTransferFinished only stores the result: no status label, no
    // reconnect and no post-flash commands.
    otvBootDirectRun = true;
    bootTransfer->transmit();
    return 0;
}

void Zol_Terminal_QT::otvBootTransferFinished(int result)
{
    // The result is kept for direct uploads and full updates alike.
    otvBootLastResult = result;
    if (otvBootDirectRun) {
        otvBootDirectRun = false;
        return;
    }
    showOtvBootResult(result);
    endOtvBootPhase(result);
}

void Zol_Terminal_QT::showOtvBootResult(int result)
{
    const QString text = OtvBootDecodeResult(result);
    // With no status label, or with the same text already showing, nothing changes and no new
    // clear timer is started.
    if (!statusLabel2 || statusLabel2->text().contains(text))
        return;
    const QString colour = result == 0 ? QStringLiteral("green") : QStringLiteral("red");
    statusLabel2->setText(QStringLiteral("<p style='color:white;background-color:%1;"
                                         "font-size:12px'><b> %2 </b></p>")
                              .arg(colour, text));
    // The label is cleared after 10 seconds.
    QTimer::singleShot(10000, this, &Zol_Terminal_QT::ClearStatusLabel2);
}

// The reconnect; the post-flash login and reset (which erases the supply's FRAM) follow
// only a complete upload.
void Zol_Terminal_QT::endOtvBootPhase(int result)
{
    // The link is reconnected whatever the result, so a failed upload still ends with the terminal
    // connected.
    OtvBootDisconnect();
    if (result == 0) {
        QTimer::singleShot(otvPostFlashDelayMs, this, &Zol_Terminal_QT::OtvPostFlashAction);
        return;
    }
    emit printOtvBootloaderMessage(
        tr("Firmware update failed: no login and no reset to initial values were sent."));
    // On success the flag stays set through the delay until OtvPostFlashAction, so no new update
    // can start in between.
    otvBootInProgress = false;
}

void Zol_Terminal_QT::OtvBootDisconnect()
{
    otvBootSerialState = 0;
    bootTransfer->clearCancel();
    emit printOtvBootloaderMessage(tr("Reconnecting."));
    Connect();
}

void Zol_Terminal_QT::OtvPostFlashAction()
{
    otvBootInProgress = false;
    // The service login goes out first. If the reset's confirmation word is missing, only the
    // refusal follows the login.
    TransmitMsg(QStringLiteral(">LOGIN ") + LoginTokens::service());
    sendOtvConfirmedCommand(OtvConfirmationWords::ResetInitial);
    emit printOtvBootloaderMessage(tr("Firmware flash finished."));
}

QString Zol_Terminal_QT::OtvBootDecodeResult(int iResult)
{
    // 0 to -9 name the transfer's outcomes. -8 is also used for a missing firmware file in
    // startOtvFirmwareUpdate. Any other code reads UNKNOWN_ERROR.
    switch (iResult) {
    case 0: return tr("Bootloader: SUCCESS");
    case -1: return tr("Bootloader: PACKET_FAILED");
    case -2: return tr("Bootloader: NO_SYN");
    case -3: return tr("Bootloader: REMOTE_CANCEL");
    case -4: return tr("Bootloader: EOT_ERROR");
    case -5: return tr("Bootloader: LOCAL_CANCEL");
    case -6: return tr("Bootloader: SIZE_ERROR");
    case -7: return tr("Bootloader: RESTART");
    case -8: return tr("Bootloader: FILE_NOT_FOUND_ERROR");
    case -9: return tr("Bootloader: FILE_NOT_OPEN_ERROR");
    default: return tr("Bootloader: UNKNOWN_ERROR");
    }
}

QString Zol_Terminal_QT::otvFileInfoText(const QString &path) const
{
    const QFileInfo info(path);
    // For example: "BIN file: fw.bin, size: 131072 Byte".
    return tr("BIN file: %1, size: %2 Byte").arg(info.fileName()).arg(info.size());
}

void Zol_Terminal_QT::OtvBootOpenFileButtonClicked()
{
    // The path and label are cleared first, so a cancelled dialog leaves no firmware selected.
    otvFirmwarePath.clear();
    ui.OtvBootFileInfoLabel->clear();
    otvFirmwarePath
        = Dialogs::current().openFileName(this, tr("BIN file"), QString(), tr("BIN (*.bin)"));
    if (otvFirmwarePath.isEmpty()) {
        ui.dbgEdit->append(tr("<font color='black'>No *.bin file was selected</font>"));
        return;
    }
    ui.OtvBootFileInfoLabel->setText(otvFileInfoText(otvFirmwarePath));
}

void Zol_Terminal_QT::OtvBootReopenFile(const QString &FileName)
{
    otvFirmwarePath.clear();
    ui.OtvBootFileInfoLabel->clear();
    // An empty name or a missing file leaves the selection empty without a message.
    if (FileName.isEmpty() || !QFileInfo::exists(FileName))
        return;
    // The settings name it: a FIFO or a device there would hang the update's read.
    const QString refusal = BoundedFile::refusal(FileName, BoundedFile::FirmwareFileBytes);
    if (!refusal.isEmpty()) {
        printErrorMessage(refusal.toHtmlEscaped());
        return;
    }
    otvFirmwarePath = FileName;
    ui.OtvBootFileInfoLabel->setText(otvFileInfoText(otvFirmwarePath));
}

// The packet signal is connected to this slot but has no effect.
void Zol_Terminal_QT::OtvBootGetPacketNumber(int, int) {}

// The polling stays paused while an update runs, whichever page is shown.
void Zol_Terminal_QT::OtvBootloaderCommunication()
{
    if (otvBootInProgress)
        return;
    // Page 3 is the boot page. It unticks the start box, which stops polling, and every other page
    // ticks it.
    const bool bootPage = ui.OtvTabWidget->currentIndex() == 3;
    ui.OtvStartComCheckBox->setChecked(!bootPage);
    if (!bootPage)
        emit ui.OtvCs0op_Button->toggled(true);
}

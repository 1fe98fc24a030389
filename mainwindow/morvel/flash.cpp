// Morvel tab: the firmware flash of one controller, or of #0 to #3 one after the other, over
// the USB link. Each command goes out when the controller's answer to the previous one
// arrives; every answer line restarts the time-out. Whatever ends a flash early closes the
// write guard again.
#include "mainwindow/zol_terminal_qt.h"

#include "devicetabs/morvelflashanswer.h"
#include "link/interfacekind.h"
#include "mainwindow/morvel/morvelflashtool.h"
#include "widgets/dialogs.h"

#include <QLineEdit>
#include <QTimer>

namespace {
// Index into morvelTimers of the flash time-out, placed after the six poll timers.
constexpr int flashTimeoutTimer = 6; // morvelTimers: the six polls, then the flash time-out
// Bytes per FWPART message. The sent-bytes counter grows by this amount for every part, even a
// shorter last one.
constexpr int partSize = 128;
} // namespace

QString Zol_Terminal_QT::frmw_getFlshFwCommandList(int step) const
{
    return MorvelFlashAnswer::stepText(step);
}

// Restarts either the chosen controller or all four, highest address first, after a confirmation
// that lists them. Cancel sends nothing. The write guard is opened only around the RESTBL
// commands. In all-addresses mode flashAddress goes back to 0, so the next flash starts with #0.
void Zol_Terminal_QT::frmw_restartToBootloaderButtonClicked()
{
    if (!morvelWriteGuardReady())
        return;
    const QList<int> addresses
        = flashAllAddressesMode ? QList<int>{3, 2, 1, 0} : QList<int>{flashAddress};
    QStringList controllers;
    for (int address : addresses)
        controllers << QStringLiteral("#%1").arg(address);
    if (Dialogs::current().question(
            nullptr, tr("Flashtool"), tr("Are you sure to overwrite the current Firmware?"),
            tr("Controllers restarted into the bootloader: %1")
                .arg(controllers.join(QStringLiteral(", "))),
            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel)
        != QMessageBox::Yes)
        return;
    morvelSendWriteGuard(true);
    for (int address : addresses)
        TransmitMsg(QStringLiteral("#%1>RESTBL").arg(address));
    if (flashAllAddressesMode)
        flashAddress = 0;
    morvelSendWriteGuard(false);
    ui.dbgEdit->append(tr("<font color='black'>Rebooting controller into bootloader mode.</font>"));
}

bool Zol_Terminal_QT::morvelFlashReady(bool needFile)
{
    // Flashing is allowed only over a connected link whose interface name is the USB one.
    if (!driver.IsConnected() || currentInterfaceName != interfaceKindName(InterfaceKind::Usb)) {
        ui.dbgEdit->append(tr("<font color='red'>Please connect to USB-Interface first.</font>"));
        return false;
    }
    if (needFile && flashWindow->fileEdit->text().isEmpty()) {
        ui.dbgEdit->append(tr("<font color='red'>Please choose *.bin file first.</font>"));
        return false;
    }
    return morvelWriteGuardReady();
}

// Starts the flash of flashAddress. It clears the device CRC display, opens the write guard, keeps
// the old firmware texts, resets the per-flash state, arms the time-out, disables the file,
// restart and start buttons, and sends step 0 after the start delay.
void Zol_Terminal_QT::frmw_startFlashingDeviceButtonClicked()
{
    if (!morvelFlashReady(true))
        return;
    flashWindow->deviceCrcEdit->clear();
    flashWindow->deviceCrcEdit->setStyleSheet(QString());
    flashWindow->fileCrcEdit->setStyleSheet(QString());
    morvelSendWriteGuard(true);
    // The copy is taken before frmw_postFlashCheck clears the stored texts, so the revision
    // comparison still has the old value.
    previousFirmwareTexts = controllerFirmwareTexts[flashAddress];
    frmw_initBootloaderValues();
    morvelTimers[flashTimeoutTimer].start(morvelFlashTimeoutMs);
    // frmw_initBootloaderValues clears this flag, so it must be set after that call; from here on,
    // answer lines are handled by the flash.
    morvelFlashCheckActive = true;
    setFWFlashCommunication(true);
    QTimer::singleShot(morvelFlashStartDelayMs, this, &Zol_Terminal_QT::frmw_MorvelTimedFlashStart);
}

void Zol_Terminal_QT::frmw_MorvelTimedFlashStart()
{
    frmw_sendFlashFirmwareCommand(0);
}

bool Zol_Terminal_QT::frmw_sendFlashFirmwareCommand(int step)
{
    // Steps 0 to 10 go out; 11 or more sends nothing and returns false.
    if (step >= 11)
        return false;
    TransmitMsg(QStringLiteral("#%1 >FLSHFW %2").arg(flashAddress).arg(step));
    frmw_printMessageToStatusWindow(QStringLiteral("FLSHFW Command: ")
                                        + frmw_getFlshFwCommandList(step)
                                        + QStringLiteral(" sent."),
                                    0);
    return true;
}

void Zol_Terminal_QT::frmw_sendBinaryFileSize()
{
    TransmitMsg(QStringLiteral("#%1>FLSHSZ %2").arg(flashAddress).arg(firmwareSize));
    frmw_printMessageToStatusWindow(QStringLiteral("Binary filesize: %1 sent.").arg(firmwareSize),
                                    0);
}

// Sends the address prefix raw, then the next part, which takePart gets from firmwareSendBuffer.
// Once the buffer is empty, nothing more is sent.
void Zol_Terminal_QT::frmw_transmitFirmwareToInterface()
{
    if (firmwareSendBuffer.isEmpty())
        return;
    transmitData(QStringLiteral("#%1 >FWPART:").arg(flashAddress).toLatin1());
    TransmitMsg(MorvelFlashAnswer::takePart(firmwareSendBuffer, partSize));
    frmw_addValueToTotalBytesSent(partSize);
}

// Called by the receive path once for every complete line, as the line cutter cuts it: a
// line whose CR and LF arrive in separate reads is still one answer and acts once.
bool Zol_Terminal_QT::frmw_checkControllerResponse(const QByteArray &line)
{
    // Outside a flash the line is left unclaimed.
    if (!morvelFlashCheckActive)
        return false;
    // While the time-out box is open the timer stays stopped, so a late line cannot arm it under
    // the box.
    if (!morvelFlashTimeoutBoxShown)
        morvelTimers[flashTimeoutTimer].start(morvelFlashTimeoutMs);
    return morvelFlashLine(line);
}

bool Zol_Terminal_QT::morvelFlashLine(const QByteArray &line)
{
    // A CRC found in any line is kept for the step 9 comparison; lines without one keep the
    // previous value.
    const QString crc = MorvelFlashAnswer::deviceCrc(QString::fromLatin1(line));
    if (!crc.isEmpty())
        flashDeviceCrc = crc;
    const MorvelFlashAnswer answer = MorvelFlashAnswer::classify(line, firmwareSize);
    switch (answer.kind) {
    case MorvelFlashAnswer::Other: return false;
    case MorvelFlashAnswer::Refused:
        morvelEndFlash();
        frmw_printMessageToStatusWindow(tr("Response from Device: NOK, stopping flash progress. "
                                           "Need to enter bootloader mode first."),
                                        3);
        return false;
    case MorvelFlashAnswer::SizeAccepted: frmw_sendFlashFirmwareCommand(6); return true;
    case MorvelFlashAnswer::PartReceived:
        // The counter counts whole parts, so it can pass the size. For a 300-byte image the parts
        // are 128, 128 and 44 bytes, and the counter goes 128, 256, 384. After the third part 384
        // is not below 300, so step 2 is sent.
        if (quint32(totalBytesSent) < firmwareSize)
            frmw_transmitFirmwareToInterface();
        else
            frmw_sendFlashFirmwareCommand(2);
        return true;
    case MorvelFlashAnswer::StepDone: return morvelFlashStepDone(answer.step);
    }
    return false;
}

// Each finished step sends the next command, so the order runs 0, size, 6, 1, 3, 4, the parts, 2,
// 9, 7, 5 and then 10. At step 9 only a CRC match goes on to step 7; a mismatch leaves the flash
// active until the time-out box appears. After step 5 the flash state is reset before step 10 is
// sent, so that step's answer is not handled, and the firmware texts are read back after the start
// delay. Unknown steps return false.
bool Zol_Terminal_QT::morvelFlashStepDone(int step)
{
    switch (step) {
    case 0: frmw_sendBinaryFileSize(); return true;
    case 6: frmw_sendFlashFirmwareCommand(1); return true;
    case 1: frmw_sendFlashFirmwareCommand(3); return true;
    case 3: frmw_sendFlashFirmwareCommand(4); return true;
    case 4:
        frmw_transmitFirmwareToInterface();
        frmw_printMessageToStatusWindow(tr("Transmitting firmware to interface."), 0);
        return true;
    case 2: frmw_sendFlashFirmwareCommand(9); return true;
    case 9:
        frmw_compareAndEvaluateCrc32Results(flashDeviceCrc);
        if (crc32Matches)
            frmw_sendFlashFirmwareCommand(7);
        return true;
    case 7: frmw_sendFlashFirmwareCommand(5); return true;
    case 5:
        frmw_stopFlashingDevice();
        frmw_sendFlashFirmwareCommand(10);
        QTimer::singleShot(morvelFlashStartDelayMs, this, &Zol_Terminal_QT::frmw_postFlashCheck);
        return true;
    }
    return false;
}

// A missing device CRC counts as a mismatch. The comparison ignores letter case, so "ABCD1234"
// matches "abcd1234". Both fields turn green on a match and red otherwise.
void Zol_Terminal_QT::frmw_compareAndEvaluateCrc32Results(const QString &deviceCrc)
{
    flashWindow->deviceCrcEdit->setText(deviceCrc);
    crc32Matches = !deviceCrc.isEmpty()
                   && flashWindow->fileCrcEdit->text().compare(deviceCrc, Qt::CaseInsensitive) == 0;
    const QString style = crc32Matches
                              ? QStringLiteral("QLineEdit {background: rgba(  0, 255, 0, 1); }")
                              : QStringLiteral("QLineEdit {background: rgba(  255, 0, 0, 1); }");
    flashWindow->fileCrcEdit->setStyleSheet(style);
    flashWindow->deviceCrcEdit->setStyleSheet(style);
    if (!crc32Matches)
        frmw_printMessageToStatusWindow(tr("CRC32 checksum mismatch."), 3);
}

// Stops the time-out, enables the buttons again and resets the per-flash state, which ends the
// routing of answer lines. The write guard is left as it is.
void Zol_Terminal_QT::frmw_stopFlashingDevice()
{
    morvelTimers[flashTimeoutTimer].stop();
    setFWFlashCommunication(false);
    frmw_initBootloaderValues();
}

// An early end: the flash stops and the write guard closes.
void Zol_Terminal_QT::morvelEndFlash()
{
    frmw_stopFlashingDevice();
    morvelSendWriteGuard(false);
}

// Clears the flashed controller's stored texts, so an empty revision at compare time means no new
// answer arrived. It queries CFN, CFV and CFR, compares after the report delay, and closes the
// write guard to end a completed flash.
void Zol_Terminal_QT::frmw_postFlashCheck()
{
    controllerFirmwareTexts[flashAddress] = MorvelFirmwareTexts();
    for (const char *name : {"CFN", "CFV", "CFR"})
        TransmitMsg(formatAddressedQuery(flashAddress, QLatin1String(name)));
    morvelFirmwareReportPending = true;
    QTimer::singleShot(morvelFlashReportDelayMs, this,
                       &Zol_Terminal_QT::frmw_postFlashVersionCompare);
    morvelSendWriteGuard(false);
}

// An empty revision shows the power-cycle box and also stops an all-addresses run. Otherwise the
// new and old revisions are reported, with a warning when they are equal. In all-addresses mode
// the next address is flashed, so after #1 comes #2; after #3, flashAddress returns to 0.
void Zol_Terminal_QT::frmw_postFlashVersionCompare()
{
    morvelFirmwareReportPending = false;
    const QString newRevision = controllerFirmwareTexts[flashAddress].cfr;
    if (newRevision.isEmpty()) {
        frmw_executePowercycleMsgBox(tr("Device not responding, to restore the default state of "
                                        "the Firmware turn off and on again three times"));
        return;
    }
    frmw_printMessageToStatusWindow(
        tr("New Firmwareversion on controller #%1: %2").arg(flashAddress).arg(newRevision)
            + tr(" (old was: %1)").arg(previousFirmwareTexts.cfr),
        1);
    if (newRevision == previousFirmwareTexts.cfr)
        frmw_printMessageToStatusWindow(tr("The firmware revision is unchanged."), 3);
    if (!flashAllAddressesMode)
        return;
    if (++flashAddress <= 3)
        frmw_startFlashingDeviceButtonClicked();
    else
        flashAddress = 0;
}

void Zol_Terminal_QT::frmw_executePowercycleMsgBox(const QString &text)
{
    // Any button other than Ok is logged as a time-out error.
    if (Dialogs::current().message(flashWindow, QMessageBox::Warning, tr("Flashtool"), text)
        != QMessageBox::Ok)
        ui.dbgEdit->append(tr("<font color='red'>FWTimeout Error.</font>"));
}

// The time-out waits while its own box is open; both answers close the write guard.
void Zol_Terminal_QT::onTimerMorvelFWTimeout()
{
    morvelTimers[flashTimeoutTimer].stop();
    // The flag keeps frmw_checkControllerResponse from restarting the timer while the box waits.
    morvelFlashTimeoutBoxShown = true;
    const QMessageBox::StandardButton answer = Dialogs::current().message(
        nullptr, QMessageBox::Warning, tr("Flashtool"),
        tr("Communication lost. Retry or stop process?"), QMessageBox::Retry | QMessageBox::Abort);
    morvelFlashTimeoutBoxShown = false;
    if (answer == QMessageBox::Retry) {
        morvelEndFlash();
        frmw_startFlashingDeviceButtonClicked();
    } else if (answer == QMessageBox::Abort) {
        morvelEndFlash();
    } else {
        ui.dbgEdit->append(tr("<font color='red'>FWTimeout Error.</font>"));
        if (morvelFlashCheckActive)
            morvelTimers[flashTimeoutTimer].start(morvelFlashTimeoutMs);
    }
}

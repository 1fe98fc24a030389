// The TRIVO tab's transfers: the register listing, the EEPROM read into a file and the
// timed write from one, the confirmed reset command and the answer handler. Reads and the
// write run one at a time (TrivoReader, TrivoEepromWriter in devicetabs/).
#include "mainwindow/zol_terminal_qt.h"

#include "devicetabs/trivocalibrationlisting.h"
#include "mainwindow/boundedfile.h"
#include "devicetabs/trivoeeprom.h"
#include "widgets/dialogs.h"

#include <QFileInfo>

void Zol_Terminal_QT::trivoReadAllCaliRegister()
{
    if (trivoReader.kind() == TrivoReader::Kind::Eeprom || trivoEepromWriter.running()) {
        trivoRefuseWhileBusy();
        return;
    }
    ui.trivoPlainTextEdit->clear();
    ui.trivoPlainTextEdit->appendPlainText(TrivoCalibrationListing::heading());
    ui.trivoPlainTextEdit->appendPlainText(TrivoCalibrationListing::dashLine());
    trivoShowBusy(true);
    sendCommand(trivoReader.startCalibration());
}

void Zol_Terminal_QT::trivoReadAllEEPROMBytes()
{
    if (trivoRefuseWhileBusy())
        return;
    const QString path = Dialogs::current().saveFileName(this, tr("Save data to"),
                                                         getTerminalDataPath(),
                                                         tr("Bin file (*.bin)"));
    if (path.isEmpty())
        return;
    QString error;
    const QString firstQuery = trivoReader.startEeprom(path, &error);
    if (firstQuery.isEmpty())
        return;
    trivoShowBusy(true);
    sendCommand(firstQuery);
}

void Zol_Terminal_QT::trivoWriteAllEEPROMBytes()
{
    if (trivoRefuseWhileBusy())
        return;
    const QString path = Dialogs::current().openFileName(this, tr("Save data to"),
                                                         getTerminalDataPath(),
                                                         tr("Bin file (*.bin)"));
    if (path.isEmpty())
        return;
    QByteArray image;
    QString error;
    if (!BoundedFile::read(path, BoundedFile::EepromFileBytes, &image, &error)) {
        if (QFileInfo::exists(path))
            printErrorMessage(error.toHtmlEscaped());
        return;
    }
    // At one byte per 50 ms a wrong large file would run for days.
    if (image.size() > TrivoEeprom::MaxBytes) {
        printErrorMessage(tr("TRIVO: %1 holds %2 bytes, more than the box's EEPROM of %3 "
                             "bytes; nothing was written.")
                              .arg(path.toHtmlEscaped())
                              .arg(image.size())
                              .arg(TrivoEeprom::MaxBytes));
        return;
    }
    ui.trivoProgressBar->setRange(0, 0);
    trivoEepromWriter.start(image);
}

// The question is the box's own; the added line says what "Na" does. "Doch" keeps the
// EEPROM and is what Return and Escape answer.
void Zol_Terminal_QT::trivoResetEEPROM()
{
    const int clicked = Dialogs::current().choose(
        this, QMessageBox::Question, QStringLiteral("TRIVO"), tr("Kennst di nimmer aus?"),
        tr("\"Na\" resets the EEPROM of the TRIVO box."), {tr("Na"), tr("Doch")}, 1);
    if (clicked == 0)
        sendCommand(QStringLiteral("="));
}

void Zol_Terminal_QT::trivoDataReceived(const QString &line)
{
    const bool calibration = trivoReader.kind() == TrivoReader::Kind::Calibration;
    const TrivoReader::Outcome outcome = trivoReader.answer(line);
    switch (outcome.kind) {
    case TrivoReader::Outcome::NotReading:
        // Error replies and other lines with a capital E are not values.
        if (!line.contains(QLatin1Char('E')))
            trivoDisplayRightDisplay(line);
        break;
    case TrivoReader::Outcome::Next:
        if (!outcome.row.isEmpty())
            ui.trivoPlainTextEdit->appendPlainText(outcome.row);
        sendCommand(outcome.command);
        break;
    case TrivoReader::Outcome::Finished:
        if (calibration)
            trivoKeypad.setCaliCount(trivoReader.registerCount());
        trivoShowBusy(false);
        break;
    case TrivoReader::Outcome::Failed:
        trivoReadFailed(outcome.message);
        break;
    }
}

// True (with a message) while a read or the write runs.
bool Zol_Terminal_QT::trivoRefuseWhileBusy()
{
    if (!trivoReader.running() && !trivoEepromWriter.running())
        return false;
    printErrorMessage(tr("TRIVO: another transfer is running; wait until it has ended."));
    return true;
}

// While a read runs the bar shows busy and no key can be clicked.
void Zol_Terminal_QT::trivoShowBusy(bool busy)
{
    ui.trivoProgressBar->setRange(0, busy ? 0 : 100);
    ui.trivoGraphicsView->setEnabled(!busy);
}

void Zol_Terminal_QT::trivoReadFailed(const QString &message)
{
    trivoShowBusy(false);
    printErrorMessage(tr("TRIVO: %1").arg(message));
}

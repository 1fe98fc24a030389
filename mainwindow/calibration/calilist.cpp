// The page "Calibration file": the module's calibration list read into the view, over an
// address range and optionally into a calibration text file, and a loaded file written back
// into the module one line per tick.
#include "mainwindow/zol_terminal_qt.h"

#include "calibration/calibrationcommandfilter.h"
#include "calibration/calibrationfilefolder.h"
#include "calibration/calibrationlistfile.h"
#include "mainwindow/boundedfile.h"
#include "mainwindow/wholefilesave.h"
#include "link/deviceanswer.h"
#include "widgets/dialogs.h"

#include <QDate>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextEdit>

namespace {

constexpr int listTickLimit = 300;
constexpr int fileWriteLineMs = 100;

void appendParagraph(QTextEdit *view, const QString &line)
{
    QTextCursor cursor(view->document());
    cursor.movePosition(QTextCursor::End);
    if (!view->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(line);
}

} // namespace

void Zol_Terminal_QT::connectCalibrationTransfers()
{
    for (int address = 0; address <= 127; ++address)
        ui.CADRComboBox->addItem(QString::number(address));
    for (int value = 0; value <= 255; ++value)
        ui.CKNComboBox->addItem(QString::number(value));
    connect(ui.readComCalValZEMOKButton, &QPushButton::clicked, this,
            &Zol_Terminal_QT::ReadComCaliValuesFromZEMO);
    connect(ui.writeComCalValZEMOKButton, &QPushButton::clicked, this,
            &Zol_Terminal_QT::WriteComCaliValuesIntoZEMO);
    connect(ui.writeComCalValFileButton, &QPushButton::clicked, this,
            &Zol_Terminal_QT::SaveComCaliValuesToFile);
    connect(ui.readComCalValFileButton, &QPushButton::clicked, this,
            &Zol_Terminal_QT::ReadComCaliValuesFromFile);
    connect(ui.readCaliValuesZEMOButton, &QPushButton::clicked, this,
            &Zol_Terminal_QT::ReadCaliValuesFromZEMO);
    connect(ui.saveCaliValuesToFileButton, &QPushButton::clicked, this,
            &Zol_Terminal_QT::SaveCaliValuesToFile);
    connect(ui.cancelReadCaliValuesZEMOButton, &QPushButton::clicked, this,
            &Zol_Terminal_QT::CancelReadCaliValuesFromZEMO);
    connect(ui.readCaliFileButton, &QPushButton::clicked, this,
            &Zol_Terminal_QT::ReadCaliValuesFromFile);
    connect(ui.writeCaliValuesZEMOButton, &QPushButton::clicked, this,
            &Zol_Terminal_QT::WriteCaliValuesToZEMO);
    connect(&caliListTimer, &QTimer::timeout, this, &Zol_Terminal_QT::RequestCaliValuesTimer);
    connect(&calMan.caliFileTimer, &QTimer::timeout, this,
            &Zol_Terminal_QT::WriteCaliFileToZEMOKTimer);
    connect(&monitorTimer, &QTimer::timeout, this, &Zol_Terminal_QT::OnTimerCalManMonRequest);
}

void Zol_Terminal_QT::ReadCaliValuesFromZEMO()
{
    if (refuseDuringCalibrationTransfer())
        return;
    if (!driver.IsConnected()) {
        ui.ZEMOKValuesReadEdit->setText(tr("<font color='red'>You have to connect first!</font>"));
        return;
    }
    ui.ZEMOKValuesReadEdit->clear();
    ui.LineCntOutLabel->setText(
        tr("Number of lines: %1").arg(ui.ZEMOKValuesReadEdit->document()->lineCount()));
    startListRead(ui.minAddressCaliSpinBox->value());
    setTransferControlsEnabled(false);
    ui.dbgEdit->append(tr("<font color='green'>Calibration timer started, calibration values "
                          "will be read.</font>"));
}

void Zol_Terminal_QT::startListRead(int firstAddress)
{
    listPacer.reset();
    calMan.requestStep = 0;
    calMan.requestAddress = firstAddress;
    calMan.listReadActive = true;
    calMan.fileWriteActive = false;
    caliListTimer.start(ui.delayCaliSpinBox->value());
}

// A cancelled name dialog ends the save without a message.
void Zol_Terminal_QT::SaveCaliValuesToFile()
{
    if (refuseDuringCalibrationTransfer())
        return;
    ui.ZEMOKValuesReadEdit->clear();
    if (!driver.IsConnected()) {
        ui.ZEMOKValuesReadEdit->setText(tr("<font color='red'>You have to connect first!</font>"));
        return;
    }
    SetCaliFilePath();
    if (calMan.caliFileName.isEmpty() || !openCalibrationFile())
        return;
    const bool addressed = ui.addressModeCaliCheckBox->isChecked();
    startListRead(addressed ? ui.minAddressCaliSpinBox->value() : 0);
    calMan.saveListToFile = true;
    setTransferControlsEnabled(false);
    ui.dbgEdit->append(tr("<font color='green'>Calibration timer started, calibration values "
                          "will be read.</font>"));
}

// An existing file is overwritten (Yes) or appended to (No); anything else cancels, and
// Return and Escape do. The list goes into a new file next to it either way (appending copies
// the old content first), so the old file stays as it was until a whole list has been read.
bool Zol_Terminal_QT::openCalibrationFile()
{
    const QString path = calMan.caliFileName;
    bool append = false;
    if (QFileInfo::exists(path)) {
        const int answer = Dialogs::current().choose(
            nullptr, QMessageBox::Question, QString(), tr("<b>The file already exists.</b>"),
            tr("Do you want to overwrite it (YES)?\nOtherwise data will be appended to the file. "
               "(NO).\nOr press CANCEL to cancel the operation."),
            {tr("Yes"), tr("No"), tr("Cancel")}, 2);
        if (answer == 1)
            append = true;
        else if (answer != 0)
            return false;
    }
    QByteArray earlier;
    QString error;
    if (append && !BoundedFile::read(path, BoundedFile::CaliListAppendBytes, &earlier, &error)) {
        printErrorMessage(error.toHtmlEscaped());
        return false;
    }
    calMan.caliFile.setFileName(path);
    calMan.caliFileHasWholeList = false;
    // Unbuffered: every line reaches the file system at once, and a write it refuses is
    // seen at that line instead of being lost in a buffer.
    const bool opened = calMan.caliFile.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (!opened || !WholeFileSave::writeAll(calMan.caliFile, earlier)) {
        if (opened) {
            calMan.caliFile.cancelWriting();
            calMan.caliFile.commit();
        }
        ui.dbgEdit->append(tr("<font color='red'>Can't open calibration file %0!</font>")
                               .arg(path.toHtmlEscaped()));
        return false;
    }
    ui.dbgEdit->append(tr("<font color='green'>Calibration file was opened: %0!</font>")
                           .arg(path.toHtmlEscaped()));
    return true;
}

// At the end of a read: the new file replaces the old one when it holds a whole list and
// every byte reached the disk; otherwise the old file stays and the pane says so.
void Zol_Terminal_QT::finishCalibrationFile()
{
    QSaveFile &file = calMan.caliFile;
    if (!file.isOpen())
        return;
    const QString path = file.fileName().toHtmlEscaped();
    if (file.error() != QFileDevice::NoError) {
        // A line was refused (its reason is in the pane already): the commit only discards.
        file.commit();
        printErrorMessage(
            tr("Calibration file %1 couldn't be written; the old file was left as it was.")
                .arg(path));
    } else if (!calMan.caliFileHasWholeList) {
        file.cancelWriting();
        file.commit();
        printErrorMessage(
            tr("Calibration file %1 was left as it was: no whole list was read.").arg(path));
    } else if (!file.commit()) {
        printErrorMessage(tr("Calibration file %1 couldn't be written (%2); the old file was "
                             "left as it was.")
                              .arg(path, file.errorString().toHtmlEscaped()));
    } else {
        ui.dbgEdit->append(
            tr("<font color='green'>Calibration file was written successfully!</font>"));
    }
}

void Zol_Terminal_QT::SetCaliFilePath()
{
    ui.caliFilePathEdit->clear();
    const CalibrationFileNameParts parts
        = {ui.wanrEdit->text(),    ui.posEdit->text(),    ui.deviceNbEdit->text(),
           ui.addTextEdit->text(), ui.CFNMonEdit->text(), ui.CFNNUMMonEdit->text()};
    const QDate date
        = ui.saveCaliFileWithDateCheckBox->isChecked() ? QDate::currentDate() : QDate();
    QString name = CalibrationListFile::proposedName(parts, date);
    calMan.selectCalibrationFile(name, CalibrationFileFolder::root(), [](const QString &proposed) {
        return Dialogs::current().fileNameForWriting(nullptr, QString(), proposed,
                                                     QObject::tr("Text file (*.txt)"));
    });
    ui.caliFilePathEdit->setText(name);
}

// One request per tick once the earlier ones have their answer lines; in address mode the
// addresses follow one another.
void Zol_Terminal_QT::RequestCaliValuesTimer()
{
    if (calMan.listReadActive) {
        const QString request
            = listPacer.request(ui.addressModeCaliCheckBox->isChecked(), calMan.requestAddress);
        ++calMan.requestStep;
        if (!listPacer.mayRequest()) {
            listPacer.silentTick();
        } else if (driver.IsConnected()) {
            TransmitMsg(request);
            listPacer.requestSent();
        } else {
            calMan.listReadActive = false;
            printErrorMessage(tr("aborted connection (?)"));
        }
        if (listPacer.silenceExceeded(caliListTimer.interval())) {
            printErrorMessage(tr("Calibration timer stoped! Address error? Are you to fast? "));
            printErrorMessage(tr("aborted connection (?)"));
            endListRead(false);
            return;
        }
    }
    if (!calMan.listReadActive && !nextListAddress()) {
        endListRead(false);
        return;
    }
    if (calMan.requestStep > listTickLimit)
        endListRead(false);
}

// After an address has ended: moves on to the next one of the range; false when the read
// is over.
bool Zol_Terminal_QT::nextListAddress()
{
    if (!ui.addressModeCaliCheckBox->isChecked()
        || calMan.requestAddress >= ui.maxAddressCaliSpinBox->value())
        return false;
    ++calMan.requestAddress;
    calMan.listReadActive = true;
    calMan.requestStep = 0;
    listPacer.reset();
    return true;
}

void Zol_Terminal_QT::endListRead(bool cancelled)
{
    caliListTimer.stop();
    setTransferControlsEnabled(true);
    calMan.listReadActive = false;
    calMan.fileWriteActive = false;
    finishCalibrationFile();
    calMan.saveListToFile = false;
    if (cancelled) {
        listPacer.reset();
        ui.dbgEdit->append(tr("<font color='darkgreen'>Calibration timer stoped!</font>"));
    } else {
        ui.dbgEdit->append(tr("<font color='green'>Calibration timer stoped!</font>"));
    }
}

void Zol_Terminal_QT::CancelReadCaliValuesFromZEMO()
{
    endListRead(true);
}

// The line is edited in place: the routing hands the edit to the later parsers. A register
// answer ("S0:12.500") is some poller's, not a line of the list: it neither counts nor
// reaches the view or the file.
void Zol_Terminal_QT::evaluateCListAnswer(QString &line, bool isError)
{
    if (!isError && DeviceAnswer::parse(line).isAnswer)
        return;
    listPacer.answerReceived();
    ui.LineCntOutLabel->setText(
        tr("Number of lines: %1").arg(ui.ZEMOKValuesReadEdit->document()->lineCount()));
    if (CalibrationListFile::isHeader(line) || isError)
        line.clear();
    for (QChar end : {QLatin1Char('\r'), QLatin1Char('\n')}) {
        const int at = line.indexOf(end);
        if (at >= 0)
            line.remove(at, 1);
    }
    if (!line.isEmpty())
        appendParagraph(ui.ZEMOKValuesReadEdit, line);
    if (CalibrationListFile::isEndLine(line) || line.contains(QLatin1String(">CLIST?")))
        calMan.listReadActive = false;
    if (!calMan.saveListToFile)
        return;
    if (writeCaliFileLine(line))
        ui.dbgEdit->append(tr("<font color='green'>Write into calibration file: %1</font>")
                               .arg(line.toHtmlEscaped()));
    else
        printErrorMessage(
            tr("Error in the calibration file, line not written: %1").arg(line.toHtmlEscaped()));
}

bool Zol_Terminal_QT::writeCaliFileLine(const QString &line)
{
    if (!calMan.caliFile.isOpen() || calMan.caliFile.error() != QFileDevice::NoError)
        return false;
    QString text = ui.saveCaliDataWithoutAddrCheckBox->isChecked()
                       ? CalibrationListFile::withoutAddress(line)
                       : line;
    if (CalibrationListFile::isHeader(text))
        text.clear();
    // A refused line spoils the whole file: it will not replace the old one.
    if (!WholeFileSave::writeAll(calMan.caliFile, CalibrationListFile::fileLine(text))) {
        printErrorMessage(tr("Calibration file %1: %2")
                              .arg(calMan.caliFile.fileName().toHtmlEscaped(),
                                   calMan.caliFile.errorString().toHtmlEscaped()));
        calMan.caliFile.cancelWriting();
        return false;
    }
    if (CalibrationListFile::isEndLine(text))
        calMan.caliFileHasWholeList = true;
    return true;
}

// A running file write reads its lines from the view: no other file replaces them meanwhile.
void Zol_Terminal_QT::ReadCaliValuesFromFile()
{
    if (refuseDuringCalibrationTransfer())
        return;
    ui.CaliFileReadEdit->clear();
    ui.writeCaliValuesZEMOProgressBar->reset();
    const QString path = Dialogs::current().openFileName(
        this, tr("Open calibration file for ZEMO"), QString(),
        tr("Text files (*.txt);;Log files (*.log);;All files (*.*)"));
    if (path.isEmpty()) {
        ui.dbgEdit->append(tr("<font color='blue'>Calibration file wasn't selected!</font>"));
        return;
    }
    QByteArray content;
    QString error;
    if (!BoundedFile::readText(path, BoundedFile::CaliListFileBytes, BoundedFile::CaliListFileLines,
                               &content, &error)) {
        ui.dbgEdit->append(tr("<font color='red'>Calibration file couldn't be opened. Error: "
                              "%0</font>")
                               .arg(error.toHtmlEscaped()));
        return;
    }
    QString text = CalibrationListFile::decode(content);
    text.remove(QLatin1Char('\r'));
    ui.CaliFileReadEdit->appendPlainText(text);
    ui.CaliFileReadEdit->moveCursor(QTextCursor::Start);
    ui.dbgEdit->append(tr("<font color='green'>Calibration file was successfully red.</font>"));
}

void Zol_Terminal_QT::WriteCaliValuesToZEMO()
{
    if (refuseDuringCalibrationTransfer())
        return;
    if (!driver.IsConnected()) {
        ui.dbgEdit->append(tr("<font color='red'>You have to connect first!</font>"));
        return;
    }
    if (ui.CaliFileReadEdit->toPlainText().isEmpty()) {
        ui.dbgEdit->append(tr("<font color='red'>You have to read a calibration file first, "
                              "calibration data wasn't found.</font>"));
        return;
    }
    calMan.requestStep = 0;
    calMan.caliFileTimer.start(fileWriteLineMs);
    calMan.listReadActive = false;
    calMan.fileWriteActive = true;
    setTransferControlsEnabled(false);
    ui.dbgEdit->append(
        tr("<font color='green'>Calibration timer started, ZEMO will be written.</font>"));
}

// One line per tick; the write ends on the second tick after the last line.
void Zol_Terminal_QT::WriteCaliFileToZEMOKTimer()
{
    if (calMan.fileWriteActive) {
        ui.writeCaliValuesZEMOProgressBar->setRange(0, ui.CaliFileReadEdit->blockCount());
    } else {
        ui.dbgEdit->append(tr("<font color='red'>Shouldn't be, it's not clear, do you want to "
                              "read or to write?  </font>"));
        calMan.requestStep = 99999;
    }
    if (!driver.IsConnected()) {
        printErrorMessage(tr("aborted connection (?)"));
        calMan.fileWriteActive = false;
    } else if (calMan.fileWriteActive) {
        TransmitMsg(nextFileWriteLine());
        ui.writeCaliValuesZEMOProgressBar->setValue(calMan.requestStep);
    }
    if (!calMan.fileWriteActive)
        endFileWrite();
}

// The line of the current step, when it writes a calibration register. The read-only CFV and
// the list's end line are skipped silently, every other line (set values, switches, resets)
// is listed in red and skipped.
QString Zol_Terminal_QT::nextFileWriteLine()
{
    const int lines = ui.CaliFileReadEdit->blockCount();
    const QString line
        = ui.CaliFileReadEdit->document()->findBlockByNumber(calMan.requestStep).text();
    if (calMan.requestStep > lines) {
        calMan.listReadActive = false;
        calMan.fileWriteActive = false;
    }
    ++calMan.requestStep;
    if (line.trimmed().isEmpty() || line.contains(QLatin1String(">CFV"))
        || CalibrationListFile::isEndLine(line))
        return QString();
    if (CalibrationCommandFilter::isWritableCommand(line))
        return line;
    printErrorMessage(
        tr("Not written, no calibration register command: %1").arg(line.toHtmlEscaped()));
    return QString();
}

void Zol_Terminal_QT::endFileWrite()
{
    calMan.caliFileTimer.stop();
    setTransferControlsEnabled(true);
    calMan.listReadActive = false;
    calMan.fileWriteActive = false;
    finishCalibrationFile();
    calMan.saveListToFile = false;
    ui.dbgEdit->append(tr("<font color='green'>Calibration timer stoped!</font>"));
}

// The Ostravel tab's calibration files: the capture of the supply's calibration list (CLIST)
// into a text file, and the replay of such a file to the supply, one line per tick. Polling
// pauses while either runs.
#include "mainwindow/zol_terminal_qt.h"

#include "calibration/calibrationfilefolder.h"
#include "mainwindow/boundedfile.h"
#include "mainwindow/wholefilesave.h"
#include "widgets/dialogs.h"

#include <QPlainTextEdit>

void Zol_Terminal_QT::connectOtvCaliFiles()
{
    // Each entry links one button's clicked() to its slot. Two start a run and the other two
    // cancel it.
    const std::pair<QAbstractButton *, const char *> buttons[] = {
        {ui.OtvSaveCaliIntoFileButton, SLOT(OtvSaveCaliIntoFileButtonClicked())},
        {ui.OtvCancelSaveCaliIntoFileButton, SLOT(OtvCancelSaveCaliIntoFileButtonClicked())},
        {ui.OtvOpenCaliFileButton, SLOT(OtvOpenCaliFileButtonClicked())},
        {ui.OtvSaveCaliValInDeviceButton, SLOT(OtvSaveCaliValInDeviceButtonClicked())},
        {ui.OtvCancelSaveCaliValInDeviceButton, SLOT(OtvCancelSaveCaliValInDeviceButtonClicked())}};
    for (const auto &[button, slot] : buttons)
        connectChecked(button, SIGNAL(clicked()), this, slot);
    // Both timers tick every otvCaliTickMs while running: one drives the capture, the other the
    // replay.
    connectChecked(&otvCaliReadTimer, SIGNAL(timeout()), this, SLOT(OtvOnTimerReadCaliValues()));
    connectChecked(&otvCaliSendTimer, SIGNAL(timeout()), this, SLOT(OtvOnTimerSendCaliValues()));
}

QString Zol_Terminal_QT::otvCaliFileRoot() const
{
    return CalibrationFileFolder::root();
}

void Zol_Terminal_QT::OtvSaveCaliIntoFileButtonClicked()
{
    // Stopping first means a repeated click restarts the capture from a clean state rather than
    // running two schedules.
    otvCaliReadTimer.stop();
    ui.OtvCaliValuesTextEdit->clear();
    ui.OtvCaliValuesTextEdit->setEnabled(false);
    // Unchecked for the whole run; finishOtvClistCapture checks it again on every way the capture
    // ends.
    ui.OtvStartComCheckBox->setChecked(false);
    ui.OtvCancelSaveCaliIntoFileButton->setEnabled(true);
    // The capture state is reset before the first command goes out, so its first answer already
    // counts.
    otvClistCapture.start();
    // Set together with the capture, and cleared on every path that ends it: the end handler and
    // cancel.
    otvCListCaptureActive = true;
    TransmitMsg(QStringLiteral(">CLIST"));
    // After the initial ">CLIST", each tick either ends a silent capture or sends ">CLIST ?"
    // again.
    otvCaliReadTimer.start(otvCaliTickMs);
}

void Zol_Terminal_QT::OtvOnTimerReadCaliValues()
{
    // The tick is told how many milliseconds passed. A Silent result ends the capture with the
    // "did not answer" message.
    if (otvClistCapture.tick(otvCaliTickMs) == ClistCapture::Step::Silent) {
        endOtvClistCapture(int(ClistCapture::Step::Silent));
        return;
    }
    TransmitMsg(QStringLiteral(">CLIST ?"));
}

void Zol_Terminal_QT::parseOtvReceivedCLISTData(const QString &text, const QByteArray &)
{
    // takeLine classifies each received line, and the pane mirrors the capture's own line list.
    const ClistCapture::Step step = otvClistCapture.takeLine(text);
    switch (step) {
    // When the list restarts, the pane is emptied so lines of the abandoned pass are not shown
    // twice.
    case ClistCapture::Step::Restarted: ui.OtvCaliValuesTextEdit->clear(); break;
    case ClistCapture::Step::Appended:
    // The closing line is shown before the capture is ended and saved.
    case ClistCapture::Step::Ended:
        appendOtvPlainParagraph(ui.OtvCaliValuesTextEdit, otvClistCapture.lines().last());
        break;
    default: break;
    }
    // TooLong ends the capture without saving; other steps keep it running.
    if (step == ClistCapture::Step::Ended || step == ClistCapture::Step::TooLong)
        endOtvClistCapture(int(step));
}

// The outcome arrives as an int and is cast back to ClistCapture::Step.
void Zol_Terminal_QT::endOtvClistCapture(int outcome)
{
    otvCaliReadTimer.stop();
    otvCListCaptureActive = false;
    otvClistCapture.stop();
    // Only Ended leads to the save dialog. Silent and any other step, in practice TooLong, only
    // report why nothing was saved.
    switch (ClistCapture::Step(outcome)) {
    case ClistCapture::Step::Ended: saveOtvClistCapture(); break;
    case ClistCapture::Step::Silent:
        ui.dbgEdit->append(tr("<font color='red'>Calibration list not saved: the device did not "
                              "answer.</font>"));
        break;
    default:
        ui.dbgEdit->append(tr("<font color='red'>Calibration list not saved: it has more lines "
                              "than a calibration list can have.</font>"));
        break;
    }
    // The UI is restored whatever the outcome, including a cancelled save dialog.
    finishOtvClistCapture();
}

void Zol_Terminal_QT::saveOtvClistCapture()
{
    // The dialog opens in the calibration file folder from otvCaliFileRoot.
    const QString name = Dialogs::current().saveFileName(this, tr("TXT file"), otvCaliFileRoot(),
                                                         tr("All files (*.*);;TXT (*.txt)"));
    if (name.isEmpty()) {
        ui.dbgEdit->append(tr("<font color='black'>No *.txt file was selected</font>"));
        return;
    }
    QString error;
    // Any outcome other than Saved gives both the short pane note and the detailed error with the
    // reason.
    if (WholeFileSave::save(name, otvClistCapture.text().toLocal8Bit(), &error)
        != WholeFileSave::Saved) {
        ui.dbgEdit->append(tr("<font color='red'>Cali file ERROR!</font>"));
        printErrorMessage(tr("%1 couldn't be written (%2); an existing file was left as it was.")
                              .arg(name.toHtmlEscaped(), error.toHtmlEscaped()));
        return;
    }
    ui.dbgEdit->append(tr("<font color='green'>Cali file OK! </font>"));
}

void Zol_Terminal_QT::finishOtvClistCapture()
{
    ui.OtvCaliValuesTextEdit->setEnabled(true);
    ui.OtvStartComCheckBox->setChecked(true);
    ui.OtvCancelSaveCaliIntoFileButton->setEnabled(false);
}

// Cancel drops the captured lines without saving or printing a message, then restores the UI like
// a normal end.
void Zol_Terminal_QT::OtvCancelSaveCaliIntoFileButtonClicked()
{
    otvCaliReadTimer.stop();
    otvClistCapture.stop();
    otvCListCaptureActive = false;
    finishOtvClistCapture();
}

void Zol_Terminal_QT::OtvOpenCaliFileButtonClicked()
{
    // The pane is cleared before the dialog, so a cancelled or failed open leaves it empty.
    ui.OtvCaliFileToDeviceTextEdit->clear();
    const QString name
        = Dialogs::current().openFileName(this, tr("Open calibration file for Ostravel"), QString(),
                                          tr("Text files (*.txt);;All files (*.*)"));
    if (name.isEmpty()) {
        ui.dbgEdit->append(tr("<font color='blue'>Calibration file wasn't selected!</font>"));
        return;
    }
    QByteArray content;
    QString error;
    // The read is bounded by byte and line limits for calibration lists. A file that is unreadable
    // or over a limit is reported with the error text.
    if (!BoundedFile::readText(name, BoundedFile::CaliListFileBytes, BoundedFile::CaliListFileLines,
                               &content, &error)) {
        ui.dbgEdit->append(tr("<font color='red'>Calibration file couldn't be opened. Error: "
                              "%0</font>")
                               .arg(error.toHtmlEscaped()));
        return;
    }
    // As a read in text mode: the view takes LF line ends only.
    ui.OtvCaliFileToDeviceTextEdit->appendPlainText(
        QString::fromUtf8(content.replace("\r", "")).trimmed());
    ui.OtvCaliFileToDeviceTextEdit->moveCursor(QTextCursor::Start);
    ui.dbgEdit->append(tr("<font color='green'>Calibration file was successfully red.</font>"));
}

void Zol_Terminal_QT::OtvSaveCaliValInDeviceButtonClicked()
{
    otvCaliSendTimer.stop();
    // The replay is loaded from the pane text as it stands, user edits included, split on LF.
    otvClistReplay.load(ui.OtvCaliFileToDeviceTextEdit->toPlainText().split(QLatin1Char('\n')));
    ui.OtvCaliFileToDeviceTextEdit->setEnabled(false);
    ui.OtvStartComCheckBox->setChecked(false);
    ui.OtvCancelSaveCaliValInDeviceButton->setEnabled(true);
    // The first line goes out one tick after the click, not immediately.
    otvCaliSendTimer.start(otvCaliTickMs);
}

// Lines that write no calibration register are not sent; the pane names them by line number and
// register word only.
void Zol_Terminal_QT::OtvOnTimerSendCaliValues()
{
    // One step is taken per tick, so at most one command is sent per otvCaliTickMs. An Empty step
    // sends and prints nothing.
    const ClistReplay::Step step = otvClistReplay.step();
    switch (step.kind) {
    // End restores the UI and stops the timer.
    case ClistReplay::Kind::End: endOtvClistReplay(); break;
    case ClistReplay::Kind::Send: TransmitMsg(step.line); break;
    case ClistReplay::Kind::Skipped:
        ui.dbgEdit->append(tr("<font color='red'>Line %1 not sent: not a calibration register "
                              "command (%2).</font>")
                               .arg(step.lineNumber)
                               .arg(step.registerName.isEmpty()
                                        ? tr("no register")
                                        : QStringLiteral(">") + step.registerName));
        break;
    case ClistReplay::Kind::Empty: break;
    }
}

void Zol_Terminal_QT::endOtvClistReplay()
{
    ui.OtvCaliFileToDeviceTextEdit->setEnabled(true);
    ui.OtvStartComCheckBox->setChecked(true);
    ui.OtvCancelSaveCaliValInDeviceButton->setEnabled(false);
    otvCaliSendTimer.stop();
}

void Zol_Terminal_QT::OtvCancelSaveCaliValInDeviceButtonClicked()
{
    // The replay is reset through restart() and the UI restored as endOtvClistReplay does, without
    // an End step.
    otvCaliSendTimer.stop();
    otvClistReplay.restart();
    ui.OtvCaliFileToDeviceTextEdit->setEnabled(true);
    ui.OtvStartComCheckBox->setChecked(true);
    ui.OtvCancelSaveCaliValInDeviceButton->setEnabled(false);
}

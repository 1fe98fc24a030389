// Periodic sending of one command and sending a text file line by line.
#include "mainwindow/zol_terminal_qt.h"

#include "mainwindow/boundedfile.h"
#include "widgets/dialogs.h"

#include <QFileInfo>
#include <QLabel>
#include <QTextDocument>
#include <QTime>

namespace {

QString millisecondsSinceMidnight()
{
    return QString::number(QTime::currentTime().msecsSinceStartOfDay());
}

} // namespace

// An interval of 0 would fire the timer on every pass of the event loop and flood the
// device, so only a positive number of milliseconds starts a sender.
bool Zol_Terminal_QT::positiveIntervalOf(const QLineEdit *edit, const QString &refusal)
{
    // toInt gives 0 for text that is not a number, so such text is refused just like 0.
    if (edit->text().toInt() > 0)
        return true;
    ui.dbgEdit->append(refusal);
    return false;
}

// Stopping unlocks the fields and shows stop minus start of the two time stamps; empty stamp
// fields count as 0. Starting needs a connection and a positive period.
void Zol_Terminal_QT::ToggleTimer()
{
    if (periodTimer.isActive()) {
        periodTimer.stop();
        ui.startPeriodButton->setText(tr("Start"));
        ui.periodEdit->setEnabled(true);
        ui.CmdPeriodEdit->setEnabled(true);
        if (statusLabel2)
            statusLabel2->setText(QString());
        if (timerIconLabel)
            timerIconLabel->setText(QStringLiteral("<img src=':/images/images/icon_timer_off16.png'>"));
        ui.dbgEdit->append(tr("<font color='red'>Timer stoped.</font>"));
        const int difference = ui.TerminalPerSendStopTimeEdit->text().toInt()
                               - ui.TerminalPerSendStartTimeEdit->text().toInt();
        ui.TerminalPerSendDifTimeEdit->setText(QString::number(difference));
        return;
    }
    if (!driver.IsConnected()) {
        ui.dbgEdit->append(
            tr("<font color='red'>Timer wasn_t activate, you have to connect first.</font>"));
        return;
    }
    if (!positiveIntervalOf(ui.periodEdit,
                            tr("<font color='red'>Period has to be greater than 0.</font>")))
        return;
    // The count stays 0 unless the max-count box is ticked at start.
    periodCyclesLeft = 0;
    ui.TerminalPerSendStartTimeEdit->clear();
    ui.TerminalPerSendStopTimeEdit->clear();
    ui.TerminalPerSendDifTimeEdit->clear();
    if (ui.PerSendMaxCntCheckBox->isChecked())
        periodCyclesLeft = ui.PerSendMaxCntSpinBox->value();
    // The period edit holds milliseconds; the edits are then locked so the running period and
    // command match what is shown.
    periodTimer.start(ui.periodEdit->text().toInt());
    ui.TerminalPerSendStartTimeEdit->setText(millisecondsSinceMidnight());
    ui.periodEdit->setEnabled(false);
    ui.CmdPeriodEdit->setEnabled(false);
    ui.startPeriodButton->setText(tr("Stop"));
    if (timerIconLabel)
        timerIconLabel->setText(QStringLiteral("<img src=':/images/images/icon_timer_on16.png'>"));
    ui.dbgEdit->append(tr("<font color='green'>Timer is active.</font>"));
}

// Each tick sends the command once. An empty command sends nothing and uses up no cycle. With a
// count of 3, the third send sees 1, the post-decrement test is true and ToggleTimer stops the
// timer, so exactly three commands go out.
void Zol_Terminal_QT::SendTimer()
{
    const QString command = ui.CmdPeriodEdit->text();
    if (command.isEmpty())
        return;
    TransmitMsg(command);
    if (driver.GetLastError() != 0) {
        setErrorStatus();
        ui.dbgEdit->append(tr(
            "<font color='red'>Write error: is connection valid? Check connecting cable!</font>"));
    }
    // The error handling may already have stopped the timer; the count then ends too.
    if (ui.PerSendMaxCntCheckBox->isChecked() && periodTimer.isActive()
        && periodCyclesLeft-- == 1)
        ToggleTimer();
}

// The path edit always shows the chosen path. On a cancelled dialog or a failed read, the
// previously loaded text stays. BoundedFile's error is shown only when the file exists. Removing
// every CR turns CR LF into LF, but a lone CR simply vanishes and joins its two lines.
void Zol_Terminal_QT::SearchFileToSend()
{
    const QString path = Dialogs::current().openFileName(
        this, tr("Open file"), QString(), tr("Text files (*.txt);;All files (*.*)"));
    ui.filePathEdit->setPlainText(path);
    QByteArray content;
    QString error;
    if (path.isEmpty() || !BoundedFile::read(path, BoundedFile::TextFileBytes, &content, &error)) {
        if (QFileInfo::exists(path))
            printErrorMessage(error.toHtmlEscaped());
        ui.dbgEdit->append(tr("<font color='red'>Can't open the text file</font>"));
        return;
    }
    // As a read in text mode: the view takes LF line ends only.
    ui.FileToSendEdit->setPlainText(QString::fromUtf8(content.replace("\r", "")));
    ui.dbgEdit->append(tr("<font color='green'>Text file was successfully red.</font>"));
}

// The position is reset before any check, so even a refused start drops an earlier run's position.
// The first line goes out when the timer first fires, one delay after the start.
void Zol_Terminal_QT::SendTextFile()
{
    textFileLines.restart();
    if (!driver.IsConnected()) {
        ui.dbgEdit->append(
            tr("<font color='red'>Can't send text file, you have to connect first.</font>"));
        return;
    }
    if (ui.FileToSendEdit->document()->isEmpty()) {
        ui.dbgEdit->append(tr("<font color='red'>No file found.</font>"));
        return;
    }
    if (!positiveIntervalOf(ui.lineDelayEdit,
                            tr("<font color='red'>Line delay has to be greater than 0.</font>")))
        return;
    textFileTimer.start(ui.lineDelayEdit->text().toInt());
}

// An empty line still takes a tick, which acts as a pause of one delay. If the text shrank below
// the position, the invalid block gives an empty line and last becomes true, which ends the send.
void Zol_Terminal_QT::SendFileTimer()
{
    bool last = false;
    const QString line = textFileLines.takeLine(*ui.FileToSendEdit->document(), &last);
    if (!line.isEmpty())
        TransmitMsg(line);
    if (last && textFileTimer.isActive()) {
        textFileTimer.stop();
        ui.dbgEdit->append(tr("<font color='green'>Text file was successfully sent.</font>"));
    }
}

// Stops without a message and sets the position back to the first line.
void Zol_Terminal_QT::StopSendTextFile()
{
    textFileTimer.stop();
    textFileLines.restart();
}

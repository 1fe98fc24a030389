// The Timed page: a command repeated at a fixed interval, and the paragraphs of a text sent
// one per tick of the line delay. Both send through the window's own send operation.
#include "customer/zol_kundenterminal_qt.h"

#include "mainwindow/boundedfile.h"
#include "widgets/dialogs.h"

#include <QFileInfo>
#include <QLabel>
#include <QTextDocument>

namespace {
const char timerOnIcon[] = "<img src=':/images/images/icon_timer_on16.png'>";
const char timerOffIcon[] = "<img src=':/images/images/icon_timer_off16.png'>";
} // namespace

void Zol_Kundenterminal_QT::setTimedCommandIdle(bool idle)
{
    form.timed_startButton->setEnabled(idle);
    form.timed_sendButton->setEnabled(idle);
    form.timed_TimerSpinbox->setEnabled(idle);
    form.sendButton->setEnabled(idle);
}

void Zol_Kundenterminal_QT::startTimedSendCommand()
{
    if (timedCommandTimer.isActive())
        return;
    timedCommandTimer.setTimerType(Qt::PreciseTimer);
    timedCommandTimer.setInterval(form.timed_TimerSpinbox->value());
    timedCommandTimer.start();
}

void Zol_Kundenterminal_QT::stopTimedSendCommand()
{
    if (!timedCommandTimer.isActive()) {
        form.dbgEdit->append(tr("<font color='red'>Timer not running.</font>"));
        return;
    }
    timedCommandTimer.stop();
    setTimedCommandIdle(true);
    form.dbgEdit->append(tr("<font color='red'>Timer stopped.</font>"));
    if (timerIconLabel)
        timerIconLabel->setText(QString::fromLatin1(timerOffIcon));
}

// The command is read at every tick, so an edit takes effect from the next one.
void Zol_Kundenterminal_QT::sendTimerCommand()
{
    const QString command = form.timed_timerCommandEdit->text();
    if (command.isEmpty() || !driver.IsConnected()) {
        form.dbgEdit->append(command.isEmpty()
                               ? tr("<font color='red'>Please enter a command to send.</font>")
                               : tr("<font color='red'>No active connection found.</font>"));
        timedCommandTimer.stop();
        setTimedCommandIdle(true);
        return;
    }
    setTimedCommandIdle(false);
    if (timerIconLabel)
        timerIconLabel->setText(QString::fromLatin1(timerOnIcon));
    TransmitMsg(command);
}

// The file is taken as plain text: text that looks like markup is sent as it stands.
void Zol_Kundenterminal_QT::searchFileToSend()
{
    const QString path = Dialogs::current().openFileName(this, tr("Open file."), QString(),
                                                         tr("Text files (*.txt);"));
    form.timed_filePathEdit->setText(path);
    QByteArray content;
    QString error;
    if (path.isEmpty() || !BoundedFile::read(path, BoundedFile::TextFileBytes, &content, &error)) {
        if (QFileInfo::exists(path))
            printErrorMessage(error.toHtmlEscaped());
        form.dbgEdit->append(tr("<font color='red'>Unable to open file.</font>"));
        return;
    }
    // As a read in text mode: the view takes LF line ends only.
    form.timed_textEdit->setPlainText(QString::fromUtf8(content.replace("\r", "")));
    form.dbgEdit->append(tr("<font color='green'>File read.</font>"));
}

void Zol_Kundenterminal_QT::setTextFileSenderIdle()
{
    textLineTimer.stop();
    textLines.restart();
    form.timed_sendButton->setText(QStringLiteral("Start"));
    form.timed_lineDelaySpinbox->setEnabled(true);
    form.timed_startButton->setEnabled(true);
    form.sendButton->setEnabled(true);
}

void Zol_Kundenterminal_QT::sendTimerTextLines()
{
    if (form.timed_sendButton->text() == QLatin1String("Stop")) {
        setTextFileSenderIdle();
        return;
    }
    textLines.restart();
    if (!driver.IsConnected()) {
        textLineTimer.stop();
        form.dbgEdit->append(tr("<font color='red'>No active connection found.</font>"));
        return;
    }
    if (form.timed_textEdit->document()->characterCount() <= 1) {
        form.dbgEdit->append(tr("<font color='red'>Nothing to send.</font>"));
        return;
    }
    textLineTimer.setInterval(form.timed_lineDelaySpinbox->value());
    textLineTimer.start();
    form.timed_lineDelaySpinbox->setEnabled(false);
    form.timed_sendButton->setText(QStringLiteral("Stop"));
    form.sendButton->setEnabled(false);
    form.timed_startButton->setEnabled(false);
}

// One paragraph per tick, so a paragraph wrapped in the narrow edit still goes out once and
// whole.
void Zol_Kundenterminal_QT::sendTextLines()
{
    if (!driver.IsConnected()) {
        setTextFileSenderIdle();
        form.dbgEdit->append(
            tr("<font color='red'>No active connection found. Timer Stopped.</font>"));
        return;
    }
    bool last = false;
    const QString line = textLines.takeLine(*form.timed_textEdit->document(), &last);
    if (!line.isEmpty())
        TransmitMsg(line);
    if (last) {
        setTextFileSenderIdle();
        form.dbgEdit->append(tr("<font color='green'>Text file sent.</font>"));
    }
}

// The Timed page: a command repeated at a fixed interval, and the paragraphs of a text sent
// one per tick of the line delay. Both send through the window's own send operation.
#include "customer/zol_kundenterminal_qt.h"

#include "widgets/dialogs.h"

#include <QFile>
#include <QLabel>
#include <QTextDocument>

namespace {
const char timerOnIcon[] = "<img src=':/images/images/icon_timer_on16.png'>";
const char timerOffIcon[] = "<img src=':/images/images/icon_timer_off16.png'>";
} // namespace

void Zol_Kundenterminal_QT::setTimedCommandIdle(bool idle)
{
    ui.timed_startButton->setEnabled(idle);
    ui.timed_sendButton->setEnabled(idle);
    ui.timed_TimerSpinbox->setEnabled(idle);
    ui.sendButton->setEnabled(idle);
}

void Zol_Kundenterminal_QT::startTimedSendCommand()
{
    if (timedCommandTimer.isActive())
        return;
    timedCommandTimer.setTimerType(Qt::PreciseTimer);
    timedCommandTimer.setInterval(ui.timed_TimerSpinbox->value());
    timedCommandTimer.start();
}

void Zol_Kundenterminal_QT::stopTimedSendCommand()
{
    if (!timedCommandTimer.isActive()) {
        ui.dbgEdit->append(tr("<font color='red'>Timer not running.</font>"));
        return;
    }
    timedCommandTimer.stop();
    setTimedCommandIdle(true);
    ui.dbgEdit->append(tr("<font color='red'>Timer stopped.</font>"));
    if (timerIconLabel)
        timerIconLabel->setText(QString::fromLatin1(timerOffIcon));
}

// The command is read at every tick, so an edit takes effect from the next one.
void Zol_Kundenterminal_QT::sendTimerCommand()
{
    const QString command = ui.timed_timerCommandEdit->text();
    if (command.isEmpty() || !driver.IsConnected()) {
        ui.dbgEdit->append(command.isEmpty()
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
    ui.timed_filePathEdit->setText(path);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ui.dbgEdit->append(tr("<font color='red'>Unable to open file.</font>"));
        return;
    }
    ui.timed_textEdit->setPlainText(QString::fromUtf8(file.readAll()));
    ui.dbgEdit->append(tr("<font color='green'>File read.</font>"));
}

void Zol_Kundenterminal_QT::setTextFileSenderIdle()
{
    textLineTimer.stop();
    textLines.restart();
    ui.timed_sendButton->setText(QStringLiteral("Start"));
    ui.timed_lineDelaySpinbox->setEnabled(true);
    ui.timed_startButton->setEnabled(true);
    ui.sendButton->setEnabled(true);
}

void Zol_Kundenterminal_QT::sendTimerTextLines()
{
    if (ui.timed_sendButton->text() == QLatin1String("Stop")) {
        setTextFileSenderIdle();
        return;
    }
    textLines.restart();
    if (!driver.IsConnected()) {
        textLineTimer.stop();
        ui.dbgEdit->append(tr("<font color='red'>No active connection found.</font>"));
        return;
    }
    if (ui.timed_textEdit->document()->characterCount() <= 1) {
        ui.dbgEdit->append(tr("<font color='red'>Nothing to send.</font>"));
        return;
    }
    textLineTimer.setInterval(ui.timed_lineDelaySpinbox->value());
    textLineTimer.start();
    ui.timed_lineDelaySpinbox->setEnabled(false);
    ui.timed_sendButton->setText(QStringLiteral("Stop"));
    ui.sendButton->setEnabled(false);
    ui.timed_startButton->setEnabled(false);
}

// One paragraph per tick, so a paragraph wrapped in the narrow edit still goes out once and
// whole.
void Zol_Kundenterminal_QT::sendTextLines()
{
    if (!driver.IsConnected()) {
        setTextFileSenderIdle();
        ui.dbgEdit->append(
            tr("<font color='red'>No active connection found. Timer Stopped.</font>"));
        return;
    }
    bool last = false;
    const QString line = textLines.takeLine(*ui.timed_textEdit->document(), &last);
    if (!line.isEmpty())
        TransmitMsg(line);
    if (last) {
        setTextFileSenderIdle();
        ui.dbgEdit->append(tr("<font color='green'>Text file sent.</font>"));
    }
}

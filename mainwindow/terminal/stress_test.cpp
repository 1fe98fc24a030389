// The stress test: commands sent cyclically, every answer checked against the expected list.
#include "mainwindow/zol_terminal_qt.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTime>

namespace {

// Time stamps with millisecond precision for the error messages.
QString timeOfDay()
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz"));
}

} // namespace

// Start and stop share one button. The line count, checker and cursor are reset on every click, so
// the next start begins at the first command and the first expected answer. Stopping zeroes the
// timeout count but keeps the error count.
void Zol_Terminal_QT::StartStressTestClicked()
{
    stressCmdLine = 0;
    stressChecker.restart();
    stressCmdCursor = ui.stressCmdTextEdit->document()->firstBlock();

    if (stressTestTimer.isActive()) {
        stressTestTimer.stop();
        stressTestTimeoutTimer.stop();
        stressTestRunning = false;
        ui.stressErrorTimeoutCountEdit->setText(QStringLiteral("0"));
        ui.startStressButton->setText(tr("Start"));
        return;
    }
    const int interval = ui.stressIntervalEdit->text().toInt();
    // This is checked before the connection, and a refused start also clears both error fields.
    if (interval <= 0) {
        stressTestRunning = false;
        ui.stressErrorEdit->clear();
        ui.stressErrorTimeoutCountEdit->setText(QStringLiteral("0"));
        ui.dbgEdit->append(
            tr("<font color='red'>Stress test interval has to be greater than 0.</font>"));
        return;
    }
    if (!driver.IsConnected()) {
        stressTestTimer.stop();
        stressTestRunning = false;
        ui.startStressButton->setText(tr("Start"));
        ui.dbgEdit->append(tr("<font color='red'>No active connection found.</font>"));
        return;
    }
    // Both lists are tidied in place so the checker's line indexes match what is shown. The cursor
    // is taken again because setPlainText replaces the blocks.
    ui.stressCmdTextEdit->setPlainText(
        StressReplyChecker::tidy(ui.stressCmdTextEdit->toPlainText()));
    ui.stressSollTextEdit->setPlainText(
        StressReplyChecker::tidy(ui.stressSollTextEdit->toPlainText()));
    stressCmdCursor = ui.stressCmdTextEdit->document()->firstBlock();
    stressCancelLeft = ui.stressCancelSpinBox->value();
    stressTestRunning = true;
    ui.stressErrorEdit->clear();
    ui.stressErrorTimeoutCountEdit->setText(QStringLiteral("0"));
    stressTestTimer.start(interval);
    const int timeout = ui.stressErrorTimeoutEdit->text().toInt();
    // A timeout of 1 ms or less leaves the timeout timer off. stressTestEvaluateReply restarts it
    // only while it is running.
    if (timeout > 1)
        stressTestTimeoutTimer.start(timeout);
    ui.startStressButton->setText(tr("Stop"));
}

void Zol_Terminal_QT::StressTestIsRunning()
{
    const QTextDocument *document = ui.stressCmdTextEdit->document();
    const int lines = document->blockCount();
    stressCmdCursor = stressCmdLine == 0 ? document->firstBlock() : stressCmdCursor.next();
    // The commands were edited under the running test: start again at the first.
    if (!stressCmdCursor.isValid())
        stressCmdCursor = document->firstBlock();
    const QString command = stressCmdCursor.text();
    if (!command.isEmpty()) {
        TransmitMsg(command);
        // A failed send stops the test through the start/stop handler, which sees the running
        // timer and takes its stop branch.
        if (driver.GetLastError() != 0) {
            setErrorStatus();
            ui.dbgEdit->append(tr("<font color='red'>Send error: Check connection.</font>"));
            StartStressTestClicked();
            return;
        }
    }
    if (++stressCmdLine >= lines)
        stressCmdLine = 0;
}

// Counts each expiry. Every reply that gets a verdict restarts the timer, so an expiry means no
// such reply came within the timeout.
void Zol_Terminal_QT::stressTestTimeoutReached()
{
    ui.stressErrorTimeoutCountEdit->setText(
        QString::number(ui.stressErrorTimeoutCountEdit->text().toInt() + 1));
}

void Zol_Terminal_QT::stressTestEvaluateReply(const QString &line)
{
    // The expected list is read again on every reply, so edits made while running apply at once.
    // The previous answer comes from the row before the newest one, in column 2 when the time
    // column is shown and column 1 otherwise.
    const int errors = ui.stressErrorEdit->text().toInt();
    stressChecker.setExpected(ui.stressSollTextEdit->toPlainText());
    const int rows = rxModel->rowCount();
    const QString previous = rxModel->cellText(rows - 2, rxModel->timeColumnShown() ? 2 : 1);
    const auto result = stressChecker.evaluate(line, previous, rxRowCounter);
    switch (result.verdict) {
    case StressReplyChecker::Verdict::NotEvaluated:
        // Returns before the timeout restart, so early replies do not hold off an expiry.
        return;
    case StressReplyChecker::Verdict::Unexpected:
        ui.stressErrorEdit->setText(QString::number(errors + 1));
        ui.dbgEdit->append(tr("%1:  <font color='red'>Stress test reports error: %2 (received, "
                              "expected: %3), row not expected! Row number: %4 </font>")
                               .arg(timeOfDay(), line.trimmed(), result.expected)
                               .arg(rxRowCounter - 1));
        // Marks the offending row in the receive list.
        rxModel->setNewestRowRed(true);
        // The cancel count goes down only on unexpected answers while the box is ticked. With a
        // limit of 2, the second one stops the test. Out-of-order answers count as errors but
        // never cancel.
        if (ui.stressCancelCheckBox->isChecked() && --stressCancelLeft == 0
            && stressTestTimer.isActive())
            StartStressTestClicked();
        break;
    case StressReplyChecker::Verdict::OutOfOrder:
        ui.stressErrorEdit->setText(QString::number(errors + 1));
        ui.dbgEdit->append(tr("%1:  <font color='red'>Stress test reports error: cyclic order "
                              "is false, expected: %2, received:%3</font>")
                               .arg(timeOfDay(), result.expected, previous.trimmed()));
        break;
    case StressReplyChecker::Verdict::Expected:
        break;
    }
    if (stressTestTimeoutTimer.isActive())
        stressTestTimeoutTimer.start(ui.stressErrorTimeoutEdit->text().toInt());
}

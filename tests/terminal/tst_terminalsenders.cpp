// Periodic sending, text-file sending, the configurable buttons and the text blocks of the
// terminal page against the simulated device.
#include "terminalwindow.h"

#include "support/scripteddialogs.h"

#include <QTemporaryDir>
#include <QtTest>

// Drives the terminal page's senders, with a TerminalBench for those that need a device and
// scripted dialogs for file selection.
class TestTerminalSenders : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { dialogs = ScriptedDialogs::install(); }
    void init() { dialogs->files.clear(); }

    void periodicCountLimit();
    void periodicWithoutCommandSendsNothing();
    void refusals_data();
    void refusals();
    void textFileSkipsEmptyLines();
    void cancelledFileDialogKeepsText();
    void configurableButtons();
    void blocks_data();
    void blocks();
    void blockNumberSelectsEditableBlock();

private:
    ScriptedDialogs *dialogs = nullptr;
    QTemporaryDir folder{QDir::tempPath() + QStringLiteral("/terminal_senders_XXXXXX")};
};

void TestTerminalSenders::periodicCountLimit()
{
    TerminalBench bench;
    QVERIFY(bench.connected());
    auto &ui = bench.window.ui;
    ui.CmdPeriodEdit->setText(QStringLiteral(">S0?"));
    // Long enough that answers arrive while the timer runs, even on a loaded machine.
    ui.periodEdit->setText(QStringLiteral("150"));
    // With the limit ticked at 3, the timer must stop by itself after the third command.
    ui.PerSendMaxCntCheckBox->setChecked(true);
    ui.PerSendMaxCntSpinBox->setValue(3);
    ui.startPeriodButton->click();
    QVERIFY(bench.window.periodTimer.isActive());
    QCOMPARE(ui.startPeriodButton->text(), QStringLiteral("Stop"));
    // The period can't be edited while the timer runs.
    QVERIFY(!ui.periodEdit->isEnabled());
    QTRY_VERIFY(!bench.window.periodTimer.isActive());
    QTRY_COMPARE(bench.received(), (QStringList{">S0?", ">S0?", ">S0?"}));
    // Waits another 50 ms to show that no fourth command follows the stop.
    QTest::qWait(50);
    QCOMPARE(bench.received().size(), 3);
    QVERIFY(bench.window.output().contains(QStringLiteral("Timer stoped.")));
    QCOMPARE(ui.startPeriodButton->text(), QStringLiteral("Start"));
    QVERIFY(ui.periodEdit->isEnabled());
    QVERIFY(ui.CmdPeriodEdit->isEnabled());
    // The span runs from the start to the last answer seen while the timer ran.
    bool startOk = false, stopOk = false, difOk = false;
    const int start = ui.TerminalPerSendStartTimeEdit->text().toInt(&startOk);
    const int stop = ui.TerminalPerSendStopTimeEdit->text().toInt(&stopOk);
    const int dif = ui.TerminalPerSendDifTimeEdit->text().toInt(&difOk);
    QVERIFY(startOk && stopOk && difOk);
    // The ok flags make sure all three fields hold numbers before they are compared.
    QVERIFY2(start <= stop, qPrintable(QStringLiteral("%1 > %2").arg(start).arg(stop)));
    QCOMPARE(dif, stop - start);
}

void TestTerminalSenders::periodicWithoutCommandSendsNothing()
{
    TerminalBench bench;
    QVERIFY(bench.connected());
    auto &ui = bench.window.ui;
    ui.periodEdit->setText(QStringLiteral("5"));
    // The limit box is not ticked here, so this value plays no part.
    ui.PerSendMaxCntSpinBox->setValue(2);
    ui.startPeriodButton->click();
    // 60 ms is twelve periods of 5 ms; with no command, the device gets nothing and the timer
    // keeps running.
    QTest::qWait(60);
    QVERIFY(bench.window.periodTimer.isActive());
    QVERIFY(bench.received().isEmpty());
    ui.startPeriodButton->click();
    QVERIFY(!bench.window.periodTimer.isActive());
}

// Starting a sender without a link, or with an interval that would flood the device, starts
// nothing and says why.
void TestTerminalSenders::refusals_data()
{
    QTest::addColumn<bool>("connect");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    QTest::newRow("periodic without link") << false << "startPeriodButton"
                                           << "Timer wasn_t activate, you have to connect first.";
    QTest::newRow("period 0") << true << "startPeriodButton" << "Period has to be greater than 0.";
    QTest::newRow("text file without link")
        << false << "sendTxtFileButton" << "Can't send text file, you have to connect first.";
    QTest::newRow("line delay 0") << true << "sendTxtFileButton"
                                  << "Line delay has to be greater than 0.";
}

void TestTerminalSenders::refusals()
{
    QFETCH(bool, connect);
    QFETCH(QString, button);
    QFETCH(QString, message);
    TerminalBench bench;
    if (connect)
        QVERIFY(bench.connected());
    auto &ui = bench.window.ui;
    // Both senders get a command and a zero interval, so each row's button is refused only for the
    // missing link or the interval.
    ui.CmdPeriodEdit->setText(QStringLiteral(">S0?"));
    ui.periodEdit->setText(QStringLiteral("0"));
    ui.FileToSendEdit->setPlainText(QStringLiteral(">S0?"));
    ui.lineDelayEdit->setText(QStringLiteral("0"));
    // The button named in the data row is found by its object name.
    bench.window.findChild<QPushButton *>(button)->click();
    // Both timers are checked whichever button was clicked, so neither sender may have started.
    QVERIFY(!bench.window.periodTimer.isActive());
    QVERIFY(!bench.window.textFileTimer.isActive());
    QCOMPARE(ui.startPeriodButton->text(), QStringLiteral("Start"));
    QVERIFY(bench.window.output().contains(message));
}

void TestTerminalSenders::textFileSkipsEmptyLines()
{
    const QString path = folder.filePath(QStringLiteral("commands.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The third line is empty, and the last line has no LF after it.
    file.write(">S0 1\n>S1 2\n\n>DON?\n>S0?");
    file.close();

    TerminalBench bench;
    QVERIFY(bench.connected());
    auto &ui = bench.window.ui;
    dialogs->files.enqueue(path);
    ui.searchFileButton->click();
    // Choosing the file shows its path and reads its text.
    QCOMPARE(ui.filePathEdit->toPlainText(), path);
    QVERIFY(bench.window.output().contains(QStringLiteral("Text file was successfully red.")));
    ui.lineDelayEdit->setText(QStringLiteral("10"));
    ui.sendTxtFileButton->click();
    QTRY_VERIFY(bench.window.output().contains(QStringLiteral("Text file was successfully sent.")));
    QVERIFY(!bench.window.textFileTimer.isActive());
    // The empty line is skipped, and the last line is sent even though it has no line end.
    QTRY_COMPARE(bench.received(), (QStringList{">S0 1", ">S1 2", ">DON?", ">S0?"}));
}

void TestTerminalSenders::cancelledFileDialogKeepsText()
{
    TerminalWindow window;
    window.ui.FileToSendEdit->setPlainText(QStringLiteral(">S0?"));
    // Nothing is queued, so the dialog gives no file, and the text already in the send field must
    // survive.
    window.ui.searchFileButton->click();
    QVERIFY(window.output().endsWith(QStringLiteral("Can't open the text file")));
    QCOMPARE(window.ui.FileToSendEdit->toPlainText(), QStringLiteral(">S0?"));
}

void TestTerminalSenders::configurableButtons()
{
    TerminalBench bench;
    QVERIFY(bench.connected());
    auto &ui = bench.window.ui;
    // The K buttons hold their command in a public field; K7 is given none.
    ui.K1Button->command = QStringLiteral(">S0?");
    ui.K20Button->command = QStringLiteral(">DON?");
    ui.K20Button->click();
    ui.K7Button->click(); // no command: nothing goes out
    ui.K1Button->click();
    // Commands reach the device in click order, K20 before K1, with nothing from K7.
    QTRY_COMPARE(bench.received(), (QStringList{">DON?", ">S0?"}));
}

void TestTerminalSenders::blocks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("address");
    QTest::addColumn<bool>("loop");
    QTest::addColumn<QStringList>("sent"); // the first commands that go out
    // With the address box ticked and the spin box at 7, the command goes out with "#7 " in front.
    QTest::newRow("address 7") << ">S0 1" << true << false << QStringList{"#7 >S0 1"};
    QTest::newRow("three lines") << ">S0 1\n>S1 2\n>DON?" << false << false
                                 << QStringList{">S0 1", ">S1 2", ">DON?"};
    // The empty line adds no command, so only the two real lines reach the device.
    QTest::newRow("empty lines pause") << ">S0 1\n\n>S1 2\n" << false << false
                                       << QStringList{">S0 1", ">S1 2"};
    // With the loop on, the first line goes out again after the last one.
    QTest::newRow("loop starts again") << ">S0 1\n>S1 2\n>DON?" << false << true
                                       << QStringList{">S0 1", ">S1 2", ">DON?", ">S0 1"};
}

void TestTerminalSenders::blocks()
{
    QFETCH(QString, text);
    QFETCH(bool, address);
    QFETCH(bool, loop);
    QFETCH(QStringList, sent);
    TerminalBench bench;
    QVERIFY(bench.connected());
    auto &ui = bench.window.ui;
    ui.Block1TextEdit->setPlainText(text);
    ui.addrBlockCheckBox->setChecked(address);
    // Every row sets the spin box, but only the address row ticks the box that uses it.
    ui.addrBlockSpinBox->setValue(7);
    ui.infiniteLoopCheckBox->setChecked(loop);
    ui.BlockDelaySpinBox->setValue(10);
    ui.startBlockButton->click();
    QCOMPARE(ui.startBlockButton->text(), QStringLiteral("Stop"));
    // Waits for at least as many commands as the row lists and compares only those, because a loop
    // keeps sending more.
    QTRY_VERIFY(bench.received().size() >= sent.size());
    QCOMPARE(bench.received().mid(0, sent.size()), sent);
    // A looping block runs until it is stopped, so its button is clicked; a single pass ends by
    // itself, which the wait for "Start" below covers.
    if (loop) {
        QVERIFY(bench.window.blockTimer.isActive());
        ui.startBlockButton->click();
    }
    QTRY_COMPARE(ui.startBlockButton->text(), QStringLiteral("Start"));
    QVERIFY(!bench.window.blockTimer.isActive());
}

void TestTerminalSenders::blockNumberSelectsEditableBlock()
{
    TerminalWindow window;
    auto &ui = window.ui;
    QPlainTextEdit *blocks[] = {ui.Block1TextEdit, ui.Block2TextEdit, ui.Block3TextEdit,
                                ui.Block4TextEdit, ui.Block5TextEdit};
    // Choosing block 3 must leave only the third editor, index 2, enabled.
    ui.BlockNbSpinBox->setValue(3);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(blocks[i]->isEnabled(), i == 2);
}

QTEST_MAIN(TestTerminalSenders)
#include "tst_terminalsenders.moc"

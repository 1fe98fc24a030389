// The stress test against the simulated device: its start and stop, the commands it sends
// cyclically, and the counting of unexpected, out-of-order and missing answers.
#include "terminalwindow.h"

#include <QtTest>

// Drives the stress test through the window's buttons and fields, using a TerminalBench whose
// pseudo terminal plays the device side.
class TestStressTest : public QObject
{
    Q_OBJECT
private slots:
    void sendsCommandsCyclically();
    void countsAnswerErrors_data();
    void countsAnswerErrors();
    void cancelCountStopsTheTest();
    void countsTimeouts();
    void refusals_data();
    void refusals();

private:
    // Starts a test that sends nothing for a long time, so only the given answers arrive.
    static void startQuiet(TerminalBench &bench, const QString &expected);
    static void answer(TerminalBench &bench, const QByteArray &lines, int rows);
};

void TestStressTest::startQuiet(TerminalBench &bench, const QString &expected)
{
    auto &ui = bench.window.ui;
    ui.stressSollTextEdit->setPlainText(expected);
    // 100,000 ms is far longer than any QTRY wait, whose default limit is five seconds, so the
    // cycle timer does not fire while a test runs.
    ui.stressIntervalEdit->setText(QStringLiteral("100000"));
    ui.startStressButton->click();
}

// Sends answers one at a time, each read before the next, until the list has rows rows.
void TestStressTest::answer(TerminalBench &bench, const QByteArray &lines, int rows)
{
    int expectedRows = bench.window.rxModel->rowCount();
    // Answers come as one space-separated string, and each is sent with CR LF and awaited as its
    // own row, so two answers never arrive in one chunk.
    for (const QByteArray &line : lines.split(' ')) {
        bench.pty.send(line + "\r\n");
        ++expectedRows;
        QTRY_COMPARE(bench.window.rxModel->rowCount(), expectedRows);
    }
    // Also checks the caller's expected row count, which catches a wrongly split answer string.
    QCOMPARE(bench.window.rxModel->rowCount(), rows);
}

void TestStressTest::sendsCommandsCyclically()
{
    TerminalBench bench;
    QVERIFY(bench.connected());
    auto &ui = bench.window.ui;
    // The command text has blanks at the ends and an empty line, which starting the test must tidy
    // away.
    ui.stressCmdTextEdit->setPlainText(QStringLiteral("  >S0?\n\n>S1? \n"));
    bench.device.setValue(QStringLiteral("S0"), QStringLiteral("1"));
    bench.device.setValue(QStringLiteral("S1"), QStringLiteral("2"));
    ui.stressSollTextEdit->setPlainText(QStringLiteral("S0:1\nS1:2"));
    ui.stressIntervalEdit->setText(QStringLiteral("10"));
    ui.startStressButton->click();
    QCOMPARE(ui.startStressButton->text(), QStringLiteral("Stop"));
    QCOMPARE(ui.stressCmdTextEdit->toPlainText(), QStringLiteral(">S0?\n>S1?"));
    // Four sent commands mean two full cycles of the two commands.
    QTRY_VERIFY(bench.received().size() >= 4);
    ui.startStressButton->click();
    QCOMPARE(ui.startStressButton->text(), QStringLiteral("Start"));
    QVERIFY(!bench.window.stressTestTimer.isActive());
    QCOMPARE(bench.received().mid(0, 4), (QStringList{">S0?", ">S1?", ">S0?", ">S1?"}));
    // The device answers S0:1 and S1:2, matching the expected text in order, so no error may be
    // counted.
    QVERIFY2(ui.stressErrorEdit->text().isEmpty(), qPrintable(bench.window.output()));
}

void TestStressTest::countsAnswerErrors_data()
{
    QTest::addColumn<QByteArray>("answers");
    QTest::addColumn<QString>("errors");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("newestRed");
    // The first two answers after clearing are not evaluated.
    QTest::newRow("in order") << QByteArray("A:1 B:1 A:1 B:1 A:1") << "" << "" << false;
    // B:1 follows B:1 where A:1 was due: one error, reported as out of order, and the row is not
    // turned red.
    QTest::newRow("B:1 right after B:1")
        << QByteArray("A:1 B:1 A:1 B:1 B:1") << "1"
        << "Stress test reports error: cyclic order is false, expected: A:1, received:B:1"
        << false;
    // X:9 is the fourth answer, so the message gives its row as 3 counting from 0; unlike the
    // out-of-order case, this row turns red.
    QTest::newRow("not expected")
        << QByteArray("A:1 B:1 A:1 X:9") << "1"
        << "Stress test reports error: X:9 (received, expected: B:1), row not expected! Row "
           "number: 3"
        << true;
    // Both unknown answers fall in the unevaluated pair at the start, so nothing is counted.
    QTest::newRow("not evaluated yet") << QByteArray("X:9 X:9") << "" << "" << false;
    // The red mark stays on the unexpected answer's row only.
    QTest::newRow("expected after unexpected")
        << QByteArray("A:1 B:1 A:1 X:9 A:1") << "2" << "" << false;
}

void TestStressTest::countsAnswerErrors()
{
    QFETCH(QByteArray, answers);
    QFETCH(QString, errors);
    QFETCH(QString, message);
    QFETCH(bool, newestRed);
    TerminalBench bench;
    QVERIFY(bench.connected());
    startQuiet(bench, QStringLiteral("A:1\nB:1"));
    // The answer string holds one more answer than it has blanks.
    const int rows = answers.count(' ') + 1;
    answer(bench, answers, rows);
    QCOMPARE(bench.window.ui.stressErrorEdit->text(), errors);
    if (!message.isEmpty())
        QVERIFY2(bench.window.output().contains(message), qPrintable(bench.window.output()));
    const QVariant colour = bench.window.rxModel->index(rows - 1, 0).data(Qt::ForegroundRole);
    // A row with no colour set counts as not red.
    QCOMPARE(colour.isValid() && colour.value<QBrush>().color() == Qt::red, newestRed);
}

void TestStressTest::cancelCountStopsTheTest()
{
    TerminalBench bench;
    QVERIFY(bench.connected());
    auto &ui = bench.window.ui;
    ui.stressCancelCheckBox->setChecked(true);
    // The test is to end by itself once two errors are counted.
    ui.stressCancelSpinBox->setValue(2);
    startQuiet(bench, QStringLiteral("A:1"));
    // With one expected line, only the first answer is unevaluated, so X:9 is the first error and
    // the test keeps running.
    answer(bench, "A:1 X:9", 2);
    QVERIFY(bench.window.stressTestTimer.isActive());
    // The second error reaches the limit of 2, which stops the timer and resets the button.
    answer(bench, "X:9", 3);
    QVERIFY(!bench.window.stressTestTimer.isActive());
    QCOMPARE(ui.startStressButton->text(), QStringLiteral("Start"));
    QCOMPARE(ui.stressErrorEdit->text(), QStringLiteral("2"));
}

void TestStressTest::countsTimeouts()
{
    TerminalBench bench;
    QVERIFY(bench.connected());
    auto &ui = bench.window.ui;
    // With a 20 ms timeout and no answers arriving, timeouts pile up, and a count of at least two
    // shows that counting continues after the first.
    ui.stressErrorTimeoutEdit->setText(QStringLiteral("20"));
    startQuiet(bench, QStringLiteral("A:1"));
    QTRY_VERIFY(ui.stressErrorTimeoutCountEdit->text().toInt() >= 2);
    ui.startStressButton->click();
    // Stopping resets the timeout count to 0 and stops its timer.
    QCOMPARE(ui.stressErrorTimeoutCountEdit->text(), QStringLiteral("0"));
    QVERIFY(!bench.window.stressTestTimeoutTimer.isActive());
}

void TestStressTest::refusals_data()
{
    QTest::addColumn<bool>("connect");
    QTest::addColumn<QString>("interval");
    QTest::addColumn<QString>("message");
    QTest::newRow("interval 0") << true << "0" << "Stress test interval has to be greater than 0.";
    // An empty interval is refused with the same message as 0.
    QTest::newRow("no interval") << true << "" << "Stress test interval has to be greater than 0.";
    // Without a connection, even a valid interval of 10 is refused.
    QTest::newRow("no link") << false << "10" << "No active connection found.";
}

void TestStressTest::refusals()
{
    QFETCH(bool, connect);
    QFETCH(QString, interval);
    QFETCH(QString, message);
    TerminalBench bench;
    if (connect)
        QVERIFY(bench.connected());
    auto &ui = bench.window.ui;
    ui.stressIntervalEdit->setText(interval);
    ui.startStressButton->click();
    QVERIFY(!bench.window.stressTestTimer.isActive());
    QCOMPARE(ui.startStressButton->text(), QStringLiteral("Start"));
    QVERIFY(bench.window.output().contains(message));
}

QTEST_MAIN(TestStressTest)
#include "tst_stresstest.moc"

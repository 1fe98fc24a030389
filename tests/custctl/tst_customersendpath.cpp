// The customer window's send path against the simulated supply: the closed link, the
// checksum, lines joined by LF, the address prefix, the command history and a write that
// fails.
#include "controlwindow.h"

#include "support/scripteddialogs.h"
#include "widgets/linelistmodel.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringListModel>
#include <QtTest>

namespace {

// Flattens the transmit list into one "counter|command" string per row, reading columns 0 and 1,
// so a whole list compares in one QCOMPARE; an empty model gives an empty list.
QStringList rows(const LineListModel *model)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->cellText(row, 0) + '|' + model->cellText(row, 1);
    return texts;
}

} // namespace

class TestCustomerSendPath : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ScriptedDialogs::install(); }

    void sent_data();
    void sent();
    void closedLinkSendsNothing();
    void commandLineKeepsHistory();
    void doubleClickedRowIsSentAgain();
    void doubleClickOnAnyCellSendsTheRowsCommand_data();
    void doubleClickOnAnyCellSendsTheRowsCommand();
    void typedCommandIsNotCompletedFromTheHistory();
    void failedWriteClosesTheLink();
};

// Each row gives the checksum box, the address (-1 leaves address mode as the window starts),
// whether the addressed send is used, the text sent, the lines the device must receive and the
// rows the transmit list must show. The "#12 " prefix appears only when address mode is on and the
// addressed call is used.
void TestCustomerSendPath::sent_data()
{
    QTest::addColumn<bool>("checksum");
    QTest::addColumn<int>("address"); // -1: address mode off
    QTest::addColumn<bool>("addressed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QByteArray>>("onWire");
    QTest::addColumn<QStringList>("listed");

    QTest::newRow("plain") << false << -1 << false << ">DON?" << QList<QByteArray>{">DON?"}
                           << QStringList{"0|>DON?"};
    // '>'+'S'+'0'+'?'+' ' = 0x3E+0x53+0x30+0x3F+0x20 = 0x120
    QTest::newRow("checksum") << true << -1 << false << ">S0?" << QList<QByteArray>{">S0? 0120"}
                              << QStringList{"0|>S0? 0120"};
    // One call with two LF-separated commands gives two lines on the wire and two list rows,
    // counted 0 and 1.
    QTest::newRow("two lines, one write")
        << false << -1 << false << ">S0?\n>S1?" << QList<QByteArray>{">S0?", ">S1?"}
        << QStringList{"0|>S0?", "1|>S1?"};
    // The empty piece after the final LF yields neither a wire line nor a row.
    QTest::newRow("trailing LF gives one row")
        << false << -1 << false << ">S0?\n" << QList<QByteArray>{">S0?"} << QStringList{"0|>S0?"};
    // The prefix is put on both the wire line and the listed command, so the list shows exactly
    // what was sent.
    QTest::newRow("address 12") << false << 12 << true << ">DON?"
                                << QList<QByteArray>{"#12 >DON?"} << QStringList{"0|#12 >DON?"};
    // Address mode alone adds nothing; the plain TransmitMsg sends the text unprefixed.
    QTest::newRow("address mode, unaddressed send")
        << false << 12 << false << ">DON?" << QList<QByteArray>{">DON?"}
        << QStringList{"0|>DON?"};
    // The addressed call with address mode off sends the text as it stands.
    QTest::newRow("address mode off") << false << -1 << true << ">DON?"
                                      << QList<QByteArray>{">DON?"} << QStringList{"0|>DON?"};
}

void TestCustomerSendPath::sent()
{
    QFETCH(bool, checksum);
    QFETCH(int, address);
    QFETCH(bool, addressed);
    QFETCH(QString, text);
    QFETCH(QList<QByteArray>, onWire);
    QFETCH(QStringList, listed);

    // start() must succeed before any send; unlike the bare window in closedLinkSendsNothing, the
    // bench's window reaches the simulated device.
    ControlBench bench;
    QVERIFY(bench.start());
    ControlWindow &w = bench.window;
    w.form.settings_checksumModeCHKBox->setChecked(checksum);
    // Address mode is only switched on for rows with an address of 0 or more.
    if (address >= 0) {
        w.form.controlDeviceCommunicationAddressModeCheckBox->setChecked(true);
        w.form.controlDeviceCommunicationAddressSpinBox->setValue(address);
    }
    if (addressed)
        w.TransmitMsgAddressed(text);
    else
        w.TransmitMsg(text);
    // Waits for as many lines as the row expects, so one call carrying two commands is compared
    // against both lines.
    QCOMPARE(bench.device.waitForReceivedLines(onWire.size()), onWire);
    QCOMPARE(rows(w.txModel), listed);
    // The transmit list always has two columns, the counter and the command.
    QCOMPARE(w.txModel->columnCount(), 2);
}

// A window built on a bare temporary folder has no open link.
void TestCustomerSendPath::closedLinkSendsNothing()
{
    QTemporaryDir folder;
    ControlWindow window(folder.path());
    // An empty text prints nothing, even with the link closed.
    window.TransmitMsg(QString());
    QCOMPARE(window.output(), QString());
    window.TransmitMsg(QStringLiteral(">S0?"));
    window.TransmitMsgAddressed(QStringLiteral(">S1?"));
    // Each non-empty send, plain or addressed, prints one "Not connected." line, in red in the
    // HTML form.
    QCOMPARE(window.output(), QStringLiteral("Not connected.\nNot connected."));
    QVERIFY(window.outputHtml().contains(QStringLiteral("#ff0000")));
    QCOMPARE(window.txModel->rowCount(), 0);
}

// The newest command heads the history, once; the command line still shows it; an empty
// command joins the history but sends nothing.
void TestCustomerSendPath::commandLineKeepsHistory()
{
    ControlBench bench;
    QVERIFY(bench.start());
    ControlWindow &w = bench.window;
    // Address mode is on, yet the lines on the wire below carry no address prefix.
    w.form.controlDeviceCommunicationAddressModeCheckBox->setChecked(true);
    // The third Return repeats the first command and the last sends an empty line. Traced: after
    // ">S0?" and ">S1?" the history is [">S1?", ">S0?"]; the repeated ">S0?" moves to the front,
    // giving [">S0?", ">S1?"]; the empty command then heads it.
    for (const char *typed : {">S0?", ">S1?", ">S0?", ""}) {
        w.form.transmitComboBox->setCurrentText(QString::fromLatin1(typed));
        QTest::keyClick(w.form.transmitComboBox, Qt::Key_Return);
        QCOMPARE(w.form.transmitComboBox->currentText(), QString::fromLatin1(typed));
    }
    QCOMPARE(w.historyModel->stringList(), (QStringList{"", ">S0?", ">S1?"}));
    QCOMPARE(bench.device.waitForReceivedLines(3), (QList<QByteArray>{">S0?", ">S1?", ">S0?"}));
    // Three rows: the empty command adds no row and nothing goes out for it.
    QCOMPARE(w.txModel->rowCount(), 3);
    // Neither the sends nor the empty command print anything.
    QCOMPARE(w.output(), QString());
}

void TestCustomerSendPath::doubleClickedRowIsSentAgain()
{
    ControlBench bench;
    QVERIFY(bench.start());
    ControlWindow &w = bench.window;
    w.form.transmitComboBox->setCurrentText(QStringLiteral(">S1?"));
    QTest::keyClick(w.form.transmitComboBox, Qt::Key_Return);
    QCOMPARE(bench.device.waitForReceivedLines(1), (QList<QByteArray>{">S1?"}));

    // The window is not shown, so the view's own double-click signal stands in for the mouse.
    emit w.form.listViewTransmit->doubleClicked(w.txModel->index(0, 1));
    // The resent command reaches the device again and adds a second row rather than reusing the
    // first.
    QCOMPARE(bench.device.waitForReceivedLines(1), (QList<QByteArray>{">S1?"}));
    QCOMPARE(w.txModel->rowCount(), 2);
}

void TestCustomerSendPath::doubleClickOnAnyCellSendsTheRowsCommand_data()
{
    QTest::addColumn<int>("column");
    QTest::newRow("counter") << 0;
    QTest::newRow("command") << 1;
}

// Run once for the counter cell and once for the command cell of the same row.
void TestCustomerSendPath::doubleClickOnAnyCellSendsTheRowsCommand()
{
    QFETCH(int, column);
    ControlBench bench;
    QVERIFY(bench.start());
    ControlWindow &w = bench.window;
    w.TransmitMsg(QStringLiteral(">S0?"));
    w.TransmitMsg(QStringLiteral(">S1?"));
    QCOMPARE(bench.device.waitForReceivedLines(2), (QList<QByteArray>{">S0?", ">S1?"}));

    // Row 1 is double-clicked, so the device must get the second command, not the first one or the
    // first row.
    emit w.form.listViewTransmit->doubleClicked(w.txModel->index(1, column));
    QCOMPARE(bench.device.waitForReceivedLines(1), (QList<QByteArray>{">S1?"}));
}

// What was typed goes out as typed, however an earlier command in the history begins.
void TestCustomerSendPath::typedCommandIsNotCompletedFromTheHistory()
{
    ControlBench bench;
    QVERIFY(bench.start());
    ControlWindow &w = bench.window;
    // The only history entry begins with exactly the text typed below, so any completion from the
    // history would lengthen it.
    w.historyModel->setStringList({QStringLiteral(">S0 1000")});
    w.form.transmitComboBox->setCurrentText(QString());
    // A completer works for the line that has the focus.
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.form.transmitComboBox->setFocus();
    // Focus arrives asynchronously after activation, so the check is retried until it holds.
    QTRY_VERIFY(w.form.transmitComboBox->lineEdit()->hasFocus());
    QTest::keyClicks(w.form.transmitComboBox->lineEdit(), QStringLiteral(">S0 1"));
    // The line still holds only the typed characters, with nothing filled in from the history.
    QCOMPARE(w.form.transmitComboBox->currentText(), QStringLiteral(">S0 1"));
    QTest::keyClick(w.form.transmitComboBox, Qt::Key_Return);
    QCOMPARE(bench.device.waitForReceivedLines(1), (QList<QByteArray>{">S0 1"}));
}

// The system's error text and the red banner come first, then the link is closed and the
// hint follows; the command is still listed.
void TestCustomerSendPath::failedWriteClosesTheLink()
{
    ControlBench bench;
    QVERIFY(bench.start());
    ControlWindow &w = bench.window;
    // The status banner clears after 50 ms, so the last QTRY check below finishes well within its
    // wait.
    w.statusLabelClearMs = 50;
    w.form.controlDeviceCommunicationStartButton->click();
    // With the terminal pair stopped, the next write to the supply fails.
    bench.pty.stop();
    w.TransmitMsg(QStringLiteral(">S0?"));
    QVERIFY(!w.driver.IsConnected());
    // Both the link and the command timer are down after the failed write.
    QVERIFY(!w.commandTimer.isActive());
    const QStringList lines = w.output().split('\n');
    const int hint = lines.indexOf(QStringLiteral("Connection Lost. Check cable please."));
    // An index above 0 means at least one line, the system's error text, comes before the hint.
    QVERIFY2(hint > 0, qPrintable(w.output()));
    // The first line begins with digits, a colon and a blank.
    QVERIFY(lines.first().contains(QRegularExpression(QStringLiteral("^\\d+: "))));
    QVERIFY(w.statusLabel2->text().contains(QStringLiteral("background-color:red")));
    // The failed command still gets its row, with counter 0.
    QCOMPARE(rows(w.txModel), QStringList{"0|>S0?"});
    // The red banner is cleared again after statusLabelClearMs.
    QTRY_COMPARE(w.statusLabel2->text().trimmed(), QString());
}

QTEST_MAIN(TestCustomerSendPath)
#include "tst_customersendpath.moc"

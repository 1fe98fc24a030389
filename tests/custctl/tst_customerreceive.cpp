// The customer receive handler: chunks cut into lines at the command set's terminator, the
// receive list, the checksum checked and removed before parsing but kept in the row, the
// 512-byte rule, control bytes as dots and binary mode.
#include "controlwindow.h"

#include "support/scripteddialogs.h"
#include "widgets/linelistmodel.h"

#include <QLabel>
#include <QtTest>

namespace {

// Takes the last column of each row, which holds the line text; rows come in the order the lines
// were received.
QStringList rowTexts(const LineListModel *model)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->cellText(row, model->columnCount() - 1);
    return texts;
}

} // namespace

class TestCustomerReceive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ScriptedDialogs::install(); }
    // init runs before each test function and each data row, so every case starts with a new
    // window, an empty receive list and no buffered bytes.
    void init();

    void lines_data();
    void lines();
    void checksum_data();
    void checksum();
    void tooMuchWithoutTerminator();
    void unterminatedLimitOverTheLink_data();
    void unterminatedLimitOverTheLink();
    void binaryModeFormsNoLines();
    void answersFromTheLinkReachTheDisplays();

private:
    // One folder serves the whole class and is passed to each new window.
    QTemporaryDir folder;
    std::unique_ptr<ControlWindow> window;
    double shownSetValue() const { return window->form.controlVSetLcdNumber->value(); }
};

void TestCustomerReceive::init()
{
    window = std::make_unique<ControlWindow>(folder.path());
    // -1 marks that no voltage set answer has been parsed, so rows can tell whether an S0 answer
    // reached the display.
    window->form.controlVSetLcdNumber->display(-1);
}

void TestCustomerReceive::lines_data()
{
    QTest::addColumn<int>("terminatorMode");
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<double>("shown"); // the voltage set display afterwards

    // Two answers in one chunk give two rows, and the display ends at the last S0 value.
    QTest::newRow("two answers in one read")
        << 2 << QList<QByteArray>{"S1:2\nS0:1\n"} << QStringList{"S1:2", "S0:1"} << 1.0;
    // A partial line is kept until the next chunk ends it.
    QTest::newRow("answer split over two reads")
        << 2 << QList<QByteArray>{"S0:1", "2.5\n"} << QStringList{"S0:12.5"} << 12.5;
    // In mode 2 the CR of a CR LF pair is dropped from the row.
    QTest::newRow("Classic set, CR LF answer")
        << 2 << QList<QByteArray>{"S0:3\r\n"} << QStringList{"S0:3"} << 3.0;
    QTest::newRow("Ostravel set, CR LF answer")
        << 0 << QList<QByteArray>{"S0:3\r\n"} << QStringList{"S0:3"} << 3.0;
    // Mode 0 ends lines only at CR LF, so a lone LF leaves the answer waiting, with no row and the
    // display untouched.
    QTest::newRow("Ostravel set, LF only waits")
        << 0 << QList<QByteArray>{"S0:3\n"} << QStringList{} << -1.0;
    // The explicit size of 10 keeps the NUL byte and the LF after it. The literal is split so that
    // the 1 is not read as part of the \x01 escape. Control bytes, bytes above 0x7F and NUL each
    // show as a dot.
    QTest::newRow("control and high bytes as dots")
        << 2 << QList<QByteArray>{QByteArray("S0:\x01" "1\x80\xff\x00x\n", 10)}
        << QStringList{"S0:.1...x"} << 0.0;
    // This window finds no terminator of its own: LF CR ends nothing, the set's CR LF does.
    QTest::newRow("no terminator detection")
        << 0 << QList<QByteArray>{"S1:1\n\r", "S1:2\r\n"} << QStringList{"S1:1\n\rS1:2"}
        << -1.0;
    // In mode 2 a lone CR also ends a line. This line holds no answer, so the display keeps -1.
    QTest::newRow("polling characters form a line")
        << 2 << QList<QByteArray>{"CCCCCC\r"} << QStringList{"CCCCCC"} << -1.0;
}

void TestCustomerReceive::lines()
{
    QFETCH(int, terminatorMode);
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QStringList, rows);
    QFETCH(double, shown);
    // The terminator mode has to be set before the chunks arrive.
    window->SaveTerminator(terminatorMode);
    for (const QByteArray &chunk : chunks)
        window->receiveChunk(chunk.constData(), chunk.size());
    QCOMPARE(rowTexts(window->rxModel), rows);
    QCOMPARE(shownSetValue(), shown);
    if (!rows.isEmpty())
        QCOMPARE(window->rxModel->cellText(0, 0), QStringLiteral("0"));
}

void TestCustomerReceive::checksum_data()
{
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<QString>("row");
    QTest::addColumn<double>("shown");
    QTest::addColumn<QString>("message");
    // 'S'+'0'+':'+'1'+' ' = 0x53+0x30+0x3A+0x31+0x20 = 0x10E
    QTest::newRow("correct") << QByteArray("S0:1 010E\n") << "S0:1 010E" << 1.0 << "";
    // A wrong sum keeps the row as received but skips parsing, so the display stays at -1.
    QTest::newRow("wrong digits") << QByteArray("S0:1 010F\n") << "S0:1 010F" << -1.0
                                  << "Corrupt checksum: S0:1 010F";
    // The output's plain text still holds the tags, so the line was not read as markup.
    QTest::newRow("markup in a corrupt line")
        << QByteArray("<i>x</i> 0000\n") << "<i>x</i> 0000" << -1.0
        << "Corrupt checksum: <i>x</i> 0000";
}

void TestCustomerReceive::checksum()
{
    QFETCH(QByteArray, received);
    QFETCH(QString, row);
    QFETCH(double, shown);
    QFETCH(QString, message);
    window->SaveTerminator(2);
    // Turns on the checksum handling for these rows; the correct row parses to 1.0 with the sum
    // removed.
    window->SaveCheckSum(1, true);
    // A short clearing time lets the QTRY below finish quickly.
    window->statusLabelClearMs = 50;
    // A label holding only spaces counts as free, so the banner can replace it.
    window->statusLabel2->setText(QStringLiteral("   "));
    window->receiveChunk(received.constData(), received.size());
    QCOMPARE(rowTexts(window->rxModel), QStringList{row});
    QCOMPARE(shownSetValue(), shown);
    // An empty message matches any output, so for the correct row only the absence of the banner
    // is really checked.
    QVERIFY2(window->output().trimmed().endsWith(message), qPrintable(window->output()));
    QCOMPARE(window->statusLabel2->text().contains(QStringLiteral("Checksum error")),
             !message.isEmpty());

    // A banner already up stays; the one shown goes after its time.
    window->statusLabel2->setText(QStringLiteral("other"));
    window->receiveChunk(received.constData(), received.size());
    QCOMPARE(window->statusLabel2->text(), QStringLiteral("other"));
    if (!message.isEmpty())
        QTRY_COMPARE(window->statusLabel2->text().trimmed(), QString());
}

void TestCustomerReceive::tooMuchWithoutTerminator()
{
    window->SaveTerminator(2);
    // 300 bytes without a terminator wait in the buffer; a second 300 makes 600, which passes the
    // limit.
    const QByteArray part(300, 'x');
    window->receiveChunk(part.constData(), part.size());
    QCOMPARE(window->output(), QString());
    window->receiveChunk(part.constData(), part.size());
    // The overflow drops the buffer, so the next line parses on its own and shows 1.0.
    QCOMPARE(window->output(), QStringLiteral("Received too much data without ending symbol."));
    window->receiveChunk("S0:1\n", 5);
    QCOMPARE(shownSetValue(), 1.0);
}

// Up to 512 bytes may wait for their terminator; one more and they are dropped, so the next
// line starts afresh.
void TestCustomerReceive::unterminatedLimitOverTheLink_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("dropped");
    QTest::newRow("512 wait") << 512 << false;
    QTest::newRow("513 dropped") << 513 << true;
}

void TestCustomerReceive::unterminatedLimitOverTheLink()
{
    QFETCH(int, size);
    QFETCH(bool, dropped);
    const QString overflow = QStringLiteral("Received too much data without ending symbol.");
    ControlBench bench;
    QVERIFY(bench.start(2, false));
    // deliver sends over the link, so the limit is checked as the window reads.
    QVERIFY(bench.deliver(QByteArray(size, 'x')));
    QCOMPARE(bench.window.output().count(overflow), dropped ? 1 : 0);
    QVERIFY(bench.deliver("S0:1\n"));
    // When kept, the 512 bytes become the start of the next row; when dropped, the row holds only
    // the new line.
    const QString rest = dropped ? QString() : QString(size, QLatin1Char('x'));
    QCOMPARE(rowTexts(bench.window.rxModel), QStringList{rest + "S0:1"});
    // The terminated line does not report the overflow again.
    QCOMPARE(bench.window.output().count(overflow), dropped ? 1 : 0);
}

void TestCustomerReceive::binaryModeFormsNoLines()
{
    window->SaveTerminator(2);
    window->form.settings_BinaryModeCheckBox->setChecked(true);
    // The 7 bytes include a partial "S1" that, in line mode, would wait for its terminator.
    window->receiveChunk("S0:1\nS1", 7);
    QCOMPARE(window->rxModel->rowCount(), 0);
    window->form.settings_BinaryModeCheckBox->setChecked(false);
    // The row holds only "S0:2", so nothing received in binary mode was kept for the next line.
    window->receiveChunk("S0:2\n", 5);
    QCOMPARE(rowTexts(window->rxModel), QStringList{"S0:2"});
    QCOMPARE(shownSetValue(), 2.0);
}

// Over the link: the window's own notification reads the answer and fills the display.
void TestCustomerReceive::answersFromTheLinkReachTheDisplays()
{
    ControlBench bench;
    QVERIFY(bench.start());
    // The first line is split across two sends, so it arrives in pieces.
    QVERIFY(bench.pty.send("S0:1"));
    QVERIFY(bench.pty.send("234.5\nM0:7\n"));
    // Waits on the monitor value, which comes in the later line, so the earlier set value is
    // already shown by then.
    QTRY_COMPARE(bench.window.form.controlVMonitorLcdNumber->value(), 7.0);
    QCOMPARE(bench.window.form.controlVSetLcdNumber->value(), 1234.5);
    QTRY_COMPARE(bench.window.rxModel->rowCount(), 2);
}

QTEST_MAIN(TestCustomerReceive)
#include "tst_customerreceive.moc"

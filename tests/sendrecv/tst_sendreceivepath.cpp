// The window's send and receive path against the simulated device over a pseudo-terminal:
// commands out with terminator, checksum and address, answers cut into rows and routed,
// the overflow and checksum rules, terminator detection, echo, link errors and the lists.
#include "sendrecvwindow.h"

#include "support/scripteddialogs.h"
#include "support/simulateddevice.h"
#include "support/simulatorpty.h"
#include "platform/gpiblibrary.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QStringListModel>
#include <QtTest>
#include <dlfcn.h>

namespace {
// The overflow message text; the overflow tests count its occurrences in the window output to show
// that one drop gives exactly one message.
const QString overflowLine = QStringLiteral("Received too much data without ending symbol.");
// The send list's time column as hours, minutes and seconds with a comma before three millisecond
// digits, anchored at both ends so nothing else may surround it.
const QRegularExpression timeOfDay(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d,\\d\\d\\d$"));

// Reads a column row by row through cellText, so the result lists the model's rows in order and is
// empty for an empty model.
QStringList columnTexts(const LineListModel *model, int column)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts.append(model->cellText(row, column));
    return texts;
}

// The text is always the last column, whether the model has three columns or two when the time
// column is hidden, so callers need not know which layout is active.
QStringList lastColumn(const LineListModel *model)
{
    return columnTexts(model, model->columnCount() - 1);
}

// One window and one simulated device on a pseudo-terminal, opened per test.
struct Bench
{
    // Declared before pty because pty is built from it; members are constructed in order, so
    // reordering would hand pty an unbuilt device.
    SimulatedDevice device;
    SimulatorPty pty{device};
    SendRecvWindow window;

    // Sets the device to the same terminator and checksum that the window is opened with, so both
    // ends agree. The pty must be started before open because open needs its slave path. With
    // notify false the window gets no automatic data notifications and tests feed it through
    // deliver.
    bool start(int terminatorMode = 0, int checksum = 0, bool notify = true)
    {
        device.setTerminatorMode(terminatorMode);
        device.setChecksumType(checksum);
        return pty.start() && window.open(pty.slavePath(), terminatorMode, checksum, notify);
    }
    // Without notify: hands one chunk to the window as one notification of the link, once
    // all its bytes wait at the window's end.
    bool deliver(const QByteArray &chunk)
    {
        // The wait makes the window read the whole chunk in one notification; calling too early
        // could split it. The message and low word match the table row named "serial", which is
        // handled and read.
        return pty.send(chunk)
               && QTest::qWaitFor([&] { return pty.bytesWaiting() == chunk.size(); })
               && window.handleWindowMessage(0x8016, 1, 0);
    }
    // Closes the window before stopping the pty so the window never sees its link vanish during
    // teardown.
    ~Bench()
    {
        window.close();
        pty.stop();
    }
};
} // namespace

class TestSendReceivePath : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test function, so every test runs with the scripted dialogs in
    // place.
    void initTestCase() { ScriptedDialogs::install(); }

    // An address of -1 leaves the device unaddressed. onWire is the exact line the device must
    // receive, with checksum and address, without terminator. routed is the answer as the CalMan
    // target gets it, with the "#5 " prefix when an address is used.
    void commandLineReachesDeviceAndAnswerIsListed_data()
    {
        QTest::addColumn<int>("terminatorMode");
        QTest::addColumn<int>("checksum");
        QTest::addColumn<int>("address");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("onWire");
        QTest::addColumn<QString>("routed");

        QTest::newRow("CR LF, plain") << 0 << 0 << -1 << ">S0?" << QByteArray(">S0?")
                                      << "S0:12.500";
        QTest::newRow("LF, 2-byte sum") << 2 << 1 << -1 << ">S0?" << QByteArray(">S0? 0120")
                                        << "S0:12.500";
        QTest::newRow("CR, address, 2-byte sum")
            << 3 << 1 << 5 << "#5 >S0?" << QByteArray("#5 >S0? 0198") << "#5 >S0:12.500";
        QTest::newRow("LF CR, XOR") << 1 << 2 << -1 << ">S0?" << QByteArray(">S0? 42")
                                    << "S0:12.500";
    }
    void commandLineReachesDeviceAndAnswerIsListed()
    {
        QFETCH(int, terminatorMode);
        QFETCH(int, checksum);
        QFETCH(int, address);
        QFETCH(QString, typed);
        QFETCH(QByteArray, onWire);
        QFETCH(QString, routed);

        Bench bench;
        bench.device.setAddress(address);
        // The address goes to the device before start so it already answers as that address when
        // the link opens.
        QVERIFY(bench.start(terminatorMode, checksum));
        bench.window.ui.transmitComboBox->setCurrentText(typed);
        bench.window.sendButtonClicked();

        // Waiting for the routed answer also proves the command reached the device and the device
        // answered it.
        QTRY_COMPARE(bench.window.routed(AnswerRouter::CalManAnswer).size(), 1);
        QCOMPARE(bench.device.takeReceivedLines(), QList<QByteArray>{onWire});
        // The send list shows the line as it went on the wire, checksum included, not as it was
        // typed.
        QCOMPARE(lastColumn(bench.window.txModel), QStringList{QString::fromLatin1(onWire)});
        QCOMPARE(bench.window.routed(AnswerRouter::CalManAnswer).first().trimmed(), routed);
        QCOMPARE(bench.window.rxModel->rowCount(), 1);
        // The receive row only has to start with the routed text; in the checksum cases the listed
        // row may carry more after it.
        QVERIFY(lastColumn(bench.window.rxModel).first().startsWith(routed));
        // After sending, the combo box still holds the typed command.
        QCOMPARE(bench.window.ui.transmitComboBox->currentText(), typed);
    }

    // Answers arrive in pieces and in bunches; each complete line is one row, in order.
    void chunksAreCutIntoLines()
    {
        Bench bench;
        QVERIFY(bench.start());
        QVERIFY(bench.pty.send("S0:1"));
        // "S0:1" has no terminator yet, so it waits in the cutter's buffer and no row appears.
        QTRY_COMPARE(bench.window.receiveCutter.buffer(), QByteArray("S0:1"));
        QCOMPARE(bench.window.rxModel->rowCount(), 0);
        QVERIFY(bench.pty.send("2.5\r\nS1:1\r\nM0:2\r\n"));
        QTRY_COMPARE(bench.window.rxModel->rowCount(), 3);
        QCOMPARE(lastColumn(bench.window.rxModel),
                 (QStringList{"S0:12.5", "S1:1", "M0:2"}));
        QCOMPARE(bench.window.routed(AnswerRouter::CalManAnswer),
                 (QStringList{"S0:12.5\r\n", "S1:1\r\n", "M0:2\r\n"}));
        QCOMPARE(bench.window.receiveCutter.buffer(), QByteArray());
        // Counts every received byte, terminators included: 4 bytes of "S0:1", then 5 for
        // "2.5\r\n" and 6 each for "S1:1\r\n" and "M0:2\r\n", 4+5+6+6 = 21.
        QCOMPARE(bench.window.dataRateByteCount, 21.0);
    }

    // The link's data notifications are read only when they say data came (low word 1) and
    // while the Ostravel bootloader does not hold the serial connection itself.
    void notificationsAreReadOnlyWhenMeant_data()
    {
        // message and wParam go straight to handleWindowMessage. handled is its return value and
        // read says whether the waiting line became a row.
        QTest::addColumn<uint>("message");
        QTest::addColumn<quintptr>("wParam");
        QTest::addColumn<uint>("bootState");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<bool>("read");

        QTest::newRow("serial") << 0x8016u << quintptr(1) << 0u << true << true;
        QTest::newRow("USB with modem status") << 0x8018u << quintptr(0x30001) << 0u << true
                                               << true;
        QTest::newRow("GPIB") << 0x801Au << quintptr(1) << 0u << true << true;
        QTest::newRow("serial, other event") << 0x8016u << quintptr(2) << 0u << false << false;
        QTest::newRow("bootloader holds the port") << 0x8016u << quintptr(1) << 1u << true
                                                   << false;
        // These rows are handled but produce no receive row, whatever the low word holds.
        QTest::newRow("PROFIBUS input") << 0x801Cu << quintptr(1) << 0u << true << false;
        QTest::newRow("PROFIBUS, no input") << 0x801Cu << quintptr(0) << 0u << true << false;
        // Unknown messages, and message 0, are reported as not handled.
        QTest::newRow("other message") << 0x8020u << quintptr(1) << 0u << false << false;
        QTest::newRow("no message") << 0u << quintptr(1) << 0u << false << false;
    }
    void notificationsAreReadOnlyWhenMeant()
    {
        QFETCH(uint, message);
        QFETCH(quintptr, wParam);
        QFETCH(uint, bootState);
        QFETCH(bool, handled);
        QFETCH(bool, read);
        Bench bench;
        QVERIFY(bench.start(0, 0, false));
        // Set before the notification so the read decision sees the bootloader state.
        bench.window.otvBootSerialState = bootState;
        QVERIFY(bench.pty.send("S0:1\r\n"));
        // Waits until all six bytes wait unread, so the row count afterwards depends only on the
        // notification.
        QTRY_COMPARE(bench.pty.bytesWaiting(), 6);
        QCOMPARE(bench.window.handleWindowMessage(message, wParam, 0), handled);
        QCOMPARE(bench.window.rxModel->rowCount(), read ? 1 : 0);
    }

    void terminalLogGetsChunksAsTheyCame_data()
    {
        QTest::addColumn<bool>("stamped");
        QTest::addColumn<QString>("pattern");
        // The two literals join into one pattern. The log holds the chunk exactly as it arrived,
        // CR LF and the unfinished "S1" included, so the log is not cut into lines.
        QTest::newRow("plain") << false << "^S0:1\r\nS1"
                                           "$";
        // With stamps, each chunk is preceded by date, time with milliseconds, a colon and two
        // spaces.
        QTest::newRow("time stamps")
            << true
            << "^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d\\.\\d{3}:  S0:1\r\nS1$";
    }
    void terminalLogGetsChunksAsTheyCame()
    {
        QFETCH(bool, stamped);
        QFETCH(QString, pattern);
        QTemporaryFile log(QDir::tempPath() + QStringLiteral("/sendrecv_XXXXXX.log"));
        QVERIFY(log.open());
        Bench bench;
        QVERIFY(bench.start(0, 0, false));
        // The log is opened through the window's own file object, so the test reads back exactly
        // what the window wrote.
        bench.window.logFile.setFileName(log.fileName());
        QVERIFY(bench.window.logFile.open(QIODevice::WriteOnly));
        bench.window.loggingActive = true;
        bench.window.logTimeStamped = stamped;
        QVERIFY(bench.deliver("S0:1\r\nS1"));
        QVERIFY2(QRegularExpression(pattern).match(QString::fromLatin1(log.readAll())).hasMatch(),
                 qPrintable(pattern));
    }

    // Without a link there is no input image: the notification writes no log line (the
    // tester's log line holds the 16 image bytes as hexadecimal text).
    void profibusNotificationWithoutImageLogsNothing()
    {
        QTemporaryFile log(QDir::tempPath() + QStringLiteral("/sendrecv_XXXXXX.log"));
        QVERIFY(log.open());
        // A window that was never opened has no link, hence no image to log.
        SendRecvWindow window;
        window.logFile.setFileName(log.fileName());
        QVERIFY(window.logFile.open(QIODevice::WriteOnly));
        window.loggingActive = true;
        QVERIFY(window.handleWindowMessage(0x801C, 1, 0));
        QVERIFY(window.handleWindowMessage(0x801C, 0, 0));
        // Flushed before the read so that an empty result cannot come from data still held in the
        // buffer.
        window.logFile.flush();
        QCOMPARE(QString::fromLatin1(log.readAll()), QString());
    }

    // The receive window shows each chunk with its size, its text up to the first zero byte
    // and all of its bytes in hexadecimal.
    void receiveWindowShowsEachChunk()
    {
        Bench bench;
        QVERIFY(bench.start(0, 0, false));
        ReceiveDataWidget receiveWindow;
        // The window draws into this widget, so the test can read what it shows.
        bench.window.receiveWindow = &receiveWindow;
        bench.window.openReceiveWindow();
        QVERIFY(receiveWindow.isVisible());
        // The chunk 'A', zero, 'B', ':', '1', CR, LF is 7 bytes. The ASCII part stops at the zero
        // byte, leaving "A" with no line break before "HEX:". The hex part covers all 7: 41 00 42
        // 3a 31 0d 0a.
        QVERIFY(bench.deliver(QByteArray("A\0B:1\r\n", 7)));
        const QString shown = receiveWindow.textEdit()->toPlainText();
        QVERIFY2(QRegularExpression(QStringLiteral("^Time : \\d\\d:\\d\\d:\\d\\d\nBytes: 7\n"
                                                   "ASCII: AHEX:   4100423a310d0a\n$"))
                     .match(shown)
                     .hasMatch(),
                 qPrintable(shown));
    }

    void controlBytesShowAsDotsAndPollingCharactersFormALine()
    {
        Bench bench;
        QVERIFY(bench.start());
        // Byte 0x07 and byte 0xB0 both show as '.', so the row reads "A.B.C".
        QVERIFY(bench.pty.send("A\x07" "B\xB0" "C\r\n"));
        QTRY_COMPARE(bench.window.rxModel->rowCount(), 1);
        QVERIFY(bench.pty.send("CCCCCC"));
        // Without a terminator the six characters only wait in the buffer.
        QTRY_COMPARE(bench.window.receiveCutter.buffer(), QByteArray("CCCCCC"));
        // In CR LF mode a bare LF still ends the waiting "CCCCCC" and turns it into its own row.
        QVERIFY(bench.pty.send("\n"));
        QTRY_COMPARE(bench.window.rxModel->rowCount(), 2);
        QCOMPARE(lastColumn(bench.window.rxModel), (QStringList{"A.B.C", "CCCCCC"}));
    }

    void unterminatedDataIsDroppedWithOneMessage()
    {
        Bench bench;
        QVERIFY(bench.start());
        // 600 bytes is beyond the 512 that may wait, yet the test expects exactly one message, an
        // empty buffer and no row.
        QVERIFY(bench.pty.send(QByteArray(600, 'x')));
        QTRY_VERIFY(bench.window.output().contains(overflowLine));
        QCOMPARE(bench.window.output().count(overflowLine), 1);
        QCOMPARE(bench.window.receiveCutter.buffer(), QByteArray());
        QCOMPARE(bench.window.rxModel->rowCount(), 0);
    }

    // Up to 512 bytes may wait for their terminator; one more and they are dropped, so the
    // next line starts afresh.
    void unterminatedLimit_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("512 wait") << 512 << false;
        QTest::newRow("513 dropped") << 513 << true;
    }
    void unterminatedLimit()
    {
        QFETCH(int, size);
        QFETCH(bool, dropped);
        Bench bench;
        QVERIFY(bench.start(0, 0, false));
        // Delivered as one chunk, so the limit is tested on exactly size bytes. With 512 nothing
        // is dropped and "ok\r\n" completes one row of 512 'x' plus "ok". With 513 the x's are
        // gone and the row is just "ok".
        QVERIFY(bench.deliver(QByteArray(size, 'x')));
        QCOMPARE(bench.window.output().count(overflowLine), dropped ? 1 : 0);
        QVERIFY(bench.deliver("ok\r\n"));
        const QString rest = dropped ? QString() : QString(size, QLatin1Char('x'));
        QCOMPARE(lastColumn(bench.window.rxModel), QStringList{rest + "ok"});
        // The later complete line adds no second overflow message.
        QCOMPARE(bench.window.output().count(overflowLine), dropped ? 1 : 0);
    }

    // A line with a bad checksum is listed but goes no further; a good one is stripped.
    void checksumIsCheckedAndStripped()
    {
        Bench bench;
        // Shortened so the status label's clearing can be awaited within QTRY's timeout.
        bench.window.statusLabelClearMs = 50;
        QVERIFY(bench.start(0, 1));
        // Both lines carry a checksum that does not match. Each becomes a row and gets its own
        // "Corrupt checksum" output line, but neither is delivered to any target.
        QVERIFY(bench.pty.send("S0:1 0000\r\nS0:2 0000\r\n"));
        QTRY_COMPARE(bench.window.rxModel->rowCount(), 2);
        QCOMPARE(bench.window.deliveries.size(), 0);
        QVERIFY(bench.window.statusLabel2->text().contains(QLatin1String("Checksum error")));
        QCOMPARE(bench.window.output().count(QLatin1String("Corrupt checksum: S0:1 0000")), 1);
        QCOMPARE(bench.window.output().count(QLatin1String("Corrupt checksum: S0:2 0000")), 1);
        QTRY_COMPARE(bench.window.statusLabel2->text().trimmed(), QString());

        QVERIFY(bench.pty.send("S0:1 010E\r\n"));
        QTRY_COMPARE(bench.window.rxModel->rowCount(), 3);
        // The row keeps the checksum as received, while the routed text below has both the
        // checksum and the terminator removed.
        QCOMPARE(lastColumn(bench.window.rxModel).last(), QStringLiteral("S0:1 010E"));
        QCOMPARE(bench.window.routed(AnswerRouter::CalManAnswer), QStringList{"S0:1"});
        QCOMPARE(bench.window.deliveries.first().bytes, QByteArray("S0:1"));
    }

    // Only the two calibration-list readers take the flag; every target sees the line. An
    // error reply ends a common-values read, so the readers are re-armed for each line.
    void errorReplyFlagReachesTheReaders()
    {
        Bench bench;
        QVERIFY(bench.start());
        int rows = 0;
        for (const char *line : {"S0:E5\r\n", "S0:5\r\n"}) {
            // Re-armed before each line, because the error reply on the first line ends the
            // common-values read and would otherwise keep the second line from that reader.
            bench.window.calMan.listReadActive = true;
            bench.window.calMan.comCaliReadActive = true;
            QVERIFY(bench.pty.send(line));
            ++rows;
            QTRY_COMPARE(bench.window.rxModel->rowCount(), rows);
        }
        QList<bool> flags;
        for (const auto &d : bench.window.deliveries)
            if (d.target == AnswerRouter::CalListAnswer || d.target == AnswerRouter::ComCaliValues)
                flags.append(d.errorReply);
        // Two deliveries per line reach the readers: both carry true for "S0:E5" and both carry
        // false for "S0:5".
        QCOMPARE(flags, (QList<bool>{true, true, false, false}));
    }

    void terminatorIsDetectedUnlessFixed()
    {
        Bench bench;
        QVERIFY(bench.start(0));
        // Opened in CR LF mode, but unfixed, so the cutter may take whatever terminator it finds
        // in the data.
        bench.window.receiveCutter.setTerminatorFixed(false);
        QVERIFY(bench.pty.send("A:1\n\rB:2\n\r"));
        QTRY_COMPARE(bench.window.rxModel->rowCount(), 2);
        QVERIFY(bench.window.receiveCutter.terminatorDetected());
        QCOMPARE(bench.window.receiveCutter.terminator(), QByteArray("\n\r"));
        QCOMPARE(lastColumn(bench.window.rxModel), (QStringList{"A:1", "B:2"}));
    }

    // The terminator found first holds for the rest of the connection: a later CR LF is no
    // line end while LF CR is the one. The next connection finds it anew.
    void detectedTerminatorSticksUntilReopened()
    {
        Bench bench;
        QVERIFY(bench.start(0, 0, false));
        bench.window.receiveCutter.setTerminatorFixed(false);
        QVERIFY(bench.deliver("S0:1\n\r"));
        QVERIFY(bench.deliver("S1:2\r\n"));
        // "S1:2\r\n" ends no row, because the detected LF CR stays the terminator.
        QCOMPARE(lastColumn(bench.window.rxModel), QStringList{"S0:1"});
        QCOMPARE(bench.window.receiveCutter.terminator(), QByteArray("\n\r"));

        // Chosen LF this time: only a new detection makes CR LF the terminator.
        bench.window.Disconnect();
        QVERIFY(bench.window.open(bench.pty.slavePath(), 2, 0, false));
        bench.window.receiveCutter.setTerminatorFixed(false);
        // The row is exactly "S3:4", so the unfinished "S1:2\r\n" was not carried across the
        // reopen. Although LF mode was chosen, the new detection settles on CR LF.
        QVERIFY(bench.deliver("S3:4\r\n"));
        QCOMPARE(bench.window.receiveCutter.terminator(), QByteArray("\r\n"));
        QCOMPARE(lastColumn(bench.window.rxModel).last(), QStringLiteral("S3:4"));
    }

    // Firmware that names its errors instead of giving their codes: the answers still count
    // as error replies, a value does not.
    void errorTextsAreErrorReplies_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("errorReply");
        QTest::newRow("read only") << ">M0 1" << "M0:READ ONLY" << true;
        QTest::newRow("out of range") << ">S0 70000" << "S0:OUT OF RANGE" << true;
        QTest::newRow("unknown register") << ">XYZ?" << "XYZ:UNKNOWN COMMAND" << true;
        QTest::newRow("value") << ">S0?" << "S0:12.500" << false;
    }
    void errorTextsAreErrorReplies()
    {
        QFETCH(QString, command);
        QFETCH(QString, answer);
        QFETCH(bool, errorReply);
        Bench bench;
        // Makes the device answer with error words rather than codes; set before start so it holds
        // from the first command.
        bench.device.setErrorTexts(true);
        QVERIFY(bench.start());
        bench.window.TransmitMsg(command);
        QTRY_COMPARE(bench.window.routed(AnswerRouter::CalManAnswer).size(), 1);
        QCOMPARE(bench.window.deliveries.first().text.trimmed(), answer);
        QCOMPARE(bench.window.deliveries.first().errorReply, errorReply);
    }

    // Binary data comes back whole, zero bytes included.
    void echoReturnsEveryByte()
    {
        Bench bench;
        // A silent device: an answer to the echo would be echoed again.
        bench.device.addHandler([](const SimulatedDevice::Request &) {
            return std::optional<QStringList>(QStringList());
        });
        QVERIFY(bench.start());
        // Each received chunk is now sent back to the device as it was received.
        bench.window.ui.sendReceivedDataCheckBox->setChecked(true);
        const QByteArray answer("A\0B:1\r\n", 7);
        QVERIFY(bench.pty.send(answer));
        QList<QByteArray> echoed;
        QTRY_VERIFY((echoed += bench.device.takeReceivedLines(), !echoed.isEmpty()));
        // The device hands back the line without its CR LF, so the expectation is the first five
        // bytes with the zero byte still in place.
        QCOMPARE(echoed, QList<QByteArray>{answer.left(5)});
    }

    void multiLineTextGivesOneRowPerLine()
    {
        Bench bench;
        // LF terminator with checksum type 1; the second argument is the checksum type the tests
        // pass to open.
        QVERIFY(bench.start(2, 1));
        bench.window.ui.loadSendReceiveTimestampsSettingCheckBox->setChecked(false);
        bench.window.TransmitMsg(QStringLiteral(">S0 1\n>S1 2"));
        // Each text line becomes its own row, and only the second row shows an appended checksum.
        QCOMPARE(lastColumn(bench.window.txModel), (QStringList{">S0 1", ">S1 2 0250"}));
        // Turns the checksum off before the raw bytes are sent.
        bench.window.SaveCheckSum(0, false);
        bench.window.TransmitMsg(QByteArrayLiteral("A\nB\n"));
        QCOMPARE(bench.window.txModel->rowCount(), 4);
        // Text with its terminator counted as one byte, bytes as they are.
        QCOMPARE(bench.window.dataRateByteCount, 21.0);
        // The row counter starts at 0 and runs on across both transmit calls.
        QCOMPARE(columnTexts(bench.window.txModel, 0), (QStringList{"0", "1", "2", "3"}));
        for (const QString &time : columnTexts(bench.window.txModel, 1))
            QVERIFY2(timeOfDay.match(time).hasMatch(), qPrintable(time));
    }

    void withoutLinkNothingIsSentOrListed()
    {
        SendRecvWindow window;
        window.TransmitMsg(QStringLiteral(">S0?"));
        window.TransmitMsg(QByteArrayLiteral(">S0?"));
        window.transmitData(QByteArrayLiteral("raw"));
        // Each of the three send paths reports the missing link once, lists nothing and leaves the
        // row counter at 0.
        QCOMPARE(window.output().count(QLatin1String("No active connection found.")), 3);
        QCOMPARE(window.txModel->rowCount(), 0);
        QCOMPARE(window.txRowCounter, quint64(0));
    }

    // A GPIB write notifies the window synchronously, so the answer is read, listed and routed
    // before the write returns, and its row comes before the command's row.
    void gpibAnswerArrivesWithinTheWrite()
    {
        SendRecvWindow window;
        // After the window: its bus scan at start chooses the library from the settings.
        platform::GpibLibrary::setFileName(QStringLiteral(GPIB_FAKE_LIBRARY));
        void *fake = dlopen(GPIB_FAKE_LIBRARY, RTLD_NOW);
        QVERIFY(fake);
        // Resets the fake library with the same 5 that is passed as ConnectIEEE488's second
        // argument.
        reinterpret_cast<void (*)(int)>(dlsym(fake, "zolgpibfake_reset"))(5);
        window.SaveTerminator(2); // the supply on the bus ends its lines with LF
        // Fixed so the cutter keeps LF and does no detection of its own.
        window.receiveCutter.setTerminatorFixed(true);
        window.driver.SetWindowHandle(&window);
        QVERIFY(window.driver.ConnectIEEE488(0, 5, 0));
        QSignalSpy rowsListed(window.rxModel, &QAbstractItemModel::rowsInserted);
        QSignalSpy commandListed(window.txModel, &QAbstractItemModel::rowsInserted);
        // Checks, at the moment the answer row is inserted, that the command row does not exist
        // yet. This is what proves the answer row comes first.
        connect(window.rxModel, &QAbstractItemModel::rowsInserted, this,
                [&] { QCOMPARE(commandListed.count(), 0); });
        window.TransmitMsg(QStringLiteral(">S0?"));
        // Compared right after TransmitMsg returns without waiting, so the read must have happened
        // inside the write.
        QCOMPARE(rowsListed.count(), 1);
        QCOMPARE(lastColumn(window.rxModel), QStringList{"S0:12.500"});
        // The routed answer keeps its LF terminator.
        QCOMPARE(window.routed(AnswerRouter::CalManAnswer), QStringList{"S0:12.500\n"});
        QCOMPARE(lastColumn(window.txModel), QStringList{">S0?"});
        window.close();
        dlclose(fake);
    }

    // The PROFIBUS output image travels cyclically; the button publishes it and lists its text.
    void profibusImageIsPublishedAndListed()
    {
        Bench bench;
        // Before start there is no link, so the button only reports that and lists nothing.
        bench.window.TransmitMsgProfibus();
        QVERIFY(bench.window.output().contains(QLatin1String("No active connection found.")));
        QCOMPARE(bench.window.txModel->rowCount(), 0);
        QVERIFY(bench.start());
        bench.window.TransmitMsgProfibus();
        QVERIFY(!bench.window.profibusOutputText.isEmpty());
        QCOMPARE(lastColumn(bench.window.txModel),
                 QStringList{bench.window.profibusOutputText});
        QCOMPARE(bench.window.txLabel->text(), QStringLiteral("<font color='green'>TX"));
    }

    void syntaxCheckRefusesMalformedCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("passes");
        QTest::newRow("one register character") << ">S" << false;
        QTest::newRow("no >") << "S0 1" << false;
        QTest::newRow("three address digits") << "#123 >S0 1" << false;
        QTest::newRow("query register") << ">S0" << true;
        QTest::newRow("set") << ">S0 1" << true;
        QTest::newRow("address") << "#5 >S0 1" << true;
        QTest::newRow("question") << ">DON?" << true;
    }
    void syntaxCheckRefusesMalformedCommands()
    {
        QFETCH(QString, command);
        QFETCH(bool, passes);
        SendRecvWindow window;
        // The second argument enables the syntax check. With no link, a command that passes the
        // check goes on to the connection check and gets "No active connection found." A refused
        // command never gets that far.
        window.TransmitMsg(command, true);
        const QString refusal = QStringLiteral("Kirnet check for command %1 failed!").arg(command);
        QCOMPARE(window.output().contains(refusal), !passes);
        QCOMPARE(window.output().contains(QLatin1String("No active connection found.")), passes);
    }

    void historyKeepsEachCommandOnceNewestFirst()
    {
        SendRecvWindow window;
        // Sends even without a link, because history is recorded from the button regardless.
        for (const char *typed : {">S0?", ">S1?", ">S0?"}) {
            window.ui.transmitComboBox->setCurrentText(QLatin1String(typed));
            window.sendButtonClicked();
        }
        // The repeated ">S0?" moves to the front instead of being added twice.
        QCOMPARE(window.historyModel->stringList(), (QStringList{">S0?", ">S1?"}));
    }

    // At the cap the oldest row goes and the counter keeps counting; clearing starts at 0.
    void listsKeepTheirCapAndClearTogether()
    {
        Bench bench;
        // Set before start so it applies to both lists from their first row.
        bench.window.setListRowCap(3);
        QVERIFY(bench.start());
        for (const char *command : {">A", ">B", ">C", ">D"})
            bench.window.TransmitMsg(QLatin1String(command));
        // The four rows were numbered 0 to 3. At the cap of 3 the oldest, row 0, was removed while
        // the counter kept counting.
        QCOMPARE(columnTexts(bench.window.txModel, 0), (QStringList{"1", "2", "3"}));
        QCOMPARE(lastColumn(bench.window.txModel), (QStringList{">B", ">C", ">D"}));
        // Waits for receive rows so that the clearing below is shown to empty a list that has
        // content.
        QTRY_VERIFY(bench.window.rxModel->rowCount() > 0);

        bench.window.ui.actionDeleteListItems->trigger();
        QCOMPARE(bench.window.txModel->rowCount(), 0);
        QCOMPARE(bench.window.rxModel->rowCount(), 0);
        QCOMPARE(bench.window.txRowCounter, quint64(0));
        QCOMPARE(bench.window.rxRowCounter, quint64(0));
        // Clearing keeps the same model objects in the views, so views and code still share one
        // model.
        QCOMPARE(bench.window.ui.listViewTransmit->model(), bench.window.txModel);
        QCOMPARE(bench.window.ui.listViewReceive->model(), bench.window.rxModel);
        bench.window.TransmitMsg(QStringLiteral(">E"));
        // Numbering starts from 0 again, and the cap survives the clearing.
        QCOMPARE(columnTexts(bench.window.txModel, 0), QStringList{"0"});
        QCOMPARE(bench.window.txModel->rowCap(), 3);
    }

    // Each bar beside the lists moves both lists and the shared bar, without feeding back.
    void listsScrollTogether()
    {
        SendRecvWindow window;
        window.resize(1000, 700);
        window.show();
        // Scroll ranges exist only once the views are laid out on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int i = 0; i < 300; ++i) {
            window.txModel->addRow(QStringLiteral(">S0?"), 0);
            window.rxModel->addRow(QStringLiteral("S0:1"), 0);
        }
        // Rows are committed after being added, and the scroll ranges checked below depend on
        // these committed rows.
        window.txModel->commitRows();
        window.rxModel->commitRows();
        QScrollBar *tx = window.ui.listViewTransmit->verticalScrollBar();
        QScrollBar *rx = window.ui.listViewReceive->verticalScrollBar();
        QTRY_VERIFY(tx->maximum() > 100 && rx->maximum() > 100);
        // The shared bar must reach at least as far as the list's own bar, or the values set below
        // could be clamped.
        QVERIFY(window.ui.transmitReceiveScrollbar->maximum() >= tx->maximum());

        // Moving the transmit-side bar moves both lists and the shared bar to the same value; the
        // receive side and the shared bar are checked the same way below.
        window.ui.transmitScrollbar->setValue(40);
        QCOMPARE(tx->value(), 40);
        QCOMPARE(rx->value(), 40);
        QCOMPARE(window.ui.transmitReceiveScrollbar->value(), 40);
        window.ui.receiveScrollbar->setValue(70);
        QCOMPARE(tx->value(), 70);
        QCOMPARE(rx->value(), 70);
        QCOMPARE(window.ui.transmitReceiveScrollbar->value(), 70);
        window.ui.transmitReceiveScrollbar->setValue(10);
        QCOMPARE(tx->value(), 10);
        QCOMPARE(rx->value(), 10);
    }

    void timeColumnCanBeLeftOut()
    {
        Bench bench;
        QVERIFY(bench.start());
        // Checked means the time column is hidden, leaving the counter and the text.
        QCheckBox *hideTime = bench.window.ui.loadSendReceiveTimestampsSettingCheckBox;
        hideTime->setChecked(true);
        bench.window.TransmitMsg(QStringLiteral(">S0?"));
        QCOMPARE(bench.window.txModel->columnCount(), 2);
        QTRY_COMPARE(bench.window.rxModel->rowCount(), 1);
        QCOMPARE(bench.window.rxModel->columnCount(), 2);
        // With the time column hidden, the text sits in column 1.
        QCOMPARE(bench.window.rxModel->cellText(0, 1), QStringLiteral("S0:12.500"));
        bench.window.ui.actionDeleteListItems->trigger();
        // Clearing keeps the column layout, and unchecking the box brings the time column back to
        // both lists at once.
        QCOMPARE(bench.window.txModel->columnCount(), 2);
        hideTime->setChecked(false);
        QCOMPARE(bench.window.txModel->columnCount(), 3);
        QCOMPARE(bench.window.rxModel->columnCount(), 3);
    }

    // A write on a link whose far end is gone: one error reaction, which closes the link;
    // the row is still listed.
    void linkErrorIsReportedOnceAndRowKept()
    {
        Bench bench;
        // Shortened so the red status label clears within QTRY's timeout.
        bench.window.statusLabelClearMs = 100;
        QSignalSpy disconnected(&bench.window, &Zol_Terminal_QT::interfaceDisconnected);
        QVERIFY(bench.start());
        // Stopping the pty removes the far end while the window still thinks it is connected.
        bench.pty.stop();
        bench.window.TransmitMsg(QStringLiteral(">S0?"));
        // A single failed write gives exactly one error reaction and exactly one disconnect
        // signal.
        QCOMPARE(bench.window.errorStatusCalls, 1);
        QCOMPARE(disconnected.count(), 1);
        QVERIFY(bench.window.statusLabel2->text().contains(
            QLatin1String("background-color:red")));
        QTRY_COMPARE(bench.window.statusLabel2->text().trimmed(), QString());
        QCOMPARE(bench.window.output().count(
                     QLatin1String("Error: are you still connected? Check connecting cable please!")),
                 1);
        // The command is listed even though the write failed.
        QCOMPARE(lastColumn(bench.window.txModel), QStringList{">S0?"});
        QVERIFY(!bench.window.driver.IsConnected());

        // A second bench, because the first one's link is already closed; the raw send path has
        // its own error text.
        Bench raw;
        QVERIFY(raw.start());
        raw.pty.stop();
        raw.window.transmitData(QByteArrayLiteral("raw"));
        QCOMPARE(raw.window.errorStatusCalls, 1);
        QVERIFY(raw.window.output().contains(QLatin1String("Error while sending. Check connection.")));
    }
};

// QTEST_MAIN creates the application object that the widget tests need and runs every private slot
// as a test.
QTEST_MAIN(TestSendReceivePath)
#include "tst_sendreceivepath.moc"

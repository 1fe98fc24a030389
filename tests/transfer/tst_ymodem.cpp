// The YMODEM sender against a scripted bootloader on a pseudo-terminal; the scripted receiver
// itself is checked against lrzsz's sender, and the sender against lrzsz's receiver.
#include "transfer/crc16xmodem.h"
#include "transfer/ptypair.h"
#include "transfer/scriptedymodemreceiver.h"
#include "transfer/ymodem.h"
#include "transfer/ymodemframes.h"

#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

const char imageName[] = "KVB10_Ostravel_V0_55.bin";
// 166476 bytes fill 162 whole 1024-byte blocks plus 588 bytes, so the upload has 163 data blocks.
const int imageSize = 166476;

// A fixed-seed linear congruential sequence that keeps the top byte of each state, so every run
// produces the same non-trivial bytes for comparison.
QByteArray patternBytes(int size)
{
    QByteArray bytes(size, '\0');
    quint32 state = 0x12345678;
    for (int i = 0; i < size; ++i) {
        state = state * 1103515245u + 12345u;
        bytes[i] = char(state >> 24);
    }
    return bytes;
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // An empty path tells the caller that the file could not be written in full.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// Short waits and few repeat requests make the failure cases finish in well under a second each.
YMODEM::Timing shortTiming()
{
    YMODEM::Timing timing;
    timing.syncWaitMs = 150;
    timing.answerWaitMs = 100;
    timing.eotWaitMs = 150;
    timing.repeatRequests = 5;
    return timing;
}

// One upload with its signals recorded; the result when it has finished.
struct Upload
{
    // The spies connect before any transmit, so no signal of the run is missed.
    explicit Upload(const QString &port, const QString &file)
        : sender(nullptr)
        , finished(&sender, &YMODEM::finished)
        , progress(&sender, &YMODEM::progress)
        , packets(&sender, &YMODEM::packet)
    {
        sender.setPortName(port);
        sender.setFilePath(file);
        sender.setBlockSize(1024);
        // Start byte 2 is STX, which the tests check as every block's first byte.
        sender.setStartByte(2);
        QObject::connect(&sender, &YMODEM::message,
                         [this](const QString &text) { messages << text; });
    }
    // Returns 1 when transmit refuses and 2 on timeout; otherwise it returns the first argument of
    // finished, which the tests below expect to be 0 or negative.
    int run(int timeoutMs = 30000)
    {
        if (!sender.transmit())
            return 1;
        if (!finished.wait(timeoutMs))
            return 2;
        return finished.first().first().toInt();
    }
    YMODEM sender;
    QSignalSpy finished;
    QSignalSpy progress;
    QSignalSpy packets;
    QStringList messages;
};

} // namespace

class TestYmodem : public QObject
{
    Q_OBJECT

private slots:
    void crcCheckValue();
    void frames();
    void progressFigures_data();
    void progressFigures();
    void uploadsImage();
    void uploadsEmptyFile();
    void uploadsToBatchReceiver();
    void failures_data();
    void failures();
    void localCancel();
    void refusesSecondStart();
    void scriptedReceiverTakesLrzszUpload();
    void lrzszReceiverTakesUpload();
};

void TestYmodem::crcCheckValue()
{
    // 0x31C3 is the standard CRC-16/XMODEM check value for the nine ASCII digits; empty input
    // keeps the initial value 0.
    QCOMPARE(Crc16Xmodem::checksum("123456789"), quint16(0x31C3));
    QCOMPARE(Crc16Xmodem::checksum(QByteArray()), quint16(0));
}

void TestYmodem::frames()
{
    // The header block holds the name, a NUL, the decimal size and a NUL, 32 bytes here, and the
    // rest of the 1024 bytes is 0x1A padding.
    const QByteArray header = YmodemFrames::headerPart(imageName, imageSize, 1024);
    QCOMPARE(header.size(), 1024);
    QVERIFY(header.startsWith(QByteArray("KVB10_Ostravel_V0_55.bin\0"
                                         "166476\0",
                                         32)));
    QCOMPARE(header.mid(32), QByteArray(1024 - 32, 0x1A));

    const QByteArray closing = YmodemFrames::closingPart(1024);
    QCOMPARE(closing, QByteArray(2, '\0') + QByteArray(1022, 0x1A));

    // Block number 257 is sent as its low byte: 1, with complement 255 - 1 = 254.
    const QByteArray block = YmodemFrames::block(2, 257, YmodemFrames::dataPart("AB", 1024));
    QCOMPARE(block.size(), 1029);
    QCOMPARE(quint8(block.at(0)), quint8(2));
    QCOMPARE(quint8(block.at(1)), quint8(1));
    QCOMPARE(quint8(block.at(2)), quint8(254));
    QCOMPARE(block.mid(3, 3), QByteArray("AB\x1A"));
    // The CRC covers only the 1024 data bytes and follows them high byte first.
    const quint16 crc = Crc16Xmodem::checksum(block.mid(3, 1024));
    QCOMPARE(quint8(block.at(1027)), quint8(crc >> 8));
    QCOMPARE(quint8(block.at(1028)), quint8(crc & 0xFF));

    // The prefix is produced only when its flag is set, here '#', the number and a space.
    QCOMPARE(YmodemFrames::prefix(true, 7), QByteArray("#7 "));
    QCOMPARE(YmodemFrames::prefix(false, 7), QByteArray());
}

void TestYmodem::progressFigures_data()
{
    QTest::addColumn<qint64>("pos");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("total");
    // The header row and the first block both expect 10 percent; the middle row gives 83968 /
    // 166476, about 50 percent, and 83968 / 1024 = 82 blocks.
    QTest::newRow("header") << qint64(0) << qint64(imageSize) << 10 << 0 << 163;
    QTest::newRow("first block") << qint64(1024) << qint64(imageSize) << 10 << 1 << 163;
    QTest::newRow("middle") << qint64(83968) << qint64(imageSize) << 50 << 82 << 163;
    // 166476 / 1024 is about 162.6, which the expected total of 163 rounds up.
    QTest::newRow("last block") << qint64(imageSize) << qint64(imageSize) << 100 << 163 << 163;
    // 1300 / 1024 is about 1.27, which rounds down to one block.
    QTest::newRow("short last block not counted") << qint64(1300) << qint64(1300) << 100 << 1 << 1;
    // An empty file counts as fully done: 100 percent of zero blocks.
    QTest::newRow("empty file") << qint64(0) << qint64(0) << 100 << 0 << 0;
}

void TestYmodem::progressFigures()
{
    QFETCH(qint64, pos);
    QFETCH(qint64, size);
    QFETCH(int, percent);
    QFETCH(int, current);
    QFETCH(int, total);
    QCOMPARE(YmodemFrames::percent(pos, size), percent);
    QCOMPARE(YmodemFrames::roundedBlocks(pos, 1024), current);
    QCOMPARE(YmodemFrames::roundedBlocks(size, 1024), total);
}

void TestYmodem::uploadsImage()
{
    QTemporaryDir dir;
    const QByteArray image = patternBytes(imageSize);
    const QString path = writeFile(dir, imageName, image);
    PtyPair pty;
    QVERIFY(pty.isOpen());
    // The default script answers like a bootloader: it NAKs the first EOT of each exchange and
    // sends no 'C' after ACKs.
    ScriptedYmodemReceiver receiver(pty.masterFd(), {});
    receiver.start();

    Upload upload(pty.slavePath(), path);
    QCOMPARE(upload.run(), 0);

    QCOMPARE(receiver.fileName, QString(imageName));
    QCOMPARE(receiver.declaredSize, qint64(imageSize));
    QCOMPARE(receiver.badBlocks, 0);
    // The upload is one header, 163 data blocks and one closing block.
    QCOMPARE(receiver.blocks.size(), 1 + 163 + 1);
    for (const auto &block : receiver.blocks)
        QCOMPARE(block.start, char(2));
    QCOMPARE(receiver.blocks.at(0).data.left(32), QByteArray("KVB10_Ostravel_V0_55.bin\0"
                                                             "166476\0",
                                                             32));
    // Index 163 is the last data block, since index 0 is the header: 588 file bytes followed by
    // 436 bytes of 0x1A.
    const QByteArray last = receiver.blocks.at(163).data;
    QCOMPARE(receiver.blocks.at(163).number, 163);
    QCOMPARE(last.left(588), image.right(588));
    QCOMPARE(last.mid(588), QByteArray(1024 - 588, 0x1A));
    QCOMPARE(receiver.blocks.at(164).number, 0);
    QCOMPARE(receiver.blocks.at(164).data, QByteArray(2, 0x00) + QByteArray(1022, 0x1A));
    QVERIFY(receiver.complete);
    QCOMPARE(receiver.received, image);
    // The default script receives EOT twice before the closing block and twice after it.
    QCOMPARE(receiver.eotCount, 4); // two exchanges, each NAK then ACK

    // Progress starts at 5 percent, before the header's own figure.
    QCOMPARE(upload.progress.first().first().toInt(), 5);
    QCOMPARE(upload.progress.last().first().toInt(), 100);
    QCOMPARE(upload.packets.size(), 165);
    // One packet signal per block, 165 in all; entry 163 reports block 163 of 163.
    QCOMPARE(upload.packets.at(163), QVariantList({163, 163}));
    QCOMPARE(upload.packets.last().at(1).toInt(), 163);
    // A clean run produces only the open and close messages.
    QCOMPARE(upload.messages, QStringList({"Serialport opened.", "Serialport closed. "}));
}

void TestYmodem::uploadsEmptyFile()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "empty.bin", {});
    PtyPair pty;
    ScriptedYmodemReceiver receiver(pty.masterFd(), {});
    receiver.start();
    Upload upload(pty.slavePath(), path);
    QCOMPARE(upload.run(), 0);
    // For an empty file the run ends at 0 after the header; the receiver records no closing block.
    QCOMPARE(receiver.blocks.size(), 1); // the header only, no closing block
    QCOMPARE(receiver.fileName, QString("empty.bin"));
    QCOMPARE(receiver.declaredSize, qint64(0));
    QCOMPARE(upload.packets.last(), QVariantList({0, 0}));
    QCOMPARE(upload.progress.last().first().toInt(), 100);
}

// A standard batch receiver asks for the data with 'C' after each header's ACK and ends with
// the closing block: every block goes out once and no EOT follows the closing block.
void TestYmodem::uploadsToBatchReceiver()
{
    QTemporaryDir dir;
    const QByteArray image = patternBytes(5000);
    const QString path = writeFile(dir, "image.bin", image);
    PtyPair pty;
    ScriptedYmodemReceiver::Script script;
    script.requestAfterHeader = true;
    ScriptedYmodemReceiver receiver(pty.masterFd(), script);
    receiver.start();
    Upload upload(pty.slavePath(), path);
    upload.sender.setTiming(shortTiming());
    QCOMPARE(upload.run(), 0);
    QList<int> numbers;
    for (const auto &block : receiver.blocks)
        numbers << block.number;
    // 5000 bytes make four full blocks and a 904-byte fifth, so the numbers run from 1 to 5
    // between the header and the closing block.
    QCOMPARE(numbers, QList<int>({0, 1, 2, 3, 4, 5, 0}));
    QVERIFY(receiver.complete);
    QCOMPARE(receiver.received, image);
    // Only the EOT exchange before the closing block happens; with a batch receiver the sender
    // sends no further EOT.
    QCOMPARE(receiver.eotCount, 2); // NAK, then ACK
    QCOMPARE(receiver.canCount, 0);
}

void TestYmodem::failures_data()
{
    QTest::addColumn<int>("scriptKind");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    // scriptKind selects the script or setup in failures(); result is the expected return of
    // Upload::run and message a text that must appear among the sender's messages.
    QTest::newRow("silent receiver") << 0 << -2 << "No sync";
    QTest::newRow("CAN CAN at start") << 1 << -3 << "Canceled by remote";
    QTest::newRow("CAN CAN after a block") << 2 << -3 << "Cancelled by device";
    QTest::newRow("EOT never acknowledged") << 3 << -4 << "";
    // A receiver that asks for every block again is expected to end the upload with the same
    // result as silence.
    QTest::newRow("every block asked again") << 4 << -2 << "No sync";
    // A '>' in mid-file makes the sender start over, and the run still succeeds with the whole
    // file received.
    QTest::newRow("restart in mid-file") << 5 << 0 << "Modem restart.";
    QTest::newRow("missing file") << 6 << -8 << "File not found: %1";
    // Kind 7 points the sender at a path in the temporary directory that does not exist.
    QTest::newRow("port does not open") << 7 << -2 << "Unable to connect.";
}

void TestYmodem::failures()
{
    QFETCH(int, scriptKind);
    QFETCH(int, result);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QByteArray image = patternBytes(5000);
    QString path = writeFile(dir, "image.bin", image);
    ScriptedYmodemReceiver::Script script;
    script.silent = scriptKind == 0;
    script.cancelAtStart = scriptKind == 1;
    script.cancelAfterBlock = scriptKind == 2;
    // Only kind 3 turns EOT acknowledgement off; each other flag is set for a single kind.
    script.ackEot = scriptKind != 3;
    script.alwaysRepeat = scriptKind == 4;
    // The restart hits the third data block, inside the five blocks of the 5000-byte image.
    script.restartAtBlock = scriptKind == 5 ? 3 : -1;
    if (scriptKind == 6)
        path = dir.filePath("missing.bin");
    PtyPair pty;
    ScriptedYmodemReceiver receiver(pty.masterFd(), script);
    receiver.start();
    // The receiver still runs for kind 7, but nothing reaches it because the sender opens a
    // missing path.
    Upload upload(scriptKind == 7 ? dir.filePath("no-such-port") : pty.slavePath(), path);
    upload.sender.setTiming(shortTiming());

    // The event loop goes on during the upload: a timer keeps ticking.
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    // ticks > 0 afterwards shows that the event loop kept running while the sender waited for
    // sync.
    ticker.start(10);
    QCOMPARE(upload.run(), result);
    // The missing-file message names the path, so %1 is filled in before the comparison.
    if (message.contains("%1"))
        message = message.arg(path);
    if (!message.isEmpty())
        QVERIFY2(upload.messages.contains(message), qPrintable(upload.messages.join('|')));
    if (scriptKind == 0)
        QVERIFY(ticks > 0);
    // A sender that gives up sends three CAN bytes; QTRY waits for them to be read from the pty.
    if (scriptKind == 0 || scriptKind == 4)
        QTRY_COMPARE(receiver.canCount, 3);
    // With EOT never answered, the sender is expected to send ten EOTs under the short timing
    // before it reports -4.
    if (scriptKind == 3)
        QCOMPARE(receiver.eotCount, 10);
    // After the restart the receiver cleared its record and took the file again from the start, so
    // the bytes must match in full.
    if (scriptKind == 5)
        QCOMPARE(receiver.received, image);
}

void TestYmodem::localCancel()
{
    QTemporaryDir dir;
    PtyPair pty;
    ScriptedYmodemReceiver::Script script;
    script.alwaysRepeat = true;
    ScriptedYmodemReceiver receiver(pty.masterFd(), script);
    receiver.start();
    Upload upload(pty.slavePath(), writeFile(dir, "image.bin", patternBytes(3000)));
    YMODEM::Timing timing = shortTiming();
    // With a very large repeat count, only the cancel call can end the upload, because
    // alwaysRepeat asks for every block again.
    timing.repeatRequests = 1000000;
    upload.sender.setTiming(timing);
    // The cancel runs from the event loop 200 ms in, while the upload is in progress.
    QTimer::singleShot(200, &upload.sender, &YMODEM::cancel);
    QCOMPARE(upload.run(), -5);
    QVERIFY(upload.messages.contains("Canceled by user"));
    // The cancelled flag outlasts the run; the test expects it to stay set until the caller clears
    // it.
    QVERIFY(upload.sender.isCancelled()); // the caller clears it
    // A local cancel also tells the device with three CAN bytes.
    QTRY_COMPARE(receiver.canCount, 3);
}

void TestYmodem::refusesSecondStart()
{
    QTemporaryDir dir;
    PtyPair pty;
    ScriptedYmodemReceiver receiver(pty.masterFd(), {});
    receiver.start();
    Upload upload(pty.slavePath(), writeFile(dir, "image.bin", patternBytes(3000)));
    QVERIFY(upload.sender.transmit());
    QVERIFY(upload.sender.isRunning());
    // A second transmit while the first is running is refused and does not start a second run, so
    // finished fires exactly once.
    QVERIFY(!upload.sender.transmit());
    QVERIFY(upload.finished.wait(30000));
    QCOMPARE(upload.finished.size(), 1);
    QCOMPARE(upload.finished.first().first().toInt(), 0);
}

void TestYmodem::scriptedReceiverTakesLrzszUpload()
{
    const QString sb = QStandardPaths::findExecutable("sb");
    if (sb.isEmpty())
        QSKIP("lrzsz is not installed");
    QTemporaryDir dir;
    const QByteArray image = patternBytes(imageSize);
    const QString path = writeFile(dir, imageName, image);
    PtyPair pty;
    ScriptedYmodemReceiver::Script script;
    // Without the 'C' after the header's ACK, sb would not start sending data.
    script.requestAfterHeader = true; // as a YMODEM batch receiver does
    ScriptedYmodemReceiver receiver(pty.masterFd(), script);
    QProcess process;
    process.setWorkingDirectory(dir.path());
    // sb reads from and writes to the pty slave, so its YMODEM stream reaches the receiver through
    // the master.
    process.setStandardInputFile(pty.slavePath());
    process.setStandardOutputFile(pty.slavePath(), QIODevice::Append);
    process.start(sb, {"--ymodem", "-k", "-q", imageName});
    QVERIFY(process.waitForStarted());
    // The start request goes out only after sb has started.
    receiver.start();
    // QTRY keeps the event loop running, so the receiver's notifier can answer while sb sends.
    QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::NotRunning, 60000);
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(receiver.badBlocks, 0);
    QCOMPARE(receiver.fileName, QString(imageName));
    QCOMPARE(receiver.declaredSize, qint64(imageSize));
    QVERIFY(receiver.complete);
    QCOMPARE(receiver.received, image);
}

void TestYmodem::lrzszReceiverTakesUpload()
{
    const QString rb = QStandardPaths::findExecutable("rb");
    if (rb.isEmpty())
        QSKIP("lrzsz is not installed");
    QTemporaryDir dir;
    QTemporaryDir target;
    const QByteArray image = patternBytes(imageSize);
    const QString path = writeFile(dir, imageName, image);
    // The sender's pty and rb's pty, joined byte for byte in both directions.
    PtyPair senderSide;
    // Each side needs its own slave tty, so two pairs are used: the sender opens one and rb runs
    // on the other.
    PtyPair receiverSide;
    // Copies one chunk from one master to the other; a short write is reported, not retried.
    auto forward = [](int from, int to) {
        char chunk[4096];
        const ssize_t n = ::read(from, chunk, sizeof chunk);
        if (n > 0 && ::write(to, chunk, size_t(n)) != n)
            qWarning("bridge: short write");
    };
    QSocketNotifier toReceiver(senderSide.masterFd(), QSocketNotifier::Read);
    QSocketNotifier toSender(receiverSide.masterFd(), QSocketNotifier::Read);
    connect(&toReceiver, &QSocketNotifier::activated,
            [&] { forward(senderSide.masterFd(), receiverSide.masterFd()); });
    connect(&toSender, &QSocketNotifier::activated,
            [&] { forward(receiverSide.masterFd(), senderSide.masterFd()); });
    QProcess process;
    process.setWorkingDirectory(target.path());
    process.setStandardInputFile(receiverSide.slavePath());
    process.setStandardOutputFile(receiverSide.slavePath(), QIODevice::Append);
    // rb's verbose log goes to a file, and its last 400 bytes are shown if the upload fails.
    process.setStandardErrorFile(target.filePath("rb.log"));
    process.start(rb, {"--ymodem", "-vv"});
    QVERIFY(process.waitForStarted());
    Upload upload(senderSide.slavePath(), path);
    const int result = upload.run(120000);
    // rb is given time to finish writing the file after the sender has returned.
    QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::NotRunning, 30000);
    QFile log(target.filePath("rb.log"));
    log.open(QIODevice::ReadOnly);
    const QByteArray rbLog = log.readAll();
    QVERIFY2(result == 0,
             qPrintable(QString("result %1; %2; rb: %3")
                            .arg(result)
                            .arg(upload.messages.join('|'), QString::fromLocal8Bit(rbLog.right(400)))));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(upload.messages, QStringList({"Serialport opened.", "Serialport closed. "}));
    // rb saves the file in its working directory under the name sent in the header.
    QFile file(target.filePath(imageName));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), image);
}

QTEST_GUILESS_MAIN(TestYmodem)
#include "tst_ymodem.moc"

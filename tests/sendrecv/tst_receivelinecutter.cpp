// Cutting received chunks into lines: terminators, detection, the 512-byte rule, display
// text, error replies and checksums, and a randomized stream that must come out line for line.
#include "link/receivelinecutter.h"
#include "widgets/linelistmodel.h"

#include <QRandomGenerator>
#include <QElapsedTimer>
#include <QTest>

class TestReceiveLineCutter : public QObject
{
    Q_OBJECT
private slots:
    void cutting_data();
    void cutting();
    void noCutWithoutNewData();
    void detectionRunsAgainAfterReset();
    void checksum_data();
    void checksum();
    void errorReply_data();
    void errorReply();
    void randomChunks();
};

void TestReceiveLineCutter::cutting_data()
{
    QTest::addColumn<QByteArray>("terminator");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QByteArray>("left");
    QTest::addColumn<bool>("overflow");

    QTest::newRow("two answers in one read")
        << QByteArray("\r\n") << true << QList<QByteArray>{">S0:1.5\r\n>DON:1\r\n"}
        << QStringList{">S0:1.5", ">DON:1"} << QByteArray() << false;
    QTest::newRow("answer split across reads")
        << QByteArray("\r\n") << true << QList<QByteArray>{">S0:1", ".5\r", "\n>D"}
        << QStringList{">S0:1.5"} << QByteArray(">D") << false;
    QTest::newRow("LF CR detected")
        << QByteArray("\r\n") << false << QList<QByteArray>{"S0:1\n\rS1:2\n\r"}
        << QStringList{"S0:1", "S1:2"} << QByteArray() << false;
    // Once found, the terminator stays: a later CR LF is no line end while LF CR is the one.
    QTest::newRow("detected terminator sticks")
        << QByteArray("\r\n") << false << QList<QByteArray>{"S0:1\n\r", "S1:2\r\n"}
        << QStringList{"S0:1"} << QByteArray("S1:2\r\n") << false;
    QTest::newRow("fixed terminator not replaced")
        << QByteArray("\r") << true << QList<QByteArray>{"S0:1\n\rS1:2\n\r"}
        << QStringList{"S0:1", "S1:2"} << QByteArray() << false;
    QTest::newRow("control bytes shown as dots")
        << QByteArray("\n") << true << QList<QByteArray>{QByteArray("a\x07" "b\xB0" "c\0d\n", 8)}
        << QStringList{"a.b.c.d"} << QByteArray() << false;
    QTest::newRow("polling characters form a line")
        << QByteArray("\r\n") << true << QList<QByteArray>{"CCCCCC\n"}
        << QStringList{"CCCCCC"} << QByteArray() << false;
    QTest::newRow("polling characters alone wait")
        << QByteArray("\r\n") << true << QList<QByteArray>{"CCCCCC"} << QStringList{}
        << QByteArray("CCCCCC") << false;
    QTest::newRow("600 bytes without terminator")
        << QByteArray("\r\n") << true << QList<QByteArray>{QByteArray(600, 'x')}
        << QStringList{} << QByteArray() << true;
    QTest::newRow("512 bytes wait")
        << QByteArray("\r\n") << true << QList<QByteArray>{QByteArray(512, 'x')}
        << QStringList{} << QByteArray(512, 'x') << false;
    QTest::newRow("line then too long a rest")
        << QByteArray("\n") << true << QList<QByteArray>{"ok\n" + QByteArray(513, 'y')}
        << QStringList{"ok"} << QByteArray() << true;
}

void TestReceiveLineCutter::cutting()
{
    QFETCH(QByteArray, terminator);
    QFETCH(bool, fixed);
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QStringList, rows);
    QFETCH(QByteArray, left);
    QFETCH(bool, overflow);

    ReceiveLineCutter cutter;
    cutter.setTerminator(terminator);
    cutter.setTerminatorFixed(fixed);
    QStringList listed;
    bool overflowed = false;
    for (const QByteArray &chunk : chunks) {
        const auto result = cutter.feed(chunk.constData(), chunk.size());
        for (const auto &line : result.lines)
            listed << line.listText;
        overflowed |= result.overflow;
    }
    QCOMPARE(listed, rows);
    QCOMPARE(cutter.buffer(), left);
    QCOMPARE(overflowed, overflow);
    QCOMPARE(cutter.terminatorDetected(), !fixed);
}

// A notification that read nothing cuts nothing, even when a line waits.
void TestReceiveLineCutter::noCutWithoutNewData()
{
    ReceiveLineCutter cutter;
    cutter.setTerminatorFixed(true);
    cutter.buffer() = "S0:1\r\n";
    QVERIFY(cutter.feed(nullptr, 0).lines.isEmpty());
    QCOMPARE(cutter.feed("S1:2\r\n", 6).lines.size(), 2);
}

// A new connection forgets the terminator it found, and the next chunk finds it again.
void TestReceiveLineCutter::detectionRunsAgainAfterReset()
{
    ReceiveLineCutter cutter;
    QCOMPARE(cutter.feed("S0:1\n\r", 6).lines.size(), 1);
    cutter.resetDetection();
    QVERIFY(!cutter.terminatorDetected());
    const auto result = cutter.feed("S1:2\r\n", 6);
    QCOMPARE(result.lines.size(), 1);
    QCOMPARE(result.lines.first().listText, QStringLiteral("S1:2"));
    QCOMPARE(cutter.terminator(), QByteArray("\r\n"));
    QVERIFY(cutter.terminatorDetected());
}

void TestReceiveLineCutter::checksum_data()
{
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("routed");
    QTest::addColumn<QByteArray>("bytes");
    // 'S'+'0'+':'+'1'+' ' = 0x53+0x30+0x3A+0x31+0x20 = 0x10E
    QTest::newRow("good") << QByteArray("S0:1 010E\r\n") << true << "S0:1 010E" << "S0:1"
                          << QByteArray("S0:1");
    QTest::newRow("bad") << QByteArray("S0:1 010F\r\n") << false << "S0:1 010F"
                         << "S0:1 010F\r\n" << QByteArray("S0:1 010F\r\n");
    // 'S'+'0'+':'+'1'+'x' = 0x166: the right sum, but behind no blank
    QTest::newRow("right sum behind x") << QByteArray("S0:1x0166\r\n") << false << "S0:1x0166"
                                        << "S0:1x0166\r\n" << QByteArray("S0:1x0166\r\n");
    QTest::newRow("missing") << QByteArray("S0:1\r\n") << false << "S0:1" << "S0:1\r\n"
                             << QByteArray("S0:1\r\n");
}

void TestReceiveLineCutter::checksum()
{
    QFETCH(QByteArray, received);
    QFETCH(bool, ok);
    QFETCH(QString, listed);
    QFETCH(QString, routed);
    QFETCH(QByteArray, bytes);
    ReceiveLineCutter cutter;
    cutter.setTerminatorFixed(true);
    cutter.setChecksumType(1);
    const auto result = cutter.feed(received.constData(), received.size());
    QCOMPARE(result.lines.size(), 1);
    const auto &line = result.lines.first();
    QCOMPARE(line.checksumOk, ok);
    QCOMPARE(line.listText, listed);
    QCOMPARE(line.routedText, routed);
    QCOMPARE(line.bytes, bytes);
}

void TestReceiveLineCutter::errorReply_data()
{
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<bool>("error");
    QTest::newRow("error code") << QByteArray("S0:E5\r\n") << true;
    QTest::newRow("addressed error code") << QByteArray("#3 >S0:E18\r\n") << true;
    QTest::newRow("value") << QByteArray(">S0:12.5\r\n") << false;
}

void TestReceiveLineCutter::errorReply()
{
    QFETCH(QByteArray, received);
    QFETCH(bool, error);
    ReceiveLineCutter cutter;
    cutter.setTerminatorFixed(true);
    const auto result = cutter.feed(received.constData(), received.size());
    QCOMPARE(result.lines.size(), 1);
    QCOMPARE(result.lines.first().errorReply, error);
}

namespace {
// The receive list's view of bytes, written out here so that a fault in the cutter's own
// display text cannot hide: 0x20 to 0x7F, CR and LF as they are, every other byte as ".".
QString shown(const QByteArray &bytes)
{
    QString text;
    for (char c : bytes) {
        const uchar u = uchar(c);
        text += (u >= 0x20 && u <= 0x7F) || u == '\r' || u == '\n' ? QChar(u) : QChar('.');
    }
    return text;
}

// A blank and the 16-bit byte sum as four, or the exclusive or as two upper-case hex digits,
// both over the line and the blank.
QByteArray checksumSuffix(int type, const QByteArray &line)
{
    uint sum = ' ', x = ' ';
    for (char c : line) {
        sum += uchar(c);
        x ^= uchar(c);
    }
    const QByteArray digits = type == 1 ? QByteArray::number(sum & 0xFFFF, 16).rightJustified(4, '0')
                                        : QByteArray::number(x, 16).rightJustified(2, '0');
    return ' ' + digits.toUpper();
}

// One line as it goes on the wire and what the cutter must make of it.
struct DrawnLine
{
    QByteArray wire; // with terminator
    QString listed;
    bool checksumOk = true;
    QString routed; // only meaningful when the checksum passed
};

// Random bytes (no CR or LF), then by lot a right, a wrong or no checksum.
DrawnLine randomLine(QRandomGenerator &random, int checksumType, const QByteArray &terminator)
{
    QByteArray content;
    const int size = random.bounded(1, 60);
    for (int i = 0; i < size; ++i) {
        char c = char(random.bounded(256));
        if (c == '\r' || c == '\n')
            c = 'x';
        content.append(c);
    }
    enum { NoSum, RightSum, WrongSum };
    const int kind = random.bounded(3);
    QByteArray tail;
    if (kind != NoSum) {
        tail = checksumSuffix(checksumType == 0 ? 1 : checksumType, content);
        if (kind == WrongSum)
            tail[tail.size() - 1] = tail.endsWith('0') ? '1' : '0';
    }
    DrawnLine line;
    line.wire = content + tail + terminator;
    line.listed = shown(content + tail).trimmed();
    if (checksumType == 0) {
        line.routed = shown(line.wire);
    } else {
        line.checksumOk = kind == RightSum;
        line.routed = shown(content).trimmed();
    }
    return line;
}
} // namespace

// Random lines with random terminators, checksums and chunk sizes: every line ends up as
// exactly one row, in order, with the checksum outcome and the routed text drawn for it.
void TestReceiveLineCutter::randomChunks()
{
    QRandomGenerator random(20261214);
    const QByteArray terminators[] = {"\r\n", "\n\r", "\n", "\r"};
    QElapsedTimer clock;
    clock.start();
    int rounds = 0;
    while (clock.elapsed() < 2000 && rounds < 400) {
        ++rounds;
        const QByteArray terminator = terminators[random.bounded(4)];
        const int checksumType = random.bounded(3);
        ReceiveLineCutter cutter;
        cutter.setTerminator(terminator);
        cutter.setTerminatorFixed(true);
        cutter.setChecksumType(checksumType);
        LineListModel rows(nullptr, 50);
        QByteArray stream;
        QVector<DrawnLine> expected;
        const int lines = random.bounded(1, 200);
        for (int i = 0; i < lines; ++i) {
            expected.append(randomLine(random, checksumType, terminator));
            stream += expected.last().wire;
        }
        QVector<ReceiveLineCutter::Line> cut;
        for (int at = 0; at < stream.size();) {
            const int size = qMin(random.bounded(1, 4097), stream.size() - at);
            const auto result = cutter.feed(stream.constData() + at, size);
            QVERIFY(!result.overflow);
            for (const auto &line : result.lines) {
                cut.append(line);
                rows.addRow(line.listText, 0);
            }
            rows.commitRows();
            at += size;
        }
        QCOMPARE(cut.size(), expected.size());
        for (int i = 0; i < cut.size(); ++i) {
            QCOMPARE(cut[i].listText, expected[i].listed);
            QCOMPARE(cut[i].checksumOk, expected[i].checksumOk);
            if (expected[i].checksumOk)
                QCOMPARE(cut[i].routedText, expected[i].routed);
        }
        QVERIFY(cutter.buffer().isEmpty());
        QCOMPARE(rows.rowCounter(), quint64(lines));
        QCOMPARE(rows.cellText(rows.rowCount() - 1, 2), expected.last().listed);
    }
}

QTEST_GUILESS_MAIN(TestReceiveLineCutter)
#include "tst_receivelinecutter.moc"

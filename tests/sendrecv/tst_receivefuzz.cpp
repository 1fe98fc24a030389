// Random answers through the window's receive handler for a bounded time: random bytes,
// terminators, checksum suffixes (right, wrong, none) and chunk sizes. Every complete line
// must become exactly one row, and exactly the lines that pass the checksum are routed.
#include "sendrecvwindow.h"

#include "support/scripteddialogs.h"
#include "support/simulateddevice.h"
#include "support/simulatorpty.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>

namespace {
constexpr int RunMs = 2500;
const QByteArray terminators[] = {"\r\n", "\n\r", "\n", "\r"};

// The receive list's view of a line: printable ASCII as it is, every other byte as ".".
QString display(const QByteArray &bytes)
{
    QString text;
    for (char c : bytes)
        text += (uchar(c) >= 0x20 && uchar(c) <= 0x7F) ? QChar(c) : QChar('.');
    return text;
}

// A blank, then the 16-bit byte sum as four or the XOR as two upper-case hex digits.
QByteArray suffix(int checksum, const QByteArray &line)
{
    const QByteArray checked = line + ' ';
    uint sum = 0, x = 0;
    for (char c : checked) {
        sum += uchar(c);
        x ^= uchar(c);
    }
    const QByteArray digits = checksum == 1 ? QByteArray::number(sum & 0xFFFF, 16).rightJustified(4, '0')
                                            : QByteArray::number(x, 16).rightJustified(2, '0');
    return ' ' + digits.toUpper();
}

struct Line
{
    QByteArray wire;
    QString row;
    bool routed;
    QString routedText; // trimmed
};

Line randomLine(QRandomGenerator &rng, int checksum, const QByteArray &terminator)
{
    QByteArray content;
    const int size = rng.bounded(120);
    while (content.size() < size) {
        const char c = char(rng.bounded(256));
        // CR and LF end lines; "CCCCC" would be taken for a YMODEM poll.
        if (c != '\r' && c != '\n' && c != 'C')
            content += c;
    }
    Line line;
    const int kind = checksum == 0 ? 0 : rng.bounded(3); // 0 none, 1 right, 2 wrong
    QByteArray tail;
    if (kind == 1)
        tail = suffix(checksum, content);
    else if (kind == 2) {
        tail = suffix(checksum, content);
        tail[tail.size() - 1] = tail.endsWith('0') ? '1' : '0';
    }
    line.wire = content + tail + terminator;
    line.row = display(content + tail).trimmed();
    if (checksum == 0) {
        line.routed = true;
        line.routedText = line.row;
    } else {
        line.routed = kind == 1 || (kind == 0 && content.isEmpty());
        line.routedText = display(content).trimmed();
    }
    return line;
}
} // namespace

class TestReceiveFuzz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ScriptedDialogs::install(); }

    void everyCompleteLineBecomesOneRow()
    {
        SimulatedDevice device;
        SimulatorPty pty(device);
        QVERIFY(pty.start());
        SendRecvWindow window;
        QVERIFY(window.open(pty.slavePath()));
        // A failing run is repeated with ZOL_FUZZ_SEED set to the seed it printed.
        bool fixedSeed = false;
        quint32 seed = qEnvironmentVariable("ZOL_FUZZ_SEED").toUInt(&fixedSeed);
        if (!fixedSeed)
            seed = QRandomGenerator::global()->generate();
        QRandomGenerator rng(seed);
        qInfo("seed %u (repeat with ZOL_FUZZ_SEED=%u)", seed, seed);

        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < RunMs) {
            const int mode = rng.bounded(4);
            const int checksum = rng.bounded(3);
            window.SaveTerminator(mode);
            window.SaveCheckSum(checksum, checksum != 0);
            QList<Line> lines;
            QByteArray wire;
            for (int i = rng.bounded(1, 40); i > 0; --i) {
                lines.append(randomLine(rng, checksum, terminators[mode]));
                wire += lines.last().wire;
            }
            const int rowsBefore = window.rxModel->rowCount();
            window.deliveries.clear();
            for (int at = 0; at < wire.size();) {
                const int size = rng.bounded(1, 600);
                QVERIFY(pty.send(wire.mid(at, size)));
                at += size;
            }
            QTRY_COMPARE(window.rxModel->rowCount(), rowsBefore + lines.size());

            QStringList rows, routed;
            for (int row = rowsBefore; row < window.rxModel->rowCount(); ++row)
                rows.append(window.rxModel->cellText(row, window.rxModel->columnCount() - 1));
            for (const QString &text : window.routed(AnswerRouter::CalManAnswer))
                routed.append(text.trimmed());
            QStringList expectedRows, expectedRouted;
            for (const Line &line : lines) {
                expectedRows.append(line.row);
                if (line.routed)
                    expectedRouted.append(line.routedText);
            }
            QCOMPARE(rows, expectedRows);
            QCOMPARE(routed, expectedRouted);
            QCOMPARE(window.receiveBuffer, QByteArray());
        }
        window.close();
        pty.stop();
    }
};

QTEST_MAIN(TestReceiveFuzz)
#include "tst_receivefuzz.moc"

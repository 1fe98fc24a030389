// The link driver over a real pseudo-terminal: bytes on the wire, errors, notifications.
#include "link/czolterminaldriver.h"
#include "messagerecorder.h"
#include "ptypair.h"

#include <QCoreApplication>
#include <QTest>

#include <algorithm>

namespace {
// The longest text Write sends and the size of every read buffer here.
const int BufferSize = 4096;
const unsigned SerialMessage = 0x8016;
const int FileNotFound = 2;
const int AccessDenied = 5;
const int InvalidParameter = 87;
const int Timeout = 1460;

// A null window means no notifications; the port opens at 115200 baud with 8 data bits.
bool openPort(CZolTerminalDriver &driver, const PtyPair &pty, QObject *window = nullptr)
{
    driver.SetWindowHandle(window);
    return driver.ConnectRS232(pty.port(), 115200, 8, 0, 0, 0);
}
} // namespace

class TestCZolTerminalDriver : public QObject
{
    Q_OBJECT

private slots:
    void writesExactBytes_data();
    void writesExactBytes();
    void longTextIsCutTo4096Bytes();
    void emptyWritesSendNothing();
    void openErrors_data();
    void openErrors();
    void failedSetupClosesThePort();
    void emptyPortNameKeepsTheOpenLink();
    void stalledPeerTimesOutAndPurges();
    void notificationReachesGuiThreadAndReadGetsBytes();
    void burstArrivesWholeReadingOncePerNotification();
    void closeReturnsWhilePeerIsSilent();
};

void TestCZolTerminalDriver::writesExactBytes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("wire");

    // Mode selects the terminator Write appends: 0 CR LF, 1 LF CR, 2 LF, 3 CR; "bytes" appends it
    // too, and WriteRaw sends none.
    QTest::newRow("mode 0 CR LF") << 0 << "text" << ">S0 12.5" << QByteArray(">S0 12.5\r\n");
    QTest::newRow("mode 1 LF CR") << 1 << "text" << ">DON?" << QByteArray(">DON?\n\r");
    QTest::newRow("mode 2 LF") << 2 << "text" << ">DON?" << QByteArray(">DON?\n");
    QTest::newRow("mode 3 CR") << 3 << "text" << ">DON?" << QByteArray(">DON?\r");
    QTest::newRow("bytes with terminator") << 0 << "bytes" << ">S1?" << QByteArray(">S1?\r\n");
    QTest::newRow("raw without terminator") << 0 << "raw" << ">S1?" << QByteArray(">S1?");
    // Characters are narrowed to their low byte: U+20AC gives 0xAC, while é (0xE9) is already one
    // byte and stays as it is.
    QTest::newRow("euro sign narrowed") << 3 << "text" << QString(QChar(0x20AC)) + "1"
                                        << QByteArray("\xAC" "1\r");
    QTest::newRow("latin-1 kept") << 2 << "text" << QString(QChar(0xE9))
                                  << QByteArray("\xE9\n");
}

void TestCZolTerminalDriver::writesExactBytes()
{
    QFETCH(int, mode);
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QByteArray, wire);

    PtyPair pty;
    CZolTerminalDriver driver;
    QVERIFY(openPort(driver, pty));
    driver.SetTerminator(mode);
    // The row's "how" selects the Write overload; every overload must leave the last error at 0.
    if (how == "text")
        driver.Write(text);
    else if (how == "bytes")
        driver.Write(text.toLatin1());
    else
        driver.WriteRaw(text.toLatin1());
    QCOMPARE(driver.GetLastError(), 0);
    QCOMPARE(pty.receive(), wire);
}

void TestCZolTerminalDriver::longTextIsCutTo4096Bytes()
{
    PtyPair pty;
    CZolTerminalDriver driver;
    QVERIFY(openPort(driver, pty));
    QString text;
    for (int i = 0; i < 5000; ++i)
        text += QChar('a' + i % 26);

    driver.Write(text);
    QCOMPARE(driver.GetLastError(), 0);
    // Only the first 4096 characters arrive and no terminator follows them.
    QCOMPARE(pty.receive(), text.left(BufferSize).toLatin1());
}

void TestCZolTerminalDriver::emptyWritesSendNothing()
{
    PtyPair pty;
    CZolTerminalDriver driver;
    QVERIFY(openPort(driver, pty));
    driver.Write(QString());
    driver.Write(QByteArray());
    driver.WriteRaw(QByteArray());
    QCOMPARE(driver.GetLastError(), 0);
    // Empty writes of each kind send nothing at all, not even a terminator.
    QCOMPARE(pty.receive(), QByteArray());
}

void TestCZolTerminalDriver::openErrors_data()
{
    QTest::addColumn<bool>("missing");
    QTest::addColumn<int>("error");
    QTest::newRow("missing port") << true << FileNotFound;
    QTest::newRow("port in use") << false << AccessDenied;
}

void TestCZolTerminalDriver::openErrors()
{
    QFETCH(bool, missing);
    QFETCH(int, error);

    PtyPair pty;
    CZolTerminalDriver first;
    QVERIFY(openPort(first, pty));
    CZolTerminalDriver second;
    // A port name that does not exist gives FileNotFound; the port already held by first gives
    // AccessDenied.
    const QString port = missing ? QStringLiteral("/dev/no-such-serial-port") : pty.port();
    QVERIFY(!second.ConnectRS232(port, 9600, 8, 0, 0, 0));
    QCOMPARE(second.GetLastError(), error);
    QVERIFY(!second.IsConnected());
    QCOMPARE(second.GetComMessage(), 0u);
    // The failed open by second leaves the first link open.
    QVERIFY(first.IsConnected());
}

void TestCZolTerminalDriver::failedSetupClosesThePort()
{
    PtyPair pty;
    CZolTerminalDriver driver;
    // A baud rate of 12345 is rejected with InvalidParameter after the port was opened; the port
    // must be closed again, as next shows by opening it.
    QVERIFY(!driver.ConnectRS232(pty.port(), 12345, 8, 0, 0, 0));
    QCOMPARE(driver.GetLastError(), InvalidParameter);
    QVERIFY(!driver.IsConnected());

    CZolTerminalDriver next;
    QVERIFY(openPort(next, pty));
}

void TestCZolTerminalDriver::emptyPortNameKeepsTheOpenLink()
{
    PtyPair pty;
    CZolTerminalDriver driver;
    QVERIFY(openPort(driver, pty));
    // The empty port name fails without closing the link that is already open, which the later
    // write proves by still reaching the device.
    QVERIFY(!driver.ConnectRS232(QString(), 9600, 8, 0, 0, 0));
    QVERIFY(driver.IsConnected());
    driver.Write(QByteArray("x"));
    QCOMPARE(pty.receive(), QByteArray("x\n"));
}

// The device stops reading: the write gives up after its time-out and both queues are empty.
void TestCZolTerminalDriver::stalledPeerTimesOutAndPurges()
{
    PtyPair pty;
    MessageRecorder window;
    CZolTerminalDriver driver;
    QVERIFY(openPort(driver, pty, &window));
    // Unread input plus a notification makes sure the purge has something to clear on the read
    // side.
    pty.send("unread answer\n");
    QTRY_VERIFY(!window.messages.isEmpty());

    const QByteArray block(BufferSize, 'x');
    int error = 0;
    int blocks = 0;
    // 4096-byte blocks are written until one fails, with at most 1000 tries; blocks > 2 shows that
    // whole blocks went through before the stall.
    for (; blocks < 1000 && error == 0; ++blocks) {
        driver.WriteRaw(block);
        error = driver.GetLastError();
    }
    QCOMPARE(error, Timeout);
    QVERIFY(driver.IsConnected());
    // Only what had reached the device's own line buffer before the purge arrives.
    QVERIFY(blocks > 2);
    QVERIFY(pty.receive().size() <= BufferSize);
    char buffer[BufferSize];
    // The unread answer was purged too, so Read finds 0 bytes and reports no error.
    QCOMPARE(driver.Read(buffer, BufferSize), 0);
    QCOMPARE(driver.GetLastError(), 0);
}

void TestCZolTerminalDriver::notificationReachesGuiThreadAndReadGetsBytes()
{
    PtyPair pty;
    MessageRecorder window;
    CZolTerminalDriver driver;
    QVERIFY(openPort(driver, pty, &window));
    QCOMPARE(driver.GetComMessage(), SerialMessage);

    pty.send("S0:12.500\n");
    QTRY_VERIFY(!window.messages.isEmpty());
    const MessageRecorder::Message m = window.messages.first();
    QCOMPARE(m.message, SerialMessage);
    // A low word of 1 marks received data; the message must be handled on the application's main
    // thread.
    QCOMPARE(platform::loWord(m.wParam), 1u);
    QCOMPARE(m.lParam, qintptr(0));
    QCOMPARE(m.thread, QCoreApplication::instance()->thread());

    char buffer[BufferSize];
    // The 'z' fill shows that Read zeroes everything after the 10 bytes it returns.
    std::fill(buffer, buffer + BufferSize, 'z');
    QCOMPARE(driver.Read(buffer, BufferSize), 10);
    QCOMPARE(QByteArray(buffer, 10), QByteArray("S0:12.500\n"));
    QVERIFY(std::all_of(buffer + 10, buffer + BufferSize, [](char c) { return c == 0; }));
}

// The window reads at most 4096 bytes per notification; what stays behind must bring its
// own notification, or the end of a long answer would wait for the next one.
void TestCZolTerminalDriver::burstArrivesWholeReadingOncePerNotification()
{
    PtyPair pty;
    MessageRecorder window;
    CZolTerminalDriver driver;
    QVERIFY(openPort(driver, pty, &window));
    QByteArray burst;
    for (int i = 0; i < 10000; ++i)
        burst += char('0' + i % 10);
    pty.send(burst);

    QByteArray received;
    int handled = 0;
    // handled persists across QTRY retries, so each data notification leads to exactly one read of
    // up to 4096 bytes; 10000 bytes need at least three.
    QTRY_VERIFY([&] {
        for (; handled < window.messages.size(); ++handled) {
            if (platform::loWord(window.messages.at(handled).wParam) != 1)
                continue;
            char buffer[BufferSize];
            received.append(buffer, driver.Read(buffer, BufferSize));
        }
        return received.size() >= burst.size();
    }());
    QCOMPARE(received, burst);
}

void TestCZolTerminalDriver::closeReturnsWhilePeerIsSilent()
{
    PtyPair pty;
    MessageRecorder window;
    CZolTerminalDriver driver;
    QVERIFY(openPort(driver, pty, &window));
    // Disconnect returns at once, clears the error and the message, and frees the port so that the
    // same driver can open it again.
    QVERIFY(driver.Disconnect());
    QVERIFY(!driver.IsConnected());
    QCOMPARE(driver.GetLastError(), 0);
    QCOMPARE(driver.GetComMessage(), 0u);

    // The port is free again at once.
    QVERIFY(openPort(driver, pty, &window));
}

QTEST_GUILESS_MAIN(TestCZolTerminalDriver)
#include "tst_czolterminaldriver.moc"

// Set-up of the termios port: accepted and refused settings and what reaches the device.
#include "platform/serialport.h"
#include "ptypair.h"

#include <QTest>

#include <termios.h>

namespace {
// Error numbers the port returns; the tests compare them as plain ints.
const int InvalidParameter = 87;
const int AccessDenied = 5;
const int InvalidHandle = 6;

// Reads the termios settings the port's descriptor currently holds, so the checks see what setup
// actually wrote to the terminal.
termios settingsOf(const platform::SerialPort &port)
{
    termios tio{};
    ::tcgetattr(port.handle(), &tio);
    return tio;
}
} // namespace

class TestSerialPort : public QObject
{
    Q_OBJECT

private slots:
    void setup_data();
    void setup();
    void handshake_data();
    void handshake();
    void exclusiveOpen();
    void closedPortRefusesCalls();
};

void TestSerialPort::setup_data()
{
    // Parity is an index 0 to 4 and stop bits an index 0 to 2. error is the expected return of
    // setup(), and parityCheck says whether INPCK must end up set.
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<int>("parity");
    QTest::addColumn<int>("stopBits");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("parityCheck");

    // Parity index 0 is the only accepted one that leaves INPCK clear; every other accepted index
    // turns input parity checking on.
    QTest::newRow("9600 8N1") << 9600 << 8 << 0 << 0 << 0 << false;
    QTest::newRow("115200 7E2") << 115200 << 7 << 2 << 2 << 0 << true;
    QTest::newRow("odd") << 19200 << 8 << 1 << 0 << 0 << true;
    QTest::newRow("mark") << 57600 << 8 << 3 << 0 << 0 << true;
    QTest::newRow("space") << 921600 << 8 << 4 << 0 << 0 << true;
    // Stop index 1 is accepted only together with 5 data bits, and index 2 is refused with 5 data
    // bits, as the rows below show.
    QTest::newRow("5 bits 1.5 stop") << 1200 << 5 << 0 << 1 << 0 << false;
    // 12345 is not among the supported rates, so setup() returns InvalidParameter.
    QTest::newRow("unsupported baud") << 12345 << 8 << 0 << 0 << InvalidParameter << false;
    QTest::newRow("9 data bits") << 9600 << 9 << 0 << 0 << InvalidParameter << false;
    QTest::newRow("4 data bits") << 9600 << 4 << 0 << 0 << InvalidParameter << false;
    QTest::newRow("parity 5") << 9600 << 8 << 5 << 0 << InvalidParameter << false;
    QTest::newRow("8 bits 1.5 stop") << 9600 << 8 << 0 << 1 << InvalidParameter << false;
    QTest::newRow("5 bits 2 stop") << 9600 << 5 << 0 << 2 << InvalidParameter << false;
    QTest::newRow("stop index 3") << 9600 << 8 << 0 << 3 << InvalidParameter << false;
}

void TestSerialPort::setup()
{
    QFETCH(int, baud);
    QFETCH(int, dataBits);
    QFETCH(int, parity);
    QFETCH(int, stopBits);
    QFETCH(int, error);
    QFETCH(bool, parityCheck);

    PtyPair pty;
    platform::SerialPort port;
    QCOMPARE(port.open(pty.port()), 0);
    QCOMPARE(port.setup(baud, dataBits, parity, stopBits), error);
    // A refused setup is checked only for its return value; the termios state is not examined.
    if (error != 0)
        return;
    const termios tio = settingsOf(port);
    QCOMPARE(bool(tio.c_iflag & INPCK), parityCheck);
    // Maps each baud value of the accepted rows to its termios speed constant. Every accepted
    // row's rate appears here, so each one gets its speed checked.
    const std::pair<int, speed_t> speeds[] = {{1200, B1200}, {9600, B9600}, {19200, B19200},
                                              {57600, B57600}, {115200, B115200},
                                              {921600, B921600}};
    for (const auto &s : speeds) {
        if (s.first == baud)
            QCOMPARE(cfgetospeed(&tio), s.second);
    }
}

void TestSerialPort::handshake_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("rtsCts");
    QTest::addColumn<bool>("xonXoff");

    QTest::newRow("none") << 0 << 0 << false << false;
    QTest::newRow("hardware") << 1 << 0 << true << false;
    QTest::newRow("xon/xoff") << 2 << 0 << false << true;
    // Indexes outside 0 to 2, negative ones included, are refused.
    QTest::newRow("index 3") << 3 << InvalidParameter << false << false;
    QTest::newRow("index -1") << -1 << InvalidParameter << false << false;
}

void TestSerialPort::handshake()
{
    QFETCH(int, index);
    QFETCH(int, error);
    QFETCH(bool, rtsCts);
    QFETCH(bool, xonXoff);

    PtyPair pty;
    platform::SerialPort port;
    QCOMPARE(port.open(pty.port()), 0);
    // Start from the opposite so every flag must be set or cleared by the call.
    QCOMPARE(port.setupHandshaking(rtsCts ? 2 : 1), 0);
    QCOMPARE(port.setupHandshaking(index), error);
    if (error != 0)
        return;
    const termios tio = settingsOf(port);
    // Hardware handshaking shows as CRTSCTS in c_cflag; software handshaking shows as IXON and
    // IXOFF together in c_iflag.
    QCOMPARE(bool(tio.c_cflag & CRTSCTS), rtsCts);
    QCOMPARE(bool(tio.c_iflag & IXON), xonXoff);
    QCOMPARE(bool(tio.c_iflag & IXOFF), xonXoff);
}

void TestSerialPort::exclusiveOpen()
{
    PtyPair pty;
    platform::SerialPort first;
    platform::SerialPort second;
    QCOMPARE(first.open(pty.port()), 0);
    // While the first object holds the port, a second open fails with AccessDenied and leaves that
    // object closed.
    QCOMPARE(second.open(pty.port()), AccessDenied);
    QVERIFY(!second.isOpen());
    QCOMPARE(first.close(), 0);
    // Closing the first object releases the claim, so the same path opens again.
    QCOMPARE(second.open(pty.port()), 0);
    QCOMPARE(second.close(), 0);

    // The terminal itself must not stay exclusive: only root could open it again.
    const int fd = ::open(pty.port().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    QVERIFY(fd >= 0);
    int exclusive = -1;
    // TIOCGEXCL reports the terminal's exclusive flag. It is preset to -1 so the comparison passes
    // only if the ioctl wrote 0.
    QCOMPARE(::ioctl(fd, TIOCGEXCL, &exclusive), 0);
    ::close(fd);
    QCOMPARE(exclusive, 0);
}

void TestSerialPort::closedPortRefusesCalls()
{
    platform::SerialPort port;
    char buffer[4];
    // count starts at 1 so the test proves read() resets it to 0 even when refusing the call.
    int count = 1;
    QCOMPARE(port.read(buffer, sizeof buffer, count), InvalidHandle);
    QCOMPARE(count, 0);
    QCOMPARE(port.write("x", 1, count, 10), InvalidHandle);
    QCOMPARE(port.setup(9600, 8, 0, 0), InvalidHandle);
    QCOMPARE(port.purge(), InvalidHandle);
    // Closing a port that was never opened is not an error.
    QCOMPARE(port.close(), 0);
}

QTEST_GUILESS_MAIN(TestSerialPort)
#include "tst_serialport.moc"

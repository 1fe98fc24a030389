/*
 * Runs SimulatedDevice behind its two transports, SimulatorPty and SimulatorTcpServer, and behind
 * the standalone simulator program, and talks to each from outside as a client would. The pty is
 * opened in raw mode through its slave path and driven with plain read, write and poll. The server
 * and the program are reached with QTcpSocket on the local host. The device is configured before a
 * transport starts, and one table of terminator, checksum and address cases runs over both
 * transports. Each case checks the exact answer bytes and that nothing more follows.
 */
#include "support/simulateddevice.h"
#include "support/simulatorpty.h"
#include "support/simulatortcpserver.h"

#include <QHostAddress>
#include <QProcess>
#include <QTcpSocket>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Reads from fd until `size` bytes came or nothing more arrives within the wait.
QByteArray readBytes(int fd, int size, int waitMs = 5000)
{
    // A read may return up to 256 bytes, so the result can be longer than size. A timeout or a
    // failed read ends the loop with whatever came so far.
    QByteArray got;
    while (got.size() < size) {
        pollfd wait = {fd, POLLIN, 0};
        // Both a timeout (0) and a poll error end the wait.
        if (::poll(&wait, 1, waitMs) <= 0)
            break;
        char chunk[256];
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n <= 0)
            break;
        got.append(chunk, int(n));
    }
    return got;
}

int openRaw(const QString &path)
{
    // O_NOCTTY keeps the pty from becoming the test's controlling terminal.
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return fd;
    termios mode;
    tcgetattr(fd, &mode);
    // Raw mode turns off echo and CR/LF translation, so the exact terminator bytes pass through in
    // both directions.
    cfmakeraw(&mode);
    tcsetattr(fd, TCSANOW, &mode);
    return fd;
}

QByteArray readSocket(QTcpSocket &socket, int size)
{
    QByteArray got;
    // Data already buffered is read first, so a wait of up to 5 s happens only when nothing is
    // pending.
    while (got.size() < size && (socket.bytesAvailable() || socket.waitForReadyRead(5000)))
        got += socket.readAll();
    return got;
}

} // namespace

class TestSimulatorTransport : public QObject
{
    Q_OBJECT
private slots:
    void exchanges_data();
    // Both transports run the same rows from exchanges_data.
    void pty_data() { exchanges_data(); }
    void pty();
    void tcp_data() { exchanges_data(); }
    void tcp();
    void ptyServesAgainAfterReopen();
    void tcpKeepsConnectionsApart();
    void sendUnsolicited();
    void stopWhilePeerDoesNotRead();
    void program();
};

void TestSimulatorTransport::exchanges_data()
{
    QTest::addColumn<int>("terminator");
    QTest::addColumn<int>("checksum");
    QTest::addColumn<int>("address");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("answer");
    // The terminator mode decides both how commands are cut and how answers end.
    QTest::newRow("CR LF") << 0 << 0 << -1 << QByteArray(">S0?\r\n")
                           << QByteArray("S0:12.500\r\n");
    QTest::newRow("LF CR") << 1 << 0 << -1 << QByteArray(">S0?\n\r")
                           << QByteArray("S0:12.500\n\r");
    QTest::newRow("LF") << 2 << 0 << -1 << QByteArray(">S0?\n") << QByteArray("S0:12.500\n");
    QTest::newRow("CR") << 3 << 0 << -1 << QByteArray(">S0?\r") << QByteArray("S0:12.500\r");
    // ">S0? " sums to 0x120 and "S0:12.500 " to 0x203
    QTest::newRow("2-byte") << 0 << 1 << -1 << QByteArray(">S0? 0120\r\n")
                            << QByteArray("S0:12.500 0203\r\n");
    // ">S0? " XORs to 0x42, "S0:12.500 " to 0x61; "#7 >S0? " to 0x76, "#7 >S0:12.500 " to 0x6B
    QTest::newRow("xor") << 2 << 2 << -1 << QByteArray(">S0? 42\n") << QByteArray("S0:12.500 61\n");
    QTest::newRow("addressed xor") << 0 << 2 << 7 << QByteArray("#7 >S0? 76\r\n")
                                   << QByteArray("#7 >S0:12.500 6B\r\n");
    // Two commands in one write must both be answered, in order.
    QTest::newRow("two in one write") << 0 << 0 << -1 << QByteArray(">S0 3\r\n>S0?\r\n")
                                      << QByteArray("E0\r\nS0:3.000\r\n");
}

void TestSimulatorTransport::pty()
{
    QFETCH(int, terminator);
    QFETCH(int, checksum);
    QFETCH(int, address);
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, answer);
    SimulatedDevice device;
    device.setTerminatorMode(terminator);
    device.setChecksumType(checksum);
    device.setAddress(address);
    // All settings are made before the transport starts.
    SimulatorPty pty(device);
    QVERIFY2(pty.start(), qPrintable(pty.errorString()));

    const int fd = openRaw(pty.slavePath());
    QVERIFY(fd >= 0);
    // write returns the number of bytes written, so a short write also fails the test.
    QCOMPARE(::write(fd, command.constData(), size_t(command.size())), ssize_t(command.size()));
    QCOMPARE(readBytes(fd, answer.size()), answer);
    QCOMPARE(readBytes(fd, 1, 50), QByteArray()); // nothing more
    ::close(fd);
}

void TestSimulatorTransport::tcp()
{
    QFETCH(int, terminator);
    QFETCH(int, checksum);
    QFETCH(int, address);
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, answer);
    SimulatedDevice device;
    device.setTerminatorMode(terminator);
    device.setChecksumType(checksum);
    device.setAddress(address);
    SimulatorTcpServer server(device);
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    // The server must report the port it listens on before a client can connect.
    QVERIFY(server.port() != 0);

    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server.port());
    QVERIFY(socket.waitForConnected(5000));
    socket.write(command);
    QVERIFY(socket.waitForBytesWritten(5000));
    QCOMPARE(readSocket(socket, answer.size()), answer);
    QVERIFY(!socket.waitForReadyRead(50)); // nothing more
}

// The program closes and opens the port again between connections.
void TestSimulatorTransport::ptyServesAgainAfterReopen()
{
    SimulatedDevice device;
    SimulatorPty pty(device);
    QVERIFY(pty.start());
    // The second round passes only if the pty still answers after its slave side was closed once.
    for (int round = 0; round < 2; ++round) {
        const int fd = openRaw(pty.slavePath());
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, ">DON?\r\n", 7), ssize_t(7));
        QCOMPARE(readBytes(fd, 7), QByteArray("DON:0\r\n"));
        ::close(fd);
    }
}

// A line split across two connections' writes must not mix: each has its own buffer.
void TestSimulatorTransport::tcpKeepsConnectionsApart()
{
    SimulatedDevice device;
    SimulatorTcpServer server(device);
    QVERIFY(server.start());
    QTcpSocket first, second;
    first.connectToHost(QHostAddress::LocalHost, server.port());
    second.connectToHost(QHostAddress::LocalHost, server.port());
    QVERIFY(first.waitForConnected(5000) && second.waitForConnected(5000));
    // Waiting here makes sure the half line reaches the server before the other connection sends
    // its full line.
    first.write(">S");
    QVERIFY(first.waitForBytesWritten(5000));
    second.write(">M1?\r\n");
    QCOMPARE(readSocket(second, 10), QByteArray("M1:0.998\r\n"));
    // The rest completes this connection's own buffered '>S' into '>S1?'.
    first.write("1?\r\n");
    QCOMPARE(readSocket(first, 10), QByteArray("S1:1.000\r\n"));
}

void TestSimulatorTransport::sendUnsolicited()
{
    SimulatedDevice device;
    SimulatorPty pty(device);
    SimulatorTcpServer server(device);
    // send() fails on both transports before start().
    QVERIFY(!pty.send("x") && !server.send("x"));
    QVERIFY(pty.start() && server.start());

    const int fd = openRaw(pty.slavePath());
    QVERIFY(fd >= 0);
    // send() writes the bytes as given and adds no terminator.
    QVERIFY(pty.send("S0:1\n\rS1"));
    QCOMPARE(readBytes(fd, 8), QByteArray("S0:1\n\rS1"));
    ::close(fd);

    QCOMPARE(server.send("x"), false); // nobody connected
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server.port());
    QVERIFY(socket.waitForConnected(5000));
    // QTRY_COMPARE runs the event loop until the server has taken the connection, so the count
    // includes it.
    QTRY_COMPARE(server.connectionCount(), 1);
    // 600 bytes must arrive whole, possibly over several reads.
    QVERIFY(server.send(QByteArray(600, 'C')));
    QCOMPARE(readSocket(socket, 600), QByteArray(600, 'C'));
    socket.disconnectFromHost();
    // The count drops back once the server has processed the disconnect.
    QTRY_COMPARE(server.connectionCount(), 0);
}

// Shutting down must not hang on a peer that sends but never reads the answers.
void TestSimulatorTransport::stopWhilePeerDoesNotRead()
{
    SimulatedDevice device;
    auto pty = std::make_unique<SimulatorPty>(device);
    QVERIFY(pty->start());
    const int fd = openRaw(pty->slavePath());
    QVERIFY(fd >= 0);
    // Non-blocking writes let the loop notice when the pty is full instead of blocking the test.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    // 20000 queries of 6 bytes make 120000 bytes. Each query draws an 11-byte answer that nobody
    // reads.
    const QByteArray queries = QByteArray(">S0?\r\n").repeated(20000);
    int sent = 0;
    // The loop gives up after 20 failed writes in a row, 10 ms apart, so after about 200 ms
    // without progress.
    for (int idle = 0; idle < 20 && sent < queries.size();) {
        const ssize_t n = ::write(fd, queries.constData() + sent, size_t(queries.size() - sent));
        if (n > 0) {
            sent += int(n);
            idle = 0;
        } else {
            ++idle;
            ::poll(nullptr, 0, 10);
        }
    }
    QVERIFY(sent < queries.size()); // the simulator is stuck writing its answers
    // stop() has to return even though the simulator is blocked writing answers.
    pty->stop();
    ::close(fd);
}

void TestSimulatorTransport::program()
{
    QProcess process;
    // DEVICE_SIMULATOR names the program to run. With '--tcp 0' the port is not fixed, so the
    // program prints the one it listens on.
    process.start(DEVICE_SIMULATOR, {"--tcp", "0", "--terminator", "3", "--address", "5"});
    QVERIFY(process.waitForStarted(5000));
    QVERIFY(process.waitForReadyRead(5000));
    const QList<QByteArray> words = process.readLine().trimmed().split(' ');
    QCOMPARE(words.size(), 3);
    QCOMPARE(words.at(0), QByteArray("tcp"));
    QCOMPARE(words.at(1), QByteArray("127.0.0.1"));

    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(words.at(2).toUInt()));
    QVERIFY(socket.waitForConnected(5000));
    // Terminator mode 3 is CR, and the address 5 prefixes each command and each answer.
    socket.write("#5 >S1 2.5\r#5 >S1?\r");
    QCOMPARE(readSocket(socket, 19), QByteArray("#5 E0\r#5 >S1:2.500\r"));

    // terminate() sends a termination request. The program has to handle it and exit with code 0
    // rather than be killed by it.
    process.terminate();
    QVERIFY(process.waitForFinished(5000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestSimulatorTransport)
#include "tst_simulatortransport.moc"

// The LAN link against the simulated supply on loopback, and against a plain loopback peer
// where the test must close or stall the other end; the transport, and the link driver as
// the window uses it.
#include "link/cethernetmfc.h"
#include "link/czolterminaldriver.h"
#include "platform/socketerror.h"
#include "platform/windowmessage.h"
#include "support/simulateddevice.h"
#include "support/simulatortcpserver.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <functional>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using platform::WindowMessageEvent;

namespace {
// Socket error codes and event bits as the program reports them.
constexpr int wouldBlock = 10035;
constexpr int addressNotAvailable = 10049;
constexpr int connectionReset = 10054;
constexpr int timedOut = 10060;
constexpr int connectionRefused = 10061;
constexpr int hostNotFound = 11001;
constexpr quintptr readEvent = 0x01;
constexpr quintptr closeEvent = 0x20;

// Both the window's filter and the message tests compare against this value, so the window and the
// link must register the same name to agree on the LAN notification number.
unsigned lanMessage()
{
    return platform::registerWindowMessage("CTcpipWnd_DefaultComMsg");
}

// Stands in for the main window: records the LAN notifications and, like the window,
// reads up to 4096 bytes on each read notification when asked to.
class Window : public QObject
{
public:
    // Set by init() to call lan.Read and replaced by connectDriver() and
    // connectDriverToSimulator() so that reads go through the driver.
    std::function<int(char *buffer, int size)> read; // returns the byte count
    // Off by default, so tests that read by hand see the notification without the window taking
    // the data first.
    bool readOnNotify = false;
    QList<quintptr> events;
    QByteArray received;
    int reads = 0;

    int count(quintptr event) const { return int(events.count(event)); }

protected:
    // Other window messages are refused with false, so events holds only LAN notifications; the
    // wParam is recorded so tests can count read and close events separately.
    bool event(QEvent *e) override
    {
        if (e->type() != WindowMessageEvent::eventType())
            return QObject::event(e);
        auto *m = static_cast<WindowMessageEvent *>(e);
        if (m->message != lanMessage())
            return false;
        events << m->wParam;
        if (readOnNotify && m->wParam == readEvent) {
            // 4096 bytes per notification, so an answer longer than that needs several
            // notifications before it arrives whole.
            char buffer[4096];
            received.append(buffer, read(buffer, sizeof buffer));
            ++reads;
        }
        return true;
    }
};

// A port on 127.0.0.1 that is bound but does not listen: a connect to it is refused.
class ClosedPort
{
public:
    // Binding to port 0 lets the system pick a free loopback port, which getsockname reads back;
    // the socket never listens, so a connect to it is refused, and it keeps the port taken until
    // the destructor closes it.
    ClosedPort()
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof a;
        ::bind(fd_, reinterpret_cast<sockaddr *>(&a), sizeof a);
        ::getsockname(fd_, reinterpret_cast<sockaddr *>(&a), &length);
        port_ = ntohs(a.sin_port);
    }
    ~ClosedPort() { ::close(fd_); }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// Byte i is (offset + i) % 251, so a block started at offset accepted % 251 continues the stream:
// after one 4096-byte block, 4096 % 251 = 80, and the next block starts with 80, matching
// pattern(8192)[4096].
QByteArray pattern(int size, int offset = 0)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((offset + i) % 251);
    return bytes;
}
} // namespace

// The simulator is started once for the whole case, while each test gets a fresh listening server
// from init() and a closed link, driver and window from cleanup().
class TestEthernetMFC : public QObject
{
    Q_OBJECT

    SimulatedDevice device;
    // Members are built in declaration order, so device exists before the simulator is given it.
    SimulatorTcpServer simulator{device};
    QTcpServer server;
    CEthernetMFC lan;
    CZolTerminalDriver driver;
    Window window;
    // The server-side end of the link's connection; acceptPeer detaches it from the server so that
    // only this pointer deletes it.
    std::unique_ptr<QTcpSocket> peer;

    // Connects to the loopback server and opens the link with the default message.
    bool connectAndOpen()
    {
        // Connect returns 0 or a socket error code; Open with a zero message picks the default,
        // which connectBindsChosenLocalEnd checks equals lanMessage(); the && chain skips the
        // accept when either call fails.
        return lan.Connect("127.0.0.1", "", server.serverPort(), 0) == 0
               && lan.Open(&window, 0, 0) == 0 && acceptPeer();
    }

    bool acceptPeer()
    {
        // Fails after 2 s with no incoming connection.
        if (!server.waitForNewConnection(2000))
            return false;
        peer.reset(server.nextPendingConnection());
        peer->setParent(nullptr);
        return true;
    }

    // The driver connected to the loopback server, the window reading through it.
    bool connectDriver()
    {
        window.read = [this](char *buffer, int size) { return driver.Read(buffer, size); };
        driver.SetWindowHandle(&window);
        // ConnectLAN returning true is not enough: the last error must also be 0; the second
        // argument binds the local end to loopback.
        return driver.ConnectLAN("127.0.0.1", "127.0.0.1", server.serverPort(), 0)
               && driver.GetLastError() == 0 && acceptPeer();
    }

    // The driver connected to the simulated supply, the window reading through it.
    bool connectDriverToSimulator()
    {
        window.read = [this](char *buffer, int size) { return driver.Read(buffer, size); };
        driver.SetWindowHandle(&window);
        // No acceptPeer here, since the simulator accepts the connection itself.
        return driver.ConnectLAN("127.0.0.1", "", simulator.port(), 0) && driver.GetLastError() == 0;
    }

private slots:
    void initTestCase()
    {
        device.setTerminatorMode(2);
        QVERIFY2(simulator.start(), qPrintable(simulator.errorString()));
    }

    void init()
    {
        // Port 0 makes the system choose a free port, read back with serverPort().
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        // Default read path for the window: the byte count comes from the out parameter, and the
        // returned error is ignored.
        window.read = [this](char *buffer, int size) {
            int count = 0;
            lan.Read(buffer, size, count);
            return count;
        };
    }

    // Link and driver are closed before the peer and server go; the timeouts are reset because
    // connectGivesUpAfterTimeOut and blockedWriteReportsErrorInsteadOfDroppingBytes shorten them.
    void cleanup()
    {
        lan.CloseConnection();
        driver.Disconnect();
        peer.reset();
        server.close();
        window.events.clear();
        window.received.clear();
        window.reads = 0;
        window.readOnNotify = false;
        lan.setConnectTimeout(CEthernetMFC::defaultConnectTimeoutMs);
        lan.setWriteDeadline(CEthernetMFC::defaultWriteDeadlineMs);
    }

    void connectBindsChosenLocalEnd_data()
    {
        QTest::addColumn<QString>("localAddress");
        QTest::addColumn<bool>("choosePort");
        QTest::newRow("any address, system port") << QString() << false;
        QTest::newRow("loopback, system port") << QStringLiteral("127.0.0.1") << false;
        QTest::newRow("loopback, chosen port") << QStringLiteral("127.0.0.1") << true;
    }

    void connectBindsChosenLocalEnd()
    {
        QFETCH(QString, localAddress);
        QFETCH(bool, choosePort);
        int localPort = 0;
        if (choosePort) {
            // The probe finds a free loopback port and releases it at the end of this block, so
            // the link can bind it as its local end.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            localPort = probe.serverPort();
        }
        QCOMPARE(lan.Connect("127.0.0.1", localAddress, server.serverPort(), localPort), 0);
        QVERIFY(acceptPeer());
        // The server sees the link's local end as its peer, so a chosen local port must show up as
        // peerPort.
        QCOMPARE(peer->peerAddress(), QHostAddress(QHostAddress::LocalHost));
        if (choosePort)
            QCOMPARE(int(peer->peerPort()), localPort);
        QCOMPARE(lan.Open(&window, 0, 0), 0);
        QCOMPARE(lan.notifyMessage(), lanMessage());
    }

    void connectFailureGivesSocketError_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("localAddress");
        QTest::addColumn<bool>("closedPort");
        QTest::addColumn<int>("error");
        QTest::newRow("local address not on this machine")
            << "127.0.0.1" << "192.0.2.1" << false << addressNotAvailable;
        QTest::newRow("local address not an address")
            << "127.0.0.1" << "local" << false << addressNotAvailable;
        QTest::newRow("nothing listens") << "127.0.0.1" << "" << true << connectionRefused;
        QTest::newRow("empty host") << "" << "" << false << hostNotFound;
    }

    void connectFailureGivesSocketError()
    {
        QFETCH(QString, host);
        QFETCH(QString, localAddress);
        QFETCH(bool, closedPort);
        QFETCH(int, error);
        // Created for every row, but its port is used only by the "nothing listens" row.
        ClosedPort closed;
        const int port = closedPort ? closed.port() : server.serverPort();
        QCOMPARE(lan.Connect(host, localAddress, port, 0), error);
        // Open failing after a failed Connect shows that the failed connect left no socket open.
        QVERIFY(lan.Open(&window, 0, 0) != 0); // nothing stayed open
    }

    // A listener whose accept queue is full drops further connection requests: without a
    // time-out the connect would wait for minutes.
    void connectGivesUpAfterTimeOut()
    {
        server.setMaxPendingConnections(1);
        server.pauseAccepting();
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        QVERIFY(::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0);
        // With a backlog of 0 and no accept ever called, the queue fills after a few connections,
        // and later connection requests get no answer.
        QVERIFY(::listen(fd, 0) == 0);
        socklen_t length = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &length);
        const int port = ntohs(a.sin_port);

        std::vector<std::unique_ptr<CEthernetMFC>> queued;
        lan.setConnectTimeout(200);
        int result = 0;
        // Each link that connects keeps its place in the queue while it stays in queued; the loop
        // stops at the first non-zero result, which must be the 200 ms time-out rather than a
        // refusal.
        for (int i = 0; i < 8 && result == 0; ++i) {
            queued.push_back(std::make_unique<CEthernetMFC>());
            queued.back()->setConnectTimeout(200);
            result = queued.back()->Connect("127.0.0.1", "", port, 0);
        }
        ::close(fd);
        QCOMPARE(result, timedOut);
    }

    void readWithNothingPendingGivesNoData()
    {
        QVERIFY(connectAndOpen());
        QByteArray buffer(4096, 'x');
        int count = -1;
        // The 'x' fill shows that Read clears the whole buffer even when it returns wouldBlock
        // with a count of 0.
        QCOMPARE(lan.Read(buffer.data(), buffer.size(), count), wouldBlock);
        QCOMPARE(count, 0);
        QCOMPARE(buffer, QByteArray(4096, '\0'));
    }

    // Unread data is announced once; the read re-arms the notification.
    void readNotificationWaitsForTheRead()
    {
        QVERIFY(connectAndOpen());
        peer->write(">DON?\n");
        QVERIFY(peer->waitForBytesWritten(1000));
        QTRY_COMPARE(window.count(readEvent), 1);
        // 350 ms with the data still unread must bring no second notification.
        QTest::qWait(350);
        QCOMPARE(window.count(readEvent), 1);

        char buffer[4096];
        int count = 0;
        QCOMPARE(lan.Read(buffer, sizeof buffer, count), 0);
        QCOMPARE(QByteArray(buffer, count), QByteArray(">DON?\n"));
        // Data arriving after the read must bring a new notification, raising the count to 2.
        peer->write("DON:1\n");
        QVERIFY(peer->waitForBytesWritten(1000));
        QTRY_COMPARE(window.count(readEvent), 2);
    }

    void burstArrivesWholeAcrossReads()
    {
        const QString value(10000, QLatin1Char('7'));
        // The answer is "LONG:" + 10000 digits + "\n" = 10006 bytes, which takes 4096 + 4096 +
        // 1814, so at least three window reads.
        device.setValue("LONG", value);
        QVERIFY(connectDriverToSimulator());
        window.readOnNotify = true;
        driver.Write(QStringLiteral(">LONG?"));
        QCOMPARE(driver.GetLastError(), 0);
        const QByteArray answer = "LONG:" + value.toLatin1() + "\n";
        // Waiting on the size first keeps a partly arrived answer from being compared.
        QTRY_COMPARE(window.received.size(), answer.size());
        QCOMPARE(window.received, answer);
        QVERIFY(window.reads >= 3);
    }

    void peerCloseNotifiesAndNextWriteFails()
    {
        QVERIFY(connectAndOpen());
        peer->close();
        QTRY_COMPARE(window.count(closeEvent), 1);
        const QByteArray line(">DON?\n");
        for (int i = 0; i < 2; ++i) {
            // The error is cleared before each write, so connectionReset must come from that
            // write, and the second pass shows the link stays failed.
            platform::setLastSocketError(0);
            QCOMPARE(lan.Write(line.constData(), line.size()), -1);
            QCOMPARE(platform::lastSocketError(), connectionReset);
        }
        // The failed writes must not post a second close notification.
        QTest::qWait(200);
        QCOMPARE(window.count(closeEvent), 1);
    }

    // A peer that stops reading: writes go on whole until the buffers are full, then one
    // reports an error within the deadline; no byte of an accepted write is lost.
    void blockedWriteReportsErrorInsteadOfDroppingBytes()
    {
        QVERIFY(connectAndOpen());
        // A 20 ms write deadline makes the write into full buffers fail quickly.
        lan.setWriteDeadline(20);
        qint64 accepted = 0;
        int result = 0;
        // The 512 MiB cap ends the loop even if writes never block.
        while (result == 0 && accepted < 512 * 1024 * 1024) {
            const QByteArray block = pattern(4096, int(accepted % 251));
            platform::setLastSocketError(0);
            result = lan.Write(block.constData(), block.size());
            // Only writes that returned 0 count as accepted.
            if (result == 0)
                accepted += block.size();
        }
        QCOMPARE(result, -1);
        QCOMPARE(platform::lastSocketError(), timedOut);

        QByteArray arrived;
        // Reads until every accepted byte has come or the peer is silent for 1 s.
        while (arrived.size() < accepted && peer->waitForReadyRead(1000))
            arrived += peer->readAll();
        // More than accepted may arrive, so only the first accepted bytes are checked against the
        // pattern.
        QVERIFY(arrived.size() >= accepted);
        QCOMPARE(arrived.left(int(accepted)), pattern(int(accepted)));
    }

    void writeReachesPeer()
    {
        QVERIFY(connectAndOpen());
        const QByteArray line(">S0 12.5\n");
        QCOMPARE(lan.Write(line.constData(), line.size()), 0);
        QVERIFY(peer->waitForReadyRead(1000));
        QCOMPARE(peer->readAll(), line);
    }

    void disconnectEndsListenerWithinASecond()
    {
        QVERIFY(connectDriverToSimulator());
        // Any notification shows the listener is running before the time is taken.
        QTRY_VERIFY(!window.events.isEmpty()); // the listener runs
        QElapsedTimer clock;
        clock.start();
        QVERIFY(driver.Disconnect());
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY(!driver.IsConnected());
        QCOMPARE(driver.GetSocketMessage(), 0u);
        // Notifications posted before the listener stopped may still wait in the queue.
        QCoreApplication::sendPostedEvents();
        window.events.clear();
        QTest::qWait(200);
        QVERIFY(window.events.isEmpty());
    }

    void driverCommandAndAnswer()
    {
        // Lines from earlier tests are taken off, so the last comparison sees only this command.
        device.takeReceivedLines();
        QVERIFY(connectDriverToSimulator());
        QCOMPARE(driver.GetSocketMessage(), lanMessage());
        window.readOnNotify = true;
        driver.Write(QStringLiteral(">DON?"));
        QCOMPARE(driver.GetLastError(), 0);
        QTRY_COMPARE(window.received, QByteArray("DON:0\n"));
        // The device records the command line without its terminator.
        QCOMPARE(device.takeReceivedLines(), QList<QByteArray>{">DON?"});
    }

    void driverReportsNothingPendingAsNoError()
    {
        QVERIFY(connectDriver());
        char buffer[4096];
        // Unlike lan.Read, the driver reports nothing pending as 0 bytes with no error; asking for
        // the error a second time still gives 0.
        QCOMPARE(driver.Read(buffer, sizeof buffer), 0);
        QCOMPARE(driver.GetLastError(), 0);
        QCOMPARE(driver.GetLastError(), 0);
    }

    void driverFailedConnectLeavesLinkClosed()
    {
        ClosedPort closed;
        driver.SetWindowHandle(&window);
        // A refused connect returns false, keeps the refusal code, and leaves no socket message.
        QVERIFY(!driver.ConnectLAN("127.0.0.1", "", closed.port(), 0));
        QCOMPARE(driver.GetLastError(), connectionRefused);
        QVERIFY(!driver.IsConnected());
        QCOMPARE(driver.GetSocketMessage(), 0u);
    }

    // The window learns of a closed connection from the error of its next write.
    void driverWriteAfterPeerCloseReportsError()
    {
        QVERIFY(connectDriver());
        peer->close();
        QTRY_COMPARE(window.count(closeEvent), 1);
        driver.Write(QStringLiteral(">DON?"));
        // The write carries the error, but the driver stays connected until Disconnect is called.
        QCOMPARE(driver.GetLastError(), connectionReset);
        QVERIFY(driver.IsConnected());
        QVERIFY(driver.Disconnect());
        QVERIFY(!driver.IsConnected());
        QCOMPARE(driver.GetSocketMessage(), 0u);
    }
};

QTEST_GUILESS_MAIN(TestEthernetMFC)
#include "tst_cethernetmfc.moc"

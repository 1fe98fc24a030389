/*
 * Drives CZolTerminalDriver's PROFIBUS connection against a simulated master board and checks
 * connect, logging, reads of slave inputs and reconnect. Before each test init installs a new
 * SimProfibusMaster with setProfibusMaster, makes a new driver, and points driver and DriverWindow
 * at each other, so each input message posted by the link makes the window read through the
 * driver. cleanup disconnects and deletes the driver, drops messages still queued for the window,
 * then uninstalls and deletes the simulator. The suite runs in a temporary current folder, where
 * the log file is written.
 */
#include "link/czolterminaldriver.h"
#include "linksim/fastprofibusintervals.h"
#include "linksim/simprofibusmaster.h"
#include "platform/windowmessage.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace platform;

namespace {

// Reads through the driver on every PROFIBUS input message.
class DriverWindow : public QObject
{
public:
    CZolTerminalDriver *driver = nullptr;
    QByteArray lastRead;

    // Events other than window messages go to the base class; every window message is consumed,
    // but only the input message with low word 1 triggers a read, whose return value sets the
    // length of lastRead.
    bool event(QEvent *event) override
    {
        if (event->type() != WindowMessageEvent::eventType())
            return QObject::event(event);
        auto *message = static_cast<WindowMessageEvent *>(event);
        if (message->message == 0x801C && loWord(message->wParam) == 1) {
            char buffer[4096];
            lastRead = QByteArray(buffer, driver->Read(buffer, sizeof buffer));
        }
        return true;
    }
};

} // namespace

// The PROFIBUS link as the window drives it. Runs in a temporary folder, where the link
// writes its log.
class TestCInterfaceProfibus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void connectExchangesAndReads();
    void missingBoardFailsConnect();
    void reconnectAfterDisconnect();

private:
    QTemporaryDir workDir;
    QString previousDir;
    std::unique_ptr<SimProfibusMaster> sim;
    std::unique_ptr<CZolTerminalDriver> driver;
    DriverWindow window;
};

void TestCInterfaceProfibus::initTestCase()
{
    previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workDir.path()));
    // The fast intervals are set once, statically, for every test of the suite.
    CProfibusMFC::SetIntervals(fastProfibusIntervals());
}

void TestCInterfaceProfibus::cleanupTestCase()
{
    QDir::setCurrent(previousDir);
}

void TestCInterfaceProfibus::init()
{
    sim = std::make_unique<SimProfibusMaster>(0);
    setProfibusMaster(sim.get());
    driver = std::make_unique<CZolTerminalDriver>();
    window.driver = driver.get();
    window.lastRead.clear();
    driver->SetWindowHandle(&window);
}

void TestCInterfaceProfibus::cleanup()
{
    driver->Disconnect();
    driver.reset();
    // Messages still posted by the closed link are dropped here, because window.driver still
    // points at the deleted driver and the handler would read through it.
    QCoreApplication::removePostedEvents(&window);
    setProfibusMaster(nullptr);
    sim.reset();
}

void TestCInterfaceProfibus::connectExchangesAndReads()
{
    driver->SetWriteLogFile(true);
    QVERIFY(driver->ConnectProfibus(0, 2, 7, 11));
    QCOMPARE(driver->GetLastError(), 0);
    QFile log(QStringLiteral("ProfibusMFC.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    // A last argument of 11 is logged as 45.45 kBaud.
    QVERIFY(log.readAll().contains("[ MAIN] BAUDRATE: 45.45 kBaud\n"));

    const QByteArray inputs = QByteArray::fromHex("0102030405060708090A0B0C0D0E0F10");
    sim->setSlaveInputs(inputs);
    // The driver hands on the 16 input bytes followed by a newline.
    QTRY_COMPARE(window.lastRead, inputs + '\n');

    driver->WriteRaw("ignored");
    QCOMPARE(driver->GetLastError(), 0);
}

void TestCInterfaceProfibus::missingBoardFailsConnect()
{
    QVERIFY(!driver->ConnectProfibus(3, 2, 7, 6));
    QVERIFY(!driver->IsConnected());
    // Only board 0 is simulated, so board 3 is missing and the connect fails with error 20.
    QCOMPARE(driver->GetLastError(), 20);
}

void TestCInterfaceProfibus::reconnectAfterDisconnect()
{
    QVERIFY(driver->ConnectProfibus(0, 2, 7, 6));
    QVERIFY(driver->Disconnect());
    QVERIFY(!driver->IsConnected());
    QCOMPARE(sim->openDevices(), 0);
    QVERIFY(driver->ConnectProfibus(0, 2, 7, 6));
    CProfibusMFC::SetOutputImage(QByteArray(16, '\x5A'));
    QTRY_COMPARE(sim->slaveOutputs(), QByteArray(16, '\x5A'));
}

QTEST_GUILESS_MAIN(TestCInterfaceProfibus)
#include "tst_cinterface_profibus.moc"

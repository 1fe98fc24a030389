/*
 * Drives the terminal driver's USB link against a fake FTDI API, the way the window uses it. init
 * installs a fresh fake with one converter and makes a new driver. It points that driver at a
 * DriverWindow, which reads from the driver whenever the driver notifies it with a window message.
 * cleanup disconnects and destroys the driver before it uninstalls and destroys the fake, so the
 * driver's teardown still runs against the fake.
 */
#include "link/czolterminaldriver.h"
#include "linksim/fakeftdi.h"
#include "platform/windowmessage.h"

#include <QtTest>

using namespace platform;

namespace {

// Reads through the driver on every USB message, as the window's receive handler does.
class DriverWindow : public QObject
{
public:
    CZolTerminalDriver *driver = nullptr;
    QVector<int> reads;
    QByteArray data;

    // Only message 0x8018 with low word 1 in wParam triggers a read. Other window messages are
    // swallowed, and all other events go to QObject.
    bool event(QEvent *event) override
    {
        if (event->type() != WindowMessageEvent::eventType())
            return QObject::event(event);
        auto *message = static_cast<WindowMessageEvent *>(event);
        if (message->message == 0x8018 && loWord(message->wParam) == 1) {
            char buffer[4096];
            // At most 4096 bytes per read. Each count is logged in reads, so tests can see how a
            // burst was split.
            const int count = driver->Read(buffer, sizeof buffer);
            reads << count;
            data.append(buffer, count);
        }
        return true;
    }
};

} // namespace

// The USB link as the window drives it: connect, notifications, reads, writes, close.
class TestCInterfaceUsb : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void connectSetsUpConverter();
    void failedStepClosesConverter_data();
    void failedStepClosesConverter();
    void receivedBytesReachWindow();
    void writeErrorPurgesConverter();
    void disconnectClosesConverter();
    void driverInstalledFollowsLibrary();

private:
    std::unique_ptr<FakeFtdi> fake;
    std::unique_ptr<CZolTerminalDriver> driver;
    DriverWindow window;
};

// The window member lives across tests, so its driver pointer and logs are reset here. The
// converter is named FT232R USB UART and has the serial A50285BI.
void TestCInterfaceUsb::init()
{
    fake = std::make_unique<FakeFtdi>();
    fake->addConverter("FT232R USB UART", "A50285BI");
    setFtdiApi(fake.get());
    driver = std::make_unique<CZolTerminalDriver>();
    window.driver = driver.get();
    window.reads.clear();
    window.data.clear();
    driver->SetWindowHandle(&window);
}

void TestCInterfaceUsb::cleanup()
{
    // Disconnect first, while the fake is still installed; then the driver goes before the API is
    // cleared.
    driver->Disconnect();
    driver.reset();
    setFtdiApi(nullptr);
    fake.reset();
}

void TestCInterfaceUsb::connectSetsUpConverter()
{
    // The name may carry the serial in parentheses; receivedBytesReachWindow connects by serial
    // alone.
    QVERIFY(driver->ConnectUSB("FT232R USB UART (A50285BI)", 115200));
    QVERIFY(driver->IsConnected());
    QCOMPARE(driver->GetLastError(), 0);
    // The converter was opened and set to the requested rate, with 8 data bits and 0 for stop
    // bits, parity and flow.
    const FakeFtdi::Converter converter = fake->converter("A50285BI");
    QVERIFY(converter.handle != 0);
    QCOMPARE(converter.baudRate, 115200u);
    QCOMPARE(int(converter.bits), 8);
    QCOMPARE(int(converter.stopBits), 0);
    QCOMPARE(int(converter.parity), 0);
    QCOMPARE(int(converter.flow), 0);
}

void TestCInterfaceUsb::failedStepClosesConverter_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QByteArray>("failingCall");
    QTest::addColumn<int>("error");
    // An unknown converter fails with 2 before any setup call. In the other rows the named call
    // returns the status, GetLastError reports it, and the converter ends up closed.
    QTest::newRow("unknown converter") << "Other (ZZZ)" << QByteArray() << 2;
    QTest::newRow("baud rate") << "A50285BI" << QByteArray("setBaudRate") << 7;
    QTest::newRow("flow control") << "A50285BI" << QByteArray("setFlowControl") << 4;
    QTest::newRow("data format") << "A50285BI" << QByteArray("setDataCharacteristics") << 4;
}

void TestCInterfaceUsb::failedStepClosesConverter()
{
    QFETCH(QString, device);
    QFETCH(QByteArray, failingCall);
    QFETCH(int, error);
    if (!failingCall.isEmpty())
        fake->failCall(failingCall, FtStatus(error));
    QVERIFY(!driver->ConnectUSB(device, 9600));
    QVERIFY(!driver->IsConnected());
    QCOMPARE(driver->GetLastError(), error);
    QVERIFY(!fake->isOpen("A50285BI"));
}

void TestCInterfaceUsb::receivedBytesReachWindow()
{
    QVERIFY(driver->ConnectUSB("A50285BI", 115200));
    fake->arrive("A50285BI", ">S0:12.5\r\n");
    QTRY_COMPARE(window.data, QByteArray(">S0:12.5\r\n"));
    fake->arrive("A50285BI", QByteArray(5000, 'z'));
    QTRY_COMPARE(window.data.size(), 10 + 5000);
    // The first read took the 10-byte line, and the 5000 bytes came in two reads of 4096 and 904.
    QCOMPARE(window.reads.mid(1), (QVector<int>{4096, 904}));
}

void TestCInterfaceUsb::writeErrorPurgesConverter()
{
    QVERIFY(driver->ConnectUSB("A50285BI", 115200));
    // Write appends a newline to the text, as written shows.
    driver->Write(QStringLiteral(">DON?"));
    QCOMPARE(driver->GetLastError(), 0);
    QCOMPARE(fake->converter("A50285BI").written, QByteArray(">DON?\n"));
    fake->failCall("write", FtIoError);
    driver->Write(QStringLiteral(">DON?"));
    // After the failing write the driver reports 4 and purges the converter once.
    QCOMPARE(driver->GetLastError(), 4);
    QCOMPARE(fake->converter("A50285BI").purges, 1);
}

void TestCInterfaceUsb::disconnectClosesConverter()
{
    QVERIFY(driver->ConnectUSB("A50285BI", 115200));
    QVERIFY(driver->Disconnect());
    QVERIFY(!driver->IsConnected());
    QVERIFY(!fake->isOpen("A50285BI"));
    // strayCalls stays 0 after the close.
    QCOMPARE(fake->strayCalls(), 0);
}

void TestCInterfaceUsb::driverInstalledFollowsLibrary()
{
    // Follows the fake's availability: true while it is available, false after
    // setAvailable(false).
    QVERIFY(driver->isFtdiDriverInstalled());
    fake->setAvailable(false);
    QVERIFY(!driver->isFtdiDriverInstalled());
}

QTEST_GUILESS_MAIN(TestCInterfaceUsb)
#include "tst_cinterface_usb.moc"

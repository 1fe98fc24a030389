/*
 * Drives the USB link class against a fake FTDI layer that is installed before each test and
 * removed after it, so every converter call lands in the fake. init registers two converters, each
 * with a description and a serial. The tests open them by list entry or by bare serial, set line
 * parameters, push bytes in with arrive and take them back out through Read. A ReadingWindow
 * receives the link's window messages, reads once per data message and records each wParam, each
 * read count and the bytes, so the tests can check what the listener announces and when.
 * QTRY_COMPARE polls because the listener runs apart from the test's own thread.
 */
#include "link/cusbmfc.h"
#include "linksim/fakeftdi.h"
#include "platform/windowmessage.h"

#include <QThread>
#include <QtTest>

using namespace platform;

namespace {

// Stands in for the main window: on each USB message it reads once, 4096 bytes at most,
// as the window's receive handler does.
class ReadingWindow : public QObject
{
public:
    // Must be set before any message arrives, because event dereferences it without a check when
    // the low word is 1.
    CUSBMFC *link = nullptr;
    // Holds every wParam of a 0x8018 message in arrival order; the tests split it into low and
    // high words.
    QVector<quintptr> messages;
    // Holds the byte count of each Read, for example {4096, 904} for a 5000-byte block.
    QVector<int> reads;
    QByteArray data;

    bool event(QEvent *event) override
    {
        // Events that are not window messages go to QObject unchanged, so normal object handling
        // keeps working.
        if (event->type() != WindowMessageEvent::eventType())
            return QObject::event(event);
        auto *message = static_cast<WindowMessageEvent *>(event);
        // Window messages with any other id are accepted and dropped, so they are neither recorded
        // nor read.
        if (message->message != 0x8018)
            return true;
        messages << message->wParam;
        // Only a low word of 1 triggers a read; the high word carries the modem status, which
        // modemStatusTravelsInTheHighWord checks.
        if (loWord(message->wParam) == 1) {
            char buffer[4096];
            int count = 0;
            // There is one read per message into a 4096-byte buffer, so any backlog left over has
            // to be announced by a further message from the link.
            link->Read(buffer, sizeof buffer, count);
            reads << count;
            // Only count bytes are appended, so a zero-byte read adds nothing.
            data.append(buffer, count);
        }
        return true;
    }
};

} // namespace

class TestCUSBMFC : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void deviceList_data();
    void deviceList();
    void driverInstalled();
    void open_data();
    void open();
    void openTwiceFails();
    void setUpConverter();
    void failedBaudRateKeepsTheLastOne();
    void arrivingBytesAreNotifiedAndRead();
    void bytesBeforeTheWindowAreAnnounced();
    void modemStatusTravelsInTheHighWord();
    void modemChangeAloneSendsNothing();
    void backlogBeyondOneReadIsReadWithoutNewData();
    void readTakesAtMost4096();
    void writeReachesConverter();
    void writeWithoutConverterSendsNothing();
    void closeStopsListener();
    void closeWaitsForBlockedNotification();

private:
    FakeFtdi *fake = nullptr;
};

void TestCUSBMFC::init()
{
    // A fresh fake for each test means failures injected with failCall and bytes queued with
    // arrive cannot leak into the next test.
    fake = new FakeFtdi;
    fake->addConverter("FT232R USB UART", "A50285BI");
    // This description contains parentheses of its own, and open_data uses it to check that the
    // serial is taken from the final pair.
    fake->addConverter("Supply (rack 2) (HV)", "FTX9Q1");
    // The fake is installed globally, so CUSBMFC calls reach it until cleanup resets the API.
    setFtdiApi(fake);
}

void TestCUSBMFC::cleanup()
{
    // The fake is uninstalled before it is deleted, so no later call can reach a freed object.
    setFtdiApi(nullptr);
    delete fake;
    fake = nullptr;
}

void TestCUSBMFC::deviceList_data()
{
    QTest::addColumn<QByteArray>("failingCall");
    QTest::addColumn<QStringList>("entries");
    // Each entry is the description followed by the serial in parentheses.
    QTest::newRow("two converters") << QByteArray()
                                    << QStringList{"FT232R USB UART (A50285BI)",
                                                   "Supply (rack 2) (HV) (FTX9Q1)"};
    // If either enumeration call fails, the result is an empty list rather than a partial one.
    QTest::newRow("count fails") << QByteArray("createDeviceInfoList") << QStringList();
    QTest::newRow("list fails") << QByteArray("getDeviceInfoList") << QStringList();
}

void TestCUSBMFC::deviceList()
{
    QFETCH(QByteArray, failingCall);
    QFETCH(QStringList, entries);
    // An empty column means no failure is injected.
    if (!failingCall.isEmpty())
        fake->failCall(failingCall, FtIoError);
    QCOMPARE(CUSBMFC::DeviceList(), entries);
}

void TestCUSBMFC::driverInstalled()
{
    QVERIFY(CUSBMFC::IsDriverInstalled());
    // IsDriverInstalled follows the fake's availability flag and opens no converter.
    fake->setAvailable(false);
    QVERIFY(!CUSBMFC::IsDriverInstalled());
}

void TestCUSBMFC::open_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QByteArray>("opened");
    QTest::addColumn<int>("status");
    QTest::newRow("list entry") << "FT232R USB UART (A50285BI)" << QByteArray("A50285BI") << 0;
    QTest::newRow("bare serial") << "A50285BI" << QByteArray("A50285BI") << 0;
    QTest::newRow("parentheses in description") << "Supply (rack 2) (HV) (FTX9Q1)"
                                                << QByteArray("FTX9Q1") << 0;
    // No converter has serial ZZZ, so Open returns 2, leaves the handle at 0 and starts no
    // listener.
    QTest::newRow("unknown serial") << "Other (ZZZ)" << QByteArray() << 2;
}

void TestCUSBMFC::open()
{
    QFETCH(QString, device);
    QFETCH(QByteArray, opened);
    QFETCH(int, status);
    CUSBMFC usb;
    FtHandle handle = 0;
    QCOMPARE(int(usb.Open(handle, device)), status);
    // A handle is written only when Open succeeds, and the listener starts together with it.
    QCOMPARE(handle != 0, !opened.isEmpty());
    QCOMPARE(usb.IsListening(), !opened.isEmpty());
    if (!opened.isEmpty())
        QCOMPARE(fake->converter(opened).handle, handle);
}

void TestCUSBMFC::openTwiceFails()
{
    CUSBMFC first, second;
    FtHandle handle = 0, other = 0;
    QCOMPARE(first.Open(handle, "A50285BI"), FtOk);
    // The first link still holds the converter, so the second Open returns 3 and its handle stays
    // 0.
    QCOMPARE(int(second.Open(other, "A50285BI")), 3);
    QCOMPARE(other, FtHandle(0));
    QVERIFY(!second.IsListening());
}

void TestCUSBMFC::setUpConverter()
{
    CUSBMFC usb;
    FtHandle handle = 0;
    QCOMPARE(usb.Open(handle, "A50285BI"), FtOk);
    QCOMPARE(usb.SetBaudRate(handle, 115200), FtOk);
    QCOMPARE(usb.SetFlowControl(handle), FtOk);
    QCOMPARE(usb.SetDataCharacteristics(handle), FtOk);
    QCOMPARE(usb.Purge(), FtOk);
    // This takes one snapshot of the fake after the four calls. SetFlowControl and
    // SetDataCharacteristics take no arguments, so the values below are fixed by the link.
    const FakeFtdi::Converter converter = fake->converter("A50285BI");
    QCOMPARE(converter.baudRate, 115200u);
    // BaudRate returns the rate the link has stored, not a value read back from the fake.
    QCOMPARE(usb.BaudRate(), 115200);
    QCOMPARE(int(converter.bits), 8);
    QCOMPARE(int(converter.stopBits), 0); // one stop bit
    QCOMPARE(int(converter.parity), 0);
    QCOMPARE(int(converter.flow), 0);
    QCOMPARE(converter.purges, 1);
}

void TestCUSBMFC::failedBaudRateKeepsTheLastOne()
{
    CUSBMFC usb;
    // A new link reports 625000 before SetBaudRate has ever been called.
    QCOMPARE(usb.BaudRate(), 625000);
    FtHandle handle = 0;
    QCOMPARE(usb.Open(handle, "A50285BI"), FtOk);
    // The next setBaudRate call fails in the fake with FtInvalidBaudRate, and SetBaudRate passes
    // this on as 7.
    fake->failCall("setBaudRate", FtInvalidBaudRate);
    QCOMPARE(int(usb.SetBaudRate(handle, 12)), 7);
    // The stored rate stays at 625000 because the failed call did not replace it.
    QCOMPARE(usb.BaudRate(), 625000);
}

void TestCUSBMFC::arrivingBytesAreNotifiedAndRead()
{
    CUSBMFC usb;
    ReadingWindow window;
    window.link = &usb;
    FtHandle handle = 0;
    QCOMPARE(usb.Open(handle, "A50285BI"), FtOk);
    // From this point the listener has a window to notify.
    usb.SetWindowHandle(&window);
    // The bytes enter the fake's receive queue as if the converter had received them.
    fake->arrive("A50285BI", ">S0:12.5\n");
    QTRY_COMPARE(window.data, QByteArray(">S0:12.5\n"));
    // The first message carries 1 in the low word and a modem status of 0 in the high word.
    QCOMPARE(loWord(window.messages.first()), 1u);
    QCOMPARE(hiWord(window.messages.first()), 0u);
    // A second arrival causes a second notification, and the data builds up across the reads.
    fake->arrive("A50285BI", ">DON:1\n");
    QTRY_COMPARE(window.data, QByteArray(">S0:12.5\n>DON:1\n"));
}

// The connect hands the window over after setting up the converter; what arrived in
// between must not wait for further bytes.
void TestCUSBMFC::bytesBeforeTheWindowAreAnnounced()
{
    CUSBMFC usb;
    ReadingWindow window;
    window.link = &usb;
    FtHandle handle = 0;
    QCOMPARE(usb.Open(handle, "A50285BI"), FtOk);
    fake->arrive("A50285BI", "early\n");
    // The listener has looked at the bytes, with no window to tell yet.
    QTRY_COMPARE(fake->converter("A50285BI").reportedQueue, 6u);
    usb.SetWindowHandle(&window);
    QTRY_COMPARE(window.data, QByteArray("early\n"));
}

void TestCUSBMFC::modemStatusTravelsInTheHighWord()
{
    CUSBMFC usb;
    ReadingWindow window;
    window.link = &usb;
    FtHandle handle = 0;
    QCOMPARE(usb.Open(handle, "A50285BI"), FtOk);
    usb.SetWindowHandle(&window);
    fake->setModemStatus("A50285BI", 0x6030); // CTS and DSR, line status 0x60
    fake->arrive("A50285BI", "x");
    QTRY_COMPARE(window.data, QByteArray("x"));
    // The whole status word, 0x6030, arrives in the high word of the latest message.
    QCOMPARE(hiWord(window.messages.last()), 0x6030u);
}

void TestCUSBMFC::modemChangeAloneSendsNothing()
{
    CUSBMFC usb;
    ReadingWindow window;
    window.link = &usb;
    FtHandle handle = 0;
    QCOMPARE(usb.Open(handle, "A50285BI"), FtOk);
    usb.SetWindowHandle(&window);
    fake->setModemStatus("A50285BI", 0x10);
    // Waiting until the listener has read the new status ensures the modem change was handled
    // before any bytes arrive.
    QTRY_COMPARE(fake->converter("A50285BI").reportedModemStatus, 0x10u);
    // The listener handles one wake-up after the other: a message for the modem change
    // would come before the one for these bytes.
    fake->arrive("A50285BI", "x");
    QTRY_COMPARE(window.data, QByteArray("x"));
    // Exactly one message arrives, the one for the bytes; the earlier modem change produced none.
    QCOMPARE(window.messages.size(), 1);
}

// A read takes 4096 bytes; the 904 left must reach the window without further bytes.
void TestCUSBMFC::backlogBeyondOneReadIsReadWithoutNewData()
{
    CUSBMFC usb;
    ReadingWindow window;
    window.link = &usb;
    FtHandle handle = 0;
    QCOMPARE(usb.Open(handle, "A50285BI"), FtOk);
    usb.SetWindowHandle(&window);
    QByteArray block;
    // The 5000 bytes cycle from A to Z, so any reordering would show in the comparison.
    for (int i = 0; i < 5000; ++i)
        block.append(char('A' + i % 26));
    fake->arrive("A50285BI", block);
    // The first message gets a 4096-byte read; the listener must send a second message for the
    // other 904 bytes.
    QTRY_COMPARE(window.data.size(), 5000);
    QCOMPARE(window.data, block);
    // 5000 - 4096 = 904, and those bytes are read on the second message.
    QCOMPARE(window.reads, (QVector<int>{4096, 904}));
}

void TestCUSBMFC::readTakesAtMost4096()
{
    CUSBMFC usb;
    FtHandle handle = 0;
    QCOMPARE(usb.Open(handle, "A50285BI"), FtOk);
    // The 5000 bytes are queued at once; with no window set, only these direct Reads take them
    // out.
    fake->arrive("A50285BI", QByteArray(5000, 'q'));
    char buffer[4096];
    int count = 0;
    QCOMPARE(usb.Read(buffer, sizeof buffer, count), FtOk);
    QCOMPARE(count, 4096);
    // After the first read the fake still holds 904 bytes.
    QCOMPARE(fake->converter("A50285BI").received.size(), 904);
    count = 0;
    QCOMPARE(usb.Read(buffer, sizeof buffer, count), FtOk);
    QCOMPARE(count, 904);
    count = 0;
    QCOMPARE(usb.Read(buffer, sizeof buffer, count), FtOk);
    // An empty queue gives FtOk with a count of 0, not an error.
    QCOMPARE(count, 0);
}

void TestCUSBMFC::writeReachesConverter()
{
    CUSBMFC usb;
    FtHandle handle = 0;
    QCOMPARE(usb.Open(handle, "A50285BI"), FtOk);
    int written = 0;
    QCOMPARE(usb.Write(">DON?\n", 6, written), FtOk);
    QCOMPARE(written, 6);
    QCOMPARE(fake->converter("A50285BI").written, QByteArray(">DON?\n"));
    fake->failCall("write", FtIoError);
    // An injected write failure comes back from Write as status 4.
    QCOMPARE(int(usb.Write("x", 1, written)), 4);
}

void TestCUSBMFC::writeWithoutConverterSendsNothing()
{
    CUSBMFC usb;
    int written = -1;
    // With nothing opened, Write returns FtOk, sets written to 0 and makes no call the fake counts
    // as stray.
    QCOMPARE(usb.Write("abc", 3, written), FtOk);
    QCOMPARE(written, 0);
    QCOMPARE(fake->strayCalls(), 0);
}

void TestCUSBMFC::closeStopsListener()
{
    CUSBMFC usb;
    FtHandle handle = 0;
    QCOMPARE(usb.Open(handle, "A50285BI"), FtOk);
    QVERIFY(usb.IsListening());
    // Close stops the listener and closes the converter in the fake.
    QCOMPARE(usb.Close(), FtOk);
    QVERIFY(!usb.IsListening());
    QVERIFY(!fake->isOpen("A50285BI"));
    QCOMPARE(fake->strayCalls(), 0);
    // The converter can be opened again.
    QCOMPARE(usb.Open(handle, "A50285BI"), FtOk);
    QVERIFY(usb.IsListening());
}

// The window's thread is stuck, so the listener hangs in its notification when the link
// closes: the converter is closed only after the listener has let go of it.
void TestCUSBMFC::closeWaitsForBlockedNotification()
{
    QThread stuck; // never started: events for its objects are never handled
    ReadingWindow window;
    // Events posted to the window now wait forever, so the listener's notification to it cannot
    // complete.
    window.moveToThread(&stuck);
    CUSBMFC usb;
    window.link = &usb;
    FtHandle handle = 0;
    QCOMPARE(usb.Open(handle, "A50285BI"), FtOk);
    usb.SetWindowHandle(&window);
    fake->arrive("A50285BI", "data");
    // The listener has seen the four bytes and is now inside its notification.
    QTRY_COMPARE(fake->converter("A50285BI").reportedQueue, 4u);
    // Close has to return even though the window's thread never runs, and the listener must not
    // touch the converter after it is closed.
    QCOMPARE(usb.Close(), FtOk);
    QVERIFY(!usb.IsListening());
    QCOMPARE(fake->strayCalls(), 0);
    // The window is moved back so it is destroyed from the thread it belongs to.
    window.moveToThread(QThread::currentThread());
}

QTEST_GUILESS_MAIN(TestCUSBMFC)
#include "tst_cusbmfc.moc"

// The GPIB link against a fake driver library with a simulated supply on the bus, through
// the link driver as the window uses it and through the transport where details matter.
#include "link/cieee488.h"
#include "link/czolterminaldriver.h"
#include "platform/gpiblibrary.h"
#include "platform/windowmessage.h"

#include <QElapsedTimer>
#include <QtTest>
#include <dlfcn.h>
#include <functional>

using platform::WindowMessageEvent;

namespace {
// GPIB status bits, error codes and the write notification, as the library and the
// window know them.
constexpr int errorBit = 0x8000;
constexpr int noListener = 2;
constexpr int busError = 14;
constexpr unsigned gpibMessage = 0x801A;

// Stands in for the main window: on the write notification it reads the answer at once,
// as the window's receive handler does.
class Window : public QObject
{
public:
    std::function<int(char *buffer, int size)> read; // returns the byte count
    QByteArray received;
    int notifications = 0;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() != WindowMessageEvent::eventType())
            return QObject::event(e);
        auto *m = static_cast<WindowMessageEvent *>(e);
        if (m->message != gpibMessage || m->wParam != 1)
            return false;
        ++notifications;
        char buffer[4097] = {};
        received.append(buffer, read(buffer, 4096));
        return true;
    }
};

template <typename Fn> Fn fakeControl(const char *name)
{
    void *library = dlopen(GPIB_FAKE_LIBRARY, RTLD_NOW);
    return library ? reinterpret_cast<Fn>(dlsym(library, name)) : nullptr;
}

void resetFake(int devicePrimaryAddress)
{
    fakeControl<void (*)(int)>("zolgpibfake_reset")(devicePrimaryAddress);
}
} // namespace

class TestIEEE488 : public QObject
{
    Q_OBJECT

    CZolTerminalDriver driver;
    CIEEE488 gpib;
    Window window;
    int lastReadResult = -1;

    bool connectDriver(int primaryAddress)
    {
        window.read = [this](char *buffer, int size) { return driver.Read(buffer, size); };
        driver.SetWindowHandle(&window);
        return driver.ConnectIEEE488(0, primaryAddress, 0);
    }

    // The transport alone, with the window reading through it.
    int openTransport(int primaryAddress)
    {
        window.read = [this](char *buffer, int size) {
            int count = 0;
            lastReadResult = gpib.Read(buffer, size, count);
            return count;
        };
        gpib.SetWindow(&window);
        return gpib.Open(0, primaryAddress, 0);
    }

    int write(const QByteArray &line)
    {
        int written = 0;
        return gpib.Write(line.constData(), line.size(), written);
    }

private slots:
    // Runs first: the library is loaded at its first successful use and then kept.
    void withoutLibraryConnectReportsSystemError()
    {
        platform::GpibLibrary::setFileName("libzol-no-such-gpib.so.0");
        driver.SetWindowHandle(&window);
        QVERIFY(!driver.ConnectIEEE488(0, 5, 0));
        QVERIFY(!driver.IsConnected());
        QCOMPARE(driver.GetLastError(), 32768);
        QCOMPARE(CIEEE488::ErrorReport(0, "ConnectToIEEE488"),
                 QStringList({"Error : ConnectToIEEE488\nibsta = 32768 iberr = 0 (EDVR: System error)",
                              "Cleanup: Taking board offline"}));

        int descriptor = -7;
        QCOMPARE(gpib.Open(0, 5, 0, &descriptor), errorBit);
        QCOMPARE(descriptor, 0);
        char buffer[8];
        int count = -1;
        QCOMPARE(gpib.Read(buffer, sizeof buffer, count), 0);
        QCOMPARE(count, 0);
    }

    void errorTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "EDVR: System error";
        QTest::newRow("2") << 2 << "ENOL: Write function detected no Listeners";
        QTest::newRow("6") << 6 << "EABO: I/O operation aborted (incorrect address?)";
        QTest::newRow("9") << 9 << ": reserved";
        QTest::newRow("14") << 14 << "EBUS: Command error during device call";
        QTest::newRow("20") << 20 << "ETAB: The return buffer is full";
        QTest::newRow("23") << 23 << "EHDL: The input handle is invalid";
        QTest::newRow("28") << 28 << "EPWR: ";
        QTest::newRow("29") << 29 << "";
        QTest::newRow("-1") << -1 << "";
    }

    void errorTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(CIEEE488::ErrorText(code), text);
    }

    void init()
    {
        platform::GpibLibrary::setFileName(GPIB_FAKE_LIBRARY);
        resetFake(5);
        window.received.clear();
        window.notifications = 0;
        lastReadResult = -1;
    }

    void cleanup()
    {
        if (gpib.descriptor())
            QCOMPARE(gpib.Close(), 0);
        QCOMPARE(gpib.descriptor(), 0);
        driver.Disconnect();
        QVERIFY(!driver.IsConnected());
    }

    void openAsksForShortTimeOutAndEndOnLastByte_data()
    {
        QTest::addColumn<int>("secondaryAddress");
        QTest::newRow("no secondary address") << 0;
        QTest::newRow("secondary address") << 96;
        QTest::newRow("all secondary addresses") << -1;
    }

    void openAsksForShortTimeOutAndEndOnLastByte()
    {
        QFETCH(int, secondaryAddress);
        QCOMPARE(platform::GpibLibrary::fileName(), QStringLiteral(GPIB_FAKE_LIBRARY));
        int descriptor = 0;
        QCOMPARE(gpib.Open(0, 5, secondaryAddress, &descriptor), 0);
        QVERIFY(descriptor > 0);
        QCOMPARE(gpib.descriptor(), descriptor);
        int args[6] = {};
        fakeControl<void (*)(int *)>("zolgpibfake_lastDevice")(args);
        // board, primary, secondary, time-out code 9 (100 ms), EOI on the last byte, no EOS
        QCOMPARE(QList<int>(std::begin(args), std::end(args)),
                 QList<int>({0, 5, secondaryAddress, 9, 1, 0}));
    }

    // The write itself notifies the window, which reads the answer before the write returns.
    void commandIsAnsweredWithinTheWrite()
    {
        QVERIFY(connectDriver(5));
        QCOMPARE(driver.GetLastError(), 0);
        driver.Write(QStringLiteral(">DON?"));
        QCOMPARE(window.notifications, 1);
        QCOMPARE(window.received, QByteArray("DON:0\n"));
        QCOMPARE(driver.GetLastError(), 0);
    }

    void silentDeviceCostsTheTimeOutAndNoError()
    {
        fakeControl<void (*)(int)>("zolgpibfake_setSilent")(1);
        QVERIFY(connectDriver(5));
        QElapsedTimer clock;
        clock.start();
        driver.Write(QStringLiteral(">S0 5"));
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(driver.GetLastError(), 0);
        QCOMPARE(window.notifications, 1);
        QVERIFY(window.received.isEmpty());
        QVERIFY2(elapsed >= 90 && elapsed < 1000, qPrintable(QString::number(elapsed)));
    }

    // The window is notified whatever the status; the write's status becomes the last error
    // and the link stays open until the window disconnects.
    void failingWriteGivesErrorStatus()
    {
        resetFake(9);
        QVERIFY(connectDriver(5));
        driver.Write(QStringLiteral(">DON?"));
        QCOMPARE(window.notifications, 1);
        QVERIFY(driver.GetLastError() & errorBit);
        QVERIFY(driver.IsConnected());
    }

    // A read that fills the buffer leaves the byte after it alone; a shorter one ends the
    // data with a zero byte.
    void readEndsShortDataWithZero()
    {
        QCOMPARE(openTransport(5), 0);
        gpib.SetWindow(nullptr);
        QCOMPARE(write(">M0?\n") & errorBit, 0);
        char buffer[8];
        memset(buffer, 'x', sizeof buffer);
        int count = 0;
        QVERIFY(gpib.Read(buffer, 4, count) != 0);
        QCOMPARE(count, 4);
        QCOMPARE(QByteArray(buffer, 5), QByteArray("M0:1x"));
        memset(buffer, 'x', sizeof buffer);
        QVERIFY(gpib.Read(buffer, sizeof buffer, count) != 0);
        QCOMPARE(count, 6);
        QCOMPARE(QByteArray(buffer, 8), QByteArray("2.480\n\0x", 8));
    }

    void transportReadOfNothingIsNoError()
    {
        fakeControl<void (*)(int)>("zolgpibfake_setSilent")(1);
        QCOMPARE(openTransport(5), 0);
        QCOMPARE(write(">S0 5\n") & errorBit, 0);
        QCOMPARE(lastReadResult, 0);
    }

    void errorReportDescribesLastCall_data()
    {
        QTest::addColumn<int>("devicePrimaryAddress");
        QTest::addColumn<int>("reportDescriptor");
        QTest::addColumn<int>("error");
        QTest::addColumn<QStringList>("extraLines");
        const QString ebus = "<font color ='red'>EBUS indicates that no devices were detected on "
                             "the bus. Verify that your instrument is powered on and properly "
                             "connected to your GPIB interface.</font>";
        const QString cleanup = "Cleanup: Taking board offline";
        QTest::newRow("no listener at the address") << 9 << 0 << noListener << QStringList{cleanup};
        QTest::newRow("empty bus") << -1 << 0 << busError << QStringList{ebus, cleanup};
        QTest::newRow("no cleanup for descriptor -1") << 9 << -1 << noListener << QStringList();
    }

    void errorReportDescribesLastCall()
    {
        QFETCH(int, devicePrimaryAddress);
        QFETCH(int, reportDescriptor);
        QFETCH(int, error);
        QFETCH(QStringList, extraLines);
        resetFake(devicePrimaryAddress);
        QCOMPARE(openTransport(5), 0);
        gpib.SetWindow(nullptr); // the window's read would replace the write's status
        const int status = write(">DON?\n");
        QVERIFY(status & errorBit);

        const QStringList report = CIEEE488::ErrorReport(reportDescriptor, "Write");
        QCOMPARE(report.first(), QStringLiteral("Error : Write\nibsta = %1 iberr = %2 (%3)")
                                     .arg(status)
                                     .arg(error)
                                     .arg(CIEEE488::ErrorText(error)));
        QCOMPARE(report.mid(1), extraLines);
    }
};

QTEST_GUILESS_MAIN(TestIEEE488)
#include "tst_cieee488.moc"

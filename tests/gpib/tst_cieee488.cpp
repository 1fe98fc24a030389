#include "link/cieee488.h"
#include "platform/gpiblibrary.h"
#include "platform/windowmessage.h"

#include <QElapsedTimer>
#include <QtTest>
#include <dlfcn.h>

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
    CIEEE488 *link = nullptr;
    QByteArray received;
    int notifications = 0;
    int lastReadResult = -1;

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
        int count = 0;
        lastReadResult = link->Read(buffer, 4096, count);
        received.append(buffer, count);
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

    CIEEE488 gpib;
    Window window;

    int write(const QByteArray &line)
    {
        int written = 0;
        return gpib.Write(line.constData(), line.size(), written);
    }

private slots:
    // Runs first: the library is loaded at its first successful use and then kept.
    void withoutLibraryOpenFailsWithSystemError()
    {
        platform::GpibLibrary::setFileName("libzol-no-such-gpib.so.0");
        int descriptor = -7;
        QCOMPARE(gpib.Open(0, 5, 0, &descriptor), errorBit);
        QCOMPARE(descriptor, 0);
        QCOMPARE(CIEEE488::ErrorReport(0, "ConnectToIEEE488"),
                 QStringList({"Error : ConnectToIEEE488\nibsta = 32768 iberr = 0 (EDVR: System error)",
                              "Cleanup: Taking board offline"}));
        char buffer[8];
        int count = -1;
        QCOMPARE(gpib.Read(buffer, sizeof buffer, count), 0);
        QCOMPARE(count, 0);
        QCOMPARE(write(">DON?\n"), errorBit);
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
        window.link = &gpib;
        window.received.clear();
        window.notifications = 0;
        window.lastReadResult = -1;
        gpib.SetWindow(&window);
    }

    void cleanup()
    {
        if (gpib.descriptor())
            QCOMPARE(gpib.Close(), 0);
        QCOMPARE(gpib.descriptor(), 0);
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
        resetFake(5);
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
    void writeReadsAnswerBeforeReturning()
    {
        resetFake(5);
        QCOMPARE(gpib.Open(0, 5, 0), 0);
        int written = 0;
        const QByteArray line(">DON?\n");
        const int status = gpib.Write(line.constData(), line.size(), written);
        QCOMPARE(status & errorBit, 0);
        QCOMPARE(written, line.size());
        QCOMPARE(window.notifications, 1);
        QCOMPARE(window.received, QByteArray(">DON?\n"));
        QVERIFY(window.lastReadResult != 0);
    }

    void silentDeviceCostsTheTimeOutAndNoError()
    {
        resetFake(5);
        fakeControl<void (*)(int)>("zolgpibfake_setSilent")(1);
        QCOMPARE(gpib.Open(0, 5, 0), 0);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(write(">S0 5\n") & errorBit, 0);
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(window.notifications, 1);
        QCOMPARE(window.lastReadResult, 0);
        QVERIFY(window.received.isEmpty());
        QVERIFY2(elapsed >= 90 && elapsed < 1000, qPrintable(QString::number(elapsed)));
    }

    // A read that fills the buffer leaves the byte after it alone; a shorter one ends the
    // data with a zero byte.
    void readEndsShortDataWithZero()
    {
        resetFake(5);
        QCOMPARE(gpib.Open(0, 5, 0), 0);
        gpib.SetWindow(nullptr);
        QCOMPARE(write(">M0?\n") & errorBit, 0);
        char buffer[8];
        memset(buffer, 'x', sizeof buffer);
        int count = 0;
        QVERIFY(gpib.Read(buffer, 4, count) != 0);
        QCOMPARE(count, 4);
        QCOMPARE(QByteArray(buffer, 5), QByteArray(">M0?x"));
        memset(buffer, 'x', sizeof buffer);
        QVERIFY(gpib.Read(buffer, sizeof buffer, count) != 0);
        QCOMPARE(count, 1);
        QCOMPARE(QByteArray(buffer, 3), QByteArray("\n\0x", 3));
    }

    // The window is notified whatever the status; the error is in the returned status.
    void failingWriteGivesErrorStatus()
    {
        resetFake(9);
        QCOMPARE(gpib.Open(0, 5, 0), 0);
        QVERIFY(write(">DON?\n") & errorBit);
        QCOMPARE(window.notifications, 1);
        QCOMPARE(window.lastReadResult, 0);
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
        gpib.SetWindow(nullptr);
        QCOMPARE(gpib.Open(0, 5, 0), 0);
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

// The GPIB library's call set as the program loads it: the rule for a missing library, and
// the calls the bus scan uses, against the fake library.
#include "platform/gpiblibrary.h"

#include <QtTest>

using platform::GpibLibrary;

namespace {
constexpr int errorBit = 0x8000;
constexpr int systemError = 0;
}

class TestGpibLibrary : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: the library is loaded at its first successful use and then kept.
    void missingLibraryFailsEveryCall_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<long>("systemCode");
        QTest::newRow("no such file") << "libzol-no-such-gpib.so.0" << 126L;
        QTest::newRow("library without the GPIB calls") << "libc.so.6" << 127L;
    }

    void missingLibraryFailsEveryCall()
    {
        QFETCH(QString, file);
        QFETCH(long, systemCode);
        GpibLibrary::setFileName(file);
        QCOMPARE(GpibLibrary::ibdev(0, 5, 0, 9, 1, 0), -1);
        QCOMPARE(GpibLibrary::status(), errorBit);
        QCOMPARE(GpibLibrary::error(), systemError);
        QCOMPARE(GpibLibrary::count(), systemCode);
        char buffer[4];
        QCOMPARE(GpibLibrary::ibwrt(1, "x", 1), errorBit);
        QCOMPARE(GpibLibrary::ibrd(1, buffer, sizeof buffer), errorBit);
        QCOMPARE(GpibLibrary::ibonl(0, 0), errorBit);
    }

    void scanFindsTheListener()
    {
        GpibLibrary::setFileName(GPIB_FAKE_LIBRARY);
        GpibLibrary::sendIfc(0);
        QCOMPARE(GpibLibrary::status() & errorBit, 0);
        unsigned short addresses[31];
        for (int i = 0; i < 30; ++i)
            addresses[i] = static_cast<unsigned short>(i + 1);
        addresses[30] = 0xFFFF;
        unsigned short results[31] = {};
        GpibLibrary::findLstn(0, addresses, results, 31);
        QCOMPARE(GpibLibrary::status() & errorBit, 0);
        QCOMPARE(GpibLibrary::count(), 1L);
        QCOMPARE(results[0], static_cast<unsigned short>(5));
    }
};

QTEST_GUILESS_MAIN(TestGpibLibrary)
#include "tst_gpiblibrary.moc"

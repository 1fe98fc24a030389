/*
 * Checks the byte layouts and tables that CProfibusParameters builds: the slave parameter set for
 * a 16-bit argument, the bus-parameter record picked by a baud-rate index, and the packed bus
 * parameter block for a master address and index. Each test compares the library's output with
 * hand-written hex or one table row, so a moved field or a changed width shows as a mismatch.
 * busParameters is data-driven: busParameters_data gives one row per index, including the
 * out-of-range indices 10 and -1.
 */
#include "link/cprofibusparameters.h"

#include <QtTest>

class TestCProfibusParameters : public QObject
{
    Q_OBJECT

private slots:
    void slaveParameterSet();
    void busParameters_data();
    void busParameters();
    void busParameterBlock();
};

void TestCProfibusParameters::slaveParameterSet()
{
    // The leading word 0x0026 is the total size of 38. Each later section starts with its own
    // length: 0x0009 covers its nine bytes, which hold the argument 0xB75A high byte first.
    // fromHex skips the space inside the fourth section.
    const QByteArray expected = QByteArray::fromHex(
        "0026" "C0" "00" "000000000000000000000000"
        "0009" "F8" "0A0A" "0B" "B75A" "00"
        "0003" "BF"
        "0008" "101000 0F000F"
        "0002");
    // Checks the literal itself, so a typo in the hex shows up here and not as a fault in the
    // library.
    QCOMPARE(expected.size(), 38);
    QCOMPARE(CProfibusParameters::SlaveParameterSet(0xB75A), expected);
}

void TestCProfibusParameters::busParameters_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rateCode");
    QTest::addColumn<int>("slotTime");
    QTest::addColumn<int>("maxStationDelay");
    QTest::addColumn<int>("quietTime");
    QTest::addColumn<int>("setupTime");
    QTest::addColumn<int>("gapFactor");
    QTest::addColumn<int>("retryLimit");
    // For the valid rows, the index and the rate code are the same number.
    QTest::newRow("9.6k") << 0 << "BAUDRATE: 9.6 kBaud" << 0 << 100 << 60 << 0 << 1 << 1 << 1;
    QTest::newRow("500k") << 4 << "BAUDRATE: 500 kBaud" << 4 << 100 << 100 << 0 << 1 << 1 << 1;
    QTest::newRow("750k") << 5 << "BAUDRATE: 750 kBaud" << 5 << 240 << 120 << 0 << 1 << 1 << 1;
    QTest::newRow("1.5M") << 6 << "BAUDRATE: 1.5 MBaud" << 6 << 300 << 150 << 0 << 1 << 10 << 3;
    QTest::newRow("3M") << 7 << "BAUDRATE: 3 MBaud" << 7 << 400 << 250 << 3 << 4 << 10 << 3;
    QTest::newRow("6M") << 8 << "BAUDRATE: 6 MBaud" << 8 << 600 << 450 << 6 << 8 << 10 << 3;
    QTest::newRow("12M") << 9 << "BAUDRATE: 12 MBaud" << 9 << 1000 << 800 << 9 << 16 << 10 << 4;
    // The block test below packs this row's slot time 640, max delay 400 and setup time 95.
    QTest::newRow("45.45k") << 11 << "BAUDRATE: 45.45 kBaud" << 11 << 640 << 400 << 0 << 95 << 10 << 1;
    // Index 10 lies between two valid indices but has no rate. Like -1, it gets the "WRONG
    // BAUDRATE" text together with the 1.5 MBaud values under rate code 6.
    QTest::newRow("index 10") << 10 << "WRONG BAUDRATE" << 6 << 300 << 150 << 0 << 1 << 10 << 3;
    QTest::newRow("negative") << -1 << "WRONG BAUDRATE" << 6 << 300 << 150 << 0 << 1 << 10 << 3;
}

void TestCProfibusParameters::busParameters()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(int, rateCode);
    QFETCH(int, slotTime);
    QFETCH(int, maxStationDelay);
    QFETCH(int, quietTime);
    QFETCH(int, setupTime);
    QFETCH(int, gapFactor);
    QFETCH(int, retryLimit);
    const CProfibusBusParameters p = CProfibusParameters::BusParameters(index);
    // rateText holds Latin-1 bytes, so it is widened before the comparison.
    QCOMPARE(QString::fromLatin1(p.rateText), text);
    QCOMPARE(int(p.rateCode), rateCode);
    QCOMPARE(int(p.slotTime), slotTime);
    // The minimum station delay is 11 for every index, so it has no column.
    QCOMPARE(int(p.minStationDelay), 11);
    QCOMPARE(int(p.maxStationDelay), maxStationDelay);
    QCOMPARE(int(p.quietTime), quietTime);
    QCOMPARE(int(p.setupTime), setupTime);
    QCOMPARE(int(p.gapFactor), gapFactor);
    QCOMPARE(int(p.retryLimit), retryLimit);
}

// Master address, rate code, slot time, station delays, quiet and setup time, gap factor,
// highest station address 126, retry limit, target rotation time 300000.
void TestCProfibusParameters::busParameterBlock()
{
    // With index 11 the fields are 0B, 0x0280 = 640, 0x000B = 11, 0x0190 = 400, 00, 0x5F = 95 and
    // 0x0A = 10, then 0x7E = 126, 01 and 0x000493E0 = 300000. The multi-byte fields are written
    // high byte first.
    QCOMPARE(CProfibusParameters::BusParameterBlock(2, 11),
             QByteArray::fromHex("02 0B 0280 000B 0190 00 5F 0A 7E 01 000493E0"));
}

// GUILESS, because nothing here builds a widget.
QTEST_GUILESS_MAIN(TestCProfibusParameters)
#include "tst_cprofibusparameters.moc"

/*
 * Checks FirmwareCrc32::compute against fixed results for given bytes and a given start value, and
 * checks toText's lower-case eight-digit hex form. The result of one call can be passed to the
 * next call as its start value. Two such chained calls must equal a single pass over all the
 * bytes.
 */
#include "link/firmwarecrc32.h"

#include <QtTest>

class TestCrc32 : public QObject
{
    Q_OBJECT
private slots:
    void checkValues_data();
    void checkValues();
    void chainingEqualsOnePass_data();
    void chainingEqualsOnePass();
    void textIsZeroPadded();
};

void TestCrc32::checkValues_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("expected");
    // With no bytes the start value comes back unchanged.
    QTest::newRow("empty") << QByteArray() << "ffffffff";
    // The common CRC-32 of these bytes would be cbf43926.
    QTest::newRow("123456789") << QByteArray("123456789") << "fc1354d0";
    QTest::newRow("abc") << QByteArray("abc") << "fba74eab";
    QTest::newRow("0x01") << QByteArray("\x01", 1) << "fd96f31f";
    // A zero byte leaves the value as it was, so a leading zero and a run of a thousand zeros
    // change nothing.
    QTest::newRow("leading zero ignored") << QByteArray("\x00\x01", 2) << "fd96f31f";
    QTest::newRow("zero bytes") << QByteArray(1000, '\0') << "ffffffff";
    // Bytes count as unsigned values.
    QTest::newRow("0x80") << QByteArray("\x80", 1) << "fb3ee248";
    QTest::newRow("0xff") << QByteArray("\xff", 1) << "fe27045f";
}

void TestCrc32::checkValues()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, expected);
    const auto crc = FirmwareCrc32::compute(data.constData(), std::size_t(data.size()), 0xFFFFFFFFu);
    QCOMPARE(FirmwareCrc32::toText(crc), expected);
}

void TestCrc32::chainingEqualsOnePass_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("split");
    QTest::newRow("1 | 23456789") << QByteArray("123456789") << 1;
    QTest::newRow("1234 | 56789") << QByteArray("123456789") << 4;
    // Split 9 leaves an empty second part, whose call must return its start value as it is.
    QTest::newRow("all | nothing") << QByteArray("123456789") << 9;
    QTest::newRow("binary") << QByteArray("\x00\x80\xff\x7f\x01\xfe", 6) << 3;
}

void TestCrc32::chainingEqualsOnePass()
{
    QFETCH(QByteArray, data);
    QFETCH(int, split);
    // No start value is given here; the chained result must equal the one-pass result with that
    // same default start.
    const auto first = FirmwareCrc32::compute(data.constData(), std::size_t(split));
    const auto chained = FirmwareCrc32::compute(data.constData() + split,
                                                std::size_t(data.size() - split), first);
    QCOMPARE(chained, FirmwareCrc32::compute(data.constData(), std::size_t(data.size())));
}

void TestCrc32::textIsZeroPadded()
{
    QCOMPARE(FirmwareCrc32::toText(0x0000ABCDu), QString("0000abcd"));
}

QTEST_GUILESS_MAIN(TestCrc32)
#include "tst_crc32.moc"

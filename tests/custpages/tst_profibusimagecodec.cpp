// The PROFIBUS output and input images: byte layout, count scaling and text form.
#include "link/profibusimagecodec.h"

#include <QtTest>

// Pure codec functions, tested without a device: 16-byte output and input images, their text form,
// and conversion between physical values and 16-bit counts.
class TestProfibusImageCodec : public QObject
{
    Q_OBJECT

private slots:
    void outputImage_data();
    void outputImage();
    void outputText();
    void inputImage_data();
    void inputImage();
    void scaledCount_data();
    void scaledCount();
    void monitorValue_data();
    void monitorValue();
};

// Needed so that ProfibusSetValues can be a QTest data column.
Q_DECLARE_METATYPE(ProfibusSetValues)

namespace {

// Starts from default values and lets the lambda set only the fields a row needs, so each row
// states only how it differs from the all-zero image.
ProfibusSetValues record(std::function<void(ProfibusSetValues &)> fill)
{
    ProfibusSetValues values;
    fill(values);
    return values;
}

} // namespace

// Layout from the rows: S0 in bytes 0-1 and S1 in bytes 2-3, low byte first; byte 4 holds S0
// negative 0x01, S1 negative 0x02 and CASM3 0x80; ramps in bytes 8-9 and 10-11; the sync byte is
// byte 15, low byte only, so 0x1A5 gives A5.
void TestProfibusImageCodec::outputImage_data()
{
    QTest::addColumn<ProfibusSetValues>("values");
    QTest::addColumn<QByteArray>("image");

    QTest::newRow("all zero") << ProfibusSetValues()
                              << QByteArray::fromHex("00000000000000000000000000000000");
    QTest::newRow("sync only") << record([](auto &v) { v.syncByte = 0xA5; })
                               << QByteArray::fromHex("000000000000000000000000000000A5");
    QTest::newRow("sync keeps its low byte") << record([](auto &v) { v.syncByte = 0x1A5; })
                                             << QByteArray::fromHex("000000000000000000000000000000A5");
    QTest::newRow("S0 full scale") << record([](auto &v) { v.s0Value = 65535; })
                                   << QByteArray::fromHex("FFFF0000000000000000000000000000");
    // 70000 - 65536 = 4464 = 0x1170, written low byte first as 70 11.
    QTest::newRow("S0 beyond 16 bits wraps") << record([](auto &v) { v.s0Value = 70000; })
                                             << QByteArray::fromHex("70110000000000000000000000000000");
    QTest::newRow("S1 and ramps low byte first")
        << record([](auto &v) { v.s1Value = 0x1234; v.s0rRate = 0xBEEF; v.s1rRate = 0x0102; })
        << QByteArray::fromHex("0000341200000000EFBE020100000000");
    QTest::newRow("CASM3 and S1 negative") << record([](auto &v) { v.casm3 = true; v.s1Negative = true; })
                                           << QByteArray::fromHex("00000000820000000000000000000000");
    QTest::newRow("S0 negative") << record([](auto &v) { v.s0Negative = true; })
                                 << QByteArray::fromHex("00000000010000000000000000000000");
    // Byte 5 holds S1's behaviour in the high nibble and S0's in the low nibble, each cut to four
    // bits: 17 becomes 1, so 17 and 4 give 0x41. Byte 7 holds the flags: BON with B2 gives 0x11,
    // BX, B0 and B1 together give 0x0E.
    QTest::newRow("behaviour 2 and 3") << record([](auto &v) { v.s0bMode = 2; v.s1bMode = 3; })
                                       << QByteArray::fromHex("00000000003200000000000000000000");
    QTest::newRow("behaviour keeps the low nibble") << record([](auto &v) { v.s0bMode = 17; v.s1bMode = 4; })
                                                    << QByteArray::fromHex("00000000004100000000000000000000");
    QTest::newRow("BON and B2") << record([](auto &v) { v.bon = true; v.b2 = true; })
                                << QByteArray::fromHex("00000000000000110000000000000000");
    QTest::newRow("BX B0 B1") << record([](auto &v) { v.bx = true; v.b0 = true; v.b1 = true; })
                              << QByteArray::fromHex("000000000000000E0000000000000000");
}

void TestProfibusImageCodec::outputImage()
{
    QFETCH(ProfibusSetValues, values);
    QFETCH(QByteArray, image);
    // The hex forms with spaces are compared, so a failure shows which bytes differ.
    QCOMPARE(ProfibusImageCodec::buildOutputImage(values).toHex(' '), image.toHex(' '));
}

// Each byte is shown as two uppercase hex digits and a space, with one extra space after the
// eighth byte: 16 × 3 + 1 = 49 characters. A shorter image is padded with 00 up to 16 bytes.
void TestProfibusImageCodec::outputText()
{
    const QString text = ProfibusImageCodec::imageText(
        ProfibusImageCodec::buildOutputImage(record([](auto &v) { v.syncByte = 0xA5; })));
    QCOMPARE(text, QStringLiteral("00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 A5 "));
    QCOMPARE(text.size(), 49);
    QCOMPARE(ProfibusImageCodec::imageText(QByteArray::fromHex("0A0bFF")),
             QStringLiteral("0A 0B FF 00 00 00 00 00  00 00 00 00 00 00 00 00 "));
}

// Input layout from the rows: M0 in bytes 0-1 and M1 in bytes 2-3, low byte first; only bits 0 and
// 1 of byte 4 are signs, so FF gives 3; status is byte 5; serial is a signed 32-bit value in bytes
// 10-13, low byte first; error is byte 14. An image shorter than 16 bytes reads as zeros where it
// ends.
void TestProfibusImageCodec::inputImage_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<int>("m0");
    QTest::addColumn<int>("m1");
    QTest::addColumn<int>("signs");  // bit 0 M0 negative, bit 1 M1 negative
    QTest::addColumn<int>("status");
    QTest::addColumn<qint32>("serial");
    QTest::addColumn<int>("error");

    QTest::newRow("monitors low byte first")
        << QByteArray::fromHex("FFFF0080000000000000000000000000") << 65535 << 32768 << 0 << 0 << 0 << 0;
    QTest::newRow("sign bits only the low two") << QByteArray::fromHex("00000000FF0000000000000000000000")
                                                << 0 << 0 << 3 << 0 << 0 << 0;
    QTest::newRow("status byte") << QByteArray::fromHex("0000000000A500000000000000000000")
                                 << 0 << 0 << 0 << 0xA5 << 0 << 0;
    QTest::newRow("serial 12345 and error 255")
        << QByteArray::fromHex("0000000000000000000039300000FF00") << 0 << 0 << 0 << 0 << 12345 << 255;
    QTest::newRow("serial 305419896")
        << QByteArray::fromHex("00000000000000000000785634120000") << 0 << 0 << 0 << 0 << 305419896 << 0;
    QTest::newRow("serial is signed")
        << QByteArray::fromHex("00000000000000000000" "00000080" "0000") << 0 << 0 << 0 << 0
        << qint32(-2147483647 - 1) << 0;
    QTest::newRow("short image reads zeros") << QByteArray::fromHex("3412") << 0x1234 << 0 << 0 << 0 << 0 << 0;
}

void TestProfibusImageCodec::inputImage()
{
    QFETCH(QByteArray, image);
    const ProfibusInputValues values = ProfibusImageCodec::decodeInput(image);
    QTEST(int(values.m0Count), "m0");
    QTEST(int(values.m1Count), "m1");
    // << binds tighter than |, so M1's sign lands in bit 1 and M0's in bit 0, matching the signs
    // column.
    QTEST(int(values.m0Negative) | int(values.m1Negative) << 1, "signs");
    QTEST(int(values.status), "status");
    QTEST(values.serialNumber, "serial");
    QTEST(int(values.errorNumber), "error");
}

void TestProfibusImageCodec::scaledCount_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("nominal");
    QTest::addColumn<int>("count");

    QTest::newRow("half rounds away from zero") << 500.0 << 1000.0 << 32768;
    QTest::newRow("negative value") << -250.0 << 1000.0 << -16384;
    QTest::newRow("negative nominal") << 250.0 << -1000.0 << 16384;
    QTest::newRow("full scale") << 1000.0 << 1000.0 << 65535;
    QTest::newRow("beyond full scale not clamped") << 1068.13 << 1000.0 << 70000;
    QTest::newRow("nominal 0") << 500.0 << 0.0 << 0;
    QTest::newRow("not a number") << qQNaN() << 1000.0 << 0;
    QTest::newRow("huge") << 1e300 << 1.0 << 2147483647;
    QTest::newRow("huge negative") << -1e300 << 1.0 << int(-2147483647 - 1);
}

void TestProfibusImageCodec::scaledCount()
{
    QFETCH(double, value);
    QFETCH(double, nominal);
    QTEST(ProfibusImageCodec::scaledCount(value, nominal), "count");
}

// Ordinary monitors show count / 65535 × nominal, so 32768 of 10 gives 5.000076; beam monitors use
// 61440 as full scale, so 65535 of 60000 gives 63999.023.
void TestProfibusImageCodec::monitorValue_data()
{
    QTest::addColumn<bool>("beam");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("nominal");
    QTest::addColumn<double>("value");

    QTest::newRow("full scale") << false << 65535 << 10.0 << 10.0;
    QTest::newRow("half scale") << false << 32768 << 10.0 << 5.000076;
    QTest::newRow("type value 1000") << false << 65535 << 1000.0 << 1000.0;
    QTest::newRow("beam full scale is 61440") << true << 61440 << 60000.0 << 60000.0;
    QTest::newRow("beam above full scale") << true << 65535 << 60000.0 << 63999.023;
}

void TestProfibusImageCodec::monitorValue()
{
    QFETCH(bool, beam);
    QFETCH(int, count);
    QFETCH(double, nominal);
    QFETCH(double, value);
    const double shown = beam ? ProfibusImageCodec::beamMonitorValue(quint16(count), nominal)
                              : ProfibusImageCodec::monitorValue(quint16(count), nominal);
    // Tolerance 5e-4; on failure the computed value is printed with six decimals.
    QVERIFY2(qAbs(shown - value) < 5e-4, qPrintable(QString::number(shown, 'f', 6)));
}

QTEST_GUILESS_MAIN(TestProfibusImageCodec)
#include "tst_profibusimagecodec.moc"

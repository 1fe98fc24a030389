// Error texts, floats from bit patterns, 8-bit strings and the program's version.
#include "platform/winutils.h"

#include <QCoreApplication>
#include <QTemporaryFile>
#include <QTest>

#include <cmath>
#include <cstring>

class TestWinUtils : public QObject
{
    Q_OBJECT

private slots:
    void errorText_data();
    void errorText();
    void hexToFloat_data();
    void hexToFloat();
    void hexToFloatNaN();
    void convertToChar_data();
    void convertToChar();
    void version();
};

void TestWinUtils::errorText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // Each expected text is the code, a colon, a space and the system message ending in a newline.
    QTest::newRow("missing file") << 2 << "2: The system cannot find the file specified.\n";
    QTest::newRow("busy port") << 5 << "5: Access is denied.\n";
    QTest::newRow("time-out") << 1460
                              << "1460: This operation returned because the timeout period "
                                 "expired.\n";
    QTest::newRow("refused") << 10061
                             << "10061: No connection could be made because the target machine "
                                "actively refused it.\n";
    // A code with no message, positive or negative, gives just the number and ": " with no
    // newline.
    QTest::newRow("no message") << 123456 << "123456: ";
    QTest::newRow("negative, no message") << -7 << "-7: ";
}

void TestWinUtils::errorText()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    // The first argument must not change the result: an empty string and any other text give the
    // same output.
    QCOMPARE(getWindowsErrorText(QString(), code), text);
    QCOMPARE(getWindowsErrorText(QStringLiteral("ignored"), code), text);
}

void TestWinUtils::hexToFloat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("value");
    // The string is read as the hexadecimal bit pattern of an IEEE 754 single. 0x41200000 is 10.0,
    // and setting the sign bit, 0xC1200000, gives -10.0.
    QTest::newRow("10") << "41200000" << 10.0f;
    QTest::newRow("-10") << "C1200000" << -10.0f;
    QTest::newRow("lower case") << "c1200000" << -10.0f;
    // Leading blanks and a 0x prefix are skipped, and parsing stops at the first character that is
    // not a hex digit.
    QTest::newRow("prefix and blanks") << "  0x3F800000" << 1.0f;
    QTest::newRow("stops at non-digit") << "3F800000 trailing" << 1.0f;
    // Text without leading digits, empty text and a leading minus all give bit pattern 0, which is
    // 0.0.
    QTest::newRow("no digits") << "xyz" << 0.0f;
    QTest::newRow("empty") << "" << 0.0f;
    QTest::newRow("sign is no digit") << "-3F800000" << 0.0f;
    // Bit pattern 1 is the smallest positive denormal, about 1.4e-45, showing that the digits are
    // taken as bits rather than as a number.
    QTest::newRow("short pattern") << "1" << 1.4e-45f;
}

void TestWinUtils::hexToFloat()
{
    QFETCH(QString, text);
    QFETCH(float, value);
    QCOMPARE(hexStringToFloat(text), value);
}

void TestWinUtils::hexToFloatNaN()
{
    // 0x7FC00000 is the quiet NaN pattern, which QCOMPARE cannot match against itself, so isnan
    // checks it.
    const float quiet = hexStringToFloat(QStringLiteral("7FC00000"));
    QVERIFY(std::isnan(quiet));
    // Above 32 bits the value stays all ones (a NaN) instead of keeping the low bits.
    const float clamped = hexStringToFloat(QStringLiteral("1234567890"));
    quint32 bits;
    std::memcpy(&bits, &clamped, sizeof bits);
    QCOMPARE(bits, 0xFFFFFFFFu);
}

void TestWinUtils::convertToChar_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("address") << "192.168.0.10" << QByteArray("192.168.0.10");
    // An empty QString converts to an empty QByteArray.
    QTest::newRow("empty") << "" << QByteArray();
}

void TestWinUtils::convertToChar()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(convertCStringToChar(text), bytes);
}

void TestWinUtils::version()
{
    // The running test binary must report the same version string as getApplicationVersion.
    QCOMPARE(getApplicationVersion(), QStringLiteral("1.0.18.0"));
    QCOMPARE(getFileVersion(QCoreApplication::applicationFilePath()), QStringLiteral("1.0.18.0"));
    QTemporaryFile other;
    QVERIFY(other.open());
    // A file without version data and a path that does not exist both give an empty string.
    QCOMPARE(getFileVersion(other.fileName()), QString());
    QCOMPARE(getFileVersion(QStringLiteral("/no/such/program")), QString());
}

QTEST_GUILESS_MAIN(TestWinUtils)
#include "tst_winutils.moc"

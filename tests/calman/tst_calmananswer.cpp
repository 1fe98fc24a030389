// Readings and keys of the calibration page's answers, the ppm rule and the activity display.
#include "calibration/calmananswer.h"
#include "calibration/deviceactivity.h"
#include "calibration/ppmdeviation.h"

#include <QtTest>

using namespace CalManAnswer;

class TestCalManAnswer : public QObject
{
    Q_OBJECT
private slots:
    void readings_data();
    void readings();
    void keys_data();
    void keys();
    void integrationTimes();
    void setValueTexts_data();
    void setValueTexts();
    void ppm_data();
    void ppm();
    void ppmColours_data();
    void ppmColours();
    void activityDisplay();
};

// integerReading() gives 0 for any text that is not a whole integer, such as "1.5E+03", while
// numberReading() accepts the exponent and returns 1500. A decimal comma is refused by both.
// Surrounding blanks and a trailing CRLF are accepted.
void TestCalManAnswer::readings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("integer");
    QTest::addColumn<double>("number");
    QTest::addColumn<bool>("isNumber");
    QTest::newRow("integer") << "7" << 7 << 7.0 << true;
    QTest::newRow("blanks") << "  -12 " << -12 << -12.0 << true;
    QTest::newRow("exponent") << "1.5E+03" << 0 << 1500.0 << true;
    QTest::newRow("decimal comma is no number") << "12,5" << 0 << 0.0 << false;
    QTest::newRow("letters") << "abc" << 0 << 0.0 << false;
    QTest::newRow("empty") << "" << 0 << 0.0 << false;
    QTest::newRow("line end") << "1\r\n" << 1 << 1.0 << true;
}

void TestCalManAnswer::readings()
{
    QFETCH(QString, text);
    QFETCH(int, integer);
    QFETCH(double, number);
    QFETCH(bool, isNumber);
    QCOMPARE(integerReading(text), integer);
    // ok starts as the opposite of the expected result, so the test proves that numberReading()
    // sets it on both success and failure.
    bool ok = !isNumber;
    QCOMPARE(numberReading(text, &ok), number);
    QCOMPARE(ok, isNumber);
}

// setValueKey() and freeCommandKey() drop the address, '>', blanks and '?', and upper-case the
// name. monitorRowKey() adds "#5 " only when its flag is on. Unlike the others, it returns an
// entry without '>' unchanged ("m0").
void TestCalManAnswer::keys_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("key");
    QTest::newRow("set value plain") << "set" << "S0" << "S0:";
    QTest::newRow("set value lower") << "set" << ">s0" << "S0:";
    QTest::newRow("set value addressed") << "set" << "#5 >S0" << "S0:";
    QTest::newRow("free lower with blank") << "free" << ">cs0gp ?" << "CS0GP:";
    QTest::newRow("free addressed") << "free" << "#3 >CS0GP?" << "CS0GP:";
    QTest::newRow("free without arrow") << "free" << "m0 ?" << "M0:";
    QTest::newRow("row") << "row" << ">m0" << "M0:";
    QTest::newRow("row addressed") << "row5" << ">m0" << "#5 M0:";
    QTest::newRow("row without arrow") << "row5" << "m0" << "m0";
}

void TestCalManAnswer::keys()
{
    QFETCH(QString, kind);
    QFETCH(QString, entry);
    QFETCH(QString, key);
    // The kind column picks the function under test; "row5" turns on the address flag with address
    // 5.
    if (kind == QLatin1String("set"))
        QCOMPARE(setValueKey(entry), key);
    else if (kind == QLatin1String("free"))
        QCOMPARE(freeCommandKey(entry), key);
    else
        QCOMPARE(monitorRowKey(entry, kind == QLatin1String("row5"), 5), key);
}

void TestCalManAnswer::integrationTimes()
{
    // Only 0 to 7 are valid integration times; anything else, negative numbers included, shows
    // "err".
    QCOMPARE(integrationTimeText(0), QStringLiteral("0"));
    QCOMPARE(integrationTimeText(7), QStringLiteral("7"));
    QCOMPARE(integrationTimeText(8), QStringLiteral("err"));
    QCOMPARE(integrationTimeText(-1), QStringLiteral("err"));
    // valueAfter() returns the text after the marker wherever the marker occurs, and an empty
    // string when it is missing.
    QCOMPARE(valueAfter(QStringLiteral("#7 >DVR:1"), QStringLiteral("DVR:")), QStringLiteral("1"));
    QCOMPARE(valueAfter(QStringLiteral("DIR:1"), QStringLiteral("DVR:")), QString());
}

// The shown text has five significant digits and the command has six. So 123456 is shown as
// 1.2346e+05 but sent in full, and 1234567 is sent as 1.23457e+06.
void TestCalManAnswer::setValueTexts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("command");
    QTest::newRow("whole") << 1250.0 << "1250" << ">S0 1250";
    QTest::newRow("fraction") << 12.5 << "12.5" << ">S0 12.5";
    QTest::newRow("five digits shown, six sent") << 123456.0 << "1.2346e+05" << ">S0 123456";
    QTest::newRow("large") << 1234567.0 << "1.2346e+06" << ">S0 1.23457e+06";
    QTest::newRow("small") << 0.0125 << "0.0125" << ">S0 0.0125";
    // float 0.33 times 10000 is only near 3300 in double, yet both texts round it to "3300".
    QTest::newRow("user percentage 33 of 10000")
        << 10000.0 * double(float(33) * 0.01f) << "3300" << ">S0 3300";
}

void TestCalManAnswer::setValueTexts()
{
    QFETCH(double, value);
    QFETCH(QString, shown);
    QFETCH(QString, command);
    QCOMPARE(shownSetValue(value), shown);
    QCOMPARE(setValueCommand(QStringLiteral("S0"), value), command);
}

// The result is the gap between set and measured in ppm of the nominal value, with the sign of
// measured ignored. For nominal 1000 and set 1000, a measured 1000.08 gives -80 and 998 gives
// 2000. A nominal of 1e-6 pushes the ppm far beyond int, so the outcome is OutOfRange.
void TestCalManAnswer::ppm_data()
{
    QTest::addColumn<double>("nominal");
    QTest::addColumn<double>("set");
    QTest::addColumn<double>("measured");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("ppm");
    QTest::newRow("-80") << 1000.0 << 1000.0 << 1000.08 << int(PpmDeviation::Value) << -80;
    // 999.5 would give exactly 500 on paper, but the result is 499, so the floating error is not
    // rounded up.
    QTest::newRow("just below 500") << 1000.0 << 1000.0 << 999.5 << int(PpmDeviation::Value) << 499;
    QTest::newRow("negative measured") << 1000.0 << 1000.0 << -999.5 << int(PpmDeviation::Value)
                                       << 499;
    QTest::newRow("2000") << 1000.0 << 1000.0 << 998.0 << int(PpmDeviation::Value) << 2000;
    QTest::newRow("small nominal") << 10.0 << 10.0 << 9.99 << int(PpmDeviation::Value) << 1000;
    QTest::newRow("zero") << 1000.0 << 500.0 << 500.0 << int(PpmDeviation::Value) << 0;
    QTest::newRow("no nominal") << 0.0 << 1000.0 << 999.0 << int(PpmDeviation::NoNominal) << 0;
    QTest::newRow("beyond int") << 1e-6 << 1000.0 << 0.0 << int(PpmDeviation::OutOfRange) << 0;
    QTest::newRow("not a number") << 1.0 << qInf() << qInf() << int(PpmDeviation::OutOfRange) << 0;
}

void TestCalManAnswer::ppm()
{
    QFETCH(double, nominal);
    QFETCH(double, set);
    QFETCH(double, measured);
    QFETCH(int, outcome);
    QFETCH(int, ppm);
    const PpmDeviation deviation = PpmDeviation::of(nominal, set, measured);
    QCOMPARE(int(deviation.outcome), outcome);
    // ppm is checked only for the Value outcome; for the other outcomes the field is not compared.
    if (outcome == PpmDeviation::Value)
        QCOMPARE(deviation.ppm, ppm);
}

// The thresholds are: 0 to 100 green, 101 to 1999 yellow, and 2000 or more red.
void TestCalManAnswer::ppmColours_data()
{
    QTest::addColumn<int>("magnitude");
    QTest::addColumn<QString>("styleSheet");
    const QString green = "QLCDNumber {background: rgba(  0, 255, 0, 1); }";
    const QString yellow = "QLCDNumber {background: rgba(255, 255, 0, 1); }";
    const QString red = "QLCDNumber {background: rgba(255,   0, 0, 1); }";
    QTest::newRow("0") << 0 << green;
    QTest::newRow("100") << 100 << green;
    QTest::newRow("101") << 101 << yellow;
    QTest::newRow("1999") << 1999 << yellow;
    QTest::newRow("2000") << 2000 << red;
}

void TestCalManAnswer::ppmColours()
{
    QFETCH(int, magnitude);
    QFETCH(QString, styleSheet);
    QCOMPARE(PpmDeviation::styleSheetFor(magnitude), styleSheet);
}

void TestCalManAnswer::activityDisplay()
{
    using namespace DeviceActivity;
    // A count of 0 makes the state Active, and up to 20 it stays Active. From 21 on, the state
    // alternates between white and red, up to the largest int.
    QCOMPARE(next(0, InactiveRed), Active);
    QCOMPARE(next(20, Active), Active);
    QCOMPARE(next(21, Active), InactiveWhite);
    QCOMPARE(next(22, InactiveWhite), InactiveRed);
    QCOMPARE(next(23, InactiveRed), InactiveWhite);
    QCOMPARE(next(0x7fffffff, InactiveRed), InactiveWhite);
}

QTEST_GUILESS_MAIN(TestCalManAnswer)
#include "tst_calmananswer.moc"

// The tester's slave-address digits and the count scaling of its set values.
#include "devicetabs/profibuscountscale.h"
#include "devicetabs/profibusslaveaddress.h"

#include <QtTest>

#include <limits>

class TestProfibusTesterLogic : public QObject
{
    Q_OBJECT

private slots:
    void addressFromDigits_data();
    void addressFromDigits();
    void digitsOfAddress();
    void countOfValue_data();
    void countOfValue();
    void valueOfCount_data();
    void valueOfCount();
};

void TestProfibusTesterLogic::addressFromDigits_data()
{
    QTest::addColumn<int>("sixteens");
    QTest::addColumn<int>("ones");
    QTest::addColumn<int>("address");
    // 7 * 16 + 15 = 127 is one above the highest allowed address, so it is cut to 126.
    QTest::newRow("7 and 15 is 127: cut to 126") << 7 << 15 << 126;
    QTest::newRow("7 and 14") << 7 << 14 << 126;
    // Address 0 is raised to the lowest address, 1.
    QTest::newRow("0 and 0 becomes 1") << 0 << 0 << 1;
    // 2 * 16 + 10 = 42, which is in range and stays as it is.
    QTest::newRow("2 and 10") << 2 << 10 << 42;
    // 0x12 mod 16 = 2 and 0x13 mod 16 = 3, so the address is 2 * 16 + 3 = 0x23.
    QTest::newRow("digits are taken modulo 16") << 0x12 << 0x13 << 0x23;
}

void TestProfibusTesterLogic::addressFromDigits()
{
    QFETCH(int, sixteens);
    QFETCH(int, ones);
    QFETCH(int, address);
    QCOMPARE(ProfibusSlaveAddress::fromDigits(sixteens, ones), address);
}

void TestProfibusTesterLogic::digitsOfAddress()
{
    // 0x7E = 126 = 7 * 16 + 14.
    const auto digits = ProfibusSlaveAddress::digitsOf(0x7E);
    QCOMPARE(digits.sixteens, 7);
    QCOMPARE(digits.ones, 14);
    QCOMPARE(ProfibusSlaveAddress::digitsOf(0).sixteens, 0);
    QCOMPARE(ProfibusSlaveAddress::digitsOf(0).ones, 0);
}

void TestProfibusTesterLogic::countOfValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("fullScale");
    QTest::addColumn<int>("count");
    // 50 / 100 * 65535 = 32767.5, which is truncated to 32767.
    QTest::newRow("half of 100 is cut, not rounded") << 50.0 << 100.0 << 32767;
    // 10 / 100 * 65535 = 6553.5, which becomes 6553.
    QTest::newRow("10 of 100") << 10.0 << 100.0 << 6553;
    QTest::newRow("full scale") << 650.0 << 650.0 << 65535;
    // 2 * 65535 is past the 16-bit range, so the count is held at 65535.
    QTest::newRow("above full scale is fitted") << 200.0 << 100.0 << 65535;
    QTest::newRow("negative value gives 0") << -10.0 << 100.0 << 0;
    // A zero full scale gives 0 instead of a division result.
    QTest::newRow("full scale 0") << 5.0 << 0.0 << 0;
    QTest::newRow("value 0 of full scale 0") << 0.0 << 0.0 << 0;
    // NaN fails every range test, and the expected answer is 0.
    QTest::newRow("no number") << std::numeric_limits<double>::quiet_NaN() << 100.0 << 0;
}

void TestProfibusTesterLogic::countOfValue()
{
    QFETCH(double, value);
    QFETCH(double, fullScale);
    QFETCH(int, count);
    QCOMPARE(ProfibusCountScale::countOf(value, fullScale), count);
}

void TestProfibusTesterLogic::valueOfCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("fullScale");
    QTest::addColumn<double>("value");
    QTest::newRow("full count") << 65535 << 650.0 << 650.0;
    // 6553 / 65535 * 100 = 9.9992370489..., so the truncated ramp count does not quite come back
    // to 10.
    QTest::newRow("ramp count 6553 of 100") << 6553 << 100.0 << 9.999237048905165;
    QTest::newRow("count 0") << 0 << 100.0 << 0.0;
}

void TestProfibusTesterLogic::valueOfCount()
{
    QFETCH(int, count);
    QFETCH(double, fullScale);
    QFETCH(double, value);
    // The result is compared within 1e-9 because the scaling goes through doubles.
    QVERIFY(qAbs(ProfibusCountScale::valueOf(count, fullScale) - value) < 1e-9);
}

QTEST_GUILESS_MAIN(TestProfibusTesterLogic)
#include "tst_profibustesterlogic.moc"

// Set commands with their number forms and the address prefix, and the arithmetic between
// set values, percentages and the nominal value.
#include "customer/controlcommands.h"

#include <QTest>

class TestControlCommands : public QObject
{
    Q_OBJECT
private slots:
    void commands_data();
    void commands();
    void addressed_data();
    void addressed();
    void presets_data();
    void presets();
    void spinBoxPercent_data();
    void spinBoxPercent();
    void valueText_data();
    void valueText();
};

void TestControlCommands::commands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("expected");
    using C = ControlCommands;
    // Values keep six significant digits: 12345.678 becomes 12345.7.
    QTest::newRow("six digits") << C::setValue(C::Voltage, 12345.678) << ">S0 12345.7";
    // 1234567 needs seven digits, so it switches to exponent form, rounded to six.
    QTest::newRow("exponent above") << C::setValue(C::Voltage, 1234567) << ">S0 1.23457e+06";
    // 0.0001 is still written plainly; 0.00001 is already in exponent form.
    QTest::newRow("small plain") << C::setValue(C::Current, 0.0001) << ">S1 0.0001";
    QTest::newRow("exponent below") << C::setValue(C::Current, 0.00001) << ">S1 1e-05";
    QTest::newRow("no trailing zeros") << C::setValue(C::Current, 2.50) << ">S1 2.5";
    QTest::newRow("negative") << C::setValue(C::Voltage, -80) << ">S0 -80";
    QTest::newRow("zero") << C::setValue(C::Voltage, 0) << ">S0 0";
    // The ramp rate adds R to the channel's register, and the ramp mode adds B.
    QTest::newRow("ramp rate") << C::rampRate(C::Voltage, 12.5) << ">S0R 12.5";
    QTest::newRow("ramp rate zero") << C::rampRate(C::Current, 0) << ">S1R 0";
    QTest::newRow("ramp mode") << C::rampMode(C::Voltage, 3) << ">S0B 3";
    QTest::newRow("current ramp mode") << C::rampMode(C::Current, 0) << ">S1B 0";
}

void TestControlCommands::commands()
{
    QFETCH(QString, command);
    QFETCH(QString, expected);
    QCOMPARE(command, expected);
}

void TestControlCommands::addressed_data()
{
    QTest::addColumn<bool>("addressMode");
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("expected");
    // The address goes in front as "#n " without padding; address 0 still gets the prefix.
    QTest::newRow("address 3") << true << 3 << "#3 >S0?";
    QTest::newRow("address 12") << true << 12 << "#12 >S0?";
    QTest::newRow("address 0") << true << 0 << "#0 >S0?";
    // With the mode off, the command comes back as given, whatever the address.
    QTest::newRow("mode off") << false << 7 << ">S0?";
}

void TestControlCommands::addressed()
{
    QFETCH(bool, addressMode);
    QFETCH(int, address);
    QFETCH(QString, expected);
    QCOMPARE(ControlCommands::addressed(">S0?", addressMode, address), expected);
}

void TestControlCommands::presets_data()
{
    QTest::addColumn<double>("nominal");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("command");
    // presetValue is the percentage of the nominal value: 20 % of 3000 is 600, and 10 % of 0.0025
    // is 0.00025.
    QTest::newRow("20 % of 3000") << 3000.0 << 20 << ">S0 600";
    QTest::newRow("50 % of 100") << 100.0 << 50 << ">S0 50";
    QTest::newRow("100 % of 60000") << 60000.0 << 100 << ">S0 60000";
    QTest::newRow("10 % of 0.0025") << 0.0025 << 10 << ">S0 0.00025";
    QTest::newRow("0 %") << 100.0 << 0 << ">S0 0";
    // A nominal value of 0 gives 0 for any percentage.
    QTest::newRow("nominal 0") << 0.0 << 50 << ">S0 0";
}

void TestControlCommands::presets()
{
    QFETCH(double, nominal);
    QFETCH(int, percent);
    QFETCH(QString, command);
    const double value = ControlCommands::presetValue(nominal, percent);
    QCOMPARE(ControlCommands::setValue(ControlCommands::Voltage, value), command);
}

void TestControlCommands::spinBoxPercent_data()
{
    QTest::addColumn<double>("nominal");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("shown");
    // percentOf gives the value as a percentage of the nominal: 0.001 of 0.0025 is 40.
    QTest::newRow("0.001 of 0.0025") << 0.0025 << 0.001 << 40;
    // Fractions round up, so 12.01 % shows as 13.
    QTest::newRow("rounded up") << 100.0 << 12.01 << 13;
    QTest::newRow("whole") << 100.0 << 33.0 << 33;
    // No upper limit is applied here, so 150 stays 150.
    QTest::newRow("above 100 left to the spin box") << 100.0 << 150.0 << 150;
    // A nominal value of 0 shows 0 instead of dividing by zero.
    QTest::newRow("nominal 0") << 0.0 << 5.0 << 0;
    QTest::newRow("nominal 0, value 0") << 0.0 << 0.0 << 0;
    // 1 of 1e-300 is about 1e302 %, which shows as 0.
    QTest::newRow("beyond single precision") << 1e-300 << 1.0 << 0;
}

void TestControlCommands::spinBoxPercent()
{
    QFETCH(double, nominal);
    QFETCH(double, value);
    QFETCH(int, shown);
    const double percent = ControlCommands::percentOf(nominal, value);
    QCOMPARE(ControlCommands::spinBoxPercent(percent), shown);
    // Far beyond the int range the result stays defined and above the spin box's maximum.
    QVERIFY(ControlCommands::spinBoxPercent(1e14) >= 100);
}

void TestControlCommands::valueText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << 1234.5 << "1234.5";
    // Values of up to five integer digits print plainly; 123456 takes exponent form with four
    // decimals and a capital E.
    QTest::newRow("five digits") << 60000.0 << "60000";
    QTest::newRow("exponent") << 123456.0 << "1.2346E+05";
    QTest::newRow("small") << 0.00025 << "0.00025";
}

void TestControlCommands::valueText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(ControlCommands::valueText(value), text);
}

QTEST_GUILESS_MAIN(TestControlCommands)
#include "tst_controlcommands.moc"

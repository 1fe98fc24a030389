// The Morvel tab's window-free logic: the addressed command lines, the ranges, the poll
// plan, the channel arithmetic, the secrets, the value checks and the flash answers.
#include "devicetabs/addressedcommand.h"
#include "devicetabs/morvelchannel.h"
#include "devicetabs/morvelflashanswer.h"
#include "devicetabs/morvelpollplan.h"
#include "devicetabs/morvelrange.h"
#include "devicetabs/morvelsecrets.h"
#include "devicetabs/morvelvalues.h"

#include <QSettings>
#include <QTemporaryDir>

#include <QtTest>

// Data-driven Qt tests for the Morvel tab's window-free helpers. Each _data slot builds a table of
// rows, and the slot of the same name runs once per row, calls the helper and checks the result
// against the named column with QTEST. The poll tests format their lines with
// AddressedCommand::query, so they also depend on the layout that addressedLines checks. The
// secrets test points user settings at a temporary directory and clears them before and after, and
// no slot shares state with another.
class TestMorvelLogic : public QObject
{
    Q_OBJECT

private slots:
    void addressedLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        // A line is '#', the address, ' >', the register, then ' ?' for a query, or a blank and
        // the value for a set.
        QTest::newRow("query") << AddressedCommand::query(2, "CM7O") << "#2 >CM7O ?";
        QTest::newRow("set value") << AddressedCommand::set(0, "S0", "12500") << "#0 >S0 12500";
        // A set with an empty value still adds the separating blank, so the line ends in a space.
        QTest::newRow("empty value keeps the blank")
            << AddressedCommand::set(1, "HISD", "") << "#1 >HISD ";
        QTest::newRow("text with its argument")
            << AddressedCommand::plain(3, "LOGIN x") << "#3 >LOGIN x";
        // Text that looks like placeholders comes out unchanged rather than being replaced.
        QTest::newRow("percent signs stay text")
            << AddressedCommand::set(10, "%1", "%2") << "#10 >%1 %2";
    }
    void addressedLines()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        QCOMPARE(line, expected);
    }

    void ranges_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("fullScale");
        QTest::addColumn<int>("index");
        // Codes 0, 2, 3 and 4 give a range whose calibration index equals the code. Code 1 and
        // every other value give 'No value!' with a full scale of zero and index -1.
        QTest::newRow("60 kV") << 0 << "60kV" << 60000.0f << 0;
        QTest::newRow("no value") << 1 << "No value!" << 0.0f << -1;
        QTest::newRow("50 kV") << 2 << "50kV" << 50000.0f << 2;
        QTest::newRow("40 kV") << 3 << "40kV" << 40000.0f << 3;
        QTest::newRow("20 kV") << 4 << "20kV" << 20000.0f << 4;
        QTest::newRow("above 4") << 7 << "No value!" << 0.0f << -1;
        QTest::newRow("negative") << -2 << "No value!" << 0.0f << -1;
    }
    void ranges()
    {
        QFETCH(int, code);
        const MorvelRange range = MorvelRange::fromCode(code);
        QTEST(range.text, "text");
        QTEST(range.fullScale, "fullScale");
        QTEST(range.calibrationIndex, "index");
        // Invalid codes come back as code 1, so code 7 yields range.code 1, while valid codes keep
        // their own value.
        QCOMPARE(int(range.code), range.calibrationIndex < 0 ? 1 : code);
    }

    void pollSteps_data()
    {
        QTest::addColumn<int>("timer");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("caliIndex");
        QTest::addColumn<QStringList>("lines");
        // Each row names a timer, the step about to run and a calibration index, and lists in
        // order the query lines that step sends.
        QTest::newRow("status TIME")
            << int(MorvelPollPlan::Status) << 1 << 0
            << QStringList{"#0 >TIME ?", "#1 >TIME ?", "#2 >TIME ?", "#3 >TIME ?"};
        QTest::newRow("status network") << int(MorvelPollPlan::Status) << 5 << 0
                                        << QStringList{"#0 >MAC ?", "#0 >IP ?",    "#0 >MASK ?",
                                                       "#0 >CIP ?", "#0 >CMASK ?", "#0 >CGW ?"};
        QTest::newRow("fast BON") << int(MorvelPollPlan::StatusFast) << 1 << 0
                                  << QStringList{"#0 >BON ?", "#1 >BON ?", "#1 >BON1 ?"};
        QTest::newRow("fast KMI") << int(MorvelPollPlan::StatusFast) << 14 << 0
                                  << QStringList{"#0 >KMI ?", "#0 >KMIO ?"};
        QTest::newRow("soll emission")
            << int(MorvelPollPlan::Soll) << 5 << 0 << QStringList{"#1 >S2 ?", "#1 >S2A ?"};
        QTest::newRow("monitor #1") << int(MorvelPollPlan::Monitor) << 5 << 0
                                    << QStringList{"#1 >M0 ?", "#1 >M1 ?", "#1 >M2 ?"};
        // With caliIndex 3 (the 40 kV range), the first pair carries the index as CS3GP and CS3OP,
        // ahead of the fixed CS1, CM0 and CM1 pairs.
        QTest::newRow("cali 40 kV")
            << int(MorvelPollPlan::Cali) << 1 << 3
            << QStringList{"#0 >CS3GP ?", "#0 >CS3OP ?", "#0 >CS1GP ?", "#0 >CS1OP ?",
                           "#0 >CM0GP ?", "#0 >CM0O ?",  "#0 >CM1GP ?", "#0 >CM1O ?"};
        QTest::newRow("cali emission") << int(MorvelPollPlan::Cali) << 4 << 0
                                       << QStringList{"#1 >CS2GP ?", "#1 >CS2OP ?", "#2 >CM4GP ?",
                                                      "#2 >CM4O ?",  "#2 >CM7GP ?", "#2 >CM7O ?"};
        QTest::newRow("analog 6") << int(MorvelPollPlan::AnalogOut) << 6 << 0
                                  << QStringList{"#3 >CS6GP ?", "#3 >CS6OP ?", "#3 >CS7GP ?",
                                                 "#3 >CS7OP ?"};
        // A step past Soll's last one yields an empty list rather than an error.
        QTest::newRow("past the last step") << int(MorvelPollPlan::Soll) << 6 << 0 << QStringList();
    }
    void pollSteps()
    {
        QFETCH(int, timer);
        QFETCH(int, step);
        QFETCH(int, caliIndex);
        QStringList lines;
        // Queries come back as address and register pairs and are formatted here.
        for (const MorvelQuery &q :
             MorvelPollPlan::queries(MorvelPollPlan::Timer(timer), step, caliIndex))
            lines << AddressedCommand::query(q.address, q.registerName);
        QTEST(lines, "lines");
    }

    // Counters start outside the steps: one idle tick, steps 1..N, one idle tick again.
    void pollCounterCycles()
    {
        // advance returns the step to perform on this tick and moves counter on. With 4 steps, one
        // cycle is five ticks, so ten ticks repeat it exactly twice.
        int counter = 0;
        QList<int> performed;
        for (int tick = 0; tick < 10; ++tick)
            performed << MorvelPollPlan::advance(counter, 4);
        QCOMPARE(performed, (QList<int>{0, 1, 2, 3, 4, 0, 1, 2, 3, 4}));
        // Status and AnalogOut have an interval factor of 5, while Cali has 1.
        QCOMPARE(MorvelPollPlan::intervalFactor(MorvelPollPlan::Status), 5);
        QCOMPARE(MorvelPollPlan::intervalFactor(MorvelPollPlan::AnalogOut), 5);
        QCOMPARE(MorvelPollPlan::intervalFactor(MorvelPollPlan::Cali), 1);
    }

    void channelPresets_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<float>("fullScale");
        QTest::addColumn<float>("fraction");
        QTest::addColumn<QString>("wire");
        QTest::addColumn<double>("display");
        // Cathode multiplies the fraction by the range's full scale: 0.5 × 60000 gives wire text
        // 30000 and display 30000, and with a full scale of 0 both are 0.
        QTest::newRow("cathode 50 % at 60 kV")
            << int(MorvelChannel::Cathode) << 60000.0f << 0.5f << "30000" << 30000.0;
        QTest::newRow("cathode 0.1 % at 60 kV")
            << int(MorvelChannel::Cathode) << 60000.0f << 0.001f << "60" << 60.0;
        QTest::newRow("cathode without range")
            << int(MorvelChannel::Cathode) << 0.0f << 0.5f << "0" << 0.0;
        QTest::newRow("cathode 100 %")
            << int(MorvelChannel::Cathode) << 60000.0f << 1.0f << "60000" << 60000.0;
        // Wehnelt and heater ignore the full-scale argument. 0.25 giving 1000 implies 4000 for
        // Wehnelt, and 0.001 giving 0.004 implies 4 for the heater.
        QTest::newRow("wehnelt 25 %")
            << int(MorvelChannel::Wehnelt) << 0.0f << 0.25f << "1000" << 1000.0;
        QTest::newRow("heater 0.1 %")
            << int(MorvelChannel::Heater) << 0.0f << 0.001f << "0.004" << 0.004;
        QTest::newRow("heater 0 %") << int(MorvelChannel::Heater) << 0.0f << 0.0f << "0" << 0.0;
        // Emission's wire and display values differ by a factor of 1e6: 0.1 % is sent as 2.5e-07
        // amperes but shown as 0.25.
        QTest::newRow("emission 0.1 %")
            << int(MorvelChannel::Emission) << 0.0f << 0.001f << "2.5e-07" << 0.25;
    }
    void channelPresets()
    {
        QFETCH(int, channel);
        QFETCH(float, fullScale);
        QFETCH(float, fraction);
        QFETCH(double, display);
        const MorvelChannel c(MorvelChannel::Id(channel), fullScale);
        QTEST(c.wireTextOfFraction(fraction), "wire");
        // Display values come from float arithmetic, so they are compared within 1e-4, while wire
        // text must match exactly.
        QVERIFY(qAbs(c.displayOfFraction(fraction) - display) < 1e-4);
    }

    void emissionTravelsInAmperes()
    {
        const MorvelChannel emission(MorvelChannel::Emission, 0);
        // Display 100 becomes 0.0001 on the wire by the same 1e-6 factor, and negative values keep
        // their sign.
        QCOMPARE(emission.wireTextOfDisplay(100), QStringLiteral("0.0001"));
        QCOMPARE(emission.wireTextOfDisplay(-250), QStringLiteral("-0.00025"));
        // Emission's display limit lies between 250 and 300, and callers compare magnitudes, so
        // 300 is rejected and -250 accepted.
        QVERIFY(qAbs(300.0) > emission.displayLimit());
        QVERIFY(qAbs(-250.0) <= emission.displayLimit());
        // 100 out of a display full scale of 250 is 40 %, and the float may land just below it,
        // hence the rounding up.
        QCOMPARE(qCeil(float(emission.percentOfDisplay(100))), 40);
        // A cathode with a full scale of zero reports 0 percent here.
        QCOMPARE(MorvelChannel(MorvelChannel::Cathode, 0).percentOfDisplay(5000), 0.0);
        // The heater is set through S1 and switched through BON1, while emission has no on
        // register, so its onRegister is empty.
        QCOMPARE(MorvelChannel(MorvelChannel::Heater, 0).setRegister(), QStringLiteral("S1"));
        QCOMPARE(MorvelChannel(MorvelChannel::Heater, 0).onRegister(), QStringLiteral("BON1"));
        QCOMPARE(emission.onRegister(), QString());
    }

    void networkAddresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // Only four dot-separated numbers from 0 to 255 pass; a fourth part above 255, a missing
        // part, letters or trailing text such as a second command all fail.
        QTest::newRow("address") << "192.168.1.20" << true;
        QTest::newRow("mask") << "255.255.255.0" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("above 255") << "10.0.0.256" << false;
        QTest::newRow("three numbers") << "10.0.0" << false;
        QTest::newRow("another command") << "1.2.3.4 >RESF" << false;
        QTest::newRow("letters") << "a.b.c.d" << false;
    }
    void networkAddresses()
    {
        QFETCH(QString, text);
        QTEST(MorvelValues::isNetworkAddress(text), "valid");
    }

    void calibrationSteps_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("result");
        // The text is parsed as an integer and the step added; the sum is written to result only
        // when accepted, and negative results are allowed.
        QTest::newRow("add") << "1200" << 100 << true << "1300";
        QTest::newRow("below zero") << "0" << -10 << true << "-10";
        QTest::newRow("fraction") << "12.5" << 1 << false << "";
        QTest::newRow("letters") << "abc" << 1 << false << "";
        QTest::newRow("empty") << "" << 1 << false << "";
        // INT_MAX plus 1 would overflow, so the step is refused and result stays empty.
        QTest::newRow("overflow") << "2147483647" << 1 << false << "";
    }
    void calibrationSteps()
    {
        QFETCH(QString, text);
        QFETCH(int, step);
        QString result;
        QTEST(MorvelValues::stepCalibrationValue(text, step, &result), "accepted");
        QTEST(result, "result");
    }

    // The device values have no default; malformed ones count as unset.
    void secretsComeFromSettings()
    {
        // User-scope native settings are pointed at a temporary directory and then cleared, so the
        // first reads see no stored values.
        QTemporaryDir home;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
        QSettings().clear();
        QVERIFY(MorvelSecrets::factoryResetWord().isEmpty());
        QVERIFY(!MorvelSecrets::writeGuard().isValid());
        // A 19-letter upper-case word is returned as stored, while the same letters in lower case
        // count as malformed and read as empty.
        QSettings().setValue("Morvel/factoryResetWord", "ABCDEFGHIJKLMNOPQRS");
        QCOMPARE(MorvelSecrets::factoryResetWord(), QStringLiteral("ABCDEFGHIJKLMNOPQRS"));
        QSettings().setValue("Morvel/factoryResetWord", "abcdefghijklmnopqrs");
        QVERIFY(MorvelSecrets::factoryResetWord().isEmpty());
        // With only register and unlock set the guard is invalid, and a lock equal to the unlock
        // keeps it invalid. It becomes valid once lock is 0 and unlock is 1.
        QSettings().setValue("Morvel/writeGuardRegister", "TGARD");
        QSettings().setValue("Morvel/writeGuardUnlock", "1");
        QVERIFY(!MorvelSecrets::writeGuard().isValid());
        QSettings().setValue("Morvel/writeGuardLock", "1");
        QVERIFY(!MorvelSecrets::writeGuard().isValid());
        QSettings().setValue("Morvel/writeGuardLock", "0");
        QCOMPARE(MorvelSecrets::writeGuard().registerName, QStringLiteral("TGARD"));
        // Cleared again so no values outlive the test.
        QSettings().clear();
    }

    void flashAnswers_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("step");
        // classify takes the step number from before OK. Any NOK answer is Refused with step -1,
        // whatever its prefix or trailing blanks.
        QTest::newRow("step done")
            << QByteArray("#0 >FLSHFW: FLSHFW 3 OK") << int(MorvelFlashAnswer::StepDone) << 3;
        QTest::newRow("step 10") << QByteArray("#0 >FLSHFW: FLSHFW 10 OK")
                                 << int(MorvelFlashAnswer::StepDone) << 10;
        QTest::newRow("refused") << QByteArray("#0 >FLSHFW: FLSHFW 3 NOK")
                                 << int(MorvelFlashAnswer::Refused) << -1;
        QTest::newRow("refused with blanks")
            << QByteArray("NOK  ") << int(MorvelFlashAnswer::Refused) << -1;
        // The size answer is accepted only when its number matches the size passed to classify,
        // 300 here, so 3000 falls to Other.
        QTest::newRow("size") << QByteArray("#0 >FLSHSZ: FLSHSZ 300")
                              << int(MorvelFlashAnswer::SizeAccepted) << -1;
        QTest::newRow("longer size")
            << QByteArray("#0 >FLSHSZ: FLSHSZ 3000") << int(MorvelFlashAnswer::Other) << -1;
        QTest::newRow("part") << QByteArray("#0 >FWPART: FWPART")
                              << int(MorvelFlashAnswer::PartReceived) << -1;
        QTest::newRow("other") << QByteArray("#0 >S0:5") << int(MorvelFlashAnswer::Other) << -1;
    }
    void flashAnswers()
    {
        QFETCH(QByteArray, line);
        const MorvelFlashAnswer answer = MorvelFlashAnswer::classify(line, 300);
        QTEST(int(answer.kind), "kind");
        QTEST(answer.step, "step");
    }

    void flashTexts()
    {
        // The checksum after 'CRC ' is returned in lower case, and a line without one gives an
        // empty string.
        QCOMPARE(MorvelFlashAnswer::deviceCrc("#0 >FLSHFW: CRC FC1354D0"),
                 QStringLiteral("fc1354d0"));
        QCOMPARE(MorvelFlashAnswer::deviceCrc("no checksum here"), QString());
        // stepText puts the number in front of its description and falls back to 'Unknown Command'
        // for an unknown step such as -1.
        QCOMPARE(MorvelFlashAnswer::stepText(9), QStringLiteral("9 Check firmware CRC"));
        QCOMPARE(MorvelFlashAnswer::stepText(-1), QStringLiteral("Unknown Command"));
        // Each takePart call removes up to 128 bytes from the front of source. 300 bytes give
        // parts of 128, 128 and 44, the last padded with 84 zero bytes to a full 128.
        QByteArray source(300, 'A');
        const QByteArray first = MorvelFlashAnswer::takePart(source, 128);
        MorvelFlashAnswer::takePart(source, 128);
        const QByteArray last = MorvelFlashAnswer::takePart(source, 128);
        QCOMPARE(first, QByteArray(128, 'A'));
        QCOMPARE(last, QByteArray(44, 'A') + QByteArray(84, '\0'));
        QVERIFY(source.isEmpty());
    }
};

// Runs without a GUI application, since nothing in these tests builds widgets.
QTEST_GUILESS_MAIN(TestMorvelLogic)
#include "tst_morvellogic.moc"

// The RUV tab's window-free parts: the poll steps, the calibration records with their nominal
// rule, the ppm deviation and where an answer belongs.
#include "devicetabs/ruvanswerdispatch.h"
#include "devicetabs/ruvcalibrationrecords.h"
#include "devicetabs/ruvpollsequence.h"
#include "devicetabs/ruvppm.h"

#include <QtTest>

namespace {

// The commands of ticks until one cycle has ended (the idle tick of step 60 included).
QStringList cycle(RuvPollSequence &poll, const RuvPollConditions &c)
{
    QStringList out;
    for (int guard = 0; guard < 100; ++guard) {
        // The step is read before the tick, so the tick that runs LastStep is still collected. The
        // guard stops after 100 ticks if a cycle never ends.
        const bool last = poll.step() == RuvPollSequence::LastStep;
        out << poll.tick(c);
        if (last)
            break;
    }
    return out;
}

RuvPollConditions labelAt(const QString &label)
{
    // Only the label is set; every other condition keeps its default.
    RuvPollConditions c;
    c.calibrationLabel = label;
    return c;
}

} // namespace

class TestRuvLogic : public QObject
{
    Q_OBJECT

private slots:
    void firstCycleReadsTheNominalValuesOnce()
    {
        RuvPollSequence poll;
        // Column modules sit at address 5 and the info queries go to address 1, as the expected
        // commands show.
        RuvPollConditions c = labelAt("#0 >CSAO");
        c.columnAddress = 5;
        c.infoAddress = 1;
        // The very first tick, at step 0, sends nothing.
        QCOMPARE(poll.tick(c), QString()); // step 0
        const QStringList first = cycle(poll, c);
        const QStringList head{"#0 >CMAVT ?", "#0 >CMAIT ?",  "#0 >CMAVRT ?", "#0 >CMAIRT ?",
                               "#0 >CSAT ?",  "#5 >CMHIT ?",  "#5 >CSHT ?",   "#5 >CMEVT ?",
                               "#5 >CMEIT ?", "#5 >CSET ?",   "#5 >CMSVT ?",  "#5 >CSST ?",
                               "#2 >CM0T ?",  "#2 >CS0T ?",   "#2 >CM1T ?",   "#2 >CS1T ?",
                               "#0 >CFN ?",   "#1 >CFNNUM ?", "#1 >CFV ?",    "#0 >DCOM ?",
                               "#5 >DCOM ?"};
        // The first cycle begins with 16 queries whose names end in T, followed by the CFN,
        // CFNNUM, CFV and DCOM queries.
        QCOMPARE(first.mid(0, head.size()), head);
        QCOMPARE(first.size(), 60);
        // The label is queried as the label plus '?' with no blank, and the last tick of the cycle
        // is idle.
        QCOMPARE(first.at(57), QString("#3 >M1 ?"));
        QCOMPARE(first.at(58), QString("#0 >CSAO?"));
        QCOMPARE(first.at(59), QString());
        QVERIFY(poll.firstCycleDone());

        // Once the first cycle is done, the 17 commands before '#1 >CFNNUM ?' are left out, so a
        // later cycle has 60 - 17 = 43 ticks.
        const QStringList later = cycle(poll, c);
        QCOMPARE(later.first(), QString("#1 >CFNNUM ?"));
        QCOMPARE(later.size(), 60 - 17);
        QVERIFY(!later.contains("#0 >CSAT ?"));
    }

    void skippedStepsCostNoTicks_data()
    {
        // Each row lists a later cycle in full: skipped steps leave no empty tick, so only active
        // commands and the final idle tick remain.
        QTest::addColumn<bool>("series140");
        QTest::addColumn<bool>("acc");
        QTest::addColumn<bool>("col");
        QTest::addColumn<bool>("colCap");
        QTest::addColumn<QStringList>("laterCycle");
        QTest::newRow("groups off, TQX200")
            << false << false << false << true
            << QStringList{"#1 >CFNNUM ?", "#1 >CFV ?", "#0 >CSAO?", ""};
        // The DCAL, S0, S1 and M1 queries on addresses 2 and 3 run only when series140 and colCap
        // are both set.
        QTest::newRow("groups off, TQX140 with COL / CAP")
            << true << false << false << true
            << QStringList{"#1 >CFNNUM ?", "#1 >CFV ?", "#2 >DCAL ?",
                           "#3 >DCAL ?",   "#2 >S0 ?",  "#2 >S1 ?",
                           "#3 >M1 ?",     "#0 >CSAO?", ""};
        QTest::newRow("COL / CAP unticked")
            << true << false << false << false
            << QStringList{"#1 >CFNNUM ?", "#1 >CFV ?", "#0 >CSAO?", ""};
    }

    void skippedStepsCostNoTicks()
    {
        QFETCH(bool, series140);
        RuvPollConditions c = labelAt("#0 >CSAO");
        c.series140 = series140;
        QFETCH(bool, acc);
        QFETCH(bool, col);
        QFETCH(bool, colCap);
        c.accSource = acc;
        c.columnModules = col;
        c.colCap = colCap;
        RuvPollSequence poll;
        // The step 0 tick and the first cycle are run and discarded, so QTEST sees a later cycle.
        poll.tick(c);
        cycle(poll, c);
        QTEST(cycle(poll, c), "laterCycle");
    }

    void firstCycleOfTqx200SkipsTheColCapNominals()
    {
        RuvPollSequence poll;
        RuvPollConditions c = labelAt("#0 >CSAO");
        c.series140 = false;
        poll.tick(c);
        const QStringList first = cycle(poll, c);
        // With series140 false the four nominal queries on address 2 are dropped, so '#0 >CFN ?'
        // moves from index 16 to 12.
        QCOMPARE(first.at(12), QString("#0 >CFN ?"));
        QVERIFY(!first.join(',').contains("CS0T"));
    }

    void restartRunsTheFirstCycleAgain()
    {
        RuvPollSequence poll;
        const RuvPollConditions c = labelAt("#0 >CSAO");
        poll.tick(c);
        cycle(poll, c);
        poll.tick(c);
        // restart() goes back to step 0 and clears the first-cycle flag, so the T queries are sent
        // again.
        poll.restart();
        QCOMPARE(poll.step(), 0);
        QVERIFY(!poll.firstCycleDone());
        QCOMPARE(poll.tick(c), QString());
        QCOMPARE(poll.tick(c), QString("#0 >CMAVT ?"));
    }

    void buttonIdsSelectRecords_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("record");
        // Ids 1 to 32 fall into ten groups of 4, 2, 2, 2, 4, 4, 2, 4, 4 and 4 ids. Each row checks
        // both ends of a group, so ids 11 and 14 select record 4.
        const int firstIds[] = {1, 5, 7, 9, 11, 15, 19, 21, 25, 29};
        const int lastIds[] = {4, 6, 8, 10, 14, 18, 20, 24, 28, 32};
        for (int r = 0; r < 10; ++r) {
            QTest::addRow("id %d", firstIds[r]) << firstIds[r] << r;
            QTest::addRow("id %d", lastIds[r]) << lastIds[r] << r;
        }
        QTest::newRow("id 0") << 0 << -1;
        QTest::newRow("id 33") << 33 << -1;
        // Ids outside 1 to 32 select no record, negative ids included.
        QTest::newRow("automatic id") << -2 << -1;
    }

    void buttonIdsSelectRecords()
    {
        QFETCH(int, id);
        QTEST(RuvCalibrationRecords::recordOfButton(id), "record");
    }

    void resetGivesAddressesAndStartValues()
    {
        RuvCalibrationRecords records;
        // A value set before reset() must be overwritten by it.
        records[5].setPoint = 7;
        records.reset(6);
        // reset() gives records 0 to 3 address 0, records 4 to 7 the column address passed in, and
        // records 8 and 9 address 2.
        const int addresses[] = {0, 0, 0, 0, 6, 6, 6, 6, 2, 2};
        for (int i = 0; i < RuvCalibrationRecords::Count; ++i) {
            QCOMPARE(records[i].address, addresses[i]);
            QVERIFY(!records.nominalsKnown(i));
            // Records 1, 2, 3 and 6 start at 1.0 for both live values; all others start at 0.
            const double start = (i == 1 || i == 2 || i == 3 || i == 6) ? 1.0 : 0.0;
            QCOMPARE(records[i].setPoint, start);
            QCOMPARE(records[i].monitorValue, start);
            QCOMPARE(records[i].setPointNominal, 0.0);
        }
    }

    // The first complete pair stays until the next reset; half a pair is still open.
    void nominalRuleKeepsTheFirstCompletePair()
    {
        RuvCalibrationRecords records;
        records.reset(4);
        using N = RuvCalibrationRecords::Nominal;
        // storeNominal() returns true while the pair is still open. A second set nominal replaces
        // the first, so 25000 is kept.
        QVERIFY(records.storeNominal(0, N::SetPoint, 30000));
        QVERIFY(!records.nominalsKnown(0));
        QVERIFY(records.storeNominal(0, N::SetPoint, 25000));
        QVERIFY(records.storeNominal(0, N::Monitor, 30000));
        QVERIFY(records.nominalsKnown(0));
        // Once both halves are in, further stores are refused and change nothing.
        QVERIFY(!records.storeNominal(0, N::SetPoint, 1));
        QCOMPARE(records[0].setPointNominal, 25000.0);
        // A monitor-only record never gets a set nominal, so it never closes.
        QVERIFY(records.storeNominal(1, N::Monitor, 10));
        QVERIFY(!records.nominalsKnown(1));
        // After a monitor nominal of 1e-13 the pair stays open, even once the set nominal has
        // arrived.
        QVERIFY(records.storeNominal(4, N::Monitor, 1e-13));
        QVERIFY(records.storeNominal(4, N::SetPoint, 5));
        QVERIFY(!records.nominalsKnown(4));
        records.reset(4);
        // reset() opens the pair again.
        QVERIFY(records.storeNominal(0, N::SetPoint, 1));
    }

    void movingColumnModulesKeepsTheirNominals()
    {
        RuvCalibrationRecords records;
        records.reset(5);
        for (int i = 0; i < RuvCalibrationRecords::Count; ++i)
            records[i] = {records[i].address, 11, 12, 13, 14};
        // Record 4 already holds set nominal 13, so storing the monitor nominal closes its pair.
        records.storeNominal(4, RuvCalibrationRecords::Nominal::Monitor, 14);
        // The move changes records 4 to 7 only. They take the new address and keep their nominals
        // and closed pair, while their live values are cleared, except record 6's set point.
        records.moveColumnModules(6);
        QCOMPARE(records[3].address, 0);
        QCOMPARE(records[3].setPoint, 11.0);
        for (int i : {4, 5, 7}) {
            QCOMPARE(records[i].address, 6);
            QCOMPARE(records[i].setPoint, 0.0);
            QCOMPARE(records[i].monitorValue, 0.0);
            QCOMPARE(records[i].setPointNominal, 13.0);
        }
        QCOMPARE(records[6].setPoint, 11.0);
        QCOMPARE(records[6].monitorValue, 0.0);
        QVERIFY(records.nominalsKnown(4));
        QCOMPARE(records[8].address, 2);
    }

    void ppm_data()
    {
        QTest::addColumn<double>("setPoint");
        QTest::addColumn<double>("setNominal");
        QTest::addColumn<double>("monitor");
        QTest::addColumn<double>("monitorNominal");
        QTest::addColumn<bool>("error");
        QTest::addColumn<double>("ppm");
        QTest::addColumn<int>("colour");
        const int green = int(RuvPpm::Colour::Green), yellow = int(RuvPpm::Colour::Yellow),
                  red = int(RuvPpm::Colour::Red);
        // Both nominals are 2000, and 1000 and 999 differ by 1/2000 of the nominal, which gives
        // 500 ppm.
        QTest::newRow("500 ppm") << 1000.0 << 2000.0 << 999.0 << 2000.0 << false << 500.0 << yellow;
        // 100 ppm still counts as green and 2000 already as red, with 500 between them yellow.
        QTest::newRow("exactly 100") << 100.0 << 1e6 << 0.0 << 1e6 << false << 100.0 << green;
        QTest::newRow("exactly 2000")
            << 50.0 << 25000.0 << 0.0 << 25000.0 << false << 2000.0 << red;
        // The colour follows the magnitude, so -500 is yellow, like 500.
        QTest::newRow("negative") << 999.0 << 2000.0 << 1000.0 << 2000.0 << false << -500.0
                                  << yellow;
        QTest::newRow("signs of values dropped")
            << -1000.0 << 2000.0 << -1000.0 << 2000.0 << false << 0.0 << green;
        // A set nominal of 0.5 or a monitor nominal of -0.5 is reported as an error, and ppm()
        // then checks nothing more.
        QTest::newRow("set nominal 0.5") << 1.0 << 0.5 << 1.0 << 2000.0 << true << 0.0 << green;
        QTest::newRow("monitor nominal -0.5") << 1.0 << 2.0 << 1.0 << -0.5 << true << 0.0 << green;
    }

    void ppm()
    {
        QFETCH(double, setPoint);
        QFETCH(double, setNominal);
        QFETCH(double, monitor);
        QFETCH(double, monitorNominal);
        const RuvPpm p = RuvPpm::of({0, setPoint, monitor, setNominal, monitorNominal});
        QTEST(p.error, "error");
        if (p.error)
            return;
        QFETCH(double, ppm);
        QVERIFY2(qAbs(p.ppm - ppm) < 1e-6, qPrintable(QString::number(p.ppm, 'g', 17)));
        // magnitude is the absolute value of ppm.
        QCOMPARE(p.magnitude, qAbs(p.ppm));
        QTEST(int(p.colour), "colour");
    }

    void ppmStyleSheets()
    {
        // The strings are compared exactly, padding blanks included.
        QCOMPARE(RuvPpm::styleSheet(RuvPpm::Colour::Green),
                 QString("QLCDNumber {background: rgba(  0, 255, 0, 1); }"));
        QCOMPARE(RuvPpm::styleSheet(RuvPpm::Colour::Yellow),
                 QString("QLCDNumber {background: rgba(255, 255, 0, 1); }"));
        QCOMPARE(RuvPpm::styleSheet(RuvPpm::Colour::Red),
                 QString("QLCDNumber {background: rgba(255,   0, 0, 1); }"));
    }

    void answerTables_data()
    {
        using T = RuvAnswerDispatch::Table;
        QTest::addColumn<int>("address");
        QTest::addColumn<bool>("series140");
        QTest::addColumn<int>("table");
        // Address 0 maps to AccSource. Addresses 1 and 2 depend on series140, and addresses 9 and
        // 10 map to ColumnModules in both rows.
        QTest::newRow("0") << 0 << true << int(T::AccSource);
        QTest::newRow("1 TQX140") << 1 << true << int(T::None);
        QTest::newRow("2 TQX140") << 2 << true << int(T::Col);
        QTest::newRow("3 TQX140") << 3 << true << int(T::CapMonitor);
        QTest::newRow("1 TQX200") << 1 << false << int(T::ColumnModules);
        QTest::newRow("2 TQX200") << 2 << false << int(T::ColumnModules);
        QTest::newRow("9") << 9 << true << int(T::ColumnModules);
        QTest::newRow("10") << 10 << true << int(T::ColumnModules);
        QTest::newRow("12") << 12 << false << int(T::None);
    }

    void answerTables()
    {
        QFETCH(int, address);
        QFETCH(bool, series140);
        QTEST(int(RuvAnswerDispatch::tableFor(address, series140)), "table");
    }

    void commandRowTakesWholeRegisters_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("address");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("takes");
        // A register matches only as a whole name followed by a blank, '?' or a set argument, so
        // MAV does not take the row for MAVR.
        QTest::newRow("query with blank") << "#0 >MAV ?" << 0 << "MAV" << true;
        QTest::newRow("query without blank") << "#0 >MAV?" << 0 << "MAV" << true;
        QTest::newRow("longer register") << "#0 >MAVR?" << 0 << "MAV" << false;
        QTest::newRow("its own register") << "#0 >MAVR?" << 0 << "MAVR" << true;
        QTest::newRow("other address") << "#0 >MAV ?" << 10 << "MAV" << false;
        // The address is compared as a whole number, so #10 does not match address 1.
        QTest::newRow("address prefix of another") << "#10 >MAV ?" << 1 << "MAV" << false;
        QTest::newRow("set command") << "#5 >SH 1.5" << 5 << "SH" << true;
        // An empty command row takes nothing.
        QTest::newRow("empty") << "" << 0 << "MAV" << false;
    }

    void commandRowTakesWholeRegisters()
    {
        QFETCH(QString, command);
        QFETCH(int, address);
        QFETCH(QString, name);
        QTEST(RuvAnswerDispatch::commandRowTakes(command, address, name), "takes");
    }
};

QTEST_GUILESS_MAIN(TestRuvLogic)
#include "tst_ruvlogic.moc"

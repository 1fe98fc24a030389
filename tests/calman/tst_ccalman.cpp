// The calibration page's poller: round-robin groups, address prefix, command texts and the
// request-timings rule.
#include "calibration/ccalman.h"

#include <QtTest>

// Each private slot is run by QtTest as one test case, and a slot named with the _data suffix
// supplies the rows for the slot of the same name without it. Every case builds its own CCalMan,
// so no state is carried from one case to the next.
class TestCCalMan : public QObject
{
    Q_OBJECT
private slots:
    void groupsStartIdleAndCycle_data();
    void groupsStartIdleAndCycle();
    void idleTickCarriesNoPrefix();
    void indexOutsideGroupFallsBackToIdle();
    void commands_data();
    void commands();
    void prefixes();
    void pollingStartsAndStopsTheEightTimers();
    void requestTimings_data();
    void requestTimings();
    void activationRestoresStandardIntervals();
    void commonValuesTimerFlags();
};

using Builder = QString (CCalMan::*)();
// This registers the member-function pointer type with Qt's meta-type system, which addColumn and
// QFETCH need before they can store and read a builder in a data row.
Q_DECLARE_METATYPE(Builder)

void TestCCalMan::groupsStartIdleAndCycle_data()
{
    QTest::addColumn<Builder>("builder");
    QTest::addColumn<QStringList>("cycle");
    // Each expected cycle opens with an empty string for the idle tick, then lists the group's
    // queries in the order they are sent.
    QTest::newRow("D") << &CCalMan::nextDQuery
                       << QStringList{"", ">DVR?", ">DIR?", ">D3R?", ">DX?", ">DON?", ">DSD?",
                                      ">DSA?", ">DCAL?"};
    QTest::newRow("M") << &CCalMan::nextMQuery << QStringList{"", ">M0?", ">M1?", ">M0I?", ">M1I?"};
    QTest::newRow("S") << &CCalMan::nextSQuery << QStringList{"", ">S0?", ">S1?"};
    QTest::newRow("CsT") << &CCalMan::nextCsTQuery << QStringList{"", ">CS0T?", ">CS1T?"};
    QTest::newRow("B") << &CCalMan::nextBQuery
                       << QStringList{"", ">B0?", ">B1?", ">B2?", ">BX?", ">BON?"};
}

void TestCCalMan::groupsStartIdleAndCycle()
{
    QFETCH(Builder, builder);
    QFETCH(QStringList, cycle);
    CCalMan calMan;
    QStringList got;
    // Two full cycles are run so that the comparison also proves the builder wraps back to the
    // idle tick after its last query. For S, six ticks give "", ">S0?", ">S1?", "", ">S0?",
    // ">S1?".
    for (int tick = 0; tick < 2 * cycle.size(); ++tick)
        got.append((calMan.*builder)());
    QCOMPARE(got, cycle + cycle);
}

void TestCCalMan::idleTickCarriesNoPrefix()
{
    CCalMan calMan;
    calMan.setAddressMode(true);
    calMan.setAddress(5);
    QStringList got;
    for (int tick = 0; tick < 10; ++tick)
        got.append(calMan.nextDQuery());
    // With address mode on, each query gets the "#5 " prefix, but the idle ticks (first and tenth)
    // stay empty rather than becoming a bare "#5 ".
    QCOMPARE(got, (QStringList{"", "#5 >DVR?", "#5 >DIR?", "#5 >D3R?", "#5 >DX?", "#5 >DON?",
                               "#5 >DSD?", "#5 >DSA?", "#5 >DCAL?", ""}));
}

void TestCCalMan::indexOutsideGroupFallsBackToIdle()
{
    CCalMan calMan;
    // An index past the end of the D group yields the idle empty string, and the following call
    // restarts at the group's first query.
    calMan.dRegIndex = 9;
    QCOMPARE(calMan.nextDQuery(), QString());
    QCOMPARE(calMan.nextDQuery(), QStringLiteral(">DVR?"));
    // A negative index is handled the same way as one past the end.
    calMan.sRegIndex = -4;
    QCOMPARE(calMan.nextSQuery(), QString());
    QCOMPARE(calMan.nextSQuery(), QStringLiteral(">S0?"));
}

void TestCCalMan::commands_data()
{
    QTest::addColumn<bool>("addressMode");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("expected");
    CCalMan plain;
    CCalMan addressed;
    addressed.setAddressMode(true);
    addressed.setAddress(3);
    // The command texts are built here and stored as finished strings in the rows, so the two
    // CCalMan objects do not need to outlive this function.
    for (CCalMan *c : {&plain, &addressed}) {
        const bool on = c == &addressed;
        const QString prefix = on ? QStringLiteral("#3 ") : QString();
        // The mode text is put in front of each row name to keep the rows of the plain and
        // addressed passes apart.
        const char *mode = on ? "addressed " : "";
        QTest::addRow("%sB0 on", mode) << on << c->b0Command(true) << prefix + ">B0 1";
        QTest::addRow("%sB1 off", mode) << on << c->b1Command(false) << prefix + ">B1 0";
        QTest::addRow("%sB2 on", mode) << on << c->b2Command(true) << prefix + ">B2 1";
        QTest::addRow("%sBX off", mode) << on << c->bxCommand(false) << prefix + ">BX 0";
        QTest::addRow("%sBON on", mode) << on << c->bonCommand(true) << prefix + ">BON 1";
        QTest::addRow("%sF on", mode) << on << c->fCommand(true) << prefix + "F1";
        QTest::addRow("%sF off", mode) << on << c->fCommand(false) << prefix + "F0";
        // Commands that take a fractional value print it with six decimals, so 5000 becomes
        // "5000.000000" and -0.25 becomes "-0.250000". The M0I and M1I commands print plain
        // integers.
        QTest::addRow("%scs0t", mode) << on << c->cs0tCommand(5000) << prefix + ">cs0t 5000.000000";
        QTest::addRow("%scs1t", mode) << on << c->cs1tCommand(1.5) << prefix + ">cs1t 1.500000";
        QTest::addRow("%scm0t", mode) << on << c->cm0tCommand(-0.25) << prefix + ">cm0t -0.250000";
        QTest::addRow("%scm1t", mode) << on << c->cm1tCommand(12) << prefix + ">cm1t 12.000000";
        QTest::addRow("%sM0I", mode) << on << c->m0iCommand(3) << prefix + ">M0I 3";
        QTest::addRow("%sM1I", mode) << on << c->m1iCommand(7) << prefix + ">M1I 7";
    }
}

// The addressMode column is not fetched, because the expected text already includes the prefix
// that the mode implies.
void TestCCalMan::commands()
{
    QFETCH(QString, command);
    QFETCH(QString, expected);
    QCOMPARE(command, expected);
}

void TestCCalMan::prefixes()
{
    CCalMan calMan;
    calMan.setAddressMode(true);
    calMan.setAddress(12);
    QCOMPARE(calMan.withAddress(QString()), QStringLiteral("#12 "));
    QCOMPARE(calMan.withAddress5(QStringLiteral(">X")), QStringLiteral("#12 >X"));
    QCOMPARE(calMan.withAddress6(QStringLiteral(">X")), QStringLiteral("#12 >X"));
    // Unlike withAddress, which turns an empty text into the bare "#12 ", withAddress2 returns an
    // empty text unchanged and prefixes only a non-empty one.
    QCOMPARE(calMan.withAddress2(QString()), QString());
    QCOMPARE(calMan.withAddress2(QStringLiteral(">m0?")), QStringLiteral("#12 >m0?"));
    calMan.setAddressMode(false);
    QCOMPARE(calMan.withAddress(QStringLiteral(">X")), QStringLiteral(">X"));
    // The operations with a flag ignore the object's own address.
    QCOMPARE(CCalMan::cfnQuery(7, true), QStringLiteral("#7 >CFN ?"));
    QCOMPARE(CCalMan::cfnQuery(7, false), QStringLiteral(">CFN ?"));
    QCOMPARE(CCalMan::cfnNumQuery(0, true), QStringLiteral("#0 >CFNNUM ?"));
    QCOMPARE(CCalMan::prefixAddress(4, true, QStringLiteral(">b0 1")), QStringLiteral("#4 >b0 1"));
    // With the flag true, withAddress3 prefixes the first text. With the flag false, withAddress4
    // returns the second text with no prefix.
    QCOMPARE(CCalMan::withAddress3(9, true, QStringLiteral("a"), QStringLiteral("b")),
             QStringLiteral("#9 a"));
    QCOMPARE(CCalMan::withAddress4(9, false, QStringLiteral("a"), QStringLiteral("b")),
             QStringLiteral("b"));
}

// The order of this list must match the order of the standard list below, because the two are
// compared element by element.
static QList<QTimer *> pollTimers(CCalMan &c)
{
    return {&c.dRegTimer, &c.mRegTimer, &c.sRegTimer, &c.cRegTimer,
            &c.bRegTimer, &c.addCalRegTimer, &c.checkDevActivTimer, &c.evalDevActivTimer};
}

static QList<int> intervals(CCalMan &c)
{
    QList<int> out;
    for (QTimer *timer : pollTimers(c))
        out.append(timer->interval());
    return out;
}

// These intervals are in milliseconds and follow the pollTimers order: D 60, M 120, S 100, C 170,
// B 150, addCal 120, then 500 for both device-activity timers.
static const QList<int> standard{60, 120, 100, 170, 150, 120, 500, 500};

void TestCCalMan::pollingStartsAndStopsTheEightTimers()
{
    CCalMan calMan;
    for (QTimer *timer : pollTimers(calMan))
        QVERIFY(!timer->isActive());
    calMan.setPollingActive(true);
    for (QTimer *timer : pollTimers(calMan))
        QVERIFY(timer->isActive());
    QCOMPARE(intervals(calMan), standard);
    // Polling does not start the calibration-file timer or the common-values timer.
    QVERIFY(!calMan.caliFileTimer.isActive());
    QVERIFY(!calMan.comCaliTimer.isActive());
    // Stopping polling leaves the group indexes as they are, so a restart resumes mid-cycle
    // instead of going back to the idle tick.
    calMan.dRegIndex = 4;
    calMan.setPollingActive(false);
    for (QTimer *timer : pollTimers(calMan))
        QVERIFY(!timer->isActive());
    QCOMPARE(calMan.dRegIndex, 4);
}

void TestCCalMan::requestTimings_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("interval"); // 0: the intervals stay as they were
    QTest::newRow("number") << "1000" << 1000;
    QTest::newRow("blanks and sign") << "  +250" << 250;
    QTest::newRow("trailing text") << "3000 ms" << 3000;
    QTest::newRow("no number") << "fast" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("negative") << "-5" << 0;
    // A number too large for an int is rejected and leaves the intervals unchanged.
    QTest::newRow("beyond int") << "99999999999" << 0;
    // The keyword matches only in lower case, so "Default" counts as a text with no number.
    QTest::newRow("Default is no keyword") << "Default" << 0;
}

void TestCCalMan::requestTimings()
{
    QFETCH(QString, choice);
    QFETCH(int, interval);
    CCalMan calMan;
    calMan.setPollingActive(true);
    // All eight timers are set to 700 first, so rows whose choice is rejected can show the
    // intervals left untouched.
    calMan.setRequestTimings(QStringLiteral("700"));
    calMan.setRequestTimings(choice);
    QCOMPARE(intervals(calMan), QVector<int>(8, interval ? interval : 700).toList());
    // A choice, whether accepted or not, never stops timers that are already running.
    for (QTimer *timer : pollTimers(calMan))
        QVERIFY(timer->isActive());
}

void TestCCalMan::activationRestoresStandardIntervals()
{
    CCalMan calMan;
    // While polling is stopped, "default" still sets the standard intervals and a number still
    // sets all eight, but no timer starts.
    calMan.setRequestTimings(QStringLiteral("default"));
    for (QTimer *timer : pollTimers(calMan))
        QVERIFY(!timer->isActive()); // a choice while stopped starts nothing
    QCOMPARE(intervals(calMan), standard);
    calMan.setRequestTimings(QStringLiteral("1000"));
    QCOMPARE(intervals(calMan), QVector<int>(8, 1000).toList());
    // Turning polling on overwrites any custom interval with the standard ones.
    calMan.setPollingActive(true);
    QCOMPARE(intervals(calMan), standard);
    calMan.setRequestTimings(QStringLiteral("500"));
    calMan.setRequestTimings(QStringLiteral("default"));
    QCOMPARE(intervals(calMan), standard);
}

void TestCCalMan::commonValuesTimerFlags()
{
    CCalMan calMan;
    calMan.requestStep = 7;
    // This call resets requestStep to 0, stores the address, starts comCaliTimer at the given
    // interval, and sets only the read flag because the flag argument is true.
    calMan.startRequestTimer(4, true, 200);
    QVERIFY(calMan.comCaliTimer.isActive());
    QCOMPARE(calMan.comCaliTimer.interval(), 200);
    QCOMPARE(calMan.requestStep, 0);
    QCOMPARE(calMan.requestAddress, 4);
    QVERIFY(calMan.comCaliReadActive);
    QVERIFY(!calMan.comCaliWriteActive);
    // The read flag is cleared by hand so the next check shows that startRequestTimer2 with a
    // false flag sets only the write flag.
    calMan.comCaliTimer.stop();
    calMan.comCaliReadActive = false;
    calMan.startRequestTimer2(6, false, 50);
    QVERIFY(calMan.comCaliWriteActive);
    QVERIFY(!calMan.comCaliReadActive);
    QCOMPARE(calMan.comCaliTimer.interval(), 50);
    QCOMPARE(calMan.requestAddress, 6);
}

// This supplies main with a non-GUI application object, which is enough for the QTimer-based
// checks.
QTEST_GUILESS_MAIN(TestCCalMan)
#include "tst_ccalman.moc"

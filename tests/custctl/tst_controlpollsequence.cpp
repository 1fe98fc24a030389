// The status poll's order for both command sets, its idle tick and its continuation.
#include "customer/controlpollsequence.h"

#include <QTest>

class TestControlPollSequence : public QObject
{
    Q_OBJECT
private slots:
    void cycle_data();
    void cycle();
    void commandSetSwitchTakesEffectAtNextStatusStep();
};

void TestControlPollSequence::cycle_data()
{
    QTest::addColumn<bool>("classic");
    QTest::addColumn<QStringList>("sent");
    // Both sets begin with the same ten queries.
    const QStringList common{">CS0T?", ">CS1T?", ">S0?", ">S1?", ">S0A?",
                             ">S1A?",  ">M0?",   ">M1?", ">DVR?", ">DIR?"};
    // An empty string is an idle tick. The first set has one and the second three, so both cycles
    // last sixteen ticks.
    const QStringList classic{">DX?", ">DON?", ">DSD?", ">DSA?", ">DCAL?", ""};
    QTest::newRow("Classic") << true << common + classic;
    QTest::newRow("Ostravel") << false
                              << common + QStringList{">DMAINS?", ">DHWR?", ">DLOC?", "", "", ""};
}

// Two full cycles from step 0: sixteen ticks each, the same order again after the idle ticks.
void TestControlPollSequence::cycle()
{
    QFETCH(bool, classic);
    QFETCH(QStringList, sent);
    int step = 0;
    QStringList ticks;
    // StepCount ticks make one cycle, so this loop runs two.
    for (int i = 0; i < 2 * ControlPollSequence::StepCount; ++i)
        ticks << ControlPollSequence::tick(step, classic);
    QCOMPARE(ticks, sent + sent);
    // After two full cycles the step has wrapped back to 0.
    QCOMPARE(step, 0);
}

void TestControlPollSequence::commandSetSwitchTakesEffectAtNextStatusStep()
{
    int step = 10;
    // Each tick reads the entry at the current step from the set passed with that tick, and the
    // step moves on by one whichever set is used, so a switch shows from the very next status
    // query.
    QCOMPARE(ControlPollSequence::tick(step, true), QStringLiteral(">DX?"));
    QCOMPARE(ControlPollSequence::tick(step, false), QStringLiteral(">DHWR?"));
    QCOMPARE(ControlPollSequence::tick(step, false), QStringLiteral(">DLOC?"));
    QCOMPARE(ControlPollSequence::tick(step, true), QStringLiteral(">DSA?"));
    // Four ticks, four steps.
    QCOMPARE(step, 14);
}

QTEST_GUILESS_MAIN(TestControlPollSequence)
#include "tst_controlpollsequence.moc"

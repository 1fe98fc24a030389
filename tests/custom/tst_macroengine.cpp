// The macro engine: control lines, repetitions, one-off waits, stop, and the intervals it
// gives its timer tick by tick.
#include "mainwindow/terminal/custom/macroengine.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// One expected tick of a run; ticks() checks each field after exactly one call to tick(), in row
// order, so each list scripts a whole run from start to stop.
struct Tick
{
    QString sent; // the command sent in this tick, empty for none
    int interval; // the timer's interval after the tick
    // Whether the timer is still active after the tick; false marks the tick on which the engine
    // stops itself, and it is the last row of every list.
    bool running;
};

// Ticks until the engine stops itself (or a bound is hit) and returns what it sent.
QStringList runToEnd(MacroEngine &engine, QSignalSpy &spy, int *ticks = nullptr)
{
    // The bound of 100 ticks makes a macro that never ends fail the comparison instead of hanging
    // the run.
    int n = 0;
    while (engine.isRunning() && n < 100) {
        engine.tick();
        ++n;
    }
    if (ticks)
        *ticks = n;
    QStringList sent;
    // Reads every emission still in the spy, including those made before this call, so callers
    // clear it wherever earlier commands must not count.
    for (const QList<QVariant> &call : spy)
        sent.append(call.at(0).toString());
    return sent;
}

} // namespace

// Lets QList<Tick> be held in a QVariant, which QTest::addColumn and QFETCH need for the expected
// column.
Q_DECLARE_METATYPE(QList<Tick>)

class TestMacroEngine : public QObject
{
    Q_OBJECT

private slots:
    void ticks_data();
    void ticks();
    void wholeRun_data();
    void wholeRun();
    void stopDuringOneOffWaitKeepsLastInterval();
    void newMacroForgetsPreviousRepetition();
    void runsOnItsTimer();
};

void TestMacroEngine::ticks_data()
{
    QTest::addColumn<QString>("macro");
    QTest::addColumn<QList<Tick>>("expected");

    // Trace: >S0 1 goes out at the start interval 100. %500 costs a tick and sets 500, and >S0 2
    // follows at 500. $2000 costs a tick and waits 2000 once, then >S0 3 comes back at 500. The &2
    // line takes no tick of its own: the second pass starts at once, with the interval reset to
    // 100. After that pass, the eleventh tick sends nothing, stops the timer and leaves 100.
    QTest::newRow("worked example, two passes")
        << ">S0 1\n%500\n>S0 2\n$2000\n>S0 3\n&2"
        << QList<Tick>{{">S0 1", 100, true}, {"", 500, true},      {">S0 2", 500, true},
                       {"", 2000, true},     {">S0 3", 500, true}, {">S0 1", 100, true},
                       {"", 500, true},      {">S0 2", 500, true}, {"", 2000, true},
                       {">S0 3", 500, true}, {"", 100, false}};
    QTest::newRow("one command") << ">DON?" << QList<Tick>{{">DON?", 100, true}, {"", 100, false}};
    QTest::newRow("interval that is no number keeps the start interval")
        << "%abc\n>a" << QList<Tick>{{"", 100, true}, {">a", 100, true}, {"", 100, false}};
    QTest::newRow("negative interval keeps the start interval")
        << "%-20\n>a" << QList<Tick>{{"", 100, true}, {">a", 100, true}, {"", 100, false}};
    QTest::newRow("empty interval keeps the start interval")
        << "%\n>a" << QList<Tick>{{"", 100, true}, {">a", 100, true}, {"", 100, false}};
    // 0 is accepted as an interval, unlike text or negatives, and the stopping tick still puts 100
    // back.
    QTest::newRow("zero interval is taken as written")
        << "%0\n>a" << QList<Tick>{{"", 0, true}, {">a", 0, true}, {"", 100, false}};
    // $x waits 0 ms for a single tick, after which the regular 300 set by %300 returns.
    QTest::newRow("one-off wait that is no number waits 0 ms once")
        << "%300\n$x\n>a\n>b"
        << QList<Tick>{{"", 300, true}, {"", 0, true}, {">a", 300, true}, {">b", 300, true},
                       {"", 100, false}};
    QTest::newRow("negative one-off wait waits 0 ms")
        << "$-5\n>a" << QList<Tick>{{"", 0, true}, {">a", 100, true}, {"", 100, false}};
    // An empty line sends nothing but still uses one tick at the current interval.
    QTest::newRow("empty lines cost a tick each")
        << ">a\n\n>b" << QList<Tick>{{">a", 100, true}, {"", 100, true}, {">b", 100, true},
                                     {"", 100, false}};
}

void TestMacroEngine::ticks()
{
    QFETCH(QString, macro);
    QFETCH(QList<Tick>, expected);
    QTimer timer;
    MacroEngine engine(&timer);
    QSignalSpy spy(&engine, &MacroEngine::commandReady);
    engine.start(macro);
    // start() must already have set 100 and started the timer before any tick.
    QCOMPARE(timer.interval(), 100);
    QVERIFY(timer.isActive());
    for (int i = 0; i < expected.size(); ++i) {
        const Tick &row = expected.at(i);
        spy.clear();
        engine.tick();
        // takeFirst removes the first command, so the isEmpty check below catches a second command
        // sent in the same tick.
        const QString sent = spy.isEmpty() ? QString() : spy.takeFirst().at(0).toString();
        QVERIFY2(spy.isEmpty(), qPrintable(QString("tick %1 sent twice").arg(i + 1)));
        QCOMPARE(sent, row.sent);
        QCOMPARE(timer.interval(), row.interval);
        QCOMPARE(timer.isActive(), row.running);
    }
}

void TestMacroEngine::wholeRun_data()
{
    QTest::addColumn<QString>("macro");
    QTest::addColumn<QStringList>("sent");

    // The repetition line must be the last line, and its count is the total number of passes.
    QTest::newRow("three passes") << ">a\n>b\n&3" << QStringList{">a", ">b", ">a", ">b", ">a", ">b"};
    // A count of 0, 1 or text all give a single pass.
    QTest::newRow("zero passes run once") << ">a\n&0" << QStringList{">a"};
    QTest::newRow("one pass") << ">a\n&1" << QStringList{">a"};
    QTest::newRow("passes that are no number run once") << ">a\n&xy" << QStringList{">a"};
    // With a trailing line feed the last line is empty, so &2 is no longer last and acts like a &
    // line in the middle.
    QTest::newRow("trailing line feed: repetition line is not last, runs once")
        << ">a\n&2\n" << QStringList{">a"};
    // A & line before the end ends the run there, and lines after it are never sent.
    QTest::newRow("& in the middle drops the rest") << ">a\n&\n>b" << QStringList{">a"};
    QTest::newRow("repetition line alone sends nothing") << "&3" << QStringList{};
    // &x as the first line ends each pass before >a, so no command goes out at all.
    QTest::newRow("pass starting with & sends nothing") << "&x\n>a\n&2" << QStringList{};
    QTest::newRow("commands pass unchanged") << " >S0 1.5 \n>DON?" << QStringList{" >S0 1.5 ", ">DON?"};
}

void TestMacroEngine::wholeRun()
{
    QFETCH(QString, macro);
    QFETCH(QStringList, sent);
    QTimer timer;
    MacroEngine engine(&timer);
    QSignalSpy spy(&engine, &MacroEngine::commandReady);
    engine.start(macro);
    QCOMPARE(runToEnd(engine, spy), sent);
    QVERIFY(!engine.isRunning());
    // After a full run the timer holds the start interval again.
    QCOMPARE(timer.interval(), 100);
}

void TestMacroEngine::stopDuringOneOffWaitKeepsLastInterval()
{
    QTimer timer;
    MacroEngine engine(&timer);
    QSignalSpy spy(&engine, &MacroEngine::commandReady);
    engine.start(">a\n%300\n>b\n$2000\n>c\n&5");
    // Four ticks: >a at 100, %300 sets 300, >b at 300, then $2000 leaves the one-off 2000 on the
    // timer.
    for (int i = 0; i < 4; ++i)
        engine.tick();
    QCOMPARE(timer.interval(), 2000);
    engine.stop();
    QVERIFY(!timer.isActive());
    spy.clear();

    // The new start puts 100 on the timer, but after its first tick the interval is 300, the
    // regular interval of the stopped macro rather than its one-off 2000.
    engine.start(">d");
    QCOMPARE(timer.interval(), 100);
    engine.tick();
    QCOMPARE(timer.interval(), 300);
    // The spy already holds >d from the tick above, and runToEnd counts it.
    QCOMPARE(runToEnd(engine, spy), QStringList{">d"});
}

void TestMacroEngine::newMacroForgetsPreviousRepetition()
{
    QTimer timer;
    MacroEngine engine(&timer);
    QSignalSpy spy(&engine, &MacroEngine::commandReady);
    engine.start(">old\n&3");
    engine.tick();
    spy.clear();
    // Restarting after one tick of a three-pass macro: the new macro runs exactly its own two
    // passes, with no pass count and no >old carried over.
    engine.start(">new\n&2");
    QCOMPARE(runToEnd(engine, spy), (QStringList{">new", ">new"}));
}

void TestMacroEngine::runsOnItsTimer()
{
    QTimer timer;
    MacroEngine engine(&timer, 5);
    // Here the timer's timeout drives tick(), so the run advances on the event loop instead of by
    // hand.
    connect(&timer, &QTimer::timeout, &engine, &MacroEngine::tick);
    QSignalSpy spy(&engine, &MacroEngine::commandReady);
    engine.start(">a\n%10\n>b\n&2");
    // QTRY_VERIFY spins the event loop until the engine stops or the macro's default timeout runs
    // out.
    QTRY_VERIFY(!engine.isRunning());
    QStringList sent;
    for (const QList<QVariant> &call : spy)
        sent.append(call.at(0).toString());
    QCOMPARE(sent, (QStringList{">a", ">b", ">a", ">b"}));
}

QTEST_GUILESS_MAIN(TestMacroEngine)
#include "tst_macroengine.moc"

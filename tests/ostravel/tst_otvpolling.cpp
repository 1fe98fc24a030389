// The Ostravel page's polling against the simulated supply: when the seven groups run, what
// they send, and the answers they bring back onto the page.
#include "otvwindow.h"

#include <QtTest>

// Drives the whole window against the simulated supply, so the timers, tab changes and link state
// interact as they do on the page.
class TestOtvPolling : public QObject
{
    Q_OBJECT
private slots:
    void pollingFollowsStartBoxPageAndLink();
    void pollingUsesThePageIndexOfTheConnectionBar();
    void roundsOnTheWire();
    void configurationRoundAsksForCloginAtServiceLevel();
    void pollAnswersReachThePage();
};

// True only when every timer in otvTimers has the given state; a single timer out of step fails
// the check. An empty list passes.
static bool allPolling(OtvWindow &w, bool active)
{
    for (const QTimer &timer : w.otvTimers)
        if (timer.isActive() != active)
            return false;
    return true;
}

void TestOtvPolling::pollingFollowsStartBoxPageAndLink()
{
    OtvBench bench;
    auto &ui = bench.window.ui;
    QList<int> intervals;
    for (const QTimer &timer : bench.window.otvTimers)
        intervals.append(timer.interval());
    // The timer order is status, set values, monitor, digital outputs, CaliCS, CaliCM,
    // configuration. These intervals match the per-group values in the logic test.
    QCOMPARE(intervals, (QList<int>{200, 210, 220, 230, 95, 96, 150}));
    // No link: ticking the box starts nothing.
    ui.OtvStartComCheckBox->setChecked(true);
    QVERIFY(allPolling(bench.window, false));
    QVERIFY(!ui.OtvStartComIconCheckBox->isChecked());
    ui.OtvStartComCheckBox->setChecked(false);
    QVERIFY(bench.connected());
    // Ticked on another page: the box is the switch, whatever the page.
    ui.OtvStartComCheckBox->setChecked(true);
    QVERIFY(allPolling(bench.window, true));
    QVERIFY(ui.OtvStartComIconCheckBox->isChecked());
    // Leaving the page stops the timers but keeps the box ticked, so coming back resumes polling.
    ui.TabWidget->setCurrentIndex(1);
    QVERIFY(allPolling(bench.window, false));
    QVERIFY(ui.OtvStartComCheckBox->isChecked());
    QVERIFY(!ui.OtvStartComIconCheckBox->isChecked());
    bench.window.showOstravelPage();
    QVERIFY(allPolling(bench.window, true));
    // Disconnect stops polling and leaves the box ticked for the next connection.
    bench.window.Disconnect();
    QVERIFY(allPolling(bench.window, false));
    QVERIFY(ui.OtvStartComCheckBox->isChecked());
    // A connect attempt that fails ends with the signal too: polling stays off.
    emit bench.window.interfaceConnected();
    QVERIFY(allPolling(bench.window, false));
    QVERIFY(bench.window.open(bench.pty.slavePath()));
    emit bench.window.interfaceConnected();
    QVERIFY(allPolling(bench.window, true));
    ui.OtvStartComCheckBox->setChecked(false);
    QVERIFY(allPolling(bench.window, false));
}

void TestOtvPolling::pollingUsesThePageIndexOfTheConnectionBar()
{
    OtvBench bench;
    QVERIFY(bench.connected());
    auto &ui = bench.window.ui;
    ui.OtvStartComCheckBox->setChecked(true);
    // With the connection bar enabled, the Ostravel tab moves to index 4 and index 5 holds another
    // page. Polling must follow the tab widget, not a fixed index.
    bench.window.enableConnectionBar(true);
    ui.TabWidget->setCurrentIndex(5); // the Morvel page now
    QVERIFY(allPolling(bench.window, false));
    ui.TabWidget->setCurrentIndex(4);
    QCOMPARE(ui.TabWidget->currentWidget(), ui.ostravelTab);
    QVERIFY(allPolling(bench.window, true));
}

// Status side restarts its round with the idle tick; the calibration and configuration
// groups go on after a stop where they were.
void TestOtvPolling::roundsOnTheWire()
{
    OtvBench bench;
    QVERIFY(bench.onQuietPage());
    OtvWindow &w = bench.window;
    // Four ticks send only three queries, because the first tick of a fresh round is idle.
    for (int tick = 0; tick < 4; ++tick)
        w.OnTimerOtvMonitor();
    QCOMPARE(bench.receivedUpToMarker(), (QStringList{">M0 ?", ">M1 ?", ">S0 ?"}));
    for (int tick = 0; tick < 3; ++tick)
        w.OnTimerOtvCaliCS();
    QCOMPARE(bench.receivedUpToMarker(), (QStringList{">CS0T ?", ">CS0GP ?"}));
    w.ui.OtvStartComCheckBox->setChecked(true);
    w.ui.OtvStartComCheckBox->setChecked(false);
    bench.received();
    // After the stop, monitor starts over with an idle tick and then ">M0 ?", while CaliCS goes on
    // at its third query, ">CS0GN ?".
    w.OnTimerOtvMonitor();
    w.OnTimerOtvMonitor();
    w.OnTimerOtvCaliCS();
    QCOMPARE(bench.receivedUpToMarker(), (QStringList{">M0 ?", ">CS0GN ?"}));
    // Set values has two queries, so five ticks give idle, S0, S1, idle, S0.
    for (int tick = 0; tick < 5; ++tick)
        w.OnTimerOtvSoll();
    QCOMPARE(bench.receivedUpToMarker(), (QStringList{">S0 ?", ">S1 ?", ">S0 ?"}));
}

void TestOtvPolling::configurationRoundAsksForCloginAtServiceLevel()
{
    OtvBench bench;
    QVERIFY(bench.onQuietPage());
    OtvWindow &w = bench.window;
    // Twenty ticks cover one idle tick plus the 19 queries, so each call returns exactly one
    // round.
    const auto round = [&] {
        for (int tick = 0; tick < 20; ++tick)
            w.OnTimerOtvComCali();
        return bench.receivedUpToMarker();
    };
    QStringList sent = round();
    QCOMPARE(sent.size(), 19);
    QCOMPARE(sent.count(QStringLiteral(">CDSV ?")), 2);
    QVERIFY(!sent.contains(QStringLiteral(">CLOGIN ?")));
    // The first LOGIN answer puts the page at service level, and the next round swaps a ">CDSV ?"
    // for ">CLOGIN ?". The second answer takes it back out of service level.
    w.receive("LOGIN:QEV_DRINKAL");
    sent = round();
    QCOMPARE(sent.mid(11, 4), (QStringList{">CTIME ?", ">CLOGIN ?", ">CDSV ?", ">CDSC ?"}));
    w.receive("LOGIN:QEV_BOLM");
    QCOMPARE(round().count(QStringLiteral(">CDSV ?")), 2);
}

void TestOtvPolling::pollAnswersReachThePage()
{
    OtvBench bench;
    bench.supply.setValue(QStringLiteral("S1"), QStringLiteral("0.0015"));
    bench.supply.setValue(QStringLiteral("S0"), QStringLiteral("250"));
    bench.supply.setValue(QStringLiteral("CFN"), QStringLiteral("OSTRAVEL 3000"));
    bench.supply.setValue(QStringLiteral("BON"), QStringLiteral("1"));
    QVERIFY(bench.onQuietPage());
    auto &ui = bench.window.ui;
    ui.OtvStartComCheckBox->setChecked(true);
    // S1 is shown in milliamperes with two decimals, so 0.0015 reads "1.50", and S0 is shown with
    // one decimal. The 15 s timeout lets the slow timers reach these queries.
    QTRY_COMPARE_WITH_TIMEOUT(ui.otvS1ReadEdit->text(), QStringLiteral("1.50"), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(ui.otvS0ReadEdit->text(), QStringLiteral("250.0"), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(ui.OtvCFNEdit->text(), QStringLiteral("OSTRAVEL 3000"), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(ui.OtvBONGetCheckBox->isChecked(), 15000);
    ui.OtvStartComCheckBox->setChecked(false);
    // Polling never moves a set value.
    const QStringList sent = bench.receivedUpToMarker();
    // Every line sent during polling ends in " ?", so polling sends only queries.
    for (const QString &line : sent)
        QVERIFY2(line.endsWith(QLatin1String(" ?")), qPrintable(line));
}

QTEST_MAIN(TestOtvPolling)
#include "tst_otvpolling.moc"

// The calibration page's polling against the simulated device: activation with the page,
// the addressed register groups, the request timings, the activity display and link errors.
#include "calmanwindow.h"

#include <QtTest>

// Qt Test slots that build a CalManBench, switch tabs or call the poll timer slots by hand, then
// check the CCalMan timers, the activity label and the lines the device received. pollTimers lists
// the eight timers in a fixed order that the interval check relies on, and allPolling folds them
// into one running or stopped state. Calling OnTimerDReg, OnTimerAddCalReg, OnTimerCReg and the
// activity slots directly lets a test count the requests of each tick without waiting on real
// intervals.
class TestCalManPolling : public QObject
{
    Q_OBJECT
private slots:
    void activationFollowsPage();
    void addressedGroupSendsNoBarePrefix();
    void requestTimingsLastUntilNextActivation();
    void activityDisplayBlinksAfterTwentyUnanswered();
    void monitorRowsAndCalibrationRegister();
    void linkErrorStopsPolling();
};

// Returns pointers into the window's calMan, so state and interval checks see the live timers.
static QList<QTimer *> pollTimers(CalManWindow &w)
{
    CCalMan &c = w.calMan;
    return {&c.dRegTimer, &c.mRegTimer, &c.sRegTimer, &c.cRegTimer,
            &c.bRegTimer, &c.addCalRegTimer, &c.checkDevActivTimer, &c.evalDevActivTimer};
}

// True only when every timer matches active; a mix of running and stopped timers fails both
// allPolling(true) and allPolling(false).
static bool allPolling(CalManWindow &w, bool active)
{
    for (QTimer *timer : pollTimers(w))
        if (timer->isActive() != active)
            return false;
    return true;
}

void TestCalManPolling::activationFollowsPage()
{
    CalManBench bench;
    QVERIFY(bench.connected());
    auto &ui = bench.window.ui;
    // Before the page is shown, the box is hidden and unticked.
    QVERIFY(ui.activCalmanCheckBox->isHidden());
    QVERIFY(!ui.activCalmanCheckBox->isChecked());
    // Showing the page ticks the box and starts all eight timers, with S_REG_groupBox enabled and
    // ZEMOK_ReadGroupBox disabled.
    bench.window.showCalibrationPage();
    QVERIFY(ui.activCalmanCheckBox->isChecked());
    QVERIFY(allPolling(bench.window, true));
    QVERIFY(ui.S_REG_groupBox->isEnabled());
    QVERIFY(!ui.ZEMOK_ReadGroupBox->isEnabled());
    // Calibration page 3 stops polling and swaps which groups are enabled; page 2 starts polling
    // again, and another outer tab stops it.
    ui.calibrationTabWidget->setCurrentIndex(3);
    QVERIFY(!ui.activCalmanCheckBox->isChecked());
    QVERIFY(allPolling(bench.window, false));
    QVERIFY(!ui.S_REG_groupBox->isEnabled());
    QVERIFY(ui.ZEMOK_WriteGroupBox->isEnabled());
    ui.calibrationTabWidget->setCurrentIndex(2);
    QVERIFY(ui.activCalmanCheckBox->isChecked());
    QVERIFY(allPolling(bench.window, true));
    ui.TabWidget->setCurrentIndex(1);
    QVERIFY(!ui.activCalmanCheckBox->isChecked());
    QVERIFY(allPolling(bench.window, false));
    // A manual disconnect leaves the box ticked but stops the timers.
    bench.window.showCalibrationPage();
    bench.window.Disconnect();
    QVERIFY(ui.activCalmanCheckBox->isChecked());
    QVERIFY(allPolling(bench.window, false));
    bench.window.OnTimerEvalDevActiv(); // nothing can answer without a link
    QVERIFY(ui.calmanDevIsActivLabel->text().contains(QLatin1String("background-color:red")));
}

void TestCalManPolling::addressedGroupSendsNoBarePrefix()
{
    CalManBench bench;
    QVERIFY(bench.onQuietCalManPage());
    bench.window.calMan.setAddressMode(true);
    bench.window.calMan.setAddress(5);
    // Ten ticks yield the whole group of eight queries, each with the full "#5 >" prefix and none
    // as a prefix alone.
    for (int tick = 0; tick < 10; ++tick)
        bench.window.OnTimerDReg();
    QCOMPARE(bench.receivedUpToMarker(),
             (QStringList{"#5 >DVR?", "#5 >DIR?", "#5 >D3R?", "#5 >DX?", "#5 >DON?", "#5 >DSD?",
                          "#5 >DSA?", "#5 >DCAL?"}));
    // Six ticks ask only monitor rows 0 and 1, because the other rows start switched off.
    for (int tick = 0; tick < 6; ++tick)
        bench.window.OnTimerAddCalReg();
    QCOMPARE(bench.receivedUpToMarker(), (QStringList{"#5 >m0?", "#5 >m1?"}));
}

void TestCalManPolling::requestTimingsLastUntilNextActivation()
{
    CalManBench bench;
    QVERIFY(bench.connected());
    bench.window.showCalibrationPage();
    auto &ui = bench.window.ui;
    // Choosing 1000 sets every poll timer to 1000 at once.
    ui.ccalmanRequestTimingsComboBox->setCurrentText(QStringLiteral("1000"));
    for (QTimer *timer : pollTimers(bench.window))
        QCOMPARE(timer->interval(), 1000);
    // Leaving and re-entering the page activates polling again, which restores each timer's own
    // interval while the combo box still reads "1000".
    ui.calibrationTabWidget->setCurrentIndex(1);
    ui.calibrationTabWidget->setCurrentIndex(2);
    QCOMPARE(ui.ccalmanRequestTimingsComboBox->currentText(), QStringLiteral("1000"));
    QList<int> intervals;
    for (QTimer *timer : pollTimers(bench.window))
        intervals.append(timer->interval());
    // In pollTimers order, from dRegTimer to evalDevActivTimer.
    QCOMPARE(intervals, (QList<int>{60, 120, 100, 170, 150, 120, 500, 500}));
}

void TestCalManPolling::activityDisplayBlinksAfterTwentyUnanswered()
{
    CalManBench bench;
    QVERIFY(bench.connected());
    bench.window.showCalibrationPage();
    // The timers keep running (the count resets only then) but do not fire during the test.
    bench.window.calMan.setRequestTimings(QStringLiteral("600000"));
    // The count starts from zero so that exactly twenty queries are unanswered below.
    bench.window.calMan.devActivCount = 0;
    QLabel *label = bench.window.ui.calmanDevIsActivLabel;
    // Twenty unanswered queries still leave the label lime.
    for (int query = 0; query < 20; ++query)
        bench.window.OnTimerCheckDevActiv();
    bench.window.OnTimerEvalDevActiv();
    QVERIFY(label->text().contains(QLatin1String("background-color:lime")));
    // A twenty-first unanswered query turns it white, and further evaluations alternate red and
    // white while no answer comes.
    bench.window.OnTimerCheckDevActiv();
    bench.window.OnTimerEvalDevActiv();
    QVERIFY(label->text().contains(QLatin1String("background-color:white")));
    bench.window.OnTimerEvalDevActiv();
    QVERIFY(label->text().contains(QLatin1String("background-color:red")));
    bench.window.OnTimerEvalDevActiv();
    QVERIFY(label->text().contains(QLatin1String("background-color:white")));
    // Only the 21 check calls sent anything, each a bare ">CFN?"; the evaluations sent nothing.
    const QStringList queries = QVector<QString>(21, QStringLiteral(">CFN?")).toList();
    QCOMPARE(bench.receivedUpToMarker(), queries);
    // An answer, even one with the prefix "#3 ", turns the label lime at the next evaluation and
    // fills the CFN edit.
    bench.window.receive(QStringLiteral("#3 >CFN:ABC"));
    bench.window.OnTimerEvalDevActiv();
    QVERIFY(label->text().contains(QLatin1String("background-color:lime")));
    QCOMPARE(bench.window.ui.CFNMonEdit->text().trimmed(), QStringLiteral("ABC"));
}

void TestCalManPolling::monitorRowsAndCalibrationRegister()
{
    CalManBench bench;
    QVERIFY(bench.onQuietCalManPage());
    auto &ui = bench.window.ui;
    // Row 2 is switched on, so m2? joins the poll below.
    ui.m2checkBox->setChecked(true);
    // A row is polled, never sent: a set command typed into it asks nothing.
    ui.m3_Edit->setText(QStringLiteral(">S0 30000 "));
    ui.m3checkBox->setChecked(true);
    // Six ticks send m0?, m1? and m2?, while row 3 sends nothing although it is on.
    for (int tick = 0; tick < 6; ++tick)
        bench.window.OnTimerAddCalReg();
    ui.Custom3Button->command = QStringLiteral("CS0OP");
    ui.Custom3Button->setChecked(true);
    // Ticking Custom3Button leaves cs0op_Button unticked.
    QVERIFY(!ui.cs0op_Button->isChecked());
    // Two ticks send ">CS0OP ?" and ">CS0T?".
    bench.window.OnTimerCReg();
    bench.window.OnTimerCReg();
    ui.Custom4Button->setChecked(true);
    bench.window.GetCalRegister(); // a user register without a command asks nothing
    ui.Custom5Button->command = QStringLiteral("S0 30000");
    ui.Custom5Button->setChecked(true);
    // No "S0 30000" line appears among the sent lines, so a register button never sends its set
    // command.
    bench.window.GetCalRegister();
    ui.addCmdCal1Edit->setText(QStringLiteral("m0 ?"));
    ui.addResCal1Edit->setText(QStringLiteral("old"));
    ui.addCal1Button->setEnabled(true);
    // The additional command goes out exactly as typed, "m0 ?" with no ">", and the old result is
    // cleared.
    ui.addCal1Button->click();
    QVERIFY(ui.addResCal1Edit->text().isEmpty());
    QCOMPARE(bench.receivedUpToMarker(),
             (QStringList{">m0?", ">m1?", ">m2?", ">CS0OP ?", ">CS0T?", ">CS0OP ?", "m0 ?"}));
}

// A write that fails unticks the box through the send path's one error report.
void TestCalManPolling::linkErrorStopsPolling()
{
    CalManBench bench;
    QVERIFY(bench.connected());
    bench.window.showCalibrationPage();
    auto &ui = bench.window.ui;
    QVERIFY(ui.activCalmanCheckBox->isChecked());
    // Stopping the pseudo-terminal breaks the link while polling runs.
    bench.pty.stop();
    // Waits up to 5000 ms for the failed write to untick the box.
    QTRY_VERIFY_WITH_TIMEOUT(!ui.activCalmanCheckBox->isChecked(), 5000);
    QVERIFY(allPolling(bench.window, false));
    QVERIFY(!ui.D_REG_groupBox->isEnabled());
    // The failure also drops the driver's connection.
    QVERIFY(!bench.window.driver.IsConnected());
}

QTEST_MAIN(TestCalManPolling)
#include "tst_calmanpolling.moc"

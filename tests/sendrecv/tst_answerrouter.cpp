// Which parsers see an answer, in which order: the main tab (one higher while the connection
// bar replaces the Connection tab) and the flags of running features.
#include "mainwindow/answerrouter.h"

#include <QtTest>

using Targets = QList<AnswerRouter::Target>;
// Q_DECLARE_METATYPE lets QTest::addColumn and QFETCH carry State and Target values through the
// data table.
Q_DECLARE_METATYPE(AnswerRouter::State)
Q_DECLARE_METATYPE(AnswerRouter::Target)

namespace {
// Builds a State with only the tab index and the bar flag set; every other field is left as
// State's default construction gives it.
AnswerRouter::State onTab(int tab, bool bar = false)
{
    AnswerRouter::State state;
    state.currentTab = tab;
    state.connectionBarActive = bar;
    return state;
}

// Sets all eight feature flags on top of a tab without the bar, so the expected list holds eight
// feature targets plus CalManAnswer and the tab's own target.
AnswerRouter::State allFeatures(int tab)
{
    AnswerRouter::State state = onTab(tab);
    state.periodicSending = state.calListReading = state.comCaliReading = true;
    state.stressTestRunning = state.confPolling = state.otvCListCapture = true;
    state.hexTesterRequests = state.calManMonitorShown = true;
    return state;
}

// A calibration sub-page only counts together with the right tab: sub-page 5 on tab 2, or on tab 1
// while the bar is active.
AnswerRouter::State trivo(int tab, bool bar, int subPage)
{
    AnswerRouter::State state = onTab(tab, bar);
    state.calibrationSubPage = subPage;
    return state;
}
} // namespace

class TestAnswerRouter : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the router's input state and the exact ordered list of targets it must
    // return; order matters because QCOMPARE on lists compares element by element.
    void targetsInOrder_data()
    {
        using R = AnswerRouter;
        QTest::addColumn<AnswerRouter::State>("state");
        QTest::addColumn<Targets>("expected");

        QTest::newRow("terminal tab") << onTab(1) << Targets{R::CalManAnswer};
        QTest::newRow("plot tab") << onTab(4) << Targets{R::CalManAnswer, R::PlotTab};
        QTest::newRow("Ostravel tab") << onTab(5) << Targets{R::CalManAnswer, R::OstravelTab};
        QTest::newRow("Morvel tab") << onTab(6) << Targets{R::CalManAnswer, R::MorvelTab};
        QTest::newRow("RUV tab") << onTab(7) << Targets{R::CalManAnswer, R::RuvTab};
        // With the bar active every index reads one higher, so index 3 routes to the plot tab
        // found at 4 without the bar, and CaliLoginState comes first.
        QTest::newRow("bar, index 3 is the plot tab")
            << onTab(3, true) << Targets{R::CaliLoginState, R::CalManAnswer, R::PlotTab};
        QTest::newRow("bar, index 5 is the Morvel tab")
            << onTab(5, true) << Targets{R::CaliLoginState, R::CalManAnswer, R::MorvelTab};
        QTest::newRow("bar, index 4 is the Ostravel tab")
            << onTab(4, true) << Targets{R::CaliLoginState, R::CalManAnswer, R::OstravelTab};
        // Sub-page 5 on tab 2 adds TrivoPanel. Sub-page 4, or sub-page 5 on tab 3, leaves only
        // CalManAnswer.
        QTest::newRow("TRIVO sub-page") << trivo(2, false, 5)
                                        << Targets{R::CalManAnswer, R::TrivoPanel};
        QTest::newRow("bar, TRIVO sub-page")
            << trivo(1, true, 5) << Targets{R::CaliLoginState, R::CalManAnswer, R::TrivoPanel};
        QTest::newRow("other calibration sub-page") << trivo(2, false, 4)
                                                    << Targets{R::CalManAnswer};
        QTest::newRow("TRIVO sub-page on another tab") << trivo(3, false, 5)
                                                       << Targets{R::CalManAnswer};
        // The tab target has no fixed slot: PlotTab sits between ConfPage and OstravelCList, while
        // in the next row MorvelTab comes last.
        QTest::newRow("every feature, plot tab")
            << allFeatures(4)
            << Targets{R::PeriodStopTime, R::CalListAnswer, R::ComCaliValues, R::StressTest,
                       R::CalManAnswer,   R::ConfPage,      R::PlotTab,       R::OstravelCList,
                       R::HexTester,      R::CalManMonitor};
        QTest::newRow("every feature, Morvel tab")
            << allFeatures(6)
            << Targets{R::PeriodStopTime, R::CalListAnswer, R::ComCaliValues, R::StressTest,
                       R::CalManAnswer,   R::ConfPage,      R::OstravelCList, R::HexTester,
                       R::CalManMonitor,  R::MorvelTab};
    }
    void targetsInOrder()
    {
        QFETCH(AnswerRouter::State, state);
        QFETCH(Targets, expected);
        // The router's own Targets type is copied into a QList through its iterators, so the
        // comparison only needs an iterable range of Target.
        const AnswerRouter::Targets targets = AnswerRouter::targets(state);
        QCOMPARE(Targets(targets.begin(), targets.end()), expected);
    }
};

// Runs without a GUI application object because only the static router function is exercised.
QTEST_GUILESS_MAIN(TestAnswerRouter)
#include "tst_answerrouter.moc"

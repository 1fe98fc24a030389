#include "mainwindow/answerrouter.h"

AnswerRouter::Targets AnswerRouter::targets(const State &state)
{
    Targets out;
    int tab = state.currentTab;
    if (state.connectionBarActive) {
        ++tab;
        out.append(CaliLoginState);
    }
    if (state.periodicSending)
        out.append(PeriodStopTime);
    if (state.calListReading)
        out.append(CalListAnswer);
    if (state.comCaliReading)
        out.append(ComCaliValues);
    if (state.stressTestRunning)
        out.append(StressTest);
    out.append(CalManAnswer);
    if (state.confPolling)
        out.append(ConfPage);
    if (tab == PlotTabIndex)
        out.append(PlotTab);
    else if (tab == OstravelTabIndex)
        out.append(OstravelTab);
    if (state.otvCListCapture)
        out.append(OstravelCList);
    if (state.hexTesterRequests)
        out.append(HexTester);
    if (state.calManMonitorShown)
        out.append(CalManMonitor);
    if (tab == MorvelTabIndex)
        out.append(MorvelTab);
    else if (tab == RuvTabIndex)
        out.append(RuvTab);
    else if (tab == CalibrationTab && state.calibrationSubPage == TrivoSubPage)
        out.append(TrivoPanel);
    return out;
}

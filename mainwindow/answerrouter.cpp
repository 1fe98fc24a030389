/*
 * Builds the ordered target list from one State snapshot. Feature checks run in a fixed order, and
 * CalManAnswer is always added. Tab targets are chosen from the adjusted tab index. The tab
 * targets are exclusive within each group: at most one of Plot and Ostravel, and at most one of
 * Morvel, Ruv and Trivo.
 */
#include "mainwindow/answerrouter.h"

#include "mainwindow/maintab.h"

AnswerRouter::Targets AnswerRouter::targets(const State &state)
{
    Targets out;
    int tab = state.currentTab;
    if (state.connectionBarActive) {
        // Without the Connection tab the widget's indexes are one lower than MainTab's, so widget
        // index 2 compares as 3.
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
    if (tab == MainTab::Plot)
        out.append(PlotTab);
    else if (tab == MainTab::Ostravel)
        out.append(OstravelTab);
    if (state.otvCListCapture)
        out.append(OstravelCList);
    if (state.hexTesterRequests)
        out.append(HexTester);
    if (state.calManMonitorShown)
        out.append(CalManMonitor);
    if (tab == MainTab::Morvel)
        out.append(MorvelTab);
    else if (tab == MainTab::Ruv)
        out.append(RuvTab);
    else if (tab == MainTab::Calibration && state.calibrationSubPage == TrivoSubPage)
        out.append(TrivoPanel);
    // It is skipped on the Morvel tab, where MorvelTab already receives the answer.
    if (state.morvelFirmwareWatch && tab != MainTab::Morvel)
        out.append(MorvelFirmwareTexts);
    return out;
}

#pragma once
// Which parsers see one received answer line, and in which order. The routing has no
// registry: the current main tab and the flags of running features decide, and several
// parsers may see the same line. No window: the main window gathers the state, asks for the
// targets and hands the line to each in turn.
#include <QVarLengthArray>

class AnswerRouter
{
public:
    enum Target {
        CaliLoginState,  // the connection bar's calibration and login buttons
        PeriodStopTime,  // time of the last answer during periodic sending
        CalListAnswer,   // calibration list being read (takes the error flag)
        ComCaliValues,   // common calibration values being read (takes the error flag)
        StressTest,
        CalManAnswer,    // always
        ConfPage,
        PlotTab,         // when the answer splits into register and numeric value
        OstravelTab,
        OstravelCList,   // Ostravel calibration list being captured
        HexTester,
        CalManMonitor,   // the monitor dialog, with the raw line
        MorvelTab,       // when the answer splits into register and value
        RuvTab,
        TrivoPanel,
        MorvelFirmwareTexts, // CFN, CFV and CFR answers during a Morvel flash, any tab
    };
    using Targets = QVarLengthArray<Target, 16>;

    static constexpr int TrivoSubPage = 5;

    struct State
    {
        int currentTab = 0; // as the tab widget reports it
        bool connectionBarActive = false; // the Connection tab is removed: indexes one lower
        bool periodicSending = false;
        bool calListReading = false;
        bool comCaliReading = false;
        bool stressTestRunning = false;
        bool confPolling = false;
        bool otvCListCapture = false;
        bool hexTesterRequests = false;
        bool calManMonitorShown = false;
        int calibrationSubPage = -1;
        bool morvelFirmwareWatch = false; // a Morvel flash waits for firmware texts
    };

    // The targets in the order they get the line.
    static Targets targets(const State &state);
};

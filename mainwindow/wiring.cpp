// The window's signal and slot wiring: every connection of the form's widgets, the actions
// and the window's own timers and signals, by signature, one function per feature.
#include "mainwindow/zol_terminal_qt.h"

#include <QtGlobal>

// Runs once, from setUpFullFormPages, so only with the full form; the shared timers are wired
// separately in the constructor for every edition. Calling it again would double most connections,
// because only the script tester's busy timer uses Qt::UniqueConnection.
void Zol_Terminal_QT::ConnectSignalsSlots()
{
    connectConnectionBar();
    connectProgramSettings();
    connectActions();
    connectLists();
    connectIndicators();
    connectTerminalPage();
    connectCustomFeatures();
    connectProfibusTester();
    ruv_connectWiring();
    connectMorvelTab();
}

// A failed connection leaves a control dead without any sign; name it in the log.
bool Zol_Terminal_QT::connectChecked(const QObject *sender, const char *signal,
                                     const QObject *receiver, const char *method,
                                     Qt::ConnectionType type)
{
    // The SIGNAL and SLOT strings are matched against the meta-objects at run time, so a misspelt
    // name or wrong signature compiles and fails only here; the returned connection then converts
    // to false.
    if (QObject::connect(sender, signal, receiver, method, type))
        return true;
    // signal + 1 and method + 1 skip the code character the SIGNAL and SLOT macros put before the
    // signature, so "2clicked()" is logged as "clicked()"; an object without a name logs an empty
    // name.
    qWarning("Zol_Terminal_QT: cannot connect %s %s to %s %s",
             sender ? qPrintable(sender->objectName()) : "(none)", signal + 1,
             receiver ? qPrintable(receiver->objectName()) : "(none)", method + 1);
    return false;
}

// The connection bar and the connection tab each have their own Connect, Refresh and Disconnect
// buttons; each pair goes to the same slot, so both behave alike.
void Zol_Terminal_QT::connectConnectionBar()
{
    connectChecked(ui.sendButton, SIGNAL(clicked()), this, SLOT(sendButtonClicked()));
    // The interface box passes its new text to the QString overload of setConnectWidgetInterface,
    // while the radio buttons below use the overload without arguments; the string form picks the
    // overload by the signature written here.
    connectChecked(ui.ConnectBarInterfacesComboBox, SIGNAL(currentTextChanged(QString)), this,
                   SLOT(setConnectWidgetInterface(QString)));
    connectChecked(ui.ConnectBarInterfacesServiceLoginButton, SIGNAL(clicked()), this,
                   SLOT(onSendServiceCommand()));
    connectChecked(ui.ConnectBarInterfacesCaliLoginButton, SIGNAL(clicked()), this,
                   SLOT(onSendCaliCommand()));
    connectChecked(ui.ConnectBarConnectButton, SIGNAL(clicked()), this, SLOT(Connect()));
    connectChecked(ui.ConnectBarRefreshButton, SIGNAL(clicked()), this,
                   SLOT(RefreshInterfaces()));
    connectChecked(ui.ConnectBarDisconnectButton, SIGNAL(clicked()), this, SLOT(Disconnect()));
    connectChecked(ui.connectionTabConnectButton, SIGNAL(clicked()), this, SLOT(Connect()));
    connectChecked(ui.connectionTabRefreshButton, SIGNAL(clicked()), this,
                   SLOT(RefreshInterfaces()));
    connectChecked(ui.connectionTabDisconnectButton, SIGNAL(clicked()), this,
                   SLOT(Disconnect()));
    // Each of the five interface radio buttons reaches the same slot; clicked() fires on a click,
    // not when setChecked changes the state in code.
    for (QRadioButton *radio :
         {ui.connectionTabRS232RadioButton, ui.connectionTabUSBRadioButton,
          ui.connectionTabLanRadioButton, ui.connectionTabKirnetRadioButton,
          ui.connectionTabIEEE488RadioButton})
        connectChecked(radio, SIGNAL(clicked()), this, SLOT(setConnectWidgetInterface()));
    // toggled(bool) carries the new state and also fires when code changes it.
    connectChecked(ui.connectionBarEnabled, SIGNAL(toggled(bool)), this,
                   SLOT(enableConnectionBar(bool)));
}

// The device choices and the list font of the program settings page.
void Zol_Terminal_QT::connectProgramSettings()
{
    // currentIndexChanged(int) also fires when code changes the index, so these save slots run
    // then as well, not only on a choice in the box.
    connectChecked(ui.terminatorComboBox, SIGNAL(currentIndexChanged(int)), this,
                   SLOT(SaveTerminator(int)));
    connectChecked(ui.deviceComboBox, SIGNAL(currentIndexChanged(int)), this,
                   SLOT(SaveDevice(int)));
    connectChecked(ui.fontComboBox, SIGNAL(currentFontChanged(QFont)), this,
                   SLOT(SaveFontTxRxList(QFont)));
    connectChecked(ui.checkSumComboBox, SIGNAL(currentIndexChanged(int)), this,
                   SLOT(CheckSumChanged(int)));
    connectChecked(ui.connectionTabPBEnabLogCheckBox, SIGNAL(toggled(bool)), this,
                   SLOT(PBWriteLogFile(bool)));
}

void Zol_Terminal_QT::connectActions()
{
    // A table of action and slot: actionTimer, actionTerminalMenue and actionMenuPeriodSenden all
    // go to OnActionTimer, and the settings, logging, send-file and CAL slots each have two
    // actions.
    const struct
    {
        QAction *action;
        const char *slot;
    } rows[] = {
        {ui.actionAbout, SLOT(OnActionAbout())},
        {ui.actionHelp, SLOT(OnActionHelp())},
        {ui.actionConnect, SLOT(OnActionConnect())},
        {ui.actionLogging, SLOT(OnActionLogging())},
        {ui.actionSettings, SLOT(OnActionSettings())},
        {ui.actionSendFile, SLOT(OnActionSendFile())},
        {ui.actionTimer, SLOT(OnActionTimer())},
        {ui.actionTerminalMenue, SLOT(OnActionTimer())},
        {ui.action_Exit, SLOT(OnActionExit())},
        {ui.actionConfButtons, SLOT(OnActionConfButtons())},
        {ui.actionCalman, SLOT(OnActionCalmanManuf())},
        {ui.actionCalmanFile, SLOT(OnActionCalmanFile())},
        {ui.actionCalmanCAL, SLOT(OnActionCalmanCAL())},
        {ui.actionCalmanMenue, SLOT(OnActionCalmanCAL())},
        {ui.actionProfibus, SLOT(OnActionProfibus())},
        {ui.actionHex, SLOT(OnActionHex())},
        {ui.actionCalmanMonitor, SLOT(OnActionCalmanMonitor())},
        {ui.actionPlot, SLOT(OnActionPlot())},
        {ui.actionOstravel, SLOT(OnActionOstravel())},
        {ui.actionTerminal, SLOT(OnActionTerminal())},
        {ui.actionMenuProgrammeinstelllungen, SLOT(OnActionSettings())},
        {ui.actionMenuLog, SLOT(OnActionLogging())},
        {ui.actionMenuTextSenden, SLOT(OnActionSendFile())},
        {ui.actionMenuPeriodSenden, SLOT(OnActionTimer())},
        {ui.actionMenuStressTest, SLOT(OnActionStressTest())},
        {ui.actionDeleteListItems, SLOT(DeleteAllListItems())},
    };
    // Each row is connected on its own, so a row that fails is logged and the rest still connect.
    for (const auto &row : rows)
        connectChecked(row.action, SIGNAL(triggered()), this, row.slot);
    // The splitters follow the main tab.
    connectChecked(ui.TabWidget, SIGNAL(currentChanged(int)), this, SLOT(ShowCalManTab()));
}

// The context menu signals fire only because setUpModels, which runs before this wiring, sets
// Qt::CustomContextMenu on both lists; only the transmit list reacts to double-clicks.
void Zol_Terminal_QT::connectLists()
{
    // setUpModels also makes a double-click an edit trigger on this list; the slot gets the model
    // index of the row that was double-clicked.
    connectChecked(ui.listViewTransmit, SIGNAL(doubleClicked(QModelIndex)), this,
                   SLOT(DoubleClickTransmitList(QModelIndex)));
    connectChecked(ui.listViewTransmit, SIGNAL(customContextMenuRequested(QPoint)), this,
                   SLOT(showContextMenuForWidgetTX(QPoint)));
    connectChecked(ui.listViewReceive, SIGNAL(customContextMenuRequested(QPoint)), this,
                   SLOT(showContextMenuForWidgetRX(QPoint)));
}

void Zol_Terminal_QT::connectIndicators()
{
    connectChecked(ui.actionReveiceData_Window, SIGNAL(triggered()), this,
                   SLOT(openReceiveWindow()));
}

// Timers that run in every edition, form or not: the data rate and the TX/RX indicators of
// whichever status bar is installed, and the macros of the custom command-button windows,
// which go out through the running edition's own send operation.
void Zol_Terminal_QT::connectSharedTimers()
{
    // A pointer-to-member connection, checked at compile time; the timer is started here, so
    // printDatarate runs once a second in every edition once the event loop runs.
    connect(&dataRateTimer, &QTimer::timeout, this, &Zol_Terminal_QT::printDatarate);
    dataRateTimer.start(1000);
    // rxTxLabelTimer was started just before this call in the constructor; timer events come only
    // through the event loop, so no timeout is lost before the connection exists.
    connectChecked(&rxTxLabelTimer, SIGNAL(timeout()), this, SLOT(disableStatusLabelRxTimer()));
    // The macro timer is connected here but not started.
    connectChecked(&macroTimer, SIGNAL(timeout()), this, SLOT(timedTransmitMacroToInterface()));
    // The window is the context object, so the lambda is disconnected when the window is
    // destroyed.
    connect(&macroEngine, &MacroEngine::commandReady, this,
            [this](const QString &command) { TransmitMsg(command); });
}

// The terminal page: periodic and text-file sending, log, configurable buttons and blocks,
// stress test, CSV export and binary sending.
void Zol_Terminal_QT::connectTerminalPage()
{
    // Rows of sender, signal and slot, all ending at this window; the sender is const because
    // QObject::connect takes a const sender. The four send timers among them are set to
    // Qt::PreciseTimer in the constructor.
    const struct
    {
        const QObject *sender;
        const char *signal;
        const char *slot;
    } rows[] = {
        {&periodTimer, SIGNAL(timeout()), SLOT(SendTimer())},
        {ui.startPeriodButton, SIGNAL(clicked()), SLOT(ToggleTimer())},
        {ui.searchFileButton, SIGNAL(clicked()), SLOT(SearchFileToSend())},
        {ui.sendTxtFileButton, SIGNAL(clicked()), SLOT(SendTextFile())},
        {ui.sendStopTxtFileButton, SIGNAL(clicked()), SLOT(StopSendTextFile())},
        {&textFileTimer, SIGNAL(timeout()), SLOT(SendFileTimer())},
        {ui.setPathLogButton, SIGNAL(clicked()), SLOT(SetLogFilePath())},
        {ui.logActivCheckBox, SIGNAL(clicked()), SLOT(SetLogOnOff())},
        {ui.openLogFileButton, SIGNAL(clicked()), SLOT(ShowLogFile())},
        {ui.actionExportCSV, SIGNAL(triggered()), SLOT(exportSendReceive())},
        {ui.K1Button, SIGNAL(clicked()), SLOT(KButton1Clicked())},
        {ui.K2Button, SIGNAL(clicked()), SLOT(KButton2Clicked())},
        {ui.K3Button, SIGNAL(clicked()), SLOT(KButton3Clicked())},
        {ui.K4Button, SIGNAL(clicked()), SLOT(KButton4Clicked())},
        {ui.K5Button, SIGNAL(clicked()), SLOT(KButton5Clicked())},
        {ui.K6Button, SIGNAL(clicked()), SLOT(KButton6Clicked())},
        {ui.K7Button, SIGNAL(clicked()), SLOT(KButton7Clicked())},
        {ui.K8Button, SIGNAL(clicked()), SLOT(KButton8Clicked())},
        {ui.K9Button, SIGNAL(clicked()), SLOT(KButton9Clicked())},
        {ui.K10Button, SIGNAL(clicked()), SLOT(KButton10Clicked())},
        {ui.K11Button, SIGNAL(clicked()), SLOT(KButton11Clicked())},
        {ui.K12Button, SIGNAL(clicked()), SLOT(KButton12Clicked())},
        {ui.K13Button, SIGNAL(clicked()), SLOT(KButton13Clicked())},
        {ui.K14Button, SIGNAL(clicked()), SLOT(KButton14Clicked())},
        {ui.K15Button, SIGNAL(clicked()), SLOT(KButton15Clicked())},
        {ui.K16Button, SIGNAL(clicked()), SLOT(KButton16Clicked())},
        {ui.K17Button, SIGNAL(clicked()), SLOT(KButton17Clicked())},
        {ui.K18Button, SIGNAL(clicked()), SLOT(KButton18Clicked())},
        {ui.K19Button, SIGNAL(clicked()), SLOT(KButton19Clicked())},
        {ui.K20Button, SIGNAL(clicked()), SLOT(KButton20Clicked())},
        {ui.BlockNbSpinBox, SIGNAL(valueChanged(int)), SLOT(KBlockNmChanged(int))},
        {ui.startBlockButton, SIGNAL(clicked()), SLOT(SendBlockButtonClicked())},
        {&blockTimer, SIGNAL(timeout()), SLOT(OnTimerSendBlocks())},
        {ui.startStressButton, SIGNAL(clicked()), SLOT(StartStressTestClicked())},
        {&stressTestTimer, SIGNAL(timeout()), SLOT(StressTestIsRunning())},
        {&stressTestTimeoutTimer, SIGNAL(timeout()), SLOT(stressTestTimeoutReached())},
        {ui.binary_filePathButton, SIGNAL(clicked()), SLOT(binary_selectFileButtonClicked())},
        {ui.binary_sendFileButton, SIGNAL(clicked()), SLOT(binary_sendFileButtonClicked())},
        {&binaryTimer, SIGNAL(timeout()), SLOT(binary_sendBinaryTimer())},
        {ui.binary_logFilePathButton, SIGNAL(clicked()), SLOT(binary_logFilePathButtonClicked())},
        {ui.binary_logFileOpenButton, SIGNAL(clicked()), SLOT(binary_logFileOpenButtonClicked())},
        {ui.binary_sendFileKDiff, SIGNAL(clicked()), SLOT(binary_startKdiffCheckClicked())},
    };
    // Every row goes to this window with the default automatic connection type.
    for (const auto &row : rows)
        connectChecked(row.sender, row.signal, this, row.slot);
}

// Data folder, device notes, custom command buttons and script tester.
void Zol_Terminal_QT::connectCustomFeatures()
{
    // The same table form as the terminal page; the tab widget's currentChanged passes an int that
    // changedTabWidgetTab, which takes no argument, ignores.
    const struct
    {
        QObject *sender;
        const char *signal;
        const char *slot;
    } rows[] = {
        {ui.openTerminalDataFolderPushButton, SIGNAL(clicked()), SLOT(openTerminalDataFolder())},
        {ui.deviceCustomNotesEditButton, SIGNAL(clicked()), SLOT(openDeviceCustomNotesFile())},
        {ui.ccw_CreateButton, SIGNAL(clicked()), SLOT(createCustomButtons())},
        {ui.ccw_openButton, SIGNAL(clicked()), SLOT(createCCBWidgetFromJsonData())},
        {ui.py_cmd_test_start_button, SIGNAL(clicked()), SLOT(py_cmd_test_start_button_clicked())},
        {ui.py_cmd_test_clear_button, SIGNAL(clicked()), SLOT(py_cmd_test_clear_button_clicked())},
        {ui.py_cmd_test_open_xls_button, SIGNAL(clicked()), SLOT(py_cmd_test_open_xls_output())},
        {ui.py_cmd_test_open_pdf_button, SIGNAL(clicked()), SLOT(py_cmd_test_open_pdf_output())},
        {ui.py_cmd_test_refresh_files_button, SIGNAL(clicked()),
         SLOT(py_cmd_test_load_test_file_list())},
        {ui.py_cmd_test_open_xls_input_button, SIGNAL(clicked()),
         SLOT(py_cmd_test_open_xls_test_file())},
        {ui.terminalTabWidget, SIGNAL(currentChanged(int)), SLOT(changedTabWidgetTab())},
        // The process signals are connected once, so each run ends exactly once.
        {&pyTestProcess, SIGNAL(outputAvailable()), SLOT(py_cmd_test_append_sript_output())},
        {&pyTestProcess, SIGNAL(finished()), SLOT(py_cmd_test_script_finished())},
        {&pyTestProcess, SIGNAL(failedToStart(QString)), SLOT(py_cmd_test_script_failed(QString))},
    };
    for (const auto &row : rows)
        connectChecked(row.sender, row.signal, this, row.slot);
    // With Qt::UniqueConnection a repeated call adds no second connection; connect then returns an
    // invalid connection, so connectChecked would log it as a failure.
    connectChecked(&pyTestBusyTimer, SIGNAL(timeout()), this,
                   SLOT(py_cmd_tester_test_running_gui_update()), Qt::UniqueConnection);
}

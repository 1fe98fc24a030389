// The window's wiring: every connection of the form's widgets, the actions and the window's
// own timers and signals exists once the window is built. A connection exists when it can be
// taken apart again, so each row disconnects what it names and expects that to succeed.
#include "mainwindow/zol_terminal_qt.h"

#include "support/connectiontable.h"

#include <QAction>
#include <QtTest>

namespace {

// Checks that the built window carries every signal-slot connection listed in rowText, with one Qt
// Test data row per entry. WiredWindow adds a lookup from a name to the window's own timer
// members, because those senders are fields of the window and not named form objects. TestWiring
// builds one shared WiredWindow in initTestCase and turns rowText into data rows. It then hands
// each row, with the window and that lookup, to ConnectionTable::checkRow. Qt Test runs the
// private slots in declaration order, so the shared window has lost its listed connections before
// logActionsReachOneSlot runs, and that test builds a window of its own.
class WiredWindow : public Zol_Terminal_QT
{
public:
    // The senders that are members of the window rather than named form objects.
    QObject *member(const QString &name)
    {
        // The hash is rebuilt on each call from the addresses of this instance's timers, so a
        // returned pointer always belongs to the window the lookup was called on. It holds every
        // timer that rowText names as a sender, from periodTimer to ruvTimer. The morvel timers
        // are handled by the prefix check below, not by the hash.
        const QHash<QString, QObject *> members = {
            {"periodTimer", &periodTimer},
            {"textFileTimer", &textFileTimer},
            {"blockTimer", &blockTimer},
            {"stressTestTimer", &stressTestTimer},
            {"stressTestTimeoutTimer", &stressTestTimeoutTimer},
            {"macroTimer", &macroTimer},
            {"rxTxLabelTimer", &rxTxLabelTimer},
            {"binaryTimer", &binaryTimer},
            {"pyTestBusyTimer", &pyTestBusyTimer},
            {"profibusLedTimer", &profibusLedTimer},
            {"ruvTimer", &ruvTimer},
        };
        // The prefix "morvelTimer" is eleven characters long, so mid(11) leaves only the index.
        // For example, "morvelTimer4" gives "4", toUInt gives 4, and the call returns the address
        // of morvelTimers.at(4). The rows use the suffixes 0 to 6. A suffix that is not a number
        // converts to 0 and selects the first timer. Any name with this prefix returns here, so
        // the hash is never consulted for it.
        if (name.startsWith("morvelTimer"))
            return &morvelTimers.at(name.mid(11).toUInt());
        // Any other name yields nullptr, including form object names, "window" and unknown
        // spellings. The lambda in everyRowIsConnected passes that result on unchanged.
        return members.value(name, nullptr);
    }
};

// The rows, as the connection table reads them.
const char *const rowText[] = {
    "sendButton|clicked()|sendButtonClicked()",
    "ConnectBarInterfacesComboBox|currentTextChanged(QString)|setConnectWidgetInterface(QString)",
    "ConnectBarInterfacesServiceLoginButton|clicked()|onSendServiceCommand()",
    "ConnectBarInterfacesCaliLoginButton|clicked()|onSendCaliCommand()",
    "ConnectBarConnectButton|clicked()|Connect()",
    "ConnectBarRefreshButton|clicked()|RefreshInterfaces()",
    "ConnectBarDisconnectButton|clicked()|Disconnect()",
    "connectionTabConnectButton|clicked()|Connect()",
    "connectionTabRefreshButton|clicked()|RefreshInterfaces()",
    "connectionTabDisconnectButton|clicked()|Disconnect()",
    "connectionTabRS232RadioButton|clicked()|setConnectWidgetInterface()",
    "connectionTabUSBRadioButton|clicked()|setConnectWidgetInterface()",
    "connectionTabLanRadioButton|clicked()|setConnectWidgetInterface()",
    "connectionTabKirnetRadioButton|clicked()|setConnectWidgetInterface()",
    "connectionTabIEEE488RadioButton|clicked()|setConnectWidgetInterface()",
    "connectionBarEnabled|toggled(bool)|enableConnectionBar(bool)",
    "periodTimer|timeout()|SendTimer()",
    "startPeriodButton|clicked()|ToggleTimer()",
    "searchFileButton|clicked()|SearchFileToSend()",
    "sendTxtFileButton|clicked()|SendTextFile()",
    "sendStopTxtFileButton|clicked()|StopSendTextFile()",
    "textFileTimer|timeout()|SendFileTimer()",
    "setPathLogButton|clicked()|SetLogFilePath()",
    "logActivCheckBox|clicked()|SetLogOnOff()",
    "openLogFileButton|clicked()|ShowLogFile()",
    "terminatorComboBox|currentIndexChanged(int)|SaveTerminator(int)",
    "deviceComboBox|currentIndexChanged(int)|SaveDevice(int)",
    "fontComboBox|currentFontChanged(QFont)|SaveFontTxRxList(QFont)",
    "checkSumComboBox|currentIndexChanged(int)|CheckSumChanged(int)",
    "OtvCheckSumComboBox|currentIndexChanged(int)|CheckSumChanged(int)",
    "actionAbout|triggered()|OnActionAbout()",
    "actionHelp|triggered()|OnActionHelp()",
    "actionConnect|triggered()|OnActionConnect()",
    "actionLogging|triggered()|OnActionLogging()",
    "actionSettings|triggered()|OnActionSettings()",
    "actionSendFile|triggered()|OnActionSendFile()",
    "actionTimer|triggered()|OnActionTimer()",
    "actionTerminalMenue|triggered()|OnActionTimer()",
    "action_Exit|triggered()|OnActionExit()",
    "actionDeleteListItems|triggered()|DeleteAllListItems()",
    "actionExportCSV|triggered()|exportSendReceive()",
    "actionConfButtons|triggered()|OnActionConfButtons()",
    "actionCalman|triggered()|OnActionCalmanManuf()",
    "actionCalmanFile|triggered()|OnActionCalmanFile()",
    "actionCalmanCAL|triggered()|OnActionCalmanCAL()",
    "actionCalmanMenue|triggered()|OnActionCalmanCAL()",
    "actionProfibus|triggered()|OnActionProfibus()",
    "actionHex|triggered()|OnActionHex()",
    "actionCalmanMonitor|triggered()|OnActionCalmanMonitor()",
    "actionPlot|triggered()|OnActionPlot()",
    "actionOstravel|triggered()|OnActionOstravel()",
    "actionTerminal|triggered()|OnActionTerminal()",
    "actionMenuProgrammeinstelllungen|triggered()|OnActionSettings()",
    "actionMenuLog|triggered()|OnActionLogging()",
    "actionMenuTextSenden|triggered()|OnActionSendFile()",
    "actionMenuPeriodSenden|triggered()|OnActionTimer()",
    "actionMenuStressTest|triggered()|OnActionStressTest()",
    "K%1Button|clicked()|KButton%1Clicked()|1..20",
    "BlockNbSpinBox|valueChanged(int)|KBlockNmChanged(int)",
    "startBlockButton|clicked()|SendBlockButtonClicked()",
    "blockTimer|timeout()|OnTimerSendBlocks()",
    "startStressButton|clicked()|StartStressTestClicked()",
    "stressTestTimer|timeout()|StressTestIsRunning()",
    "stressTestTimeoutTimer|timeout()|stressTestTimeoutReached()",
    "listViewTransmit|doubleClicked(QModelIndex)|DoubleClickTransmitList(QModelIndex)",
    "listViewTransmit|customContextMenuRequested(QPoint)|showContextMenuForWidgetTX(QPoint)",
    "listViewReceive|customContextMenuRequested(QPoint)|showContextMenuForWidgetRX(QPoint)",
    "connectionTabPBEnabLogCheckBox|toggled(bool)|PBWriteLogFile(bool)",
    // PROFIBUS tester.
    "PBSendButton|clicked()|TransmitMsgProfibus()",
    "H0_InputEdit|textChanged(QString)|H0_InputEdit_global.setText(QString)",
    "H1_OutputEdit|textChanged(QString)|H1_OutputEdit_global.setText(QString)",
    "H0_CASM3CheckBox|toggled(bool)|H0_CASMChanged(bool)",
    "H0_BONCheckBox|toggled(bool)|H0_BONChanged(bool)",
    "H0_BXCheckBox|toggled(bool)|H0_XCMDChanged(bool)",
    "H0_B%1CheckBox|toggled(bool)|H0_X%1Changed(bool)|0..2",
    "H0_S%1VorzeichenCheck|toggled(bool)|H0_S%1VorzeichenChanged(bool)|0..1",
    "H0_CASM3CheckBox_2|toggled(bool)|H0_CASM3Toggled_PB(bool)",
    "H0_BONCheckBox_2|toggled(bool)|H0_BONToggled_PB(bool)",
    "H0_BXCheckBox_2|toggled(bool)|H0_BXToggled_PB(bool)",
    "H0_B%1CheckBox_2|toggled(bool)|H0_X%1Toggled(bool)|0..2",
    "PBTabWidget|currentChanged(int)|H0_S0S1Changed(int)",
    "H0_S%1BSpinBox|valueChanged(int)|H0_S%1BChanged(int)|0..1",
    "H0_S%1RSpinBox|valueChanged(int)|H0_S%1RChanged(int)|0..1",
    "H0_SYNCSpinBox|valueChanged(int)|H0_SyncByteChanged(int)",
    "H0_S%1unipolarCheckBox|toggled(bool)|H0_S%1unipolarCheckBoxToggled(bool)|0..1",
    "XSwitchPBCheckBox|toggled(bool)|H0_XSwitchToggled(bool)",
    "PBRampUSpinBox|valueChanged(int)|H0_RampSteilBerechnenU(int)",
    "PBRampISpinBox|valueChanged(int)|H0_RampSteilBerechnenI(int)",
    "H0_SetCSXTButton|clicked()|SetS0SliderMinMax()",
    "H0_S%1Slider|valueChanged(double)|SetH0_S%1EditText(double)|0..1",
    "URamp%1Button|clicked()|URamp%1ButtonClicked()|0..4",
    "IRamp%1Button|clicked()|IRamp%1ButtonClicked()|0..4",
    "H0_S0_100_Button|clicked()|H0_S0_100_ButtonClicked()",
    "H0_S0_50_Button|clicked()|H0_S0_50_ButtonClicked()",
    "H0_S0_10_Button|clicked()|H0_S0_10_ButtonClicked()",
    "H0_S0_1_Button|clicked()|H0_S0_1_ButtonClicked()",
    "H0_S0_01_Button|clicked()|H0_S0_01_ButtonClicked()",
    "H0_S0_0_Button|clicked()|H0_S0_0_ButtonClicked()",
    "H0_S0_m100_Button|clicked()|H0_S0_m100_ButtonClicked()",
    "H0_S0_m50_Button|clicked()|H0_S0_m50_ButtonClicked()",
    "H0_S0_m10_Button|clicked()|H0_S0_m10_ButtonClicked()",
    "H0_S0_m1_Button|clicked()|H0_S0_m1_ButtonClicked()",
    "H0_S0_m01_Button|clicked()|H0_S0_m01_ButtonClicked()",
    "H0_S1_100_Button|clicked()|H0_S1_100_ButtonClicked()",
    "H0_S1_50_Button|clicked()|H0_S1_50_ButtonClicked()",
    "H0_S1_10_Button|clicked()|H0_S1_10_ButtonClicked()",
    "H0_S1_1_Button|clicked()|H0_S1_1_ButtonClicked()",
    "H0_S1_01_Button|clicked()|H0_S1_01_ButtonClicked()",
    "H0_S1_0_Button|clicked()|H0_S1_0_ButtonClicked()",
    "H0_S1_m100_Button|clicked()|H0_S1_m100_ButtonClicked()",
    "H0_S1_m50_Button|clicked()|H0_S1_m50_ButtonClicked()",
    "H0_S1_m10_Button|clicked()|H0_S1_m10_ButtonClicked()",
    "H0_S1_m1_Button|clicked()|H0_S1_m1_ButtonClicked()",
    "H0_S1_m01_Button|clicked()|H0_S1_m01_ButtonClicked()",
    "connectPBButton|clicked()|ConnectPBButtonClicked()",
    "disconnectPBButton|clicked()|DisconnectPBButtonClicked()",
    "profibusLedTimer|timeout()|OnTimerToggleAddrLED()",
    "adrSlave16PBSpinBox|valueChanged(int)|BerechneSlaveAddrPB(int)",
    "adrSlave1PBSpinBox|valueChanged(int)|BerechneSlaveAddrPB(int)",
    "adrSlavePBSpinBox|valueChanged(int)|SlaveAddrPBChanged(int)",
    "addrSlaveHexDecPBPushButton|toggled(bool)|SlaveAddrPBHexDec(bool)",
    "openTerminalDataFolderPushButton|clicked()|openTerminalDataFolder()",
    "deviceCustomNotesEditButton|clicked()|openDeviceCustomNotesFile()",
    "ccw_CreateButton|clicked()|createCustomButtons()",
    "macroTimer|timeout()|timedTransmitMacroToInterface()",
    "ccw_openButton|clicked()|createCCBWidgetFromJsonData()",
    "actionReveiceData_Window|triggered()|openReceiveWindow()",
    "rxTxLabelTimer|timeout()|disableStatusLabelRxTimer()",
    "binary_filePathButton|clicked()|binary_selectFileButtonClicked()",
    "binary_sendFileButton|clicked()|binary_sendFileButtonClicked()",
    "binaryTimer|timeout()|binary_sendBinaryTimer()",
    "binary_logFilePathButton|clicked()|binary_logFilePathButtonClicked()",
    "binary_logFileOpenButton|clicked()|binary_logFileOpenButtonClicked()",
    "binary_sendFileKDiff|clicked()|binary_startKdiffCheckClicked()",
    "py_cmd_test_start_button|clicked()|py_cmd_test_start_button_clicked()",
    "py_cmd_test_clear_button|clicked()|py_cmd_test_clear_button_clicked()",
    "py_cmd_test_open_xls_button|clicked()|py_cmd_test_open_xls_output()",
    "py_cmd_test_open_pdf_button|clicked()|py_cmd_test_open_pdf_output()",
    "py_cmd_test_refresh_files_button|clicked()|py_cmd_test_load_test_file_list()",
    "py_cmd_test_open_xls_input_button|clicked()|py_cmd_test_open_xls_test_file()",
    "terminalTabWidget|currentChanged(int)|changedTabWidgetTab()",
    "pyTestBusyTimer|timeout()|py_cmd_tester_test_running_gui_update()",
    // RUV tab
    "TabWidget|currentChanged(int)|ruv_checkForChangeToRuvTab(int)",
    "window|interfaceConnected()|ruv_onInterfaceConnected()",
    "window|interfaceDisconnected()|ruv_onInterfaceDisconnected()",
    "ruvTimer|timeout()|ruv_onTimerSendRuvCommand()",
    // Morvel tab
    "TabWidget|currentChanged(int)|checkForChangeToMorvelTab(int)",
    "MorvelStatusSettingsTimerIntervalSlider|valueChanged(int)|"
    "MorvelStatusSettingsTimerIntervalLabelValue.setNum(int)",
    "MorvelStatusSettingsShowInfobarCheckBox|clicked(bool)|MorvelInfoBar.setHidden(bool)",
    "morvelTimer0|timeout()|OnTimerMorvelStatus()",
    "morvelTimer1|timeout()|OnTimerMorvelStatusFast()",
    "morvelTimer2|timeout()|OnTimerMorvelSoll()",
    "morvelTimer3|timeout()|OnTimerMorvelMonitor()",
    "morvelTimer4|timeout()|OnTimerMorvelCali()",
    "morvelTimer5|timeout()|OnTimerMorvelAnalogOut()",
    "morvelTimer6|timeout()|onTimerMorvelFWTimeout()",
    "window|interfaceDisconnected()|onInterfaceConnectionStateChange()",
    "window|interfaceConnected()|onInterfaceConnectionStateChange()",
    "MorvelSetAndMonitorCathodeRampGradientValueLineEdit|returnPressed()|"
    "MorvelSetAndMonitorCathodeRampGradientButton.toggle()",
    "MorvelSetAndMonitorHeaterRampGradientValueLineEdit_2|returnPressed()|"
    "MorvelSetAndMonitorHeaterRampGradientButton_2.toggle()",
    "MorvelSetAndMonitorWehneltRampGradientValueLineEdit|returnPressed()|"
    "MorvelSetAndMonitorWehneltRampGradientButton.toggle()",
    "MorvelSetAndMonitorEmissionRampGradientValueLineEdit|returnPressed()|"
    "MorvelSetAndMonitorEmissionRampGradientButton.toggle()",
    "MorvelStatusSettingsTimerIntervalSlider|valueChanged(int)|setMorvelTimerInterval(int)",
    "MorvelStatusDevice0ArcResetButton|clicked()|sendARCResetCommand()",
    "MorvelStatusSettingsStartComCheckBox|stateChanged(int)|tabCheckBoxStateChanged(int)",
    "MorvelStatusDevice0SwtichResetHWButton|clicked()|sendResetHardwareCommand()",
    "MorvelStatusDevice0TestModeButton|toggled(bool)|toggleTestModeCommand(bool)",
    "MorvelStatusDevice0ServiceLogButton|toggled(bool)|toggleServiceLogCommand(bool)",
    "MorvelStatusDeviceCalibrationButton|toggled(bool)|toggleCalibrationMode(bool)",
    "MorvelStatusDeviceUIsettingsSliderScalePercentageCheckBox|clicked(bool)|setSliderScaleAll("
    "bool)",
    "MorvelStatusSettingsEnableSetOverwrite|clicked(bool)|enableSetOverwrite(bool)",
    "MorvelStatusSettingsEnableRangeCheck|clicked(bool)|enableRangeCheck(bool)",
    "MorvelStatusFirmwareFlashtoolButton|clicked()|triggerMorvelFlashtool()",
    "MorvelErrorLayoutReadErrorLogButton|clicked()|sendReadErrorLog()",
    "MorvelErrorLayoutClearErrorLogButton|clicked()|clearErrorLog()",
    "MorvelErrorLayoutDeleteErrorLogButton|clicked()|sendDeleteErrorLog()",
    "MorvelErrorLogOutputTabWidget|currentChanged(int)|onMorvelErrorLogOutputTabSwitch(int)",
    "MorvelNetworkSettingsIPButton|clicked()|onClickIPButton()",
    "MorvelNetworkSettingsNetmaskButton|clicked()|onClickNetmaskButton()",
    "MorvelNetworkSettingsDefaultIPButton|clicked()|onClickDefaultIPButton()",
    "MorvelNetworkSettingsDefaultNetmaskButton|clicked()|onClickDefaultNetmaskButton()",
    "MorvelNetworkSettingsGatewayButton|clicked()|onClickGatewayButton()",
    "MorvelStatusResetuCButton|clicked()|resetController()",
    "MorvelStatusFactoryDefaultuCButton|clicked()|factoryDefaultController()",
    "MorvelSetAndMonitorCathodeSliderV|valueChanged(double)|setCathodeSliderVValue(double)",
    "MorvelSetAndMonitorCathodeSliderV|valueChanged(double)|disableMorvelScrollPanel()",
    "MorvelSetAndMonitorCathodeSliderV|valueChanged(double)|enableMorvelScrollPanel()",
    "MorvelSetAndMonitorCathodeOtherMicroFlashoverON_OFFButton|toggled(bool)|onCathode_"
    "uFlashoverToggle(bool)",
    "MorvelSetAndMonitorCathodeOtherMicroFlashoverResetButton|clicked()|onCathode_uFlashoverReset("
    ")",
    "MorvelSetAndMonitorCathodeControlONButton|toggled(bool)|toggleCathodeBON(bool)",
    "MorvelSetAndMonitorCathodeRampGradientButton|toggled(bool)|toggleCathodeRampGradient(bool)",
    "MorvelSetAndMonitorCathodeRampBehaviorValueComboBox|currentIndexChanged(QString)|"
    "sendCathodeRampBehavior(QString)",
    "MorvelSetAndMonitorCathodeV_100Button|clicked()|setCathodeV100()",
    "MorvelSetAndMonitorCathodeV_50Button|clicked()|setCathodeV50()",
    "MorvelSetAndMonitorCathodeV_20Button|clicked()|setCathodeV20()",
    "MorvelSetAndMonitorCathodeV_10Button|clicked()|setCathodeV10()",
    "MorvelSetAndMonitorCathodeV_1Button|clicked()|setCathodeV1()",
    "MorvelSetAndMonitorCathodeV_01Button|clicked()|setCathodeV01()",
    "MorvelSetAndMonitorCathodeV_0Button|clicked()|setCathodeV0()",
    "MorvelSetAndMonitorCathodeV_SpinBox|valueChanged(QString)|setCathodeVFromSpinBox(QString)",
    "MorvelSetAndMonitorCathodeV_LineEdit|returnPressed()|setCathodeVFromLineEdit()",
    "MorvelSetAndMonitorCathodeControlToggleCalButton|toggled(bool)|showCalibrationRowCathode("
    "bool)",
    "MorvelSetAndMonitorHeaterControlONButton|toggled(bool)|toggleHeaterBON(bool)",
    "MorvelSetAndMonitorHeaterISlider|valueChanged(double)|setHeaterSliderIValue(double)",
    "MorvelSetAndMonitorHeaterRampGradientButton_2|toggled(bool)|toggleHeaterRampGradient(bool)",
    "MorvelSetAndMonitorHeaterRampBehaviorValueComboBox_2|currentIndexChanged(QString)|"
    "sendHeaterRampBehavior(QString)",
    "MorvelSetAndMonitorHeaterI_100Button|clicked()|setHeaterI100()",
    "MorvelSetAndMonitorHeaterI_50Button|clicked()|setHeaterI50()",
    "MorvelSetAndMonitorHeaterI_20Button|clicked()|setHeaterI20()",
    "MorvelSetAndMonitorHeaterI_10Button|clicked()|setHeaterI10()",
    "MorvelSetAndMonitorHeaterI_1Button|clicked()|setHeaterI1()",
    "MorvelSetAndMonitorHeaterI_01Button|clicked()|setHeaterI01()",
    "MorvelSetAndMonitorHeaterI_0Button|clicked()|setHeaterI0()",
    "MorvelSetAndMonitorHeaterI_SpinBox|valueChanged(QString)|setHeaterIFromSpinBox(QString)",
    "MorvelSetAndMonitorHeaterStatusSetISetLineEdit|returnPressed()|setHeaterIFromLineEdit()",
    "MorvelSetAndMonitorHeaterControlToggleCalButton|toggled(bool)|showCalibrationRowHeater(bool)",
    "MorvelSetAndMonitorWehneltControlONButton|toggled(bool)|toggleWehneltBON(bool)",
    "MorvelSetAndMonitorWehneltSliderV|valueChanged(double)|setWehneltSliderVValue(double)",
    "MorvelSetAndMonitorWehneltRampGradientButton|toggled(bool)|toggleWehneltRampGradient(bool)",
    "MorvelSetAndMonitorWehneltRampBehaviorValueComboBox|currentIndexChanged(QString)|"
    "sendWehneltRampBehavior(QString)",
    "MorvelSetAndMonitorWehneltV_100Button|clicked()|setWehneltV100()",
    "MorvelSetAndMonitorWehneltV_50Button|clicked()|setWehneltV50()",
    "MorvelSetAndMonitorWehneltV_20Button|clicked()|setWehneltV20()",
    "MorvelSetAndMonitorWehneltV_10Button|clicked()|setWehneltV10()",
    "MorvelSetAndMonitorWehneltV_1Button|clicked()|setWehneltV1()",
    "MorvelSetAndMonitorWehneltV_01Button|clicked()|setWehneltV01()",
    "MorvelSetAndMonitorWehneltV_0Button|clicked()|setWehneltV0()",
    "MorvelSetAndMonitorWehneltV_SpinBox|valueChanged(QString)|setWehneltVFromSpinBox(QString)",
    "MorvelSetAndMonitorWehneltStatusSetVSetLineEdit|returnPressed()|setWehneltVFromLineEdit()",
    "MorvelSetAndMonitorWehneltControlToggleCalButton|toggled(bool)|showCalibrationRowWehnelt("
    "bool)",
    "MorvelSetAndMonitorEmissionISlider|valueChanged(double)|setEmissionSliderIValue(double)",
    "MorvelSetAndMonitorEmissionRampGradientButton|toggled(bool)|toggleEmissionRampGradient(bool)",
    "MorvelSetAndMonitorEmissionRampBehaviorValueComboBox|currentIndexChanged(QString)|"
    "sendEmissionRampBehavior(QString)",
    "MorvelSetAndMonitorEmissionI_100Button|clicked()|setEmissionI100()",
    "MorvelSetAndMonitorEmissionI_50Button|clicked()|setEmissionI50()",
    "MorvelSetAndMonitorEmissionI_20Button|clicked()|setEmissionI20()",
    "MorvelSetAndMonitorEmissionI_10Button|clicked()|setEmissionI10()",
    "MorvelSetAndMonitorEmissionI_1Button|clicked()|setEmissionI1()",
    "MorvelSetAndMonitorEmissionI_01Button|clicked()|setEmissionI01()",
    "MorvelSetAndMonitorEmissionI_0Button|clicked()|setEmissionI0()",
    "MorvelSetAndMonitorEmissionI_SpinBox|valueChanged(QString)|setEmissionIFromSpinBox(QString)",
    "MorvelSetAndMonitorEmissionStatusSetISetLineEdit|returnPressed()|setEmissionIFromLineEdit()",
    "MorvelSetAndMonitorEmissionControlToggleCalButton|toggled(bool)|showCalibrationRowEmission("
    "bool)",
    "MorvelSetAndMonitorCathodeCalibrateSub1Button|clicked()|onClickCalibrateSub1Button()",
    "MorvelSetAndMonitorCathodeCalibrateSub10Button|clicked()|onClickCalibrateSub10Button()",
    "MorvelSetAndMonitorCathodeCalibrateSub100Button|clicked()|onClickCalibrateSub100Button()",
    "MorvelSetAndMonitorCathodeCalibrateSub1000Button|clicked()|onClickCalibrateSub1000Button()",
    "MorvelSetAndMonitorCathodeCalibrateSub10000Button|clicked()|onClickCalibrateSub10000Button()",
    "MorvelSetAndMonitorCathodeCalibrateAdd1Button|clicked()|onClickCalibrateAdd1Button()",
    "MorvelSetAndMonitorCathodeCalibrateAdd10Button|clicked()|onClickCalibrateAdd10Button()",
    "MorvelSetAndMonitorCathodeCalibrateAdd100Button|clicked()|onClickCalibrateAdd100Button()",
    "MorvelSetAndMonitorCathodeCalibrateAdd1000Button|clicked()|onClickCalibrateAdd1000Button()",
    "MorvelSetAndMonitorCathodeCalibrateAdd10000Button|clicked()|onClickCalibrateAdd10000Button()",
    "MorvelSetAndMonitorHeaterCalibrateSub1Button|clicked()|onClickCalibrateSub1Button()",
    "MorvelSetAndMonitorHeaterCalibrateSub10Button|clicked()|onClickCalibrateSub10Button()",
    "MorvelSetAndMonitorHeaterCalibrateSub100Button|clicked()|onClickCalibrateSub100Button()",
    "MorvelSetAndMonitorHeaterCalibrateSub1000Button|clicked()|onClickCalibrateSub1000Button()",
    "MorvelSetAndMonitorHeaterCalibrateSub10000Button|clicked()|onClickCalibrateSub10000Button()",
    "MorvelSetAndMonitorHeaterCalibrateAdd1Button|clicked()|onClickCalibrateAdd1Button()",
    "MorvelSetAndMonitorHeaterCalibrateAdd10Button|clicked()|onClickCalibrateAdd10Button()",
    "MorvelSetAndMonitorHeaterCalibrateAdd100Button|clicked()|onClickCalibrateAdd100Button()",
    "MorvelSetAndMonitorHeaterCalibrateAdd1000Button|clicked()|onClickCalibrateAdd1000Button()",
    "MorvelSetAndMonitorHeaterCalibrateAdd10000Button|clicked()|onClickCalibrateAdd10000Button()",
    "MorvelSetAndMonitorWehneltCalibrateSub1Button|clicked()|onClickCalibrateSub1Button()",
    "MorvelSetAndMonitorWehneltCalibrateSub10Button|clicked()|onClickCalibrateSub10Button()",
    "MorvelSetAndMonitorWehneltCalibrateSub100Button|clicked()|onClickCalibrateSub100Button()",
    "MorvelSetAndMonitorWehneltCalibrateSub1000Button|clicked()|onClickCalibrateSub1000Button()",
    "MorvelSetAndMonitorWehneltCalibrateSub10000Button|clicked()|onClickCalibrateSub10000Button()",
    "MorvelSetAndMonitorWehneltCalibrateAdd1Button|clicked()|onClickCalibrateAdd1Button()",
    "MorvelSetAndMonitorWehneltCalibrateAdd10Button|clicked()|onClickCalibrateAdd10Button()",
    "MorvelSetAndMonitorWehneltCalibrateAdd100Button|clicked()|onClickCalibrateAdd100Button()",
    "MorvelSetAndMonitorWehneltCalibrateAdd1000Button|clicked()|onClickCalibrateAdd1000Button()",
    "MorvelSetAndMonitorWehneltCalibrateAdd10000Button|clicked()|onClickCalibrateAdd10000Button()",
    "MorvelSetAndMonitorEmissionCalibrateSub1Button|clicked()|onClickCalibrateSub1Button()",
    "MorvelSetAndMonitorEmissionCalibrateSub10Button|clicked()|onClickCalibrateSub10Button()",
    "MorvelSetAndMonitorEmissionCalibrateSub100Button|clicked()|onClickCalibrateSub100Button()",
    "MorvelSetAndMonitorEmissionCalibrateSub1000Button|clicked()|onClickCalibrateSub1000Button()",
    "MorvelSetAndMonitorEmissionCalibrateSub10000Button|clicked()|onClickCalibrateSub10000Button()",
    "MorvelSetAndMonitorEmissionCalibrateAdd1Button|clicked()|onClickCalibrateAdd1Button()",
    "MorvelSetAndMonitorEmissionCalibrateAdd10Button|clicked()|onClickCalibrateAdd10Button()",
    "MorvelSetAndMonitorEmissionCalibrateAdd100Button|clicked()|onClickCalibrateAdd100Button()",
    "MorvelSetAndMonitorEmissionCalibrateAdd1000Button|clicked()|onClickCalibrateAdd1000Button()",
    "MorvelSetAndMonitorEmissionCalibrateAdd10000Button|clicked()|onClickCalibrateAdd10000Button()",
    "MorvelAnalogOutputCalibrateSub1Button|clicked()|onClickCalibrateSub1Button()",
    "MorvelAnalogOutputCalibrateSub10Button|clicked()|onClickCalibrateSub10Button()",
    "MorvelAnalogOutputCalibrateSub100Button|clicked()|onClickCalibrateSub100Button()",
    "MorvelAnalogOutputCalibrateSub1000Button|clicked()|onClickCalibrateSub1000Button()",
    "MorvelAnalogOutputCalibrateSub10000Button|clicked()|onClickCalibrateSub10000Button()",
    "MorvelAnalogOutputCalibrateAdd1Button|clicked()|onClickCalibrateAdd1Button()",
    "MorvelAnalogOutputCalibrateAdd10Button|clicked()|onClickCalibrateAdd10Button()",
    "MorvelAnalogOutputCalibrateAdd100Button|clicked()|onClickCalibrateAdd100Button()",
    "MorvelAnalogOutputCalibrateAdd1000Button|clicked()|onClickCalibrateAdd1000Button()",
    "MorvelAnalogOutputCalibrateAdd10000Button|clicked()|onClickCalibrateAdd10000Button()",
};

} // namespace

// Pairs a data-driven test over rowText with one behavioural check on the two log actions. The
// shared window in wired lives from initTestCase to cleanupTestCase, so every data row of
// everyRowIsConnected inspects and alters the same instance. Disconnecting is the check, so the
// shared window ends the table with its listed connections removed and is no longer a normal
// window. Any later slot that needs working connections must build a fresh window, as
// logActionsReachOneSlot does.
class TestWiring : public QObject
{
    Q_OBJECT

    // One window for the whole table: each row takes apart only its own connection.
    std::unique_ptr<WiredWindow> wired;

private slots:
    // Runs once, before everyRowIsConnected_data and before the first data row. wired is therefore
    // set whenever the lambda in everyRowIsConnected dereferences it.
    void initTestCase() { wired = std::make_unique<WiredWindow>(); }
    // Destroys the shared, partly disconnected window after the last test slot, while the
    // application object created by QTEST_MAIN still exists. The window is never used again after
    // this point.
    void cleanupTestCase() { wired.reset(); }

    // Turns each rowText entry into a data row for everyRowIsConnected. An entry holds the sender,
    // the signal and the receiving slot, separated by '|'. Entries with %1 in their names carry a
    // fourth field, a range such as 1..20 or 0..4. A receiver written as name.method, such as
    // H0_InputEdit_global.setText(QString), names a method of another object. Long entries are
    // split into adjacent string literals, which the compiler joins into one array element before
    // the table sees them.
    void everyRowIsConnected_data() { ConnectionTable::addRows(ConnectionTable::rows(rowText)); }
    // Runs once per data row. The slot fetches none of the row's fields itself, so it leaves
    // reading the current row to checkRow.
    void everyRowIsConnected()
    {
        // The lambda captures this and not the pointer value, so it reads wired at the moment
        // checkRow calls it. Each row removes only its own connection, so rows that share a sender
        // and signal still find theirs. Examples are the two TabWidget currentChanged(int) rows
        // and the two rows on each of window's interfaceConnected() and interfaceDisconnected().
        // So are the two MorvelStatusSettingsTimerIntervalSlider rows and the three
        // MorvelSetAndMonitorCathodeSliderV valueChanged(double) rows, each ending at a different
        // slot.
        ConnectionTable::checkRow(wired.get(),
                                  [this](const QString &name) { return wired->member(name); });
    }

    // Two actions reach one page: the menu's log entry and the tool bar's.
    void logActionsReachOneSlot()
    {
        // This test needs a window of its own. By now everyRowIsConnected has removed the shared
        // window's connections for both actionMenuLog and actionLogging, so triggering them on
        // wired would reach no slot.
        WiredWindow window;
        // Both actions run against the same window, so the pair passes only if each one moves the
        // page by itself.
        for (const char *action : {"actionMenuLog", "actionLogging"}) {
            // Puts the sub-page back to 0 before each trigger. Without this, the second action
            // would find page 2 already set by the first and pass without doing anything.
            window.findChild<QTabWidget *>("terminalTabWidget")->setCurrentIndex(0);
            // trigger() emits triggered() at once, and the slot connected within the same thread
            // runs before the call returns. The page has therefore already changed when the next
            // line reads it.
            window.findChild<QAction *>(action)->trigger();
            // Page 2 of terminalTabWidget is where both log actions must lead. The action table in
            // the main window test expects the same page for actionLogging and actionMenuLog.
            QCOMPARE(window.findChild<QTabWidget *>("terminalTabWidget")->currentIndex(), 2);
        }
    }
};

// Creates the application, runs TestWiring's private slots in declaration order with initTestCase
// first and cleanupTestCase last, and returns a non-zero exit code if any check failed. The moc
// include supplies the meta-object code for TestWiring, whose Q_OBJECT class is declared in this
// source file.
QTEST_MAIN(TestWiring)
#include "tst_wiring.moc"

// The window's wiring: every connection of the form's widgets, the actions and the window's
// own timers and signals exists once the window is built. A connection exists when it can be
// taken apart again, so each row disconnects what it names and expects that to succeed.
#include "mainwindow/zol_terminal_qt.h"

#include <QAction>
#include <QtTest>

namespace {

class WiredWindow : public Zol_Terminal_QT
{
public:
    // The senders that are members of the window rather than named form objects.
    QObject *member(const QString &name)
    {
        const QHash<QString, QObject *> members = {
            {"window", this},
            {"periodTimer", &periodTimer},
            {"textFileTimer", &textFileTimer},
            {"blockTimer", &blockTimer},
            {"stressTestTimer", &stressTestTimer},
            {"stressTestTimeoutTimer", &stressTestTimeoutTimer},
            {"macroTimer", &macroTimer},
            {"rxTxLabelTimer", &rxTxLabelTimer},
            {"binaryTimer", &binaryTimer},
            {"pyTestBusyTimer", &pyTestBusyTimer},
        };
        return members.value(name, nullptr);
    }
};

struct Row
{
    QString sender;
    QString signal;
    QString receiver; // empty: the window
    QString slot;
};

// sender | signal | slot [| receiver]; "%1" in a line makes it a range, written "a..b".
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
};

QList<Row> rows()
{
    QList<Row> result;
    for (const char *text : rowText) {
        const QStringList parts = QString::fromLatin1(text).split('|');
        const Row row{parts[0], parts[1], QString(), parts[2]};
        if (parts.size() < 4) {
            result.append(row);
            continue;
        }
        const QStringList range = parts[3].split("..");
        for (int i = range[0].toInt(); i <= range[1].toInt(); ++i)
            result.append({row.sender.arg(i), row.signal, row.receiver, row.slot.arg(i)});
    }
    return result;
}

} // namespace

class TestWiring : public QObject
{
    Q_OBJECT

    // One window for the whole table: each row takes apart only its own connection.
    std::unique_ptr<WiredWindow> wired;

private slots:
    void initTestCase() { wired = std::make_unique<WiredWindow>(); }
    void cleanupTestCase() { wired.reset(); }

    void everyRowIsConnected_data()
    {
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QString>("slot");
        QHash<QString, int> seen;
        for (const Row &row : rows()) {
            const QString name = row.sender + ' ' + row.slot;
            const int n = ++seen[name];
            QTest::newRow(qPrintable(n == 1 ? name : name + QString(" #%1").arg(n)))
                << row.sender << row.signal << row.slot;
        }
    }
    void everyRowIsConnected()
    {
        QFETCH(QString, sender);
        QFETCH(QString, signal);
        QFETCH(QString, slot);
        WiredWindow &window = *wired;
        QObject *from = window.member(sender);
        if (!from)
            from = window.findChild<QObject *>(sender);
        QVERIFY2(from, qPrintable(sender + " is missing"));
        const QByteArray signalText = '2' + signal.toLatin1();
        const QByteArray slotText = '1' + slot.toLatin1();
        QVERIFY2(QObject::disconnect(from, signalText, &window, slotText),
                 qPrintable(sender + ' ' + signal + " is not connected to " + slot));
    }

    // Two actions reach one page: the menu's log entry and the tool bar's.
    void logActionsReachOneSlot()
    {
        WiredWindow window;
        for (const char *action : {"actionMenuLog", "actionLogging"}) {
            window.findChild<QTabWidget *>("terminalTabWidget")->setCurrentIndex(0);
            window.findChild<QAction *>(action)->trigger();
            QCOMPARE(window.findChild<QTabWidget *>("terminalTabWidget")->currentIndex(), 2);
        }
    }
};

QTEST_MAIN(TestWiring)
#include "tst_wiring.moc"

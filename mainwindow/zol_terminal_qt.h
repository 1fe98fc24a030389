#pragma once
// The full main window. Every tab and terminal feature is a group of its methods, each group
// in its own source file (mainwindow/<feature>.cpp); the customer edition derives from it and
// replaces the virtual operations below that it needs to do differently.
#include "forms/zolterminalform.h"
#include "calibration/ccalman.h"
#include "calibration/confanswerline.h"
#include "calibration/confregisterset.h"
#include "calibration/manufacturerstring.h"
#include "mainwindow/calibration/ccalmanmonitordlg.h"
#include "transfer/clistpacer.h"
#include "mainwindow/terminal/custom/devicenotetable.h"
#include "mainwindow/terminal/custom/macroengine.h"
#include "mainwindow/terminal/custom/scripttesterprocess.h"
#include "link/czolterminaldriver.h"
#include "link/profibussetvalues.h"
#include "link/receivelinecutter.h"
#include "mainwindow/answerrouter.h"
#include "widgets/linelistmodel.h"
#include "mainwindow/terminal/binaryblocksender.h"
#include "mainwindow/terminal/stressreplychecker.h"
#include "mainwindow/terminal/textlinefeeder.h"
#include "devicetabs/trivoeepromwriter.h"
#include "devicetabs/trivokeypad.h"
#include "devicetabs/trivoreader.h"
#include "devicetabs/clistcapture.h"
#include "devicetabs/clistreplay.h"
#include "transfer/ymodem.h"
#include "devicetabs/ruvanswerdispatch.h"
#include "devicetabs/ruvcalibrationrecords.h"
#include "devicetabs/ruvpollsequence.h"
#include "devicetabs/morvelrange.h"
#include "widgets/qhexdialog.h"
#include "widgets/receivedatawidget.h"

#include <QByteArray>
#include <QHash>
#include <QFile>
#include <QFont>
#include <QHash>
#include <QVector>
#include <QModelIndex>
#include <QList>
#include <QPair>
#include <QMainWindow>
#include <QHash>
#include <QPointer>
#include <QRegExp>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTimer>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

class CustomCommandButtonWindow;
class QKPushButton;
class TerminalSettingsStore;
struct SettingBinding;
class QGraphicsRectItem;
class QGraphicsScene;
class ZolTrivoEventFilter;
class MorvelEventFilter;
class MorvelFlashtool;
class QLCDNumber;
class QPushButton;
class QSpinBox;
class QTextEdit;
class QAbstractItemView;
class QCheckBox;
class QComboBox;
class QConfCalmanTab;
class QKCheckBox;
class QTabWidget;
class QValidator;
class QJsonObject;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;
class QProgressDialog;
class QScrollBar;
class QStringListModel;
class QTabWidget;
class QwtSlider;
class QwtDial;
class QSpinBox;
class QDoubleSpinBox;
class QLCDNumber;
class QDoubleValidator;
class QRegExpValidator;
class QKLcdNumber;
class ZolVersionStringValidator;
class ZolSetValueControl;

// Process-wide: false until the first full window has run its constructor to the end, then
// true for the life of the process. The send operations send nothing while it is false, so
// features set up during construction cannot reach the link early.
extern bool windowConstructed;

class Zol_Terminal_QT : public QMainWindow
{
    Q_OBJECT

public:
    explicit Zol_Terminal_QT(QWidget *parent = nullptr);
    ~Zol_Terminal_QT() override;

protected:
    // Which form the constructor builds. An edition that installs a form of its own takes
    // EditionsOwn: the window then gets everything it shares (driver, models, patterns, timers,
    // shortcuts, command-button windows, the lists' "Delete all items") but never the full
    // form, its wiring or its device pages, so no widget of the full form ever exists.
    enum class Form { Full, EditionsOwn };
    Zol_Terminal_QT(QWidget *parent, Form form);

public:

    // Digits of a version string read as one decimal number; 0 when there are none.
    int versionStringToInt(const QString &version) const;
    // True when both are valid version strings and a is older than b.
    bool compareVersionStrings(const QString &a, const QString &b) const;

    // Double click beside a vertical slider's handle sets the value of that height.
    bool SliderEventFilter(QwtSlider *slider, QEvent *event);

    // --- Set-value helpers shared by the set-value panels ---
    // True when |value| <= |limit|; the edit (if any) turns white, else red.
    bool checkValueInRange(double limit, double value, QLineEdit *edit);
    // Scale minimum..maximum with 100 aligned steps; nothing when both have one magnitude.
    void setupSliderScale(QwtSlider *slider, double minimum, double maximum);
    // --- end set-value helpers ---

    // Addressed command lines of the Morvel and RUV controllers.
    QString formatAddressedCommand(int address, const QString &registerName,
                                   const QString &value) const;
    QString formatAddressedCommandNoValue(int address, const QString &text) const;
    QString formatAddressedQuery(int address, const QString &registerName) const;
    // A label whose value the user edits in place: the edit and "send" while editing.
    void showEditInsteadOfLabel(QLabel *label, QLineEdit *edit, QPushButton *button,
                                const QString &buttonText, bool editing);

signals:
    void interfaceDisconnected();
    void interfaceConnected();
    void signalCloseCCBWCWidgetsOnClose();
    void printOtvBootloaderMessage(const QString &text);

public:
    virtual void SetWindowTitle(const QString &suffix);
    virtual void InitStatusBar();
    virtual void TransmitMsg(const QByteArray &bytes);
    virtual void TransmitMsg(const QString &text);
    virtual void TransmitMsg(const QString &text, bool checkSyntax);
    virtual void transmitData(const QByteArray &bytes);
    virtual void showReceivedData(char *buffer);
    virtual void printErrorMessage(const QString &text);
    virtual void ProcessProfibusInput(unsigned char *buffer);
    virtual void setErrorStatus();
    virtual void loadProfibusSetValues();
    virtual void updateProfibusInputText();

public slots:
    virtual void OnActionAbout();
    virtual void OnActionHelp();
    virtual void WriteSettings();
    virtual void ReadSettings();
    // Offers once to import the settings of versions that kept them in the native store;
    // false when the user cancelled the question.
    bool migrateSettings(TerminalSettingsStore &settings);
    virtual void CheckSumChanged(int index);
    virtual void setConnectWidgetInterface(const QString &interfaceName);
    virtual void setConnectWidgetInterface();
    virtual void setCurrentInterfaceText();
    virtual void TransmitMsgProfibus();
    virtual void sendButtonClicked();
    virtual void showContextMenuForWidgetTX(const QPoint &position);
    virtual void showContextMenuForWidgetRX(const QPoint &position);
    virtual void setTransmitReceiveScrollbarRange(int minimum, int maximum);
    virtual void ClearStatusLabel2();
    virtual void ShowCalManTab();
    virtual void initInternExternModifications();
    virtual void Connect();
    virtual void Disconnect();
    virtual void RefreshInterfaces();
    virtual void SetConnectInfo(bool connected);
    virtual void InitDialog();
    virtual void InitUSB();
    virtual void InitLAN();
    virtual void InitRS232();
    virtual void InitProfibus();
    virtual void InitGPIB();
    virtual bool ConnectToRS232();
    virtual bool ConnectToUSB();
    virtual bool ConnectToLAN();
    virtual bool ConnectToProfibus();
    virtual bool ConnectToIEEE488();

public slots:
    // Tab changes (main window).
    void changedTabWidgetTab();
    void checkForChangeToCalmanTab(int index);

    // Menu and tool-bar actions, status bar.
    void OnActionTerminal();
    void OnActionTimer();
    void OnActionSendFile();
    void OnActionLogging();
    void OnActionStressTest();
    void OnActionConfButtons();
    void OnActionCalmanManuf();
    void OnActionCalmanFile();
    void OnActionCalmanCAL();
    void OnActionProfibus();
    void OnActionPlot();
    void OnActionOstravel();
    void OnActionSettings();
    void OnActionHex();
    void OnActionCalmanMonitor();
    void OnActionConnect();
    void OnActionExit();
    void PBWriteLogFile(bool on);
    void StartCalManCommunication();
    void disableStatusLabelRxTimer();

    // Line protocol settings.
    void SaveTerminator(int index);
    void SaveCheckSum(int index, bool enabled);

    // Send path.
    void InitTransmitFields();
    void setTransmitScrollbarValue(int value);
    void setReceiveScrollbarValue(int value);

    // Receive path and answer routing.
    void openReceiveWindow();
    void onSendServiceCommand();
    void onSendCaliCommand();

    // Connection tab and connection bar.
    void InitConnectionTab();
    void initShortcuts();


    // Terminal page: periodic and text-file sending, configurable buttons and text blocks,
    // the terminal log, the stress test, CSV export of the lists and binary file sending.
public slots:
    void ToggleTimer();
    void SendTimer();
    void SearchFileToSend();
    void SendTextFile();
    void SendFileTimer();
    void StopSendTextFile();
    void KButton1Clicked();
    void KButton2Clicked();
    void KButton3Clicked();
    void KButton4Clicked();
    void KButton5Clicked();
    void KButton6Clicked();
    void KButton7Clicked();
    void KButton8Clicked();
    void KButton9Clicked();
    void KButton10Clicked();
    void KButton11Clicked();
    void KButton12Clicked();
    void KButton13Clicked();
    void KButton14Clicked();
    void KButton15Clicked();
    void KButton16Clicked();
    void KButton17Clicked();
    void KButton18Clicked();
    void KButton19Clicked();
    void KButton20Clicked();
    void KBlockNmChanged(int blockNumber);
    void SendBlockButtonClicked();
    void OnTimerSendBlocks();
    void SetLogFilePath();
    void SetLogOnOff();
    void ShowLogFile();
    void StartStressTestClicked();
    void StressTestIsRunning();
    void stressTestTimeoutReached();
    void exportSendReceive();
    void showListContextMenu(const QPoint &globalPosition);
    void binary_selectFileButtonClicked();
    void binary_sendFileButtonClicked();
    void binary_sendBinaryTimer();
    void binary_logFilePathButtonClicked();
    void binary_logFileOpenButtonClicked();
    void binary_startKdiffCheckClicked();
    // The firmware checksum (FirmwareCrc32) of length bytes at data, chained through seed.
    std::uint32_t frmw_calculateCrc32Checksum(const void *data, std::size_t length,
                                              std::uint32_t seed);
    // Custom command-button windows and their macros.
    void createCustomButtons();
    void createCCBWidgetFromJsonData(const QString &fileName);
    void createCCBWidgetFromJsonData();
    void openCCBWAutoloadConfigFiles();
    void saveCCButtonList(const QString &listName, const QStringList &buttonData);
    void saveCCButtonListToJsonFile(const QString &name, const QStringList &buttonData);
    void writeJsonCCBWContentButton(const QString &listName, const QStringList &buttonData,
                                    QJsonObject &json);
    void transmitMacroToInterface(const QString &msg);
    void stopTransmitMacroToInterface();
    void timedTransmitMacroToInterface();

    // Per-user data folder: each path operation makes its folder or file when missing and
    // returns the empty text when it cannot.
    QString getTerminalDataPath();
    QString getConfCalmanPath();
    QString getTesterPath();
    QString getTesterResultsPath();
    QString getTesterScriptsPath();
    QString getDeviceCustomNotesFilePath();
    QString getTerminalSettingsFilePath();
    bool createFile(const QString &path);
    void openTerminalDataFolder();

    // Device notes.
    void parseDeviceCustomNotesContent(const QString &content);
    void loadDeviceCustomNotesFile();
    QString returnMatchingDeviceString(const QString &deviceText);
    void openDeviceCustomNotesFile();

    // Script tester.
    void py_cmd_test_load_test_file_list();
    void py_cmd_test_start_button_clicked();
    void py_cmd_test_append_sript_output();
    void py_cmd_test_script_finished();
    void py_cmd_test_script_failed(const QString &reason);
    void py_cmd_test_find_test_result_in_test_output();
    void py_cmd_tester_test_running_gui_update();
    void py_cmd_tester_test_running_gui_update_stop();
    void py_cmd_test_clear_button_clicked();
    void py_cmd_test_open_xls_output();
    void py_cmd_test_open_pdf_output();
    void py_cmd_test_open_xls_test_file();

public slots:
    // Connecting and interface discovery: the connection bar, the Connection tab and the
    // program settings that belong to the link.
    virtual void enableConnectionBar(bool enable);
    void SaveDevice(int index);
    void SaveFontTxRxList(const QFont &font);
    void DoubleClickTransmitList(const QModelIndex &index);
    void printDatarate();
    void SelectNextInterface();
    void SelectPrevInterface();

public:
    // The GPIB error report of the last library call in the output pane; the board is taken
    // offline unless descriptor is -1.
    void GpibError(int descriptor, const QString &functionName);
    // True while a connect runs on the worker: no sender may enter the link then.
    bool isConnecting() const { return connectInProgress; }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Connect() 200 ms from now when the reconnect box is ticked (the end of construction).
    void scheduleAutoConnect();

    // The handler of the link's window messages (serial, USB, GPIB, PROFIBUS input, LAN);
    // true when the message was the link's.
    bool handleWindowMessage(unsigned message, quintptr wParam, qintptr lParam);

    // The main answer routing: text is the display text, bytes the raw line.
    void ParseReceivedData(const QString &text, const QByteArray &bytes, bool isErrorReply);

    // What the answer routing hands to the calibration page, the Conf page, the Ostravel,
    // Morvel and RUV tabs, the TRIVO panel and the hex frame tester.
    void evaluateCListAnswer(QString &line, bool isError);
    void ParseComCaliValues(const QString &line, bool isError);
    void evaluateCalManAnswer(const QString &line);
    void confParseReceivedData(const QString &line);
    void parseOstravelReceivedData(const QString &text, const QByteArray &bytes);
    void parseOtvReceivedCLISTData(const QString &text, const QByteArray &bytes);
    void delegateMorvelCommandToUI(int address, const QString &registerName,
                                   const QString &valueText, double value);
    bool frmw_checkControllerResponse(const QByteArray &line);
    void ruv_parseReceivedData(const QString &line);
    void trivoDataReceived(const QString &line);
    void htParseReceivedData(const QString &line);

    // Main-tab index of tab k counted without the connection bar (0 Connection,
    // 1 Terminal ... 8 Program settings); one lower while the bar replaces the Connection tab.
    int mainTabIndex(int tabWithoutBar) const;
    // Main tab k (counted as above), then page `page` of its sub-page widget.
    void showSubPage(int tab, QTabWidget *pages, int page);

    // The event filter's rows: Return or Enter in a watched widget runs its action; a double
    // click beside a watched slider's handle sets its value (SliderEventFilter).
    void watchReturnKey(QObject *widget, std::function<void()> action);
    void watchSlider(QwtSlider *slider);
    void watchBlockClick(QPlainTextEdit *block, int number);

private:
    // The settings file: its keys in reading order, grouped by page.
    QVector<SettingBinding> settingBindings();
    void appendViewSettingBindings(QVector<SettingBinding> &bindings);
    void appendTerminalSettingBindings(QVector<SettingBinding> &bindings);
    void appendConnectionSettingBindings(QVector<SettingBinding> &bindings);
    void appendProgramSettingBindings(QVector<SettingBinding> &bindings);
    void appendButtonSettingBindings(QVector<SettingBinding> &bindings);
    void appendCalibrationSettingBindings(QVector<SettingBinding> &bindings);
    void appendTesterSettingBindings(QVector<SettingBinding> &bindings);
    QStringList storedHistory();
    void loadSettingsTextFile(const QString &path);
    QString checkedSettingsFilePath();
    static void setConnectionWidgetText(QWidget *widget, const QString &text);
    static QString connectionWidgetText(QWidget *widget);

    void ConnectSignalsSlots();
    // The wiring, one function per feature; each connect is checked.
    void connectConnectionBar();
    void connectProgramSettings();
    void connectActions();
    void connectLists();
    void connectIndicators();
    // Terminal page wiring and its helpers.
    void connectTerminalPage();
    void setUpTerminalPage();
    void sendKButton(int number);
    QList<QKPushButton *> configurableButtons() const;
    bool positiveIntervalOf(const QLineEdit *edit, const QString &refusal);
    void stopBinarySending();
    void connectCustomFeatures();
    bool connectChecked(const QObject *sender, const char *signal, const QObject *receiver,
                        const char *method, Qt::ConnectionType type = Qt::AutoConnection);

    // Steps of the constructor that touch no form: the models behind the lists and port
    // boxes, the timers every edition runs, and the lists' action for an edition's own form.
    void createModels();
    void connectSharedTimers();
    void createDeleteListItemsAction();
    // Steps of the constructor that build or touch the full form.
    void setUpFullFormViews();
    void setUpFullFormPages();
    // A line for the full form's output pane; dropped where the window has no full form.
    void appendToFullPane(const QString &html);
    void setUpModels();
    void coupleListScrollBars();
    void installEventFilters();
    void setUpPages();
    void setUpInterfaceWidgets();
    void warnWhenUsbDriverMissing();

    // Custom command buttons, data folder and script tester.
    CustomCommandButtonWindow *openCustomCommandWindow(const QString &fileName);
    void wireCustomCommandWindow(CustomCommandButtonWindow *window);
    void openAllCustomCommandFiles();
    QString dataSubFolderPath(const QString &name);
    QString dataFilePath(const QString &name);
    void openWithDesktop(const QString &path);
    void setScriptTesterRunning(bool running);
    void endScriptTesterRun();


protected:
    ZolVersionStringValidator *versionValidator = nullptr;
    QString replyPatternAddressed;
    QString replyPattern;
    QString commandPattern;
    QString errorReplyPattern;
    QString currentInterfaceName;
    QTimer periodTimer;
    QTimer textFileTimer;
    QTimer binaryChunkTimer;
    QTimer settingsTimer;
    QTimer updateCheckTimer;
    LineListModel *rxModel = nullptr;
    LineListModel *txModel = nullptr;
    quint64 txRowCounter = 0;
    quint64 rxRowCounter = 0;
    QStringListModel *historyModel = nullptr;
    QStringListModel *localIpModel = nullptr;
    QStringListModel *usbPortModel = nullptr;
    QStringListModel *comPortModel = nullptr;
    QStringListModel *gpibModel = nullptr;

    // The status bar's labels. Guarded: an edition with its own form creates them on its own
    // status bar only after this window's construction.
    QPointer<QLabel> connectionStatusLabel;
    QPointer<QLabel> statusLabel2;
    QPointer<QLabel> statusSpacerLabel;
    QPointer<QLabel> dataRateLabel;
    QPointer<QLabel> timerIconLabel;
    QPointer<QLabel> logIconLabel;
    QPointer<QLabel> connectionIconLabel;
    QPointer<QLabel> txLabel;
    QPointer<QLabel> rxLabel;
    QPointer<QLabel> deviceLabel;

    CZolTerminalDriver driver;
    QString otvFirmwarePath;
    QString profibusOutputText;
    Ui::Zol_Terminal_QTClass ui;
    bool connectionBarActive = false;
    bool connectionBarLoggedIn = false; // the connection bar's login buttons
    QHexDialog hexDialog;
    QFile logFile;
    QTimer stressTestTimer;
    QTimer stressTestTimeoutTimer;
    QTimer blockTimer;
    QTimer caliListTimer;
    QTimer monitorTimer;
    std::array<QTimer, 9> confTimers;
    QTimer trivoTimer;
    QTimer profibusLedTimer;
    QTimer profibusCheckTimer; // the connection check of the tester's own connect
    std::array<QTimer, 7> otvTimers;
    QTimer otvCaliSendTimer;
    QTimer otvCaliReadTimer;
    std::array<QTimer, 2> htTimers;
    QTimer rxTxLabelTimer;
    QPointer<ReceiveDataWidget> receiveWindow;
    QTimer macroTimer;
    QTimer binaryTimer;
    bool rawReceiveLogActive = false;
    QList<int> morvelFlashSteps;
    std::array<QTimer, 7> morvelTimers;
    QTimer pyTestBusyTimer;
    QTimer ruvTimer;
    std::unique_ptr<QRegExp> replyRegExpAddressed;
    std::unique_ptr<QRegExp> commandRegExp;
    std::unique_ptr<QRegExp> errorReplyRegExp;

    // Received bytes not yet cut into lines, with the line protocol's state: the terminator,
    // whether the device kind fixes it or it was detected, and the checksum type (0: none) of
    // received and sent lines.
    ReceiveLineCutter receiveCutter;

    // Flags the answer and receive paths read: the Morvel flash waiting for controller
    // answers, the Ostravel bootloader holding its own serial connection (above 0), the
    // Ostravel calibration list being captured. The calibration transfers' flags are calMan's.
    bool morvelFlashCheckActive = false;
    unsigned otvBootSerialState = 0;
    bool otvCListCaptureActive = false;

    // --- Send path, receive path and answer routing ---
public:
    // Splits an answer into address (-1 without "#"), register, value text and value; false
    // after an error line. A value text that is no number still succeeds with value 0;
    // numeric tells which of the two it was.
    bool parseDeviceResponse(const QString &line, int *address, QString *registerName,
                             QString *valueText, double *value, bool *numeric = nullptr);
    void parseCaliLoginState(const QString &line);
    void writeDataToLogFile(const char *chunk, int length);
    // A line whose checksum failed: one red banner while none is up, and the line in the
    // message pane.
    void reportCorruptChecksum(const QByteArray &line);

public slots:
    void sendCommand(const QString &text);
    void DeleteAllListItems();

protected:
    // One routed answer handed to one target; the routing calls it in its fixed order.
    // The calibration-list evaluator may edit the line; later targets receive the edit.
    virtual void deliverAnswer(AnswerRouter::Target target, QString &text,
                               const QByteArray &bytes, bool isErrorReply);
    // Smaller caps let tests reach the cap; replaces both lists like DeleteAllListItems.
    void setListRowCap(int cap);
    // Validators of the address and port fields of the connection widgets, owned by the window.
    QValidator *newAddressValidator();
    QValidator *newPortValidator();
    // Empties the given port lists and runs every interface scan.
    void scanInterfaces(std::initializer_list<QComboBox *> portLists);
    // The command line's send, shared by the windows that each have a command line of their own.
    void sendCommandLine(QComboBox *commandLine);
    int listRowCap = LineListModel::DefaultRowCap;

    double dataRateByteCount = 0;
    int statusLabelClearMs = 5000; // how long a red status text stays in statusLabel2
    // The TX and RX indicators go back to black on a one-second tick; tests shorten it.
    void setIndicatorResetMs(int ms) { rxTxLabelTimer.setInterval(ms); }
    bool loggingActive = false;   // the terminal log is open (set by the log feature)
    bool logTimeStamped = false;  // received chunks in the log get a time stamp
    bool stressTestRunning = false;
    QFile rawReceiveLogFile;      // open while the raw receive log is on
    bool connectionBarCaliMode = false; // with connectionBarLoggedIn: the bar's login buttons
    QByteArray profibusOutputFrame; // the 16-byte output image the PROFIBUS tester builds
    // The full form's central widget; null in an edition that brings its own form, where no
    // list view, output pane or other widget of the full form exists. Guard form access by it.
    QPointer<QWidget> fullForm;

    // Stand-ins of features that receive routed answers or send for the connection bar.
    void ParseProfibusInputString();
    void parsePlotTabReceivedData(int address, const QString &registerName, double value);
    void stressTestEvaluateReply(const QString &line);
    bool confPollingActive() const;
    bool calManMonitorShown() const;
    void calManMonitorReceived(const QByteArray &line);
    int calibrationSubPage() const;
    bool hexTesterRequestsActive() const;

private:
    LineListModel *newListModel();
    void listTransmitted(const QString &text);
    void scrollListToBottom(QAbstractItemView *view);
    void syncListScrollBars(QScrollBar *listBar, int value);
    bool syncingScrollBars = false;
    void reportWriteError(const QString &message);
    // The checks and the bookkeeping around one TransmitMsg write.
    bool readyToTransmit(bool nothingToSend);
    void finishTransmit(int byteCount, const QString &sent);
    void announceReceivedChunk(const char *chunk, int size);
    void cutReceivedLines();
    void handleReceivedLine(const ReceiveLineCutter::Line &line, int msecs);
    AnswerRouter::State routingState() const;
    // --- end send path, receive path and answer routing ---

    // Terminal page state: periodic, text-file and block sending, the log, the stress test
    // and binary sending.
    int periodCyclesLeft = 0;
    TextLineFeeder textFileLines;
    QPlainTextEdit *currentBlockEdit = nullptr;
    int blockLine = 0;
    QTextBlock blockCursor;
    int stressCmdLine = 0;
    QTextBlock stressCmdCursor;
    StressReplyChecker stressChecker;
    int stressCancelLeft = 0;
    QByteArray binaryFileData;
    BinaryBlockSender binarySender;

protected:
    // --- Connecting and interface discovery ---
    // A connect step: the driver call with the values read from the widgets beforehand.
    using ConnectStep = std::function<bool()>;
    // The step of the interface named as in currentInterfaceName; empty for any other name.
    ConnectStep connectStep(const QString &interfaceName);
    ConnectStep rs232Step();
    ConnectStep usbStep();
    ConnectStep lanStep();
    ConnectStep profibusStep();
    ConnectStep gpibStep();
    // Runs the step on a pool worker while box runs its modal loop; returns when the step has
    // finished. The box may be closed earlier (each window's box has its own rules) but comes
    // back until then. Senders are blocked meanwhile and the link's notifications held back
    // until the end.
    void runOnConnectWorker(QProgressDialog &box, const ConnectStep &step);
    // Whether a command may go out now: something to send, the window built, no connect
    // running and a link open. Without a link, notConnected is reported.
    bool linkReadyToSend(bool nothingToSend, const QString &notConnected);
    // Holds back a link notification that arrives while a connect runs; true when it did.
    bool deferLinkMessage(unsigned message, quintptr wParam, qintptr lParam);
    void replayDeferredLinkMessages();
    void setConnectionWidgetsEnabled(bool enabled);
    void setDeviceTabsEnabled(bool enabled);
    void showDebugPane();

    QTimer dataRateTimer;
    // The connection bar's interface choice; null in an edition without the full form.
    QPointer<QComboBox> interfaceChoice;
    bool connectInProgress = false;
    struct LinkMessage
    {
        unsigned message;
        quintptr wParam;
        qintptr lParam;
    };
    QList<LinkMessage> deferredLinkMessages;
    // --- end connecting and interface discovery ---
    // Custom command buttons, device notes and script tester.
    MacroEngine macroEngine{&macroTimer};
    DeviceNoteTable deviceNoteTable;
    ScriptTesterProcess pyTestProcess;

    // --- PROFIBUS output image ---
protected:
    // The record from which ParseProfibusInputString builds profibusOutputFrame and
    // profibusOutputText; the edition's virtual loadProfibusSetValues fills it first.
    ProfibusSetValues profibusSetValues;
    // --- end PROFIBUS output image ---

    // --- Calibration page (CalMan): polling, set-value panels, answers, ppm, switches ---
public slots:
    void ActivateCalMan(bool on);
    void OnTimerDReg();
    void OnTimerMReg();
    void OnTimerSReg();
    void OnTimerCReg();
    void OnTimerBReg();
    void OnTimerCheckDevActiv();
    void OnTimerEvalDevActiv();
    void OnTimerAddCalReg();
    void GetCalRegister();
    void SendAddCalReg();
    void updateTimerIntervalls();
    void SetS0();
    void SetS1();
    void SetS0_Slider(double dNewValue);
    void SetS1_Slider(double dNewValue);
    void SetS0_00();
    void SetS0_p01();
    void SetS0_p1();
    void SetS0_p10();
    void SetS0_p50();
    void SetS0_p100();
    void SetS0_m01();
    void SetS0_m1();
    void SetS0_m10();
    void SetS0_m50();
    void SetS0_m100();
    void SetS1_00();
    void SetS1_p01();
    void SetS1_p1();
    void SetS1_p10();
    void SetS1_p50();
    void SetS1_p100();
    void SetS1_m01();
    void SetS1_m1();
    void SetS1_m10();
    void SetS1_m50();
    void SetS1_m100();
    void SetS0_User();
    void SetS1_User();
    void SetS0_Unipolar(bool bipolar);
    void SetS1_Unipolar(bool bipolar);
    void SetB0Registry(bool on);
    void SetB1Registry(bool on);
    void SetB2Registry(bool on);
    void SetBXRegistry(bool on);
    void SetBONRegistry(bool on);
    void SetFxRegistry(bool on);
    void NegPosValue(const QString &text);
    void EvaluatePpmMonitor(const QString &unused = QString());

protected:
    // The widgets of one set-value panel, S0 (channel 0) or S1 (channel 1).
    struct SetValuePanel
    {
        QLineEdit *registerEdit;
        QLineEdit *valueEdit;
        QLineEdit *sliderValueEdit;
        QLineEdit *nominalEdit;
        QwtSlider *slider;
        QCheckBox *bipolarBox;
        QLabel *rangeLabel;
    };
    SetValuePanel setValuePanel(int channel);
    CCalMan calMan;
    bool s0RangeRefreshPending = false;
    bool s1RangeRefreshPending = false;
    bool s0SliderSyncPending = false;
    bool s1SliderSyncPending = false;
    std::array<double, 4> monitorRowValues{};

private:
    void connectCalManPage();
    void connectCalManTimers();
    void connectSetValuePanels();
    void applyTypedValue(int channel);
    void moveSetValueSlider(int channel, double target);
    void sendSliderValue(int channel, double value);
    void applyPresetFactor(int channel, double factor);
    void applyRangeSwitch(int channel, bool bipolar);
    void connectSetValueSliders();
    void showCalManActivity(int display);
    void sendSwitchCommand(const QString &command, bool reportMissingLink);
    void evaluateFactoryString(const QString &line, const QString &key, QLineEdit *field);
    void EvaluateDRegister(const QString &line);
    void EvaluateMRegister(const QString &line);
    void EvaluateCalRegister(const QString &line);
    void EvaluateCsTRegister(const QString &line);
    void applyNominalValue(const QString &line, int channel);
    void EvaluateSRegister(const QString &line);
    void EvaluateBRegister(const QString &line);
    void ParsePpmMonitorReply(const QString &line);
    void EvaluateFreeRegister(const QString &line);
    // --- end calibration page ---

private:
    QList<QPair<QObject *, std::function<void()>>> returnKeyActions;
    QList<QwtSlider *> watchedSliders;
    QHash<QObject *, int> blockClickNumbers; // a text block or its viewport -> block number

    // --- PROFIBUS tester (mainwindow/profibus_*.cpp) ---
public slots:
    void BerechneSlaveAddrPB(int digit);
    void SlaveAddrPBChanged(int address);
    void SlaveAddrPBHexDec(bool decimal);
    void ConnectPBButtonClicked();
    void DisconnectPBButtonClicked();
    void OnTimerToggleAddrLED();
    void OnTimerCheckPBConnection();
    void H0_BONChanged(bool on);
    void H0_CASMChanged(bool on);
    void H0_XCMDChanged(bool on);
    void H0_X0Changed(bool on);
    void H0_X1Changed(bool on);
    void H0_X2Changed(bool on);
    void H0_SyncByteChanged(int value);
    void H0_S0RChanged(int count);
    void H0_S1RChanged(int count);
    void H0_S0BChanged(int mode);
    void H0_S1BChanged(int mode);
    void H0_S0VorzeichenChanged(bool negative);
    void H0_S1VorzeichenChanged(bool negative);
    void H0_S0Changed(int count);
    void H0_S1Changed(int count);
    void SetH0_S0EditText(double value);
    void SetH0_S1EditText(double value);
    void H0_S0_100_ButtonClicked();
    void H0_S0_50_ButtonClicked();
    void H0_S0_10_ButtonClicked();
    void H0_S0_1_ButtonClicked();
    void H0_S0_01_ButtonClicked();
    void H0_S0_0_ButtonClicked();
    void H0_S0_m01_ButtonClicked();
    void H0_S0_m1_ButtonClicked();
    void H0_S0_m10_ButtonClicked();
    void H0_S0_m50_ButtonClicked();
    void H0_S0_m100_ButtonClicked();
    void H0_S1_100_ButtonClicked();
    void H0_S1_50_ButtonClicked();
    void H0_S1_10_ButtonClicked();
    void H0_S1_1_ButtonClicked();
    void H0_S1_01_ButtonClicked();
    void H0_S1_0_ButtonClicked();
    void H0_S1_m01_ButtonClicked();
    void H0_S1_m1_ButtonClicked();
    void H0_S1_m10_ButtonClicked();
    void H0_S1_m50_ButtonClicked();
    void H0_S1_m100_ButtonClicked();
    void H0_S0unipolarCheckBoxToggled(bool bipolar);
    void H0_S1unipolarCheckBoxToggled(bool bipolar);
    void SetS0SliderMinMax();
    void H0_S0S1Changed(int page);
    void URamp0ButtonClicked();
    void URamp1ButtonClicked();
    void URamp2ButtonClicked();
    void URamp3ButtonClicked();
    void URamp4ButtonClicked();
    void IRamp0ButtonClicked();
    void IRamp1ButtonClicked();
    void IRamp2ButtonClicked();
    void IRamp3ButtonClicked();
    void IRamp4ButtonClicked();
    void ResetURampButtonColors();
    void ResetIRampButtonColors();
    void H0_RampSteilBerechnenU(int count);
    void H0_RampSteilBerechnenI(int count);
    void H0_X0Toggled(bool on);
    void H0_X1Toggled(bool on);
    void H0_X2Toggled(bool on);
    void ToogleX0_PB();
    void ToogleX1_PB();
    void ToogleX2_PB();
    void H0_XSwitchToggled(bool pulse);
    void H0_BONToggled_PB(bool on);
    void H0_CASM3Toggled_PB(bool on);
    void H0_BXToggled_PB(bool on);

public:
    // Decoders of one input image (16 bytes) into the tester's two sub-pages and into its
    // beam-supply panel.
    void ParseProfibusOutputString(const unsigned char *image);
    void ParseProfibusOutputStringBeam(const unsigned char *image);

protected:
    // Intervals of the connection check, the output pulse and the address blink; tests
    // shorten them.
    int profibusCheckMs = 15000;
    int profibusPulseMs = 1000;
    // Whether the input being handled came new from the slave in its cycle (the link also
    // reports cycles without new inputs).
    bool profibusInputFresh = false;

private:
    // One set value of the tester: its two sub-pages' widgets.
    struct ProfibusChannel
    {
        QLineEdit *nominalEdit;
        QSpinBox *countSpin;
        QCheckBox *signBox;
        QwtSlider *slider;
        QLabel *valueLabel;
        QCheckBox *bipolarBox;
        QwtDial *dial;
        QList<QPushButton *> negativePresets;
    };
    ProfibusChannel profibusChannel(int channel);
    void setUpProfibusTester();
    void connectProfibusTester();
    void connectProfibusTesterPresets();
    void prepareProfibusTesterConnect(int slave);
    void resetProfibusAddressIndicator();
    void confirmProfibusAddress();
    void reportProfibusStartFailure();
    // Runs one change of the tester's widgets. Changes nest (a box mirrors its twin, a spin
    // box clicks a ramp button); the image is rebuilt, and sent when a change asked for it,
    // once, when the outermost change ends.
    void changeProfibusImage(const std::function<void()> &change, bool send);
    int profibusChangeDepth = 0;
    bool profibusSendPending = false;
    void sliderToProfibusCount(int channel, double value);
    void profibusCountToSlider(int channel);
    void presetProfibusSlider(int channel, double factor);
    void switchProfibusRange(int channel, bool bipolar);
    void mirrorProfibusSign(int channel);
    void selectProfibusRamp(int channel, int mode);
    QPushButton *profibusRampButton(int channel, int mode);
    void profibusRampModeChanged(int channel, int mode);
    void toggleProfibusOutput(int bit, bool on);
    void endProfibusPulse(int bit);
    void mirrorProfibusOutput(int bit, bool on);
    // --- end PROFIBUS tester ---

    // --- H0/H1 hex frame tester (mainwindow/hextester_*.cpp) ---
public slots:
    void htToogleH1RequestTimer(bool on);
    void htSetH1TimerInterval(int milliseconds);
    void OnTimerH1Request();
    void OnTimerStatusRequest();
    void StartHexTesterCommunication();
    void htConstructH0String();
    void htSendH0();
    void htParseH1String(const QString &text);
    void htS0SliderValueChanged(double value);
    void htS1SliderValueChanged(double value);
    void htH0S0SpinChanged(int count);
    void htH0S1SpinChanged(int count);
    void htH0S0RSpinBoxChanged(int count);
    void htH0S1RSpinBoxChanged(int count);
    void htRamp0TypValDblSpinBoxChanged(double value);
    void htRamp1TypValDblSpinBoxChanged(double value);
    void htSetS0EditSlider();
    void htSetS1EditSlider();
    void htRescaleSetValuesSlider();
    void htSetSliderValue(QwtSlider *slider, float factor);
    void htSetS0Values0Slider();
    void htSetS0Values01Slider();
    void htSetS0Values1Slider();
    void htSetS0Values10Slider();
    void htSetS0Values50Slider();
    void htSetS0Values100Slider();
    void htSetS1Values0Slider();
    void htSetS1Values01Slider();
    void htSetS1Values1Slider();
    void htSetS1Values10Slider();
    void htSetS1Values50Slider();
    void htSetS1Values100Slider();
    void htBONToggled();
    void htCASMToggled();
    void htBXToggled();
    void htB0Toggled();
    void htB1Toggled();
    void htB2Toggled();

protected:
    int htH1RequestInterval = 1000;
    int htStatusIndex = 0;

private:
    // One set value of the hex tester.
    struct HexTesterChannel
    {
        QwtSlider *slider;
        QSpinBox *countSpin;
        QLabel *valueLabel;
        QLineEdit *valueEdit;
        QSpinBox *rampSpin;
        QDoubleSpinBox *rampValueSpin;
    };
    HexTesterChannel hexTesterChannel(int channel);
    // Runs one change of the frame's sources; the frame is built (and sent while auto-send
    // is on) once, when the outermost change ends.
    void changeHexTesterFrame(const std::function<void()> &change);
    int hexTesterChangeDepth = 0;
    void presetHexTesterSlider(int channel, float factor);
    void switchHexTesterBit(QCheckBox *box, QObject *offButton);
    void setUpHexTester();
    void connectHexTesterFrameSources();
    void connectHexTesterSetValues();
    void connectHexTesterSwitches();
    void sendHexTesterCommand(const QString &command);
    void rescaleHexTesterSlider(int channel, double fullScale);
    void hexTesterCountToSlider(int channel, int count);
    void hexTesterSliderToCount(int channel, double value);
    void hexTesterRampCountToValue(int channel, int count);
    void hexTesterRampValueToCount(int channel, double value);
    void hexTesterEditToSlider(int channel);
    QByteArray hexTesterImage();
    void showHexTesterH1(const QByteArray &image);
    void showHexTesterMonitor(QLCDNumber *lcd, double value);
    // --- end hex frame tester ---

    // --- Plot tab (mainwindow/plot/tab.cpp) ---
public slots:
    void plot_initTab();
    void addPlotWindow();
    void onTabPushButtonClicked();
    void onTilePushButtonClicked();
    // --- end plot tab ---

    // --- TRIVO service-box tab (mainwindow/trivo_*.cpp) ---
public slots:
    void trivo_initTab();
    void onGraphicsSceneMouseRelease(const QPointF &point);
    void onTrivoButtonRectClicked(int index);
    void trivoButtonRectClickedAnimation(const QPointF &point);
    void trivoDisplayLeftDisplay(const QString &text);
    void trivoDisplayLeftDisplayIndex();
    void trivoDisplayRightDisplay(const QString &text);
    void onTrivoLCDFlashTimerTimeout();
    void onTrivoCalibrationTabChanged(int index);
    void onTrivoTerminalTabChanged(int index);
    void onTrivoConnected();
    void onTrivoDisconnected();
    void onTrivoResetTab();
    void trivoReadAllCaliRegister();
    void trivoReadAllEEPROMBytes();
    void trivoWriteAllEEPROMBytes();
    void trivoResetEEPROM();

protected:
    QGraphicsScene *trivoScene = nullptr;
    ZolTrivoEventFilter *trivoEventFilter = nullptr;
    QList<QRectF> trivoKeyRects;
    QList<QGraphicsRectItem *> trivoKeyItems;
    QString trivoRightDisplayText;
    TrivoKeypad trivoKeypad;             // calibration mode, register index, cursor
    TrivoReader trivoReader;             // the register and EEPROM reads
    TrivoEepromWriter trivoEepromWriter; // the timed EEPROM write

private:
    void trivoConnectTab();
    void trivoRunKey(const TrivoKeypad::Step &step);
    void trivoReadRegistersIfDue();
    bool trivoRefuseWhileBusy();
    void trivoShowBusy(bool busy);
    void trivoReadFailed(const QString &message);
    // --- end TRIVO tab ---
    // --- Morvel tab (mainwindow/morvel_*.cpp) ---
public slots:
    // Polling.
    void initiateMorvelTimer(bool start);
    int setMorvelTimerInterval(int interval);
    void setMorvelTimerIntervalUI(int interval);
    void tabCheckBoxStateChanged(int state);
    void onInterfaceConnectionStateChange();
    void checkForChangeToMorvelTab(int index);
    void OnTimerMorvelStatus();
    void OnTimerMorvelStatusFast();
    void OnTimerMorvelSoll();
    void OnTimerMorvelMonitor();
    void OnTimerMorvelCali();
    void OnTimerMorvelAnalogOut();
    // Administration.
    void onClickIPButton();
    void onClickNetmaskButton();
    void onClickGatewayButton();
    void onClickDefaultIPButton();
    void onClickDefaultNetmaskButton();
    void sendReadErrorLog();
    void clearErrorLog();
    void sendDeleteErrorLog();
    void onMorvelErrorLogOutputTabSwitch(int index);
    void resetController();
    void factoryDefaultController();
    void sendARCResetCommand();
    void sendResetHardwareCommand();
    void sendUnsetHardwareResetCommand();
    void toggleTestModeCommand(bool on);
    void toggleTestModeCommandUI(bool on);
    void toggleServiceLogCommand(bool on);
    void toggleServiceLogCommandUI(int userClass);
    void enableRangeCheck(bool on);
    void enableSetOverwrite(bool on);
    void disableMorvelScrollPanel();
    void enableMorvelScrollPanel();
    // Set-value channels.
    void setCathodeSliderVValue(double value);
    void setWehneltSliderVValue(double value);
    void setHeaterSliderIValue(double value);
    void setEmissionSliderIValue(double value);
    void setCathodeV100();
    void setCathodeV50();
    void setCathodeV20();
    void setCathodeV10();
    void setCathodeV1();
    void setCathodeV01();
    void setCathodeV0();
    void setWehneltV100();
    void setWehneltV50();
    void setWehneltV20();
    void setWehneltV10();
    void setWehneltV1();
    void setWehneltV01();
    void setWehneltV0();
    void setHeaterI100();
    void setHeaterI50();
    void setHeaterI20();
    void setHeaterI10();
    void setHeaterI1();
    void setHeaterI01();
    void setHeaterI0();
    void setEmissionI100();
    void setEmissionI50();
    void setEmissionI20();
    void setEmissionI10();
    void setEmissionI1();
    void setEmissionI01();
    void setEmissionI0();
    void setCathodeVFromSpinBox(const QString &text);
    void setWehneltVFromSpinBox(const QString &text);
    void setHeaterIFromSpinBox(const QString &text);
    void setEmissionIFromSpinBox(const QString &text);
    void setCathodeVFromLineEdit();
    void setWehneltVFromLineEdit();
    void setHeaterIFromLineEdit();
    void setEmissionIFromLineEdit();
    void toggleCathodeBON(bool on);
    void toggleWehneltBON(bool on);
    void toggleHeaterBON(bool on);
    void toggleCathodeRampGradient(bool on);
    void toggleWehneltRampGradient(bool on);
    void toggleHeaterRampGradient(bool on);
    void toggleEmissionRampGradient(bool on);
    void sendCathodeRampBehavior(const QString &text);
    void sendWehneltRampBehavior(const QString &text);
    void sendHeaterRampBehavior(const QString &text);
    void sendEmissionRampBehavior(const QString &text);
    void toggleLineEditOrLabel(QLabel *label, QLineEdit *edit, QPushButton *button,
                               const QString &buttonText, int address,
                               const QString &registerName, bool on);
    void onCathode_uFlashoverToggle(bool on);
    void onCathode_uFlashoverReset();
    void onCathode_uFlashoverToggleButtonText(bool on);
    void setSliderScaleAll(bool percent);
    // Calibration.
    void toggleCalibrationMode(bool on);
    void toggleCalibrationModeUI(bool on);
    void showCalibrationRowCathode(bool visible);
    void showCalibrationRowHeater(bool visible);
    void showCalibrationRowWehnelt(bool visible);
    void showCalibrationRowEmission(bool visible);
    void onClickCalibrateSub1Button();
    void onClickCalibrateSub10Button();
    void onClickCalibrateSub100Button();
    void onClickCalibrateSub1000Button();
    void onClickCalibrateSub10000Button();
    void onClickCalibrateAdd1Button();
    void onClickCalibrateAdd10Button();
    void onClickCalibrateAdd100Button();
    void onClickCalibrateAdd1000Button();
    void onClickCalibrateAdd10000Button();
    void correctFocusedCalibrationValue(float step);
    void sendCalibrationWriteLock();
    // Firmware flash and its window.
    void triggerMorvelFlashtool();
    void frmw_flashWindowClosed();
    void frmw_queryFWVersionButtonClicked();
    void frmw_clearAndResetButtonClicked();
    void frmw_selectFileButtonClicked();
    void frmw_flashTargetAddress(bool on);
    void frmw_flashAllAddresses(bool on);
    void frmw_setFlashAddress(int address);
    void frmw_restartToBootloaderButtonClicked();
    void frmw_startFlashingDeviceButtonClicked();
    void frmw_MorvelTimedFlashStart();
    bool frmw_sendFlashFirmwareCommand(int step);
    void frmw_sendBinaryFileSize();
    void frmw_transmitFirmwareToInterface();
    void frmw_postFlashCheck();
    void frmw_postFlashVersionCompare();
    void frmw_stopFlashingDevice();
    void onTimerMorvelFWTimeout();
    void frmw_executePowercycleMsgBox(const QString &text);

public:
    // Answer dispatch and the display helpers it uses.
    void checkValueInRangeAndWarn(double minimum, double maximum, double value,
                                  const QString &registerName, int address);
    void setReceivedDisplay(QLCDNumber *display, double value, int decimals);
    void setReceivedIndex(QComboBox *box, double value);
    void setReceivedLabel(QLabel *label, const QString &text);
    void setReceivedLabelNumber(QLabel *label, double value, int decimals);
    void setReceivedLineEdit(QLineEdit *edit, double value);
    QString cathodeVoltageRangeText(int code);
    int vRangeToCaliOffset(int range) const;
    void printErrorLogOutput(const QString &text, int address);
    int userClassFromName(const QString &token) const;
    QString loginCommandForUserClass(int userClass) const;
    void updateAccessLevelLabel(int userClass);
    // Channel widgets brought in step without sending (signals blocked).
    void cathodeSetWidgetsFromFraction(double fraction);
    void wehneltSetWidgetsFromFraction(double fraction);
    void heaterSetWidgetsFromFraction(double fraction);
    void emissionSetWidgetsFromFraction(double fraction);
    void cathodeSetWidgetsFromText(const QString &text);
    void wehneltSetWidgetsFromText(const QString &text);
    void heaterSetWidgetsFromText(const QString &text);
    void emissionSetWidgetsFromText(const QString &text);
    void emissionCheckAndSetWidgets(const QString &text);
    // False (field red, nothing changed) when the field holds no whole number.
    bool setFieldValueByStep(QLineEdit *edit, int step);
    // Flash helpers.
    void frmw_initFirmwareFlashTab();
    void frmw_initBootloaderValues();
    void frmw_printMessageToStatusWindow(const QString &text);
    void frmw_printMessageToStatusWindow(const QString &text, int colour);
    void frmw_setTotalBytesSentValue(int value);
    void frmw_addValueToTotalBytesSent(int value);
    void setFWFlashCommunication(bool running);
    bool frmw_loadFirmwareFile(const QString &fileName);
    void frmw_resetFlashFirmwareUI();
    QString frmw_getFlshFwCommandList(int step) const;
    void frmw_compareAndEvaluateCrc32Results(const QString &deviceCrc);

protected:
    void morvel_initTab();
    void connectMorvelTab();
    void connectMorvelStepPads();
    struct MorvelAnswer
    {
        int address;
        QString registerName;
        QString valueText;
        double value;
    };
    using MorvelAnswerRow = std::function<void(const MorvelAnswer &)>;
    // One table of register rows per controller #0..#3.
    std::array<QHash<QString, MorvelAnswerRow>, 4> morvelAnswerRows;
    struct MorvelPanel
    {
        QwtSlider *slider;
        QSpinBox *spinBox;
        QLineEdit *edit;
    };
    MorvelPanel morvelPanel(int channel) const;
    struct MorvelCalibrationField
    {
        QLineEdit *edit;
        int address;
        QString registerName; // "%1" stands for the cathode range's calibration index
    };
    QVector<MorvelCalibrationField> morvelCalibrationFields;
    struct MorvelFirmwareTexts
    {
        QString cfn, cfv, cfr;
    };
    std::array<MorvelFirmwareTexts, 4> controllerFirmwareTexts;
    MorvelFirmwareTexts previousFirmwareTexts;

    // Channel constants and options.
    cathodeVoltageRange morvelCathodeVRange = RangeNoValue;
    float morvelCathodeVFullScale = 0.0f;
    float morvelCathodeINominal = 0.00025f;
    float morvelHeaterINominal = 4.0f;
    float morvelHeaterVNominal = 6.0f;
    float morvelWehneltVMin = 0.0f;
    float morvelWehneltVMax = 4000.0f;
    float morvelWehneltINominal = 0.00025f;
    float morvelEmissionIUnit = 0.000001f;
    float morvelEmissionINominal = 0.00025f;
    bool morvelRangeCheckEnabled = false;
    bool morvelSetOverwriteEnabled = false;
    // Polling.
    std::array<int, 6> morvelPollSteps{};
    int morvelDefaultTimerInterval = 250;
    bool morvelTimerIntervalSet = false;
    bool morvelFlashtoolVisible = false;
    int morvelHardwareResetPulseMs = 300;
    // Calibration.
    bool morvelCalibrationUnlockArmed = true;
    int morvelCalibrationLockDelay = 500;
    MorvelEventFilter *morvelEventFilter = nullptr;
    // Flash.
    MorvelFlashtool *flashWindow = nullptr;
    QByteArray firmwareImage;
    QByteArray firmwareSendBuffer;
    quint32 firmwareSize = 0;
    qint32 totalBytesSent = 0;
    int flashAddress = 0;
    bool flashAllAddressesMode = false;
    bool crc32Matches = false;
    int flashStepIndex = -1;
    QString flashDeviceCrc; // the last "CRC " text a controller sent during the flash
    bool morvelFlashTimeoutBoxShown = false;
    // From the post-flash queries to the report: their answers count whatever tab is shown.
    bool morvelFirmwareReportPending = false;
    int morvelFlashTimeoutMs = 10000;
    int morvelFlashStartDelayMs = 3000;
    int morvelFlashReportDelayMs = 1000;
    static constexpr qint64 morvelFirmwareSizeLimit = 16 * 1024 * 1024;

private:
    void morvelSend(int address, const QString &registerName, const QString &value);
    void morvelPollTick(int timer);
    bool morvelPollStepSkipped(int timer, int step) const;
    bool morvelTabShown() const;
    void morvelSendNetworkAddress(QLineEdit *edit, const QString &registerName);
    int morvelErrorLogPage() const;
    QTextEdit *morvelErrorLogView(int address) const;
    void morvelBuildAnswerRows();
    void morvelAddCommonRows(int address);
    void morvelAddCathodeRows();
    void morvelAddHeaterWehneltRows();
    void morvelAddEmissionRows();
    void morvelAddCalibrationRows();
    void morvelAddAnalogOutputRows();
    void morvelApplyRangeAnswer(double value);
    void morvelApplyLoginAnswer(const QString &token);
    void morvelApplyCalibrationAnswer(double value);
    void morvelStoreFirmwareText(int address, const QString &registerName, const QString &text);
    void morvelWarnIfOutOfRange(const float *low, const float *high, const MorvelAnswer &answer);
    // Rows of the dispatch tables; high (and low, 0 when null) name the members that bound
    // the value for the range warning, none without one.
    MorvelAnswerRow morvelLcdRow(QLCDNumber *display, int decimals, double scale = 1.0,
                                 const float *low = nullptr, const float *high = nullptr);
    MorvelAnswerRow morvelLabelRow(QLabel *label, int decimals, double scale = 1.0,
                                   const float *low = nullptr, const float *high = nullptr);
    MorvelAnswerRow morvelCalibrationRow(QLineEdit *edit);
    void morvelAddRampRows(QHash<QString, MorvelAnswerRow> &rows, int channel, QLabel *gradient,
                           QComboBox *behaviour, QLabel *step, int decimals, double scale = 1.0);
    bool morvelPercentMode(int channel) const;
    void morvelSetWidgetsFromFraction(int channel, double fraction);
    void morvelSetWidgetsFromText(int channel, const QString &text);
    void morvelSliderMoved(int channel, double value);
    void morvelPreset(int channel, float fraction);
    void morvelSpinBoxChanged(int channel, const QString &text);
    void morvelLineEditReturned(int channel);
    void morvelSetUpChannels();
    void morvelSetUpCalibration();
    void morvelSendCalibrationField(const MorvelCalibrationField &field);
    bool morvelWriteGuardReady();
    void morvelSendWriteGuard(bool unlock);
    void morvelSetUpFlashWindow();
    void morvelConnectFlashWindow();
    bool morvelFlashReady(bool needFile);
    bool morvelFlashLine(const QByteArray &line);
    bool morvelFlashStepDone(int step);
    void morvelEndFlash();
    // --- end Morvel tab ---

    // --- Ostravel tab (mainwindow/ostravel_*.cpp) ---
public:
    // One-time set-up of the page: validators, timers, start states and its connections.
    void InitOtvTab();
    // The command line ">command arg".
    QString formatZolCommand(const QString &command, const QString &arg) const;
    // Shows a value's label (clicked false, sending the edit's text when there is one) or
    // its edit (clicked true).
    void toggleLineEditOrLabel(QLabel *label, QLineEdit *edit, QPushButton *button,
                               const QString &buttonText, const QString &cmd, bool clicked);
    void delegateOtvCommandToUI(QLatin1String mnemonic, const QString &value, double number,
                                const QByteArray &raw);

public slots:
    // Polling.
    void OtvStartComCheckBoxToggled(bool on);
    void checkForChangeToOstravelTab(int index);
    void OtvOnInterfaceConnectionStateChange();
    void OnTimerOtvStatus();
    void OnTimerOtvSoll();
    void OnTimerOtvMonitor();
    void OnTimerOtvDigOutput();
    void OnTimerOtvCaliCS();
    void OnTimerOtvCaliCM();
    void OnTimerOtvComCali();
    // Answer display and the senders beside it.
    void sendOtvRampBehavior(const QString &behavior);
    void toggleOtvVoltageOP(bool clicked);
    void toggleOtvCurrentOP(bool clicked);
    void toggleOtvRampGradient(bool clicked);
    // Set values and outputs.
    void Otv_S0EditTextChanged(double value);
    void Otv_S1EditTextChanged(double value);
    void OtvSetS0();
    void OtvSetS1();
    void OtvSetS0Percent(float fPercent);
    void OtvSetS1Percent(float fPercent);
    void OtvSetS0_100ButtonClicked();
    void OtvSetS0_50ButtonClicked();
    void OtvSetS0_20ButtonClicked();
    void OtvSetS0_10ButtonClicked();
    void OtvSetS0_1ButtonClicked();
    void OtvSetS0_01ButtonClicked();
    void OtvSetS0_0ButtonClicked();
    void OtvSetS0setButtonClicked();
    void OtvSetS1_100ButtonClicked();
    void OtvSetS1_50ButtonClicked();
    void OtvSetS1_20ButtonClicked();
    void OtvSetS1_10ButtonClicked();
    void OtvSetS1_1ButtonClicked();
    void OtvSetS1_01ButtonClicked();
    void OtvSetS1_0ButtonClicked();
    void OtvSetS1setButtonClicked();
    void OtvGetS0S1ButtonClicked();
    void OtvCheckLimitS0(double value);
    void OtvCheckLimitS1(double value);
    void OtvSetBonOFFClicked();
    void OtvSetBonONClicked();
    void OtvSetErcoButtonClicked();
    void OtvSetLocalOFFClicked();
    void OtvSetLocalONClicked();
    void OtvSetCADRMOFFClicked();
    void OtvSetCADRMONClicked();
    void OtvSetCheckSumErrUnchecked();
    // Configuration and network registers.
    void OtvCFNSetButtonClicked();
    void OtvCFNNUMSetButtonClicked();
    void OtvCFVSetButtonClicked();
    void OtvCDACOSetButtonClicked();
    void OtvCADRSetButtonClicked();
    void OtvCCSSetButtonClicked();
    void OtvCIPSetButtonClicked();
    void OtvCMASKSetButtonClicked();
    void OtvPLRTYSetButtonClicked();
    void OtvCMACSetButtonClicked();
    void OtvCLHNSetButtonClicked();
    void OtvCPARSSetButtonClicked();
    void OtvCLOGINSetButtonClicked();
    void OtvCTIMESetButtonClicked();
    void OtvCDSVSetButtonClicked();
    void OtvCDSCSetButtonClicked();
    void OtvCIVSSetButtonClicked();
    void OtvCIVSFSetButtonClicked();
    void OtvCICSSetButtonClicked();
    void OtvCICSFSetButtonClicked();
    void OtvIPSetButtonClicked();
    void OtvMaskSetButtonClicked();
    void OtvGatewaySetButtonClicked();
    void OtvGetNetDataClicked();
    void OtvSetPARSER(uint uiPloinLevel);
    // Calibration.
    void OtvSetCaliONClicked();
    void OtvSetCaliOFFClicked();
    void OtvSetCS01TButtonClicked();
    void OtvCSRegisterRadioButtonChanged(bool checked);
    void OtvCSUserRegisterRadioButtonChanged(bool checked);
    void OtvGetCaliRegisterClicked();
    void OtvSetCaliRegisterClicked();
    void OtvCaliPlus10000();
    void OtvCaliPlus1000();
    void OtvCaliPlus100();
    void OtvCaliPlus10();
    void OtvCaliPlus1();
    void OtvCaliMinus10000();
    void OtvCaliMinus1000();
    void OtvCaliMinus100();
    void OtvCaliMinus10();
    void OtvCaliMinus1();
    void OtvEvaluatePpmMonitor(const QString &unused = QString());
    void OtvSetGetCaliValToggled(bool checked);
    // AUT recordings (mainwindow/ostravel/aut.cpp).
    void OtvParseAUT1(const QString &value);
    void OtvParseAUT2(const QString &value);

protected:
    // The rows of the page's set-up that belong to its firmware update, login and history,
    // AUT recordings, digital I/O frames and calibration files; called by InitOtvTab after
    // its own rows (mainwindow/ostravel/firmware.cpp and its neighbours).
    void connectOtvFirmware();
    void connectOtvLoginHistory();
    void connectOtvAutRecording();
    void connectOtvDigitalIo();
    void connectOtvCaliFiles();

    bool otvPageCurrent() const;
    void stopOtvPolling();
    void otvPollTick(int group);
    // The set-value widgets of S0 (channel 0) or S1 (channel 1) take input only once the
    // supply's nominal value has given their slider its range.
    void setOtvSetValueControlsEnabled(int channel, bool enabled);
    // Re-ranges slider 0 to 0..nominal (V) or slider 1 to 0..nominal (mA) without sending.
    void rangeOtvSlider(int channel, double nominal);
    void setOtvSliderValue(int channel, double value);
    void setOtvPercent(int channel, float fPercent);
    void sendOtvSetValue(int channel, double value);
    // Configuration rows: a line edit's text (trimmed or exactly as typed) or a spin box.
    void sendOtvText(const QString &format, const QLineEdit *edit, bool trimmed = false);
    void sendOtvNumber(const QString &format, const QSpinBox *spin);
    void sendOtvAddress(const QString &format, const QLineEdit *edit);
    void stepOtvCaliRegister(int step);
    void chooseOtvCaliRegister(bool checked, const QString &name);
    void showOtvLcd(QKLcdNumber *lcd, double number, double fixedFactor);
    void showOtvHout1(const QByteArray &raw);
    void showOtvLoginLevel(const QString &value);
    void showOtvLocalMode(bool local);
    void showOtvCaliRegisterAnswer(QLatin1String mnemonic, const QString &value, double number);
    void appendOstravelSettingBindings(QVector<SettingBinding> &bindings);
    void connectOtvPolling();
    void connectOtvSetValues();
    void connectOtvConfiguration();
    void connectOtvCalibration();
    void buildOtvAnswerRows();
    void addOtvMeasurementRows();
    void addOtvStatusRows();
    void addOtvConfigurationRows();

    std::array<int, 7> otvSteps{};      // poll group steps, by timer
    float otvCurrentFactor = 1000;      // amperes on the device, milliamperes on the page
    bool otvNetIpRequested = false;     // the next IP, MASK, GW answer goes to the network group
    bool otvNetMaskRequested = false;
    bool otvNetGatewayRequested = false;
    QString otvCaliRegister;            // the register chosen in the register editor
    int otvCaliRegisterFills = 0;       // its answers copied into the numeric field so far
    std::array<bool, 2> otvNominalKnown{}; // slider ranges set from the supply's nominal values
    std::array<double, 2> otvMonitorValues{}; // last M0 (V) and M1 (mA) answers
    const QRegExp *otvAnswerPattern = nullptr;
    QDoubleValidator *otvDoubleValidator = nullptr;
    QRegExpValidator *otvMacValidator = nullptr;
    using OtvAnswerRow = std::function<void(const QString &value, double number)>;
    QHash<QByteArray, OtvAnswerRow> otvAnswerRows;
    // --- end Ostravel tab ---

    // --- Ostravel tab: firmware update, login and history, AUT recordings, digital I/O
    // frames, calibration files (mainwindow/ostravel_{firmware,login,aut,digitalio,califiles}.cpp)
public slots:
    // Firmware update.
    void OtvSendJumpToBootloaderClicked();
    void OtvBootStartButtonClicked();
    void OtvFlashFirmware();
    void OtvPostFlashAction();
    void OtvBootDisconnect();
    QString OtvBootDecodeResult(int iResult);
    void OtvBootOpenFileButtonClicked();
    void OtvBootReopenFile(const QString &FileName);
    void OtvBootGetPacketNumber(int current, int total);
    void OtvBootloaderCommunication();
    // An upload with the transfer object's settings as they stand, without taking over the
    // port or reconnecting; the result arrives in otvBootLastResult when it ends.
    int OtvBootStartBootloader(const QString &fileName);
    int OtvBootStartBootloader();
    // Login, history and resets.
    void OtvSetLOGIN(uint uiLoginLevel);
    void OtvSetLOGIN0Clicked();
    void OtvSetLOGIN3Clicked();
    void OtvSetLOGIN4Clicked();
    void OtvReadHistoryClicked();
    void OtvDeleteHistoryClicked();
    void OtvFreeHistoryClicked();
    void OtvResetMicroCtrlClicked();
    void OtvResetToFactoryClicked();
    void OtvResetToInitialClicked();
    // AUT recordings.
    void OtvAutStartButtonClicked();
    void OtvAutStopButtonClicked();
    void OtvAutClearButtonClicked();
    void OtvAutSaveFileButtonClicked();
    // Digital I/O frames and hex sends.
    void OtvHIN0Changed();
    void OtvSendHIN0Clicked();
    void OtvHOUT1GetButtonClicked();
    void OtvHexAsciiSendButtonClicked();
    void OtvHexDataCntEditTextChanged(const QString &text);
    // Calibration files.
    void OtvSaveCaliIntoFileButtonClicked();
    void OtvCancelSaveCaliIntoFileButtonClicked();
    void OtvOnTimerReadCaliValues();
    void OtvOpenCaliFileButtonClicked();
    void OtvSaveCaliValInDeviceButtonClicked();
    void OtvCancelSaveCaliValInDeviceButtonClicked();
    void OtvOnTimerSendCaliValues();

protected:
    // Firmware update steps: the start shared by the boot page and the customer update page
    // (false when refused), taking over the link's serial port, the transfer's end.
    bool startOtvFirmwareUpdate();
    void takeOverOtvBootPort();
    void waitForOtvUsbPort(const QByteArray &serialNumber, int waitedMs);
    void startOtvBootTransfer(const QString &portName);
    void otvBootPortFailed();
    void otvBootTransferFinished(int result);
    int otvBootRunDirect();
    void showOtvBootResult(int result);
    void endOtvBootPhase(int result);
    bool otvFirmwareAvailable() const;
    QString otvFileInfoText(const QString &path) const;
    // Sends a command that carries a confirmation word; refuses while the word is unset.
    bool sendOtvConfirmedCommand(int kind);
    bool askOtvReset(const QString &text, const QString &informativeText);
    // Appends text as a new plain paragraph and shows the end of the view.
    void appendOtvPlainParagraph(QTextEdit *view, const QString &text);
    // Calibration files.
    void endOtvClistCapture(int outcome);
    void saveOtvClistCapture();
    void finishOtvClistCapture();
    void endOtvClistReplay();
    // The folder the capture's save dialog starts in.
    QString otvCaliFileRoot() const;

    YMODEM *bootTransfer = new YMODEM(nullptr, this);
    bool otvBootInProgress = false;     // from a start until the post-flash action
    int otvBootLastResult = 0;
    bool otvBootDirectRun = false;      // the running upload is one of OtvBootStartBootloader
    int otvBootBlockSize = 1024;
    unsigned otvBootStartByte = 2;      // STX
    bool otvBootAddressMode = false;
    int otvBootAddress = 0;
    // Waits of the update: the supply's restart into its bootloader, the post-flash action,
    // the converter's serial device coming back after a USB close (100 ms steps).
    int otvBootJumpDelayMs = 3000;
    int otvPostFlashDelayMs = 1000;
    int otvBootUsbPortWaitMs = 5000;
    // The serial device of a USB converter by its serial number; empty while there is none.
    std::function<QString(const QByteArray &)> otvUsbPortLookup;
    int otvAutStartedKind = 0;          // the AUT stream started last (1, 2), 0 none
    ClistCapture otvClistCapture;
    ClistReplay otvClistReplay;
    int otvCaliTickMs = 100;
    // --- end Ostravel tab: firmware update ... calibration files ---

    // --- RUV tab (mainwindow/ruv_*.cpp) ---
public slots:
    void ruv_initTab();
    void ruv_checkForChangeToRuvTab(int index);
    void ruv_onTimerSendRuvCommand();
    void ruv_onInterfaceConnected();
    void ruv_onInterfaceDisconnected();
    void ruv_onAccSourceSetVValueChanged(double value);
    void ruv_onColumnModulesHeaterSetIValueChanged(double value);
    void ruv_onColumnModulesExtractorSetVValueChanged(double value);
    void ruv_onColumnModulesSuppressorSetVValueChanged(double value);
    void ruv_onColSetVValueChanged(double value);
    void ruv_onCapSetVValueChanged(double value);
    void ruv_onAccSourceStatusHVOnCheckBoxToggled(bool checked);
    void ruv_onCalibrateButtonGroupIdToggled(int id, bool checked);
    void ruv_onSetCalibrationRegisterValue(int value);
    void ruv_onColumnModulesAdressSpinBoxValueChanged(int value);
    void ruv_onDeviceSeriesIndexChanged(int index);
    void ruv_onZolCustomCommandBoxRowSendCommand(QString command);

protected:
    // One parsed answer through the four routing stages.
    void ruv_delegateCommandToUI(int address, const QString &registerName, const QString &text,
                                 double value);
    bool ruv_checkNominalValues(const RuvCalibrationRecord &record) const;
    void ruv_openSetValueControl(ZolSetValueControl *control, bool known,
                                 const RuvCalibrationRecord &record);
    void ruv_resetCalibrationRecords();
    void ruv_showPpmValue(const RuvCalibrationRecord &record);

    int ruvPollInterval = 500; // ms between two poll ticks
    RuvPollSequence ruvPoll;   // the poll step and whether the first cycle has run
    RuvCalibrationRecords ruvCalibrationRecords;
    int ruvCurrentCalibrationRecord = 0; // index of the selected register's record

private:
    void ruv_connectWiring();
    void ruv_connectTab();
    void ruv_setUpPpmSlider();
    void ruv_assignCalibrateButtonIds();
    void ruv_closeSetValueControls();
    void ruv_makeLampsReadOnly();
    RuvPollConditions ruv_pollConditions() const;
    bool ruv_series140() const;
    int ruv_columnAddress() const;
    void ruv_sendSetValue(int address, const char *registerName, double value);
    // The answer stages.
    void ruv_routeStatus(int address, const QString &name, const QString &text, double value);
    void ruv_routeAddressTable(RuvAnswerDispatch::Table table, const QString &name,
                               const QString &text, double value);
    void ruv_applyNominal(int record, RuvCalibrationRecords::Nominal which, double value,
                          ZolSetValueControl *control);
    void ruv_showCalibrationAnswer(int address, const QString &name, double value);
    void ruv_zeroColumnModuleDisplays();
    QList<ZolSetValueControl *> ruv_setValueControls() const;
    // --- end RUV tab ---

    // --- Calibration tab: register editor, nominal values, pulses, manufacturer string,
    //     common values and their file, calibration lists, monitor dialog ---
public slots:
    void CSRegisterRadioButtonChanged(bool checked);
    void CaliPlus10000();
    void CaliPlus1000();
    void CaliPlus100();
    void CaliPlus10();
    void CaliPlus1();
    void CaliMinus10000();
    void CaliMinus1000();
    void CaliMinus100();
    void CaliMinus10();
    void CaliMinus1();
    void SetCalRegValue();
    void SetRedValueOfCaliRegister();
    void SetCalOddReg();
    void SetCs0tRegister();
    void SetCs1tRegister();
    void SetM0IntegrTime();
    void SetTaster10Function();
    void SetTaster11Function();
    void SetTaster20Function();
    void SetTaster21Function();
    void GetCFN();
    void SetCFN();
    void SetCalManAddress(int address);
    void SetCalmanAddrModeEnab(bool on);
    void ReadComCaliValuesFromZEMO();
    void RequestComCaliTimer();
    void WriteComCaliValuesIntoZEMO();
    void SetComCaliValuesTimer();
    void SaveComCaliValuesToFile();
    void ReadComCaliValuesFromFile();
    void ReadCaliValuesFromZEMO();
    void SaveCaliValuesToFile();
    void SetCaliFilePath();
    void RequestCaliValuesTimer();
    void CancelReadCaliValuesFromZEMO();
    void ReadCaliValuesFromFile();
    void WriteCaliValuesToZEMO();
    void WriteCaliFileToZEMOKTimer();
    void OnTimerCalManMonRequest();

protected:
    bool writeCaliFileLine(const QString &line);
    // The pacing counters of the calibration-list and common-values reads.
    CListPacer listPacer;
    CCalManMonitorDlg calManMonitorDlg;
    int calManMonRequestIndex = 0;
    // A pulse's query and reset follow its press after these times.
    int pulseQueryDelayMs = 100;
    int pulseOneResetMs = 500;
    int pulseZeroResetMs = 300;

private:
    void connectCalibrationEditing();
    void connectCalibrationTransfers();
    void stepCalRegister(int step);
    QString checkedCalRegister() const;
    void sendNominalValue(int channel);
    void sendPulse(QLineEdit *registerLine, bool one);
    QString pulseCommand(QLineEdit *registerLine, const QString &value) const;
    ManufacturerFields manufacturerFields() const;
    bool calibrationTransferRunning() const;
    bool refuseDuringCalibrationTransfer();
    void setTransferControlsEnabled(bool enabled);
    // The common values page holds what a complete read or a loaded *.ccv file put there.
    bool commonValuesComplete = false;
    QString commonValuesPrefix() const;
    void resetCommonValuesPage();
    void setCommonValue(const QString &name, const QString &value, bool flagIsNonZero);
    QString commonValue(const QString &name) const;
    bool confirmEmptyManufacturer();
    void endCommonValuesRead(bool timedOut);
    void endCommonValuesWrite();
    bool openCalibrationFile();
    void finishCalibrationFile();
    void startListRead(int firstAddress);
    bool nextListAddress();
    void endListRead(bool cancelled);
    void endFileWrite();
    QString nextFileWriteLine();
    // --- end calibration tab editing and transfers ---

    // --- Conf tab (mainwindow/conf_*.cpp) ---
public slots:
    void ConfCalmanStartCommunication(bool start);
    void ConfSetTimerIntervalClicked();
    void OnTimerUpdateLED();
    void OnTimerUpdateSetReg();
    void OnTimerUpdateTabCali();
    void OnTimerUpdateTabRegLedsL();
    void OnTimerUpdateTabRegLedsR();
    void OnTimerUpdateTabAutoRegsL();
    void OnTimerUpdateTabAutoRegsR();
    void OnTimerUpdateTabMonValuesL();
    void OnTimerUpdateTabMonValuesR();
    void ConfBitRegOffOnButtonClicked();
    void SetConfBitRegOnOff(unsigned uiRegNb, unsigned uiValue);
    void ConfSetRegButtonClicked();
    void ConfTabRegCaliGetButtonClicked();
    void ConfTabCaliRegisterChanged(bool checked);
    void ConfGetCaliRegisterClicked();
    void ConfSetCaliRegisterClicked();
    void ConfPlus10000_ButtonClicked();
    void ConfPlus1000_ButtonClicked();
    void ConfPlus100_ButtonClicked();
    void ConfPlus10_ButtonClicked();
    void ConfPlus1_ButtonClicked();
    void ConfMinus10000_ButtonClicked();
    void ConfMinus1000_ButtonClicked();
    void ConfMinus100_ButtonClicked();
    void ConfMinus10_ButtonClicked();
    void ConfMinus1_ButtonClicked();
    void ConfCaliRegPlusMinusValue(int newValue);
    void ConfTabSetRegLValueClicked();
    void ConfTabSetRegRValueClicked();
    void ConfTabSliderLValueChanged(double);
    void ConfTabSliderRValueChanged(double);
    void confSearchIniFileButtonClicked();
    void confLoadIniFileButtonClicked();
    void confSaveIniFileButtonClicked();
    void confDeleteIniFileButtonClicked();
    void confOpenIniFileButtonClicked();
    void confSearchLoadIniFileButtonClicked();

public:
    // Applies the register set in the file; false (after telling the user) when there is no
    // such file.
    bool confLoadIniFile(const QString &path);

protected:
    QList<QConfCalmanTab *> confPages;   // ConfWidgetTab0 ... ConfWidgetTab19
    QList<QKCheckBox *> confLedBoxes;    // ConfLED1CheckBox ... ConfLED15CheckBox of the tab
    QList<QLineEdit *> confSetRegEdits;  // ConfSetReg1Edit ... ConfSetReg10Edit
    QList<QLineEdit *> confGetRegEdits;  // ConfGetReg1Edit ... ConfGetReg10Edit
    QList<QLineEdit *> confBitRegEdits;  // ConfBitReg1Edit ... ConfBitReg10Edit
    unsigned confLedIndex = 0;
    unsigned confSetRegIndex = 0;
    unsigned confRegLedsLIndex = 0;
    unsigned confRegLedsRIndex = 0;
    unsigned confAutoRegsLIndex = 0;
    unsigned confAutoRegsRIndex = 0;
    unsigned confMonValuesLIndex = 0;
    unsigned confMonValuesRIndex = 0;
    // The chosen calibration register in its page's addressed form ("#5 cs0gp" or "cs0gp").
    QString confCaliRegister;
    // Answers of the chosen register copied into CongSetCalRegEdit since the last reset.
    int confCaliAnswerCount = 0;

private:
    void setUpConfTab();
    void fillConfLists();
    void connectConfTimers();
    void connectConfActions();
    void connectConfPages();
    void connectConfFiles();
    void confSend(const QString &command);
    QConfCalmanTab *confPageOf(QObject *widget) const;
    void pollConfPageRow(QTabWidget *side, int firstPage, unsigned &counter, int rowsPerPage,
                         QString (QConfCalmanTab::*query)(int) const);
    void pollConfMonitor(QTabWidget *side, int firstPage, unsigned &counter, bool rightSide);
    void confParseTabRows(const ConfAnswerLine &answer);
    void confParseCaliRegister(const ConfAnswerLine &answer);
    void confParsePages(const ConfAnswerLine &answer);
    QString confFolderItemPath();
    ConfRegisterSet confRegisterSet() const;
    void applyConfRegisterSet(const ConfRegisterSet &set);
    void emitConfCaliChoice();
    // --- end Conf tab ---
};

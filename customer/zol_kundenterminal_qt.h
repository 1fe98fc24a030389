#pragma once
// The customer edition's window: the full window is built first, then the customer form
// replaces its central widget, menu bar and status bar, and this class answers the window's
// virtual operations with its own. Each feature's methods live in their own source file
// (customer/<feature>.cpp); members and declarations are grouped by feature below.
#include "forms/kundenterminalform.h"
#include "link/interfacekind.h"
#include "mainwindow/zol_terminal_qt.h"

#include <QHash>
#include <QList>
#include <QProgressBar>
#include <QRegExp>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QTimer>

class QLCDNumber;
class QProgressDialog;
class QRadioButton;
class QWebEngineView;

class Zol_Kundenterminal_QT : public Zol_Terminal_QT
{
    Q_OBJECT

public:
    // folder holds "config.ini" and the manual; empty means the program's own folder.
    explicit Zol_Kundenterminal_QT(QWidget *parent = nullptr, const QString &folder = {});
    ~Zol_Kundenterminal_QT() override;

    // Window frame, status bar, title, about, help, close (zol_kundenterminal_qt.cpp,
    // window_frame.cpp).
public:
    void SetWindowTitle(const QString &suffix) override;
    void InitStatusBar() override;

public slots:
    void OnActionAbout() override;
    void OnActionHelp() override;
    void ShowCalManTab() override;
    void initInternExternModifications() override;
    // true while a PROFIBUS link is open: the Profibus page instead of Control and Timed.
    void toggleTabVisibility(bool profibusOpen);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void initGui();
    void makeDefaultLayout();
    void addCommandSets();
    void connectDeviceControls();
    void connectWindowFrame();
    // A file of the program's folder (or of the folder the constructor was given).
    QString programFile(const QString &name) const;

    // Connection page and link control (link_control.cpp), port lists (port_lists.cpp).
public slots:
    void Connect() override;
    void Disconnect() override;
    void SetConnectInfo(bool connected) override;
    void setConnectWidgetInterface() override;
    void CheckSumChanged(int index) override;
    bool ConnectToRS232() override;
    bool ConnectToUSB() override;
    bool ConnectToLAN() override;
    bool ConnectToProfibus() override;
    bool ConnectToIEEE488() override;
    void RefreshInterfaces() override;
    void InitUSB() override;
    void InitLAN() override;
    void InitRS232() override;
    void InitProfibus() override;
    void InitGPIB() override;
    // "Classic" (LF) or "Ostravel" (CR LF); any other text changes nothing.
    void saveTerminator(const QString &commandSet);
    void resetConnectionSettings();

public:
    void setBaudRateItems();

private:
    // What a connect step needs of the page, taken on the GUI thread before it runs.
    struct ConnectArguments
    {
        QString port; // serial port, USB entry or device address
        QString localAddress;
        int baudRate = 0;
        int dataBits = 0;
        int stopBitsIndex = 0;
        int parityIndex = 0;
        int handshakeIndex = 0;
        int hostPort = 0;
        int board = 0;
        int master = 0;
        int slave = 0;
        int baudIndex = 0;
        int primaryAddress = 0;
        int secondaryAddress = 0;
        QStringList gpibReport; // a failed GPIB connect's report, shown on the GUI thread
    };
    QList<QRadioButton *> interfaceButtons() const;
    // The first checked interface button in page order; None when none is.
    InterfaceKind chosenLink() const;
    bool takeConnectArguments(InterfaceKind link);
    void setConnectionPageState(bool connected);
    void closeLink();
    void connectConnectionPage();
    // --- Connect wait box and connection page set-up (link_control.cpp) ---
    // Runs the step on a pool worker behind the modal wait box; returns once it has ended.
    void runConnectStep(bool (Zol_Kundenterminal_QT::*step)());
    // The address and port validators of the LAN page.
    void initConnectionPage();
    // The wait box's look: fixed size, label, no close button, a bar without text.
    void setUpConnectWaitBox(QProgressDialog &box);
    // --- end connect wait box ---

    ConnectArguments connectArguments;

    // Settings page and "config.ini" (settings_page.cpp, config_ini.cpp).
public slots:
    void ReadSettings() override;
    void WriteSettings() override;
    void toggleChecksumMode();
    void toggleAdvancedSettings();

private:
    void enableAdvancedSettings(bool enabled);
    void connectSettingsPage();
    void reportSettingsWrite(bool written, const QString &path);

    bool settingsWriteFailed = false;

protected:
    Ui_Zol_Kundenterminal_QTClass form;
    bool addressMode = false;
    int deviceAddress = 0;
    bool classicCommandSet = true;
    double nominalVoltage = 0.0;
    double nominalCurrent = 0.0;
    QTimer commandTimer;
    int commandStep = 0;
    QRegExp responseRegExp;

    // --- Control page, send path and receive handler (control_panel.cpp, answer_display.cpp,
    // send_path.cpp, receive_handler.cpp) ---
public:
    using Zol_Terminal_QT::TransmitMsg;
    void TransmitMsg(const QString &text) override;
    // TransmitMsg with "#<address> " in front while address mode is on.
    virtual void TransmitMsgAddressed(const QString &text);
    void showReceivedData(char *buffer) override;
    void printErrorMessage(const QString &text) override;
    // Shows the link's last error in the message pane and the status bar, then disconnects.
    void setErrorStatus() override;
    // Put a set value into a column's slider, percentage and edit without sending anything.
    void updateVoltageControls(double value, double percent);
    void updateCurrentControls(double value, double percent);

public slots:
    void sendButtonClicked() override;
    void voltageSliderPercentageChanged(double percent);
    void voltageSliderValueChanged(double value);
    void currentSliderPercentageChanged(double percent);
    void currentSliderValueChanged(double value);
    void enableVSetControl(bool enabled);
    void enableISetControl(bool enabled);

private slots:
    void onStartDeviceCommunication();
    void onStopDeviceCommunication();
    void onCommandTimerTimeout();
    void onVoltageSetButton100Clicked();
    void onVoltageSetButton50Clicked();
    void onVoltageSetButton20Clicked();
    void onVoltageSetButton10Clicked();
    void onVoltageSetButton0Clicked();
    void onCurrentSetButton100Clicked();
    void onCurrentSetButton50Clicked();
    void onCurrentSetButton20Clicked();
    void onCurrentSetButton10Clicked();
    void onCurrentSetButton0Clicked();
    void onVoltageSliderChanged(double value);
    void onCurrentSliderChanged(double value);
    void onVoltageSpinBoxChanged(int percent);
    void onCurrentSpinBoxChanged(int percent);
    void setVoltageFromLineEdit();
    void setCurrentFromLineEdit();
    void onVoltageRampRateEditFinished();
    void onCurrentRampRateEditFinished();
    void onVoltageRampBehaviorChanged(int index);
    void onCurrentRampBehaviorChanged(int index);

protected:
    static constexpr int ReceiveBufferSize = 4096;
    // One received chunk: log, lines, list rows, checksum check and answer reading.
    void receiveChunk(const char *bytes, int size);
    void readControlAnswer(const QString &line);
    void decodeRegisterValue(int address, const QString &registerName, const QString &valueText,
                             double value);
    void processErrorCode(const QString &line);

private:
    // The widgets and the nominal value of the voltage (0) or current (1) column.
    struct SetColumn
    {
        ZolSlider *slider;
        QSpinBox *percentSpinBox;
        QLineEdit *setEdit;
        double nominal;
    };
    SetColumn setColumn(int channel) const;
    // The control page's state after construction, after a connect and after a disconnect.
    void initControlPage();
    void controlPageConnected();
    void controlPageDisconnected();
    void connectControlPage();
    void connectSendingEdit(QLineEdit *edit, void (Zol_Kundenterminal_QT::*send)());
    void updateSetControls(int channel, double value, double percent);
    void sendSetValue(int channel, double value);
    void presetClicked(int channel, int percent);
    void sliderReleased(int channel, double value);
    void percentChosen(int channel, int percent);
    void setValueEntered(int channel);
    void rampRateEntered(int channel, const QLineEdit *edit);
    void takeNominalValue(int channel, double value);
    void listTransmittedLines(const QString &command);
    void writeReceivedToLog(const char *bytes, int size);
    // An answer's value on its display, or kept for showDeferredValues while a notification's
    // reads are handled.
    void showValue(QLCDNumber *display, double value);
    void showDeferredValues();

    bool displaysDeferred = false;
    QHash<QLCDNumber *, double> deferredValues;
    // Up to reads chunks; true when the last one filled the buffer, so more is waiting.
    bool readChunks(char *buffer, int reads);
    // One read pass: up to 16 reads of 4096 bytes, a few milliseconds of work.
    void readReceivedData();
    static constexpr int maxReadsPerPass = 16;
    bool readPassQueued = false;
    // Per set-value and ramp-rate edit: the text it last sent or the window last put in.
    QHash<const QLineEdit *, QString> settledEditText;
    // --- end control page, send path and receive handler ---
    // --- Timed, Log, Bin, Profibus, Update and Contact pages, list context menus, status-row
    // toggle (timed_page.cpp, logging_page.cpp, binary_page.cpp, profibus_page.cpp,
    // contact_page.cpp, pages_setup.cpp, control_panel.cpp) ---
public:
    void toggleLogTimer(bool on);
    void ProcessProfibusInput(unsigned char *buffer) override;
    void loadProfibusSetValues() override;
    void updateProfibusInputText() override;

public slots:
    void TransmitMsgProfibus() override;
    void showContextMenuForWidgetTX(const QPoint &position) override;
    void showContextMenuForWidgetRX(const QPoint &position) override;
    void startTimedSendCommand();
    void stopTimedSendCommand();
    void sendTimerCommand();
    void searchFileToSend();
    void sendTimerTextLines();
    void sendTextLines();
    void searchLogFilePath();
    void incrementLogTime();
    void openLogFile();
    void stopLogging();
    void searchBinFileToSend();
    void sendBinFile();
    void SendBinaryTimer();
    void enableBinaryMode(bool on);
    void finishedLoading(bool ok);
    void zolLogoHyperlink();
    // Shows the "Classic" status row when classic is true, the "Ostravel" row otherwise.
    void toggleClassicOstravelControl(bool classic);
    // The update page's start: the jump into the bootloader, the upload 3000 ms later.
    void otvBootStartButtonClicked();

private:
    void initPages();
    void connectPages();
    void initContactPage();
    // The web view and its page load start when the Contact page is first opened: the web
    // engine's start would otherwise delay the window's first showing.
    void openContactPage(int index);
    void setTimedCommandIdle(bool idle);
    void setTextFileSenderIdle();
    // The count of a set value or ramp rate, fitted into its 16-bit field.
    int profibusFieldCount(double value, double nominal, const QString &name);

protected:
    QTimer timedCommandTimer;
    QTimer textLineTimer;
    TextLineFeeder textLines;
    QTimer logClockTimer;
    QTime logElapsedTime = QTime(0, 0, 0);
    BinaryBlockSender binaryBlocks;
    QWebEngineView *contactView = nullptr;
    QProgressBar pageLoadProgressBar;
    // Tests shorten these.
    int logClockInterval = 1000;
    int binaryBlockInterval = 100;
    // --- end Timed, Log, Bin, Profibus, Update and Contact pages ---

private:
    QString programFolder;
};

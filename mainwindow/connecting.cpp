// Connecting and disconnecting the link and reporting the outcome. Only the driver's
// blocking connect call runs on a pool worker; every widget is read before it starts and
// written after it has finished, on the GUI thread.
#include "mainwindow/zol_terminal_qt.h"

#include "link/interfacekind.h"
#include "link/linkmessages.h"
#include "mainwindow/maintab.h"
#include "mainwindow/connectprogressdialog.h"

#include <QFutureWatcher>
#include <QLabel>
#include <QStatusBar>
#include <QtConcurrent>

namespace {

// How long a failed-connect message stays in the status bar: 5000 ms, five seconds.
constexpr int statusMessageMs = 5000;

// Built once at start-up and compared with currentInterfaceName by plain string equality
// throughout this file.
const QString rs232Name = interfaceKindName(InterfaceKind::Rs232);
const QString usbName = interfaceKindName(InterfaceKind::Usb);
const QString lanName = interfaceKindName(InterfaceKind::Lan);
const QString profibusName = interfaceKindName(InterfaceKind::Profibus);
const QString gpibName = interfaceKindName(InterfaceKind::Ieee488);

} // namespace

// Drops any open link and picks the step for the chosen interface. It runs that step on a worker
// behind a modal busy box, then, on the GUI thread, sets widgets, signals and the status from
// whether the driver reports the link open.
void Zol_Terminal_QT::Connect()
{
    // A second request (a shortcut, the auto-connect shot) while one runs waits for nothing.
    if (connectInProgress)
        return;
    // Whatever link is open is closed first, so the new step starts from a closed driver even when
    // the same interface is chosen again.
    driver.Disconnect();
    profibusCheckTimer.stop(); // the tester's link is gone; its check must not judge this one
    // A PROFIBUS connect opens the debug pane before the step runs, so the pane is in view while
    // the busy box is up.
    if (currentInterfaceName == profibusName)
        showDebugPane();
    // A name that matches none of the five known interface names gives an empty step: nothing is
    // connected and the widgets stay as they are.
    const ConnectStep step = connectStep(currentInterfaceName);
    if (!step) {
        ui.dbgEdit->append(tr("<font color='red'>Please select a connection interface.</font>"));
        return;
    }
    // The box lives on this stack frame; runOnConnectWorker returns only after the step has
    // finished, so the box is not used after it is gone.
    ConnectProgressDialog box(tr("Connecting, please wait."), this);
    runOnConnectWorker(box, step);
    // A GPIB link is probed with an identification query right after the step; a driver error from
    // it is reported with descriptor 0 under the name of the connect call.
    if (currentInterfaceName == gpibName) {
        TransmitMsg(QStringLiteral("*IDN?"));
        if (driver.GetLastError() != 0)
            GpibError(0, QStringLiteral("ConnectToIEEE488"));
    }
    // Read once here so that the widget states, the tab states and the log line agree;
    // SetConnectInfo asks the driver again below.
    const bool open = driver.IsConnected();
    // Open link: the connect controls are off and the disconnect buttons on; a failed connect
    // leaves them the other way round.
    setConnectionWidgetsEnabled(!open);
    // The device tabs stay usable unless a PROFIBUS link is open: open on PROFIBUS gives false,
    // every other case true.
    setDeviceTabsEnabled(!open || currentInterfaceName != profibusName);
    ui.dbgEdit->append(open ? tr("<font color='green'>Connected.") : tr("<font color='red'>"));
    emit interfaceConnected();
    // Calibration communication starts here only when its page is the one shown at this moment.
    if (ui.TabWidget->currentIndex() == mainTabIndex(MainTab::Calibration))
        StartCalManCommunication();
    SetConnectInfo(driver.IsConnected());
}

// The first matching name picks its step; nothing else is consulted.
Zol_Terminal_QT::ConnectStep Zol_Terminal_QT::connectStep(const QString &interfaceName)
{
    if (interfaceName == rs232Name)
        return rs232Step();
    if (interfaceName == usbName)
        return usbStep();
    if (interfaceName == lanName)
        return lanStep();
    if (interfaceName == profibusName)
        return profibusStep();
    if (interfaceName == gpibName)
        return gpibStep();
    return {};
}

void Zol_Terminal_QT::runOnConnectWorker(QProgressDialog &box, const ConnectStep &step)
{
    // The watcher is local, so it must live until the future's finished signal; that is why this
    // method does not return before the future has finished.
    QFutureWatcher<bool> watcher;
    // finished resets the box, which ends its exec loop; the progress signals let a step that
    // reports a range turn the busy bar into a counted one.
    connect(&watcher, &QFutureWatcherBase::finished, &box, &QProgressDialog::reset);
    connect(&watcher, &QFutureWatcherBase::progressRangeChanged, &box,
            &QProgressDialog::setRange);
    connect(&watcher, &QFutureWatcherBase::progressValueChanged, &box,
            &QProgressDialog::setValue);
    // Set before the worker starts, so deferLinkMessage, Connect and Disconnect treat the link as
    // the worker's from the first moment.
    connectInProgress = true;
    // The step is copied into the lambda, so the worker holds its own callable whatever later
    // happens to the caller's reference.
    watcher.setFuture(QtConcurrent::run([step] { return step(); }));
    // The window's events, timers and the link's notifications go on meanwhile.
    while (!watcher.isFinished())
        box.exec();
    // Cleared before the replay, so deferLinkMessage holds nothing back while the held
    // notifications are handled.
    connectInProgress = false;
    replayDeferredLinkMessages();
}

// While the worker opens the link the GUI thread must not read it: a notification is
// answered at once (a transport that waits for it goes on) and handled after the connect.
bool Zol_Terminal_QT::deferLinkMessage(unsigned message, quintptr wParam, qintptr lParam)
{
    // Outside a connect, every message goes its normal way.
    if (!connectInProgress)
        return false;
    // Only the four link notifications and the driver's socket message are held; the socket
    // message number is asked from the driver on each call.
    const bool linkMessage = message == LinkNotification::Serial || message == LinkNotification::Usb
                             || message == LinkNotification::Gpib
                             || message == LinkNotification::ProfibusInput
                             || message == driver.GetSocketMessage();
    if (!linkMessage)
        return false;
    // A repeat with the same message and wParam is answered but not stored: two Serial
    // notifications with wParam 3 replay once, with the first one's lParam.
    for (const LinkMessage &held : deferredLinkMessages)
        if (held.message == message && held.wParam == wParam)
            return true;
    deferredLinkMessages.append({message, wParam, lParam});
    return true;
}

void Zol_Terminal_QT::replayDeferredLinkMessages()
{
    // The held list is taken out and left empty before any handler runs, so the loop works on its
    // own copy.
    const QList<LinkMessage> held = std::exchange(deferredLinkMessages, {});
    for (const LinkMessage &message : held)
        handleWindowMessage(message.message, message.wParam, message.lParam);
}

void Zol_Terminal_QT::showDebugPane()
{
    // Only a splitter with at least two panes is changed: its second pane is asked for 100 pixels.
    QList<int> sizes = ui.dbgSplitter->sizes();
    if (sizes.size() > 1)
        sizes[1] = 100;
    ui.dbgSplitter->setSizes(sizes);
    ui.dbgEdit->show();
}

// Enabled: the choice of interface and its settings can be changed and a connect started.
void Zol_Terminal_QT::setConnectionWidgetsEnabled(bool enabled)
{
    // Only the listed widgets are switched; the two disconnect buttons are always set the opposite
    // way.
    for (QWidget *widget : std::initializer_list<QWidget *>{
             ui.ConnectBarConnectButton, ui.connectionTabConnectButton,
             ui.ConnectBarRefreshButton, ui.connectionTabRefreshButton,
             ui.connectionTabRS232RadioButton, ui.connectionTabUSBRadioButton,
             ui.connectionTabLanRadioButton, ui.connectionTabKirnetRadioButton,
             ui.connectionTabIEEE488RadioButton, ui.ConnectBarConnectStackedWidget,
             ui.connectionTabStackedWidget, ui.ConnectBarInterfacesComboBox})
        widget->setEnabled(enabled);
    ui.ConnectBarDisconnectButton->setEnabled(!enabled);
    ui.connectionTabDisconnectButton->setEnabled(!enabled);
}

// The terminal and calibration pages cannot work over the PROFIBUS image link.
void Zol_Terminal_QT::setDeviceTabsEnabled(bool enabled)
{
    ui.TabWidget->setTabEnabled(mainTabIndex(MainTab::Terminal), enabled);
    ui.TabWidget->setTabEnabled(mainTabIndex(MainTab::Calibration), enabled);
}

void Zol_Terminal_QT::SetConnectInfo(bool connected)
{
    // Each setting is read from the connection bar when connectionBarActive is set, otherwise from
    // the connection tab.
    const bool bar = connectionBarActive;
    QString status;
    QString line;
    QString failure;
    if (currentInterfaceName == rs232Name) {
        auto text = [bar](QComboBox *barBox, QComboBox *tabBox) {
            return (bar ? barBox : tabBox)->currentText();
        };
        status = tr("  <font color='Green'>  connected:  %1 %2-%3-%4-%5  </font>")
                     .arg(text(ui.ConnectBarComPortComboBox, ui.connectionTabComPortComboBox),
                          text(ui.ConnectBarComBaudrateComboBox,
                               ui.connectionTabComBaudrateComboBox),
                          text(ui.ConnectBarComDataBitsComboBox,
                               ui.connectionTabComDataBitsComboBox),
                          text(ui.ConnectBarComStopBitsComboBox,
                               ui.connectionTabComStopBitsComboBox),
                          text(ui.ConnectBarComParityComboBox, ui.connectionTabComParityComboBox));
        line = tr("Connected to: (RS232).");
        failure = tr("  Connection error (RS232):  %1  ");
    } else if (currentInterfaceName == usbName) {
        // The device text also selects the note shown at the end of the status, so a converter
        // without a note shows nothing after the semicolon.
        const QString device = (bar ? ui.ConnectBarUsbPortComboBox
                                    : ui.connectionTabUsbPortComboBox)->currentText();
        const QString baud = (bar ? ui.ConnectBarUsbBaudtareComboBox
                                  : ui.connectionTabUSBBaudtareComboBox)->currentText();
        // The note comes from a file the user edits: "<" in it must stay text.
        status = tr("  <font color='Green'>  Connected to:  %1 %2 baud; %3  </font>")
                     .arg(device.toHtmlEscaped(), baud.toHtmlEscaped(),
                          returnMatchingDeviceString(device).toHtmlEscaped());
        line = tr("Connected to (USB).");
        failure = tr("  Connection error (USB):  %1  ");
    } else if (currentInterfaceName == lanName) {
        status = tr("  <font color='Green'>  Connected to:  %1 (port %2)  </font>")
                     .arg((bar ? ui.ConnectBarHostIPEdit : ui.connectionTabHostIPEdit)->text(),
                          (bar ? ui.ConnectBarHostPortEdit : ui.connectionTabHostPortEdit)
                              ->text());
        line = tr("Connected to (Ethernet).");
        failure = tr("  Connection error (Ethernet):  %1  ");
    } else if (currentInterfaceName == profibusName) {
        // These three bar controls are disabled in this branch whether the connect succeeded or
        // failed.
        for (QWidget *widget : std::initializer_list<QWidget *>{
                 ui.ConnectBarPBMasterAddrSpinBox, ui.ConnectBarPBSlaveAddrSpinBox,
                 ui.ConnectBarPBMasterBaudrateComboBox})
            widget->setEnabled(false);
        // Each arg fills the lowest remaining placeholder: board 1, master 2 and slave 5 read
        // "Board = 1 (Master = 2, Slave = 5 )".
        status = tr("  <font color='Green'>  Connected to Profibus Board = %1 (Master = %2, "
                    "Slave = %3 )  </font>")
                     .arg((bar ? ui.ConnectBarPBBoardNmbSpinBox
                               : ui.connectionTabPBBoardNmbSpinBox)->value())
                     .arg((bar ? ui.ConnectBarPBMasterAddrSpinBox
                               : ui.connectionTabPBMasterAddrSpinBox)->value())
                     .arg((bar ? ui.ConnectBarPBSlaveAddrSpinBox
                               : ui.connectionTabPBSlaveAddrSpinBox)->value());
        line = tr("Connected to Profibus.");
        failure = tr("  Connection error (Profibus):  %1  ");
    } else if (currentInterfaceName == gpibName) {
        // PAD 5 and SAD 0 give "GPIB0::5::0::INSTR".
        status = tr("  <font color='Green'>  Connected to:  GPIB0::%1::%2::INSTR </font>")
                     .arg((bar ? ui.ConnectBarPADSpinBox : ui.connectionTabPADSpinBox)->value())
                     .arg((bar ? ui.ConnectBarSADSpinBox : ui.connectionTabSADSpinBox)->value());
        line = tr("Connected to (IEEE488).");
        failure = tr("  Connection error (IEEE488):  %1  ");
    } else {
        // An unknown interface leaves line empty, so of everything below only the data-rate label
        // is touched.
        printErrorMessage(QStringLiteral("Error SetConnectInfo"));
    }
    if (!line.isEmpty()) {
        if (connected) {
            if (connectionStatusLabel)
                connectionStatusLabel->setText(status);
            if (connectionIconLabel)
                connectionIconLabel->setText(
                    tr("<img src=':/images/images/icon_connect16.png'>"));
            ui.dbgEdit->append(line);
        } else {
            // On failure the driver's last error number fills the failure text for five seconds,
            // e.g. error 7 on LAN shows "Connection error (Ethernet): 7". The error's text goes to
            // the debug pane.
            const int error = driver.GetLastError();
            statusBar()->showMessage(failure.arg(error), statusMessageMs);
            ui.dbgEdit->append(CZolTerminalDriver::ErrorText(error));
            if (currentInterfaceName == profibusName)
                reportProfibusStartFailure();
        }
    }
    // Shown in every case, also after a failed connect or for an unknown interface.
    if (dataRateLabel)
        dataRateLabel->show();
}

// Closes the link, tells listeners, and resets the receive detection and the status labels. The
// widget resets that follow apply only to the full form.
void Zol_Terminal_QT::Disconnect()
{
    // The worker owns the link until its connect has finished.
    if (connectInProgress)
        return;
    driver.Disconnect();
    emit interfaceDisconnected();
    receiveCutter.resetDetection();
    if (connectionStatusLabel)
        connectionStatusLabel->setText(tr("  <font color='Red'>Disconnected.</font>  "));
    if (connectionIconLabel)
        connectionIconLabel->setText(
            QStringLiteral("<img src=':/images/images/icon_disconnect16.png'>"));
    if (dataRateLabel)
        dataRateLabel->hide();
    // The address indicator is reset for every edition, before the full-form check below.
    resetProfibusAddressIndicator();
    // An edition with a form of its own has no full-form widgets left to reset.
    if (!fullForm)
        return;
    ui.dbgEdit->append(tr("<font color='red'>Disconnected.</font>"));
    // A close that failed leaves the link open: keep the way to try again.
    if (!driver.IsConnected())
        setConnectionWidgetsEnabled(true);
    for (QWidget *widget : std::initializer_list<QWidget *>{
             ui.ConnectBarConnectStackedWidget, ui.connectionTabStackedWidget,
             ui.ConnectBarInterfacesComboBox, ui.ConnectBarPBMasterAddrSpinBox,
             ui.ConnectBarPBSlaveAddrSpinBox, ui.ConnectBarPBMasterBaudrateComboBox,
             ui.connectionTabPBMasterAddrSpinBox, ui.connectionTabPBSlaveAddrSpinBox,
             ui.connectionTabPBMasterBaudrateComboBox})
        widget->setEnabled(true);
    // The terminal and calibration tabs are enabled again, lifting the PROFIBUS lock that Connect
    // sets.
    setDeviceTabsEnabled(true);
}

// A write failed: stop everything that keeps sending, say why, and close the link.
void Zol_Terminal_QT::setErrorStatus()
{
    // The text-file timer is stopped outright; the periodic and stress-test sends are ended
    // through their own toggles, which are called only while their timer runs.
    textFileTimer.stop();
    if (periodTimer.isActive())
        ToggleTimer();
    if (stressTestTimer.isActive())
        StartStressTestClicked();
    if (fullForm && ui.activCalmanCheckBox->isChecked())
        ui.activCalmanCheckBox->setChecked(false);
    const QString text = CZolTerminalDriver::ErrorText(driver.GetLastError());
    if (fullForm)
        ui.dbgEdit->append(text);
    const QString paragraph
        = tr("<p style='color:white;background-color:red;font-size:12px'><b>  %1</b></p>")
              .arg(text);
    // The same error again neither changes the label nor restarts its time.
    if (statusLabel2 && !statusLabel2->text().contains(paragraph)) {
        // The label is cleared after statusLabelClearMs by a single-shot timer; each new error
        // text starts another one.
        statusLabel2->setText(paragraph);
        QTimer::singleShot(statusLabelClearMs, this, &Zol_Terminal_QT::ClearStatusLabel2);
    }
    // Disconnect returns at once while a connect runs, so a write error during one leaves the link
    // to the worker.
    Disconnect();
}

void Zol_Terminal_QT::GpibError(int descriptor, const QString &functionName)
{
    // Each line of the driver's report is printed as an error message of its own.
    for (const QString &line : driver.GpibErrorReport(descriptor, functionName))
        printErrorMessage(line);
}

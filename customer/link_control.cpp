// The connection page's behaviour: the chosen link opened on a pool thread behind a modal
// dialog, the outcome in the status bar and message pane, closing, the command set with its
// terminator, the checksum switch, the default connection settings and the baud-rate lists.
#include "customer/zol_kundenterminal_qt.h"

#include "link/checksum.h"
#include "link/cprofibusmfc.h"
#include "link/interfacekind.h"
#include "widgets/dialogs.h"

#include <QHostAddress>
#include <QLabel>
#include <QProgressDialog>

namespace {

// The status texts write the interface's name without blanks ("IEEE488").
QString statusName(InterfaceKind kind)
{
    // Removes every blank in the name, not only blanks at its ends.
    return interfaceKindName(kind).remove(QLatin1Char(' '));
}
const char *const disconnectIcon = "<img src=':/images/images/icon_disconnect16.png'>";
// How long the status bar keeps a connection error, in milliseconds.
const int connectErrorMessageMs = 5000;

} // namespace

void Zol_Kundenterminal_QT::initConnectionPage()
{
    // The host field and the local address box share this one validator object.
    QValidator *address = newAddressValidator();
    form.hostIPEdit->setValidator(address);
    form.localIPComboBox->setValidator(address);
    form.hostPortEdit->setValidator(newPortValidator());
}

QList<QRadioButton *> Zol_Kundenterminal_QT::interfaceButtons() const
{
    // The order follows InterfaceKind. chosenLink turns a button's index into its kind, and
    // Connect indexes its step table the same way, so these lists must stay in the same order.
    return {form.rs232Button, form.usbButton, form.lanButton, form.profibusButton,
            form.ieee488Button};
}

InterfaceKind Zol_Kundenterminal_QT::chosenLink() const
{
    const QList<QRadioButton *> buttons = interfaceButtons();
    // The first checked button wins, and with no button checked the result is None.
    for (int link = 0; link < buttons.size(); ++link)
        if (buttons[link]->isChecked())
            return InterfaceKind(link);
    return InterfaceKind::None;
}

void Zol_Kundenterminal_QT::setConnectWidgetInterface()
{
    // RS232 has no row here. When none of these buttons is checked, the fallback below shows page
    // 0 and names RS232.
    const struct
    {
        QRadioButton *button;
        InterfaceKind kind; // also the page of the stack
    } rows[] = {{form.usbButton, InterfaceKind::Usb},
                {form.lanButton, InterfaceKind::Lan},
                {form.profibusButton, InterfaceKind::Profibus},
                {form.ieee488Button, InterfaceKind::Ieee488}};
    for (const auto &row : rows) {
        if (row.button->isChecked()) {
            // The stack's page index is the kind's integer value, so the pages must be ordered
            // like InterfaceKind.
            form.connectStackedWidget->setCurrentIndex(int(row.kind));
            currentInterfaceName = interfaceKindName(row.kind);
            return;
        }
    }
    form.connectStackedWidget->setCurrentIndex(0);
    currentInterfaceName = interfaceKindName(InterfaceKind::Rs232);
}

// Every widget is read here, on the GUI thread; the connect step on the pool thread only
// sees these values.
bool Zol_Kundenterminal_QT::takeConnectArguments(InterfaceKind link)
{
    ConnectArguments &a = connectArguments;
    // The reset comes first, so no value and no GPIB report from an earlier connect carries over
    // into this one.
    a = ConnectArguments();
    switch (link) {
    case InterfaceKind::Rs232:
        a.port = form.ComPortComboBox->currentText();
        // toInt gives 0 for text that is not a number, and that 0 goes to the driver unchanged.
        a.baudRate = form.ComBaudrateComboBox->currentText().toInt();
        a.dataBits = form.ComDataBitsComboBox->currentText().toInt();
        // Stop bits, parity and handshake travel as combo indexes, so their meaning depends on the
        // order of the boxes' items.
        a.stopBitsIndex = form.ComStopBitsComboBox->currentIndex();
        a.parityIndex = form.ComParityComboBox->currentIndex();
        a.handshakeIndex = form.ComFlowCtrlComboBox->currentIndex();
        return true;
    case InterfaceKind::Usb:
        a.port = form.UsbPortComboBox->currentText();
        a.baudRate = form.UsbBaudrateComboBox->currentText().toInt();
        return true;
    case InterfaceKind::Lan: {
        // The field takes what "config.ini" holds unchecked; a port beyond 16 bits would wrap
        // to another one.
        bool isNumber = false;
        a.hostPort = form.hostPortEdit->text().toInt(&isNumber);
        // Example: "2101" passes. "0", "70000" and "abc" are refused with a message, and no
        // connect is started.
        if (!isNumber || a.hostPort < 1 || a.hostPort > 65535) {
            form.dbgEdit->append(
                tr("<font color='red'>Host port \"%1\" is not valid: enter a number from 1 to "
                   "65535.</font>")
                    .arg(form.hostPortEdit->text().toHtmlEscaped()));
            return false;
        }
        QHostAddress host;
        // The host text is parsed and the parsed form written back, so the field and the status
        // text show the same address. Text that does not parse becomes empty.
        host.setAddress(form.hostIPEdit->text());
        form.hostIPEdit->setText(host.toString());
        // For LAN the host address travels in the port field of the arguments.
        a.port = form.hostIPEdit->text();
        a.localAddress = form.localIPComboBox->currentText();
        form.dbgEdit->append(tr("Connecting to LAN..."));
        form.dbgEdit->append(tr("Host IP: ") + a.port);
        form.dbgEdit->append(tr("Local IP: ") + a.localAddress);
        form.dbgEdit->append(tr("Host PORT: ") + QString::number(a.hostPort));
        return true;
    }
    case InterfaceKind::Profibus:
        a.board = form.PBBoardNmbSpinBox->value();
        a.master = form.PBMasterAddrSpinBox->value();
        a.slave = form.PBSlaveAddrSpinBox->value();
        a.baudIndex = form.PBMasterBaudrateComboBox->currentIndex();
        return true;
    case InterfaceKind::Ieee488:
        a.primaryAddress = form.padSpinBox->value();
        a.secondaryAddress = form.allSAD_Button->isChecked()  ? -1
                             : form.noSAD_Button->isChecked() ? 0
                                                            : form.sadSpinBox->value();
        return true;
    // None and any other kind return false, so Connect stops before running a step.
    default:
        return false;
    }
}

bool Zol_Kundenterminal_QT::ConnectToRS232()
{
    const ConnectArguments &a = connectArguments;
    driver.SetWindowHandle(this);
    return driver.ConnectRS232(a.port, a.baudRate, a.dataBits, a.stopBitsIndex, a.parityIndex,
                               a.handshakeIndex);
}

bool Zol_Kundenterminal_QT::ConnectToUSB()
{
    driver.SetWindowHandle(this);
    return driver.ConnectUSB(connectArguments.port, connectArguments.baudRate);
}

bool Zol_Kundenterminal_QT::ConnectToLAN()
{
    const ConnectArguments &a = connectArguments;
    driver.SetWindowHandle(this);
    return driver.ConnectLAN(a.port, a.localAddress, a.hostPort, 0);
}

bool Zol_Kundenterminal_QT::ConnectToProfibus()
{
    const ConnectArguments &a = connectArguments;
    driver.SetWindowHandle(this);
    return driver.ConnectProfibus(a.board, a.master, a.slave, a.baudIndex);
}

// A GPIB error counts as failure whatever the driver returned; its report is kept for the
// GUI thread to show.
bool Zol_Kundenterminal_QT::ConnectToIEEE488()
{
    ConnectArguments &a = connectArguments;
    driver.SetWindowHandle(this);
    const bool connected = driver.ConnectIEEE488(0, a.primaryAddress, a.secondaryAddress);
    // The driver's last error decides, not its return value. Only with error 0 does the driver's
    // result stand.
    if (driver.GetLastError() == 0)
        return connected;
    // This runs on the pool thread, so the report is only stored here. Connect appends it to the
    // message pane once the step has ended.
    a.gpibReport = driver.GpibErrorReport(0, QStringLiteral("ConnectToIEEE488"));
    return false;
}

void Zol_Kundenterminal_QT::Connect()
{
    // A second request (a shortcut) while one runs waits for nothing.
    if (connectInProgress)
        return;
    // A connect while polling (Ctrl+W on an open link) must not leave the poll running
    // against the link being replaced, nor its buttons showing it running.
    onStopDeviceCommunication();
    // Closing any open link first means every connect starts from a closed driver, even when the
    // new connect then fails.
    driver.Disconnect();
    controlPageConnected();

    const InterfaceKind link = chosenLink();
    if (link == InterfaceKind::None) {
        form.dbgEdit->append(tr("<font color='red'>No Interface selected.</font>"));
        return;
    }
    if (!takeConnectArguments(link))
        return;
    // The table is indexed by InterfaceKind's value, RS232 first, the same order as
    // interfaceButtons. takeConnectArguments returned true only for these five kinds, so the index
    // is in range.
    bool (Zol_Kundenterminal_QT::*const steps[])() = {
        &Zol_Kundenterminal_QT::ConnectToRS232, &Zol_Kundenterminal_QT::ConnectToUSB,
        &Zol_Kundenterminal_QT::ConnectToLAN, &Zol_Kundenterminal_QT::ConnectToProfibus,
        &Zol_Kundenterminal_QT::ConnectToIEEE488};
    // Returns only after the step has ended on the pool thread.
    runConnectStep(steps[int(link)]);

    // A report line that already carries a font tag is shown as it is, and any other line is
    // wrapped in red.
    for (const QString &line : qAsConst(connectArguments.gpibReport))
        form.dbgEdit->append(line.startsWith(QLatin1String("<font"))
                               ? line
                               : QStringLiteral("<font color='red'>%1</font>").arg(line));
    // The driver's own state decides the page state, not the step's return value.
    const bool connected = driver.IsConnected();
    setConnectionPageState(connected);
    form.dbgEdit->append(connected ? QStringLiteral("<font color='green'>Connected")
                                 : QStringLiteral("<font color='red'>"));
    SetConnectInfo(driver.IsConnected());
}

// The wait box has Cancel and reacts to Escape, but a running step cannot be stopped: the
// box comes back until the step has ended, so nothing reaches the window before its outcome
// is known. The driver's flag, not the step's result, says whether the link is open.
void Zol_Kundenterminal_QT::runConnectStep(bool (Zol_Kundenterminal_QT::*step)())
{
    // The box lives on this stack frame and is gone once the step has finished.
    QProgressDialog box(this);
    setUpConnectWaitBox(box);
    // The lambda calls the member step on this window from the worker. The steps shown read only
    // connectArguments and the driver.
    runOnConnectWorker(box, [this, step] { return (this->*step)(); });
}

void Zol_Kundenterminal_QT::setUpConnectWaitBox(QProgressDialog &box)
{
    box.setFixedSize(210, 100);
    box.setLabelText(tr("Connecting...\nPlease wait."));
    // Without a close button, the title bar offers no way to dismiss the box.
    box.setWindowFlags(box.windowFlags() & ~Qt::WindowCloseButtonHint);
    auto *bar = new QProgressBar(&box);
    bar->setTextVisible(false);
    // setBar hands ownership of the bar to the box.
    box.setBar(bar);
}

void Zol_Kundenterminal_QT::setConnectionPageState(bool connected)
{
    // While a link is open, the interface choice and its settings are locked, and of these
    // controls only Disconnect stays enabled.
    form.connectButton->setEnabled(!connected);
    form.disconnectButton->setEnabled(connected);
    form.refreshButton->setEnabled(!connected);
    form.connectStackedWidget->setEnabled(!connected);
    for (QRadioButton *button : interfaceButtons())
        button->setEnabled(!connected);
}

void Zol_Kundenterminal_QT::SetConnectInfo(bool connected)
{
    const InterfaceKind link = chosenLink();
    // Nothing is reported while no interface button is checked.
    if (link == InterfaceKind::None)
        return;
    if (connected) {
        QString status;
        switch (link) {
        case InterfaceKind::Rs232:
            // Example: COM3, 115200, 8, 1 and None give "connected:  COM3 115200-8-1-None".
            status = tr("  <font color='Green'>  connected:  %1 %2-%3-%4-%5  </font>")
                         .arg(form.ComPortComboBox->currentText(),
                              form.ComBaudrateComboBox->currentText(),
                              form.ComDataBitsComboBox->currentText(),
                              form.ComStopBitsComboBox->currentText(),
                              form.ComParityComboBox->currentText());
            break;
        case InterfaceKind::Usb:
            status = tr("  <font color='Green'>  Connected to:  %1 %2 baud  </font>")
                         .arg(form.UsbPortComboBox->currentText(),
                              form.UsbBaudrateComboBox->currentText());
            break;
        case InterfaceKind::Lan:
            status = tr("  <font color='Green'>  Connected to:  %1 (port %2)  </font>")
                         .arg(form.hostIPEdit->text(), form.hostPortEdit->text());
            break;
        case InterfaceKind::Profibus:
            status = tr("  <font color='Green'>  Connected to Profibus Board = %1 (Master = %2, "
                        "Slave = %3 )  </font>")
                         .arg(form.PBBoardNmbSpinBox->value())
                         .arg(form.PBMasterAddrSpinBox->value())
                         .arg(form.PBSlaveAddrSpinBox->value());
            break;
        // The default case covers IEEE488, the only kind left after None is returned above.
        default:
            status = tr("  <font color='Green'>  Connected to:  GPIB0::%1::%2::INSTR </font>")
                         .arg(form.padSpinBox->value())
                         .arg(form.sadSpinBox->value());
            break;
        }
        // Each status label may be null and is written only when it exists.
        if (connectionStatusLabel)
            connectionStatusLabel->setText(status);
        if (connectionIconLabel)
            connectionIconLabel->setText(QStringLiteral("<img src=':/images/images/icon_connect16.png'>"));
        form.dbgEdit->append(link == InterfaceKind::Rs232
                               ? tr("Connected to: (RS232).")
                               : tr("Connected to (%1).").arg(statusName(link)));
    } else {
        const int error = driver.GetLastError();
        // The error number goes to the status bar. Its text goes to the message pane, escaped so
        // driver text cannot add markup.
        form.statusBar->showMessage(tr("  Connection error (%1):  %2  ")
                                      .arg(statusName(link))
                                      .arg(error),
                                  connectErrorMessageMs);
        form.dbgEdit->append(CZolTerminalDriver::ErrorText(error).trimmed().toHtmlEscaped());
        // A missing PROFIBUS board gets an extra message that names the board number.
        if (link == InterfaceKind::Profibus && CProfibusMFC::IsNoBoardError(error))
            printErrorMessage(tr("No PROFIBUS board was found (board %1): the link is not open.")
                                  .arg(form.PBBoardNmbSpinBox->value()));
    }
    // The Profibus tab shows only while a link is open and the interface last set by
    // setConnectWidgetInterface is Profibus.
    toggleTabVisibility(driver.IsConnected() && currentInterfaceName == interfaceKindName(InterfaceKind::Profibus));
}

void Zol_Kundenterminal_QT::Disconnect()
{
    // The worker owns the link until its connect has finished.
    if (connectInProgress)
        return;
    closeLink();
}

// What the Disconnect button and closing the window share.
void Zol_Kundenterminal_QT::closeLink()
{
    // The control page is told before the driver closes the link.
    controlPageDisconnected();
    driver.Disconnect();
    if (connectionStatusLabel)
        connectionStatusLabel->setText(tr("  <font color='Red'>Disconnected</font>  "));
    if (connectionIconLabel)
        connectionIconLabel->setText(QLatin1String(disconnectIcon));
    form.dbgEdit->append(tr("<font color='red'>Disconnected</font>"));
    setConnectionPageState(false);
    toggleTabVisibility(false);
}

void Zol_Kundenterminal_QT::saveTerminator(const QString &commandSet)
{
    // Any text other than these two names leaves the terminator and the command set unchanged.
    if (commandSet == QLatin1String("Ostravel")) {
        SaveTerminator(0);
        toggleClassicOstravelControl(false);
        classicCommandSet = false;
    } else if (commandSet == QLatin1String("Classic")) {
        SaveTerminator(2);
        toggleClassicOstravelControl(true);
        classicCommandSet = true;
    }
}

// The argument is not used: the settings page's box says which checksum the receive
// handler checks.
void Zol_Kundenterminal_QT::CheckSumChanged(int)
{
    // With the box checked a two-byte checksum is checked, and unchecked turns checking off.
    receiveCutter.setChecksumType(form.settings_checksumModeCHKBox->isChecked()
                                      ? Checksum::TwoByte
                                      : Checksum::None);
}

void Zol_Kundenterminal_QT::resetConnectionSettings()
{
    // Refused while a link is open, so the shown settings keep matching the open link.
    if (driver.IsConnected()) {
        showInformation(this, QString(), tr("Please disconnect before restoring connection settings."));
        return;
    }
    // The defaults are set by index, so they depend on the items' order. For example, index 5 of
    // the rate list from setBaudRateItems is 115200.
    form.ComDataBitsComboBox->setCurrentIndex(3);
    form.ComParityComboBox->setCurrentIndex(0);
    form.ComStopBitsComboBox->setCurrentIndex(0);
    form.ComFlowCtrlComboBox->setCurrentIndex(0);
    form.ComBaudrateComboBox->setCurrentIndex(5);
    form.UsbBaudrateComboBox->setCurrentIndex(5);
    form.hostPortEdit->setText(QStringLiteral("2101"));
    const QString done = tr("Connection settings have been restored to their default values.");
    showInformation(this, QString(), done);
    form.dbgEdit->append(QStringLiteral("<font color='black'>%1</font>").arg(done));
}

void Zol_Kundenterminal_QT::setBaudRateItems()
{
    // The same list fills both boxes.
    const QStringList rates{QStringLiteral("2400"),   QStringLiteral("4800"),
                            QStringLiteral("9600"),   QStringLiteral("19200"),
                            QStringLiteral("38400"),  QStringLiteral("115200"),
                            QStringLiteral("230400"), QStringLiteral("460800"),
                            QStringLiteral("625000")};
    for (QComboBox *box : {form.ComBaudrateComboBox, form.UsbBaudrateComboBox}) {
        // Clearing first means a second call leaves no duplicate rates.
        box->clear();
        box->addItems(rates);
        // Index 5 selects 115200, the same value resetConnectionSettings restores.
        box->setCurrentIndex(5);
    }
}

// Interface discovery and the connection widgets: the port scans that fill the lists shared
// by the connection bar and the Connection tab, keeping the two sets in step, the switch
// between them, the device kind, the connection shortcuts and the data-rate label.
#include "mainwindow/zol_terminal_qt.h"

#include "link/interfacekind.h"
#include "link/localaddresses.h"
#include "link/portscan.h"

#include <QHostInfo>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QStringListModel>

#include <algorithm>

namespace {

// The dots are not escaped, so any character separates the four numbers.
const char *const ipPattern
    = "(([0-1]?[0-9]?[0-9])|(2[0-4][0-9])|(25[0-5])).(([0-1]?[0-9]?[0-9])|(2[0-4][0-9])|(25[0-5]))."
      "(([0-1]?[0-9]?[0-9])|(2[0-4][0-9])|(25[0-5])).(([0-1]?[0-9]?[0-9])|(2[0-4][0-9])|(25[0-5]))";
// One to four digits: ports up to 9999.
const char *const portPattern = "[0-9]\\d{0,3}";

// Interface names in the order of the stacked pages (and of the tab's radio buttons).
const QStringList interfacePages = {
    interfaceKindName(InterfaceKind::Rs232), interfaceKindName(InterfaceKind::Usb),
    interfaceKindName(InterfaceKind::Lan), interfaceKindName(InterfaceKind::Profibus),
    interfaceKindName(InterfaceKind::Ieee488)};

void appendRow(QStringListModel *model, const QString &text)
{
    const int row = model->rowCount();
    model->insertRows(row, 1);
    model->setData(model->index(row), text);
}

} // namespace

void Zol_Terminal_QT::InitConnectionTab()
{
    QValidator *ipValidator = newAddressValidator();
    ui.connectionTabHostIPEdit->setValidator(ipValidator);
    ui.connectionTabLocalIPComboBox->setValidator(ipValidator);
    ui.ConnectBarHostIPEdit->setValidator(ipValidator);
    ui.ConnectBarLocalIPComboBox->setValidator(ipValidator);
    QValidator *portValidator = newPortValidator();
    for (QLineEdit *edit : {ui.connectionTabLocalPortEdit, ui.connectionTabHostPortEdit,
                            ui.ConnectBarLocalPortEdit, ui.ConnectBarHostPortEdit})
        edit->setValidator(portValidator);
    interfaceChoice = ui.ConnectBarInterfacesComboBox;
    enableConnectionBar(false);
    // The form leaves the bar on one interface and its pages on another; start from the
    // interface the bar shows, so what both sets show is what a connect uses.
    setConnectWidgetInterface(ui.ConnectBarInterfacesComboBox->currentText());
}

QValidator *Zol_Terminal_QT::newAddressValidator()
{
    return new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(ipPattern)),
                                           this);
}

QValidator *Zol_Terminal_QT::newPortValidator()
{
    return new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(portPattern)),
                                           this);
}

// The connection bar replaces the Connection tab, or the tab comes back as the first page.
void Zol_Terminal_QT::enableConnectionBar(bool enable)
{
    if (enable) {
        if (connectionBarActive)
            return;
        // The flag changes first: removing the tab reports the shifted index, and the pages
        // that follow the current tab read it with the flag.
        connectionBarActive = true;
        ui.TabWidget->removeTab(ui.TabWidget->indexOf(ui.connectionTab));
        ui.ConnectBarFrame->show();
        return;
    }
    connectionBarActive = false;
    ui.ConnectBarFrame->hide();
    ui.TabWidget->setTabEnabled(0, true);
    if (ui.TabWidget->indexOf(ui.connectionTab) < 0)
        ui.TabWidget->insertTab(0, ui.connectionTab, tr("Connection"));
}

void Zol_Terminal_QT::initShortcuts()
{
    const struct
    {
        const char *keys;
        void (Zol_Terminal_QT::*action)();
    } rows[] = {
        {"Ctrl+W", &Zol_Terminal_QT::Connect},
        {"Ctrl+Q", &Zol_Terminal_QT::Disconnect},
        {"Ctrl+R", &Zol_Terminal_QT::RefreshInterfaces},
        {"Ctrl+S", &Zol_Terminal_QT::SelectNextInterface},
        {"Ctrl+A", &Zol_Terminal_QT::SelectPrevInterface},
    };
    for (const auto &row : rows) {
        auto *shortcut = new QShortcut(QKeySequence(QLatin1String(row.keys)), this);
        // Through the member pointer, so the edition's own operation runs.
        const auto action = row.action;
        connect(shortcut, &QShortcut::activated, this, [this, action] { (this->*action)(); });
    }
}

void Zol_Terminal_QT::SelectNextInterface()
{
    if (!interfaceChoice || driver.IsConnected())
        return;
    interfaceChoice->setCurrentIndex(
        std::min(interfaceChoice->currentIndex() + 1, interfaceChoice->count() - 1));
}

void Zol_Terminal_QT::SelectPrevInterface()
{
    if (!interfaceChoice || driver.IsConnected())
        return;
    interfaceChoice->setCurrentIndex(std::max(interfaceChoice->currentIndex() - 1, 0));
}

void Zol_Terminal_QT::RefreshInterfaces()
{
    InitDialog();
}

void Zol_Terminal_QT::InitDialog()
{
    scanInterfaces({ui.ConnectBarLocalIPComboBox, ui.connectionTabLocalIPComboBox,
                    ui.ConnectBarUsbPortComboBox, ui.connectionTabUsbPortComboBox,
                    ui.ConnectBarComPortComboBox, ui.connectionTabComPortComboBox,
                    ui.ConnectBarGpibPadComboBox, ui.connectionTabGpibPadComboBox});
    for (QPushButton *button : {ui.ConnectBarConnectButton, ui.connectionTabConnectButton})
        button->setEnabled(true);
    for (QPushButton *button : {ui.ConnectBarDisconnectButton, ui.connectionTabDisconnectButton})
        button->setEnabled(false);
}

// The port lists are emptied and each interface kind scanned afresh.
void Zol_Terminal_QT::scanInterfaces(std::initializer_list<QComboBox *> portLists)
{
    for (QComboBox *box : portLists)
        box->clear();
    InitLAN();
    InitRS232();
    InitUSB();
    InitGPIB();
    InitProfibus();
}

void Zol_Terminal_QT::InitLAN()
{
    if (QHostInfo::localHostName().isEmpty()) {
        ui.dbgEdit->append(tr("<font color='Red'>gethostname() reports error.</font>"));
        return;
    }
    const QStringList addresses = LocalAddresses::ipv4();
    if (addresses.isEmpty()) {
        ui.dbgEdit->append(tr("<font color='Red'>gethostbyname() reports error.</font>"));
        return;
    }
    for (const QString &address : addresses) {
        appendRow(localIpModel, address);
        ui.dbgEdit->append(tr("<font color='Blue'>Local IP adres found:  %1  </font>").arg(address));
    }
    ui.ConnectBarLocalIPComboBox->setCurrentIndex(0);
    ui.connectionTabLocalIPComboBox->setCurrentIndex(0);
}

void Zol_Terminal_QT::InitRS232()
{
    for (const QString &port : PortScan::serialPorts()) {
        appendRow(comPortModel, port);
        ui.dbgEdit->append(tr("<font color='Blue'>COM port found:  %1  </font>").arg(port));
    }
    ui.ConnectBarComPortComboBox->setCurrentIndex(0);
    ui.connectionTabComPortComboBox->setCurrentIndex(0);
}

void Zol_Terminal_QT::InitUSB()
{
    ui.ConnectBarUsbPortComboBox->clear();
    ui.connectionTabUsbPortComboBox->clear();
    const QStringList devices = PortScan::usbConverters();
    for (const QString &device : devices) {
        appendRow(usbPortModel, device);
        ui.dbgEdit->append(tr("<font color='Blue'>USB port found:  %1  </font>").arg(device));
    }
    if (devices.isEmpty())
        return;
    ui.ConnectBarUsbPortComboBox->setCurrentIndex(0);
    ui.connectionTabUsbPortComboBox->setCurrentIndex(0);
}

// The PROFIBUS settings are plain spin boxes: nothing to scan.
void Zol_Terminal_QT::InitProfibus() {}

// Lists every listener on board 0 with its primary and secondary address and takes the
// first one's addresses into the address fields.
void Zol_Terminal_QT::InitGPIB()
{
    const GpibScan scan = PortScan::gpibListeners();
    if (scan.outcome == GpibScan::NoBus)
        return;
    ui.dbgEdit->append(tr("Finding all instruments on the bus..."));
    if (scan.outcome == GpibScan::SearchFailed) {
        ui.dbgEdit->append(tr("Unable to issue FindLstn call"));
        return;
    }
    ui.dbgEdit->append(tr("Number of instruments found = %1").arg(scan.listeners.size()));
    ui.ConnectBarGpibPadComboBox->clear();
    ui.connectionTabGpibPadComboBox->clear();
    for (int i = 0; i < scan.listeners.size(); ++i) {
        const GpibListener &found = scan.listeners[i];
        ui.dbgEdit->append(found.secondaryAddress
                               ? tr("The instrument at Result[%1]: PAD = %2 SAD = %3")
                                     .arg(i)
                                     .arg(found.primaryAddress)
                                     .arg(found.secondaryAddress)
                               : tr("The instrument at Result[%1]: PAD = %2 SAD = NONE")
                                     .arg(i)
                                     .arg(found.primaryAddress));
        appendRow(gpibModel, found.resourceName());
        ui.dbgEdit->append(tr("<font color='Blue'>GPIB port found:  %1  </font>")
                               .arg(found.resourceName()));
    }
    if (scan.listeners.isEmpty())
        return;
    ui.ConnectBarGpibPadComboBox->setCurrentIndex(0);
    ui.connectionTabGpibPadComboBox->setCurrentIndex(0);
    const int pad = scan.listeners.first().primaryAddress;
    const int sad = scan.listeners.first().secondaryAddress;
    for (QSpinBox *box : {ui.ConnectBarPADSpinBox, ui.connectionTabPADSpinBox})
        box->setValue(pad);
    for (QSpinBox *box : {ui.ConnectBarSADSpinBox, ui.connectionTabSADSpinBox}) {
        box->setValue(sad);
        box->setEnabled(sad != 0);
    }
    ui.ConnectBarEnabSAD_Button->setChecked(sad != 0);
    ui.connectionTabEnabSAD_Button->setChecked(sad != 0);
    ui.ConnectBarNoSAD_Button->setChecked(sad == 0);
    ui.connectionTabNoSAD_Button->setChecked(sad == 0);
    ui.ConnectBarAllSAD_Button->setChecked(false);
    ui.connectionTabAllSAD_Button->setChecked(false);
}

void Zol_Terminal_QT::setConnectWidgetInterface(const QString &interfaceName)
{
    const int page = interfacePages.indexOf(interfaceName);
    if (page < 0) {
        printErrorMessage(QStringLiteral("Cannot set Interface: ") + interfaceName);
        return;
    }
    QRadioButton *const radios[] = {ui.connectionTabRS232RadioButton,
                                    ui.connectionTabUSBRadioButton,
                                    ui.connectionTabLanRadioButton,
                                    ui.connectionTabKirnetRadioButton,
                                    ui.connectionTabIEEE488RadioButton};
    radios[page]->setChecked(true);
    ui.connectionTabStackedWidget->setCurrentIndex(page);
    ui.ConnectBarConnectStackedWidget->setCurrentIndex(page);
    ui.ConnectBarInterfacesComboBox->setCurrentText(interfaceName);
    currentInterfaceName = interfaceName;
}

void Zol_Terminal_QT::setConnectWidgetInterface()
{
    setCurrentInterfaceText();
    setConnectWidgetInterface(currentInterfaceName);
}

void Zol_Terminal_QT::setCurrentInterfaceText()
{
    const QRadioButton *const radios[] = {ui.connectionTabRS232RadioButton,
                                          ui.connectionTabUSBRadioButton,
                                          ui.connectionTabLanRadioButton,
                                          ui.connectionTabKirnetRadioButton,
                                          ui.connectionTabIEEE488RadioButton};
    currentInterfaceName.clear();
    for (int page = 0; page < interfacePages.size(); ++page) {
        if (radios[page]->isChecked()) {
            currentInterfaceName = interfacePages[page];
            return;
        }
    }
}

// The device kind fixes the terminator (standard LF, product line CR+LF) or leaves it to the
// receive path's detection ("Auto").
void Zol_Terminal_QT::SaveDevice(int index)
{
    switch (index) {
    case 1:
        ui.terminatorComboBox->setCurrentIndex(2);
        ui.terminatorComboBox->setEnabled(true);
        receiveCutter.setTerminatorFixed(true);
        break;
    case 2:
        ui.terminatorComboBox->setCurrentIndex(0);
        receiveCutter.setTerminatorFixed(true);
        break;
    default:
        ui.terminatorComboBox->setCurrentIndex(0);
        ui.terminatorComboBox->setEnabled(false);
        receiveCutter.setTerminatorFixed(false);
        receiveCutter.resetDetection();
        break;
    }
}

void Zol_Terminal_QT::SaveFontTxRxList(const QFont &font)
{
    ui.listViewTransmit->setFont(font);
    ui.listViewReceive->setFont(font);
}

// Any cell of a row sends the row's command, the text in its last column: the counter or
// the time of day is no command for the supply.
void Zol_Terminal_QT::DoubleClickTransmitList(const QModelIndex &index)
{
    const int textColumn = index.model() ? index.model()->columnCount(index.parent()) - 1 : 0;
    TransmitMsg(index.siblingAtColumn(textColumn).data(Qt::DisplayRole).toString());
}

// Bits counted since the last update; called once a second, so a rate per second.
void Zol_Terminal_QT::printDatarate()
{
    double value = dataRateByteCount * 8;
    QString unit = QStringLiteral("bps");
    if (value > 1024) {
        value /= 1024;
        unit = QStringLiteral("kbps");
    }
    if (dataRateLabel)
        dataRateLabel->setText(QStringLiteral("<font color='green'>Datarate: %1 %2</font>")
                                   .arg(QString::number(value, 'f', 0), unit));
    dataRateByteCount = 0;
}

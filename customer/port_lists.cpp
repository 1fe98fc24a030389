// The connection page's port lists: local addresses, serial ports, USB converters and the
// first GPIB listener, each found entry also named in the message pane. The scan itself is
// the link's; this page shows what it found.
#include "customer/zol_kundenterminal_qt.h"

#include "link/localaddresses.h"
#include "link/portscan.h"

#include <QHostInfo>
#include <QStringListModel>

namespace {

void appendTo(QStringListModel *model, const QString &entry)
{
    QStringList entries = model->stringList();
    entries << entry;
    model->setStringList(entries);
}

} // namespace

void Zol_Kundenterminal_QT::RefreshInterfaces()
{
    scanInterfaces({ui.localIPComboBox, ui.UsbPortComboBox, ui.gpibPadComboBox, ui.ComPortComboBox});
    // Ctrl+R also runs on an open link, which the rescan leaves open.
    ui.connectButton->setEnabled(!driver.IsConnected());
    ui.disconnectButton->setEnabled(driver.IsConnected());
}

// The interfaces' IPv4 addresses, loopback last: the host name may resolve to a loopback
// address only, which no supply on the network can reach.
void Zol_Kundenterminal_QT::InitLAN()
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
        appendTo(localIpModel, address);
        ui.dbgEdit->append(tr("<font color='Blue'>Local IP adress:  %1  </font>").arg(address));
    }
    if (ui.localIPComboBox->count() > 0)
        ui.localIPComboBox->setCurrentIndex(0);
}

// Serial devices in ascending name and number order (ttyS2 before ttyS10).
void Zol_Kundenterminal_QT::InitRS232()
{
    for (const QString &name : PortScan::serialPorts()) {
        appendTo(comPortModel, name);
        ui.dbgEdit->append(tr("<font color='Blue'>COM port found:  %1  </font>").arg(name));
        ui.ComPortComboBox->setCurrentIndex(0);
    }
}

// "description (serial)": the driver opens the converter by the serial number in brackets.
void Zol_Kundenterminal_QT::InitUSB()
{
    ui.UsbPortComboBox->clear();
    for (const QString &entry : PortScan::usbConverters()) {
        appendTo(usbPortModel, entry);
        ui.dbgEdit->append(tr("<font color='Blue'>USB port found:  %1  </font>").arg(entry.toHtmlEscaped()));
    }
    if (ui.UsbPortComboBox->count() > 0)
        ui.UsbPortComboBox->setCurrentIndex(0);
}

// Only the first listener on board 0 is offered, with its addresses on the page.
void Zol_Kundenterminal_QT::InitGPIB()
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
    ui.gpibPadComboBox->clear();
    if (scan.listeners.isEmpty())
        return;
    const GpibListener &first = scan.listeners.first();
    ui.dbgEdit->append(first.secondaryAddress == 0
                           ? tr("The instrument at Result[%1]: PAD = %2 SAD = NONE").arg(0).arg(first.primaryAddress)
                           : tr("The instrument at Result[%1]: PAD = %2 SAD = %3")
                                 .arg(0).arg(first.primaryAddress).arg(first.secondaryAddress));
    appendTo(gpibModel, first.resourceName());
    ui.dbgEdit->append(tr("<font color='Blue'>GPIB port found:  %1  </font>").arg(first.resourceName()));
    ui.gpibPadComboBox->setCurrentIndex(0);
    const bool noSecondary = first.secondaryAddress == 0;
    ui.padSpinBox->setValue(first.primaryAddress);
    ui.sadSpinBox->setValue(first.secondaryAddress);
    ui.noSAD_Button->setChecked(noSecondary);
    ui.enabSAD_Button->setChecked(!noSecondary);
    ui.allSAD_Button->setChecked(false);
    ui.sadSpinBox->setEnabled(!noSecondary);
}

// The PROFIBUS page has no list: the board is given by number.
void Zol_Kundenterminal_QT::InitProfibus() {}

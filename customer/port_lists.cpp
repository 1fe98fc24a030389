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
    scanInterfaces(
        {form.localIPComboBox, form.UsbPortComboBox, form.gpibPadComboBox, form.ComPortComboBox});
    // Ctrl+R also runs on an open link, which the rescan leaves open.
    form.connectButton->setEnabled(!driver.IsConnected());
    form.disconnectButton->setEnabled(driver.IsConnected());
}

// The interfaces' IPv4 addresses, loopback last: the host name may resolve to a loopback
// address only, which no supply on the network can reach.
void Zol_Kundenterminal_QT::InitLAN()
{
    if (QHostInfo::localHostName().isEmpty()) {
        form.dbgEdit->append(tr("<font color='Red'>gethostname() reports error.</font>"));
        return;
    }
    const QStringList addresses = LocalAddresses::ipv4();
    if (addresses.isEmpty()) {
        form.dbgEdit->append(tr("<font color='Red'>gethostbyname() reports error.</font>"));
        return;
    }
    for (const QString &address : addresses) {
        appendTo(localIpModel, address);
        form.dbgEdit->append(tr("<font color='Blue'>Local IP adress:  %1  </font>").arg(address));
    }
    if (form.localIPComboBox->count() > 0)
        form.localIPComboBox->setCurrentIndex(0);
}

// Serial devices in ascending name and number order (ttyS2 before ttyS10).
void Zol_Kundenterminal_QT::InitRS232()
{
    for (const QString &name : PortScan::serialPorts()) {
        appendTo(comPortModel, name);
        form.dbgEdit->append(tr("<font color='Blue'>COM port found:  %1  </font>").arg(name));
        form.ComPortComboBox->setCurrentIndex(0);
    }
}

// "description (serial)": the driver opens the converter by the serial number in brackets.
void Zol_Kundenterminal_QT::InitUSB()
{
    form.UsbPortComboBox->clear();
    for (const QString &entry : PortScan::usbConverters()) {
        appendTo(usbPortModel, entry);
        form.dbgEdit->append(
            tr("<font color='Blue'>USB port found:  %1  </font>").arg(entry.toHtmlEscaped()));
    }
    if (form.UsbPortComboBox->count() > 0)
        form.UsbPortComboBox->setCurrentIndex(0);
}

// Only the first listener on board 0 is offered, with its addresses on the page.
void Zol_Kundenterminal_QT::InitGPIB()
{
    const GpibScan scan = PortScan::gpibListeners();
    if (scan.outcome == GpibScan::NoBus)
        return;
    form.dbgEdit->append(tr("Finding all instruments on the bus..."));
    if (scan.outcome == GpibScan::SearchFailed) {
        form.dbgEdit->append(tr("Unable to issue FindLstn call"));
        return;
    }
    form.dbgEdit->append(tr("Number of instruments found = %1").arg(scan.listeners.size()));
    form.gpibPadComboBox->clear();
    if (scan.listeners.isEmpty())
        return;
    const GpibListener &first = scan.listeners.first();
    form.dbgEdit->append(first.secondaryAddress == 0
                           ? tr("The instrument at Result[%1]: PAD = %2 SAD = NONE").arg(0).arg(first.primaryAddress)
                           : tr("The instrument at Result[%1]: PAD = %2 SAD = %3")
                                 .arg(0).arg(first.primaryAddress).arg(first.secondaryAddress));
    appendTo(gpibModel, first.resourceName());
    form.dbgEdit->append(
        tr("<font color='Blue'>GPIB port found:  %1  </font>").arg(first.resourceName()));
    form.gpibPadComboBox->setCurrentIndex(0);
    const bool noSecondary = first.secondaryAddress == 0;
    form.padSpinBox->setValue(first.primaryAddress);
    form.sadSpinBox->setValue(first.secondaryAddress);
    form.noSAD_Button->setChecked(noSecondary);
    form.enabSAD_Button->setChecked(!noSecondary);
    form.allSAD_Button->setChecked(false);
    form.sadSpinBox->setEnabled(!noSecondary);
}

// The PROFIBUS page has no list: the board is given by number.
void Zol_Kundenterminal_QT::InitProfibus() {}

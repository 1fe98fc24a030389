// The connection page's port lists: local addresses, serial ports, USB converters and the
// first GPIB listener, each found entry also named in the message pane.
#include "customer/zol_kundenterminal_qt.h"

#include "mainwindow/localaddresses.h"
#include "platform/ftdiapi.h"
#include "platform/gpiblibrary.h"

#include <QCollator>
#include <QHostInfo>
#include <QSerialPortInfo>
#include <QStringListModel>

using platform::FtdiApi;
using platform::GpibLibrary;

namespace {

const int gpibErrorBit = 0x8000;
const unsigned short gpibEndOfList = 0xFFFF;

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
    QStringList names;
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts())
        names << port.portName();
    QCollator numeric;
    numeric.setNumericMode(true);
    std::sort(names.begin(), names.end(), numeric);
    for (const QString &name : qAsConst(names)) {
        appendTo(comPortModel, name);
        ui.dbgEdit->append(tr("<font color='Blue'>COM port found:  %1  </font>").arg(name));
        ui.ComPortComboBox->setCurrentIndex(0);
    }
}

// "description (serial)": the driver opens the converter by the serial number in brackets.
void Zol_Kundenterminal_QT::InitUSB()
{
    ui.UsbPortComboBox->clear();
    FtdiApi &api = platform::ftdiApi();
    quint32 count = 0;
    if (!api.isAvailable() || api.createDeviceInfoList(count) != platform::FtOk)
        return;
    std::vector<platform::FtDeviceNode> nodes;
    if (count > 0 && api.getDeviceInfoList(nodes) == platform::FtOk) {
        for (const platform::FtDeviceNode &node : nodes) {
            const QString entry = QStringLiteral("%1 (%2)").arg(QString::fromLatin1(node.description),
                                                                QString::fromLatin1(node.serialNumber));
            appendTo(usbPortModel, entry);
            ui.dbgEdit->append(tr("<font color='Blue'>USB port found:  %1  </font>").arg(entry.toHtmlEscaped()));
        }
    }
    if (ui.UsbPortComboBox->count() > 0)
        ui.UsbPortComboBox->setCurrentIndex(0);
}

// Only the first listener on board 0 is offered, with its addresses on the page.
void Zol_Kundenterminal_QT::InitGPIB()
{
    GpibLibrary::sendIfc(0);
    if (GpibLibrary::status() & gpibErrorBit) {
        GpibLibrary::ibonl(0, 0);
        return;
    }
    unsigned short addresses[31];
    for (int pad = 1; pad <= 30; ++pad)
        addresses[pad - 1] = static_cast<unsigned short>(pad);
    addresses[30] = gpibEndOfList;
    unsigned short results[31] = {};
    ui.dbgEdit->append(tr("Finding all instruments on the bus..."));
    GpibLibrary::findLstn(0, addresses, results, 31);
    if (GpibLibrary::status() & gpibErrorBit) {
        ui.dbgEdit->append(tr("Unable to issue FindLstn call"));
        GpibLibrary::ibonl(0, 0);
        return;
    }
    const long found = GpibLibrary::count();
    ui.dbgEdit->append(tr("Number of instruments found = %1").arg(found));
    ui.gpibPadComboBox->clear();
    int secondary = 0;
    if (found > 0) {
        const int primary = results[0] & 0xFF;
        secondary = results[0] >> 8;
        const QString entry = QStringLiteral("GPIB0::%1::%2::INSTR").arg(primary).arg(secondary);
        ui.dbgEdit->append(secondary == 0
                               ? tr("The instrument at Result[%1]: PAD = %2 SAD = NONE").arg(0).arg(primary)
                               : tr("The instrument at Result[%1]: PAD = %2 SAD = %3")
                                     .arg(0).arg(primary).arg(secondary));
        appendTo(gpibModel, entry);
        ui.dbgEdit->append(tr("<font color='Blue'>GPIB port found:  %1  </font>").arg(entry));
    }
    GpibLibrary::ibonl(0, 0);
    if (ui.gpibPadComboBox->count() == 0) {
        ui.gpibPadComboBox->clear();
        return;
    }
    ui.gpibPadComboBox->setCurrentIndex(0);
    const QStringList parts = ui.gpibPadComboBox->itemText(0).split(QStringLiteral("::"));
    ui.padSpinBox->setValue(parts.value(1).toInt());
    const bool noSecondary = secondary == 0;
    ui.sadSpinBox->setValue(noSecondary ? 0 : parts.value(2).toInt());
    ui.noSAD_Button->setChecked(noSecondary);
    ui.enabSAD_Button->setChecked(!noSecondary);
    ui.allSAD_Button->setChecked(false);
    ui.sadSpinBox->setEnabled(!noSecondary);
}

// The PROFIBUS page has no list: the board is given by number.
void Zol_Kundenterminal_QT::InitProfibus() {}

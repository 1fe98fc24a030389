// The connect step of each interface: its values are read from the widget set in use (the
// connection bar or the Connection tab) on the GUI thread, and the step that is returned
// makes only the driver call, so it may run on a worker.
#include "mainwindow/zol_terminal_qt.h"

#include <QHostAddress>

namespace {

// The last PROFIBUS entry, "45450", is the link's baud index 11.
constexpr int profibusEntry45450 = 10;
constexpr int profibusBaud45450 = 11;
// Board 0 goes into every IEEE 488 connect; no widget chooses it.
constexpr int gpibBoard = 0;

// Both widgets are named in each call, but only the chosen one is read.
template <typename Widget> Widget *inUse(bool bar, Widget *barWidget, Widget *tabWidget)
{
    return bar ? barWidget : tabWidget;
}

} // namespace

// Builds the step and runs it at once on the calling thread, so reading the widgets and making the
// driver call happen together.
bool Zol_Terminal_QT::ConnectToRS232()
{
    return rs232Step()();
}

bool Zol_Terminal_QT::ConnectToUSB()
{
    return usbStep()();
}

bool Zol_Terminal_QT::ConnectToLAN()
{
    return lanStep()();
}

bool Zol_Terminal_QT::ConnectToProfibus()
{
    return profibusStep()();
}

bool Zol_Terminal_QT::ConnectToIEEE488()
{
    return gpibStep()();
}

Zol_Terminal_QT::ConnectStep Zol_Terminal_QT::rs232Step()
{
    const bool bar = connectionBarActive;
    // Baud rate and data bits are parsed from the combo text, where text that is not a number
    // gives 0; stop bits, parity and handshake go to the driver as combo indices, so their meaning
    // rests on the order of the combo entries.
    const QString port
        = inUse(bar, ui.ConnectBarComPortComboBox, ui.connectionTabComPortComboBox)->currentText();
    const int baudRate
        = inUse(bar, ui.ConnectBarComBaudrateComboBox, ui.connectionTabComBaudrateComboBox)
              ->currentText()
              .toInt();
    const int dataBits
        = inUse(bar, ui.ConnectBarComDataBitsComboBox, ui.connectionTabComDataBitsComboBox)
              ->currentText()
              .toInt();
    const int stopBits
        = inUse(bar, ui.ConnectBarComStopBitsComboBox, ui.connectionTabComStopBitsComboBox)
              ->currentIndex();
    const int parity
        = inUse(bar, ui.ConnectBarComParityComboBox, ui.connectionTabComParityComboBox)
              ->currentIndex();
    const int handshake
        = inUse(bar, ui.ConnectBarComFlowCtrlComboBox, ui.connectionTabComFlowCtrlComboBox)
              ->currentIndex();
    // Set on the GUI thread, before the step that may run on a worker is returned.
    driver.SetWindowHandle(this);
    // The values are captured by copy and the window by this, so the window must outlive the step.
    return [this, port, baudRate, dataBits, stopBits, parity, handshake] {
        return driver.ConnectRS232(port, baudRate, dataBits, stopBits, parity, handshake);
    };
}

Zol_Terminal_QT::ConnectStep Zol_Terminal_QT::usbStep()
{
    const bool bar = connectionBarActive;
    const QString device
        = inUse(bar, ui.ConnectBarUsbPortComboBox, ui.connectionTabUsbPortComboBox)->currentText();
    const int baudRate
        = inUse(bar, ui.ConnectBarUsbBaudtareComboBox, ui.connectionTabUSBBaudtareComboBox)
              ->currentText()
              .toInt();
    driver.SetWindowHandle(this);
    return [this, device, baudRate] { return driver.ConnectUSB(device, baudRate); };
}

// The host is taken as an address and written back in its canonical form; a text that is
// no address becomes empty, and the connect then fails.
Zol_Terminal_QT::ConnectStep Zol_Terminal_QT::lanStep()
{
    const bool bar = connectionBarActive;
    QLineEdit *hostEdit = inUse(bar, ui.ConnectBarHostIPEdit, ui.connectionTabHostIPEdit);
    const QHostAddress address(hostEdit->text());
    hostEdit->setText(address.isNull() ? QString() : address.toString());
    // Read back from the edit after the rewrite, so the driver gets the canonical form or an empty
    // text.
    const QString host = hostEdit->text();
    const QString local
        = inUse(bar, ui.ConnectBarLocalIPComboBox, ui.connectionTabLocalIPComboBox)->currentText();
    // Ports are parsed with toInt; a port text that is not a number gives 0.
    const int hostPort
        = inUse(bar, ui.ConnectBarHostPortEdit, ui.connectionTabHostPortEdit)->text().toInt();
    const int localPort
        = inUse(bar, ui.ConnectBarLocalPortEdit, ui.connectionTabLocalPortEdit)->text().toInt();
    // These log lines are written on the GUI thread, before the step runs and whether or not it is
    // ever run.
    ui.dbgEdit->append(tr("Connecting to LAN..."));
    ui.dbgEdit->append(QStringLiteral("Host IP: ") + host);
    ui.dbgEdit->append(QStringLiteral("Local IP: ") + local);
    ui.dbgEdit->append(QStringLiteral("Host PORT: ") + QString::number(hostPort));
    ui.dbgEdit->append(QStringLiteral("Local PORT: ") + QString::number(localPort));
    driver.SetWindowHandle(this);
    return [this, host, local, hostPort, localPort] {
        return driver.ConnectLAN(host, local, hostPort, localPort);
    };
}

Zol_Terminal_QT::ConnectStep Zol_Terminal_QT::profibusStep()
{
    const bool bar = connectionBarActive;
    const int board
        = inUse(bar, ui.ConnectBarPBBoardNmbSpinBox, ui.connectionTabPBBoardNmbSpinBox)->value();
    const int master
        = inUse(bar, ui.ConnectBarPBMasterAddrSpinBox, ui.connectionTabPBMasterAddrSpinBox)
              ->value();
    const int slave
        = inUse(bar, ui.ConnectBarPBSlaveAddrSpinBox, ui.connectionTabPBSlaveAddrSpinBox)->value();
    const int entry = inUse(bar, ui.ConnectBarPBMasterBaudrateComboBox,
                            ui.connectionTabPBMasterBaudrateComboBox)
                          ->currentIndex();
    // Every entry except the last passes its combo index as the baud index: entry 3 gives 3, while
    // entry 10 gives 11.
    const int baudIndex = entry == profibusEntry45450 ? profibusBaud45450 : entry;
    // Called on the GUI thread with the slave address before the step is built; it is not undone
    // if the connect later fails.
    prepareProfibusTesterConnect(slave);
    driver.SetWindowHandle(this);
    return [this, board, master, slave, baudIndex] {
        return driver.ConnectProfibus(board, master, slave, baudIndex);
    };
}

// Secondary address: -1 for all, 0 for none, else the spin box.
Zol_Terminal_QT::ConnectStep Zol_Terminal_QT::gpibStep()
{
    const bool bar = connectionBarActive;
    const int primary = inUse(bar, ui.ConnectBarPADSpinBox, ui.connectionTabPADSpinBox)->value();
    int secondary = inUse(bar, ui.ConnectBarSADSpinBox, ui.connectionTabSADSpinBox)->value();
    // "All" is checked first, so with both buttons checked the secondary address is -1.
    if (inUse(bar, ui.ConnectBarAllSAD_Button, ui.connectionTabAllSAD_Button)->isChecked())
        secondary = -1;
    else if (inUse(bar, ui.ConnectBarNoSAD_Button, ui.connectionTabNoSAD_Button)->isChecked())
        secondary = 0;
    driver.SetWindowHandle(this);
    return [this, primary, secondary] {
        return driver.ConnectIEEE488(gpibBoard, primary, secondary);
    };
}

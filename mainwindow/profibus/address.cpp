// The PROFIBUS tester's slave address, its connect and disconnect, the blinking address
// indicator and the connection check after a tester connect.
#include "mainwindow/zol_terminal_qt.h"

#include "devicetabs/profibusslaveaddress.h"
#include "link/cprofibusmfc.h"

#include <QStatusBar>

void Zol_Terminal_QT::BerechneSlaveAddrPB(int)
{
    const int sixteens = ui.adrSlave16PBSpinBox->value();
    const int ones = ui.adrSlave1PBSpinBox->value();
    const int address = ProfibusSlaveAddress::fromDigits(sixteens, ones);
    const ProfibusSlaveAddress::Digits digits = ProfibusSlaveAddress::digitsOf(address);
    // Each corrected digit comes back here once and finds the same address.
    if (digits.ones != (ones & 0x0F) || digits.sixteens != (sixteens & 0x0F)) {
        ui.adrSlave1PBSpinBox->setValue(digits.ones);
        ui.adrSlave16PBSpinBox->setValue(digits.sixteens);
    }
    ui.adrSlavePBSpinBox->setValue(address);
    SlaveAddrPBHexDec(ui.addrSlaveHexDecPBPushButton->isChecked());
}

void Zol_Terminal_QT::SlaveAddrPBChanged(int address)
{
    const ProfibusSlaveAddress::Digits digits = ProfibusSlaveAddress::digitsOf(address);
    ui.adrSlave1PBSpinBox->setValue(digits.ones);
    ui.adrSlave16PBSpinBox->setValue(digits.sixteens);
    // The digits may have corrected the address (0 becomes 1) meanwhile.
    const int corrected = ui.adrSlavePBSpinBox->value();
    ui.ConnectBarPBSlaveAddrSpinBox->setValue(corrected);
    ui.connectionTabPBSlaveAddrSpinBox->setValue(corrected);
}

// The button names the base in use.
void Zol_Terminal_QT::SlaveAddrPBHexDec(bool decimal)
{
    ui.addrSlaveHexDecPBPushButton->setText(decimal ? QStringLiteral("dec")
                                                    : QStringLiteral("hex"));
    for (QSpinBox *box :
         {ui.adrSlave16PBSpinBox, ui.adrSlave1PBSpinBox, ui.adrSlavePBSpinBox})
        box->setDisplayIntegerBase(decimal ? 10 : 16);
}

void Zol_Terminal_QT::ConnectPBButtonClicked()
{
    Disconnect();
    ui.ConnectBarInterfacesComboBox->setCurrentText(QStringLiteral("Profibus"));
    ui.connectionTabKirnetRadioButton->setChecked(true);
    setCurrentInterfaceText();
    ui.ConnectBarPBSlaveAddrSpinBox->setValue(ui.adrSlavePBSpinBox->value());
    ui.connectionTabPBSlaveAddrSpinBox->setValue(ui.adrSlavePBSpinBox->value());
    profibusCheckTimer.start(profibusCheckMs);
    if (!ConnectToProfibus())
        reportProfibusStartFailure();
}

// A link that did not start is known at once: no need to wait for the connection check.
void Zol_Terminal_QT::reportProfibusStartFailure()
{
    resetProfibusAddressIndicator();
    if (!fullForm)
        return;
    const int error = driver.GetLastError();
    const QString text = CProfibusMFC::IsNoBoardError(error)
                             ? tr("No PROFIBUS board was found (board %1): the link is not open.")
                                   .arg((connectionBarActive ? ui.ConnectBarPBBoardNmbSpinBox
                                                             : ui.connectionTabPBBoardNmbSpinBox)
                                            ->value())
                             : tr("The PROFIBUS link could not be started: %1")
                                   .arg(CZolTerminalDriver::ErrorText(error).trimmed());
    showDebugPane();
    printErrorMessage(text.toHtmlEscaped());
    statusBar()->showMessage(text);
}

void Zol_Terminal_QT::DisconnectPBButtonClicked()
{
    Disconnect();
}

void Zol_Terminal_QT::OnTimerToggleAddrLED()
{
    ui.adrPBCheckBox->setChecked(!ui.adrPBCheckBox->isChecked());
}

// Judges the link the tester opened; a link opened since then is none of its business.
void Zol_Terminal_QT::OnTimerCheckPBConnection()
{
    if (!fullForm || driver.GetInterfaceKind() != CInterface::PROFIBUS)
        return;
    const bool good = ui.adrPBCheckBox->text() == tr("Address OK")
                      && ui.adrPBCheckBox->isChecked() && !profibusLedTimer.isActive();
    if (good) {
        ui.dbgEdit->append(tr("OnTimerCheckPBConnection: connection is OK"));
        return;
    }
    ui.dbgEdit->append(
        tr("<font color='Red'><b>OnTimerCheckPBConnection:</b> Innerhalb von 15 Sekunden konnte "
           "keine Profibusverbindung aufgebaut werden, ABBRUCH.</font>"));
    Disconnect();
}

// Part of every PROFIBUS connect step, on the GUI thread before the link opens.
void Zol_Terminal_QT::prepareProfibusTesterConnect(int slave)
{
    if (!fullForm)
        return;
    ui.adrSlavePBSpinBox->setValue(slave);
    SlaveAddrPBHexDec(ui.addrSlaveHexDecPBPushButton->isChecked());
    profibusLedTimer.start();
    ui.adrPBCheckBox->setText(tr("Connecting..."));
}

// After a disconnect or a failed connect.
void Zol_Terminal_QT::resetProfibusAddressIndicator()
{
    profibusLedTimer.stop();
    profibusCheckTimer.stop();
    if (!fullForm)
        return;
    ui.adrPBCheckBox->setChecked(false);
    ui.adrPBCheckBox->setText(tr("Disconnected"));
    for (QWidget *widget : std::initializer_list<QWidget *>{
             ui.connectPBButton, ui.adrSlave16PBSpinBox, ui.adrSlave1PBSpinBox,
             ui.adrSlavePBSpinBox})
        widget->setEnabled(true);
}

// The slave has sent new inputs at the chosen address: the indicator stops blinking and the
// connection check will find it good.
void Zol_Terminal_QT::confirmProfibusAddress()
{
    if (!profibusLedTimer.isActive())
        return;
    profibusLedTimer.stop();
    ui.adrPBCheckBox->setChecked(true);
    ui.adrPBCheckBox->setText(tr("Address OK"));
}

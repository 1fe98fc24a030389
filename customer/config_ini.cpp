// "config.ini" beside the program: the connection page's choices and four switches of the
// settings page, read once at start, written every ten minutes and on close.
#include "customer/zol_kundenterminal_qt.h"

#include <QSettings>

namespace {

// A combo box takes a stored text only when it lists exactly that text.
void chooseExisting(QComboBox *box, const QString &text)
{
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        box->setCurrentIndex(index);
}

} // namespace

void Zol_Kundenterminal_QT::ReadSettings()
{
    QSettings s(programFile(QStringLiteral("config.ini")), QSettings::IniFormat);
    chooseExisting(ui.UsbPortComboBox, s.value("ext_USBPort").toString());
    chooseExisting(ui.UsbBaudrateComboBox, s.value("ext_USBBaudrate", "115200").toString());
    ui.hostIPEdit->setText(s.value("ext_HostIP").toString());
    chooseExisting(ui.localIPComboBox, s.value("ext_LocalIP").toString());
    ui.hostPortEdit->setText(s.value("ext_HostPort", "2101").toString());
    chooseExisting(ui.ComPortComboBox, s.value("ext_COMPort").toString());
    chooseExisting(ui.ComBaudrateComboBox, s.value("ext_COMBaud", "9600").toString());
    chooseExisting(ui.ComDataBitsComboBox, s.value("ext_COMDatabits", "8").toString());
    chooseExisting(ui.ComParityComboBox, s.value("ext_COMParity", "NONE").toString());
    chooseExisting(ui.ComStopBitsComboBox, s.value("ext_COMStopbits", "1").toString());
    chooseExisting(ui.ComFlowCtrlComboBox, s.value("ext_COMFlowctrl", "NONE").toString());
    // Exclusive buttons: a true key checks its button, a false one leaves the choice alone.
    ui.rs232Button->setChecked(s.value("ext_COMIsConnected", false).toBool());
    ui.usbButton->setChecked(s.value("ext_USBIsConnected", false).toBool());
    ui.lanButton->setChecked(s.value("ext_LANIsConnected", false).toBool());
    ui.profibusButton->setChecked(s.value("ext_ProfibusIsConnected", false).toBool());
    ui.ieee488Button->setChecked(s.value("ext_IEEE488IsConnected", false).toBool());
    const int commandSet = ui.connect_terminatorComboBox->findText(
        s.value("ext_Terminator").toString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (commandSet >= 0) {
        ui.connect_terminatorComboBox->setCurrentIndex(commandSet);
        saveTerminator(ui.connect_terminatorComboBox->currentText());
    }
    const bool advanced = s.value("ext_advancedSettingscheckBox", false).toBool();
    ui.advancedSettingscheckBox->setChecked(advanced);
    enableAdvancedSettings(advanced);
    ui.settings_checksumModeCHKBox->setChecked(s.value("ext_ChecksumMode", false).toBool());
    ui.settingsDbgCheckBox->setChecked(s.value("ext_showDbg", false).toBool());
    setConnectWidgetInterface();
    // The control page's wiring carries both into addressMode and deviceAddress.
    ui.controlDeviceCommunicationAddressModeCheckBox->setChecked(
        s.value("ext_AddressMode", false).toBool());
    ui.controlDeviceCommunicationAddressSpinBox->setValue(s.value("ext_Address", 0).toInt());
}

// A file that cannot be written is named in the message pane once, not every ten minutes.
void Zol_Kundenterminal_QT::WriteSettings()
{
    const QString path = programFile(QStringLiteral("config.ini"));
    QSettings s(path, QSettings::IniFormat);
    s.setValue("ext_USBPort", ui.UsbPortComboBox->currentText());
    s.setValue("ext_USBBaudrate", ui.UsbBaudrateComboBox->currentText());
    s.setValue("ext_HostIP", ui.hostIPEdit->text());
    s.setValue("ext_LocalIP", ui.localIPComboBox->currentText());
    s.setValue("ext_HostPort", ui.hostPortEdit->text());
    s.setValue("ext_COMPort", ui.ComPortComboBox->currentText());
    s.setValue("ext_COMBaud", ui.ComBaudrateComboBox->currentText());
    s.setValue("ext_COMDatabits", ui.ComDataBitsComboBox->currentText());
    s.setValue("ext_COMParity", ui.ComParityComboBox->currentText());
    s.setValue("ext_COMStopbits", ui.ComStopBitsComboBox->currentText());
    s.setValue("ext_COMFlowctrl", ui.ComFlowCtrlComboBox->currentText());
    s.setValue("ext_COMIsConnected", ui.rs232Button->isChecked());
    s.setValue("ext_USBIsConnected", ui.usbButton->isChecked());
    s.setValue("ext_LANIsConnected", ui.lanButton->isChecked());
    s.setValue("ext_ProfibusIsConnected", ui.profibusButton->isChecked());
    s.setValue("ext_IEEE488IsConnected", ui.ieee488Button->isChecked());
    s.setValue("ext_Terminator", ui.connect_terminatorComboBox->currentText());
    s.setValue("ext_AddressMode", addressMode);
    s.setValue("ext_Address", deviceAddress);
    s.setValue("ext_advancedSettingscheckBox", ui.advancedSettingscheckBox->isChecked());
    s.setValue("ext_showDbg", ui.settingsDbgCheckBox->isChecked());
    s.setValue("ext_ChecksumMode", ui.settings_checksumModeCHKBox->isChecked());
    s.sync();
    const bool failed = s.status() != QSettings::NoError;
    if (failed && !settingsWriteFailed)
        ui.dbgEdit->append(tr("<font color='red'>The settings could not be written to %1.</font>")
                               .arg(path.toHtmlEscaped()));
    settingsWriteFailed = failed;
}

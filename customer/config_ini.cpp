// "config.ini" beside the program: the connection page's choices and four switches of the
// settings page, read once at start, written every ten minutes and on close.
#include "customer/zol_kundenterminal_qt.h"

#include "mainwindow/boundedfile.h"

#include <QFileInfo>
#include <QSettings>

namespace {

// A combo box takes a stored text only when it lists exactly that text.
void chooseExisting(QComboBox *box, const QString &text)
{
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        box->setCurrentIndex(index);
}

// The settings file when it is missing or a regular file of bounded size; otherwise (a FIFO
// would hang the start) no file, so the defaults hold, with the reason.
QString usableSettingsFile(const QString &path, QString *refusal)
{
    if (QFileInfo::exists(path))
        *refusal = BoundedFile::refusal(path, BoundedFile::SettingsFileBytes);
    return refusal->isEmpty() ? path : QString();
}

} // namespace

void Zol_Kundenterminal_QT::ReadSettings()
{
    QString refusal;
    QSettings s(usableSettingsFile(programFile(QStringLiteral("config.ini")), &refusal),
                QSettings::IniFormat);
    if (!refusal.isEmpty())
        form.dbgEdit->append(
            QStringLiteral("<font color='red'>%1</font>").arg(refusal.toHtmlEscaped()));
    chooseExisting(form.UsbPortComboBox, s.value("ext_USBPort").toString());
    chooseExisting(form.UsbBaudrateComboBox, s.value("ext_USBBaudrate", "115200").toString());
    form.hostIPEdit->setText(s.value("ext_HostIP").toString());
    chooseExisting(form.localIPComboBox, s.value("ext_LocalIP").toString());
    form.hostPortEdit->setText(s.value("ext_HostPort", "2101").toString());
    chooseExisting(form.ComPortComboBox, s.value("ext_COMPort").toString());
    chooseExisting(form.ComBaudrateComboBox, s.value("ext_COMBaud", "9600").toString());
    chooseExisting(form.ComDataBitsComboBox, s.value("ext_COMDatabits", "8").toString());
    chooseExisting(form.ComParityComboBox, s.value("ext_COMParity", "NONE").toString());
    chooseExisting(form.ComStopBitsComboBox, s.value("ext_COMStopbits", "1").toString());
    chooseExisting(form.ComFlowCtrlComboBox, s.value("ext_COMFlowctrl", "NONE").toString());
    // Exclusive buttons: a true key checks its button, a false one leaves the choice alone.
    form.rs232Button->setChecked(s.value("ext_COMIsConnected", false).toBool());
    form.usbButton->setChecked(s.value("ext_USBIsConnected", false).toBool());
    form.lanButton->setChecked(s.value("ext_LANIsConnected", false).toBool());
    form.profibusButton->setChecked(s.value("ext_ProfibusIsConnected", false).toBool());
    form.ieee488Button->setChecked(s.value("ext_IEEE488IsConnected", false).toBool());
    const int commandSet = form.connect_terminatorComboBox->findText(
        s.value("ext_Terminator").toString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (commandSet >= 0) {
        form.connect_terminatorComboBox->setCurrentIndex(commandSet);
        saveTerminator(form.connect_terminatorComboBox->currentText());
    }
    const bool advanced = s.value("ext_advancedSettingscheckBox", false).toBool();
    form.advancedSettingscheckBox->setChecked(advanced);
    enableAdvancedSettings(advanced);
    form.settings_checksumModeCHKBox->setChecked(s.value("ext_ChecksumMode", false).toBool());
    form.settingsDbgCheckBox->setChecked(s.value("ext_showDbg", false).toBool());
    setConnectWidgetInterface();
    // The control page's wiring carries both into addressMode and deviceAddress.
    form.controlDeviceCommunicationAddressModeCheckBox->setChecked(
        s.value("ext_AddressMode", false).toBool());
    form.controlDeviceCommunicationAddressSpinBox->setValue(s.value("ext_Address", 0).toInt());
}

void Zol_Kundenterminal_QT::WriteSettings()
{
    const QString path = programFile(QStringLiteral("config.ini"));
    QString refusal;
    if (usableSettingsFile(path, &refusal).isEmpty()) {
        reportSettingsWrite(false, path);
        return;
    }
    QSettings s(path, QSettings::IniFormat);
    s.setValue("ext_USBPort", form.UsbPortComboBox->currentText());
    s.setValue("ext_USBBaudrate", form.UsbBaudrateComboBox->currentText());
    s.setValue("ext_HostIP", form.hostIPEdit->text());
    s.setValue("ext_LocalIP", form.localIPComboBox->currentText());
    s.setValue("ext_HostPort", form.hostPortEdit->text());
    s.setValue("ext_COMPort", form.ComPortComboBox->currentText());
    s.setValue("ext_COMBaud", form.ComBaudrateComboBox->currentText());
    s.setValue("ext_COMDatabits", form.ComDataBitsComboBox->currentText());
    s.setValue("ext_COMParity", form.ComParityComboBox->currentText());
    s.setValue("ext_COMStopbits", form.ComStopBitsComboBox->currentText());
    s.setValue("ext_COMFlowctrl", form.ComFlowCtrlComboBox->currentText());
    s.setValue("ext_COMIsConnected", form.rs232Button->isChecked());
    s.setValue("ext_USBIsConnected", form.usbButton->isChecked());
    s.setValue("ext_LANIsConnected", form.lanButton->isChecked());
    s.setValue("ext_ProfibusIsConnected", form.profibusButton->isChecked());
    s.setValue("ext_IEEE488IsConnected", form.ieee488Button->isChecked());
    s.setValue("ext_Terminator", form.connect_terminatorComboBox->currentText());
    s.setValue("ext_AddressMode", addressMode);
    s.setValue("ext_Address", deviceAddress);
    s.setValue("ext_advancedSettingscheckBox", form.advancedSettingscheckBox->isChecked());
    s.setValue("ext_showDbg", form.settingsDbgCheckBox->isChecked());
    s.setValue("ext_ChecksumMode", form.settings_checksumModeCHKBox->isChecked());
    s.sync();
    reportSettingsWrite(s.status() == QSettings::NoError, path);
}

// A file that cannot be written is named in the message pane once, not every ten minutes.
void Zol_Kundenterminal_QT::reportSettingsWrite(bool written, const QString &path)
{
    if (!written && !settingsWriteFailed)
        form.dbgEdit->append(tr("<font color='red'>The settings could not be written to %1.</font>")
                               .arg(path.toHtmlEscaped()));
    settingsWriteFailed = !written;
}

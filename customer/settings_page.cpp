// The settings page: checksum mode and the advanced connection settings.
#include "customer/zol_kundenterminal_qt.h"

#include "widgets/dialogs.h"

// The supply must use the same checksum, which the user switches on there.
void Zol_Kundenterminal_QT::toggleChecksumMode()
{
    if (ui.settings_checksumModeCHKBox->isChecked()) {
        showInformation(this, QString(),
                        tr("Terminal checksum mode enabled.\nPlease activate the checksum "
                           "mode of your Zol power supply via DIP-Switch (Zol Standard) or "
                           "command '>CCS 1' (Ostravel) and restart the device."));
        ui.dbgEdit->append(tr("<font color='black'>Checksum mode enabled.</font>"));
    } else {
        ui.dbgEdit->append(tr("<font color='black'>Checksum mode disabled.</font>"));
    }
    CheckSumChanged(0);
}

void Zol_Kundenterminal_QT::toggleAdvancedSettings()
{
    enableAdvancedSettings(ui.advancedSettingscheckBox->isChecked());
}

void Zol_Kundenterminal_QT::enableAdvancedSettings(bool enabled)
{
    for (QWidget *w : {static_cast<QWidget *>(ui.ComBaudrateComboBox),
                       static_cast<QWidget *>(ui.ComDataBitsComboBox),
                       static_cast<QWidget *>(ui.ComParityComboBox),
                       static_cast<QWidget *>(ui.ComStopBitsComboBox),
                       static_cast<QWidget *>(ui.ComFlowCtrlComboBox),
                       static_cast<QWidget *>(ui.UsbBaudrateComboBox),
                       static_cast<QWidget *>(ui.hostPortEdit),
                       static_cast<QWidget *>(ui.PBMasterBaudrateComboBox),
                       static_cast<QWidget *>(ui.gpibAddressSadFrame),
                       static_cast<QWidget *>(ui.gpibAddressFrame)})
        w->setEnabled(enabled);
}

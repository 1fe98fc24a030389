// The settings page: checksum mode and the advanced connection settings.
#include "customer/zol_kundenterminal_qt.h"

#include "widgets/dialogs.h"

// The supply must use the same checksum, which the user switches on there.
void Zol_Kundenterminal_QT::toggleChecksumMode()
{
    // Reads the box's state after the toggle, so the dialog appears only on switching on.
    if (form.settings_checksumModeCHKBox->isChecked()) {
        showInformation(this, QString(),
                        tr("Terminal checksum mode enabled.\nPlease activate the checksum "
                           "mode of your Zol power supply via DIP-Switch (Zol Standard) or "
                           "command '>CCS 1' (Ostravel) and restart the device."));
        form.dbgEdit->append(tr("<font color='black'>Checksum mode enabled.</font>"));
    } else {
        form.dbgEdit->append(tr("<font color='black'>Checksum mode disabled.</font>"));
    }
    // Runs for both states, after the message has been written.
    CheckSumChanged(0);
}

void Zol_Kundenterminal_QT::toggleAdvancedSettings()
{
    // The check box state decides for every advanced control at once.
    enableAdvancedSettings(form.advancedSettingscheckBox->isChecked());
}

void Zol_Kundenterminal_QT::enableAdvancedSettings(bool enabled)
{
    // The casts give the initializer list one element type, QWidget pointer; a control added to
    // this list follows the advanced switch.
    for (QWidget *w : {static_cast<QWidget *>(form.ComBaudrateComboBox),
                       static_cast<QWidget *>(form.ComDataBitsComboBox),
                       static_cast<QWidget *>(form.ComParityComboBox),
                       static_cast<QWidget *>(form.ComStopBitsComboBox),
                       static_cast<QWidget *>(form.ComFlowCtrlComboBox),
                       static_cast<QWidget *>(form.UsbBaudrateComboBox),
                       static_cast<QWidget *>(form.hostPortEdit),
                       static_cast<QWidget *>(form.PBMasterBaudrateComboBox),
                       static_cast<QWidget *>(form.gpibAddressSadFrame),
                       static_cast<QWidget *>(form.gpibAddressFrame)})
        w->setEnabled(enabled);
}

// The Ostravel tab's keys of the settings file: the start box, the nominal values, the monitor
// LCDs' formats, the percent boxes and the seven register radios.
#include "mainwindow/zol_terminal_qt.h"

#include "mainwindow/settingbinding.h"

void Zol_Terminal_QT::appendOstravelSettingBindings(QVector<SettingBinding> &bindings)
{
    // Read with an empty text as default: a missing key clears the box.
    bindings.append({QStringLiteral("OTV_StartCommunication"), QString(),
                     [this](const QVariant &v) { ui.OtvStartComCheckBox->setChecked(v.toBool()); },
                     [this] { return QVariant(ui.OtvStartComCheckBox->isChecked()); }});
    bindings.append(Setting::lineEdit(QStringLiteral("OTV_CS0T"), ui.OtvCS0TEdit, "50000"));
    bindings.append(Setting::lineEdit(QStringLiteral("OTV_CS1T"), ui.OtvCS1TEdit, "0.01"));
    Setting::appendLcdFormat(bindings, QStringLiteral("OTV_"), 0, ui.OtvM0LcdNumber);
    Setting::appendLcdFormat(bindings, QStringLiteral("OTV_"), 1, ui.OtvM1LcdNumber);
    bindings.append(Setting::spinBox(QStringLiteral("OTV_S0Percent"), ui.OtvSetS0_SpinBox, 0));
    bindings.append(Setting::spinBox(QStringLiteral("OTV_S1Percent"), ui.OtvSetS1_SpinBox, 0));
    // Older files spell these "Otv_KRadio…"; the store matches keys without regard to case.
    QKRadioButton *radios[] = {ui.OtvCustom1Button, ui.OtvCustom2Button, ui.OtvCustom3Button,
                               ui.OtvCustom4Button, ui.OtvCustom5Button, ui.OtvCustom6Button,
                               ui.OtvCustom7Button};
    for (int i = 0; i < 7; ++i)
        Setting::appendCommandButton(bindings, QStringLiteral("OTV_KRadio"), i + 1, radios[i],
                                     QStringLiteral("custom%1").arg(i + 1));
    // The firmware file of the boot page; a file that is gone is forgotten without a word.
    bindings.append({QStringLiteral("OTV_BOOT_File"), QString(),
                     [this](const QVariant &v) { OtvBootReopenFile(v.toString()); },
                     [this] { return QVariant(otvFirmwarePath); }});
}

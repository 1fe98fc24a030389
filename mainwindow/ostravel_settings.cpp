// The Ostravel tab's keys of the settings file: the start box and the monitor LCDs' formats.
#include "mainwindow/zol_terminal_qt.h"

#include "mainwindow/settingbinding.h"

void Zol_Terminal_QT::appendOstravelSettingBindings(QVector<SettingBinding> &bindings)
{
    // Read with an empty text as default: a missing key clears the box.
    bindings.append({QStringLiteral("OTV_StartCommunication"), QString(),
                     [this](const QVariant &v) { ui.OtvStartComCheckBox->setChecked(v.toBool()); },
                     [this] { return QVariant(ui.OtvStartComCheckBox->isChecked()); }});
    const std::pair<const char *, QKLcdNumber *> monitors[] = {{"0", ui.OtvM0LcdNumber},
                                                               {"1", ui.OtvM1LcdNumber}};
    for (const auto &[number, lcd] : monitors) {
        const QString prefix = QStringLiteral("OTV_Mon") + QLatin1String(number);
        bindings.append({prefix + QStringLiteral("Float"), false,
                         [lcd = lcd](const QVariant &v) { lcd->fixedNotation = v.toBool(); },
                         [lcd = lcd] { return QVariant(lcd->fixedNotation); }});
        bindings.append({prefix + QStringLiteral("DecPoint"), 5,
                         [lcd = lcd](const QVariant &v) { lcd->decimals = v.toInt(); },
                         [lcd = lcd] { return QVariant(lcd->decimals); }});
    }
}

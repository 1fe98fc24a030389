// The one-time import of the settings that versions before the settings file kept in the
// platform's native store.
#include "mainwindow/zol_terminal_qt.h"

#include "mainwindow/terminalsettingsstore.h"
#include "widgets/dialogs.h"

namespace {

// Keys this program still keeps in the native store itself (custom window geometry, the
// script launcher): they are no older settings and are neither counted nor copied.
bool isOwnNativeKey(const QString &key)
{
    return key.startsWith(QLatin1String("ccbwTestGeometry"))
           || key == QLatin1String("pythonLauncher");
}

QStringList olderKeys(const QSettings &older)
{
    QStringList keys = older.allKeys();
    keys.erase(std::remove_if(keys.begin(), keys.end(), isOwnNativeKey), keys.end());
    return keys;
}

} // namespace

bool Zol_Terminal_QT::migrateSettings(TerminalSettingsStore &settings)
{
    const QSettings older(QStringLiteral("Zol Plenavi GmbH"), QStringLiteral("Zol_Terminal"));
    const QStringList keys = olderKeys(older);
    if (keys.size() < 2)
        return true;
    const QMessageBox::StandardButton answer = Dialogs::current().question(
        nullptr, QString(), tr("Keep the previous settings?"),
        tr("As of version v1.0.18.00, the settings of the Zol terminal are saved in the file "
           "\"terminal_settings.ini\n\". Import previous settings?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer == QMessageBox::No)
        return true;
    if (answer != QMessageBox::Yes)
        return false;
    for (const QString &key : keys)
        settings.setValue(key, older.value(key));
    settings.setValue(QStringLiteral("version"), QStringLiteral("1.0.17.12"));
    return true;
}

/*
 * Reads both platform link settings from the application's default QSettings store; a missing key
 * gives an empty path list, or the library's default file name for the GPIB setting.
 */
#include "link/linkplatformsettings.h"

#include "platform/gpiblibrary.h"

#include <QSettings>

QStringList LinkPlatformSettings::serialPortPaths()
{
    return QSettings().value(QStringLiteral("SerialPortPaths")).toStringList();
}

QString LinkPlatformSettings::gpibLibraryFile()
{
    return QSettings()
        .value(QStringLiteral("GpibLibrary"),
               QString::fromLatin1(platform::GpibLibrary::defaultFileName))
        .toString();
}

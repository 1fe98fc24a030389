/*
 * Maps a proposed calibration file name to its place on disk: the root comes from the settings,
 * orderFolder derives a two-level folder from the name's leading characters, and startFolder falls
 * back to the root while that folder is missing.
 */
#include "calibration/calibrationfilefolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

QString CalibrationFileFolder::root()
{
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::HomeLocation)
                               + QStringLiteral("/TerminalData");
    return QSettings().value(QStringLiteral("CalibrationFiles/root"), dataFolder).toString();
}

QString CalibrationFileFolder::orderFolder(const QString &root, const QString &proposedName)
{
    // "12345-06_x.txt" gives the hundreds folder "12300-" and the order folder "12345-06"; the
    // character at index 5 is skipped as the separator.
    const QString hundreds = proposedName.left(3) + QStringLiteral("00-");
    const QString order = proposedName.left(5) + QLatin1Char('-') + proposedName.mid(6, 2);
    return QDir(root).filePath(hundreds + QLatin1Char('/') + order) + QLatin1Char('/');
}

QString CalibrationFileFolder::startFolder(const QString &root, const QString &proposedName)
{
    const QString folder = orderFolder(root, proposedName);
    return QFileInfo(folder).isDir() ? folder : root;
}

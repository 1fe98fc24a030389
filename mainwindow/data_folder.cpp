// The per-user data folder "TerminalData" and the folders and files in it.
#include "mainwindow/zol_terminal_qt.h"

#include "mainwindow/terminal/custom/terminaldatafolder.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

// Returns the data folder path once it exists or could be made; otherwise the path is reported as
// missing and an empty string is returned.
QString Zol_Terminal_QT::getTerminalDataPath()
{
    const QString path = TerminalDataFolder::path();
    if (TerminalDataFolder::makeFolder(path))
        return path;
    printErrorMessage(tr("%1 does not exist.").arg(path));
    return QString();
}

QString Zol_Terminal_QT::getConfCalmanPath()
{
    return dataSubFolderPath(QStringLiteral("confCalman"));
}

QString Zol_Terminal_QT::getTesterPath()
{
    return dataSubFolderPath(QStringLiteral("cmd_tester"));
}

QString Zol_Terminal_QT::getTesterResultsPath()
{
    return dataSubFolderPath(QStringLiteral("cmd_tester_results"));
}

QString Zol_Terminal_QT::getTesterScriptsPath()
{
    return dataSubFolderPath(QStringLiteral("cmd_tester_scripts"));
}

QString Zol_Terminal_QT::dataSubFolderPath(const QString &name)
{
    // The name is appended with a trailing slash: "cmd_tester" gives the data path followed by
    // "cmd_tester/", which is then made if missing.
    const QString path = getTerminalDataPath() + QStringLiteral("%1/").arg(name);
    if (TerminalDataFolder::makeFolder(path))
        return path;
    printErrorMessage(tr("%1 does not exist.").arg(path));
    return QString();
}

QString Zol_Terminal_QT::getDeviceCustomNotesFilePath()
{
    return dataFilePath(QStringLiteral("deviceCustomNotes.txt"));
}

QString Zol_Terminal_QT::getTerminalSettingsFilePath()
{
    return dataFilePath(QStringLiteral("terminal_settings.ini"));
}

QString Zol_Terminal_QT::dataFilePath(const QString &name)
{
    const QString path = getTerminalDataPath() + name;
    // An existing file is returned as it is; a missing one is created and reported, and a failed
    // create gives an empty string.
    if (QFileInfo(path).isFile() || createFile(path))
        return path;
    return QString();
}

bool Zol_Terminal_QT::createFile(const QString &path)
{
    if (TerminalDataFolder::makeFile(path)) {
        appendToFullPane(QStringLiteral("<font color='black'>%1</font>")
                             .arg(tr("File %1 created.").arg(path)));
        return true;
    }
    printErrorMessage(tr("Can not create file %1.").arg(path));
    return false;
}

// Local-file URLs, so that "#", "%" or "?" in a folder name cannot change what is opened.
void Zol_Terminal_QT::openWithDesktop(const QString &path)
{
    // An empty path, as the failed lookups above return, opens nothing.
    if (!path.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void Zol_Terminal_QT::openTerminalDataFolder()
{
    openWithDesktop(getTerminalDataPath());
}

/*
 * Builds the data folder's name and makes folders and files on request, checking the file system
 * again afterwards, so each result tells what exists rather than whether the call itself
 * succeeded.
 */
#include "mainwindow/terminal/custom/terminaldatafolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString TerminalDataFolder::path()
{
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation)
           + QStringLiteral("/%1/").arg(QStringLiteral("TerminalData"));
}

bool TerminalDataFolder::makeFolder(const QString &path)
{
    if (!QFileInfo(path).isDir())
        QDir().mkdir(path);
    return QFileInfo(path).isDir();
}

bool TerminalDataFolder::makeFile(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        file.close();
    return QFileInfo(path).isFile();
}


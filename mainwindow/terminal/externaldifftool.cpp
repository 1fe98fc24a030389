/*
 * Finds the diff program: a configured path must be an executable file, a bare name is searched on
 * the PATH, and an empty setting means kdiff3.
 */
#include "mainwindow/terminal/externaldifftool.h"

#include <QFileInfo>
#include <QStandardPaths>

const char *ExternalDiffTool::settingsKey()
{
    return "Tools/kdiff3";
}

QString ExternalDiffTool::locate(const QString &configured)
{
    const QString program = configured.isEmpty() ? QStringLiteral("kdiff3") : configured;
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo file(program);
        return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(program);
}

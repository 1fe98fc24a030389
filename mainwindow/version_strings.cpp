// Version strings of the settings file and the program.
#include "mainwindow/zol_terminal_qt.h"

#include "mainwindow/versionstrings.h"

int Zol_Terminal_QT::versionStringToInt(const QString &version) const
{
    return ::versionStringToInt(version);
}

bool Zol_Terminal_QT::compareVersionStrings(const QString &a, const QString &b) const
{
    return ::compareVersionStrings(*versionValidator, a, b);
}

#pragma once
// The per-user folder "TerminalData" under the home folder: its names and the checks that
// make a folder or an empty file on demand. Nothing is cached: the user may delete any of
// them while the program runs.
#include <QString>

class TerminalDataFolder
{
public:
    // The home folder followed by "/TerminalData/".
    static QString path();
    // Makes the folder when missing (one level: its parent must exist); true when it exists.
    static bool makeFolder(const QString &path);
    // Makes an empty file when missing and never truncates one; true when it exists.
    static bool makeFile(const QString &path);
};

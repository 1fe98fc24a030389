#pragma once
// The diff program that compares a sent file with its raw receive log: KDiff3 found on the
// PATH, or the program a setting names instead.
#include <QString>

class ExternalDiffTool
{
public:
    // Settings key of the program to use instead of "kdiff3" (a name looked up on the PATH
    // or a path).
    static const char *settingsKey();

    // The program's full path; empty when it cannot be found or run.
    static QString locate(const QString &configured);
};

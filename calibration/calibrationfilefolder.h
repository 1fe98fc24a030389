#pragma once
// Where the calibration text files live: a root folder (the setting "CalibrationFiles/root",
// by default the per-user data folder) with one folder per order, "<root>/12300-/12345-06/"
// for a name that begins with order number 12345, a separator and position 06.
#include <QString>

class CalibrationFileFolder
{
public:
    // The root from the settings; the per-user data folder while the setting is unset.
    static QString root();
    // The order folder of a proposed file name under root; a short name gives only the
    // characters it has.
    static QString orderFolder(const QString &root, const QString &proposedName);
    // The order folder when it exists, else the root: where a file dialog for the name starts.
    static QString startFolder(const QString &root, const QString &proposedName);
};

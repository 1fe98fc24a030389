#pragma once
// Which lines of a calibration file may be written back into a module: register commands
// only, so that a file cannot restart, reset or log in the module, nor write read-only values.
#include <QString>

class CalibrationCommandFilter
{
public:
    // An optional "#<address> ", ">", a register name of letters and digits, blanks and a
    // value; the name not one of BOOT, RES, RESF, RESI, HISD, LOGIN, PLOIN or the read-only
    // CFV (any case).
    static bool isWritableCommand(const QString &line);
};

#pragma once
// Which lines of a calibration file, and which registers of a register set, may reach a
// module: calibration and configuration registers only (an allow list), so that a file can
// neither switch the supply, nor set its outputs, nor restart, reset or log in the module.
#include <QString>

class CalibrationCommandFilter
{
public:
    // A calibration or configuration register of the interface module: "C" and letters or
    // digits (any case), but not the commands of that family that switch the calibration
    // mode, list, log in or read back (CAL, CALI, CLIST, CLOGIN, CFV, CRC, CRC32, CHECKSUM).
    static bool isCalibrationRegister(const QString &name);
    // An optional "#<address> ", ">", a calibration register, blanks and a value.
    static bool isWritableCommand(const QString &line);
};

#pragma once
// One answer line as the hex frame tester reads it: the register after the optional "#n "
// and ">" decides, so "CBX:1" is no answer of BX.
#include <QString>

struct HexTesterAnswer
{
    enum Register { None, CS0T, CS1T, H1, BON, CASM, BX, B0, B1, B2 };

    Register reg = None;
    double fullScale = 0; // CS0T, CS1T: the number (0 when none)
    QString frame;        // H1: up to 32 characters of the value
    bool on = false;      // switches: true only for the value 1

    static HexTesterAnswer parse(const QString &line);
};

#pragma once
// The listing of the TRIVO box's calibration registers: a heading, a dash line and one
// 27-character row per register.
#include <QString>

class TrivoCalibrationListing
{
public:
    static QString heading();
    static QString dashLine();
    // "CAL" and the register number right-aligned in 5 characters, then the trimmed answer
    // right-aligned in 17, each after a blank.
    static QString row(quint32 registerNumber, const QString &answer);
};

#pragma once
// The calibration-register editor's arithmetic: the write field's integer, the step buttons'
// sums and the clamp of the set-value gain registers.
#include <QString>

class CalRegisterEdit
{
public:
    static constexpr int GainLimit = 65535;

    // A decimal 32-bit integer, blanks around allowed; false for anything else (empty text,
    // a decimal point, letters, a number beyond the 32-bit range).
    static bool parse(const QString &text, int *value);
    // value + step, held at the ends of the 32-bit range.
    static int stepped(int value, int step);
    // True for the gain registers of the set-value channels (cs0gp, cs0gn, cs1gp, cs1gn).
    static bool isClampedGain(const QString &registerName);
    // The value to write: clamped to -65535..65535 for a gain register, else unchanged.
    static int writable(const QString &registerName, int value);
    // ">name value".
    static QString command(const QString &registerName, int value);
};

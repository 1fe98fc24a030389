#pragma once
// Set commands of the control page and the arithmetic that ties a set value to the
// supply's nominal value: presets, percentages and the texts the set controls show.
#include <QString>

class ControlCommands
{
public:
    // The voltage column sets register S0, the current column S1.
    enum Channel { Voltage = 0, Current = 1 };

    // ">S0 <value>": the value with six significant digits and no trailing zeros
    // (12345.678 -> "12345.7", 1234567 -> "1.23457e+06").
    static QString setValue(Channel channel, double value);
    // ">S0R <rate>", same number form.
    static QString rampRate(Channel channel, double rate);
    // ">S0B <mode>".
    static QString rampMode(Channel channel, int mode);

    // "#<address> <command>" in address mode, else the command unchanged.
    static QString addressed(const QString &command, bool addressMode, int address);

    // The set value of a preset button: percent of the nominal value.
    static double presetValue(double nominal, int percent);
    // The share of the nominal value in percent; not finite while the nominal value is 0.
    static double percentOf(double nominal, double value);
    // What the percentage spin box shows for a percentage: rounded up to a whole number in
    // single precision; 0, the spin box's minimum, when it has no finite value.
    static int spinBoxPercent(double percent);
    // The set value as the set-value edit and the type value edit show it (five digits).
    static QString valueText(double value);
};

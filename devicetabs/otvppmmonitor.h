#pragma once
// The Ostravel calibration page's ppm monitor: how far the monitored value lies from the set
// value, in millionths of the full scale.
#include <QString>

struct OtvPpmReading
{
    enum Kind { NoScale, OutOfRange, Value };
    Kind kind = NoScale;
    int ppm = 0;       // signed difference (Value only)
    QString colour;    // "green" up to 100, "yellow" below 2000, "red" from 2000 (or out of range)

    // setValue and fullScale in slider units, monitor its magnitude in the same units.
    static OtvPpmReading evaluate(double setValue, double fullScale, double monitor);
};

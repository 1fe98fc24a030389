#pragma once
// The cathode voltage ranges of the Morvel supply as its cathode controller reports them in
// KSPG: text, full scale and the index of the range's set-voltage calibration registers.
#include <QString>

enum cathodeVoltageRange : qint32 {
    Range60kV = 0,
    RangeNoValue = 1,
    Range50kV = 2,
    Range40kV = 3,
    Range20kV = 4,
};

struct MorvelRange
{
    cathodeVoltageRange code = RangeNoValue;
    QString text;              // "60kV" ... "20kV", "No value!"
    float fullScale = 0;       // volts; 0 while no range is known
    int calibrationIndex = -1; // the n of CSnOP/CSnGP at #0; -1 without a range

    // Every code other than 0, 2, 3 and 4 is "no range known".
    static MorvelRange fromCode(int code);
    static int calibrationIndexOf(int code);
};

/*
 * Turns a cathode range code into its text, full scale and calibration index, falling back to the
 * struct's defaults for unknown codes.
 */
#include "devicetabs/morvelrange.h"

MorvelRange MorvelRange::fromCode(int code)
{
    MorvelRange range;
    switch (code) {
    case Range60kV: range = {Range60kV, QStringLiteral("60kV"), 60000.0f, 0}; break;
    case Range50kV: range = {Range50kV, QStringLiteral("50kV"), 50000.0f, 2}; break;
    case Range40kV: range = {Range40kV, QStringLiteral("40kV"), 40000.0f, 3}; break;
    case Range20kV: range = {Range20kV, QStringLiteral("20kV"), 20000.0f, 4}; break;
    // An unknown code keeps the member defaults (RangeNoValue, full scale 0, index -1) and only
    // its text is set.
    default: range.text = QStringLiteral("No value!"); break;
    }
    return range;
}

int MorvelRange::calibrationIndexOf(int code)
{
    return fromCode(code).calibrationIndex;
}

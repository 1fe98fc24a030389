#pragma once
// The deviation of a calibration record's set value from its monitor value, both taken
// relative to their nominal values, in parts per million, with the colour it shows in.
#include "devicetabs/ruvcalibrationrecords.h"

#include <QString>

struct RuvPpm
{
    enum class Colour { Green, Yellow, Red };

    // Error when a nominal value's magnitude is below 1.0; the other fields are then unset.
    static RuvPpm of(const RuvCalibrationRecord &record);
    // The display's style sheet for a colour.
    static QString styleSheet(Colour colour);

    bool error = false;
    double ppm = 0;       // signed
    double magnitude = 0; // |ppm|
    Colour colour = Colour::Green;
};

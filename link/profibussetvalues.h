#pragma once
// The set values and switch bits from which the PROFIBUS output image is built. Counts are
// carried as given: the image keeps only the bits its fields have room for, so a writer that
// must not wrap a value clamps it before it fills the record.
struct ProfibusSetValues
{
    int s0Value = 0;  // set value 0 (voltage), 65535 = type value
    int s1Value = 0;  // set value 1 (current)
    int s0rRate = 0;  // ramp rates, 65535 = type value per second
    int s1rRate = 0;
    int s0bMode = 0;  // ramp behaviours, low four bits used
    int s1bMode = 0;
    bool s0Negative = false;
    bool s1Negative = false;
    bool casm3 = false; // time-out of the device's PROFIBUS mode: true 500 ms, false 5 s
    bool bon = false;   // unit on
    bool bx = false;    // polarity command, true = negative
    bool b0 = false;    // outputs X0 to X2
    bool b1 = false;
    bool b2 = false;
    int syncByte = 0;   // low eight bits used
};

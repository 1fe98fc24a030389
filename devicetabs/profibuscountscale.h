#pragma once
// Set values of the PROFIBUS and hex frame testers as counts of the 16-bit image fields:
// 65535 counts stand for the full scale (the type value of the supply). The testers cut a
// count, they do not round it.
class ProfibusCountScale
{
public:
    enum { FullScale = 65535 };

    // value x 65535 / fullScale truncated toward zero and fitted to 0..65535; 0 when the
    // full scale is 0 or no number.
    static int countOf(double value, double fullScale);
    // count x fullScale / 65535, multiplied by the double nearest to 1/65535 as the device's
    // own tools do, so a count may come back one lower after a round trip.
    static double valueOf(int count, double fullScale);
};

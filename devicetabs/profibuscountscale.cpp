/*
 * Converts between a set value and a 16-bit count of its full scale, truncating and clamping on
 * the way in.
 */
#include "devicetabs/profibuscountscale.h"

#include <cmath>

int ProfibusCountScale::countOf(double value, double fullScale)
{
    const double count = std::trunc(value * FullScale / fullScale);
    // A full scale of 0 gives infinity or NaN, and a negative value gives a negative count; both
    // become 0.
    if (!std::isfinite(count) || count < 0)
        return 0;
    // Value 10 at full scale 20 gives 32767.5, truncated to 32767; anything above the full scale
    // is capped at 65535.
    return count > FullScale ? int(FullScale) : int(count);
}

double ProfibusCountScale::valueOf(int count, double fullScale)
{
    constexpr double perCount = 1.0 / FullScale;
    return count * fullScale * perCount;
}

/*
 * Computes a signed ppm deviation, with an outcome that tells whether it could be computed, and
 * maps a magnitude to the LCD background.
 */
#include "calibration/ppmdeviation.h"

#include <cmath>
#include <limits>

PpmDeviation PpmDeviation::of(double nominal, double setValue, double measured)
{
    PpmDeviation result;
    // A zero nominal would divide by zero, so the result stays NoNominal with ppm 0.
    if (nominal == 0.0)
        return result;
    // For nominal 8 and set 4, measured 2 gives (0.5 - 0.25) x 1,000,000 = 250000, and measured -6
    // gives (0.5 - 0.75) x 1,000,000 = -250000, since only magnitudes count.
    const double scaled
        = (std::fabs(setValue) / nominal - std::fabs(measured) / nominal) * 1000000.0;
    const double cut = std::trunc(scaled);
    // The lowest int has no magnitude that fits an int, so it counts as out of range.
    if (std::isnan(cut) || cut > std::numeric_limits<int>::max()
        || cut <= std::numeric_limits<int>::min()) {
        result.outcome = OutOfRange;
        return result;
    }
    result.outcome = Value;
    result.ppm = int(cut);
    return result;
}

QString PpmDeviation::styleSheetFor(int magnitude)
{
    if (magnitude <= 100)
        return QStringLiteral("QLCDNumber {background: rgba(  0, 255, 0, 1); }");
    if (magnitude < 2000)
        return QStringLiteral("QLCDNumber {background: rgba(255, 255, 0, 1); }");
    return errorStyleSheet();
}

QString PpmDeviation::errorStyleSheet()
{
    return QStringLiteral("QLCDNumber {background: rgba(255,   0, 0, 1); }");
}

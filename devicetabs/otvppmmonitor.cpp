/*
 * Works out how far a monitored value is from its set value in millionths of full scale, and picks
 * a colour for the result.
 */
#include "devicetabs/otvppmmonitor.h"

#include <cmath>
#include <limits>

OtvPpmReading OtvPpmReading::evaluate(double setValue, double fullScale, double monitor)
{
    OtvPpmReading reading;
    // A full scale of 0 would divide by zero, so the reading stays NoScale with ppm 0 and no
    // colour.
    if (fullScale == 0)
        return reading;
    // Only the monitor's magnitude is used: set 10, full scale 16 and monitor ±9.75 give (0.625 −
    // 0.609375) × 1e6 = 15625 ppm, which shows red.
    const double d = std::trunc((setValue / fullScale - std::fabs(monitor) / fullScale) * 1e6);
    // NaN, infinities and values outside int become OutOfRange. INT_MIN itself is excluded too, so
    // std::abs below cannot overflow.
    if (!std::isfinite(d) || d <= double(std::numeric_limits<int>::min())
        || d > double(std::numeric_limits<int>::max())) {
        reading.kind = OutOfRange;
        reading.colour = QStringLiteral("red");
        return reading;
    }
    reading.kind = Value;
    reading.ppm = int(d);
    const int magnitude = std::abs(reading.ppm);
    reading.colour = magnitude <= 100    ? QStringLiteral("green")
                     : magnitude < 2000 ? QStringLiteral("yellow")
                                        : QStringLiteral("red");
    return reading;
}

/*
 * Computes a record's ppm deviation with its colour band, and maps each band to the LCD's style
 * sheet.
 */
#include "devicetabs/ruvppm.h"

#include <QtGlobal>

RuvPpm RuvPpm::of(const RuvCalibrationRecord &r)
{
    RuvPpm out;
    // This guards the divisions below: a nominal between -1 and 1 yields an error, with ppm,
    // magnitude and colour left at their defaults.
    if (qAbs(r.setPointNominal) < 1.0 || qAbs(r.monitorNominal) < 1.0) {
        out.error = true;
        return out;
    }
    // Example: a set value of 10.005 against nominal 10 and a monitor value of 5 against nominal 5
    // give (1.0005 - 1) * 1e6 = 500 ppm, which is yellow.
    out.ppm = (qAbs(r.setPoint) / r.setPointNominal - qAbs(r.monitorValue) / r.monitorNominal)
              * 1000000.0;
    out.magnitude = qAbs(out.ppm);
    if (out.magnitude <= 100)
        out.colour = Colour::Green;
    else if (out.magnitude >= 2000)
        out.colour = Colour::Red;
    else
        out.colour = Colour::Yellow;
    return out;
}

QString RuvPpm::styleSheet(Colour colour)
{
    switch (colour) {
    case Colour::Green: return QStringLiteral("QLCDNumber {background: rgba(  0, 255, 0, 1); }");
    case Colour::Red: return QStringLiteral("QLCDNumber {background: rgba(255,   0, 0, 1); }");
    // Yellow shares the fall-through return with any value outside the enum.
    case Colour::Yellow: break;
    }
    return QStringLiteral("QLCDNumber {background: rgba(255, 255, 0, 1); }");
}

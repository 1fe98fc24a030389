/*
 * Labels nonzero whole thousands as "20k" (20000); others, such as 2500, keep the default scale
 * label.
 */
#include "kiloscaledraw.h"

#include <QLocale>

#include <cmath>

QwtText KiloScaleDraw::label(double value) const
{
    const double thousands = value / 1000.0;
    if (value != 0.0 && std::isfinite(value) && thousands == std::round(thousands))
        return QLocale().toString(thousands, 'f', 0) + QLatin1Char('k');
    return QwtScaleDraw::label(value);
}

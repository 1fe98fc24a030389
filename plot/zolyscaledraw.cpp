/*
 * Formats value-axis labels with seven significant digits and upper-case exponents.
 */
#include "plot/zolyscaledraw.h"

#include <QString>

QwtText ZolyScaleDraw::label(double value) const
{
    return QwtText(QString::number(value, 'G', 7));
}

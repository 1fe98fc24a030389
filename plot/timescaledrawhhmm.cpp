/*
 * Passes the "hh:mm" format to TimeScaleDraw and adds no behaviour.
 */
#include "plot/timescaledrawhhmm.h"

TimeScaleDrawHHMM::TimeScaleDrawHHMM(qint64 baseTime)
    : TimeScaleDraw(baseTime, QStringLiteral("hh:mm"))
{
}

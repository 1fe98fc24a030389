/*
 * Passes the "hh:mm:ss.zzz" format to TimeScaleDraw and adds no behaviour.
 */
#include "plot/timescaledrawmillisec.h"

TimeScaleDrawMillisec::TimeScaleDrawMillisec(qint64 baseTime)
    : TimeScaleDraw(baseTime, QStringLiteral("hh:mm:ss.zzz"))
{
}

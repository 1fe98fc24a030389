/*
 * Passes the time spec to the Qwt date scale draw and adds nothing else.
 */
#include "plot/datescaledraw.h"

DateScaleDraw::DateScaleDraw(Qt::TimeSpec timeSpec) : QwtDateScaleDraw(timeSpec) {}

#pragma once
// Elapsed-time labels in hours and minutes.
#include "plot/timescaledraw.h"

class TimeScaleDrawHHMM : public TimeScaleDraw
{
public:
    explicit TimeScaleDrawHHMM(qint64 baseTime);
};

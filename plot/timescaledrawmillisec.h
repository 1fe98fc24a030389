#pragma once
// Elapsed-time labels with milliseconds.
#include "plot/timescaledraw.h"

class TimeScaleDrawMillisec : public TimeScaleDraw
{
public:
    explicit TimeScaleDrawMillisec(qint64 baseTime);
};

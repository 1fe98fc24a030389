#pragma once
// Master cycle times short enough for tests against the simulated board.
#include "link/cprofibussettings.h"

inline CProfibusIntervals fastProfibusIntervals()
{
    CProfibusIntervals fast;
    fast.inputPassMs = 5;
    fast.inputWaitMs = 40;
    fast.outputPassMs = 5;
    fast.detectionWaitMs = 20;
    fast.serviceTimeoutMs = 100;
    return fast;
}

#pragma once
// What the Morvel tab's six poll timers ask, step by step, and how a timer's step counter
// walks: steps 1..N, then one idle tick that sets the counter back to 1.
#include <QString>
#include <QVector>

struct MorvelQuery
{
    int address;
    QString registerName;
    bool operator==(const MorvelQuery &other) const
    {
        return address == other.address && registerName == other.registerName;
    }
};

namespace MorvelPollPlan {

enum Timer { Status, StatusFast, Soll, Monitor, Cali, AnalogOut, TimerCount };

int stepCount(Timer timer);
// The queries of step 1..stepCount in sending order; caliIndex is the cathode range's
// calibration index (Cali step 1 asks CS<caliIndex>GP and CS<caliIndex>OP first).
QVector<MorvelQuery> queries(Timer timer, int step, int caliIndex);
// The step a tick performs (0: the idle tick) and the counter after it.
int advance(int &counter, int steps);
// The interval factor of each timer: Status and AnalogOut run at five times the base.
int intervalFactor(Timer timer);

} // namespace MorvelPollPlan

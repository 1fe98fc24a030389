#pragma once
// The control page's status poll: one query per tick, cycling through the supply's type
// values, set values, ramp values, monitor values and status registers. The two command
// sets differ only in the status registers; the last tick of each cycle sends nothing.
#include <QString>

class ControlPollSequence
{
public:
    static constexpr int StepCount = 16;

    // The query of one step, empty where the step sends nothing.
    static QString command(int step, bool classicCommandSet);

    // One tick: returns the query of `step` and moves `step` on; after the idle last step it
    // starts again at 0. A stopped poll keeps `step`, so a restart goes on from there.
    static QString tick(int &step, bool classicCommandSet);
};

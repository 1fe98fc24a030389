#pragma once
// The RUV tab's poll: one query per tick through 60 steps. The first cycle after a connect
// also reads the nominal values and the factory number of the accelerator source; every later
// cycle starts at the status and value queries. A step whose condition fails is skipped in the
// same tick; steps 0 and 60 send nothing and use up a tick.
#include <QString>

// What the steps read from the tab when they run.
struct RuvPollConditions
{
    bool series140 = true;     // device series "TQX140" (it has the COL / CAP pair)
    bool accSource = true;     // the ACC Source group is ticked
    bool columnModules = true; // the Column Modules group is ticked
    bool colCap = true;        // the COL / CAP group is ticked
    int columnAddress = 4;
    int infoAddress = 1;
    QString calibrationLabel; // "#<address> ><register>" of the selected calibration register
};

class RuvPollSequence
{
public:
    static constexpr int LastStep = 60;

    // The command of this tick, empty when the tick sends nothing.
    QString tick(const RuvPollConditions &conditions);
    // After a connect: the next tick is step 0 and the first cycle runs again.
    void restart();

    int step() const { return step_; }
    bool firstCycleDone() const { return firstCycleDone_; }

private:
    int step_ = 0;
    bool firstCycleDone_ = false;
};

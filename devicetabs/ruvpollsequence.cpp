/*
 * Runs the RUV poll as a table of 58 steps followed by the calibration label's query. Each tick
 * walks from the current step to the first one whose condition holds, sends that step's query and
 * leaves step_ just past it, so the next tick resumes there. Conditions and addresses are read
 * from the RuvPollConditions passed to each tick, so unticking a group drops its steps from the
 * next tick on. After step 59, one empty tick marks the first cycle done and returns to step 1,
 * where the first-cycle steps then fail.
 */
#include "devicetabs/ruvpollsequence.h"

#include "devicetabs/addressedcommand.h"

#include <array>

namespace {

// FirstCycle steps run only before firstCycleDone_ is set, and FirstCycle140 steps additionally
// need the 140 series. Acc and Col follow their group flags, and ColCap needs both series140 and
// colCap.
enum class Condition { FirstCycle, FirstCycle140, Always, Acc, Col, ColCap };
// A step's device address is either fixed at 0, 2 or 3, or taken at tick time from the conditions'
// column or info address.
enum class Address { Zero, Two, Three, Column, Info };

struct Step
{
    Condition condition;
    Address address;
    const char *registerName;
};

// Steps 1 to 58; step 59 is the calibration label's query.
const std::array<Step, 58> kSteps{{
    {Condition::FirstCycle, Address::Zero, "CMAVT"},
    {Condition::FirstCycle, Address::Zero, "CMAIT"},
    {Condition::FirstCycle, Address::Zero, "CMAVRT"},
    {Condition::FirstCycle, Address::Zero, "CMAIRT"},
    {Condition::FirstCycle, Address::Zero, "CSAT"},
    {Condition::FirstCycle, Address::Column, "CMHIT"},
    {Condition::FirstCycle, Address::Column, "CSHT"},
    {Condition::FirstCycle, Address::Column, "CMEVT"},
    {Condition::FirstCycle, Address::Column, "CMEIT"},
    {Condition::FirstCycle, Address::Column, "CSET"},
    {Condition::FirstCycle, Address::Column, "CMSVT"},
    {Condition::FirstCycle, Address::Column, "CSST"},
    {Condition::FirstCycle140, Address::Two, "CM0T"},
    {Condition::FirstCycle140, Address::Two, "CS0T"},
    {Condition::FirstCycle140, Address::Two, "CM1T"},
    {Condition::FirstCycle140, Address::Two, "CS1T"},
    {Condition::FirstCycle, Address::Zero, "CFN"},
    {Condition::Always, Address::Info, "CFNNUM"},
    {Condition::Always, Address::Info, "CFV"},
    {Condition::Acc, Address::Zero, "DCOM"},
    {Condition::Col, Address::Column, "DCOM"},
    {Condition::Acc, Address::Zero, "DMODE"},
    {Condition::Acc, Address::Zero, "DREL"},
    {Condition::Acc, Address::Zero, "DON"},
    {Condition::Acc, Address::Zero, "DCAL"},
    {Condition::Acc, Address::Zero, "D15V"},
    {Condition::Acc, Address::Zero, "D60V"},
    {Condition::Acc, Address::Zero, "DAV"},
    {Condition::Acc, Address::Zero, "DAI"},
    {Condition::Acc, Address::Zero, "BON"},
    {Condition::Col, Address::Column, "DMODE"},
    {Condition::Col, Address::Column, "DON"},
    {Condition::Col, Address::Column, "DCAL"},
    {Condition::Col, Address::Column, "KE"},
    {Condition::Col, Address::Column, "KA"},
    {Condition::ColCap, Address::Two, "DCAL"},
    {Condition::ColCap, Address::Three, "DCAL"},
    {Condition::Acc, Address::Zero, "SA"},
    {Condition::Acc, Address::Zero, "MAV"},
    {Condition::Acc, Address::Zero, "MAI"},
    {Condition::Acc, Address::Zero, "MAVR"},
    {Condition::Acc, Address::Zero, "MAIR"},
    {Condition::Col, Address::Column, "SH"},
    {Condition::Col, Address::Column, "SE"},
    {Condition::Col, Address::Column, "SS"},
    {Condition::Col, Address::Column, "DHI"},
    {Condition::Col, Address::Column, "MHI"},
    {Condition::Col, Address::Column, "MHIR"},
    {Condition::Col, Address::Column, "DEV"},
    {Condition::Col, Address::Column, "MEV"},
    {Condition::Col, Address::Column, "MEI"},
    {Condition::Col, Address::Column, "MEVR"},
    {Condition::Col, Address::Column, "DSV"},
    {Condition::Col, Address::Column, "MSV"},
    {Condition::Col, Address::Column, "MSVR"},
    {Condition::ColCap, Address::Two, "S0"},
    {Condition::ColCap, Address::Two, "S1"},
    {Condition::ColCap, Address::Three, "M1"},
}};

// Step numbers are 1-based: kSteps[n - 1] is step n, so step 59 is the first one past the table.
constexpr int kLabelStep = 59;

bool holds(Condition condition, const RuvPollConditions &c, bool firstCycle)
{
    switch (condition) {
    case Condition::FirstCycle: return firstCycle;
    case Condition::FirstCycle140: return firstCycle && c.series140;
    case Condition::Always: return true;
    case Condition::Acc: return c.accSource;
    case Condition::Col: return c.columnModules;
    case Condition::ColCap: return c.series140 && c.colCap;
    }
    return false;
}

int addressOf(Address address, const RuvPollConditions &c)
{
    switch (address) {
    case Address::Zero: return 0;
    case Address::Two: return 2;
    case Address::Three: return 3;
    case Address::Column: return c.columnAddress;
    case Address::Info: return c.infoAddress;
    }
    return 0;
}

} // namespace

QString RuvPollSequence::tick(const RuvPollConditions &conditions)
{
    // Step 0 (after restart) and any out-of-range step use up the tick and send nothing; the next
    // tick starts at step 1.
    if (step_ <= 0 || step_ > LastStep) {
        step_ = 1;
        return QString();
    }
    // Failing steps cost no tick, because the loop passes them within this call. Example: in a
    // later cycle, step 1 skips the seventeen first-cycle steps and sends step 18 (CFNNUM). With
    // accSource off, a tick at step 20 skips the Acc DCOM and sends step 21, the column DCOM,
    // leaving step_ at 22.
    for (; step_ < kLabelStep; ++step_) {
        const Step &s = kSteps[std::size_t(step_ - 1)];
        if (holds(s.condition, conditions, !firstCycleDone_)) {
            // Advancing before the return lets the next tick continue after the step just sent.
            ++step_;
            return AddressedCommand::query(addressOf(s.address, conditions),
                                           QLatin1String(s.registerName));
        }
    }
    // This step is also reached when every remaining table step failed, so the label query goes
    // out in every cycle.
    if (step_ == kLabelStep) {
        ++step_;
        return QStringLiteral("%1?").arg(conditions.calibrationLabel);
    }
    // This is step 60, which ends the cycle; from now on the first-cycle steps fail their
    // condition until restart().
    firstCycleDone_ = true;
    step_ = 1;
    return QString();
}

void RuvPollSequence::restart()
{
    step_ = 0;
    firstCycleDone_ = false;
}

#include "customer/controlpollsequence.h"

namespace {

// Steps 0 to 9 are the same for both command sets.
const char *const commonSteps[] = {">CS0T?", ">CS1T?", ">S0?",  ">S1?",  ">S0A?",
                                   ">S1A?",  ">M0?",   ">M1?",  ">DVR?", ">DIR?"};
const char *const classicStatus[] = {">DX?", ">DON?", ">DSD?", ">DSA?", ">DCAL?"};
// The Ostravel line has three status registers; its last two status steps stay idle.
const char *const ostravelStatus[] = {">DMAINS?", ">DHWR?", ">DLOC?", nullptr, nullptr};

constexpr int commonCount = int(sizeof commonSteps / sizeof *commonSteps);
constexpr int lastQueryStep = ControlPollSequence::StepCount - 2;

} // namespace

QString ControlPollSequence::command(int step, bool classicCommandSet)
{
    if (step < 0 || step > lastQueryStep)
        return {};
    if (step < commonCount)
        return QString::fromLatin1(commonSteps[step]);
    const char *status = (classicCommandSet ? classicStatus : ostravelStatus)[step - commonCount];
    return status ? QString::fromLatin1(status) : QString();
}

QString ControlPollSequence::tick(int &step, bool classicCommandSet)
{
    const int current = step;
    step = current + 1;
    if (current > lastQueryStep) {
        step = 0;
        return {};
    }
    return command(current, classicCommandSet);
}

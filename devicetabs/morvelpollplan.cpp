/*
 * Lists, for each of the Morvel tab's six poll timers, the (address, register) queries every step
 * sends, and walks a step counter through them. `queries` hands the timer to its own step
 * function, and `stepCount` gives how many steps that function answers. `advance` moves a
 * caller-held counter through 1..steps and returns 0 for one idle tick per round. Any step outside
 * a timer's range, 0 included, gets an empty query list.
 */
#include "devicetabs/morvelpollplan.h"

#include <QStringList>

namespace {

// Pairs one address with each name, keeping the order of the names.
QVector<MorvelQuery> at(int address, const QStringList &names)
{
    QVector<MorvelQuery> out;
    for (const QString &name : names)
        out.append({address, name});
    return out;
}

// Controllers #0 to #3 each get the same register, in address order.
QVector<MorvelQuery> everyController(const QString &name)
{
    return {{0, name}, {1, name}, {2, name}, {3, name}};
}

QVector<MorvelQuery> statusStep(int step)
{
    switch (step) {
    case 1: return everyController(QStringLiteral("TIME"));
    case 2: return everyController(QStringLiteral("CFN"));
    case 3: return everyController(QStringLiteral("CFV"));
    case 4: return everyController(QStringLiteral("CFR"));
    case 5: return at(0, {"MAC", "IP", "MASK", "CIP", "CMASK", "CGW"});
    case 6: return everyController(QStringLiteral("LOGIN"));
    case 7: return everyController(QStringLiteral("CALI"));
    }
    return {};
}

QVector<MorvelQuery> statusFastStep(int step)
{
    switch (step) {
    // Steps 1 and 8 ask different registers at #0 and #1, so their pairs are written out one by
    // one instead of going through `at`.
    case 1: return {{0, "BON"}, {1, "BON"}, {1, "BON1"}};
    case 2: return at(0, {"KSPG", "B1"});
    case 3: return at(0, {"S0R", "S0B", "S0S"});
    case 4: return at(0, {"S1R", "S1B", "S1S"});
    case 5: return at(0, {"ARC", "DILCAB", "DILVAC"});
    case 6: return at(0, {"DVR", "DIR"});
    case 7: return at(1, {"DVR", "DIR", "DIR1"});
    case 8: return {{0, "DON"}, {1, "DON"}, {1, "DON1"}};
    case 9: return at(0, {"D1", "D3", "D4", "D9"});
    case 10: return at(1, {"D0", "D1", "D2"});
    case 11: return at(1, {"S0R", "S0B", "S0S"});
    case 12: return at(1, {"S1R", "S1B", "S1S"});
    case 13: return at(1, {"S2R", "S2B", "S2S"});
    case 14: return at(0, {"KMI", "KMIO"});
    }
    return {};
}

QVector<MorvelQuery> sollStep(int step)
{
    switch (step) {
    case 1: return at(0, {"S0", "S0A"});
    case 2: return at(1, {"S0", "S0A"});
    case 3: return at(0, {"S1", "S1A"});
    case 4: return at(1, {"S1", "S1A"});
    case 5: return at(1, {"S2", "S2A"});
    }
    return {};
}

QVector<MorvelQuery> monitorStep(int step)
{
    switch (step) {
    case 1: return at(0, {"M0", "M1", "M2", "M3", "M4"});
    case 2: return at(1, {"M12", "M13", "M16"});
    case 3: return at(1, {"M10", "M11", "M15"});
    case 4: return at(1, {"M14", "M17"});
    case 5: return at(1, {"M0", "M1", "M2"});
    }
    return {};
}

QVector<MorvelQuery> caliStep(int step, int caliIndex)
{
    switch (step) {
    // Step 1 first asks the current range's pair, CS<caliIndex>GP/OP at #0, and then a fixed list;
    // with caliIndex 1 the CS1 pair is asked twice.
    case 1:
        return at(0,
                  {QStringLiteral("CS%1GP").arg(caliIndex), QStringLiteral("CS%1OP").arg(caliIndex),
                   "CS1GP", "CS1OP", "CM0GP", "CM0O", "CM1GP", "CM1O"});
    case 2:
        return at(1, {"CS1GP", "CS1OP"})
               + at(2, {"CM2GP", "CM2O", "CM3GP", "CM3O", "CM6GP", "CM6O"});
    case 3:
        return at(1, {"CS0GP", "CS0OP"})
               + at(2, {"CM0GP", "CM0O", "CM1GP", "CM1O", "CM5GP", "CM5O"});
    case 4: return at(1, {"CS2GP", "CS2OP"}) + at(2, {"CM4GP", "CM4O", "CM7GP", "CM7O"});
    }
    return {};
}

QVector<MorvelQuery> analogOutStep(int step)
{
    switch (step) {
    case 1: return at(3, {"M0", "M1", "M2"});
    case 2: return at(3, {"M3", "M4", "M5"});
    case 3: return at(3, {"M6", "M7"});
    case 4: return at(3, {"CS0GP", "CS0OP", "CS1GP", "CS1OP", "CS2GP", "CS2OP"});
    case 5: return at(3, {"CS3GP", "CS3OP", "CS4GP", "CS4OP", "CS5GP", "CS5OP"});
    case 6: return at(3, {"CS6GP", "CS6OP", "CS7GP", "CS7OP"});
    }
    return {};
}

} // namespace

int MorvelPollPlan::stepCount(Timer timer)
{
    // Indexed in enum order; each count equals the number of cases in that timer's step function
    // (Status 7, StatusFast 14, Soll 5, Monitor 5, Cali 4, AnalogOut 6).
    static const int counts[TimerCount] = {7, 14, 5, 5, 4, 6};
    return counts[timer];
}

QVector<MorvelQuery> MorvelPollPlan::queries(Timer timer, int step, int caliIndex)
{
    switch (timer) {
    case Status: return statusStep(step);
    case StatusFast: return statusFastStep(step);
    case Soll: return sollStep(step);
    case Monitor: return monitorStep(step);
    case Cali: return caliStep(step, caliIndex);
    case AnalogOut: return analogOutStep(step);
    case TimerCount: break;
    }
    return {};
}

int MorvelPollPlan::advance(int &counter, int steps)
{
    // With steps 3, a counter of 1 returns 1 and becomes 2, and a counter of 3 returns 3 and
    // becomes 4. A counter of 4, 0 or below is reset to 1 and returns the idle 0, so ticks run 1,
    // 2, 3, 0, 1, …
    if (counter < 1 || counter > steps) {
        counter = 1;
        return 0;
    }
    return counter++;
}

int MorvelPollPlan::intervalFactor(Timer timer)
{
    // Only Status and AnalogOut get 5; every other value, TimerCount included, gets 1.
    return timer == Status || timer == AnalogOut ? 5 : 1;
}

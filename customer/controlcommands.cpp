/*
 * Builds the control page's set commands as text and converts between a set value, the supply's
 * nominal value and percentages. Every function is static and keeps no state, and one local helper
 * turns the channel into its register name.
 */
#include "customer/controlcommands.h"

#include <cmath>
#include <limits>

namespace {

QString registerName(ControlCommands::Channel channel)
{
    // Any channel other than Voltage, Current included, maps to S1.
    return channel == ControlCommands::Voltage ? QStringLiteral("S0") : QStringLiteral("S1");
}

} // namespace

QString ControlCommands::setValue(Channel channel, double value)
{
    // Example: setValue(Voltage, 12.5) gives ">S0 12.5".
    return QStringLiteral(">%1 %2").arg(registerName(channel)).arg(value, 0, 'g', -1);
}

QString ControlCommands::rampRate(Channel channel, double rate)
{
    return QStringLiteral(">%1R %2").arg(registerName(channel)).arg(rate, 0, 'g', -1);
}

QString ControlCommands::rampMode(Channel channel, int mode)
{
    return QStringLiteral(">%1B %2").arg(registerName(channel)).arg(mode, 0, 10);
}

QString ControlCommands::addressed(const QString &command, bool addressMode, int address)
{
    if (!addressMode)
        return command;
    return QStringLiteral("#%1 %2").arg(address).arg(command);
}

double ControlCommands::presetValue(double nominal, int percent)
{
    // Dividing by 100.0 keeps the percent from being cut by integer division: 50 percent of 30
    // gives 15.
    return nominal * (percent / 100.0);
}

double ControlCommands::percentOf(double nominal, double value)
{
    // Example: nominal 40 and value 10 give 2.5 * 10 = 25. With nominal 0 the quotient is
    // infinite, and a value of 0 then gives NaN.
    return 100.0 / nominal * value;
}

int ControlCommands::spinBoxPercent(double percent)
{
    const float single = float(percent);
    if (!std::isfinite(single))
        return 0;
    // Beyond the int range the spin box clamps anyway; keep the conversion defined.
    const float limit = float(std::numeric_limits<int>::max() / 2);
    return int(std::ceil(std::fmax(-limit, std::fmin(limit, single))));
}

QString ControlCommands::valueText(double value)
{
    // Example: 12.345678 gives "12.346" and 123456 gives "1.2346E+05".
    return QString::number(value, 'G', 5);
}

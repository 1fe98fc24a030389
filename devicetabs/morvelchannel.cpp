/*
 * Each channel maps a fraction or display value linearly onto its span low_ to high_, which the
 * constructor fixes by channel; display and wire values differ only for the emission, by a factor
 * of 1e6.
 */
#include "devicetabs/morvelchannel.h"

#include <cmath>

namespace {
constexpr float emissionUnit = 0.000001f; // amperes per microampere
}

MorvelChannel::MorvelChannel(Id id, float cathodeFullScale)
    : id_(id)
    , low_(0.0f)
{
    // Only the cathode span depends on the range; with a full scale of 0 its span is empty.
    switch (id) {
    case Cathode: high_ = cathodeFullScale; break;
    case Wehnelt: high_ = 4000.0f; break;
    case Heater: high_ = 4.0f; break;
    case Emission: high_ = 0.00025f; break;
    }
}

QString MorvelChannel::setRegister() const
{
    switch (id_) {
    case Heater: return QStringLiteral("S1");
    case Emission: return QStringLiteral("S2");
    default: return QStringLiteral("S0");
    }
}

QString MorvelChannel::onRegister() const
{
    switch (id_) {
    case Heater: return QStringLiteral("BON1");
    case Emission: return QString();
    default: return QStringLiteral("BON");
    }
}

QString MorvelChannel::rampRegister() const
{
    return setRegister() + QLatin1Char('R');
}

QString MorvelChannel::behaviourRegister() const
{
    return setRegister() + QLatin1Char('B');
}

QString MorvelChannel::wireTextOfFraction(float fraction) const
{
    // A zero fraction is sent as "0" exactly rather than computed from low_.
    if (fraction == 0.0f)
        return QStringLiteral("0");
    // Example: Heater at fraction 0.5 gives 0 + 4 * 0.5 = 2, sent as "2".
    const float value = low_ + (high_ - low_) * fraction;
    return QString::number(double(value), 'g', 6);
}

double MorvelChannel::displayOfFraction(double fraction) const
{
    return (double(low_) + (double(high_) - double(low_)) * fraction) * displayPerWireUnit();
}

double MorvelChannel::percentOfDisplay(double display) const
{
    const double span = (double(high_) - double(low_)) * displayPerWireUnit();
    if (span == 0.0)
        return 0.0;
    // Example: Emission with a display value of 125 µA has a span of 250, so 125 * 100 / 250 = 50
    // %.
    const double percent = (display - double(low_) * displayPerWireUnit()) * 100.0 / span;
    return std::isfinite(percent) ? percent : 0.0;
}

QString MorvelChannel::wireTextOfDisplay(double display) const
{
    // Example: an emission display value of 125 is sent as "0.000125".
    return QString::number(display / displayPerWireUnit(), 'g', 6);
}

double MorvelChannel::displayLimit() const
{
    return double(high_) * displayPerWireUnit();
}

double MorvelChannel::displayPerWireUnit() const
{
    return id_ == Emission ? 1.0 / double(emissionUnit) : 1.0;
}

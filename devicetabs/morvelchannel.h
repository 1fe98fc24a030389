#pragma once
// The four set-value channels of the Morvel supply and their arithmetic: where a channel's
// set value goes, its span on the wire, and the unit its slider and line edit show (the
// emission current in microamperes, sent in amperes).
#include <QString>

class MorvelChannel
{
public:
    enum Id { Cathode, Wehnelt, Heater, Emission };

    // cathodeFullScale is the range's full scale in volts, 0 while no range is known.
    MorvelChannel(Id id, float cathodeFullScale);

    Id id() const { return id_; }
    int address() const { return id_ == Cathode ? 0 : 1; }
    QString setRegister() const;       // S0, S0, S1, S2
    QString onRegister() const;        // BON, BON, BON1; empty for the emission
    QString rampRegister() const;      // S0R, S0R, S1R, S2R
    QString behaviourRegister() const; // S0B, S0B, S1B, S2B

    // The wire text of a fraction of the span (1.0 = 100 %), 'g' with 6 digits.
    QString wireTextOfFraction(float fraction) const;
    // The same value in the unit of slider and line edit.
    double displayOfFraction(double fraction) const;
    // The percentage of a value in display units; 0 while the span is empty.
    double percentOfDisplay(double display) const;
    // The wire text of a value in display units.
    QString wireTextOfDisplay(double display) const;
    // A display value whose magnitude exceeds this is refused.
    double displayLimit() const;
    // Display units per wire unit: 1e6 for the emission, else 1.
    double displayPerWireUnit() const;

private:
    Id id_;
    float low_;
    float high_;
};

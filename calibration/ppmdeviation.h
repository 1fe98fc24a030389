#pragma once
// How far a measured output lies from its set value, in parts per million of the nominal
// value; only magnitudes are compared.
#include <QString>

struct PpmDeviation
{
    enum Outcome { NoNominal, OutOfRange, Value };
    Outcome outcome = NoNominal;
    int ppm = 0; // signed; valid for Value

    // (|set| / nominal - |measured| / nominal) x 1,000,000, cut toward zero.
    static PpmDeviation of(double nominal, double setValue, double measured);
    // The LCD's background for a magnitude: green up to 100, yellow below 2000, red above.
    static QString styleSheetFor(int magnitude);
    static QString errorStyleSheet();
};

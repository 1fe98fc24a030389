#pragma once
// The main tabs of the full window, as indexes with the Connection tab present; while the
// connection bar replaces that tab every later tab sits one index lower.
namespace MainTab {
enum Index {
    Connection = 0,
    Terminal = 1,
    Calibration = 2,
    ProfibusTester = 3,
    Plot = 4,
    Ostravel = 5,
    Morvel = 6,
    Ruv = 7,
    Settings = 8
};
} // namespace MainTab

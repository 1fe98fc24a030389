#pragma once
// The most lines the views kept open for a whole session hold; beyond it the oldest lines go.
// Pollers without a link add a line per row per tick, and a supply streams AUT records and
// history lines for as long as it runs.
namespace ViewLineLimits {
constexpr int OutputPane = 5000;    // the message pane of either window
constexpr int AutRecords = 20000;   // about 33 minutes of records at 100 ms
constexpr int HistoryLines = 10000; // far more than a supply's history holds
} // namespace ViewLineLimits

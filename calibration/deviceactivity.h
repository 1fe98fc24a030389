#pragma once
// The calibration page's device-activity display: lime while the module answers the activity
// query, blinking white and red once more than 20 queries in a row went unanswered.
namespace DeviceActivity {

enum Display { Active, InactiveRed, InactiveWhite };

// The display after one tick, given the queries sent since the last answer and what shows.
Display next(int unansweredQueries, Display shown);

} // namespace DeviceActivity

#include "calibration/deviceactivity.h"

namespace DeviceActivity {

// The limit is fixed in ms of the standard interval, whatever the request timings are.
Display next(int unansweredQueries, Display shown)
{
    if (static_cast<long long>(unansweredQueries) * 500 <= 10000)
        return Active;
    return shown == InactiveWhite ? InactiveRed : InactiveWhite;
}

} // namespace DeviceActivity

#pragma once
// Which bindings of a register-set file may reach the supply. The rows that write (sliders,
// set-register rows, calibration-register choices, the tab's bit and set registers) must
// name a calibration or configuration register; the rows that are only polled (LEDs,
// auto-update and monitor rows of a page) must name one register and nothing more. A file
// is shared between benches, so what it binds is checked as it is loaded.
#include "calibration/confregisterset.h"

#include <QStringList>

namespace ConfRegisterSetFilter {
// Empties every binding of the set that is not allowed; one line per emptied binding names
// its key in the file and what it held.
QStringList clearRefused(ConfRegisterSet &set);
} // namespace ConfRegisterSetFilter

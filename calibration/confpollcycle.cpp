/*
 * Each function advances a counter the caller keeps between ticks and resets it once it leaves its
 * range.
 */
#include "calibration/confpollcycle.h"

int confNextRow(unsigned &counter, int rows)
{
    if (counter >= unsigned(rows))
        counter = 0;
    return int(counter++);
}

ConfPageRow confNextPageRow(unsigned &counter, int currentTab, int rowsPerPage)
{
    const unsigned base = unsigned(currentTab * rowsPerPage);
    if (counter < base || counter >= base + unsigned(rowsPerPage))
        counter = base;
    const ConfPageRow at{int(counter) / rowsPerPage, int(counter) % rowsPerPage};
    ++counter;
    return at;
}

int confNextMonitorSlot(unsigned &counter, int currentTab, bool rightSide)
{
    const unsigned wrap = rightSide ? 24 : 20;
    if (counter >= wrap)
        counter = 0;
    // Slots of other pages cost no tick. For page 3 on the left, counter 0 gives slot 6, then 7,
    // then -1 with the counter reset to 0.
    for (unsigned slot = counter; slot < 20; ++slot) {
        if (int(slot / 2) == currentTab) {
            counter = slot + 1;
            return int(slot);
        }
        ++counter;
    }
    counter = 0;
    return -1;
}

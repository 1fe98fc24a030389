#pragma once
// The position rules of the Conf tab's cycling pollers. Each poller keeps one counter and
// asks here which row its tick polls; a row that has nothing to send still costs its tick.

// The next of rows rows polled in turn (the tab's status LEDs, its set-register rows).
int confNextRow(unsigned &counter, int rows);

struct ConfPageRow
{
    int page; // page of the side, 0 to 9
    int row;
};

// The next row of the page on show: rowsPerPage rows of page currentTab in turn, starting at
// row 0 when another page comes to the front.
ConfPageRow confNextPageRow(unsigned &counter, int currentTab, int rowsPerPage);

// The monitor pollers run over 20 slots, two per page (slot s: page s / 2, row s % 2); the
// tick after the last slot of the page on show sends nothing, except on the left side's last
// page. Returns the slot polled now, -1 for a tick without a query.
int confNextMonitorSlot(unsigned &counter, int currentTab, bool rightSide);

#pragma once
// The status queries of the hex frame tester, one per tick: CS0T, CS1T, BON, CASM, BX, B0,
// B1 and B2, then one silent tick.
#include <QString>

class HexTesterStatusPoll
{
public:
    // The query for the position (empty on the silent tick), moving the position on; it
    // restarts after the silent tick.
    static QString tick(int &position);
};

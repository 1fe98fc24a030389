#include "devicetabs/hextesterstatuspoll.h"

// Positions 1 to 8 pick a query; any other position, 0 included, is the silent tick and moves on
// to 1.
QString HexTesterStatusPoll::tick(int &position)
{
    static const char *const queries[] = {">CS0T ?", ">CS1T ?", ">BON ?", ">CASM ?",
                                          ">BX ?",   ">B0 ?",   ">B1 ?",  ">B2 ?"};
    QString query;
    if (position >= 1 && position <= 8)
        query = QLatin1String(queries[position - 1]);
    else
        position = 0;
    ++position;
    return query;
}

/*
 * Holds the fixed query rounds of the Ostravel poll groups and steps through one round a query per
 * tick. `queries` builds a group's round as ">NAME ?" texts. `tick` sends entry step-1 of that
 * list and moves the caller's step on, adding an idle tick between rounds.
 */
#include "devicetabs/otvpollgroups.h"

namespace OtvPollGroups {

namespace {

// Each name becomes ">NAME ?", e.g. "DVR" gives ">DVR ?".
QStringList queryList(std::initializer_list<const char *> registers)
{
    QStringList list;
    for (const char *name : registers)
        list.append(QStringLiteral(">%1 ?").arg(QLatin1String(name)));
    return list;
}

} // namespace

QStringList queries(Group group, bool serviceLevel)
{
    switch (group) {
    case Status:
        return queryList({"DVR", "DIR", "DFAN", "DMAINS", "DNOT1", "DNOT2", "DNOT3", "DPFC",
                          "DS15", "DHWR", "DSD3", "CDLOC", "CDFIN", "CILOCK", "CPLRTY", "ARC",
                          "S0A", "S0B", "S0R", "S0L", "S1L"});
    case SetValues:
        return queryList({"S0", "S1"});
    case Monitor:
        return queryList({"M0", "M1", "S0", "S1"});
    case DigOutputs:
        return queryList({"CALI", "BON", "TIME", "LHN", "MAC", "CHAN", "LOGIN"});
    case CaliCS:
        return queryList({"CS0T", "CS0GP", "CS0GN", "CS0OP", "CS0ON", "CS1T", "CS1GP", "CS1GN",
                          "CS1OP", "CS1ON"});
    case CaliCM:
        return queryList({"CM0T", "CM0GP", "CM0GN", "CM0O", "CM0I", "CM1T", "CM1GP", "CM1GN",
                          "CM1O", "CM1I"});
    case ComCali:
        return queryList({"CFN", "CFNNUM", "CFV", "CADR", "CCS", "IP", "MASK", "CMAC", "CLHN",
                          "CPARS", "CDACO", "CTIME", serviceLevel ? "CLOGIN" : "CDSV", "CDSV",
                          "CDSC", "CIVS", "CIVSF", "CICS", "CICSF"});
    case GroupCount:
        break;
    }
    return {};
}

QString tick(int &step, const QStringList &roundQueries)
{
    QString query;
    // With two queries: step 1 sends entry 0 and becomes 2, and step 2 sends entry 1 and becomes
    // 3. Step 3 is out of range, so it is set to 0, incremented to 1, and sends nothing. An empty
    // round idles on every tick.
    if (step >= 1 && step <= roundQueries.size())
        query = roundQueries.at(step - 1);
    else
        step = 0;
    ++step;
    return query;
}

} // namespace OtvPollGroups

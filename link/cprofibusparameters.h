#pragma once
// The built-in slave parameter set and the bus parameters per baud index.
#include <QByteArray>

struct CProfibusBusParameters
{
    const char *rateText;
    quint8 rateCode;
    quint16 slotTime;
    quint16 minStationDelay;
    quint16 maxStationDelay;
    quint8 quietTime;
    quint8 setupTime;
    quint8 gapFactor;
    quint8 retryLimit;
};

class CProfibusParameters
{
public:
    // The 38 bytes that set up the supply's DP slave: 16 input and 16 output bytes.
    static QByteArray SlaveParameterSet(quint16 identNumber);
    // An unknown index gives "WRONG BAUDRATE" with the 1.5 MBaud parameters.
    static CProfibusBusParameters BusParameters(int baudIndex);
    // The master's bus-parameter block, its own station address first.
    static QByteArray BusParameterBlock(quint8 master, int baudIndex);
};

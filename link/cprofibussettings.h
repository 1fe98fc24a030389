#pragma once
// Settings of one PROFIBUS start and the slave table entry the master keeps per slave.
#include <QByteArray>
#include <QtGlobal>

class QObject;

// Cycle times of the master; tests shorten them.
struct CProfibusIntervals
{
    int inputPassMs = 100;      // pause after each input pass
    int inputWaitMs = 1000;     // longest wait for new inputs before a pass runs anyway
    int outputPassMs = 170;     // pause after each output pass
    int detectionWaitMs = 2000; // time the slaves get to detect the baud rate
    int serviceTimeoutMs = 2000; // read time-out of the service device
};

struct CProfibusSettings
{
    int board = 0;
    int master = 0;
    int slave = 0;
    int baudIndex = 0;
    quint16 identNumber = 0;
    bool logToFile = false;
    QObject *window = nullptr;
    CProfibusIntervals intervals;
};

struct CProfibusSlave
{
    quint8 address = 0;
    QByteArray parameterSet;
    bool active = false; // the master told where its data lie
    int inputLength = 0;
    int outputLength = 0;
    int inputOffset = 0;
    int outputOffset = 0;
};

#pragma once
// One run of the DP master on the board: the start-up on the caller's thread, then the
// service reader and the two management threads that parameterise the slave and start
// the cyclic exchange. Close ends and joins every thread it started.
#include "link/cprofibuspipe.h"
#include "link/cprofibussettings.h"
#include "platform/waitableevent.h"

#include <QString>
#include <memory>
#include <thread>
#include <vector>

class CProfibusDataExchange;
class CProfibusImage;
class CProfibusLog;

namespace platform {
class ProfibusDevice;
class ProfibusMaster;
struct ProfibusService;
}

class CProfibusMaster
{
public:
    CProfibusMaster(platform::ProfibusMaster &master, CProfibusLog &logFile,
                    CProfibusImage &input, CProfibusImage &output);
    ~CProfibusMaster();

    // 0, or the system error code of the first step that failed up to the opening of the
    // service device; what fails later is only logged.
    int Start(const CProfibusSettings &settings);
    void Close();

    static QString DeviceName(int board, const char *suffix);

private:
    int openServiceDevice();
    void logFirmwareVersion();
    void serviceReader();
    void basicManagement();
    void dpManagement();
    void parameteriseSlave(CProfibusSlave &slave);
    bool request(const platform::ProfibusService &service, CProfibusPipe &pipe,
                 platform::ProfibusService &confirmation);
    bool request(const platform::ProfibusService &service, CProfibusPipe &pipe);
    void drain(CProfibusPipe &pipe);
    void waitForBaudRateDetection();

    platform::ProfibusMaster &board;
    CProfibusLog &log;
    CProfibusImage &inputImage;
    CProfibusImage &outputImage;
    CProfibusSettings settings;
    std::vector<CProfibusSlave> slaves;
    std::unique_ptr<platform::ProfibusDevice> serviceRead;
    std::unique_ptr<platform::ProfibusDevice> serviceWrite;
    CProfibusPipe fmbPipe;
    CProfibusPipe dpPipe;
    platform::WaitableEvent termination{platform::WaitableEvent::ManualReset};
    std::unique_ptr<CProfibusDataExchange> exchange;
    std::thread readerThread;
    std::thread fmbThread;
    std::thread dpThread;
};

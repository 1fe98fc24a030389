#pragma once
// The cyclic exchange with the DP slaves once the master operates: the input thread reads
// the slaves' inputs into the input image and tells the window (message 0x801C) on every
// pass; the output thread writes the output image to the slaves on every pass.
#include "link/cprofibussettings.h"
#include "platform/waitableevent.h"

#include <QString>
#include <thread>
#include <vector>

class CProfibusImage;
class CProfibusLog;

namespace platform {
class ProfibusDevice;
class ProfibusMaster;
}

class CProfibusDataExchange
{
public:
    CProfibusDataExchange(platform::ProfibusMaster &master, const QString &device,
                          CProfibusLog &logFile, CProfibusImage &input, CProfibusImage &output,
                          platform::WaitableEvent &stop, const CProfibusSettings &busSettings);
    ~CProfibusDataExchange();

    // Starts the output and the input thread; 0 or the error of the thread that failed.
    int Start(const std::vector<CProfibusSlave> &slaves);
    // Waits for both threads; they end once the termination event is set.
    void Join();

private:
    void runInput();
    void runOutput();
    void inputPass(platform::ProfibusDevice &device, int waitResult, std::vector<int> &errors);
    void logInputs(const CProfibusSlave &slave, const QByteArray &data);

    platform::ProfibusMaster &board;
    const QString dataDevice;
    CProfibusLog &log;
    CProfibusImage &inputImage;
    CProfibusImage &outputImage;
    platform::WaitableEvent &termination;
    const CProfibusSettings settings;
    platform::WaitableEvent inputEvent;
    platform::WaitableEvent outputEvent;
    std::vector<CProfibusSlave> slaves;
    std::thread inputThread;
    std::thread outputThread;
};

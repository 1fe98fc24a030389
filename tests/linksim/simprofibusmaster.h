#pragma once
// A PROFIBUS DP master board with one DP slave, in memory. It answers the master's
// services, takes the slave parameter set and, once operating, moves the output area to
// the slave and the slave's inputs into the input area. Tests play the slave's part.
#include "platform/profibusmaster.h"

#include <QByteArray>
#include <QStringList>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>

class SimProfibusDevice;

namespace platform {
class WaitableEvent;
struct ProfibusService;
}

class SimProfibusMaster : public platform::ProfibusMaster
{
public:
    enum Kind { BoardDevice, ServiceDevice, DataDevice };
    // Where the board keeps the slave's inputs and outputs in its data area.
    enum { InputOffset = 10, OutputOffset = 20, AreaSize = 256 };

    explicit SimProfibusMaster(int board = 0);

    void setSlaveAnswering(bool answering);
    // New inputs from the slave; the board signals them when it exchanges with the slave.
    void setSlaveInputs(const QByteArray &inputs);
    QByteArray slaveOutputs() const;

    QByteArray busParameters() const;      // the FMB bus-parameter block
    QByteArray slaveParameterSet() const;  // as downloaded
    bool operating() const;
    QStringList openedNames() const;
    int openDevices() const;

    int open(const QString &name, Access access, std::unique_ptr<platform::ProfibusDevice> &device) override;

    // The devices' side.
    int readConfirmation(SimProfibusDevice *device, QByteArray &frame, int timeoutMs);
    int request(const QByteArray &frame);
    int readData(int offset, int length, QByteArray &data);
    int writeData(int offset, const QByteArray &data);
    void setDataEvent(SimProfibusDevice *device, platform::WaitableEvent *event);
    void cancel(SimProfibusDevice *device);
    void release(SimProfibusDevice *device);

private:
    QByteArray answer(const platform::ProfibusService &service);
    void exchangeInputs();
    void signal(bool forInput);

    const int board_;
    mutable std::mutex mutex_;
    std::condition_variable confirmed_;
    std::deque<QByteArray> confirmations_;
    std::set<SimProfibusDevice *> devices_;
    QStringList opened_;
    bool answering_ = true;
    bool operating_ = false;
    QByteArray busParameters_;
    QByteArray download_;
    int inputLength_ = 0;
    int outputLength_ = 0;
    QByteArray inputArea_ = QByteArray(AreaSize, '\0');
    QByteArray outputArea_ = QByteArray(AreaSize, '\0');
    QByteArray slaveInputs_;
    QByteArray slaveOutputs_;
};

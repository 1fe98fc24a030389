/*
 * One open file on the simulated PROFIBUS board. The board reads the public kind, access,
 * cancelled and event fields when it routes calls and sets data events.
 */
#pragma once
// A device file of the simulated PROFIBUS board.
#include "linksim/simprofibusmaster.h"
#include "platform/profibusdevice.h"

class SimProfibusDevice : public platform::ProfibusDevice
{
public:
    SimProfibusDevice(SimProfibusMaster &board, SimProfibusMaster::Kind kind,
                      platform::ProfibusMaster::Access access);
    ~SimProfibusDevice() override;

    int read(QByteArray &data, int maxSize) override;
    int write(const QByteArray &data) override;
    int readAt(int offset, int length, QByteArray &data) override;
    int writeAt(int offset, const QByteArray &data) override;
    int setReadTimeout(int milliseconds) override;
    int setDataEvent(platform::WaitableEvent *event) override;
    void cancel() override;

    const SimProfibusMaster::Kind kind;
    const platform::ProfibusMaster::Access access;
    bool cancelled = false;           // guarded by the board
    platform::WaitableEvent *event = nullptr; // guarded by the board

private:
    SimProfibusMaster &board_;
    // -1 makes service reads wait without a time limit until a timeout is set.
    int timeoutMs_ = -1;
};

#pragma once
// Serves a SimulatedDevice on a pseudo-terminal: the program under test opens slavePath()
// like a serial port. The device runs on a thread of its own until stop().
#include <QByteArray>
#include <QString>

#include <mutex>
#include <thread>

class SimulatedDevice;

class SimulatorPty
{
public:
    explicit SimulatorPty(SimulatedDevice &device);
    ~SimulatorPty();
    SimulatorPty(const SimulatorPty &) = delete;
    SimulatorPty &operator=(const SimulatorPty &) = delete;

    // Opens the pair in raw mode and starts serving; false with errorString() on failure.
    bool start();
    // Ends the thread; returns within one poll wake-up, also while a write is stuck.
    void stop();

    // How answers reach the program: whole, or as USB converters often deliver them, each
    // line's LF in a write of its own after its CR, or in chunks of a few bytes; the chunks
    // go out gapMs apart so that the program reads them one by one.
    struct Delivery
    {
        bool splitLineEnd = false;
        int chunkSize = 0; // 0: whole
        int gapMs = 20;
    };
    void setDelivery(const Delivery &delivery);

    // Sends bytes the device did not answer to (unsolicited data, broken lines); false when
    // not started or the write failed.
    bool send(const QByteArray &bytes);

    // Bytes sent to the program's end and not read by it yet; -1 when not started. Tests that
    // deliver the link's notification themselves wait for this instead of a fixed time.
    int bytesWaiting() const;

    QString slavePath() const { return slavePath_; }
    QString errorString() const { return error_; }

private:
    bool fail(const char *what);
    void closeAll();
    void run();
    void writeAnswers(const QByteArray &answers);

    SimulatedDevice &device_;
    int master_ = -1;
    int slave_ = -1; // held open so the master never sees a hang-up between connections
    int stop_ = -1;
    std::mutex writing_; // keeps answers and sent bytes from interleaving
    Delivery delivery_;  // guarded by writing_
    std::thread thread_;
    QString slavePath_;
    QString error_;
};

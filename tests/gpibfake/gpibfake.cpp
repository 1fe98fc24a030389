// A GPIB driver library with one simulated supply on the bus of board 0, for tests. It exports the
// calls and status values the program loads, plus a few controls for the tests (zolgpibfake_*).
// Reads wait the descriptor's time-out when the device has nothing to say, as a bus would.
#include "support/simulateddevice.h"

#include <QByteArray>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QVector>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <iterator>
#include <memory>
#include <thread>

namespace {
// Status bits and error codes of the GPIB library.
constexpr int ERR = 0x8000;
constexpr int TIMO = 0x4000;
constexpr int END = 0x2000;
constexpr int CMPL = 0x0100;
constexpr int EDVR = 0;
constexpr int ENOL = 2;
constexpr int EARG = 4;
constexpr int EABO = 6;
constexpr int EBUS = 14;

// Time-out codes 0 (none) to 17 in microseconds.
constexpr long long timeoutMicroseconds[] = {
    0,         10,        30,         100,        300,         1000,
    3000,      10000,     30000,      100000,     300000,      1000000,
    3000000,   10000000,  30000000,   100000000,  300000000,   1000000000};

struct Descriptor
{
    int primaryAddress;
    int timeout;
};

QMutex mutex;
QMap<int, Descriptor> descriptors;
int nextDescriptor = 1;
int devicePrimaryAddress = 5; // -1: nothing on the bus
bool silent = false;
std::unique_ptr<SimulatedDevice> device;
QByteArray input;
QByteArray output;
int lastDevice[6] = {};
// Set by the tests: what FindLstn reports instead of the one device, and failing bus calls.
bool listenersSet = false;
QVector<unsigned short> listeners;
QSet<QByteArray> failingCalls;
} // namespace

extern "C" {
int user_ibsta = 0;
int user_iberr = 0;
long user_ibcntl = 0;
}

namespace {
int finish(int status, int error, long count)
{
    user_ibsta = status;
    user_iberr = (status & ERR) ? error : 0;
    user_ibcntl = count;
    return status;
}

// The supply as the terminal talks to it by default: line feed terminator, no checksum.
std::unique_ptr<SimulatedDevice> newDevice()
{
    auto fresh = std::make_unique<SimulatedDevice>();
    fresh->setTerminatorMode(2);
    return fresh;
}

void waitTimeout(int code)
{
    if (code > 0 && code < int(std::size(timeoutMicroseconds)))
        std::this_thread::sleep_for(std::chrono::microseconds(timeoutMicroseconds[code]));
}
} // namespace

extern "C" {

int ibdev(int board, int primaryAddress, int secondaryAddress, int timeout, int endOnLastByte,
          int endOfString)
{
    QMutexLocker lock(&mutex);
    const int args[6] = {board, primaryAddress, secondaryAddress, timeout, endOnLastByte,
                         endOfString};
    std::copy(std::begin(args), std::end(args), lastDevice);
    if (failingCalls.contains("ibdev")) {
        finish(ERR | CMPL, EBUS, 0);
        return -1;
    }
    if (board != 0 || primaryAddress < 0 || primaryAddress > 30) {
        finish(ERR | CMPL, EARG, 0);
        return -1;
    }
    const int descriptor = nextDescriptor++;
    descriptors.insert(descriptor, {primaryAddress, timeout});
    finish(CMPL, 0, 0);
    return descriptor;
}

int ibonl(int descriptor, int online)
{
    QMutexLocker lock(&mutex);
    if (descriptor != 0 && !descriptors.contains(descriptor))
        return finish(ERR, EDVR, 0);
    if (!online)
        descriptors.remove(descriptor);
    return finish(CMPL, 0, 0);
}

int ibwrt(int descriptor, const void *buffer, long count)
{
    QMutexLocker lock(&mutex);
    if (!descriptors.contains(descriptor))
        return finish(ERR, EDVR, 0);
    if (devicePrimaryAddress < 0)
        return finish(ERR | CMPL, EBUS, 0);
    if (descriptors[descriptor].primaryAddress != devicePrimaryAddress)
        return finish(ERR | CMPL, ENOL, 0);
    input.append(static_cast<const char *>(buffer), int(count));
    if (!device)
        device = newDevice();
    const QByteArray answer = device->handleInput(input);
    if (!silent)
        output += answer;
    return finish(CMPL, 0, count);
}

int ibrd(int descriptor, void *buffer, long count)
{
    QMutexLocker lock(&mutex);
    if (!descriptors.contains(descriptor))
        return finish(ERR, EDVR, 0);
    const Descriptor d = descriptors[descriptor];
    if (output.isEmpty() || d.primaryAddress != devicePrimaryAddress) {
        lock.unlock();
        waitTimeout(d.timeout);
        return finish(ERR | TIMO | CMPL, EABO, 0);
    }
    const int n = int(qMin<long>(count, output.size()));
    memcpy(buffer, output.constData(), size_t(n));
    output.remove(0, n);
    return finish(CMPL | (output.isEmpty() ? END : 0), 0, n);
}

void FindLstn(int, const unsigned short *, unsigned short *results, int limit)
{
    QMutexLocker lock(&mutex);
    if (failingCalls.contains("FindLstn")) {
        finish(ERR, EBUS, 0);
        return;
    }
    if (listenersSet) {
        const int n = qMin(limit, listeners.size());
        std::copy(listeners.constBegin(), listeners.constBegin() + n, results);
        finish(CMPL, 0, n);
        return;
    }
    const bool found = devicePrimaryAddress >= 0 && limit > 0;
    if (found)
        results[0] = static_cast<unsigned short>(devicePrimaryAddress);
    finish(CMPL, 0, found ? 1 : 0);
}

void SendIFC(int)
{
    QMutexLocker lock(&mutex);
    if (failingCalls.contains("SendIFC"))
        finish(ERR, EBUS, 0);
    else
        finish(CMPL, 0, 0);
}

// Controls for the tests. A fresh device at the primary address, or none on the bus for -1.
void zolgpibfake_reset(int primaryAddress)
{
    QMutexLocker lock(&mutex);
    device = newDevice();
    devicePrimaryAddress = primaryAddress;
    silent = false;
    listenersSet = false;
    listeners.clear();
    failingCalls.clear();
    input.clear();
    output.clear();
}

void zolgpibfake_setSilent(int on)
{
    QMutexLocker lock(&mutex);
    silent = on != 0;
}

// FindLstn reports these listeners instead of the one device until the next reset: each
// with the primary address in the low byte and the secondary address (0: none) in the high
// byte.
void zolgpibfake_setListeners(const unsigned short *found, int count)
{
    QMutexLocker lock(&mutex);
    listenersSet = true;
    listeners = QVector<unsigned short>(found, found + count);
}

// The call of that name ("ibdev", "SendIFC", "FindLstn") fails with EBUS until the next reset.
void zolgpibfake_failCall(const char *name)
{
    QMutexLocker lock(&mutex);
    failingCalls.insert(QByteArray(name));
}

// The arguments of the last device open: board, primary and secondary address, time-out
// code, end-on-last-byte flag, end-of-string character.
void zolgpibfake_lastDevice(int *args)
{
    QMutexLocker lock(&mutex);
    std::copy(std::begin(lastDevice), std::end(lastDevice), args);
}
}

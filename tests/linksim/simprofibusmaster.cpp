/*
 * Simulates one PROFIBUS master board with one slave, with all state guarded by mutex_. open()
 * parses the device path and hands out SimProfibusDevice objects, tracked in devices_ until their
 * destructor calls release(). Service writes are decoded, answered at once by answer() and queued
 * as confirmations that readConfirmation() takes in order, waiting on confirmed_. Configuration
 * services set the bus parameters, the downloaded parameter set and the data lengths. In operate
 * mode with the slave answering, test inputs are copied into the input area and link outputs reach
 * slaveOutputs_, and each change sets the event of the matching data device.
 */
#include "linksim/simprofibusmaster.h"

#include "linksim/simprofibusdevice.h"
#include "platform/profibusservice.h"
#include "platform/waitableevent.h"

#include <QRegularExpression>
#include <chrono>

using platform::ProfibusService;
using Lock = std::lock_guard<std::mutex>;

namespace {
constexpr int kFileNotFound = 2;
constexpr int kNoSuchDevice = 20;
constexpr int kInvalidParameter = 87;
constexpr int kOperationAborted = 995;
constexpr int kTimeout = 1460;

// Reads a big-endian 16-bit word: bytes 0x01 0x02 give 258. A word that would run past the end
// reads as 0.
int wordAt(const QByteArray &bytes, int index)
{
    if (index + 1 >= bytes.size())
        return 0;
    return (quint8(bytes[index]) << 8) | quint8(bytes[index + 1]);
}

// Inverse of wordAt: high byte first, then low byte.
QByteArray word(int value)
{
    return QByteArray().append(char(value >> 8)).append(char(value & 0xFF));
}

// Input and output lengths from the configuration bytes of a slave parameter set.
void dataLengths(const QByteArray &parameterSet, int &input, int &output)
{
    input = output = 0;
    // The configuration block starts at 16 plus the word stored at offset 16. Its first word gives
    // the block's length counted from its own start, so the identifier bytes run from its third
    // byte up to that length, and never past the end of the set.
    const int configuration = 16 + wordAt(parameterSet, 16);
    const int end = configuration + wordAt(parameterSet, configuration);
    for (int i = configuration + 2; i < end && i < parameterSet.size(); ++i) {
        const quint8 byte = quint8(parameterSet[i]);
        // Each identifier byte counts its low nibble plus one, doubled when 0x40 is set. Bit 0x10
        // adds the count to the input length and 0x20 to the output length, so 0x31 adds 2 to both
        // and 0x53 adds 8 to the input only.
        const int length = ((byte & 0x0F) + 1) * ((byte & 0x40) ? 2 : 1);
        if (byte & 0x10)
            input += length;
        if (byte & 0x20)
            output += length;
    }
}
} // namespace

SimProfibusMaster::SimProfibusMaster(int board) : board_(board)
{
}

void SimProfibusMaster::setSlaveAnswering(bool answering)
{
    Lock lock(mutex_);
    answering_ = answering;
}

void SimProfibusMaster::setSlaveInputs(const QByteArray &inputs)
{
    Lock lock(mutex_);
    slaveInputs_ = inputs;
    exchangeInputs();
}

// Caller holds the lock.
void SimProfibusMaster::exchangeInputs()
{
    // Inputs set before operate mode are kept and copied in later, when DpSetMode calls this
    // again.
    if (!operating_ || !answering_ || slaveInputs_.isEmpty())
        return;
    // Inputs are cut or zero-padded to the configured input length: with length 4, "ab" becomes a,
    // b, 0, 0.
    QByteArray data = slaveInputs_.left(inputLength_);
    data.append(QByteArray(inputLength_ - data.size(), '\0'));
    inputArea_.replace(InputOffset, data.size(), data);
    signal(true);
}

QByteArray SimProfibusMaster::slaveOutputs() const
{
    Lock lock(mutex_);
    return slaveOutputs_;
}

QByteArray SimProfibusMaster::busParameters() const
{
    Lock lock(mutex_);
    return busParameters_;
}

QByteArray SimProfibusMaster::slaveParameterSet() const
{
    Lock lock(mutex_);
    return download_;
}

bool SimProfibusMaster::operating() const
{
    Lock lock(mutex_);
    return operating_;
}

QStringList SimProfibusMaster::openedNames() const
{
    Lock lock(mutex_);
    return opened_;
}

int SimProfibusMaster::openDevices() const
{
    Lock lock(mutex_);
    return int(devices_.size());
}

int SimProfibusMaster::open(const QString &name, Access access,
                            std::unique_ptr<platform::ProfibusDevice> &device)
{
    // Only paths with this board's number are served. Another number gives kNoSuchDevice, and an
    // unknown suffix gives kFileNotFound.
    static const QRegularExpression pattern(QStringLiteral("^//\\./PROFIBUS/Board(\\d+)(/.*)$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch() || match.captured(1).toInt() != board_)
        return kNoSuchDevice;
    const QString suffix = match.captured(2);
    Kind kind;
    if (suffix == QLatin1String("/Board"))
        kind = BoardDevice;
    else if (suffix == QLatin1String("/Pb0/Service"))
        kind = ServiceDevice;
    else if (suffix == QLatin1String("/Pb0/DpData"))
        kind = DataDevice;
    else
        return kFileNotFound;
    // The device is built before the lock is taken. Each successful open is logged in opened_,
    // repeats included.
    auto opened = std::make_unique<SimProfibusDevice>(*this, kind, access);
    Lock lock(mutex_);
    opened_ << name;
    devices_.insert(opened.get());
    device = std::move(opened);
    return 0;
}

int SimProfibusMaster::readConfirmation(SimProfibusDevice *device, QByteArray &frame, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(mutex_);
    auto ready = [&] { return device->cancelled || !confirmations_.empty(); };
    // A negative timeout waits until a confirmation arrives or the device is cancelled.
    if (timeoutMs < 0)
        confirmed_.wait(lock, ready);
    else
        confirmed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready);
    // Cancellation is checked first, so a cancelled device aborts even with a confirmation queued.
    // The flag is never reset, so every later read on that device aborts too.
    if (device->cancelled)
        return kOperationAborted;
    if (confirmations_.empty())
        return kTimeout;
    // Confirmations form one queue shared by all service devices, taken in the order the requests
    // came.
    frame = confirmations_.front();
    confirmations_.pop_front();
    return 0;
}

int SimProfibusMaster::request(const QByteArray &frame)
{
    ProfibusService service;
    // Frames that do not decode, or that are not requests, are refused and get no confirmation.
    if (!ProfibusService::decode(frame, service) || service.primitive != ProfibusService::Request)
        return kInvalidParameter;
    {
        Lock lock(mutex_);
        confirmations_.push_back(answer(service));
    }
    // Notified after the lock is released, so the woken reader can take the lock at once.
    confirmed_.notify_all();
    return 0;
}

// Caller holds the lock.
QByteArray SimProfibusMaster::answer(const ProfibusService &service)
{
    const QByteArray &p = service.payload;
    switch (service.code) {
    case ProfibusService::FmbSetBusparameter:
        busParameters_ = p;
        break;
    case ProfibusService::DpStartSequenceLoc:
        download_.clear();
        break;
    case ProfibusService::DpDownloadLoc: {
        // Payload byte 0 is not used here. Bytes 1 and 2 give the offset, and the rest is copied
        // there, growing the set as needed, so pieces may arrive in any order.
        const int offset = wordAt(p, 1);
        const QByteArray piece = p.mid(3);
        if (download_.size() < offset + piece.size())
            download_.resize(offset + piece.size());
        download_.replace(offset, piece.size(), piece);
        break;
    }
    case ProfibusService::DpEndSequenceLoc:
        // Lengths are computed only at the end of the sequence, from whatever has been downloaded
        // by then.
        dataLengths(download_, inputLength_, outputLength_);
        break;
    case ProfibusService::DpGetSlaveParam:
        // Before any download, the confirmation carries status 1 instead of 0.
        if (download_.isEmpty())
            return service.confirmation(1).encode();
        // The reply echoes the first payload byte, then gives the input length, the output length
        // and the fixed input and output offsets as words.
        return service.confirmation(0, p.left(1) + word(inputLength_) + word(outputLength_)
                                               + word(InputOffset) + word(OutputOffset)).encode();
    case ProfibusService::DpSetMode:
        // Any mode other than DpModeOperate, or an empty payload, stops the data exchange.
        operating_ = !p.isEmpty() && quint8(p[0]) == ProfibusService::DpModeOperate;
        exchangeInputs();
        break;
    default:
        break;
    }
    return service.confirmation(0).encode();
}

int SimProfibusMaster::readData(int offset, int length, QByteArray &data)
{
    Lock lock(mutex_);
    // The range must lie within AreaSize; offset 0 with length AreaSize is the largest allowed.
    if (offset < 0 || length < 0 || offset + length > AreaSize)
        return kInvalidParameter;
    data = inputArea_.mid(offset, length);
    return 0;
}

int SimProfibusMaster::writeData(int offset, const QByteArray &data)
{
    Lock lock(mutex_);
    if (offset < 0 || offset + data.size() > AreaSize)
        return kInvalidParameter;
    // The output area is always updated; the slave sees it only while operating, answering and
    // configured with outputs.
    outputArea_.replace(offset, data.size(), data);
    if (!operating_ || !answering_ || outputLength_ == 0)
        return 0;
    const QByteArray outputs = outputArea_.mid(OutputOffset, outputLength_);
    // The writer's event is set only when the outputs change, so rewriting the same values wakes
    // nobody.
    if (outputs != slaveOutputs_) {
        slaveOutputs_ = outputs;
        signal(false);
    }
    return 0;
}

void SimProfibusMaster::setDataEvent(SimProfibusDevice *device, platform::WaitableEvent *event)
{
    Lock lock(mutex_);
    device->event = event;
}

void SimProfibusMaster::cancel(SimProfibusDevice *device)
{
    {
        Lock lock(mutex_);
        // Set under the lock so a reader waiting on confirmed_ sees the flag when woken.
        device->cancelled = true;
    }
    confirmed_.notify_all();
}

void SimProfibusMaster::release(SimProfibusDevice *device)
{
    Lock lock(mutex_);
    // From here on, signal() no longer reaches this device.
    devices_.erase(device);
}

// Caller holds the lock. Inputs wake the device opened for reading the data area,
// outputs the one opened for writing.
void SimProfibusMaster::signal(bool forInput)
{
    for (SimProfibusDevice *device : devices_) {
        if (device->kind != DataDevice || !device->event)
            continue;
        const bool reader = device->access == Read;
        if (reader == forInput)
            device->event->set();
    }
}

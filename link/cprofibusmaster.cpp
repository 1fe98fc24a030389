/*
 * Runs the DP master's start-up. Start opens the service device on the caller's thread; a reader
 * thread then routes each confirmation by layer into the FMB or the DP pipe. Meanwhile the FMB
 * thread configures the board and, after the baud-rate wait, starts the DP thread, which
 * parameterises the slave and starts the cyclic exchange. Each request writes a service and waits
 * on its pipe for the matching confirmation. The manual-reset termination event is the one stop
 * signal every loop and wait watches; Close sets it, cancels the service reads and joins the
 * threads before releasing what they use.
 */
#include "link/cprofibusmaster.h"

#include "link/cprofibusdataexchange.h"
#include "link/cprofibuslog.h"
#include "link/cprofibusparameters.h"
#include "platform/profibusdevice.h"
#include "platform/profibusmaster.h"
#include "platform/profibusservice.h"
#include "platform/winerror.h"

using platform::ProfibusDevice;
using platform::ProfibusMaster;
using platform::ProfibusService;
using platform::WaitableEvent;

namespace {
const char kBoardSuffix[] = "/Board";
const char kServiceSuffix[] = "/Pb0/Service";
const char kDataSuffix[] = "/Pb0/DpData";
const char kMasterIdentification[] = "qoterm DP master";
constexpr int kMaxConfirmation = 512;
constexpr int kMaxDownloadPiece = 240;
constexpr int kMaxVersionText = 100;
constexpr int kMaxSlaves = 1;
constexpr int kMaxDataLength = 244;

// Big-endian: word(244) gives the bytes 0x00, 0xF4.
QByteArray word(int value)
{
    return QByteArray().append(char((value >> 8) & 0xFF)).append(char(value & 0xFF));
}

// Reads back what word wrote; the quint8 casts keep a byte such as 0xF4 from sign-extending. The
// caller must keep index + 1 in range.
int wordAt(const QByteArray &bytes, int index)
{
    return (quint8(bytes[index]) << 8) | quint8(bytes[index + 1]);
}
} // namespace

CProfibusMaster::CProfibusMaster(ProfibusMaster &master, CProfibusLog &logFile,
                                 CProfibusImage &input, CProfibusImage &output)
    : board(master), log(logFile), inputImage(input), outputImage(output)
{
}

CProfibusMaster::~CProfibusMaster()
{
    Close();
}

QString CProfibusMaster::DeviceName(int boardNumber, const char *suffix)
{
    // Board 0 with the data suffix gives "//./PROFIBUS/Board0/Pb0/DpData".
    return QString::asprintf("%sBoard%d%s", "//./PROFIBUS/", boardNumber, suffix);
}

int CProfibusMaster::Start(const CProfibusSettings &startSettings)
{
    settings = startSettings;
    log.Begin(settings.logToFile);
    // There is one slave entry, whose lengths and offsets stay zero until parameteriseSlave reads
    // them from the board.
    CProfibusSlave slave;
    slave.address = quint8(settings.slave);
    slave.parameterSet = CProfibusParameters::SlaveParameterSet(settings.identNumber);
    slaves.assign(1, slave);
    exchange = std::make_unique<CProfibusDataExchange>(board, DeviceName(settings.board, kDataSuffix),
                                                       log, inputImage, outputImage, termination,
                                                       settings);

    log.Write(CProfibusLog::Both, QStringLiteral("main thread started"));
    log.Write(CProfibusLog::Both, QString::fromLatin1(CProfibusParameters::BusParameters(settings.baudIndex).rateText));
    if (const int error = openServiceDevice()) {
        log.WriteError(error);
        log.Write(CProfibusLog::Both, QStringLiteral("main thread terminated"));
        return error;
    }
    logFirmwareVersion();
    try {
        readerThread = std::thread([this] { serviceReader(); });
        // If creating a thread throws, the error is returned; Close then stops and joins whatever
        // did start.
        fmbThread = std::thread([this] { basicManagement(); });
    } catch (const std::system_error &error) {
        return error.code().value();
    }
    return 0;
}

int CProfibusMaster::openServiceDevice()
{
    const QString name = DeviceName(settings.board, kServiceSuffix);
    log.Write(CProfibusLog::Both, QStringLiteral("open service read device %1").arg(name));
    // The same service device is opened twice, giving the reader thread its own handle and the
    // requests another.
    int error = board.open(name, ProfibusMaster::ReadWrite, serviceRead);
    if (!error)
        error = board.open(name, ProfibusMaster::Write, serviceWrite);
    // The time-out lets serviceReader get back to its termination check at least every
    // serviceTimeoutMs.
    if (!error)
        error = serviceRead->setReadTimeout(settings.intervals.serviceTimeoutMs);
    if (error) {
        serviceRead.reset();
        serviceWrite.reset();
    }
    return error;
}

void CProfibusMaster::logFirmwareVersion()
{
    const QString name = DeviceName(settings.board, kBoardSuffix);
    log.Write(CProfibusLog::Both, QStringLiteral("opening %1").arg(name));
    std::unique_ptr<ProfibusDevice> device;
    int error = board.open(name, ProfibusMaster::Read, device);
    if (error) {
        log.WriteError(error);
        return;
    }
    QByteArray version;
    error = device->read(version, kMaxVersionText);
    if (error) {
        log.WriteError(error);
    } else {
        version.replace('\n', ' ');
        log.Write(CProfibusLog::Both, QStringLiteral("FIRMWARE VERSION: %1").arg(QString::fromLatin1(version)));
    }
    log.Write(CProfibusLog::Both, QStringLiteral("closing %1").arg(name));
}

// Everything the threads use stays until they have ended: the service devices are only
// cancelled (which ends a waiting read) before the joins, and released after them.
void CProfibusMaster::Close()
{
    termination.set();
    // Cancelling ends a read the reader is blocked in, so it sees termination without waiting out
    // the time-out.
    if (serviceRead)
        serviceRead->cancel();
    if (serviceWrite)
        serviceWrite->cancel();
    for (std::thread *thread : {&readerThread, &fmbThread, &dpThread})
        if (thread->joinable())
            thread->join();
    // dpThread has been joined above, so the exchange's Start, called from that thread, has
    // returned before this Join.
    if (exchange)
        exchange->Join();
    exchange.reset();
    serviceRead.reset();
    serviceWrite.reset();
}

void CProfibusMaster::serviceReader()
{
    log.RegisterThread("RDSRV");
    log.Write(CProfibusLog::Both, QStringLiteral("ReadServiceInterfaceThread started"));
    while (!termination.isSet()) {
        QByteArray frame;
        const int error = serviceRead->read(frame, kMaxConfirmation);
        if (error == platform::winerror::Timeout)
            continue; // no confirmation pending
        if (error) {
            // An error caused by the cancel in Close is not logged; any other error also stops
            // every thread.
            if (!termination.isSet())
                log.WriteError(error);
            termination.set();
            break;
        }
        // Byte 2 names the layer; frames of two bytes or fewer, and every non-DP layer, go to the
        // FMB pipe.
        const bool dp = frame.size() > 2 && quint8(frame[2]) == ProfibusService::LayerDp;
        (dp ? dpPipe : fmbPipe).Put(frame);
    }
    log.Write(CProfibusLog::Both, QStringLiteral("ReadServiceInterfaceThread terminated"));
}

bool CProfibusMaster::request(const ProfibusService &service, CProfibusPipe &pipe,
                              ProfibusService &confirmation)
{
    if (const int error = serviceWrite->write(service.encode())) {
        log.WriteError(error);
        return false;
    }
    for (;;) {
        QByteArray frame;
        // Frames that do not decode or answer another service are discarded. True means only that
        // a confirmation came; checking its result is left to the caller.
        while (pipe.Take(frame)) {
            if (ProfibusService::decode(frame, confirmation) && confirmation.code == service.code
                && confirmation.primitive == ProfibusService::Confirmation)
                return true;
        }
        // Index 0 is the pipe's event; anything else means termination, and the request gives up.
        if (WaitableEvent::waitAny({&pipe.Event(), &termination}) != 0)
            return false;
    }
}

bool CProfibusMaster::request(const ProfibusService &service, CProfibusPipe &pipe)
{
    ProfibusService confirmation;
    return request(service, pipe, confirmation);
}

// Confirmations nobody waits for any more are read and dropped until the end.
void CProfibusMaster::drain(CProfibusPipe &pipe)
{
    QByteArray frame;
    // Keeps the pipe from filling to its capacity while the thread has nothing else to do; it
    // returns only on termination.
    while (WaitableEvent::waitAny({&pipe.Event(), &termination}) == 0)
        while (pipe.Take(frame)) {
        }
}

void CProfibusMaster::basicManagement()
{
    log.RegisterThread("  FMB");
    log.Write(CProfibusLog::Both, QStringLiteral("BasicManagementThread started"));
    log.Write(CProfibusLog::Both, QStringLiteral("FMB_Set_Configuration.req"));
    // Five bytes: 0x01, then word(1) = 0x00 0x01 for the slave count and word(244) = 0x00 0xF4 for
    // the data length.
    const QByteArray configuration = QByteArray(1, '\1') + word(kMaxSlaves) + word(kMaxDataLength);
    bool running = request(ProfibusService::request(ProfibusService::FmbSetConfiguration, configuration), fmbPipe);
    if (running) {
        log.Write(CProfibusLog::Both, QStringLiteral("FMB_Set_Busparameter.req"));
        const QByteArray block = CProfibusParameters::BusParameterBlock(quint8(settings.master), settings.baudIndex);
        running = request(ProfibusService::request(ProfibusService::FmbSetBusparameter, block), fmbPipe);
    }
    if (running) {
        waitForBaudRateDetection();
        // The wait ends early once termination is set, and the DP thread is then not started.
        if (!termination.isSet()) {
            try {
                dpThread = std::thread([this] { dpManagement(); });
            } catch (const std::system_error &error) {
                log.WriteError(error.code().value());
            }
        }
        drain(fmbPipe);
    }
    log.Write(CProfibusLog::Both, QStringLiteral("BasicManagementThread terminated"));
}

void CProfibusMaster::waitForBaudRateDetection()
{
    log.Write(CProfibusLog::Both, QStringLiteral("wait some time to allow baud rate detection of the DP slaves"));
    const int steps = 20;
    const int total = settings.intervals.detectionWaitMs;
    // With detectionWaitMs 2000 the loop prints 21 lines, from 2.0 s down to 0.0 s, waiting 100 ms
    // between them; the \r makes each line overwrite the last, and no wait follows the 0 line.
    for (int step = steps; step >= 0; --step) {
        const int left = total * step / steps;
        log.Write(CProfibusLog::Console | CProfibusLog::NoPrefix | CProfibusLog::NoNewLine,
                  QString::asprintf("time left for slave baud rate detection:%2d.%d s\r", left / 1000, left % 1000 / 100));
        if (step > 0 && termination.wait(total / steps))
            break;
    }
    log.Write(CProfibusLog::Console | CProfibusLog::NoPrefix, QString()); // past the countdown line
}

void CProfibusMaster::dpManagement()
{
    log.RegisterThread("   DP");
    log.Write(CProfibusLog::Both, QStringLiteral("DpManagementThread started"));
    log.Write(CProfibusLog::Both, QStringLiteral("DP_Set_Busparameter.req"));
    const QByteArray masterBlock = QByteArray(1, char(settings.master)) + kMasterIdentification;
    request(ProfibusService::request(ProfibusService::DpSetBusparameter, masterBlock), dpPipe);
    for (CProfibusSlave &slave : slaves)
        if (!termination.isSet())
            parameteriseSlave(slave);
    const QByteArray operate(1, char(ProfibusService::DpModeOperate));
    // Only a confirmed operate mode starts the exchange, with the slave entries that
    // parameteriseSlave filled in.
    if (request(ProfibusService::request(ProfibusService::DpSetMode, operate), dpPipe)) {
        if (const int error = exchange->Start(slaves))
            log.WriteError(error);
        drain(dpPipe);
    }
    log.Write(CProfibusLog::Both, QStringLiteral("DpManagementThread terminated"));
}

void CProfibusMaster::parameteriseSlave(CProfibusSlave &slave)
{
    const ushort master = ushort(settings.master);
    const ushort address = slave.address;
    log.Write(CProfibusLog::Both, QString::asprintf("DP_StartSequence_Loc.req Master: (%hu) Slave: (%hu)", master, address));
    request(ProfibusService::request(ProfibusService::DpStartSequenceLoc,
                                     QByteArray().append(char(master)).append(char(address))), dpPipe);
    // The set goes down in pieces of at most 240 bytes, each headed by the slave address and its
    // offset. The 38-byte set is one piece at offset 0; 500 bytes would be pieces of 240, 240 and
    // 20 at offsets 0, 240 and 480.
    for (int offset = 0; offset < slave.parameterSet.size(); offset += kMaxDownloadPiece) {
        const QByteArray piece = slave.parameterSet.mid(offset, kMaxDownloadPiece);
        log.Write(CProfibusLog::Both, QString::asprintf("DP_Download_Loc.req (%hu %hu)", address, ushort(piece.size())));
        request(ProfibusService::request(ProfibusService::DpDownloadLoc,
                                         QByteArray(1, char(address)) + word(offset) + piece), dpPipe);
    }
    log.Write(CProfibusLog::Both, QString::asprintf("DP_EndSequence_Loc.req Master: (%hu)", master));
    request(ProfibusService::request(ProfibusService::DpEndSequenceLoc, QByteArray(1, char(master))), dpPipe);

    ProfibusService answer;
    // The outcomes of the sequence requests above are not checked; only this answer decides
    // whether the slave becomes active.
    if (!request(ProfibusService::request(ProfibusService::DpGetSlaveParam, QByteArray(1, char(address))), dpPipe, answer))
        return;
    const QByteArray &p = answer.payload;
    // The payload must echo the address in byte 0 and carry four words after it, so it needs at
    // least 9 bytes.
    if (answer.result != 0 || p.size() < 9 || quint8(p[0]) != address) {
        log.Write(CProfibusLog::Both, QString::asprintf("invalid service response at slave %hu on DP_Get_Slave_Param.req", address));
        return;
    }
    slave.inputLength = wordAt(p, 1);
    slave.outputLength = wordAt(p, 3);
    slave.inputOffset = wordAt(p, 5);
    slave.outputOffset = wordAt(p, 7);
    // Set only when the board has reported the slave's lengths and offsets.
    slave.active = true;
}

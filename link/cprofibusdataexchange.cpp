/*
 * Runs the cyclic data exchange with the PROFIBUS slaves on two threads. One copies each active
 * slave's inputs into the input image and notifies the window; the other writes the output image
 * to each active slave. Both threads open their own device on the shared master and share the
 * slave table copied by Start and the termination event. A thread ends only when termination is
 * signalled or its device fails to open. Each thread keeps a last error per slave, so a repeated
 * error is logged once and a recovery is logged as OK.
 */
#include "link/cprofibusdataexchange.h"

#include "link/cprofibusimage.h"
#include "link/cprofibuslog.h"
#include "link/linkmessages.h"
#include "platform/profibusdevice.h"
#include "platform/profibusmaster.h"
#include "platform/windowmessage.h"

using platform::ProfibusDevice;
using platform::ProfibusMaster;
using platform::WaitableEvent;

namespace {
constexpr quintptr kWaitTimedOut = 0x102;
constexpr int kOutputBlockSize = 244;
} // namespace

CProfibusDataExchange::CProfibusDataExchange(ProfibusMaster &master, const QString &device,
                                             CProfibusLog &logFile, CProfibusImage &input,
                                             CProfibusImage &output, WaitableEvent &stop,
                                             const CProfibusSettings &busSettings)
    : board(master), dataDevice(device), log(logFile), inputImage(input), outputImage(output),
      termination(stop), settings(busSettings)
{
}

CProfibusDataExchange::~CProfibusDataExchange()
{
    // Blocks until both threads have ended, so termination must be signalled before the object is
    // destroyed.
    Join();
}

int CProfibusDataExchange::Start(const std::vector<CProfibusSlave> &table)
{
    // The table is copied before the threads start, and both threads read only this copy.
    slaves = table;
    try {
        outputThread = std::thread([this] { runOutput(); });
        inputThread = std::thread([this] { runInput(); });
    } catch (const std::system_error &error) {
        // A failure to create a thread returns the system error code.
        return error.code().value();
    }
    return 0;
}

void CProfibusDataExchange::Join()
{
    if (outputThread.joinable())
        outputThread.join();
    if (inputThread.joinable())
        inputThread.join();
}

void CProfibusDataExchange::runInput()
{
    log.RegisterThread("   IN");
    log.Write(CProfibusLog::Both, QStringLiteral("DpInputDataThread started"));
    std::unique_ptr<ProfibusDevice> device;
    if (board.open(dataDevice, ProfibusMaster::Read, device) != 0) {
        log.Write(CProfibusLog::Both, QStringLiteral("Error opening DpInputDataDevice"));
    } else {
        device->setDataEvent(&inputEvent);
        std::vector<int> errors(slaves.size(), 0);
        // 0: new inputs, -1: none within the wait, 1: termination.
        int woken = WaitableEvent::waitAny({&inputEvent, &termination}, settings.intervals.inputWaitMs);
        while (woken != 1) {
            inputPass(*device, woken, errors);
            // After each pass the thread pauses for inputPassMs, and it stops at once if
            // termination arrives during the pause.
            if (termination.wait(settings.intervals.inputPassMs))
                break;
            woken = WaitableEvent::waitAny({&inputEvent, &termination}, settings.intervals.inputWaitMs);
        }
        // The event is detached before the device goes out of scope.
        device->setDataEvent(nullptr);
    }
    log.Write(CProfibusLog::Both, QStringLiteral("DpInputDataThread terminated"));
}

// The window is told before the read, so it gets the image of this pass or the last one.
void CProfibusDataExchange::inputPass(ProfibusDevice &device, int woken, std::vector<int> &errors)
{
    // A timed-out wait sends wParam 1 | (kWaitTimedOut << 16), and new inputs send plain 1; one
    // notification goes out for each active slave.
    const quintptr waitResult = woken == 0 ? 0 : kWaitTimedOut;
    for (size_t i = 0; i < slaves.size(); ++i) {
        const CProfibusSlave &slave = slaves[i];
        if (!slave.active)
            continue;
        platform::postWindowMessage(settings.window, LinkNotification::ProfibusInput, 1u | (waitResult << 16), 0);
        QByteArray data;
        const int error = device.readAt(slave.inputOffset, slave.inputLength, data);
        if (error == 0) {
            // Values are logged only when new inputs woke the thread, but the image is refreshed
            // on every successful read.
            if (woken == 0)
                logInputs(slave, data);
            if (errors[i] != 0)
                log.Write(CProfibusLog::Both, QString::asprintf("Reading inputs from DP slave %hu: OK", ushort(slave.address)));
            errors[i] = 0;
            inputImage.Set(data);
        } else if (error != errors[i]) {
            log.Write(CProfibusLog::Both, QString::asprintf("Reading inputs from DP slave %hu:", ushort(slave.address)));
            log.WriteError(error);
            errors[i] = error;
        }
    }
}

void CProfibusDataExchange::logInputs(const CProfibusSlave &slave, const QByteArray &data)
{
    log.Write(CProfibusLog::Console, QString::asprintf("Slave %3hd:  input values:", short(slave.address)));
    for (int line = 0; line < data.size(); line += 16) {
        // Each row shows up to 16 bytes after the decimal offset of its first byte; for example,
        // the second row starts with [16]:.
        QString text = QString::asprintf("[%02d]: ", line);
        for (int i = line; i < qMin(line + 16, data.size()); ++i)
            text += QString::asprintf("0x%02hX ", ushort(quint8(data[i])));
        log.Write(CProfibusLog::Console, text);
    }
}

void CProfibusDataExchange::runOutput()
{
    log.RegisterThread("  OUT");
    log.Write(CProfibusLog::Both, QStringLiteral("DpOutputDataThread started"));
    std::unique_ptr<ProfibusDevice> device;
    if (board.open(dataDevice, ProfibusMaster::Write, device) != 0) {
        log.Write(CProfibusLog::Both, QStringLiteral("Error opening OutputDataDevice"));
    } else {
        device->setDataEvent(&outputEvent);
        std::vector<int> errors(slaves.size(), 0);
        for (;;) {
            QByteArray block = outputImage.Get();
            // The block is zero-padded to the full output size, so a slave's left() gets all its
            // bytes even when the image is shorter.
            block.append(QByteArray(kOutputBlockSize - block.size(), '\0'));
            // A zero wait only polls: 0 is termination, and 1 is a signalled output event, which
            // logs the first byte. Otherwise the block is written without logging.
            const int woken = WaitableEvent::waitAny({&termination, &outputEvent}, 0);
            if (woken == 0)
                break;
            if (woken == 1)
                log.Write(CProfibusLog::Console, QString::asprintf("DP Slaves output value: 0x%02hX", ushort(quint8(block[0]))));
            for (size_t i = 0; i < slaves.size(); ++i) {
                const CProfibusSlave &slave = slaves[i];
                if (!slave.active)
                    continue;
                // Every active slave gets the leading outputLength bytes of the same block.
                const int error = device->writeAt(slave.outputOffset, block.left(slave.outputLength));
                if (error == 0 && errors[i] != 0)
                    log.Write(CProfibusLog::Both, QString::asprintf("Writing outputs to DP slave %hu: OK", ushort(slave.address)));
                if (error != 0 && error != errors[i]) {
                    log.Write(CProfibusLog::Both, QString::asprintf("Writing outputs to DP slave %hu:", ushort(slave.address)));
                    log.WriteError(error);
                }
                // The error is stored after every write, so the next identical error stays silent
                // and the next success logs OK.
                errors[i] = error;
            }
            // The pause between passes sets the write rate, and termination during the pause ends
            // the loop.
            if (termination.wait(settings.intervals.outputPassMs))
                break;
        }
        device->setDataEvent(nullptr);
    }
    log.Write(CProfibusLog::Both, QStringLiteral("DpOutputDataThread terminated"));
}

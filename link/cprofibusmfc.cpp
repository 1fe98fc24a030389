/*
 * Holds the link's program-wide state in one function-local static: the settings, the log, both
 * images and the running master. Every member that touches the settings or the master takes the
 * state's mutex, and each start or reset first stops a running master. The images and the log lock
 * themselves, so image access and logging skip that mutex. A master copies the settings at its
 * Start, so later changes reach only the next one.
 */
#include "link/cprofibusmfc.h"

#include "link/cprofibusimage.h"
#include "link/cprofibuslog.h"
#include "link/cprofibusmaster.h"
#include "platform/profibusmaster.h"
#include "platform/winerror.h"

#include <cstring>
#include <memory>
#include <mutex>

namespace {

struct ProgramState
{
    std::mutex mutex; // settings and the running master
    CProfibusSettings settings;
    CProfibusLog log;
    CProfibusImage input;
    CProfibusImage output;
    std::unique_ptr<CProfibusMaster> running;

    // Caller holds the mutex.
    void stop()
    {
        if (!running)
            return;
        running->Close();
        running.reset();
        // The file is closed only after Close has joined the threads, so their last lines still
        // reach it.
        log.CloseFile();
    }
};

ProgramState &state()
{
    static ProgramState programState;
    return programState;
}

} // namespace

// A master still running is closed first, so nothing is reset under its threads.
CProfibusMFC::CProfibusMFC()
{
    ProgramState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.stop();
    const CProfibusSettings defaults;
    // Only board, window and file logging go back to their defaults; master, slave, baud index,
    // ident number and intervals keep their last values.
    s.settings.board = defaults.board;
    s.settings.window = nullptr;
    s.settings.logToFile = false;
    s.input.Set({});
    s.output.Set({});
}

int CProfibusMFC::Start(int board, int master, int slave)
{
    ProgramState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.stop();
    s.settings.board = board;
    s.settings.master = master;
    s.settings.slave = slave;
    // A new link never hands the slave an image of an earlier one: the unit stays off with
    // set values 0 until the window sends.
    s.output.Set({});
    // The master holds references to the log and the images; these live in the static state and so
    // outlast it.
    s.running = std::make_unique<CProfibusMaster>(platform::profibusMaster(), s.log, s.input, s.output);
    const int error = s.running->Start(s.settings);
    // Stopping here joins any thread Start did create and closes the log file.
    if (error)
        s.stop();
    return error;
}

int CProfibusMFC::Read(char *buffer, int size, int &count)
{
    QByteArray bytes = state().input.Get();
    bytes.append('\n');
    // With a size of 17 or more, count is 17; a smaller buffer gets only the first size bytes,
    // without the line feed.
    count = qMin(size, bytes.size());
    memcpy(buffer, bytes.constData(), size_t(count));
    return 0;
}

int CProfibusMFC::Write(const char *, int, int &written)
{
    written = CProfibusImage::Size;
    return 0;
}

int CProfibusMFC::Close()
{
    ProgramState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.stop();
    return 0;
}

bool CProfibusMFC::IsNoBoardError(int code)
{
    return code == platform::winerror::BadUnit;
}

void CProfibusMFC::Log(int flags, const QString &text)
{
    state().log.Write(flags, text);
}

void CProfibusMFC::SetBaudIndex(int index)
{
    ProgramState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.settings.baudIndex = index;
}

void CProfibusMFC::SetWindowHandle(QObject *window)
{
    ProgramState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.settings.window = window;
}

void CProfibusMFC::SetWriteLogFile(bool on)
{
    ProgramState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.settings.logToFile = on;
}

void CProfibusMFC::SetIdentNumber(quint16 identNumber)
{
    ProgramState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.settings.identNumber = identNumber;
}

void CProfibusMFC::SetIntervals(const CProfibusIntervals &intervals)
{
    ProgramState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.settings.intervals = intervals;
}

void CProfibusMFC::SetOutputImage(const QByteArray &image)
{
    state().output.Set(image);
}

QByteArray CProfibusMFC::InputImage()
{
    return state().input.Get();
}

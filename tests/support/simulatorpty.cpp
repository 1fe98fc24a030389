/*
 * Runs a SimulatedDevice behind the master side of a pseudo-terminal. start opens and sets up the
 * pair and launches run on its own thread, which reads the program's bytes, hands the gathered
 * input to the device and writes the answers back according to the Delivery settings. The writing_
 * mutex keeps those answers from interleaving with bytes a test injects through send. The eventfd
 * in stop_ wakes the read loop, any write and any gap wait, so stop can join the thread.
 */
#include "support/simulatorpty.h"

#include "support/simulateddevice.h"
#include "support/simulatorio.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The writes that deliver answers: an LF that follows a CR alone when asked, then every write
// cut into chunks of the given size.
QList<QByteArray> chunksOf(const QByteArray &answers, const SimulatorPty::Delivery &delivery)
{
    QList<QByteArray> writes{QByteArray()};
    for (int i = 0; i < answers.size(); ++i) {
        // With splitLineEnd, "A\r\nB\r\n" becomes the writes "A\r", "\n", "B\r", "\n" and a
        // trailing empty one that yields no chunk.
        if (delivery.splitLineEnd && answers.at(i) == '\n' && i > 0 && answers.at(i - 1) == '\r')
            writes << QByteArray("\n") << QByteArray();
        else
            writes.last().append(answers.at(i));
    }
    QList<QByteArray> chunks;
    // A chunk size of 0 means one chunk per write; with size 2 and no split, "ABCDE" goes out as
    // "AB", "CD", "E".
    const int size = delivery.chunkSize > 0 ? delivery.chunkSize : int(answers.size());
    for (const QByteArray &write : writes)
        for (int at = 0; at < write.size(); at += size)
            chunks << write.mid(at, size);
    return chunks;
}

} // namespace

SimulatorPty::SimulatorPty(SimulatedDevice &device) : device_(device) {}

SimulatorPty::~SimulatorPty()
{
    stop();
}

bool SimulatorPty::start()
{
    // A second start while the thread runs returns true and opens nothing new.
    if (thread_.joinable())
        return true;
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0)
        return fail("posix_openpt");
    if (grantpt(master_) != 0 || unlockpt(master_) != 0)
        return fail("grantpt/unlockpt");
    char name[128];
    if (ptsname_r(master_, name, sizeof name) != 0)
        return fail("ptsname_r");
    slavePath_ = QString::fromLocal8Bit(name);
    // Raw from the start: an echoing line discipline would feed answers back as commands.
    termios mode;
    if (tcgetattr(master_, &mode) != 0)
        return fail("tcgetattr");
    cfmakeraw(&mode);
    if (tcsetattr(master_, TCSANOW, &mode) != 0)
        return fail("tcsetattr");
    slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_ < 0)
        return fail("open slave");
    // Only the master turns non-blocking: run and writeAll wait on it in poll, while slave_ is
    // only held open and queried by bytesWaiting.
    if (!SimulatorIo::setNonBlocking(master_))
        return fail("fcntl");
    stop_ = SimulatorIo::createStopEvent();
    if (stop_ < 0)
        return fail("eventfd");
    thread_ = std::thread([this] { run(); });
    return true;
}

void SimulatorPty::stop()
{
    if (thread_.joinable()) {
        // Signalling before the join wakes the thread from its poll, a pending write or a gap
        // wait; closeAll then runs whether or not start succeeded.
        SimulatorIo::signalStop(stop_);
        thread_.join();
    }
    closeAll();
}

void SimulatorPty::setDelivery(const Delivery &delivery)
{
    std::lock_guard<std::mutex> lock(writing_);
    delivery_ = delivery;
}

bool SimulatorPty::send(const QByteArray &bytes)
{
    if (!thread_.joinable())
        return false;
    std::lock_guard<std::mutex> lock(writing_);
    return SimulatorIo::writeAll(master_, bytes, stop_);
}

int SimulatorPty::bytesWaiting() const
{
    int queued = 0;
    // FIONREAD on the slave counts the bytes written through the master that the program has not
    // read yet.
    if (slave_ < 0 || ::ioctl(slave_, FIONREAD, &queued) != 0)
        return -1;
    return queued;
}

bool SimulatorPty::fail(const char *what)
{
    error_ = QStringLiteral("%1: %2").arg(QLatin1String(what),
                                          QString::fromLocal8Bit(strerror(errno)));
    closeAll();
    return false;
}

void SimulatorPty::closeAll()
{
    for (int *fd : {&master_, &slave_, &stop_}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

void SimulatorPty::run()
{
    QByteArray pending;
    char chunk[4096];
    for (;;) {
        pollfd wait[2] = {{master_, POLLIN, 0}, {stop_, POLLIN, 0}};
        if (::poll(wait, 2, -1) < 0 && errno != EINTR)
            return;
        if (wait[1].revents & POLLIN)
            return;
        if (!(wait[0].revents & POLLIN)) {
            // An error state without data: do not spin, look again shortly.
            ::poll(&wait[1], 1, 10);
            continue;
        }
        const ssize_t got = ::read(master_, chunk, sizeof chunk);
        if (got <= 0)
            continue;
        // pending keeps every read and is handed to the device each time, so input arriving in
        // pieces is offered together.
        pending.append(chunk, int(got));
        const QByteArray answers = device_.handleInput(pending);
        if (!answers.isEmpty())
            writeAnswers(answers);
    }
}

// A failed write drops the answers, as a line without listener would.
void SimulatorPty::writeAnswers(const QByteArray &answers)
{
    std::lock_guard<std::mutex> lock(writing_);
    const QList<QByteArray> chunks = chunksOf(answers, delivery_);
    for (int i = 0; i < chunks.size(); ++i) {
        if (!SimulatorIo::writeAll(master_, chunks.at(i), stop_))
            return;
        if (i + 1 < chunks.size()) {
            pollfd wait = {stop_, POLLIN, 0};
            // The gap waits on the stop event, so stop cuts a paced delivery short instead of
            // waiting out gapMs per chunk.
            if (::poll(&wait, 1, delivery_.gapMs) > 0)
                return;
        }
    }
}

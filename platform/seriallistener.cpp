/*
 * Watches a serial port on a detached thread and posts window messages for received bytes and line
 * events. start duplicates the port descriptor and sets up epoll on it (edge-triggered) and on a
 * stop eventfd. The thread wakes, checks queued bytes and line counters, filters them by the mask
 * and posts. Object and thread share State through a shared_ptr, so the thread can outlive stop's
 * time-out. stop signals the eventfd and waits on the promise.
 */
#include "platform/seriallistener.h"

#include "platform/serialport.h"
#include "platform/windowmessage.h"
#include "platform/winerror.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <future>
#include <linux/serial.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

namespace platform {

struct SerialListener::State
{
    ~State()
    {
        // Closes whatever is still open. The thread closes the port duplicate itself and marks it
        // -1.
        for (int fd : {portFd, epollFd, stopFd}) {
            if (fd >= 0)
                ::close(fd);
        }
    }

    int portFd = -1;
    int epollFd = -1;
    int stopFd = -1;
    QObject *window = nullptr;
    unsigned message = 0;
    qintptr lParam = 0;
    // Atomic because setMask changes it while the thread reads it.
    std::atomic<unsigned> mask{0};
    std::atomic_bool stopping{false};
    // Set by the thread once it has closed its port duplicate; stop waits on it.
    std::promise<void> finished;
    // Line counters of the port at the last wake-up; ports without them (pseudo-terminals)
    // report no breaks or line errors.
    serial_icounter_struct counters{};
    bool hasCounters = false;
};

namespace {

// Compares the port's line counters with the last ones and turns the growth into event and
// error bits.
void lineEvents(int fd, serial_icounter_struct &last, bool hasLast, unsigned &events,
                unsigned &errors)
{
    serial_icounter_struct now{};
    // Does nothing without counters or when the ioctl fails, keeping the old baseline for the next
    // comparison.
    if (!hasLast || ::ioctl(fd, TIOCGICOUNT, &now) != 0)
        return;
    if (now.buf_overrun != last.buf_overrun)
        errors |= SerialListener::RxOver;
    if (now.overrun != last.overrun)
        errors |= SerialListener::Overrun;
    if (now.parity != last.parity)
        errors |= SerialListener::RxParity;
    if (now.frame != last.frame)
        errors |= SerialListener::Frame;
    if (now.brk != last.brk) {
        errors |= SerialListener::BreakSeen;
        events |= SerialListener::Break;
    }
    // A grown parity count gives RxParity and LineError. A break alone gives Break and BreakSeen
    // but no LineError.
    if (errors & (SerialListener::RxOver | SerialListener::Overrun | SerialListener::RxParity
                  | SerialListener::Frame))
        events |= SerialListener::LineError;
    last = now;
}

} // namespace

SerialListener::~SerialListener()
{
    // Waits at most a second; a thread that finishes later still holds its own reference to State.
    stop(1000);
}

int SerialListener::start(int portFd, QObject *window, unsigned message, qintptr lParam,
                          unsigned mask)
{
    // A second start while listening fails; stop() clears state_ first.
    if (state_)
        return winerror::AccessDenied;
    auto state = std::make_shared<State>();
    state->window = window;
    state->message = message;
    state->lParam = lParam;
    state->mask = mask;
    // The duplicate lets the caller close its own descriptor independently. On an early return,
    // State's destructor closes whatever did open.
    state->portFd = ::fcntl(portFd, F_DUPFD_CLOEXEC, 0);
    state->epollFd = ::epoll_create1(EPOLL_CLOEXEC);
    state->stopFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (state->portFd < 0 || state->epollFd < 0 || state->stopFd < 0)
        return SerialPort::errorFromErrno(errno);
    // The baseline, so the first wake-up reports only counter growth since start.
    state->hasCounters = ::ioctl(state->portFd, TIOCGICOUNT, &state->counters) == 0;

    // Edge-triggered: one wake-up per arrival of bytes, not one per poll while they wait
    // in the port for the window to read them.
    epoll_event portEvent{};
    portEvent.events = EPOLLIN | EPOLLET;
    portEvent.data.fd = state->portFd;
    epoll_event stopEvent{};
    stopEvent.events = EPOLLIN;
    stopEvent.data.fd = state->stopFd;
    if (::epoll_ctl(state->epollFd, EPOLL_CTL_ADD, state->portFd, &portEvent) != 0
        || ::epoll_ctl(state->epollFd, EPOLL_CTL_ADD, state->stopFd, &stopEvent) != 0)
        return SerialPort::errorFromErrno(errno);

    // The thread gets its own copy of State, keeping it alive after stop gives up waiting.
    std::thread(run, state).detach();
    state_ = std::move(state);
    return winerror::Success;
}

void SerialListener::setMask(unsigned mask)
{
    if (state_)
        state_->mask = mask;
}

bool SerialListener::stop(int timeoutMs)
{
    if (!state_)
        return true;
    // state_ is cleared first so start() can run again even while the old thread is still ending.
    // get_future is called before signalling.
    std::shared_ptr<State> state = std::move(state_);
    std::future<void> finished = state->finished.get_future();
    // The thread checks this too, so port events that arrive in the same wake-up are not posted.
    state->stopping = true;
    const eventfd_t one = 1;
    ::eventfd_write(state->stopFd, one);
    return finished.wait_for(std::chrono::milliseconds(timeoutMs)) == std::future_status::ready;
}

// Splits events into at most two wParam values. The first carries the non-RxChar events with the
// errors shifted left by 16. RxChar goes alone and carries the errors only when no other message
// did. For example, RxChar and Break with BreakSeen give Break plus BreakSeen<<16, then plain
// RxChar. The errors are not masked.
QVector<quintptr> SerialListener::notifications(unsigned events, unsigned errors, unsigned mask)
{
    QVector<quintptr> out;
    const unsigned others = events & mask & ~unsigned(RxChar);
    const bool rx = (events & mask & RxChar) != 0;
    if (others)
        out.append(quintptr(others) | (quintptr(errors) << 16));
    if (rx)
        out.append(quintptr(RxChar) | (others ? 0 : quintptr(errors) << 16));
    return out;
}

void SerialListener::run(std::shared_ptr<State> state)
{
    epoll_event ready[2];
    bool stop = false;
    while (!stop) {
        // Blocks without a time-out; only port readiness or the stop eventfd wakes it.
        const int n = ::epoll_wait(state->epollFd, ready, 2, -1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        unsigned events = 0;
        unsigned errors = 0;
        for (int i = 0; i < n; ++i) {
            if (ready[i].data.fd == state->stopFd) {
                stop = true;
                continue;
            }
            int queued = 0;
            // RxChar is reported only while bytes are still queued, so a wake-up whose bytes were
            // already read posts none.
            if (::ioctl(state->portFd, FIONREAD, &queued) == 0 && queued > 0)
                events |= RxChar;
            lineEvents(state->portFd, state->counters, state->hasCounters, events, errors);
        }
        // A stop in the same batch suppresses posting of that batch's port events.
        if (stop || state->stopping)
            break;
        for (quintptr wParam : notifications(events, errors, state->mask))
            postWindowMessage(state->window, state->message, wParam, state->lParam);
    }
    // The duplicate shares the port's lock: it goes before close() reports the port free.
    ::close(state->portFd);
    state->portFd = -1;
    // Tells stop() the thread is done.
    state->finished.set_value();
}

} // namespace platform

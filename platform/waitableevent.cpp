/*
 * Implements WaitableEvent on a non-blocking eventfd: set adds to the counter, reset drains it,
 * and waiting polls for readability. An auto-reset wait succeeds only by reading the counter,
 * which empties it, so one waiter takes the signal and several set calls before it count as one. A
 * manual-reset event is never read by a wait and stays set until reset.
 */
#include "platform/waitableevent.h"

#include <chrono>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <vector>

namespace platform {

WaitableEvent::WaitableEvent(Reset reset)
    : fd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)), reset_(reset)
{
}

WaitableEvent::~WaitableEvent()
{
    if (fd_ >= 0)
        close(fd_);
}

void WaitableEvent::set()
{
    const eventfd_t one = 1;
    (void)!write(fd_, &one, sizeof one);
}

void WaitableEvent::reset()
{
    eventfd_t value;
    (void)!read(fd_, &value, sizeof value);
}

bool WaitableEvent::isSet() const
{
    pollfd p{fd_, POLLIN, 0};
    // A zero time-out only checks readability; it does not take the signal.
    return poll(&p, 1, 0) == 1;
}

// Another waiter may have taken an auto-reset signal between poll and read.
bool WaitableEvent::take()
{
    if (reset_ == ManualReset)
        return true;
    eventfd_t value;
    // Fails with EAGAIN when another waiter emptied the counter first.
    return read(fd_, &value, sizeof value) == sizeof value;
}

bool WaitableEvent::wait(int timeoutMs)
{
    return waitAny({this}, timeoutMs) == 0;
}

int WaitableEvent::waitAny(std::initializer_list<WaitableEvent *> events, int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    // The deadline is computed once, so retries after lost races or interruptions never extend the
    // total wait.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    std::vector<pollfd> fds;
    for (WaitableEvent *event : events)
        fds.push_back(pollfd{event->fd_, POLLIN, 0});

    for (;;) {
        int left = -1;
        if (timeoutMs >= 0) {
            const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            left = rest.count() < 0 ? 0 : int(rest.count());
        }
        const int ready = poll(fds.data(), fds.size(), left);
        if (ready > 0) {
            int index = 0;
            for (WaitableEvent *event : events) {
                // Events are checked in list order, so the lowest ready index wins when several
                // are set.
                if ((fds[size_t(index)].revents & POLLIN) && event->take())
                    return index;
                ++index;
            }
        } else if (ready == 0) {
            return -1;
        }
        // Interrupted, or every signal was taken by another waiter: wait on.
        if (timeoutMs >= 0 && Clock::now() >= deadline)
            return -1;
    }
}

} // namespace platform

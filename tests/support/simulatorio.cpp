/*
 * Gives the simulator's transport threads one way to stop and one way to write: an eventfd that
 * stays readable once written, and a write loop that waits in poll on both the descriptor and that
 * event, so a full pipe or socket cannot hold a thread past stop.
 */
#include "support/simulatorio.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SimulatorIo {

namespace {

// send() keeps a vanished TCP peer from raising SIGPIPE; other descriptors take write().
ssize_t writeSome(int fd, const char *data, size_t size)
{
    struct stat info;
    if (fstat(fd, &info) == 0 && S_ISSOCK(info.st_mode))
        return ::send(fd, data, size, MSG_NOSIGNAL);
    return ::write(fd, data, size);
}

} // namespace

int createStopEvent()
{
    return eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

void signalStop(int stopFd)
{
    const uint64_t one = 1;
    // An eventfd write carries an 8-byte counter increment; a write cut off by a signal is
    // retried.
    while (::write(stopFd, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

// The counter is never read back, so once signalled the event stays readable.
bool isStopped(int stopFd)
{
    pollfd event = {stopFd, POLLIN, 0};
    return ::poll(&event, 1, 0) > 0;
}

bool writeAll(int fd, const QByteArray &bytes, int stopFd)
{
    const char *data = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t written = writeSome(fd, data, left);
        if (written > 0) {
            data += written;
            left -= size_t(written);
            continue;
        }
        // An interrupted write retries at once; EAGAIN, or a write of zero bytes, falls through to
        // wait for room.
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return false;
        pollfd wait[2] = {{fd, POLLOUT, 0}, {stopFd, POLLIN, 0}};
        if (::poll(wait, 2, -1) < 0 && errno != EINTR)
            return false;
        // The stop event is checked after every wake-up, so stop() ends a write even while fd
        // stays full.
        if (wait[1].revents & POLLIN)
            return false;
    }
    return true;
}

bool setNonBlocking(int fd)
{
    const int flags = fcntl(fd, F_GETFL);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

} // namespace SimulatorIo

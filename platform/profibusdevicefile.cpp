/*
 * Implements a PROFIBUS device on a POSIX descriptor. read waits in poll on the device and on an
 * eventfd that cancel() signals. readAt and writeAt use pread and pwrite at offsets, and errno
 * values become Windows-style codes. Every call checks cancelled_ first.
 */
#include "platform/profibusdevicefile.h"

#include "platform/winerror.h"

#include <cerrno>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace platform {

namespace {

using namespace winerror;

// Any errno not listed here becomes GenFailure.
int ioError(int error)
{
    switch (error) {
    case EBADF:
        return InvalidHandle;
    case ENODEV:
    case ENXIO:
        return BadUnit;
    case ETIMEDOUT:
        return Timeout;
    default:
        return GenFailure;
    }
}

} // namespace

ProfibusDeviceFile::ProfibusDeviceFile(int fd)
    : fd_(fd), cancelFd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
}

ProfibusDeviceFile::~ProfibusDeviceFile()
{
    close(fd_);
    close(cancelFd_);
}

int ProfibusDeviceFile::read(QByteArray &data, int maxSize)
{
    if (cancelled_)
        return OperationAborted;
    // The second entry is the cancel eventfd. timeoutMs_ is -1 until set, which makes poll wait
    // without limit.
    pollfd fds[2] = {{fd_, POLLIN, 0}, {cancelFd_, POLLIN, 0}};
    int ready;
    // A signal interruption retries the wait with the full time-out again.
    do
        ready = poll(fds, 2, timeoutMs_);
    while (ready < 0 && errno == EINTR);
    if (ready < 0)
        return ioError(errno);
    // Cancel is checked before the time-out and before the data, so a cancel wins even when data
    // is ready as well.
    if (fds[1].revents)
        return OperationAborted;
    if (ready == 0)
        return Timeout;
    data.resize(maxSize);
    const ssize_t count = ::read(fd_, data.data(), size_t(maxSize));
    if (count < 0)
        return ioError(errno);
    data.resize(int(count));
    // A zero-byte read leaves data empty and reports HandleEof.
    return count == 0 ? HandleEof : 0;
}

int ProfibusDeviceFile::write(const QByteArray &data)
{
    if (cancelled_)
        return OperationAborted;
    const ssize_t count = ::write(fd_, data.constData(), size_t(data.size()));
    return count < 0 ? ioError(errno) : 0;
}

int ProfibusDeviceFile::readAt(int offset, int length, QByteArray &data)
{
    if (cancelled_)
        return OperationAborted;
    data.resize(length);
    const ssize_t count = pread(fd_, data.data(), size_t(length), offset);
    if (count < 0)
        return ioError(errno);
    // A short read shrinks data and still counts as success.
    data.resize(int(count));
    return 0;
}

int ProfibusDeviceFile::writeAt(int offset, const QByteArray &data)
{
    if (cancelled_)
        return OperationAborted;
    const ssize_t count = pwrite(fd_, data.constData(), size_t(data.size()), offset);
    return count < 0 ? ioError(errno) : 0;
}

int ProfibusDeviceFile::setReadTimeout(int milliseconds)
{
    timeoutMs_ = milliseconds;
    return 0;
}

// A device file has no way to signal new data; the link then reads on its own time-out.
int ProfibusDeviceFile::setDataEvent(WaitableEvent *)
{
    return NotSupported;
}

void ProfibusDeviceFile::cancel()
{
    // Nobody reads the eventfd, so after this write it stays readable and every later poll returns
    // at once.
    cancelled_ = true;
    const eventfd_t one = 1;
    (void)!::write(cancelFd_, &one, sizeof one);
}

} // namespace platform

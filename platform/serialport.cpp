/*
 * Implements SerialPort on a termios device descriptor. open takes the port exclusively and puts
 * it in raw, non-blocking mode at 9600 baud. setup and setupHandshaking then change the line
 * settings in place: each reads the current termios, edits only its own flags and writes the
 * result back. Every failing system call is turned into one Windows error code through
 * errorFromErrno. The only state is fd_, which is -1 while the port is closed. open refuses an
 * already open port, the configuration, read, write and purge calls answer InvalidHandle on a
 * closed one, and close on a closed port succeeds.
 */
#include "platform/serialport.h"

#include "platform/winerror.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace platform {

namespace {

// Needs an exact match in the list of standard termios speeds, so 14400 or 9601 give B0, which
// setup refuses as an invalid parameter.
speed_t speedFor(int baudRate)
{
    struct Entry { int rate; speed_t speed; };
    static const Entry table[] = {
        {50, B50}, {75, B75}, {110, B110}, {134, B134}, {150, B150}, {200, B200},
        {300, B300}, {600, B600}, {1200, B1200}, {1800, B1800}, {2400, B2400},
        {4800, B4800}, {9600, B9600}, {19200, B19200}, {38400, B38400},
        {57600, B57600}, {115200, B115200}, {230400, B230400}, {460800, B460800},
        {500000, B500000}, {576000, B576000}, {921600, B921600}, {1000000, B1000000},
        {1152000, B1152000}, {1500000, B1500000}, {2000000, B2000000},
        {2500000, B2500000}, {3000000, B3000000}, {3500000, B3500000},
        {4000000, B4000000}};
    for (const Entry &e : table) {
        if (e.rate == baudRate)
            return e.speed;
    }
    return B0;
}

// Any count outside 5 to 8 gives the all-ones value that setup checks for and refuses.
tcflag_t sizeFor(int dataBits)
{
    switch (dataBits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    case 8: return CS8;
    default: return tcflag_t(-1);
    }
}

// Mark and space parity are the odd and even settings with the parity bit held fixed.
bool applyParity(termios &tio, int parityIndex)
{
    // All parity flags are cleared first, so a new setting never keeps odd, mark or space from the
    // previous one.
    tio.c_cflag &= ~(PARENB | PARODD | CMSPAR);
    tio.c_iflag &= ~INPCK;
    switch (parityIndex) {
    case 0: return true;
    case 1: tio.c_cflag |= PARENB | PARODD; break;
    case 2: tio.c_cflag |= PARENB; break;
    // With CMSPAR the parity bit is constant: PARODD makes it 1 (mark), and without PARODD it is 0
    // (space).
    case 3: tio.c_cflag |= PARENB | CMSPAR | PARODD; break;
    case 4: tio.c_cflag |= PARENB | CMSPAR; break;
    default: return false;
    }
    // Input parity checking is switched on only for the four settings that send a parity bit.
    tio.c_iflag |= INPCK;
    return true;
}

// termios has one "two stop bits" flag; with 5 data bits the UART sends 1.5 for it. So 1.5 stop
// bits go only with 5 data bits and 2 stop bits only with 6 to 8; the others are refused.
bool applyStopBits(termios &tio, int stopBitsIndex, int dataBits)
{
    switch (stopBitsIndex) {
    case 0: tio.c_cflag &= ~CSTOPB; return true;
    // The flag is set even when the combination is refused; setup then returns before tcsetattr,
    // so this edited copy is never applied.
    case 1: tio.c_cflag |= CSTOPB; return dataBits == 5;
    case 2: tio.c_cflag |= CSTOPB; return dataBits != 5;
    default: return false;
    }
}

// Reads errno at once, so it must run before another system call such as close can overwrite it.
int lastError() { return SerialPort::errorFromErrno(errno); }

} // namespace

SerialPort::~SerialPort()
{
    close();
}

// Many errno values share one code: missing devices give FileNotFound, and permission, busy and
// lock contention all give AccessDenied. EWOULDBLOCK comes from the non-blocking flock. Anything
// unlisted gives GenFailure.
int SerialPort::errorFromErrno(int error)
{
    switch (error) {
    case 0: return winerror::Success;
    case ENOENT:
    case ENODEV:
    case ENXIO: return winerror::FileNotFound;
    case EACCES:
    case EPERM:
    case EBUSY:
    case EWOULDBLOCK: return winerror::AccessDenied;
    case EBADF: return winerror::InvalidHandle;
    case EMFILE:
    case ENFILE: return winerror::TooManyOpenFiles;
    case ENOMEM: return winerror::NotEnoughMemory;
    case EINVAL: return winerror::InvalidParameter;
    case ENOTTY: return winerror::InvalidFunction;
    case EIO: return winerror::IoDevice;
    case ETIMEDOUT: return winerror::Timeout;
    default: return winerror::GenFailure;
    }
}

int SerialPort::open(const QString &device)
{
    if (isOpen())
        return winerror::AccessDenied;
    const QByteArray path = device.toLocal8Bit();
    // O_NOCTTY keeps the port from becoming the controlling terminal, and O_NONBLOCK keeps the
    // open, reads and writes from waiting. O_CLOEXEC keeps the descriptor out of child processes.
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return lastError();
    // TIOCEXCL alone lets root open the port twice; the lock holds for everyone.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::ioctl(fd, TIOCEXCL) != 0) {
        // errno is captured before ::close, which could change it.
        const int error = lastError();
        ::close(fd);
        return error;
    }
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0) {
        const int error = lastError();
        ::close(fd);
        return error;
    }
    // Raw mode turns off line editing, echo and character translation and chooses 8 data bits
    // without parity. CLOCAL ignores the modem status lines and CREAD enables the receiver.
    cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    // With VMIN and VTIME both 0, read returns at once with whatever is buffered, possibly
    // nothing.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    cfsetspeed(&tio, B9600);
    if (::tcsetattr(fd, TCSANOW, &tio) != 0) {
        const int error = lastError();
        ::close(fd);
        return error;
    }
    // fd_ is assigned only after every step has succeeded, so a failed open leaves the object
    // closed.
    fd_ = fd;
    return winerror::Success;
}

int SerialPort::setup(int baudRate, int dataBits, int parityIndex, int stopBitsIndex)
{
    if (!isOpen())
        return winerror::InvalidHandle;
    const speed_t speed = speedFor(baudRate);
    const tcflag_t size = sizeFor(dataBits);
    termios tio{};
    if (::tcgetattr(fd_, &tio) != 0)
        return lastError();
    tio.c_cflag = (tio.c_cflag & ~CSIZE) | size;
    // Every check comes before tcsetattr. An invalid combination, such as 1.5 stop bits with 8
    // data bits, leaves the port's current settings untouched.
    if (speed == B0 || size == tcflag_t(-1) || !applyParity(tio, parityIndex)
        || !applyStopBits(tio, stopBitsIndex, dataBits))
        return winerror::InvalidParameter;
    // cfsetspeed sets the input and output speed together.
    cfsetspeed(&tio, speed);
    if (::tcsetattr(fd_, TCSANOW, &tio) != 0)
        return lastError();
    return winerror::Success;
}

int SerialPort::setupHandshaking(int handshakeIndex)
{
    if (!isOpen())
        return winerror::InvalidHandle;
    if (handshakeIndex < 0 || handshakeIndex > 2)
        return winerror::InvalidParameter;
    termios tio{};
    if (::tcgetattr(fd_, &tio) != 0)
        return lastError();
    // Hardware and software flow control are both cleared first, so switching modes never leaves
    // both on.
    tio.c_cflag &= ~CRTSCTS;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    if (handshakeIndex == 1)
        tio.c_cflag |= CRTSCTS;
    // XON/XOFF is used in both directions. IXANY stays off, so only XON resumes output.
    if (handshakeIndex == 2)
        tio.c_iflag |= IXON | IXOFF;
    if (::tcsetattr(fd_, TCSANOW, &tio) != 0)
        return lastError();
    // With hardware handshake DTR and RTS are live lines; otherwise they stay inactive.
    return setModemLines(handshakeIndex == 1);
}

// Pseudo-terminals have no modem lines: that is no failure of the set-up.
int SerialPort::setModemLines(bool raise)
{
    // TIOCMBIS raises the listed lines and TIOCMBIC lowers them. ENOTTY and EINVAL come from
    // devices without modem control and are ignored.
    int lines = TIOCM_DTR | TIOCM_RTS;
    if (::ioctl(fd_, raise ? TIOCMBIS : TIOCMBIC, &lines) != 0 && errno != ENOTTY
        && errno != EINVAL)
        return lastError();
    return winerror::Success;
}

int SerialPort::read(char *data, int size, int &count)
{
    count = 0;
    if (!isOpen())
        return winerror::InvalidHandle;
    // The descriptor is non-blocking and VMIN is 0, so this returns at once; 0 bytes is an
    // ordinary empty result.
    const ssize_t n = ::read(fd_, data, size_t(size));
    if (n >= 0) {
        count = int(n);
        return winerror::Success;
    }
    // Nothing queued (EAGAIN) and an interrupted call (EINTR) both report success with count 0, so
    // the caller simply reads again later.
    if (errno == EAGAIN || errno == EINTR)
        return winerror::Success;
    return lastError();
}

int SerialPort::write(const char *data, int size, int &written, int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    written = 0;
    if (!isOpen())
        return winerror::InvalidHandle;
    // The deadline is fixed once, so all partial writes share one time budget. With 1000 ms, if
    // 600 ms pass waiting for room, the next poll gets at most 400 ms.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (written < size) {
        const ssize_t n = ::write(fd_, data + written, size_t(size - written));
        if (n > 0) {
            written += int(n);
            continue;
        }
        // A zero-byte write, EAGAIN or EINTR falls through to wait for room instead of failing.
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return lastError();
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - Clock::now()).count();
        // On a time-out, written still tells how many bytes went out.
        if (left <= 0)
            return winerror::Timeout;
        // Waits until the driver can take more bytes or the time left runs out. The next pass
        // retries the write and checks the deadline again.
        pollfd pfd{fd_, POLLOUT, 0};
        ::poll(&pfd, 1, int(left));
    }
    return winerror::Success;
}

int SerialPort::purge()
{
    if (!isOpen())
        return winerror::InvalidHandle;
    return ::tcflush(fd_, TCIOFLUSH) == 0 ? winerror::Success : lastError();
}

int SerialPort::close()
{
    if (!isOpen())
        return winerror::Success;
    const int fd = fd_;
    // fd_ is cleared before the system calls, so the object counts as closed even when ::close
    // fails.
    fd_ = -1;
    // The exclusive flag belongs to the terminal, not to this descriptor: a pseudo-terminal
    // keeps it after the close and would refuse the next open of anyone but root.
    ::ioctl(fd, TIOCNXCL);
    return ::close(fd) == 0 ? winerror::Success : lastError();
}

} // namespace platform

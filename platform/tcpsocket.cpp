/*
 * Implements TcpSocket over a non-blocking IPv4 descriptor, plus an eventfd whose only job is to
 * interrupt waitEvents. Every failure goes through failWith, which stores the Windows-numbered
 * code as the thread's last socket error and returns it. waitEvents polls only for events whose
 * atomic flag is armed and disarms each one it reports. receive and send re-arm their event
 * through rearm, which writes the eventfd when the flag was off, so a waiter blocked on the old,
 * narrower poll set restarts with the new one. quiet_ keeps the wait from spinning on hang-up or
 * error bits that no armed event will consume.
 */
#include "platform/tcpsocket.h"

#include "platform/socketerror.h"

#include <QElapsedTimer>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {
// The code is recorded before it is returned, so a caller can use the return value or query
// lastSocketError later on the same thread.
int failWith(int code)
{
    setLastSocketError(code);
    return code;
}

int failWithErrno()
{
    return failWith(socketErrorFromErrno(errno));
}

// poll() that resumes after a signal with the time that is left.
int pollFor(pollfd *fds, nfds_t count, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // The remaining time is recomputed after each interruption. With 1000 ms and a signal at
        // 300 ms, poll is entered again with 700 ms; a negative time-out waits without limit.
        const int left = timeoutMs < 0 ? -1 : qMax(0, timeoutMs - int(clock.elapsed()));
        const int result = ::poll(fds, count, left);
        if (result >= 0 || errno != EINTR)
            return result;
    }
}
} // namespace

TcpSocket::~TcpSocket()
{
    close();
}

int TcpSocket::lookUpHost(const QByteArray &name, quint32 *address)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    // The AF_INET hint limits results to IPv4, so ai_addr is a sockaddr_in. Only the first result
    // is used, in network byte order.
    const int result = ::getaddrinfo(name.constData(), nullptr, &hints, &found);
    // errno is passed along because EAI_SYSTEM leaves its cause there.
    if (result != 0)
        return failWith(socketErrorFromLookup(result, errno));
    *address = reinterpret_cast<const sockaddr_in *>(found->ai_addr)->sin_addr.s_addr;
    ::freeaddrinfo(found);
    return 0;
}

int TcpSocket::create()
{
    // Closing first drops any previous socket and event state, so create can be called again on
    // the same object.
    close();
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    return fd_ < 0 ? failWithErrno() : 0;
}

int TcpSocket::bind(const QByteArray &localAddress, int port)
{
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(quint16(port));
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    // Text that is no address cannot be one of this computer's addresses.
    if (!localAddress.isEmpty() && ::inet_pton(AF_INET, localAddress.constData(), &local.sin_addr) != 1)
        return failWith(socketErrorFromErrno(EADDRNOTAVAIL));
    if (::bind(fd_, reinterpret_cast<const sockaddr *>(&local), sizeof local) != 0)
        return failWithErrno();
    return 0;
}

int TcpSocket::connect(quint32 address, int port, int timeoutMs)
{
    const int flags = ::fcntl(fd_, F_GETFL);
    // Non-blocking mode is set before connecting and left on. This lets the connect be abandoned
    // after the time-out and keeps later receive and send calls from blocking.
    if (flags < 0 || ::fcntl(fd_, F_SETFL, flags | O_NONBLOCK) != 0)
        return failWithErrno();
    sockaddr_in host{};
    host.sin_family = AF_INET;
    host.sin_port = htons(quint16(port));
    host.sin_addr.s_addr = address;
    if (::connect(fd_, reinterpret_cast<const sockaddr *>(&host), sizeof host) == 0)
        return 0;
    // EINPROGRESS means the handshake goes on in the background; any other errno is an immediate
    // failure.
    if (errno != EINPROGRESS)
        return failWithErrno();
    pollfd wait{fd_, POLLOUT, 0};
    const int ready = pollFor(&wait, 1, timeoutMs);
    if (ready < 0)
        return failWithErrno();
    if (ready == 0)
        return failWith(socketErrorFromErrno(ETIMEDOUT));
    int error = 0;
    socklen_t length = sizeof error;
    // Writability only shows that the attempt has ended. SO_ERROR tells whether it succeeded, for
    // example ECONNREFUSED when no one listens on the port.
    if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        return failWithErrno();
    return error == 0 ? 0 : failWith(socketErrorFromErrno(error));
}

int TcpSocket::receive(char *buffer, int size, int *count)
{
    *count = 0;
    const ssize_t received = ::recv(fd_, buffer, size_t(size), MSG_DONTWAIT);
    if (received > 0) {
        *count = int(received);
        // Data was consumed, so the read event is armed again and the waiter will report the next
        // data.
        rearm(readArmed_);
        return 0;
    }
    if (received == 0)
        return 0; // the peer closed: nothing more will come, so the read event stays off
    // With nothing pending, the read event is re-armed too, and the call still fails with the
    // would-block code.
    if (errno == EAGAIN || errno == EWOULDBLOCK)
        rearm(readArmed_);
    return failWithErrno();
}

int TcpSocket::send(const char *data, int count, int deadlineMs)
{
    if (const int closed = peerClosedError())
        return failWith(closed);
    QElapsedTimer clock;
    clock.start();
    int sent = 0;
    while (sent < count) {
        // MSG_NOSIGNAL turns a broken connection into EPIPE instead of SIGPIPE. MSG_DONTWAIT keeps
        // each call from blocking whatever the descriptor flags are.
        const ssize_t n = ::send(fd_, data + sent, size_t(count - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += int(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return failWithErrno();
        // left counts from the start of the whole send, so several waits share one deadline.
        const int left = deadlineMs - int(clock.elapsed());
        pollfd room{fd_, POLLOUT, 0};
        if (left <= 0 || pollFor(&room, 1, left) <= 0) {
            // The write event is re-armed so that the event loop reports when room appears again.
            rearm(writeArmed_);
            return failWith(socketErrorFromErrno(ETIMEDOUT));
        }
    }
    return 0;
}

int TcpSocket::close()
{
    int result = 0;
    if (fd_ >= 0)
        result = ::close(fd_) == 0 ? 0 : -1;
    // errno is read right after the failed close, before closing wakeFd_ can change it.
    if (result != 0)
        setLastSocketError(socketErrorFromErrno(errno));
    if (wakeFd_ >= 0)
        ::close(wakeFd_);
    fd_ = -1;
    wakeFd_ = -1;
    // All event state is reset, so a reused object stays disarmed until startEvents is called.
    readArmed_ = writeArmed_ = closeArmed_ = false;
    quiet_ = false;
    return result;
}

int TcpSocket::startEvents()
{
    // The eventfd survives repeated calls; only the first call creates it.
    if (wakeFd_ < 0)
        wakeFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd_ < 0)
        return failWithErrno();
    readArmed_ = writeArmed_ = closeArmed_ = true;
    quiet_ = false;
    return 0;
}

unsigned TcpSocket::waitEvents(int timeoutMs)
{
    const short wanted = short((readArmed_ ? POLLIN : 0) | (writeArmed_ ? POLLOUT : 0)
                               | (closeArmed_ ? POLLRDHUP : 0));
    // With nothing armed, or while quiet_ is set, the socket entry gets fd -1, which poll ignores,
    // so only a wake or the time-out ends the wait.
    pollfd fds[2] = {{wakeFd_, POLLIN, 0}, {wanted && !quiet_ ? fd_ : -1, wanted, 0}};
    if (pollFor(fds, 2, timeoutMs) <= 0)
        return 0;
    // The eventfd counter is drained so that one wake ends one wait. It also clears quiet_,
    // because rearm signals through this counter.
    if (fds[0].revents & POLLIN) {
        quint64 drained;
        [[maybe_unused]] const ssize_t n = ::read(wakeFd_, &drained, sizeof drained);
        quiet_ = false;
    }
    const short happened = fds[1].revents;
    unsigned events = 0;
    // exchange(false) checks and disarms in one atomic step, so each armed event is reported once
    // until something re-arms it.
    if ((happened & POLLIN) && readArmed_.exchange(false))
        events |= SocketRead;
    if ((happened & POLLOUT) && writeArmed_.exchange(false))
        events |= SocketWrite;
    if ((happened & (POLLRDHUP | POLLHUP | POLLERR)) && closeArmed_.exchange(false))
        events |= SocketClose;
    // Bits arrived but none was armed, for example POLLHUP after the close event was already
    // reported. quiet_ then keeps the socket out of later polls until a re-arm or wake.
    if (happened && !events)
        quiet_ = true;
    return events;
}

void TcpSocket::wake()
{
    if (wakeFd_ < 0)
        return;
    const quint64 one = 1;
    // Adds 1 to the eventfd counter. A failed write is ignored, since a full counter already means
    // a wake is pending.
    [[maybe_unused]] const ssize_t n = ::write(wakeFd_, &one, sizeof one);
}

void TcpSocket::rearm(std::atomic_bool &event)
{
    // The waiter is woken only when the flag changes from off to on; re-arming an armed event does
    // nothing.
    if (wakeFd_ >= 0 && !event.exchange(true))
        wake();
}

// A supply that closes the connection never reads again: bytes sent now would be lost
// without an error, so the write reports the closed connection instead.
int TcpSocket::peerClosedError() const
{
    // A zero time-out makes this a non-blocking probe of the current state.
    pollfd probe{fd_, POLLRDHUP, 0};
    if (::poll(&probe, 1, 0) <= 0 || !(probe.revents & (POLLRDHUP | POLLHUP | POLLERR)))
        return 0;
    int error = 0;
    socklen_t length = sizeof error;
    // A hang-up without a pending socket error is reported as a reset connection.
    if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error == 0)
        error = ECONNRESET;
    return socketErrorFromErrno(error);
}

} // namespace platform

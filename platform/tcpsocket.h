#pragma once
// A TCP client socket on BSD sockets with the behaviour the LAN link expects of the
// Windows socket library: error codes in its numbering, a connect that gives up after a
// time-out, reads and writes that never wait for the peer, and event notification in which
// each event is reported once and re-armed by the call that consumes it (a read re-arms the
// read event, a write that could not finish re-arms the write event).
#include <QByteArray>
#include <QtGlobal>
#include <atomic>

namespace platform {

// Event bits reported by TcpSocket::waitEvents, numbered as the socket library numbers
// them. There is no connect event: the connect has finished before events are started.
enum SocketEvent : unsigned {
    SocketRead = 0x01,
    SocketWrite = 0x02,
    SocketClose = 0x20,
};

class TcpSocket
{
public:
    TcpSocket() = default;
    ~TcpSocket();
    TcpSocket(const TcpSocket &) = delete;
    TcpSocket &operator=(const TcpSocket &) = delete;

    // First IPv4 address of a host name or dotted text, in network byte order.
    static int lookUpHost(const QByteArray &name, quint32 *address);

    // Each returns 0 or a socket error code.
    int create();
    // An empty address binds to any local address; port 0 lets the system choose.
    int bind(const QByteArray &localAddress, int port);
    // Waits at most timeoutMs (10060 when it passes); the socket does not block afterwards.
    int connect(quint32 address, int port, int timeoutMs);
    // At most size bytes of what is pending; 10035 when nothing is. A closed peer gives
    // 0 bytes and no error.
    int receive(char *buffer, int size, int *count);
    // Sends all count bytes or fails: bytes the socket cannot take at once are sent as
    // room appears, for at most deadlineMs (10060 when it passes). A peer that has closed
    // the connection fails the write (10054) instead of swallowing the bytes.
    int send(const char *data, int count, int deadlineMs);
    // Returns 0, or -1 when the system refused to close the socket.
    int close();
    bool isValid() const { return fd_ >= 0; }

    // Event notification: startEvents arms read, write and close. waitEvents waits up to
    // timeoutMs (or until wake) and returns the armed events that happened, disarming each.
    int startEvents();
    unsigned waitEvents(int timeoutMs);
    void wake();

private:
    void rearm(std::atomic_bool &event);
    int peerClosedError() const;

    int fd_ = -1;
    int wakeFd_ = -1;
    std::atomic_bool readArmed_{false};
    std::atomic_bool writeArmed_{false};
    std::atomic_bool closeArmed_{false};
    // Only error or hang-up bits are left on the socket: wait for a re-arm or a wake.
    bool quiet_ = false;
};

} // namespace platform

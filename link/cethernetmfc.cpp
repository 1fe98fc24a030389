#include "link/cethernetmfc.h"

#include "platform/socketerror.h"
#include "platform/windowmessage.h"

#include <cstring>
#include <system_error>

namespace {
// Messages go out in this order when several events come together.
constexpr platform::SocketEvent eventOrder[] = {platform::SocketRead, platform::SocketWrite,
                                                platform::SocketClose};
constexpr int notASocket = 10038;
} // namespace

CEthernetMFC::~CEthernetMFC()
{
    CloseConnection();
}

unsigned CEthernetMFC::defaultMessage()
{
    static const unsigned message = platform::registerWindowMessage("CTcpipWnd_DefaultComMsg");
    return message;
}

int CEthernetMFC::Connect(const QString &hostAddress, const QString &localAddress, int hostPort,
                          int localPort)
{
    CloseConnection();
    hostAddress_ = hostAddress;
    localAddress_ = localAddress;
    hostPort_ = hostPort;
    localPort_ = localPort;

    quint32 host = 0;
    int error = platform::TcpSocket::lookUpHost(hostAddress.toLocal8Bit(), &host);
    if (!error)
        error = socket_.create();
    if (!error)
        error = socket_.bind(localAddress.toLocal8Bit(), localPort);
    if (!error)
        error = socket_.connect(host, hostPort, connectTimeoutMs_);
    if (error)
        socket_.close();
    return error;
}

int CEthernetMFC::Open(QObject *window, unsigned message, qintptr parameter)
{
    if (!socket_.isValid())
        return lastError_ = notASocket;
    notifyWindow_ = window;
    notifyMessage_ = message ? message : defaultMessage();
    notifyParameter_ = parameter;
    return StartListener();
}

int CEthernetMFC::Read(char *buffer, int size, int &count)
{
    std::memset(buffer, 0, size_t(size));
    count = 0;
    if (!socket_.isValid())
        return notASocket;
    return socket_.receive(buffer, size, &count);
}

int CEthernetMFC::Write(const char *buffer, int count)
{
    if (!socket_.isValid()) {
        platform::setLastSocketError(notASocket);
        return -1;
    }
    return socket_.send(buffer, count, writeDeadlineMs_) == 0 ? 0 : -1;
}

int CEthernetMFC::CloseConnection()
{
    StopListener();
    const int result = socket_.close();
    notifyWindow_ = nullptr;
    notifyMessage_ = 0;
    return result;
}

int CEthernetMFC::StartListener()
{
    if (listenerThread_.joinable())
        return lastError_ = 0;
    lastError_ = socket_.startEvents();
    if (lastError_)
        return lastError_;
    try {
        listenerThread_ = std::thread(&CEthernetMFC::listen, this);
    } catch (const std::system_error &e) {
        lastError_ = e.code().value();
    }
    return lastError_;
}

// The listener looks at the stop flag after every wait of at most the listener interval,
// and the wake ends that wait at once, so the join returns well within a second.
void CEthernetMFC::StopListener()
{
    if (!listenerThread_.joinable())
        return;
    stopFlag_ = true;
    socket_.wake();
    listenerThread_.join();
    stopFlag_ = false;
    lastError_ = 0;
}

// Listener thread: only waits and posts. The window reads on its own thread, and the read
// re-arms the read event, so unread data is announced once rather than on every pass.
void CEthernetMFC::listen()
{
    while (!stopFlag_) {
        const unsigned events = socket_.waitEvents(listenerIntervalMs_);
        for (const platform::SocketEvent event : eventOrder) {
            if (events & event)
                platform::postWindowMessage(notifyWindow_, notifyMessage_, event, notifyParameter_);
        }
    }
}

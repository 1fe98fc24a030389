/*
 * Runs a SimulatedDevice behind a loopback TCP listener. start binds and listens, then run polls
 * the stop event, the listener and every client, accepts new connections and feeds each client's
 * own input buffer to the shared device, writing its answers back on that connection. clientsLock_
 * guards clients_ between that thread and send and connectionCount on the test thread.
 */
#include "support/simulatortcpserver.h"

#include "support/simulateddevice.h"
#include "support/simulatorio.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

SimulatorTcpServer::SimulatorTcpServer(SimulatedDevice &device) : device_(device) {}

SimulatorTcpServer::~SimulatorTcpServer()
{
    stop();
}

bool SimulatorTcpServer::start(quint16 port)
{
    if (thread_.joinable())
        return true;
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener_ < 0)
        return fail("socket");
    const int on = 1;
    // SO_REUSEADDR lets a fixed port be bound again right after an earlier run closed it.
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::bind(listener_, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
        return fail("bind");
    if (::listen(listener_, 4) != 0)
        return fail("listen");
    socklen_t size = sizeof address;
    // With port 0 the kernel picks a free port, which getsockname reads back into port_.
    if (getsockname(listener_, reinterpret_cast<sockaddr *>(&address), &size) != 0)
        return fail("getsockname");
    port_ = ntohs(address.sin_port);
    stop_ = SimulatorIo::createStopEvent();
    if (stop_ < 0)
        return fail("eventfd");
    thread_ = std::thread([this] { run(); });
    return true;
}

void SimulatorTcpServer::stop()
{
    if (thread_.joinable()) {
        SimulatorIo::signalStop(stop_);
        thread_.join();
    }
    for (const Client &client : clients_)
        ::close(client.fd);
    clients_.clear();
    for (int *fd : {&listener_, &stop_}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

bool SimulatorTcpServer::send(const QByteArray &bytes)
{
    if (!thread_.joinable())
        return false;
    std::lock_guard<std::mutex> lock(clientsLock_);
    bool ok = !clients_.empty();
    for (const Client &client : clients_)
        ok = SimulatorIo::writeAll(client.fd, bytes, stop_) && ok;
    return ok;
}

int SimulatorTcpServer::connectionCount()
{
    std::lock_guard<std::mutex> lock(clientsLock_);
    return int(clients_.size());
}

bool SimulatorTcpServer::fail(const char *what)
{
    error_ = QStringLiteral("%1: %2").arg(QLatin1String(what),
                                          QString::fromLocal8Bit(strerror(errno)));
    // The thread is not running yet, so stop here only closes whatever start had opened.
    stop();
    return false;
}

void SimulatorTcpServer::run()
{
    std::vector<pollfd> wait;
    for (;;) {
        // The poll list is rebuilt each round because clients come and go; client i sits at wait[i
        // + 2].
        wait.assign({{stop_, POLLIN, 0}, {listener_, POLLIN, 0}});
        {
            std::lock_guard<std::mutex> lock(clientsLock_);
            for (const Client &client : clients_)
                wait.push_back({client.fd, POLLIN, 0});
        }
        if (::poll(wait.data(), wait.size(), -1) < 0 && errno != EINTR)
            return;
        if (wait[0].revents & POLLIN)
            return;
        std::lock_guard<std::mutex> lock(clientsLock_);
        // A client accepted now is appended after the others and is absent from wait, so the
        // indexes below still match clients_ and it joins the next round.
        if (wait[1].revents & POLLIN)
            accept();
        // Walk backwards so erasing keeps the remaining indexes valid.
        for (size_t i = wait.size() - 1; i >= 2; --i) {
            if (wait[i].revents && !serve(clients_[i - 2])) {
                ::close(clients_[i - 2].fd);
                clients_.erase(clients_.begin() + long(i - 2));
            }
        }
    }
}

void SimulatorTcpServer::accept()
{
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd >= 0)
        clients_.push_back({fd, QByteArray()});
}

bool SimulatorTcpServer::serve(Client &client)
{
    char chunk[4096];
    const ssize_t got = ::recv(client.fd, chunk, sizeof chunk, 0);
    // EAGAIN or EINTR keeps the connection; a read of 0 means the peer closed it.
    if (got < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    if (got == 0)
        return false;
    client.pending.append(chunk, int(got));
    const QByteArray answers = device_.handleInput(client.pending);
    return answers.isEmpty() || SimulatorIo::writeAll(client.fd, answers, stop_);
}

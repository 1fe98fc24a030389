#pragma once
// Serves a SimulatedDevice on a TCP port of 127.0.0.1 (an ephemeral port unless one is
// given). Every accepted connection has its own input buffer; all share the device. Runs
// on a thread of its own until stop().
#include <QByteArray>
#include <QString>

#include <mutex>
#include <thread>
#include <vector>

class SimulatedDevice;

class SimulatorTcpServer
{
public:
    explicit SimulatorTcpServer(SimulatedDevice &device);
    ~SimulatorTcpServer();
    SimulatorTcpServer(const SimulatorTcpServer &) = delete;
    SimulatorTcpServer &operator=(const SimulatorTcpServer &) = delete;

    // Listens on 127.0.0.1:port (0: a free port) and starts serving; false with
    // errorString() on failure.
    bool start(quint16 port = 0);
    // Ends the thread and closes every connection; returns within one poll wake-up.
    void stop();

    // Sends bytes the device did not answer to (unsolicited data, broken lines) to every
    // connection; false when there is none or a write failed.
    bool send(const QByteArray &bytes);
    // Connections accepted and still open.
    int connectionCount();

    quint16 port() const { return port_; }
    QString errorString() const { return error_; }

private:
    struct Client
    {
        int fd;
        QByteArray pending;
    };

    bool fail(const char *what);
    void run();
    void accept();
    bool serve(Client &client); // false when the connection has ended

    SimulatedDevice &device_;
    int listener_ = -1;
    int stop_ = -1;
    quint16 port_ = 0;
    std::mutex clientsLock_;      // the thread changes clients_, send() writes to them
    std::vector<Client> clients_;
    std::thread thread_;
    QString error_;
};

#pragma once
// The LAN link: a TCP client connection from a chosen local address and port to the
// supply. The connect blocks (up to its time-out); afterwards a listener thread turns
// socket events into window messages and the window's thread reads and writes without
// waiting for the peer.
#include "platform/tcpsocket.h"

#include <QString>
#include <atomic>
#include <thread>

class QObject;

class CEthernetMFC
{
public:
    static constexpr int defaultConnectTimeoutMs = 5000;
    static constexpr int defaultWriteDeadlineMs = 100;
    static constexpr int defaultListenerIntervalMs = 150;

    CEthernetMFC() = default;
    ~CEthernetMFC();
    CEthernetMFC(const CEthernetMFC &) = delete;
    CEthernetMFC &operator=(const CEthernetMFC &) = delete;

    // The message registered as "CTcpipWnd_DefaultComMsg": the notification of every LAN
    // link that is opened with message 0.
    static unsigned defaultMessage();

    // Returns 0 or a socket error code; on failure nothing stays open.
    int Connect(const QString &hostAddress, const QString &localAddress, int hostPort,
                int localPort);
    // Starts notifying window about the connected socket's events (wParam the event bit,
    // lParam parameter). Returns 0 or an error code.
    int Open(QObject *window, unsigned message, qintptr parameter);
    // Returns 0 or a socket error code (10035: nothing pending); count 0 on error or when
    // the peer has closed.
    int Read(char *buffer, int size, int &count);
    // Returns 0, or -1 with the code in platform::lastSocketError().
    int Write(const char *buffer, int count);
    // Returns 0, or -1 when the socket could not be closed.
    int CloseConnection();

    int StartListener();
    void StopListener();

    unsigned notifyMessage() const { return notifyMessage_; }
    int lastError() const { return lastError_; }

    // Intervals, so that tests need not wait for the defaults.
    void setConnectTimeout(int ms) { connectTimeoutMs_ = ms; }
    void setWriteDeadline(int ms) { writeDeadlineMs_ = ms; }
    void setListenerInterval(int ms) { listenerIntervalMs_ = ms; }

private:
    void listen();

    int lastError_ = 0;
    QObject *notifyWindow_ = nullptr;
    unsigned notifyMessage_ = 0;
    qintptr notifyParameter_ = 0;
    platform::TcpSocket socket_;
    QString hostAddress_;
    int hostPort_ = 0;
    QString localAddress_;
    int localPort_ = 0;
    std::atomic_bool stopFlag_{false};
    std::thread listenerThread_;
    int connectTimeoutMs_ = defaultConnectTimeoutMs;
    int writeDeadlineMs_ = defaultWriteDeadlineMs;
    int listenerIntervalMs_ = defaultListenerIntervalMs;
};

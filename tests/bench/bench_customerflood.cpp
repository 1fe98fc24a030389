// The customer window under a flood of answers, driven as a user would: the window is shown,
// connects over its LAN page to a local TCP server on 127.0.0.1, and the server then sends
// 16-character answer lines ended by CR LF as fast as the window takes them. The receive list
// is already at its 1,000,000-row cap. Prints lines per second by wall clock and by CPU, bytes
// per stored row, and the longest time the event loop went without turning during the flood.
#include "customer/zol_kundenterminal_qt.h"
#include "support/scripteddialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <arpa/inet.h>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {
constexpr int kFloodLines = 1000000;
constexpr int kWaitLimitMs = 120000;

// 16 characters: a measured voltage as the control page polls it.
QByteArray answerLine(int i)
{
    return QByteArray(">M0:") + QByteArray::number(100000 + i % 900000) + ".67890";
}

qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

// A TCP server on 127.0.0.1 that accepts one connection and, once told to, writes the lines
// as fast as the peer reads them, then closes. Bounded: it sends kFloodLines lines and stops.
class FloodServer
{
public:
    bool listen()
    {
        listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listenFd < 0 || ::bind(listenFd, reinterpret_cast<sockaddr *>(&address), length) != 0
            || ::listen(listenFd, 1) != 0
            || ::getsockname(listenFd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return false;
        portNumber = ntohs(address.sin_port);
        worker = std::thread([this] { serve(); });
        return true;
    }
    quint16 port() const { return portNumber; }
    void startFlood() { go = true; }
    // CPU seconds the server's own thread spent, known once it has closed the connection.
    double cpuSeconds() const { return cpuUsed; }
    ~FloodServer()
    {
        go = true;
        ::shutdown(listenFd, SHUT_RDWR);
        if (worker.joinable())
            worker.join();
        ::close(listenFd);
    }

private:
    void serve()
    {
        const int peer = ::accept(listenFd, nullptr, nullptr);
        if (peer < 0)
            return;
        while (!go)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        QByteArray block;
        for (int i = 0; i < kFloodLines; ++i) {
            block += answerLine(i) + "\r\n";
            if (block.size() >= 65536 || i + 1 == kFloodLines) {
                if (!writeAll(peer, block))
                    break;
                block.clear();
            }
        }
        ::close(peer);
        timespec used{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
        cpuUsed = double(used.tv_sec) + used.tv_nsec / 1e9;
    }
    static bool writeAll(int fd, const QByteArray &bytes)
    {
        for (int done = 0; done < bytes.size();) {
            const ssize_t n = ::send(fd, bytes.constData() + done, size_t(bytes.size() - done),
                                     MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            done += int(n);
        }
        return true;
    }

    int listenFd = -1;
    quint16 portNumber = 0;
    std::atomic<bool> go{false};
    std::atomic<double> cpuUsed{0};
    std::thread worker;
};

class BenchWindow : public Zol_Kundenterminal_QT
{
public:
    explicit BenchWindow(const QString &folder) : Zol_Kundenterminal_QT(nullptr, folder) {}

    bool connectTo(quint16 port)
    {
        form.lanButton->click();
        form.hostIPEdit->setText(QStringLiteral("127.0.0.1"));
        form.hostPortEdit->setText(QString::number(port));
        form.connectButton->click();
        return driver.IsConnected();
    }
    void disconnectLink() { form.disconnectButton->click(); }
    void fillReceiveList()
    {
        for (int i = 0; i < listRowCap; ++i)
            rxModel->addRow(answerLine(i), 0);
        rxModel->commitRows();
    }
    const LineListModel *receiveList() const { return rxModel; }
};

// The longest gap between two turns of the event loop, seen by a 1 ms timer. (A 0 ms timer
// runs only when the loop is idle, which it never is while notifications keep coming.)
class StallProbe
{
public:
    StallProbe()
    {
        timer.setInterval(1);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = clock.nsecsElapsed();
            if (now - last > longest) {
                longest = now - last;
                longestAt = last;
            }
            last = now;
        });
    }
    void start()
    {
        clock.start();
        last = 0;
        longest = 0;
        timer.start();
    }
    void stop() { timer.stop(); }
    double longestMs() const { return longest / 1e6; }
    // When the longest stall began, from the start of the flood.
    double longestAtMs() const { return longestAt / 1e6; }

private:
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    qint64 longestAt = 0;
};
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScriptedDialogs::install();
    QTemporaryDir folder;

    FloodServer server;
    if (!server.listen()) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1\n");
        return 1;
    }
    BenchWindow window(folder.path());
    window.resize(1200, 800);
    window.show();
    QCoreApplication::processEvents();
    if (!window.connectTo(server.port())) {
        std::fprintf(stderr, "the window did not connect\n");
        return 1;
    }

    const qint64 heapBefore = heapInUse();
    window.fillReceiveList();
    const qint64 heapAfter = heapInUse();
    const LineListModel *list = window.receiveList();
    std::printf("rows stored: %d of %d characters, %.1f bytes per row by the model, "
                "%.1f bytes per row on the heap\n",
                list->rowCount(), int(answerLine(0).size()),
                double(list->storageBytes()) / list->rowCount(),
                double(heapAfter - heapBefore) / list->rowCount());
    QCoreApplication::processEvents();

    const quint64 firstCounter = list->rowCounter();
    StallProbe stalls;
    QElapsedTimer wall;
    QElapsedTimer limit;
    stalls.start();
    wall.start();
    limit.start();
    const std::clock_t cpuStart = std::clock();
    server.startFlood();
    while (list->rowCounter() - firstCounter < quint64(kFloodLines) && limit.elapsed() < kWaitLimitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const double seconds = wall.nsecsElapsed() / 1e9;
    stalls.stop();
    // The program's CPU: every thread of the process (the window and the link's listener)
    // less the flood server's thread, which is no part of the program.
    const double cpuSeconds =
        double(std::clock() - cpuStart) / CLOCKS_PER_SEC - server.cpuSeconds();
    const quint64 lines = list->rowCounter() - firstCounter;
    std::printf("%llu of %d lines in %.2f s wall, %.2f s CPU: %.0f lines per second by wall, "
                "%.0f by CPU (rows %d)\n",
                static_cast<unsigned long long>(lines), kFloodLines, seconds, cpuSeconds,
                lines / seconds, lines / cpuSeconds, list->rowCount());
    std::printf("longest event-loop stall during the flood: %.1f ms, from %.0f ms on\n",
                stalls.longestMs(), stalls.longestAtMs());
    window.disconnectLink();
    return lines == quint64(kFloodLines) ? 0 : 1;
}

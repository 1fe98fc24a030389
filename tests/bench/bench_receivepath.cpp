// Receive path throughput through the main window's receive handler: 4,096-byte chunks of
// short answer lines arrive on a pseudo-terminal, and each chunk is read, cut, listed and
// routed by showReceivedData, with the window shown, its list views attached and the receive
// list already at its 1,000,000-row cap; one event-loop turn per chunk as one link
// notification brings. Also prints what a stored row of a 16-character line costs, from the
// model's own figure and from the heap.
#include "link/ptypair.h"
#include "mainwindow/zol_terminal_qt.h"
#include "support/scripteddialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <ctime>
#include <malloc.h>

namespace {
constexpr int kChunks = 3000;
constexpr int kChunkSize = 4096;

// 16 characters, as a polled set value answers.
QByteArray answerLine(int i)
{
    return QByteArray("#1 >S0:") + QByteArray::number(100000000 + i % 900000000).left(9);
}

QByteArray answerChunk()
{
    QByteArray chunk;
    for (int i = 0; chunk.size() < kChunkSize; ++i)
        chunk += answerLine(i) + "\r\n";
    return chunk.left(kChunkSize);
}

qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

class BenchWindow : public Zol_Terminal_QT
{
public:
    // The bench calls the receive handler itself, so the link notifies no window.
    bool open(const QString &port)
    {
        SaveTerminator(0);
        receiveCutter.setTerminatorFixed(true);
        return driver.ConnectRS232(port, 115200, 8, 0, 0, 0);
    }
    void close() { driver.Disconnect(); }

    void fillReceiveList()
    {
        for (int i = 0; i < listRowCap; ++i)
            rxModel->addRow(answerLine(i), i);
        rxModel->commitRows();
    }
    const LineListModel *receiveList() const { return rxModel; }

    void receive()
    {
        char buffer[kChunkSize + 1] = {};
        showReceivedData(buffer);
    }
};
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScriptedDialogs::install();

    PtyPair pty;
    BenchWindow window;
    if (!pty.isValid() || !window.open(pty.port())) {
        std::fprintf(stderr, "cannot open a pseudo-terminal\n");
        return 1;
    }
    window.resize(1200, 800);
    window.show();
    QCoreApplication::processEvents();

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

    const QByteArray chunk = answerChunk();
    const quint64 firstCounter = list->rowCounter();
    QElapsedTimer timer;
    timer.start();
    const std::clock_t cpuStart = std::clock();
    for (int i = 0; i < kChunks; ++i) {
        pty.send(chunk);
        window.receive();
        QCoreApplication::processEvents();
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    const double cpuSeconds = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const quint64 lines = list->rowCounter() - firstCounter;
    // On a busy machine the wall figure includes waiting for a core; the CPU figure does not.
    std::printf("%llu lines in %.2f s wall, %.2f s CPU: %.0f lines per second by wall, "
                "%.0f by CPU (rows %d)\n",
                static_cast<unsigned long long>(lines), seconds, cpuSeconds, lines / seconds,
                lines / cpuSeconds, list->rowCount());
    window.close();
    return 0;
}

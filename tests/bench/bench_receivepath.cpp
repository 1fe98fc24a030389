// Receive path throughput: 4,096-byte chunks of short answer lines cut into lines, checked and
// listed, with the receive list shown in a table view and already at its 1,000,000-row cap,
// one event-loop turn per chunk as one link notification brings. Also prints what a stored
// row of a 16-character line costs, from the model's own figure and from the heap.
#include "link/receivelinecutter.h"
#include "widgets/linelistmodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTime>
#include <cstdio>
#include <malloc.h>

namespace {
constexpr int kChunks = 4000;

QByteArray answerChunk()
{
    QByteArray chunk;
    for (int i = 0; chunk.size() < 4096; ++i)
        chunk += QByteArray("#1 >S0:12.") + QByteArray::number(10000 + i % 90000) + "\r\n";
    return chunk.left(4096);
}

qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const qint64 heapBefore = heapInUse();
    LineListModel model;
    for (int i = 0; i < LineListModel::DefaultRowCap; ++i)
        model.addRow(QByteArray("#1 >S0:12.") + QByteArray::number(100000 + i % 900000), i);
    model.commitRows();
    const qint64 heapAfter = heapInUse();
    std::printf("rows stored: %d, %.1f bytes per row by the model, %.1f bytes per row on the heap\n",
                model.rowCount(), double(model.storageBytes()) / model.rowCount(),
                double(heapAfter - heapBefore) / model.rowCount());

    QTableView view;
    view.setModel(&model);
    view.resize(600, 400);
    view.show();
    QCoreApplication::processEvents();

    ReceiveLineCutter cutter;
    cutter.setTerminatorFixed(true);
    cutter.setChecksumType(0);
    const QByteArray chunk = answerChunk();
    qint64 lines = 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kChunks; ++i) {
        const auto result = cutter.feed(chunk.constData(), chunk.size());
        const int now = QTime::currentTime().msecsSinceStartOfDay();
        for (const auto &line : result.lines)
            model.addRow(line.listText, now);
        model.commitRows();
        view.scrollToBottom();
        lines += result.lines.size();
        QCoreApplication::processEvents();
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    std::printf("%lld lines in %.2f s: %.0f lines per second (rows %d, last counter %llu)\n",
                lines, seconds, lines / seconds, model.rowCount(),
                static_cast<unsigned long long>(model.rowCounter() - 1));
    return 0;
}

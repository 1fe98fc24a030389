// Time per row of appending to the hex view once it holds its full 1,001 rows, with the
// dialog shown and one event-loop turn after every chunk, as the receive path hands it one
// chunk per link notification. The same loop with the view stopped gives the cost of the
// loop itself; the difference is what the hex view adds.
#include "widgets/qhexdialog.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTableView>
#include <cstdio>

namespace {
constexpr int kRows = 400000;

// Nanoseconds per row for kRows rows in chunks of chunkBytes.
double timePerRow(QHexDialog &dialog, int chunkBytes)
{
    QByteArray chunk(chunkBytes, 'A');
    const int rowsPerChunk = (chunkBytes + 15) / 16;
    QElapsedTimer timer;
    timer.start();
    for (int rows = 0; rows < kRows; rows += rowsPerChunk) {
        chunk[0] = char('0' + rows % 10);
        dialog.appendData(chunk);
        QCoreApplication::processEvents();
    }
    return double(timer.nsecsElapsed()) / kRows;
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QHexDialog dialog;
    dialog.show();
    dialog.findChild<QPushButton *>("startButton")->click();
    dialog.appendData(QByteArray(QHexDialog::MaxRows * 16, 'A'));
    const QAbstractItemModel *model = dialog.findChild<QTableView *>("tableView")->model();
    while (model->rowCount() < QHexDialog::MaxRows)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    std::printf("hex view at its cap of %d rows, %d rows appended, shown, one event-loop turn "
                "per chunk:\n",
                QHexDialog::MaxRows, kRows);
    auto *start = dialog.findChild<QPushButton *>("startButton");
    auto *stop = dialog.findChild<QPushButton *>("stopButton");
    for (int chunkBytes : {16, 64, 4096}) {
        stop->click();
        const double loop = timePerRow(dialog, chunkBytes);
        start->click();
        const double running = timePerRow(dialog, chunkBytes);
        std::printf("  %4d-byte chunks: %7.3f us/row with the hex view, %7.3f us/row loop alone,"
                    " %10.0f rows/s\n",
                    chunkBytes, running / 1000.0, loop / 1000.0, 1e9 / running);
    }
    std::printf("rows held at the end: %d\n", model->rowCount());
    return 0;
}

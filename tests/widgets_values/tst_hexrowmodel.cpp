/*
 * Tests the hex dump table model, which splits appended byte chunks into rows of 16. Each byte
 * gets its own column in hex, and a seventeenth column holds the same bytes as text. Each chunk
 * starts a new row, so a chunk's last row may be short, and appending chunks one call at a time or
 * in one batch gives the same rows. The constructor argument caps the row count: past it the
 * oldest rows are dropped, and views are told through the usual insert and remove signals.
 */
#include "widgets/hexrowmodel.h"

#include <QtTest>

namespace {
// Reads every column of a row as display text, with the text column last.
QStringList rowCells(const HexRowModel &model, int row)
{
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells << model.index(row, column).data().toString();
    return cells;
}

// A row of 16 bytes that carries the row's number, so rows can be told apart.
QByteArray numberedRow(int number)
{
    // Pads the number on the left with '-' to 16 bytes, one full row; for example, 499 becomes
    // thirteen dashes followed by "499".
    return QByteArray::number(number).rightJustified(16, '-');
}
} // namespace

class TestHexRowModel : public QObject
{
    Q_OBJECT
private slots:
    void headers()
    {
        HexRowModel model(1001);
        // Sixteen byte columns plus the text column.
        QCOMPARE(model.columnCount(), 17);
        QCOMPARE(model.rowCount(), 0);
        QStringList labels;
        for (int column = 0; column < 17; ++column)
            labels << model.headerData(column, Qt::Horizontal).toString();
        QCOMPARE(labels.join(' '), QString("0 1 2 3 4 5 6 7 8 9 A B C D E F ASCII"));
    }

    void rowsOfSixteen_data()
    {
        QTest::addColumn<QList<QByteArray>>("calls");
        QTest::addColumn<QList<int>>("cellsPerRow"); // byte cells that hold text

        QTest::newRow("16 bytes") << QList<QByteArray>{QByteArray(16, 'a')} << QList<int>{16};
        QTest::newRow("20 bytes") << QList<QByteArray>{QByteArray(20, 'a')} << QList<int>{16, 4};
        // The 5 bytes do not fill up the 4-byte row; they start their own row.
        QTest::newRow("20 then 5 bytes start a new row")
            << QList<QByteArray>{QByteArray(20, 'a'), QByteArray(5, 'b')}
            << QList<int>{16, 4, 5};
        // An empty chunk adds no row.
        QTest::newRow("nothing") << QList<QByteArray>{QByteArray()} << QList<int>{};
        QTest::newRow("33 bytes") << QList<QByteArray>{QByteArray(33, 'a')}
                                  << QList<int>{16, 16, 1};
    }
    void rowsOfSixteen()
    {
        QFETCH(QList<QByteArray>, calls);
        QFETCH(QList<int>, cellsPerRow);
        // The same data goes in once call by call and once as a single batch, and both must give
        // the same rows.
        HexRowModel oneByOne(1001);
        for (const QByteArray &data : calls)
            oneByOne.appendData({data});
        HexRowModel batched(1001);
        batched.appendData(calls);
        for (const HexRowModel *model : {&oneByOne, &batched}) {
            QCOMPARE(model->rowCount(), cellsPerRow.size());
            for (int row = 0; row < model->rowCount(); ++row) {
                const QStringList cells = rowCells(*model, row);
                const auto isFilled = [](const QString &cell) { return !cell.isEmpty(); };
                // Filled hex cells are counted without the last column, and the text column must
                // then hold exactly one character per byte.
                const int filled = int(std::count_if(cells.begin(), cells.end() - 1, isFilled));
                QCOMPARE(filled, cellsPerRow.at(row));
                QCOMPARE(cells.last().size(), filled);
            }
        }
    }

    void bytesAsHexAndText()
    {
        HexRowModel model(1001);
        model.appendData({QByteArray::fromHex("0d0a7fc441207e1f00ff80")});
        QCOMPARE(rowCells(model, 0),
                 QStringList({"0d", "0a", "7f", "c4", "41", "20", "7e", "1f", "00", "ff", "80", "",
                              "", "", "", "", "....A ~...."}));
    }

    void keepsNewestRowsAtCap_data()
    {
        QTest::addColumn<int>("rowsPerChunk");
        QTest::addColumn<int>("chunksPerBatch");
        QTest::newRow("one row a chunk") << 1 << 1;
        QTest::newRow("seven rows a chunk") << 7 << 1;
        QTest::newRow("all in one chunk") << 1500 << 1;
        QTest::newRow("batches of 300 one-row chunks") << 1 << 300;
        QTest::newRow("one batch of all one-row chunks") << 1 << 1500;
    }
    void keepsNewestRowsAtCap()
    {
        QFETCH(int, rowsPerChunk);
        QFETCH(int, chunksPerBatch);
        HexRowModel model(1001);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QByteArrayList batch;
        // Every layout carries 1500 rows of data. With seven rows a chunk, the last of the 215
        // chunks holds only rows 1498 and 1499.
        for (int first = 0; first < 1500; first += rowsPerChunk) {
            QByteArray chunk;
            for (int n = first; n < qMin(first + rowsPerChunk, 1500); ++n)
                chunk += numberedRow(n);
            batch.append(chunk);
            if (batch.size() == chunksPerBatch) {
                model.appendData(batch);
                batch.clear();
            }
        }
        // Appends whatever is left of the batch, which may be an empty list.
        model.appendData(batch);
        QCOMPARE(model.rowCount(), 1001);
        for (int row : {0, 500, 1000}) {
            // 1500 rows at a cap of 1001 drop the oldest 499, so row 0 holds row 499 and row 1000
            // holds row 1499. Column 16 shows the padded number as text.
            const QString expected = QString::fromLatin1(numberedRow(499 + row));
            QCOMPARE(model.index(row, 16).data().toString(), expected);
        }
        // Views learn of every row added and dropped.
        const auto rows = [](const QSignalSpy &spy) {
            int total = 0;
            for (const QList<QVariant> &args : spy)
                total += args.at(2).toInt() - args.at(1).toInt() + 1;
            return total;
        };
        QCOMPARE(rows(inserted) - rows(removed), 1001);
    }

    void clearEmpties()
    {
        HexRowModel model(1001);
        model.appendData({QByteArray(40, 'x')});
        model.clear();
        QCOMPARE(model.rowCount(), 0);
        model.appendData({QByteArray(3, 'y')});
        // After clear, the next bytes start a fresh row 0, and nothing of the earlier 40 bytes
        // (whose last row held only 8) is joined to them.
        QCOMPARE(rowCells(model, 0).last(), QString("yyy"));
    }
};

QTEST_GUILESS_MAIN(TestHexRowModel)
#include "tst_hexrowmodel.moc"

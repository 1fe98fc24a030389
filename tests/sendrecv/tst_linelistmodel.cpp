// The transmit and receive lists: row cells, the row cap, batching and the red newest row.
#include "widgets/linelistmodel.h"

#include <QBrush>
#include <QSignalSpy>
#include <QTest>

class TestLineListModel : public QObject
{
    Q_OBJECT
private slots:
    void timeFormat_data();
    void timeFormat();
    void cellsWithAndWithoutTime();
    void capDropsOldest_data();
    void capDropsOldest();
    void batchIsOneInsert();
    void fullListRotates();
    void longTextKept();
    void newestRowRed();
};

void TestLineListModel::timeFormat_data()
{
    QTest::addColumn<int>("msecs");
    QTest::addColumn<QString>("text");
    QTest::newRow("midnight") << 0 << "00:00:00,000";
    QTest::newRow("morning") << 37230123 << "10:20:30,123";
    QTest::newRow("last") << 86399999 << "23:59:59,999";
    QTest::newRow("leading zeros") << 3723004 << "01:02:03,004";
}

void TestLineListModel::timeFormat()
{
    QFETCH(int, msecs);
    QFETCH(QString, text);
    QCOMPARE(LineListModel::formatTime(msecs), text);
}

void TestLineListModel::cellsWithAndWithoutTime()
{
    LineListModel model;
    model.appendRow(">S0 1", 37230123);
    model.appendRow(">DON?", 0);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.cellText(0, 0), "0");
    QCOMPARE(model.cellText(0, 1), "10:20:30,123");
    QCOMPARE(model.cellText(0, 2), ">S0 1");
    QCOMPARE(model.data(model.index(1, 0)).toString(), "1");
    QCOMPARE(model.data(model.index(1, 2)).toString(), ">DON?");
    QCOMPARE(model.rowCounter(), quint64(2));

    model.setTimeColumnShown(false);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.cellText(1, 1), ">DON?");
    QCOMPARE(model.cellText(1, 2), QString());
    QCOMPARE(model.cellText(2, 0), QString());
}

// Batches of rows against a small cap: the rows left are the newest ones, in order, and the
// counter keeps counting past the cap.
void TestLineListModel::capDropsOldest_data()
{
    QTest::addColumn<int>("cap");
    QTest::addColumn<QList<int>>("batches");
    QTest::newRow("single rows") << 3 << QList<int>{1, 1, 1, 1, 1};
    QTest::newRow("batch larger than cap") << 3 << QList<int>{2, 7};
    QTest::newRow("overflow before ring is full") << 10 << QList<int>{8, 5, 4};
    QTest::newRow("many wraps") << 7 << QList<int>{3, 5, 2, 6, 1, 7, 4};
}

void TestLineListModel::capDropsOldest()
{
    QFETCH(int, cap);
    QFETCH(QList<int>, batches);
    LineListModel model(nullptr, cap);
    int total = 0;
    for (int batch : batches) {
        for (int i = 0; i < batch; ++i, ++total)
            model.addRow(QString("line %1").arg(total), total);
        model.commitRows();
    }
    const int rows = qMin(total, cap);
    QCOMPARE(model.rowCount(), rows);
    QCOMPARE(model.rowCounter(), quint64(total));
    for (int r = 0; r < rows; ++r) {
        const int n = total - rows + r;
        QCOMPARE(model.cellText(r, 0), QString::number(n));
        QCOMPARE(model.cellText(r, 2), QString("line %1").arg(n));
    }
}

void TestLineListModel::batchIsOneInsert()
{
    LineListModel model(nullptr, 5);
    model.appendRow("first", 0);
    model.appendRow("second", 0);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    for (int i = 0; i < 4; ++i)
        model.addRow(QString("row %1").arg(i), 0);
    QCOMPARE(model.rowCount(), 2); // nothing visible before the commit
    model.commitRows();
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted[0][1].toInt(), 1); // first and last row of the insert, after the
    QCOMPARE(inserted[0][2].toInt(), 4); // oldest row made room
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed[0][1].toInt(), 0);
    QCOMPARE(removed[0][2].toInt(), 0);
    QCOMPARE(model.cellText(0, 2), "second");
}

// At the cap the row count stays; the views are told that the rows changed, not that rows
// were removed from the top (which makes a table view walk all its rows).
void TestLineListModel::fullListRotates()
{
    LineListModel model(nullptr, 3);
    for (int i = 0; i < 3; ++i)
        model.appendRow(QString::number(i), 0);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.addRow(QString("3"), 0);
    model.addRow(QString("4"), 0);
    model.commitRows();
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.cellText(0, 2), "2");
    QCOMPARE(model.cellText(2, 2), "4");
}

void TestLineListModel::longTextKept()
{
    LineListModel model;
    const QString longText = QString("#12 >S0:") + QString(300, 'x') + QChar(0xB0);
    model.appendRow(longText, 0);
    model.appendRow("exactly twenty-four char", 0);
    QCOMPARE(model.cellText(0, 2), longText);
    QCOMPARE(model.cellText(1, 2), "exactly twenty-four char");
}

void TestLineListModel::newestRowRed()
{
    LineListModel model;
    model.appendRow("a", 0);
    model.appendRow("b", 0);
    QVERIFY(!model.data(model.index(1, 0), Qt::ForegroundRole).isValid());
    model.setNewestRowRed(true);
    QCOMPARE(model.data(model.index(1, 0), Qt::ForegroundRole).value<QBrush>().color(),
             QColor(Qt::red));
    QVERIFY(!model.data(model.index(0, 0), Qt::ForegroundRole).isValid());
    QVERIFY(!model.data(model.index(1, 2), Qt::ForegroundRole).isValid());
    // The mark stays with its row: later rows are not red, and a row that takes over a
    // slot of the full ring starts without it.
    model.appendRow("c", 0);
    QVERIFY(!model.data(model.index(2, 0), Qt::ForegroundRole).isValid());
    QVERIFY(model.data(model.index(1, 0), Qt::ForegroundRole).isValid());
    LineListModel full(nullptr, 2);
    full.appendRow("a", 0);
    full.setNewestRowRed(true);
    full.appendRow("b", 0);
    full.appendRow("c", 0);
    QVERIFY(!full.data(full.index(0, 0), Qt::ForegroundRole).isValid());
    QVERIFY(!full.data(full.index(1, 0), Qt::ForegroundRole).isValid());
}

QTEST_MAIN(TestLineListModel)
#include "tst_linelistmodel.moc"

/*
 * Checks CsvListExport, which merges a transmit and a receive LineListModel row by row into lines
 * written to a QIODevice, with cells separated by semicolons and each line ended by CR LF. Each
 * line starts with the row index, followed for each list by an optional time cell and the text.
 * lineCount gives the number of lines, and write can report each line index to an optional
 * progress function.
 */
#include "mainwindow/terminal/csvlistexport.h"
#include "widgets/linelistmodel.h"

#include <QBuffer>
#include <QtTest>

class TestCsvListExport : public QObject
{
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
    void progressReachesEveryLine();
};

namespace {

// Appends the texts with consecutive millisecond stamps, so every row's time is predictable.
void fill(LineListModel &list, const QStringList &texts)
{
    // 3,723,004 ms = 3,600,000 + 120,000 + 3,000 + 4, so the first row reads 01:02:03,004 and each
    // further row is one millisecond later.
    int msecs = 3723004; // 01:02:03,004
    for (const QString &text : texts)
        list.appendRow(text, msecs++);
}

} // namespace

void TestCsvListExport::lines_data()
{
    QTest::addColumn<QStringList>("transmit");
    QTest::addColumn<QStringList>("receive");
    QTest::addColumn<bool>("timeColumns");
    QTest::addColumn<QByteArray>("csv");

    QTest::newRow("5 sent, 3 received")
        << QStringList{">S0?", ">S1?", ">M0?", ">M1?", ">DON?"}
        << QStringList{"S0:1", "S1:2", "M0:3"} << true
        << QByteArray("0;01:02:03,004;>S0?;01:02:03,004;S0:1;\r\n"
                      "1;01:02:03,005;>S1?;01:02:03,005;S1:2;\r\n"
                      "2;01:02:03,006;>M0?;01:02:03,006;M0:3;\r\n"
                      "3;01:02:03,007;>M1?;\r\n"
                      "4;01:02:03,008;>DON?;\r\n");
    // Row 1 has no sent cells at all, so the received time and text follow straight after the
    // index.
    QTest::newRow("more received than sent")
        << QStringList{">S0?"} << QStringList{"S0:1", "E0"} << true
        << QByteArray("0;01:02:03,004;>S0?;01:02:03,004;S0:1;\r\n"
                      "1;01:02:03,005;E0;\r\n");
    // Two empty lists write no line at all, not even a header.
    QTest::newRow("both empty") << QStringList{} << QStringList{} << true << QByteArray();
    // The leading and trailing blanks are dropped, and the tab and the double blank inside each
    // shrink to one blank.
    QTest::newRow("white space inside a cell")
        << QStringList{} << QStringList{" a\tb  c "} << true
        << QByteArray("0;01:02:03,004;a b c;\r\n");
    QTest::newRow("without time columns")
        << QStringList{">S0?", ">S1?"} << QStringList{"S0:1"} << false
        << QByteArray("0;>S0?;S0:1;\r\n1;>S1?;\r\n");
}

void TestCsvListExport::lines()
{
    QFETCH(QStringList, transmit);
    QFETCH(QStringList, receive);
    QFETCH(bool, timeColumns);
    QFETCH(QByteArray, csv);
    LineListModel tx;
    LineListModel rx;
    tx.setTimeColumnShown(timeColumns);
    rx.setTimeColumnShown(timeColumns);
    fill(tx, transmit);
    fill(rx, receive);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    CsvListExport(tx, rx).write(out);
    QCOMPARE(out.data(), csv);
}

void TestCsvListExport::progressReachesEveryLine()
{
    LineListModel tx;
    LineListModel rx;
    fill(tx, {"a", "b", "c"});
    const CsvListExport csv(tx, rx);
    // Three sent rows and no received rows give three lines: the longer list decides.
    QCOMPARE(csv.lineCount(), 3);
    QList<int> seen;
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    // The callback must see each line index once, in ascending order.
    csv.write(out, [&seen](int line) { seen.append(line); });
    QCOMPARE(seen, (QList<int>{0, 1, 2}));
}

QTEST_GUILESS_MAIN(TestCsvListExport)
#include "tst_csvlistexport.moc"

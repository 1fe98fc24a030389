// The curve store: samples in order and the bounding rectangle the plot scales to.
#include "plot/curvedata.h"

#include <QtTest>

class TestCurveData : public QObject
{
    Q_OBJECT

private slots:
    void startsWithoutRectangle();
    void boundingRectangle_data();
    void boundingRectangle();
    void keepsSamplesInOrder();
    void clearRestartsRectangle();
    void clearOfEmptyStoreKeepsStartRectangle();
};

void TestCurveData::startsWithoutRectangle()
{
    CurveData data;
    QCOMPARE(data.size(), size_t(0));
    // An empty store reports (1, 1, -2, -2), an invalid rectangle with negative size, rather than
    // a zero-size one at the origin.
    QCOMPARE(data.boundingRect(), QRectF(1, 1, -2, -2));
}

using Points = QVector<QPointF>;

void TestCurveData::boundingRectangle_data()
{
    QTest::addColumn<Points>("points");
    QTest::addColumn<QRectF>("rect");

    QTest::newRow("first sample") << Points{{5, 7}} << QRectF(5, 7, 0, 0);
    // Trace: x runs from 10 to 13, giving left 10 and width 3; y runs from -1 to 5, giving top -1
    // and height 6.
    QTest::newRow("grows right, up and down")
        << Points{{10, 2}, {11, 5}, {12, -1}, {13, 3}} << QRectF(10, -1, 3, 6);
    // A sample left of the left edge makes the width negative ...
    QTest::newRow("sample left of the rectangle")
        << Points{{10, 2}, {11, 5}, {4, 3}} << QRectF(10, 2, -6, 3);
    // ... so the next sample starts a new rectangle.
    QTest::newRow("restart after negative width")
        << Points{{10, 2}, {11, 5}, {4, 3}, {20, 9}} << QRectF(20, 9, 0, 0);
}

void TestCurveData::boundingRectangle()
{
    QFETCH(Points, points);
    QFETCH(QRectF, rect);
    CurveData data;
    // Samples go in one at a time and in row order, because the rectangle depends on the order, as
    // the last two rows show.
    for (const QPointF &p : points)
        data.append(p);
    QCOMPARE(data.boundingRect(), rect);
}

void TestCurveData::keepsSamplesInOrder()
{
    CurveData data;
    for (int i = 0; i < 2500; ++i)
        data.append(QPointF(i, i * 0.5));
    QCOMPARE(data.size(), size_t(2500));
    QCOMPARE(data.sample(0), QPointF(0, 0));
    // Index 2499 holds the last sample appended, (2499, 2499 * 0.5).
    QCOMPARE(data.sample(2499), QPointF(2499, 1249.5));
}

void TestCurveData::clearRestartsRectangle()
{
    CurveData data;
    data.append(QPointF(1, 1));
    data.append(QPointF(2, 8));
    data.clearSamples();
    QCOMPARE(data.size(), size_t(0));
    // After samples were cleared the rectangle is (0, 0, -1, -1), not the start value; either way
    // the next sample sets a zero-size rectangle at its own point.
    QCOMPARE(data.boundingRect(), QRectF(0, 0, -1, -1));
    data.append(QPointF(30, -4));
    QCOMPARE(data.boundingRect(), QRectF(30, -4, 0, 0));
}

void TestCurveData::clearOfEmptyStoreKeepsStartRectangle()
{
    CurveData data;
    data.clearSamples();
    QCOMPARE(data.boundingRect(), QRectF(1, 1, -2, -2));
}

QTEST_GUILESS_MAIN(TestCurveData)
#include "tst_curvedata.moc"

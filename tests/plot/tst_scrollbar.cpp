// The scroll bar that shows a zoom rectangle as a window inside the zoom base.
#include "plot/scrollbar.h"

#include <QtTest>

class TestScrollBar : public QObject
{
    Q_OBJECT

private slots:
    // Registering Qt::Orientation lets QSignalSpy store the orientation argument of valueChanged.
    void initTestCase() { qRegisterMetaType<Qt::Orientation>(); }
    void handle_data();
    void handle();
    void sameBaseKeepsHandle();
    void newBaseKeepsPlotRange();
    void zeroWidthBase();
    void coveredRange_data();
    void coveredRange();
    void movingEmitsRange();
};

void TestScrollBar::handle_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<double>("baseMin");
    QTest::addColumn<double>("baseMax");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("pageStep");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("singleStep");
    QTest::addColumn<int>("position");

    const int h = Qt::Horizontal;
    const int v = Qt::Vertical;
    // Trace: 100 of a 1000-wide base is a page of 100000 of the bar's 1000000 units. The position
    // is the handle's centre, 50 -> 50000, bounded by half a page, 50000, and 1000000 minus half a
    // page, 950000. The single step is a 200th of the page, 500.
    QTest::newRow("tenth at the start")
        << h << false << 0.0 << 1000.0 << 0.0 << 100.0 << 100000 << 50000 << 950000 << 500 << 50000;
    QTest::newRow("whole base") << h << false << 0.0 << 1000.0 << 0.0 << 1000.0 << 1000000 << 500000
                                << 500000 << 5000 << 500000;
    // A 0.1-wide handle gives a page of 100, whose 200th would be 0.5, yet the single step stays
    // 1; the centre 500.05 maps to 500050.
    QTest::newRow("tiny handle keeps single step 1")
        << h << false << 0.0 << 1000.0 << 500.0 << 500.1 << 100 << 50 << 999950 << 1 << 500050;
    // Range 0..1 over a 2000000-wide base is half a unit of page, expected as 1, with minimum 0
    // and centre 0.25 giving position 0.
    QTest::newRow("halves round up") << h << false << 0.0 << 2000000.0 << 0.0 << 1.0 << 1 << 0
                                     << 1000000 << 1 << 0;
    // Mirroring a horizontal bar counts positions from the right: 1000000 - 50000 = 950000.
    QTest::newRow("mirrored horizontal counts from the right")
        << h << true << 0.0 << 1000.0 << 0.0 << 100.0 << 100000 << 50000 << 950000 << 500 << 950000;
    // An increasing y scale: the top of the bar stands for the upper end of the range.
    QTest::newRow("vertical, not mirrored")
        << v << false << 0.0 << 1000.0 << 800.0 << 1000.0 << 200000 << 100000 << 900000 << 1000
        << 100000;
    // Mirroring a vertical bar counts from the bottom instead: centre 900 gives 900000, while the
    // unmirrored row above expects 1000000 - 900000.
    QTest::newRow("vertical, mirrored") << v << true << 0.0 << 1000.0 << 800.0 << 1000.0 << 200000
                                        << 100000 << 900000 << 1000 << 900000;
}

void TestScrollBar::handle()
{
    QFETCH(int, orientation);
    QFETCH(bool, mirrored);
    QFETCH(double, baseMin);
    QFETCH(double, baseMax);
    QFETCH(double, min);
    QFETCH(double, max);
    // Mirroring and base are set before moveSlider(), since each row's expected handle is worked
    // out against that base and direction.
    ScrollBar bar(Qt::Orientation(orientation), nullptr);
    bar.setMirrored(mirrored);
    bar.setBase(baseMin, baseMax);
    bar.moveSlider(min, max);
    QTEST(bar.pageStep(), "pageStep");
    QTEST(bar.minimum(), "minimum");
    QTEST(bar.maximum(), "maximum");
    QTEST(bar.singleStep(), "singleStep");
    QTEST(bar.sliderPosition(), "position");
}

void TestScrollBar::sameBaseKeepsHandle()
{
    ScrollBar bar(Qt::Horizontal, nullptr);
    bar.setBase(0, 1000);
    bar.moveSlider(100, 200);
    QSignalSpy moved(&bar, qOverload<Qt::Orientation, double, double>(&ScrollBar::valueChanged));
    bar.setBase(0, 1000);
    QCOMPARE(bar.sliderPosition(), 150000);
    QCOMPARE(bar.pageStep(), 100000);
    QCOMPARE(moved.count(), 0);
}

void TestScrollBar::newBaseKeepsPlotRange()
{
    ScrollBar bar(Qt::Horizontal, nullptr);
    bar.setBase(0, 1000);
    bar.moveSlider(100, 200);
    // The handle keeps its units, centre 150000 and page 100000, and is read against the new base:
    // centre 300 and width 200 give 200..400.
    bar.setBase(0, 2000);
    QCOMPARE(bar.lowerValue(), 200.0);
    QCOMPARE(bar.upperValue(), 400.0);
}

// A base without width must not divide by zero: the handle then fills the bar.
void TestScrollBar::zeroWidthBase()
{
    ScrollBar bar(Qt::Horizontal, nullptr);
    bar.setBase(5, 5);
    bar.moveSlider(5, 5);
    // With no width, the page is the whole bar, 1000000, and minimum and maximum both sit at its
    // middle, 500000.
    QCOMPARE(bar.pageStep(), 1000000);
    QCOMPARE(bar.minimum(), 500000);
    QCOMPARE(bar.maximum(), 500000);
    QCOMPARE(bar.lowerValue(), 5.0);
    QCOMPARE(bar.upperValue(), 5.0);
    // Any range over a zero-width base still gives a full page, even one of ±1e300.
    bar.moveSlider(-1e300, 1e300);
    QCOMPARE(bar.pageStep(), 1000000);
}

void TestScrollBar::coveredRange_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");

    QTest::newRow("horizontal") << int(Qt::Horizontal) << 300000 << 250.0 << 350.0;
    // Vertical positions count from the top: 300000 reads as centre 700 of the 0..1000 base, so
    // the 100-wide handle covers 650..750.
    QTest::newRow("vertical counts from the top") << int(Qt::Vertical) << 300000 << 650.0 << 750.0;
}

void TestScrollBar::coveredRange()
{
    QFETCH(int, orientation);
    QFETCH(int, value);
    ScrollBar bar(Qt::Orientation(orientation), nullptr);
    bar.setMirrored(false);
    bar.setBase(0, 1000);
    bar.moveSlider(0, 100);
    bar.setValue(value);
    QTEST(bar.lowerValue(), "lower");
    QTEST(bar.upperValue(), "upper");
}

void TestScrollBar::movingEmitsRange()
{
    ScrollBar bar(Qt::Horizontal, nullptr);
    bar.setBase(0, 1000);
    bar.moveSlider(0, 100);
    QSignalSpy changed(&bar, qOverload<Qt::Orientation, double, double>(&ScrollBar::valueChanged));
    // 550000 is centre 550 for the 100-wide handle, so the single signal carries 500 and 600.
    bar.setValue(550000);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<Qt::Orientation>(), Qt::Horizontal);
    QCOMPARE(changed.at(0).at(1).toDouble(), 500.0);
    QCOMPARE(changed.at(0).at(2).toDouble(), 600.0);
}

QTEST_MAIN(TestScrollBar)
#include "tst_scrollbar.moc"

// The chart: curves, legend, zoom that follows the data or stays, cursors and time axis.
#include "plot/curvedata.h"
#include "plot/datescaledraw.h"
#include "plot/timescaledraw.h"
#include "plot/zolplot.h"
#include "plot/zolplotzoomer.h"
#include "plot/zolyscaledraw.h"

#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_scale_widget.h>

#include <QtTest>

#include <ctime>
#include <memory>

namespace {

// Opens the zoomer's tracker text to the test.
class TrackerZoomer : public ZolPlotZoomer
{
public:
    using ZolPlotZoomer::ZolPlotZoomer;
    using ZolPlotZoomer::trackerTextF;
};

} // namespace

class TestZolPlot : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newPlot();
    void curveHiddenUntilShown();
    void appendPoint_data();
    void appendPoint();
    void legendClickHidesCurve();
    void followsDataUntilZoomed();
    void zoomBeforeZeroStartsAtZero();
    void takesOverOtherZoom_data();
    void takesOverOtherZoom();
    void zoomOutReturnsToFollowing();
    void hideCursors();
    void clearGivesEmptyStores();
    void timeScaleModes();
    void trackerText();

private:
    QwtLegendLabel *legendLabel(int curve) const;

    // Rebuilt for each test by init() and destroyed by cleanup().
    std::unique_ptr<ZolPlot> m_plot;
};

void TestZolPlot::init()
{
    // The second argument is checked as the initial x-axis width: newPlot() expects the bottom
    // interval 0..1000000.
    m_plot = std::make_unique<ZolPlot>(nullptr, 1000000);
    m_plot->resize(800, 500);
    m_plot->show();
}

void TestZolPlot::cleanup()
{
    m_plot.reset();
}

QwtLegendLabel *TestZolPlot::legendLabel(int curve) const
{
    // Looks up the widget that QwtLegend keeps for the curve's item info and casts it to the
    // checkable label the tests click and inspect.
    auto *legend = qobject_cast<QwtLegend *>(m_plot->legend());
    return qobject_cast<QwtLegendLabel *>(
        legend->legendWidget(m_plot->itemToInfo(m_plot->curve(curve))));
}

void TestZolPlot::newPlot()
{
    QCOMPARE(m_plot->axisInterval(QwtPlot::xBottom), QwtInterval(0, 1000000));
    QVERIFY(m_plot->axisAutoScale(QwtPlot::yLeft));
    QVERIFY(dynamic_cast<const DateScaleDraw *>(m_plot->axisScaleDraw(QwtPlot::xBottom)));
    QVERIFY(dynamic_cast<const ZolyScaleDraw *>(m_plot->axisScaleDraw(QwtPlot::yLeft)));
    QCOMPARE(m_plot->zoomState(), ZolPlot::Following);
    QCOMPARE(m_plot->zoomer()->maxStackDepth(), 10);
    QCOMPARE(m_plot->cursorMarker(1)->linePen().color(), QColor(Qt::green));
    QCOMPARE(m_plot->cursorMarker(2)->linePen().color(), QColor(Qt::red));
    QCOMPARE(m_plot->cursorMarker(1)->yValue(), -10000.0);
    QCOMPARE(m_plot->curveCount(), 0);
    QCOMPARE(m_plot->minimumXValue(), 0.0);
}

void TestZolPlot::curveHiddenUntilShown()
{
    m_plot->addCurve("Voltage", Qt::blue);
    QwtPlotCurve *curve = m_plot->curve(0);
    // addCurve() creates the curve without attaching it; only showCurve() puts it on the plot and
    // into the legend.
    QVERIFY(!curve->plot());
    QCOMPARE(curve->pen().color(), QColor(Qt::blue));
    QCOMPARE(curve->pen().widthF(), 1.5);

    m_plot->showCurve(0, true);
    QCOMPARE(curve->plot(), m_plot.get());
    QVERIFY(legendLabel(0) && legendLabel(0)->isChecked());
    m_plot->setCurveTitle(0, "Current");
    QCOMPARE(curve->title().text(), QString("Current"));

    m_plot->showCurve(0, false);
    QVERIFY(!curve->plot());
    // Out-of-range indices, 1 with a single curve and -1, are expected to do nothing rather than
    // crash.
    m_plot->showCurve(1, true); // no such curve
    m_plot->setCurveTitle(-1, "x");
}

void TestZolPlot::appendPoint_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size0");
    QTest::addColumn<int>("size1");

    QTest::newRow("first curve") << 0 << 1 << 0;
    QTest::newRow("second curve") << 1 << 0 << 1;
    // Indices -1 and 2, the latter equal to the curve count, add the point to no curve.
    QTest::newRow("minus one") << -1 << 0 << 0;
    QTest::newRow("index equal to count") << 2 << 0 << 0;
}

void TestZolPlot::appendPoint()
{
    QFETCH(int, index);
    m_plot->addCurve("a", Qt::black);
    m_plot->addCurve("b", Qt::red);
    m_plot->appendPoint(index, QPointF(1, 2));
    QTEST(int(m_plot->curve(0)->dataSize()), "size0");
    QTEST(int(m_plot->curve(1)->dataSize()), "size1");
}

void TestZolPlot::legendClickHidesCurve()
{
    m_plot->addCurve("Voltage", Qt::black);
    m_plot->showCurve(0, true);
    QwtLegendLabel *label = legendLabel(0);
    // Clicking the checked legend label hides its curve and unchecks the label; a second click
    // shows the curve again.
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(!m_plot->curve(0)->isVisible());
    QVERIFY(!label->isChecked());
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(m_plot->curve(0)->isVisible());
}

void TestZolPlot::followsDataUntilZoomed()
{
    m_plot->addCurve("Voltage", Qt::black);
    m_plot->showCurve(0, true);
    const double t0 = 1.7e12;
    for (int i = 0; i <= 100; ++i)
        m_plot->appendPoint(0, QPointF(t0 + 1000 * i, i));
    // Once a second the window replots and rescales: the chart moves to the data.
    for (int second = 0; second < 2; ++second) {
        m_plot->replot();
        m_plot->rescaleAxes();
    }
    // While following, the x axis spans exactly the data, first sample t0 to last t0 + 100000, and
    // the zoom base also starts at t0.
    QCOMPARE(m_plot->axisInterval(QwtPlot::xBottom), QwtInterval(t0, t0 + 100000));
    QCOMPARE(m_plot->zoomer()->zoomBase().left(), t0);

    m_plot->zoomer()->zoom(QRectF(t0 + 10000, 10, 20000, 20));
    QCOMPARE(m_plot->zoomState(), ZolPlot::Zoomed);
    for (int i = 101; i <= 200; ++i)
        m_plot->appendPoint(0, QPointF(t0 + 1000 * i, i));
    m_plot->replot();
    m_plot->rescaleAxes();
    m_plot->replot();
    // Once zoomed, new samples and rescaling leave the x axis on the zoom rectangle, t0 + 10000 ..
    // t0 + 30000.
    QCOMPARE(m_plot->axisInterval(QwtPlot::xBottom), QwtInterval(t0 + 10000, t0 + 30000));
}

void TestZolPlot::zoomBeforeZeroStartsAtZero()
{
    QSignalSpy zoomed(m_plot.get(), &ZolPlot::zoomed);
    const QRectF drawn(-100, 0.2, 500, 0.5);
    m_plot->zoomer()->zoom(drawn);
    // The drawn rectangle reaches x -100; the zoom keeps its right edge at 400 and moves the left
    // edge up to 0, while the zoomed signal still carries the rectangle as drawn.
    QCOMPARE(m_plot->zoomer()->zoomRect().left(), 0.0);
    QCOMPARE(m_plot->zoomer()->zoomRect().right(), 400.0);
    QCOMPARE(m_plot->zoomer()->zoomRectIndex(), 1u);
    QCOMPARE(m_plot->zoomState(), ZolPlot::Zoomed);
    QCOMPARE(zoomed.count(), 1);
    QCOMPARE(zoomed.at(0).at(0).toRectF(), drawn);
}

void TestZolPlot::takesOverOtherZoom_data()
{
    QTest::addColumn<QRectF>("other");
    QTest::addColumn<uint>("index");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("width");

    // The plot stands at level 2 with x 2000 .. 4000.
    QTest::newRow("same width pans") << QRectF(5000, -1, 2000, 9) << 2u << 5000.0 << 2000.0;
    // Wider than the current 2000 steps back to level 1, whose stored rectangle 1000..9000 is used
    // instead of the other plot's 0..8000.
    QTest::newRow("wider steps out") << QRectF(0, -1, 8000, 9) << 1u << 1000.0 << 8000.0;
    // Narrower pushes a new level 3 at the other plot's 2500..3000; the same width, in the row
    // above, replaces level 2 so the view pans.
    QTest::newRow("narrower zooms in") << QRectF(2500, -1, 500, 9) << 3u << 2500.0 << 500.0;
}

void TestZolPlot::takesOverOtherZoom()
{
    QFETCH(QRectF, other);
    ZolPlotZoomer *zoomer = m_plot->zoomer();
    zoomer->zoom(QRectF(1000, 0.25, 8000, 0.5));
    zoomer->zoom(QRectF(2000, 0.3, 2000, 0.2));
    QSignalSpy zoomed(m_plot.get(), &ZolPlot::zoomed);
    m_plot->onZoomed(other);
    QTEST(zoomer->zoomRectIndex(), "index");
    QTEST(zoomer->zoomRect().left(), "left");
    QTEST(zoomer->zoomRect().width(), "width");
    QCOMPARE(m_plot->zoomState(), ZolPlot::Zoomed);
    QCOMPARE(zoomed.count(), 0);
}

void TestZolPlot::zoomOutReturnsToFollowing()
{
    m_plot->zoomer()->zoom(QRectF(1000, 0.25, 8000, 0.5));
    m_plot->zoomer()->zoom(QRectF(2000, 0.3, 2000, 0.2));
    // Zooming out drops every level above the base, leaving a one-entry stack at index 0, and
    // returns the plot to Following.
    m_plot->mcZoomOutPlots();
    QCOMPARE(m_plot->zoomer()->zoomRectIndex(), 0u);
    QCOMPARE(m_plot->zoomer()->zoomStack().size(), 1);
    QCOMPARE(m_plot->zoomState(), ZolPlot::Following);
}

void TestZolPlot::hideCursors()
{
    // Each call toggles only its own cursor marker; the other cursor keeps its visibility.
    m_plot->hideCursor1(true);
    QVERIFY(!m_plot->cursorMarker(1)->isVisible());
    QVERIFY(m_plot->cursorMarker(2)->isVisible());
    m_plot->hideCursor1(false);
    QVERIFY(m_plot->cursorMarker(1)->isVisible());
    m_plot->hideCursor2(true);
    QVERIFY(!m_plot->cursorMarker(2)->isVisible());
}

void TestZolPlot::clearGivesEmptyStores()
{
    m_plot->addCurve("a", Qt::black);
    m_plot->addCurve("b", Qt::red);
    m_plot->appendPoint(0, QPointF(1, 1));
    m_plot->appendPoint(1, QPointF(2, 2));
    m_plot->clearCurveData();
    QCOMPARE(int(m_plot->curve(0)->dataSize()), 0);
    QCOMPARE(int(m_plot->curve(1)->dataSize()), 0);
    m_plot->appendPoint(1, QPointF(5, 6));
    // After clearing, each curve has an empty store, and its first new sample gives a zero-size
    // rectangle at that point, as in CurveData.
    QCOMPARE(m_plot->curve(1)->data()->boundingRect(), QRectF(5, 6, 0, 0));
}

void TestZolPlot::timeScaleModes()
{
    auto *date = dynamic_cast<const DateScaleDraw *>(m_plot->axisScaleDraw(QwtPlot::xBottom));
    QCOMPARE(date->dateFormat(QwtDate::Millisecond), QString("hh:mm:ss:zzz"));
    QCOMPARE(date->dateFormat(QwtDate::Second), QString("hh:mm:ss"));
    QCOMPARE(date->dateFormat(QwtDate::Hour), QString("hh:mm"));

    m_plot->addCurve("a", Qt::black);
    m_plot->addCurve("b", Qt::red);
    m_plot->appendPoint(0, QPointF(9000, 1));
    m_plot->appendPoint(1, QPointF(5000.7, 1));
    // minimumXValue() is the smallest x over all curves, here the second curve's 5000.7.
    QCOMPARE(m_plot->minimumXValue(), 5000.7);
    m_plot->setTimeScaleMode(2);
    const QwtScaleDraw *draw = m_plot->axisScaleDraw(QwtPlot::xBottom);
    // Mode 2 labels the time since 5000, the minimum x without its fraction: 5000 + 61000 ms reads
    // 00:01:01.
    QCOMPARE(draw->label(5000 + 61000).text(), QString("00:01:01"));
    m_plot->setTimeScaleMode(3);
    // Mode 3 adds milliseconds; 5001 is 1 ms past that same base, and it would read .000 if the
    // fraction 0.7 were kept.
    QCOMPARE(m_plot->axisScaleDraw(QwtPlot::xBottom)->label(5001).text(), QString("00:00:00.001"));
}

void TestZolPlot::trackerText()
{
    QwtPlot plot;
    // The tracker text is checked on a bare QwtPlot, without ZolPlot's time axis.
    TrackerZoomer zoomer(plot.canvas());
    const QwtText text = zoomer.trackerTextF(QPointF(3723004.9, 12.3456789));
    // x 3723004.9 ms is 1 h 2 min 3 s and 4 ms, with the fraction dropped; y keeps six significant
    // digits, 12.3457.
    QCOMPARE(text.text(), QString("01:02:03.004, 12.3457"));
    QCOMPARE(text.color(), QColor(Qt::darkGray));
}

int main(int argc, char **argv)
{
    // Labels of the time axis are local time: fix the zone.
    qputenv("TZ", "UTC");
    // tzset() makes the C library reread TZ now, before QApplication or any label exists.
    tzset();
    // A full QApplication is built because the tests show widgets and click the legend.
    QApplication app(argc, argv);
    TestZolPlot test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zolplot.moc"

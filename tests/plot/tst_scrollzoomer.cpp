// The zoomer's scroll bars on a plot canvas: placement, handles and moving the zoom.
#include "plot/scrollbar.h"
#include "plot/scrollzoomer.h"

#include <qwt_plot.h>
#include <qwt_plot_layout.h>

#include <QtTest>

#include <memory>

class TestScrollZoomer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void barsAppearWithFirstZoom();
    void barsSitOppositeTheAxes();
    void verticalBarFollowsIncreasingScale();
    void movingHandleMovesZoom();
    void zoomKeepsCanvasLayoutUntilBase();
    void removedBarIsForgotten();

private:
    std::unique_ptr<QwtPlot> m_plot;
    // The test never deletes it; it is created on the canvas in init() and used only while m_plot
    // lives.
    ScrollZoomer *m_zoomer = nullptr;
};

void TestScrollZoomer::init()
{
    m_plot = std::make_unique<QwtPlot>();
    // Scales, show and replot come before the zoomer is made, so the zoom base it starts from is
    // 0..1000 on both axes, which the expected handles below assume.
    m_plot->setAxisScale(QwtPlot::xBottom, 0, 1000);
    m_plot->setAxisScale(QwtPlot::yLeft, 0, 1000);
    m_plot->resize(640, 480);
    m_plot->show();
    m_plot->replot();
    m_zoomer = new ScrollZoomer(m_plot->canvas());
}

void TestScrollZoomer::cleanup()
{
    // Destroying the plot after each test lets init() build a fresh plot and zoomer, so no zoom
    // stack or scroll bars carry over between tests.
    m_plot.reset();
}

void TestScrollZoomer::barsAppearWithFirstZoom()
{
    QVERIFY(!m_zoomer->horizontalScrollBar());
    // The first zoom creates the bars: 100 of 1000 wide gives a horizontal page of 100000 centred
    // at 50000, and the full height gives a vertical page of 1000000.
    m_zoomer->zoom(QRectF(0, 0, 100, 1000));
    ScrollBar *h = m_zoomer->horizontalScrollBar();
    ScrollBar *v = m_zoomer->verticalScrollBar();
    QVERIFY(h && v);
    QVERIFY(h->isVisibleTo(m_plot->canvas()));
    QVERIFY(v->isVisibleTo(m_plot->canvas()));
    QCOMPARE(h->pageStep(), 100000);
    QCOMPARE(h->sliderPosition(), 50000);
    QCOMPARE(v->pageStep(), 1000000);
    QVERIFY(m_zoomer->cornerWidget() && m_zoomer->cornerWidget()->isVisibleTo(m_plot->canvas()));
}

void TestScrollZoomer::barsSitOppositeTheAxes()
{
    m_zoomer->zoom(QRectF(0, 0, 100, 500));
    const QRect area = m_plot->canvas()->contentsRect();
    ScrollBar *h = m_zoomer->horizontalScrollBar();
    ScrollBar *v = m_zoomer->verticalScrollBar();
    // Bottom axis: the bar runs along the top; left axis: the bar stands on the right.
    QCOMPARE(h->geometry().top(), area.top());
    QCOMPARE(v->geometry().right(), area.right());
    // The horizontal bar leaves room for the vertical one, which starts below it; the corner
    // widget fills the square where the two meet.
    QCOMPARE(h->width(), area.width() - v->thickness());
    QCOMPARE(v->geometry().top(), area.top() + h->thickness());
    QCOMPARE(m_zoomer->cornerWidget()->geometry(),
             QRect(v->x(), h->y(), v->thickness(), h->thickness()));
}

void TestScrollZoomer::verticalBarFollowsIncreasingScale()
{
    m_zoomer->zoom(QRectF(0, 800, 1000, 200));
    ScrollBar *v = m_zoomer->verticalScrollBar();
    QVERIFY(!v->isMirrored());
    // The upper end of the range sits at the top of the bar.
    QCOMPARE(v->sliderPosition(), 100000);
    QCOMPARE(v->lowerValue(), 800.0);
    QCOMPARE(v->upperValue(), 1000.0);
}

void TestScrollZoomer::movingHandleMovesZoom()
{
    m_zoomer->zoom(QRectF(0, 200, 100, 300));
    QSignalSpy zoomed(m_zoomer, &QwtPlotZoomer::zoomed);
    // 550000 moves the 100-wide handle to centre 550, so the zoom rectangle shifts to 500..600
    // while y keeps top 200 and height 300.
    m_zoomer->horizontalScrollBar()->setValue(550000);
    QCOMPARE(zoomed.count(), 1);
    const QRectF rect = m_zoomer->zoomRect();
    QCOMPARE(rect.left(), 500.0);
    QCOMPARE(rect.width(), 100.0);
    QCOMPARE(rect.top(), 200.0);
    QCOMPARE(rect.height(), 300.0);
    QCOMPARE(zoomed.at(0).at(0).toRectF(), rect);
    // Moving the handle replaces the current zoom rectangle instead of pushing a new one, so the
    // index stays at the first zoom.
    QCOMPARE(m_zoomer->zoomRectIndex(), 1u);
}

void TestScrollZoomer::zoomKeepsCanvasLayoutUntilBase()
{
    QwtPlotLayout *layout = m_plot->plotLayout();
    layout->setAlignCanvasToScale(QwtPlot::xBottom, true);
    m_zoomer->zoom(QRectF(0, 0, 100, 100));
    // While zoomed, the canvas is no longer aligned to the bottom scale; returning to index 0
    // restores that alignment and leaves the top axis unaligned.
    QVERIFY(!layout->alignCanvasToScale(QwtPlot::xBottom));
    m_zoomer->zoom(QRectF(0, 0, 50, 50));
    m_zoomer->zoom(0);
    QVERIFY(layout->alignCanvasToScale(QwtPlot::xBottom));
    QVERIFY(!layout->alignCanvasToScale(QwtPlot::xTop));
}

void TestScrollZoomer::removedBarIsForgotten()
{
    m_zoomer->zoom(QRectF(0, 0, 100, 100));
    // Deleting the widgets from outside leaves the zoomer returning null, and the next zoom builds
    // visible replacements.
    delete m_zoomer->horizontalScrollBar();
    delete m_zoomer->cornerWidget();
    QVERIFY(!m_zoomer->horizontalScrollBar());
    QVERIFY(!m_zoomer->cornerWidget());
    m_zoomer->zoom(QRectF(0, 0, 50, 50));
    QVERIFY(m_zoomer->horizontalScrollBar());
    QVERIFY(m_zoomer->horizontalScrollBar()->isVisibleTo(m_plot->canvas()));
    QVERIFY(m_zoomer->cornerWidget());
}

QTEST_MAIN(TestScrollZoomer)
#include "tst_scrollzoomer.moc"

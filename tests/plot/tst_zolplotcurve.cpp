// The reduced line drawing of long curves must paint what the full line paints.
#include "plot/zolplotcurve.h"

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_point_data.h>

#include <QtTest>

#include <cmath>

namespace {

struct Series
{
    QVector<double> x;
    QVector<double> y;
};

// A noisy wave of many points per pixel column that leaves the canvas on every side.
Series wave(int count)
{
    Series s;
    quint32 state = 12345;
    for (int i = 0; i < count; ++i) {
        state = state * 1664525u + 1013904223u;
        const double noise = (state >> 8) / double(1 << 24);
        s.x.append(-500.0 + 2000.0 * i / count);
        s.y.append(60.0 * std::sin(i / 700.0) + 30.0 * noise + (i % 9000 == 0 ? 500.0 : 0.0));
    }
    return s;
}

QImage render(QwtPlotCurve *curve, const Series &s)
{
    QwtPlot plot;
    plot.setAutoDelete(false); // the test owns the curve
    plot.setAxisScale(QwtPlot::xBottom, 0, 1000);
    plot.setAxisScale(QwtPlot::yLeft, -100, 100);
    plot.resize(700, 400);
    curve->setPen(Qt::black, 1.0);
    curve->setSamples(s.x, s.y);
    curve->attach(&plot);
    plot.replot();
    const QImage image = plot.canvas()->grab().toImage();
    curve->detach();
    return image;
}

int differingPixels(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

int inkedPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 128;
    return count;
}

} // namespace

class TestZolPlotCurve : public QObject
{
    Q_OBJECT

private slots:
    void drawsLikeFullLine_data();
    void drawsLikeFullLine();
};

void TestZolPlotCurve::drawsLikeFullLine_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("fewer points than columns") << 300;
    QTest::newRow("many points per column") << 200000;
}

void TestZolPlotCurve::drawsLikeFullLine()
{
    QFETCH(int, count);
    const Series s = wave(count);
    QwtPlotCurve full;
    full.setPaintAttribute(QwtPlotCurve::FilterPoints, false);
    ZolPlotCurve reduced;
    const QImage expected = render(&full, s);
    const QImage actual = render(&reduced, s);
    QVERIFY(inkedPixels(expected) > 1000);
    // Rasterising a column's line in another order may move a pixel at its ends.
    QVERIFY2(differingPixels(expected, actual) < inkedPixels(expected) / 500,
             qPrintable(QString("%1 of %2 inked pixels differ")
                            .arg(differingPixels(expected, actual))
                            .arg(inkedPixels(expected))));
}

QTEST_MAIN(TestZolPlotCurve)
#include "tst_zolplotcurve.moc"

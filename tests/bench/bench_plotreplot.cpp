// Replot time of a plot holding one hour of samples taken every 2 ms (1.8 million points),
// as the plot window redraws it once a second. Target: under 100 ms per replot.
#include "plot/zolplot.h"
#include "plot/zolplotzoomer.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QPixmap>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Median of several replots, each with the refresh step of the plot window.
double medianReplotMs(ZolPlot &plot, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        plot.replot();
        plot.rescaleAxes();
        // Paint the widget as the screen would: the canvas redraws every curve.
        const QPixmap picture = plot.grab();
        times.push_back(timer.nsecsElapsed() / 1.0e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);

    const int points = 1800000;
    ZolPlot plot(nullptr, 1000000);
    plot.resize(1600, 900);
    plot.addCurve("Voltage", Qt::black);
    plot.showCurve(0, true);
    plot.show();

    const double start = double(QDateTime::currentMSecsSinceEpoch());
    QRandomGenerator noise(7);
    QElapsedTimer appendTimer;
    appendTimer.start();
    for (int i = 0; i < points; ++i) {
        const double t = start + 2.0 * i;
        const double y = 100.0 * std::sin(i / 5000.0) + noise.bounded(10.0);
        plot.appendPoint(0, QPointF(t, y));
    }
    out << "append " << points << " points: " << appendTimer.elapsed() << " ms\n";

    plot.replot();
    plot.rescaleAxes();
    out << "replot, whole hour: " << medianReplotMs(plot, 9) << " ms (median of 9)\n";

    const QRectF base = plot.zoomer()->zoomBase();
    plot.zoomer()->zoom(QRectF(base.left() + base.width() * 0.45, base.top(),
                               base.width() * 0.01, base.height()));
    out << "replot, zoomed to 1/100: " << medianReplotMs(plot, 9) << " ms (median of 9)\n";
    return 0;
}

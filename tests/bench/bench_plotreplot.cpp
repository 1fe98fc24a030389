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
#include <ctime>
#include <vector>

namespace {

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1.0e3 + t.tv_nsec / 1.0e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Median wall and CPU time of several replots, each with the refresh step of the plot
// window. The CPU time shows the cost on a loaded machine, where wall time also counts
// the waits for a core.
void printReplot(QTextStream &out, const char *what, ZolPlot &plot, int runs)
{
    std::vector<double> wall, cpu;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = threadCpuMs();
        plot.replot();
        plot.rescaleAxes();
        // Paint the widget as the screen would: the canvas redraws every curve.
        const QPixmap picture = plot.grab();
        cpu.push_back(threadCpuMs() - cpuStart);
        wall.push_back(timer.nsecsElapsed() / 1.0e6);
    }
    out << "replot, " << what << ": " << median(wall) << " ms wall, " << median(cpu)
        << " ms CPU (median of " << runs << ")\n";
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
    printReplot(out, "whole hour", plot, 9);

    const QRectF base = plot.zoomer()->zoomBase();
    plot.zoomer()->zoom(QRectF(base.left() + base.width() * 0.45, base.top(),
                               base.width() * 0.01, base.height()));
    printReplot(out, "zoomed to 1/100", plot, 9);
    return 0;
}

#pragma once
// Curve of a plot channel. A channel polled every 2 ms gathers 1.8 million samples an
// hour, far more than the canvas has pixel columns: the line is reduced while it is
// mapped, so a replot stays short however long the run.
#include <qwt_plot_curve.h>

class ZolPlotCurve : public QwtPlotCurve
{
public:
    using QwtPlotCurve::QwtPlotCurve;

protected:
    void drawLines(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                   const QRectF &canvasRect, int from, int to) const override;
};

/*
 * Shows the cursor as time of day and value, and fixes the y axis's minimum width while zoomed
 * before the scroll zoomer rescales.
 */
#include "plot/zolplotzoomer.h"

#include <qwt_plot.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>

#include <QDateTime>

#include <cmath>

QwtText ZolPlotZoomer::trackerTextF(const QPointF &position) const
{
    QString time;
    // Non-finite or huge x leaves the time empty, so only the value follows the comma.
    if (std::isfinite(position.x()) && std::fabs(position.x()) < 9.0e15)
        time = QDateTime::fromMSecsSinceEpoch(qint64(position.x())).toString("hh:mm:ss.zzz");
    QwtText text(time + ", " + QString::number(position.y(), 'g', 6));
    text.setColor(Qt::darkGray);
    return text;
}

void ZolPlotZoomer::rescale()
{
    QwtPlot *plt = plot();
    if (plt) {
        QwtScaleWidget *scale = plt->axisWidget(yAxis());
        QwtScaleDraw *draw = scale->scaleDraw();
        double extent = 0.0;
        if (zoomRectIndex() > 0) {
            // Room for labels like "1000" keeps the canvas from jumping while scrolling.
            extent = draw->maxTickLength() + draw->spacing() + 1
                     + draw->label(1000.0).textSize(scale->font()).width();
        }
        // Unzoomed, zero extent lets the axis size to its own labels.
        draw->setMinimumExtent(extent);
    }
    ScrollZoomer::rescale();
}

#pragma once
// The plot's zoomer: tracker text with time of day and value, and a y axis that keeps its
// width while the user scrolls through a zoomed chart.
#include "plot/scrollzoomer.h"

class ZolPlotZoomer : public ScrollZoomer
{
    Q_OBJECT

public:
    using ScrollZoomer::ScrollZoomer;

protected:
    QwtText trackerTextF(const QPointF &position) const override;
    void rescale() override;
};

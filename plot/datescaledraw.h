#pragma once
// Date/time labels of the x axis; the plot chooses the format of each interval.
#include <qwt_date_scale_draw.h>

class DateScaleDraw : public QwtDateScaleDraw
{
public:
    explicit DateScaleDraw(Qt::TimeSpec timeSpec = Qt::LocalTime);
};

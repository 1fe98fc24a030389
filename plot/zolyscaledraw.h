#pragma once
// Labels of the value axis: seven significant digits, exponent in upper case.
#include <qwt_scale_draw.h>

class ZolyScaleDraw : public QwtScaleDraw
{
public:
    QwtText label(double value) const override;
};

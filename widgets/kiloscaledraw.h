#pragma once

#include <qwt_scale_draw.h>

// A scale whose whole thousands read "20k": a narrow scale up to 100,000 keeps its labels
// apart. Other values keep the usual number format.
class KiloScaleDraw : public QwtScaleDraw
{
public:
    QwtText label(double value) const override;
};

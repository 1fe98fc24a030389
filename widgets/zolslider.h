#pragma once
#include <qwt_slider.h>

// The slider of every set-value panel. A press beside the handle is passed on to the parent
// instead of paging the value towards the click, so a stray click on a live supply's set value
// never changes it; only dragging the handle does.
class ZolSlider : public QwtSlider
{
    Q_OBJECT
public:
    explicit ZolSlider(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

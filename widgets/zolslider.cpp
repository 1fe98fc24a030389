/*
 * Lets the slider take a mouse press only on its handle; other presses are ignored and reach the
 * parent.
 */
#include "widgets/zolslider.h"

#include <QMouseEvent>

ZolSlider::ZolSlider(QWidget *parent) : QwtSlider(parent) {}

void ZolSlider::mousePressEvent(QMouseEvent *event)
{
    if (isScrollPosition(event->pos()))
        QwtSlider::mousePressEvent(event);
    else
        event->ignore();
}

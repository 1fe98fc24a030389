/*
 * Swallows left-button presses, releases and double clicks by returning true; every other event
 * passes on.
 */
#include "widgets/readonlyfilter.h"

#include <QMouseEvent>

bool ReadOnlyFilter::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    default:
        return false;
    }
}

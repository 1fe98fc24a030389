#include "mainwindow/trivo/zoltrivoeventfilter.h"

#include <QGraphicsSceneMouseEvent>

// The release is consumed: the panel's items take no mouse input, so the scene has nothing
// more to do with it.
bool ZolTrivoEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::GraphicsSceneMouseRelease) {
        emit graphicsSceneMouseRelease(static_cast<QGraphicsSceneMouseEvent *>(event)->scenePos());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

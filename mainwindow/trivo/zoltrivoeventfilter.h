#pragma once
// Watches the TRIVO tab's graphics scene and reports each mouse release with its scene
// position; the tab decides which key that was.
#include <QObject>
#include <QPointF>

class ZolTrivoEventFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void graphicsSceneMouseRelease(const QPointF &scenePos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

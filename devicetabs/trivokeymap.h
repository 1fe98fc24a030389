#pragma once
// The fourteen key areas of the TRIVO front-panel picture, in picture pixels. Each area is
// half-open (its right and bottom edges belong to the neighbour), so a point on the edge two
// keys share belongs to one key only.
#include <QList>
#include <QPointF>
#include <QRectF>

class TrivoKeyMap
{
public:
    static constexpr int KeyCount = 14;
    static constexpr qreal KeySize = 190;

    // The areas in key-index order.
    static QList<QRectF> areas();
    // The key whose area holds the point; -1 outside every area.
    static int keyAt(const QPointF &point);
};

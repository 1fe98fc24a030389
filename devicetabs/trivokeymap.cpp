/*
 * Maps picture points to front-panel keys: fourteen fixed 190-pixel squares, nine in a 3x3 block
 * and five in a cross, searched in key order.
 */
#include "devicetabs/trivokeymap.h"

QList<QRectF> TrivoKeyMap::areas()
{
    static const QPointF corners[KeyCount] = {
        {60, 160},   {275, 160},  {485, 160},  // block, row 1
        {60, 375},   {275, 375},  {485, 375},  // block, row 2
        {60, 580},   {275, 580},  {485, 580},  // block, row 3
        {1229, 166}, {1229, 552},              // cross, top and bottom
        {1032, 360}, {1419, 360}, {1229, 360}, // cross, left, right and centre
    };
    QList<QRectF> out;
    for (const QPointF &corner : corners)
        out.append(QRectF(corner, QSizeF(KeySize, KeySize)));
    return out;
}

int TrivoKeyMap::keyAt(const QPointF &point)
{
    const QList<QRectF> all = areas();
    // The first area holding the point wins. Example: (100, 200) lies in key 0, which spans x 60
    // to 250 and y 160 to 350, while x = 250 itself is outside key 0.
    for (int key = 0; key < all.size(); ++key) {
        const QRectF &r = all.at(key);
        if (point.x() >= r.left() && point.x() < r.right() && point.y() >= r.top()
            && point.y() < r.bottom())
            return key;
    }
    return -1;
}

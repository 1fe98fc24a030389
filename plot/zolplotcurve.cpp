#include "plot/zolplotcurve.h"

#include <qwt_clipper.h>
#include <qwt_painter.h>
#include <qwt_scale_map.h>

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Consecutive mapped points that share a pixel column, or that all lie left (or all
// right) of the canvas. A column keeps its first, lowest, highest and last point, which
// cover the same pixels as the full line through it; a run beside the canvas keeps its
// first and last point, as every segment between them stays off the canvas.
class PointGroup
{
public:
    static constexpr int leftOfCanvas = -1;
    static constexpr int rightOfCanvas = -2;

    void start(int column, int index, const QPointF &p)
    {
        m_column = column;
        for (int slot = 0; slot < 4; ++slot)
            set(slot, index, p);
    }

    int column() const { return m_column; }

    void add(int index, const QPointF &p)
    {
        if (m_column >= 0) {
            if (p.y() < m_point[1].y())
                set(1, index, p);
            if (p.y() > m_point[2].y())
                set(2, index, p);
        }
        set(3, index, p);
    }

    void appendTo(QPolygonF &out, bool round) const
    {
        int order[4] = {0, 1, 2, 3};
        std::sort(order, order + 4, [this](int a, int b) { return m_index[a] < m_index[b]; });
        int previous = -1;
        for (int slot : order) {
            if (m_index[slot] == previous)
                continue;
            previous = m_index[slot];
            const QPointF &p = m_point[slot];
            out.append(round ? QPointF(std::floor(p.x() + 0.5), std::floor(p.y() + 0.5)) : p);
        }
    }

private:
    void set(int slot, int index, const QPointF &p)
    {
        m_index[slot] = index;
        m_point[slot] = p;
    }

    int m_column = leftOfCanvas;
    int m_index[4] = {};  // first, lowest, highest, last
    QPointF m_point[4];
};

} // namespace

void ZolPlotCurve::drawLines(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                             const QRectF &canvasRect, int from, int to) const
{
    if (from > to)
        return;
    const qreal penWidth = qMax(qreal(1.0), painter->pen().widthF());
    const QRectF clipRect = canvasRect.adjusted(-penWidth, -penWidth, penWidth, penWidth);
    const double left = clipRect.left();
    const double right = clipRect.right();

    QPolygonF polyline;
    polyline.reserve(4 * int(clipRect.width()) + 16);
    // Painting on pixels rounds every point, so columns are the rounded x positions.
    const bool round = QwtPainter::roundingAlignment(painter);
    const double columnOffset = (round ? 0.5 : 0.0) - std::floor(left);
    const QwtSeriesData<QPointF> *series = data();
    PointGroup group;
    for (int i = from; i <= to; ++i) {
        const QPointF sample = series->sample(size_t(i));
        const QPointF p(xMap.transform(sample.x()), yMap.transform(sample.y()));
        // Columns count from the left edge of the clip area, so truncation is floor.
        const int column = p.x() < left        ? PointGroup::leftOfCanvas
                           : !(p.x() <= right) ? PointGroup::rightOfCanvas
                                               : int(p.x() + columnOffset);
        if (i > from && column == group.column()) {
            group.add(i, p);
            continue;
        }
        if (i > from)
            group.appendTo(polyline, round);
        group.start(column, i, p);
    }
    group.appendTo(polyline, round);

    if (testPaintAttribute(ClipPolygons))
        polyline = QwtClipper::clipPolygonF(clipRect, polyline, false);
    QwtPainter::drawPolyline(painter, polyline);
}

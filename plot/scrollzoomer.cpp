/*
 * Adds two canvas scroll bars to a Qwt zoomer, one per direction; each is created on demand and
 * placed on the side its ScrollData position selects. On every rescale the zoomer refreshes the
 * bars: each gets the zoom base as its range and the zoom rectangle as its handle, and a corner
 * widget fills the gap when both bars show. Moving a bar moves the zoom rectangle through
 * scrollBarMoved. The event filter re-places the bars when the canvas is resized and forgets any
 * bar or corner widget that is removed from the canvas.
 */
#include "plot/scrollzoomer.h"

#include "plot/scrollbar.h"
#include "plot/scrolldata.h"

#include <qwt_plot.h>
#include <qwt_plot_layout.h>
#include <qwt_scale_widget.h>

#include <QChildEvent>
#include <QResizeEvent>

namespace {

// Maps an axis to the one on the other side of the canvas; yRight and any other value give yLeft.
int oppositeAxis(int axis)
{
    switch (axis) {
    case QwtPlot::xBottom:
        return QwtPlot::xTop;
    case QwtPlot::xTop:
        return QwtPlot::xBottom;
    case QwtPlot::yLeft:
        return QwtPlot::yRight;
    default:
        return QwtPlot::yLeft;
    }
}

// The corner between the two bars, painted like the plot.
QWidget *createCornerWidget(QWidget *canvas, const QPalette &palette)
{
    auto *corner = new QWidget(canvas);
    corner->setPalette(palette);
    corner->setBackgroundRole(QPalette::Window);
    corner->setAutoFillBackground(true);
    return corner;
}

} // namespace

ScrollZoomer::ScrollZoomer(QWidget *canvas) : QwtPlotZoomer(canvas, true)
{
    // Without a canvas no scroll data exists, and the bar accessors return null.
    if (canvas) {
        m_hData = new ScrollData;
        m_vData = new ScrollData;
    }
}

ScrollZoomer::~ScrollZoomer()
{
    delete m_cornerWidget;
    delete m_vData;
    delete m_hData;
}

ScrollBar *ScrollZoomer::horizontalScrollBar() const
{
    return m_hData ? m_hData->scrollBar : nullptr;
}

ScrollBar *ScrollZoomer::verticalScrollBar() const
{
    return m_vData ? m_vData->scrollBar : nullptr;
}

void ScrollZoomer::installCornerWidget(QWidget *widget)
{
    if (widget == m_cornerWidget || !canvas())
        return;
    // The previous corner widget is deleted even if this zoomer did not create it.
    delete m_cornerWidget;
    m_cornerWidget = widget;
    if (m_cornerWidget && m_cornerWidget->parent() != canvas())
        m_cornerWidget->setParent(canvas());
    refreshScrollBars();
}

ScrollBar *ScrollZoomer::scrollBarFor(Qt::Orientation orientation)
{
    ScrollData *data = orientation == Qt::Horizontal ? m_hData : m_vData;
    if (!data)
        return nullptr;
    if (!data->scrollBar) {
        // Bars are children of the canvas and start hidden; refreshScrollBar shows them after it
        // has set their range and handle.
        data->scrollBar = new ScrollBar(orientation, canvas());
        data->scrollBar->hide();
        // valueChanged fires for drags as well as for clicks and keys, so each of these moves the
        // zoom rectangle.
        connect(data->scrollBar,
                qOverload<Qt::Orientation, double, double>(&ScrollBar::valueChanged), this,
                &ScrollZoomer::scrollBarMoved);
    }
    return data->scrollBar;
}

bool ScrollZoomer::needScrollBar(Qt::Orientation orientation) const
{
    const ScrollData *data = orientation == Qt::Horizontal ? m_hData : m_vData;
    switch (data->policy) {
    case Qt::ScrollBarAlwaysOff:
        return false;
    case Qt::ScrollBarAlwaysOn:
        return true;
    default:
        break;
    }
    const QRectF base = zoomBase();
    const QRectF rect = zoomRect();
    // With a policy other than always on or always off, a bar is needed only when the zoom
    // rectangle leaves part of the base uncovered in that direction.
    if (orientation == Qt::Horizontal)
        return base.left() < rect.left() || base.right() > rect.right();
    return base.top() < rect.top() || base.bottom() > rect.bottom();
}

void ScrollZoomer::refreshScrollBar(Qt::Orientation orientation)
{
    if (!needScrollBar(orientation)) {
        const ScrollData *data = orientation == Qt::Horizontal ? m_hData : m_vData;
        if (data->scrollBar)
            data->scrollBar->hide();
        return;
    }
    ScrollBar *bar = scrollBarFor(orientation);
    bar->setPalette(plot()->palette());
    const bool horizontal = orientation == Qt::Horizontal;
    const int axis = horizontal ? xAxis() : yAxis();
    // A decreasing axis scale mirrors the bar so that its handle still moves with the plot.
    bar->setMirrored(!plot()->axisScaleDiv(axis).isIncreasing());
    const QRectF base = zoomBase();
    const QRectF rect = zoomRect();
    if (horizontal) {
        bar->setBase(base.left(), base.right());
        bar->moveSlider(rect.left(), rect.right());
    } else {
        bar->setBase(base.top(), base.bottom());
        bar->moveSlider(rect.top(), rect.bottom());
    }
    if (!bar->isVisibleTo(canvas()))
        bar->show();
}

void ScrollZoomer::refreshScrollBars()
{
    if (!canvas())
        return;
    refreshScrollBar(Qt::Horizontal);
    refreshScrollBar(Qt::Vertical);

    // The corner widget is made on first need, with the plot's palette, and is shown only while
    // both bars are needed.
    if (needScrollBar(Qt::Horizontal) && needScrollBar(Qt::Vertical)) {
        if (!m_cornerWidget)
            m_cornerWidget = createCornerWidget(canvas(), plot()->palette());
        m_cornerWidget->show();
    } else if (m_cornerWidget) {
        m_cornerWidget->hide();
    }

    // The bars are placed and the layout redone after the visibility changes above.
    placeScrollBars(canvas()->contentsRect());
    plot()->updateLayout();
}

int ScrollZoomer::scrollBarSide(Qt::Orientation orientation) const
{
    const ScrollData *data = orientation == Qt::Horizontal ? m_hData : m_vData;
    const int axis = orientation == Qt::Horizontal ? xAxis() : yAxis();
    return data->position == ScrollData::OppositeToAxis ? oppositeAxis(axis) : axis;
}

void ScrollZoomer::placeScrollBars(const QRect &rect)
{
    if (!m_hData || !m_vData)
        return;
    ScrollBar *hBar = horizontalScrollBar();
    ScrollBar *vBar = verticalScrollBar();
    const bool hVisible = hBar && hBar->isVisibleTo(canvas());
    const bool vVisible = vBar && vBar->isVisibleTo(canvas());
    const int h = hBar ? hBar->thickness() : 0;
    const int v = vBar ? vBar->thickness() : 0;
    const int hSide = scrollBarSide(Qt::Horizontal);
    const int vSide = scrollBarSide(Qt::Vertical);

    QRect hRect;
    if (hVisible) {
        int x = rect.left();
        // Example: contents 400 by 300, both bars 15 thick, horizontal bar on xTop and vertical
        // bar on yRight: the horizontal bar sits at (0, 0) and is 385 wide, leaving the top-right
        // square free.
        const int y = hSide == QwtPlot::xTop ? rect.top() : rect.bottom() - h + 1;
        int width = rect.width();
        if (vVisible) {
            width -= v;
            if (vSide == QwtPlot::yLeft)
                x += v;
        }
        hRect = QRect(x, y, width, h);
        hBar->setGeometry(hRect);
    }
    QRect vRect;
    if (vVisible) {
        // In the same example the vertical bar starts at x 385 and y 15 and is 285 high; the
        // corner widget then covers (385, 0, 15, 15).
        const int x = vSide == QwtPlot::yLeft ? rect.left() : rect.right() + 1 - v;
        int y = rect.top();
        int height = rect.height();
        if (hVisible) {
            height -= h;
            if (hSide == QwtPlot::xTop)
                y += h;
        }
        vRect = QRect(x, y, v, height);
        vBar->setGeometry(vRect);
    }
    if (hVisible && vVisible && m_cornerWidget)
        m_cornerWidget->setGeometry(vRect.x(), hRect.y(), v, h);
}

void ScrollZoomer::rescale()
{
    QwtPlot *plt = plot();
    if (!plt)
        return;
    QwtScaleWidget *xScale = plt->axisWidget(xAxis());
    QwtScaleWidget *yScale = plt->axisWidget(yAxis());

    // On the first step away from the base, border distances are frozen at their hints, and canvas
    // alignment is saved and switched off; returning to the base restores both. m_inZoom makes
    // each change happen once per round trip.
    if (zoomRectIndex() > 0 && !m_inZoom) {
        // Keep the canvas size while scrolling through labels of other widths.
        int start, end;
        xScale->getBorderDistHint(start, end);
        xScale->setMinBorderDist(start, end);
        yScale->getBorderDistHint(start, end);
        yScale->setMinBorderDist(start, end);
        for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
            m_alignCanvasToScale[axis] = plt->plotLayout()->alignCanvasToScale(axis);
            plt->plotLayout()->setAlignCanvasToScale(axis, false);
        }
        m_inZoom = true;
    } else if (zoomRectIndex() == 0 && m_inZoom) {
        xScale->setMinBorderDist(0, 0);
        yScale->setMinBorderDist(0, 0);
        for (int axis = 0; axis < QwtPlot::axisCnt; ++axis)
            plt->plotLayout()->setAlignCanvasToScale(axis, m_alignCanvasToScale[axis]);
        m_inZoom = false;
    }
    QwtPlotZoomer::rescale();
    // Bars are refreshed after the base class has applied the new zoom rectangle, so they show the
    // rectangle now in force.
    refreshScrollBars();
}

void ScrollZoomer::scrollBarMoved(Qt::Orientation orientation, double min, double)
{
    // Only the lower end is used: moveTo shifts the rectangle's corner and keeps its size.
    if (orientation == Qt::Horizontal)
        moveTo(QPointF(min, zoomRect().top()));
    else
        moveTo(QPointF(zoomRect().left(), min));
    // Listeners hear about scroll moves through the same zoomed signal as rubber-band zooms.
    emit zoomed(zoomRect());
}

bool ScrollZoomer::eventFilter(QObject *object, QEvent *event)
{
    if (object == canvas()) {
        switch (event->type()) {
        case QEvent::Resize: {
            const QMargins margins = canvas()->contentsMargins();
            // The rectangle is built from the event's new size, offset by the canvas contents
            // margins.
            placeScrollBars(QRect(QPoint(margins.left(), margins.top()),
                                  static_cast<QResizeEvent *>(event)->size()));
            break;
        }
        case QEvent::ChildRemoved: {
            const QObject *child = static_cast<QChildEvent *>(event)->child();
            // Clearing the pointers keeps refresh, placement and the destructors from using or
            // deleting a widget that the canvas no longer holds.
            if (child == m_cornerWidget)
                m_cornerWidget = nullptr;
            else if (m_hData && child == m_hData->scrollBar)
                m_hData->scrollBar = nullptr;
            else if (m_vData && child == m_vData->scrollBar)
                m_vData->scrollBar = nullptr;
            break;
        }
        default:
            break;
        }
    }
    // The base class still sees every event, so the zoomer's own mouse and key handling goes on.
    return QwtPlotZoomer::eventFilter(object, event);
}

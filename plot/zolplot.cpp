/*
 * Builds a live chart with a grid, a white canvas, a time x axis, a checkable legend, a scroll
 * zoomer and two dashed horizontal markers. Curves are created hidden and detached and kept in
 * m_curves by index. showCurve shows or hides them, and appendPoint feeds them through their
 * CurveData. The zoom state is Following while the zoomer sits at its base, so that rescaleAxes
 * keeps autoscaling, and Zoomed otherwise. Zooms go out through the zoomed signal; onZoomed takes
 * another plot's zoom and copies only its x range.
 */
#include "plot/zolplot.h"

#include "plot/curvedata.h"
#include "plot/datescaledraw.h"
#include "plot/scrollbar.h"
#include "plot/timescaledraw.h"
#include "plot/timescaledrawhhmm.h"
#include "plot/timescaledrawmillisec.h"
#include "plot/zolplotcurve.h"
#include "plot/zolplotzoomer.h"
#include "plot/zolyscaledraw.h"

#include <qwt_date_scale_engine.h>
#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_layout.h>
#include <qwt_plot_marker.h>
#include <qwt_scale_widget.h>
#include <qwt_symbol.h>

#include <cmath>
#include <limits>

ZolPlot::ZolPlot(QWidget *parent, int initialSpan) : QwtPlot(parent), m_initialSpan(initialSpan)
{
    // Replots are explicit: the legend and marker handlers call replot themselves.
    setAutoReplot(false);
    setAxisScale(xBottom, 0.0, m_initialSpan);
    setAxisMaxMajor(yLeft, 8);
    setAxisMaxMinor(yLeft, 5);
    setAxisAutoScale(yLeft, true);

    // The canvas must exist before the zoomer, and the zoomer must exist before updatePlotLayout
    // asks it for its scroll bars.
    setUpGrid();
    setUpCanvas();
    setUpAxes();
    setUpLegend();
    setUpZoomer();
    m_marker1 = createMarker(Qt::green);
    m_marker2 = createMarker(Qt::red);
    updatePlotLayout();
}

// Curves that are hidden are detached and so not deleted by the plot itself.
ZolPlot::~ZolPlot()
{
    qDeleteAll(m_curves);
}

void ZolPlot::setUpGrid()
{
    auto *grid = new QwtPlotGrid;
    grid->enableXMin(true);
    grid->enableYMin(true);
    grid->setMajorPen(QColor(125, 125, 125), 0.0, Qt::DashLine);
    grid->setMinorPen(QColor(185, 185, 185), 0.0, Qt::DotLine);
    grid->attach(this);
}

void ZolPlot::setUpCanvas()
{
    auto *canvas = new QwtPlotCanvas;
    canvas->setLineWidth(1);
    canvas->setFrameStyle(QFrame::Box | QFrame::Plain);
    canvas->setBorderRadius(3);
    QPalette canvasPalette = canvas->palette();
    canvasPalette.setColor(QPalette::Window, Qt::white);
    canvas->setPalette(canvasPalette);
    canvas->setCursor(Qt::ArrowCursor);
    setCanvas(canvas);

    QPalette plotPalette = palette();
    plotPalette.setColor(QPalette::Window, Qt::white);
    setPalette(plotPalette);
    setAutoFillBackground(true);
}

void ZolPlot::setUpAxes()
{
    auto *engine = new QwtDateScaleEngine(Qt::LocalTime);
    setAxisScaleEngine(xBottom, engine);
    // Mode 1 runs before any curve exists; the date draw it installs does not use the base time.
    setTimeScaleMode(1);
    setAxisScaleDraw(yLeft, new ZolyScaleDraw);
    // The time axis ends where the data ends, not at the next major step.
    engine->setAttribute(QwtScaleEngine::Floating, true);
    // Without Floating, the y range is widened to whole major steps.
    axisScaleEngine(yLeft)->setAttribute(QwtScaleEngine::Floating, false);
    axisWidget(xBottom)->setMinBorderDist(100, 50);
}

void ZolPlot::setUpLegend()
{
    m_legend = new QwtLegend;
    m_legend->setDefaultItemMode(QwtLegendData::Checkable);
    insertLegend(m_legend, TopLegend, 2.0);
    // Legend check clicks arrive with the item's info and go to mcLegendCheckedM.
    connect(m_legend, &QwtLegend::checked, this, &ZolPlot::mcLegendCheckedM);
}

void ZolPlot::setUpZoomer()
{
    m_zoomer = new ZolPlotZoomer(canvas());
    m_zoomer->setRubberBand(QwtPicker::RectRubberBand);
    m_zoomer->setRubberBandPen(QColor(Qt::darkGray));
    m_zoomer->setTrackerMode(QwtPicker::AlwaysOn);
    // Qwt's zoomer returns to the zoom base on the second select pattern and steps one zoom back
    // on the third: Ctrl with the right button goes to the base, and the right button alone steps
    // back.
    m_zoomer->setMousePattern(QwtEventPattern::MouseSelect2, Qt::RightButton, Qt::ControlModifier);
    m_zoomer->setMousePattern(QwtEventPattern::MouseSelect3, Qt::RightButton);
    // At most 10 zoom rectangles are kept on the stack.
    m_zoomer->setMaxStackDepth(10);
    connect(m_zoomer, &QwtPlotZoomer::zoomed, this, &ZolPlot::onPlotZoomerZoom);
}

QwtPlotMarker *ZolPlot::createMarker(const QColor &colour)
{
    auto *marker = new QwtPlotMarker;
    marker->setLabelAlignment(Qt::AlignBottom | Qt::AlignLeft);
    marker->setLabelOrientation(Qt::Horizontal);
    marker->setLineStyle(QwtPlotMarker::HLine);
    marker->setLinePen(QPen(colour, 2, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
    marker->setValue(0.0, -10000.0);
    marker->setVisible(true);
    marker->attach(this);
    return marker;
}

void ZolPlot::updatePlotLayout()
{
    axisWidget(xBottom)->setMinBorderDist(100, 50);
    axisWidget(yLeft)->setMinBorderDist(25, 1);
    plotLayout()->setAlignCanvasToScale(yLeft, true);
    plotLayout()->setAlignCanvasToScale(xBottom, true);
    plotLayout()->setAlignCanvasToScale(yRight, false);
    plotLayout()->setAlignCanvasToScale(xTop, false);
    // setCanvasMargin without an axis applies to all four sides, so when both scroll bars exist
    // the vertical bar's thickness is the one kept.
    if (ScrollBar *bar = m_zoomer->horizontalScrollBar())
        plotLayout()->setCanvasMargin(bar->thickness());
    if (ScrollBar *bar = m_zoomer->verticalScrollBar())
        plotLayout()->setCanvasMargin(bar->thickness());
    updateLayout();
}

void ZolPlot::setTimeScaleMode(int mode)
{
    // Example: with samples from t0 onward, modes 2 to 4 label each x as time elapsed since t0;
    // without samples the base is 0.
    const qint64 base = qint64(minimumXValue());
    QwtScaleDraw *draw = nullptr;
    // Modes 1 to 4 pick the label style; any other number falls back to a plain Qwt date draw.
    switch (mode) {
    case 1: {
        auto *dateDraw = new DateScaleDraw(Qt::LocalTime);
        // Each date format applies to labels whose tick spacing is of that interval; minutes and
        // hours share "hh:mm".
        dateDraw->setDateFormat(QwtDate::Millisecond, "hh:mm:ss:zzz");
        dateDraw->setDateFormat(QwtDate::Second, "hh:mm:ss");
        dateDraw->setDateFormat(QwtDate::Minute, "hh:mm");
        dateDraw->setDateFormat(QwtDate::Hour, "hh:mm");
        draw = dateDraw;
        break;
    }
    case 2:
        draw = new TimeScaleDraw(base);
        break;
    case 3:
        draw = new TimeScaleDrawMillisec(base);
        break;
    case 4:
        draw = new TimeScaleDrawHHMM(base);
        break;
    default:
        draw = new QwtDateScaleDraw(Qt::LocalTime);
        break;
    }
    setAxisScaleDraw(xBottom, draw);
}

double ZolPlot::minimumXValue() const
{
    double minimum = std::numeric_limits<double>::infinity();
    for (const QwtPlotCurve *curve : m_curves) {
        const QwtSeriesData<QPointF> *samples = curve->data();
        for (size_t i = 0; i < samples->size(); ++i)
            minimum = std::fmin(minimum, samples->sample(i).x());
    }
    return std::isfinite(minimum) ? minimum : 0.0;
}

void ZolPlot::addCurve(const QString &title, const QColor &colour)
{
    // The index of the new curve is its position in m_curves, which every index-taking method
    // uses.
    m_curves.append(new ZolPlotCurve(QString()));
    QwtPlotCurve *curve = m_curves.last();
    curve->setTitle(title);
    curve->setStyle(QwtPlotCurve::Lines);
    curve->setPen(colour, 1.5, Qt::SolidLine);
    curve->setRenderHint(QwtPlotItem::RenderAntialiased);
    curve->setPaintAttribute(QwtPlotCurve::ClipPolygons);
    curve->setPaintAttribute(QwtPlotCurve::FilterPoints);
    curve->setPaintAttribute(QwtPlotCurve::MinimizeMemory);
    curve->setPaintAttribute(QwtPlotCurve::ImageBuffer);
    curve->setData(new CurveData);
    // New curves start hidden: detached from the plot and unchecked in the legend.
    curve->detach();
    setLegendChecked(curve, false);
}

void ZolPlot::setCurveTitle(int index, const QString &title)
{
    // QList::value returns null for an index out of range, so an unknown index does nothing here
    // and in showCurve and appendPoint.
    if (QwtPlotCurve *curve = m_curves.value(index))
        curve->setTitle(title);
}

void ZolPlot::showCurve(int index, bool on)
{
    QwtPlotCurve *curve = m_curves.value(index);
    if (!curve)
        return;
    // Detaching takes the curve out of drawing, the legend and autoscaling, while m_curves keeps
    // it alive.
    if (on)
        curve->attach(this);
    else
        curve->detach();
    setLegendChecked(curve, on);
}

void ZolPlot::setLegendChecked(QwtPlotItem *item, bool on)
{
    if (auto *label = qobject_cast<QwtLegendLabel *>(m_legend->legendWidget(itemToInfo(item))))
        label->setChecked(on);
}

void ZolPlot::appendPoint(int index, const QPointF &point)
{
    if (QwtPlotCurve *curve = m_curves.value(index))
        static_cast<CurveData *>(curve->data())->append(point);
}

void ZolPlot::clearCurveData()
{
    for (QwtPlotCurve *curve : qAsConst(m_curves))
        curve->setData(new CurveData);
}

void ZolPlot::rescaleAxes()
{
    if (m_zoomState != Following)
        return;
    // Only while following: the current scales become the zoom base without a replot, and both
    // zoom axes return to autoscaling.
    m_zoomer->setZoomBase(false);
    setAxisAutoScale(m_zoomer->xAxis(), true);
    setAxisAutoScale(m_zoomer->yAxis(), true);
}

// Back at the zoom base the chart follows the data again.
void ZolPlot::followOrStayZoomed()
{
    if (m_zoomer->zoomRectIndex() == 0) {
        m_zoomState = Following;
        // setZoomBase(true) takes the current scales as the new base and replots.
        m_zoomer->setZoomBase(true);
        setAxisAutoScale(m_zoomer->xAxis(), true);
        setAxisAutoScale(m_zoomer->yAxis(), true);
    } else {
        m_zoomState = Zoomed;
    }
}

void ZolPlot::onPlotZoomerZoom(const QRectF &rect)
{
    // Nothing lies before 1970: a rectangle drawn past x = 0 starts at 0.
    if (rect.left() < 0.0) {
        // Signals are blocked so that rewriting the stack does not emit zoomed and re-enter this
        // handler.
        const bool wasBlocked = m_zoomer->blockSignals(true);
        QRectF cut = rect;
        cut.setLeft(0.0);
        replaceZoomRect(cut);
        m_zoomer->blockSignals(wasBlocked);
    }
    // The zoom state is decided after the clip; then the layout is redone and the zoom is
    // re-emitted as this plot's own zoomed signal.
    followOrStayZoomed();
    updatePlotLayout();
    emit zoomed(rect);
}

// Takes over the x range of another plot's zoom and keeps this plot's y range.
void ZolPlot::onZoomed(const QRectF &other)
{
    // Signals stay blocked so that the changes made here emit no zoomed signal from this plot's
    // zoomer.
    const bool wasBlocked = m_zoomer->blockSignals(true);
    const QRectF current = m_zoomer->zoomRect();
    QRectF r = current;
    r.moveLeft(other.left());
    r.setWidth(other.width());
    // Same width is a pan: the current entry is overwritten and the zoom depth stays the same.
    if (current.width() == other.width()) {
        replaceZoomRect(r);
    } else if (other.width() > current.width()) {
        const int index = int(m_zoomer->zoomRectIndex());
        if (index > 0) {
            QStack<QRectF> stack = m_zoomer->zoomStack();
            stack.resize(index);
            m_zoomer->setZoomStack(stack, -1);
        }
    } else {
        // A narrower rectangle is pushed as a new zoom level that keeps this plot's y range.
        m_zoomer->zoom(r);
    }
    followOrStayZoomed();
    m_zoomer->blockSignals(wasBlocked);
    updatePlotLayout();
}

void ZolPlot::replaceZoomRect(const QRectF &rect)
{
    const int index = int(m_zoomer->zoomRectIndex());
    QStack<QRectF> stack = m_zoomer->zoomStack();
    // The current entry is overwritten in place, so the stack depth and the index do not change.
    stack[index] = rect;
    m_zoomer->setZoomStack(stack, index);
}

void ZolPlot::mcZoomOutPlots()
{
    // The stack is cut to the base alone, and the plot follows the data again.
    QStack<QRectF> stack;
    stack.push(m_zoomer->zoomBase());
    m_zoomer->setZoomStack(stack, 0);
    m_zoomState = Following;
    updatePlotLayout();
}

void ZolPlot::mcLegendCheckedM(const QVariant &info, bool on)
{
    QwtPlotItem *item = infoToItem(info);
    // Only items attached to this plot are toggled; setVisible hides an item but leaves it
    // attached.
    if (!item || !itemList().contains(item))
        return;
    const QList<QWidget *> widgets = m_legend->legendWidgets(info);
    if (widgets.isEmpty())
        return;
    item->setVisible(on);
    if (auto *label = qobject_cast<QwtLegendLabel *>(widgets.first()))
        label->setChecked(on);
    replot();
}

void ZolPlot::mcShowSymbols1(bool on)
{
    for (QwtPlotCurve *curve : qAsConst(m_curves)) {
        const QColor colour = curve->pen().color();
        curve->setStyle(QwtPlotCurve::Lines);
        // With symbols on, each point gets a 4-pixel cross in the curve's colour; turning them off
        // restores the line pen. No replot is done here.
        if (on) {
            curve->setSymbol(new QwtSymbol(
                QwtSymbol::XCross, Qt::NoBrush,
                QPen(colour, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin), QSize(4, 4)));
        } else {
            curve->setSymbol(new QwtSymbol(QwtSymbol::NoSymbol));
            curve->setPen(colour, 1.5, Qt::SolidLine);
        }
    }
}

void ZolPlot::hideCursor1(bool hide)
{
    m_marker1->setVisible(!hide);
    // autoReplot is off, so each marker change replots itself.
    replot();
}

void ZolPlot::hideCursor2(bool hide)
{
    m_marker2->setVisible(!hide);
    replot();
}

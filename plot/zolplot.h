#pragma once
// Chart of a plot window: time of day on the x axis, one curve per channel, a checkable
// legend, a grid, rubber-band zoom with scroll bars and two horizontal cursor markers.
// While the user has not zoomed in, rescaleAxes makes the chart follow the data.
#include <qwt_plot.h>

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>

class QwtLegend;
class QwtPlotCurve;
class QwtPlotMarker;
class ZolPlotZoomer;

class ZolPlot : public QwtPlot
{
    Q_OBJECT

public:
    enum ZoomState { Following, Zoomed };

    ZolPlot(QWidget *parent, int initialSpan);
    ~ZolPlot() override;

    void addCurve(const QString &title, const QColor &colour);
    void setCurveTitle(int index, const QString &title);
    void showCurve(int index, bool on);
    void appendPoint(int index, const QPointF &point);
    void clearCurveData();
    void rescaleAxes();
    void setTimeScaleMode(int mode);
    void updatePlotLayout();
    double minimumXValue() const;

    int curveCount() const { return m_curves.size(); }
    QwtPlotCurve *curve(int index) const { return m_curves.value(index); }
    ZolPlotZoomer *zoomer() const { return m_zoomer; }
    ZoomState zoomState() const { return m_zoomState; }
    QwtPlotMarker *cursorMarker(int number) const { return number == 1 ? m_marker1 : m_marker2; }

signals:
    void zoomed(const QRectF &rect);

public slots:
    void mcShowSymbols1(bool on);
    void onZoomed(const QRectF &other);
    void mcZoomOutPlots();
    void hideCursor1(bool hide);
    void hideCursor2(bool hide);

private slots:
    void onPlotZoomerZoom(const QRectF &rect);
    void mcLegendCheckedM(const QVariant &info, bool on);

private:
    void setUpGrid();
    void setUpCanvas();
    void setUpAxes();
    void setUpLegend();
    void setUpZoomer();
    QwtPlotMarker *createMarker(const QColor &colour);
    void setLegendChecked(QwtPlotItem *item, bool on);
    void followOrStayZoomed();
    void replaceZoomRect(const QRectF &rect);

    QList<QwtPlotCurve *> m_curves;
    ZolPlotZoomer *m_zoomer = nullptr;
    ZoomState m_zoomState = Following;
    int m_initialSpan;
    QwtLegend *m_legend = nullptr;
    QwtPlotMarker *m_marker1 = nullptr;
    QwtPlotMarker *m_marker2 = nullptr;
};

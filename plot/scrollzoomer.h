#pragma once
// Plot zoomer with one scroll bar per direction on the canvas: each bar shows the zoom
// rectangle as a window inside the zoom base, and moving a handle moves the rectangle.
#include <qwt_plot_zoomer.h>

class ScrollBar;
class ScrollData;

class ScrollZoomer : public QwtPlotZoomer
{
    Q_OBJECT

public:
    explicit ScrollZoomer(QWidget *canvas);
    ~ScrollZoomer() override;

    ScrollBar *horizontalScrollBar() const;
    ScrollBar *verticalScrollBar() const;
    QWidget *cornerWidget() const { return m_cornerWidget; }

    virtual void installCornerWidget(QWidget *widget);
    virtual ScrollBar *scrollBarFor(Qt::Orientation orientation);
    virtual void refreshScrollBars();
    virtual void placeScrollBars(const QRect &rect);

    bool eventFilter(QObject *object, QEvent *event) override;

protected:
    void rescale() override;

private slots:
    void scrollBarMoved(Qt::Orientation orientation, double min, double max);

private:
    bool needScrollBar(Qt::Orientation orientation) const;
    void refreshScrollBar(Qt::Orientation orientation);
    int scrollBarSide(Qt::Orientation orientation) const;

    QWidget *m_cornerWidget = nullptr;
    ScrollData *m_hData = nullptr;
    ScrollData *m_vData = nullptr;
    bool m_inZoom = false;
    bool m_alignCanvasToScale[4] = {false, false, false, false};
};

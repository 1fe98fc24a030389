#pragma once
// Sample store behind one plot curve. Points are appended without blocking: when the
// samples are locked elsewhere, a point waits in the pending list until the next append.
#include <qwt_series_data.h>

#include <QPointF>
#include <QRectF>

class CurveData : public QwtSeriesData<QPointF>
{
public:
    CurveData();
    ~CurveData() override;
    CurveData(const CurveData &) = delete;
    CurveData &operator=(const CurveData &) = delete;

    // Painting reads without a lock: appends come from the painting (GUI) thread.
    size_t size() const override;
    QPointF sample(size_t i) const override;
    QRectF boundingRect() const override;

    virtual void clearSamples();
    void append(const QPointF &point);

private:
    struct State;
    State *d;
};

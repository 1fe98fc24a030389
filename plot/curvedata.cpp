/*
 * Stores one curve's points for the plot and keeps a running bounding rectangle. append takes the
 * pending mutex and queues the point. It moves all queued points into the samples only if the
 * write lock is free; otherwise they stay queued for a later append. The readers size, sample and
 * boundingRect take no lock.
 */
#include "plot/curvedata.h"

#include <QMutex>
#include <QReadWriteLock>
#include <QVector>

struct CurveData::State
{
    QReadWriteLock samplesLock;
    QVector<QPointF> samples;
    // A negative width or height: no valid rectangle yet.
    QRectF boundingRect{1.0, 1.0, -2.0, -2.0};
    QMutex pendingLock;
    QVector<QPointF> pending;

    void moveIn(const QPointF &p)
    {
        samples.append(p);
        QRectF &r = boundingRect;
        // The first point after construction or clearing sets a zero-size rectangle at that point.
        if (r.width() < 0.0 || r.height() < 0.0) {
            r = QRectF(p.x(), p.y(), 0.0, 0.0);
            return;
        }
        // Samples arrive in time order, so only the right edge grows in x.
        r.setRight(p.x());
        if (p.y() > r.bottom())
            r.setBottom(p.y());
        if (p.y() < r.top())
            r.setTop(p.y());
    }
};

CurveData::CurveData() : d(new State)
{
    d->samples.reserve(1000);
}

CurveData::~CurveData()
{
    delete d;
}

size_t CurveData::size() const
{
    return size_t(d->samples.size());
}

QPointF CurveData::sample(size_t i) const
{
    return d->samples.at(int(i));
}

QRectF CurveData::boundingRect() const
{
    return d->boundingRect;
}

void CurveData::clearSamples()
{
    if (d->samples.isEmpty())
        return;
    d->samples.clear();
    d->samples.squeeze();
    // A negative size again marks the rectangle as unset for the next moveIn.
    d->boundingRect = QRectF(0.0, 0.0, -1.0, -1.0);
}

void CurveData::append(const QPointF &point)
{
    QMutexLocker pendingGuard(&d->pendingLock);
    d->pending.append(point);
    // tryLockForWrite never waits; a failed try leaves this point and earlier ones in pending.
    if (!d->samplesLock.tryLockForWrite())
        return;
    for (const QPointF &p : qAsConst(d->pending))
        d->moveIn(p);
    d->pending.clear();
    d->samplesLock.unlock();
}

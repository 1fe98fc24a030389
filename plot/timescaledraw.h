#pragma once
// Elapsed-time labels: the axis value (milliseconds since 1970) minus a base time, shown
// as a time of day. Differences outside one day are no time of day and stay unlabelled.
#include <qwt_scale_draw.h>

#include <QString>

class TimeScaleDraw : public QwtScaleDraw
{
public:
    explicit TimeScaleDraw(qint64 baseTime);

    QwtText label(double value) const override;

protected:
    TimeScaleDraw(qint64 baseTime, const QString &format);

private:
    qint64 m_baseTime;
    QString m_format;
};

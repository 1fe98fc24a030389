/*
 * Formats axis values as time elapsed since a base time, using a QTime format; the protected
 * two-argument constructor lets subclasses choose other formats.
 */
#include "plot/timescaledraw.h"

#include <QTime>

#include <cmath>

namespace {
constexpr qint64 msecsPerDay = 24 * 60 * 60 * 1000;
}

TimeScaleDraw::TimeScaleDraw(qint64 baseTime) : TimeScaleDraw(baseTime, QStringLiteral("hh:mm:ss"))
{
}

TimeScaleDraw::TimeScaleDraw(qint64 baseTime, const QString &format)
    : m_baseTime(baseTime), m_format(format)
{
}

QwtText TimeScaleDraw::label(double value) const
{
    // Values far outside the 64-bit range cannot be cut to milliseconds.
    if (!std::isfinite(value) || std::fabs(value) > 9.0e15)
        return QwtText();
    const qint64 elapsed = qint64(value) - m_baseTime;
    // Example: a value 3,723,000 ms after the base gives "01:02:03" with the default format; a
    // full day or more, or a negative difference, gives an empty label.
    if (elapsed < 0 || elapsed >= msecsPerDay)
        return QwtText();
    return QwtText(QTime::fromMSecsSinceStartOfDay(int(elapsed)).toString(m_format));
}

/*
 * Maps a double range, the base, onto 1,000,000 integer ticks of a QScrollBar. The handle's length
 * is the share of the base that the shown range covers, and the bar's value is the tick at that
 * range's centre. moveSlider turns a value range into range, steps and position with signals
 * blocked. sliderRange turns a tick back into a value range for the re-emitted signals that carry
 * the orientation. Orientation and mirroring together decide whether ticks run against the values.
 */
#include "plot/scrollbar.h"

#include <QStyle>
#include <QStyleOptionSlider>

#include <climits>
#include <cmath>

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent), m_mirrored(orientation == Qt::Vertical)
{
    moveSlider(0.0, 1.0);
    connect(this, &QAbstractSlider::sliderMoved, this, &ScrollBar::catchSliderMoved);
    connect(this, &QAbstractSlider::valueChanged, this, &ScrollBar::catchValueChanged);
}

// A vertical bar counts its ticks from the top, so it runs against an increasing scale
// unless it is mirrored.
bool ScrollBar::isReversed() const
{
    return orientation() == Qt::Vertical ? !m_mirrored : m_mirrored;
}

void ScrollBar::setMirrored(bool mirrored)
{
    if (mirrored == m_mirrored)
        return;
    m_mirrored = mirrored;
    // Re-lays out range and handle for the new direction from the values the current tick now maps
    // to.
    moveSlider(lowerValue(), upperValue());
}

void ScrollBar::setBase(double min, double max)
{
    if (min == m_minBase && max == m_maxBase)
        return;
    m_minBase = min;
    m_maxBase = max;
    moveSlider(lowerValue(), upperValue());
}

double ScrollBar::tickToValue(double tick) const
{
    return m_minBase + (m_maxBase - m_minBase) * tick / m_baseTicks;
}

// A base without width stands for one value: every value maps to the first tick.
int ScrollBar::valueToTick(double value) const
{
    const double width = m_maxBase - m_minBase;
    if (width == 0.0 || !std::isfinite(width))
        return 0;
    const double tick = (value - m_minBase) / width * m_baseTicks;
    // Negated comparisons send a NaN tick to INT_MIN as well, before the int conversion.
    if (!(tick > double(INT_MIN)))
        return INT_MIN;
    if (!(tick < double(INT_MAX)))
        return INT_MAX;
    return int(tick);
}

void ScrollBar::moveSlider(double min, double max)
{
    const double width = m_maxBase - m_minBase;
    double handle = m_baseTicks;
    if (width != 0.0 && std::isfinite(width))
        handle = std::floor((max - min) / width * m_baseTicks + 0.5);
    const int handleTicks = !(handle >= 0.0) ? 0 : handle > m_baseTicks ? m_baseTicks : int(handle);

    // Signals stay blocked so that setting the bar from the zoomer does not emit valueChanged and
    // move the zoomer again.
    const bool wasBlocked = blockSignals(true);
    // The value is the handle's centre, so it can move only between half a handle from each end:
    // here 100000 to 900000.
    setRange(handleTicks / 2, m_baseTicks - handleTicks / 2);
    setSingleStep(qMax(1, handleTicks / 200));
    setPageStep(handleTicks);
    // The centre value 30 maps to tick 300000, or to 700000 when the bar is reversed.
    int position = valueToTick(min + (max - min) / 2);
    if (isReversed())
        position = m_baseTicks - position;
    setSliderPosition(position);
    blockSignals(wasBlocked);
}

void ScrollBar::sliderRange(int value, double *lower, double *upper) const
{
    if (isReversed())
        value = m_baseTicks - value;
    // Inverse of moveSlider: tick 300000 with a page step of 200000 gives 20 to 40 again.
    const int half = pageStep() / 2;
    *lower = tickToValue(double(value) - half);
    *upper = tickToValue(double(value) + half);
}

double ScrollBar::lowerValue() const
{
    double lower, upper;
    sliderRange(value(), &lower, &upper);
    return lower;
}

double ScrollBar::upperValue() const
{
    double lower, upper;
    sliderRange(value(), &lower, &upper);
    return upper;
}

void ScrollBar::catchValueChanged(int value)
{
    double lower, upper;
    sliderRange(value, &lower, &upper);
    emit valueChanged(orientation(), lower, upper);
}

void ScrollBar::catchSliderMoved(int value)
{
    double lower, upper;
    sliderRange(value, &lower, &upper);
    emit sliderMoved(orientation(), lower, upper);
}

int ScrollBar::thickness() const
{
    // The style needs an option that describes this bar to return its extent, which is the bar's
    // thickness across its length.
    QStyleOptionSlider option;
    option.initFrom(this);
    option.subControls = QStyle::SC_None;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = orientation();
    option.minimum = minimum();
    option.maximum = maximum();
    option.sliderPosition = sliderPosition();
    option.sliderValue = value();
    option.singleStep = singleStep();
    option.pageStep = pageStep();
    option.upsideDown = invertedAppearance();
    if (orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, &option, this);
}

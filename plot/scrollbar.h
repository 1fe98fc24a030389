#pragma once
// Scroll bar whose integer ticks stand for a plot range (the base): the handle shows which
// part of the base the zoom rectangle covers.
#include <QScrollBar>

class ScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    ScrollBar(Qt::Orientation orientation, QWidget *parent);

    void setMirrored(bool mirrored);
    bool isMirrored() const { return m_mirrored; }
    double minBaseValue() const { return m_minBase; }
    double maxBaseValue() const { return m_maxBase; }

    double lowerValue() const;
    double upperValue() const;
    int thickness() const;

signals:
    void sliderMoved(Qt::Orientation orientation, double lower, double upper);
    void valueChanged(Qt::Orientation orientation, double lower, double upper);

public slots:
    void setBase(double min, double max);
    void moveSlider(double min, double max);

private slots:
    void catchValueChanged(int value);
    void catchSliderMoved(int value);

private:
    bool isReversed() const;
    double tickToValue(double tick) const;
    int valueToTick(double value) const;
    void sliderRange(int value, double *lower, double *upper) const;

    bool m_mirrored;
    double m_minBase = 0.0;
    double m_maxBase = 1.0;
    int m_baseTicks = 1000000;
};

#pragma once
// One scroll bar of the scrolling zoomer with its place and when it is shown.
#include <QObject>

class ScrollBar;

class ScrollData : public QObject
{
public:
    enum Position { AxisSide = 0, OppositeToAxis = 1 };

    ScrollData() = default;
    ~ScrollData() override;

    ScrollBar *scrollBar = nullptr; // created on first use; owned
    const Position position = OppositeToAxis;
    const Qt::ScrollBarPolicy policy = Qt::ScrollBarAlwaysOn;
};

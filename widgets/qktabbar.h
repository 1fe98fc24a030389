#pragma once
// A tab bar whose tabs the user renames with a left double click.
#include <QTabBar>

class QKTabBar : public QTabBar
{
    Q_OBJECT

public:
    using QTabBar::QTabBar;

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

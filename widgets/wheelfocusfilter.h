#pragma once
// The wheel changes a control that sends to the supply only while the control has keyboard
// focus (gained by a click or Tab). Over a control without focus the wheel scrolls the page
// the control sits on, as it does over the rest of the page.
#include <QObject>

class QWidget;

class WheelFocusFilter : public QObject
{
public:
    // Guards one control: strong focus (the wheel gives no focus) and the filter.
    static void guard(QWidget *control);
    // Guards every slider, dial, spin box and combo box on a page.
    static void guardControlsIn(QWidget *page);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static WheelFocusFilter &instance();
};

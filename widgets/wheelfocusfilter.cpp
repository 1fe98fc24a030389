/*
 * One shared filter on every guarded control decides what a wheel turn does. The turn goes through
 * when the control or its focused child has focus. Otherwise it is swallowed, and a copy goes to
 * the viewport of the nearest enclosing scroll area. guardControlsIn looks at a page only once, so
 * controls added later need guard().
 */
#include "widgets/wheelfocusfilter.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <qwt_abstract_slider.h>

namespace {

QAbstractScrollArea *enclosingScrollArea(QWidget *widget)
{
    // Starts from the parent, so the control never counts itself even when it is a scroll area.
    for (QWidget *w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (auto *area = qobject_cast<QAbstractScrollArea *>(w))
            return area;
    }
    return nullptr;
}

// The page scrolls as if the wheel had turned over its own background.
void scrollPage(QAbstractScrollArea *area, QWidget *control, const QWheelEvent *wheel)
{
    QWidget *viewport = area->viewport();
    const QPointF global = wheel->globalPosition();
    // Mapped through global coordinates, since the viewport need not be a direct parent of the
    // control.
    const QPointF local
        = viewport->mapFromGlobal(control->mapToGlobal(wheel->position().toPoint()));
    QWheelEvent forwarded(local, global, wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
                          wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source());
    QCoreApplication::sendEvent(viewport, &forwarded);
}

} // namespace

WheelFocusFilter &WheelFocusFilter::instance()
{
    // A function-local static, made on first use and shared by all guarded controls.
    static WheelFocusFilter filter;
    return filter;
}

void WheelFocusFilter::guard(QWidget *control)
{
    control->setFocusPolicy(Qt::StrongFocus);
    control->installEventFilter(&instance());
}

void WheelFocusFilter::guardControlsIn(QWidget *page)
{
    for (QWidget *child : page->findChildren<QWidget *>()) {
        // Scroll bars derive from QAbstractSlider but stay unguarded, so they still scroll without
        // focus.
        const bool slider
            = qobject_cast<QAbstractSlider *>(child) && !qobject_cast<QScrollBar *>(child);
        if (slider || qobject_cast<QwtAbstractSlider *>(child)
            || qobject_cast<QAbstractSpinBox *>(child) || qobject_cast<QComboBox *>(child))
            guard(child);
    }
}

bool WheelFocusFilter::eventFilter(QObject *watched, QEvent *event)
{
    auto *control = qobject_cast<QWidget *>(watched);
    if (event->type() != QEvent::Wheel || !control || control->hasFocus())
        return false;
    // A spin box's line edit may hold the focus for it.
    if (control->focusWidget() && control->isAncestorOf(control->focusWidget())
        && control->focusWidget()->hasFocus())
        return false;
    if (QAbstractScrollArea *area = enclosingScrollArea(control))
        scrollPage(area, control, static_cast<QWheelEvent *>(event));
    // Swallowed even when there is no scroll area, so an unfocused control never changes.
    return true;
}

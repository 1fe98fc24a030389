#include "mainwindow/spinboxcommitfilter.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QSpinBox>

SpinBoxCommitFilter::SpinBoxCommitFilter(QObject *parent) : QObject(parent) {}

void SpinBoxCommitFilter::watch(QAbstractSpinBox *box)
{
    box->setKeyboardTracking(false);
    box->installEventFilter(this);
}

// Setting the value it has rewrites the box's text without a signal, so the box finds
// nothing to commit when it handles the focus loss.
bool SpinBoxCommitFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        if (auto *box = qobject_cast<QSpinBox *>(watched))
            box->setValue(box->value());
        else if (auto *box = qobject_cast<QDoubleSpinBox *>(watched))
            box->setValue(box->value());
    }
    return QObject::eventFilter(watched, event);
}

#include "mainwindow/morvel/morvelspinboxguard.h"

#include <QEvent>
#include <QSignalBlocker>
#include <QSpinBox>

void MorvelSpinBoxGuard::guard(QAbstractSpinBox *spinBox)
{
    spinBox->setKeyboardTracking(false);
    spinBox->installEventFilter(this);
}

// Before the spin box sees the focus loss, its text goes back to its value.
bool MorvelSpinBoxGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        if (auto *spinBox = qobject_cast<QSpinBox *>(watched)) {
            const QSignalBlocker blocker(spinBox);
            spinBox->setValue(spinBox->value());
        }
    }
    return QObject::eventFilter(watched, event);
}

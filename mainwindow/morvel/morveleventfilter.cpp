/*
 * Records the watched line edit that last received the focus; every event still goes on to the
 * default filter unchanged.
 */
#include "mainwindow/morvel/morveleventfilter.h"

#include <QEvent>

void MorvelEventFilter::watch(QLineEdit *field)
{
    field->installEventFilter(this);
}

bool MorvelEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        lastField = qobject_cast<QLineEdit *>(watched);
    return QObject::eventFilter(watched, event);
}

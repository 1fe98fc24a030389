#pragma once
// Makes a check box read-only for the left mouse button: the device sets an LED's state,
// the user does not. Right clicks (the context menu) and keys pass on.
#include <QObject>

class ReadOnlyFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override;
};

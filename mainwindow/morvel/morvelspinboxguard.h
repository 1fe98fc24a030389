#pragma once
// Keeps a sending spin box from sending when it loses the focus: typed digits that were not
// confirmed with Return are dropped, so only Return, Enter or an arrow step sends.
#include <QObject>

class QAbstractSpinBox;

class MorvelSpinBoxGuard : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    void guard(QAbstractSpinBox *spinBox);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

#pragma once
// The Morvel tab's focus tracker: remembers the calibration field that last took the keyboard
// focus. The step pads never take the focus, so a pad click leaves the field recorded.
#include <QLineEdit>
#include <QObject>
#include <QPointer>

class MorvelEventFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    void watch(QLineEdit *field);
    QLineEdit *rowLineEdit() const { return lastField; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QLineEdit> lastField;
};

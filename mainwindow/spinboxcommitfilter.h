#pragma once
// Spin boxes whose value goes to the supply: a typed number takes effect on Return or Enter
// only, an arrow step at once; typing alone and leaving the box send nothing (the box shows
// its value again when it loses the focus).
#include <QObject>

class QAbstractSpinBox;

class SpinBoxCommitFilter : public QObject
{
    Q_OBJECT
public:
    explicit SpinBoxCommitFilter(QObject *parent = nullptr);

    void watch(QAbstractSpinBox *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

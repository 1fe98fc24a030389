#pragma once
// The modal "please wait" box shown while a connect runs on a worker. It has no close or
// cancel button and ignores Escape and the window's close: the connect step cannot be
// stopped, so the box ends only when its owner resets it after the step has finished.
#include <QProgressDialog>

class ConnectProgressDialog : public QProgressDialog
{
    Q_OBJECT

public:
    ConnectProgressDialog(const QString &label, QWidget *parent);

protected:
    void reject() override;
    void closeEvent(QCloseEvent *event) override;
};

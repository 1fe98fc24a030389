#pragma once
// The modal "please wait" box shown while a connect runs on a worker. It has no close or
// cancel button and ignores Escape: the connect step cannot be stopped, so the box ends only
// when its owner closes it after the step has finished.
#include <QProgressDialog>

class ConnectProgressDialog : public QProgressDialog
{
    Q_OBJECT

public:
    ConnectProgressDialog(const QString &label, QWidget *parent);
    // Closes the box for good (the step has finished).
    void finish();

protected:
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool finished_ = false;
};

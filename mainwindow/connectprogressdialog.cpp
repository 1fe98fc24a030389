/*
 * A modal busy box for a running connect that the user cannot close, cancel or escape from; it
 * ends only when its owner resets it.
 */
#include "mainwindow/connectprogressdialog.h"

#include <QCloseEvent>
#include <QProgressBar>

ConnectProgressDialog::ConnectProgressDialog(const QString &label, QWidget *parent)
    : QProgressDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    auto *bar = new QProgressBar(this);
    bar->setTextVisible(false);
    setBar(bar);
    setCancelButton(nullptr);
    setLabelText(label);
    // No steps to count: a busy bar.
    setRange(0, 0);
    // Shown at once, not after QProgressDialog's default delay.
    setMinimumDuration(0);
    setWindowModality(Qt::ApplicationModal);
}

void ConnectProgressDialog::reject() {}

void ConnectProgressDialog::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

#pragma once
// The monitor dialog: up to 12 rows, each an on/off box, a query command and the answer the
// module gave to it. The main window sends the rows' queries in turn on its request timer
// and hands every received line to setReceivedData while the dialog is visible.
#include "ui_ccalmanmonitordlg.h"

#include <QDialog>
#include <QPointer>
#include <array>

class QTimer;

class CCalManMonitorDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int RowCount = 12;

    explicit CCalManMonitorDlg(QWidget *parent = nullptr);

    // Shows the line in every switched-on row whose key it begins with.
    void setReceivedData(const QByteArray &line);
    // The timer that paces the queries; stopped when the dialog closes.
    void setRequestTimer(QTimer *timer) { requestTimer = timer; }

    std::array<QCheckBox *, RowCount> checkBoxes{};
    std::array<QLineEdit *, RowCount> commandEdits{};
    std::array<QLineEdit *, RowCount> answerEdits{};

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void SetRegisterEnabled(bool on);

private:
    Ui::CCalManMonitorDlg ui;
    QPointer<QTimer> requestTimer;
};

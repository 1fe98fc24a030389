/*
 * Builds the monitor dialog's twelve rows from designer widgets into three parallel arrays. Row
 * n's check box, query edit and answer edit share index n. Ticking a box enables that row's edits,
 * a received line fills the answers of matching ticked rows, and closing the dialog stops the
 * request timer.
 */
#include "mainwindow/calibration/ccalmanmonitordlg.h"

#include "calibration/monitorrowmatch.h"
#include "ui_ccalmanmonitordlg.h"

#include <QCloseEvent>
#include <QTimer>

CCalManMonitorDlg::CCalManMonitorDlg(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CCalManMonitorDlg>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::WindowStaysOnTopHint);
    // The three lists must stay in the same row order, because SetRegisterEnabled and
    // setReceivedData pair their entries by index alone.
    checkBoxes = {ui->m0checkBox, ui->m1checkBox, ui->m2checkBox,  ui->m3checkBox,
                  ui->m4checkBox, ui->m5checkBox, ui->m6checkBox,  ui->m7checkBox,
                  ui->m8checkBox, ui->m9checkBox, ui->m10checkBox, ui->m11checkBox};
    commandEdits = {ui->m0_Edit, ui->m1_Edit, ui->m2_Edit, ui->m3_Edit, ui->m4_Edit,  ui->m5_Edit,
                    ui->m6_Edit, ui->m7_Edit, ui->m8_Edit, ui->m9_Edit, ui->m10_Edit, ui->m11_Edit};
    answerEdits
        = {ui->m0_ContextEdit, ui->m1_ContextEdit, ui->m2_ContextEdit,  ui->m3_ContextEdit,
           ui->m4_ContextEdit, ui->m5_ContextEdit, ui->m6_ContextEdit,  ui->m7_ContextEdit,
           ui->m8_ContextEdit, ui->m9_ContextEdit, ui->m10_ContextEdit, ui->m11_ContextEdit};
    for (QCheckBox *box : checkBoxes)
        connect(box, &QCheckBox::toggled, this, &CCalManMonitorDlg::SetRegisterEnabled);
}

CCalManMonitorDlg::~CCalManMonitorDlg() = default;

void CCalManMonitorDlg::SetRegisterEnabled(bool on)
{
    for (int row = 0; row < RowCount; ++row) {
        // One slot serves all twelve boxes, so sender() picks out which row to switch.
        if (sender() == checkBoxes[row]) {
            commandEdits[row]->setEnabled(on);
            answerEdits[row]->setEnabled(on);
        }
    }
}

void CCalManMonitorDlg::setReceivedData(const QByteArray &line)
{
    // The shown text is computed once, since every matching row gets the same text.
    const QString shown = MonitorRowMatch::shownLine(line);
    for (int row = 0; row < RowCount; ++row) {
        const QString command = commandEdits[row]->text();
        if (command.isEmpty() || !checkBoxes[row]->isChecked())
            continue;
        if (MonitorRowMatch::matches(command, line))
            answerEdits[row]->setText(shown);
    }
}

void CCalManMonitorDlg::closeEvent(QCloseEvent *event)
{
    // A QPointer reads as null before setRequestTimer is called or after the timer is deleted, so
    // this check covers both cases.
    if (requestTimer)
        requestTimer->stop();
    event->accept();
}

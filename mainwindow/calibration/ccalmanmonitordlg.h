#pragma once
// The monitor dialog: up to 12 rows, each an on/off box, a query command and the answer the
// module gave to it. The main window sends the rows' queries in turn on its request timer
// and hands every received line to setReceivedData while the dialog is visible.
#include <QDialog>
#include <QPointer>
#include <array>
#include <memory>

class QCheckBox;
class QLineEdit;
class QTimer;
namespace Ui {
class CCalManMonitorDlg;
}

class CCalManMonitorDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int RowCount = 12;

    explicit CCalManMonitorDlg(QWidget *parent = nullptr);
    ~CCalManMonitorDlg() override;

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
    std::unique_ptr<Ui::CCalManMonitorDlg> ui;
    QPointer<QTimer> requestTimer;
};

#pragma once
// Edits a number format: fixed or exponential notation and the digits after the point.
// The caller presets it with setValues, runs it and reads the format after OK.
#include <QDialog>
#include <memory>

namespace Ui {
class ConfLCDNumberMeniDlg;
}

class ConfLCDNumberMeniDlg : public QDialog
{
    Q_OBJECT

public:
    explicit ConfLCDNumberMeniDlg(QWidget *parent = nullptr);
    ~ConfLCDNumberMeniDlg() override;

    // Fills the controls only; the stored format changes on OK.
    void setValues(bool fixedNotation, int decimals);
    bool fixedNotation() const;
    int decimals() const;

public slots:
    void accept() override;
    void reject() override;

private:
    std::unique_ptr<Ui::ConfLCDNumberMeniDlg> ui;
    bool m_fixedNotation = true;
    int m_decimals = 2;
};

#pragma once
#include <QWidget>
#include <memory>

namespace Ui {
class ZolCalibrateRegisterWidget;
}

// Trims one calibration register in fixed steps. Each step reports the new value; showing a
// value the device reported (setValue) reports nothing, so an answer is never sent back.
class ZolCalibrateRegister : public QWidget
{
    Q_OBJECT
public:
    explicit ZolCalibrateRegister(QWidget *parent = nullptr);
    ~ZolCalibrateRegister() override;

public slots:
    void setValue(double value);

signals:
    void setCalibrationRegisterValue(int value);

private slots:
    void CaliPlus10000();
    void CaliPlus1000();
    void CaliPlus100();
    void CaliPlus10();
    void CaliPlus1();
    void CaliMinus10000();
    void CaliMinus1000();
    void CaliMinus100();
    void CaliMinus10();
    void CaliMinus1();

private:
    void step(double amount);

    std::unique_ptr<Ui::ZolCalibrateRegisterWidget> ui;
    double value = 0.0;
};

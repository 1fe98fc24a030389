#include "widgets/zolcalibrateregister.h"

#include "ui_zolcalibrateregister.h"

#include <cmath>
#include <limits>

ZolCalibrateRegister::ZolCalibrateRegister(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::ZolCalibrateRegisterWidget>())
{
    ui->setupUi(this);
    connect(ui->plus10000_Button, &QPushButton::clicked, this,
            &ZolCalibrateRegister::CaliPlus10000);
    connect(ui->plus1000_Button, &QPushButton::clicked, this, &ZolCalibrateRegister::CaliPlus1000);
    connect(ui->plus100_Button, &QPushButton::clicked, this, &ZolCalibrateRegister::CaliPlus100);
    connect(ui->plus10_Button, &QPushButton::clicked, this, &ZolCalibrateRegister::CaliPlus10);
    connect(ui->plus1_Button, &QPushButton::clicked, this, &ZolCalibrateRegister::CaliPlus1);
    connect(ui->minus10000_Button, &QPushButton::clicked, this,
            &ZolCalibrateRegister::CaliMinus10000);
    connect(ui->minus1000_Button, &QPushButton::clicked, this,
            &ZolCalibrateRegister::CaliMinus1000);
    connect(ui->minus100_Button, &QPushButton::clicked, this, &ZolCalibrateRegister::CaliMinus100);
    connect(ui->minus10_Button, &QPushButton::clicked, this, &ZolCalibrateRegister::CaliMinus10);
    connect(ui->minus1_Button, &QPushButton::clicked, this, &ZolCalibrateRegister::CaliMinus1);
}

ZolCalibrateRegister::~ZolCalibrateRegister() = default;

// The colour rule replaces the form's whole style sheet on purpose: from then on the edit shows
// only the sign colour.
void ZolCalibrateRegister::setValue(double newValue)
{
    value = newValue;
    ui->setCalRegEdit->setStyleSheet(value >= 0 ? "QLineEdit#setCalRegEdit  { color: blue }"
                                                : "QLineEdit#setCalRegEdit  { color: red }");
    ui->setCalRegEdit->setText(QString::number(value, 'g', 6));
}

void ZolCalibrateRegister::CaliPlus10000()
{
    step(10000);
}

void ZolCalibrateRegister::CaliPlus1000()
{
    step(1000);
}

void ZolCalibrateRegister::CaliPlus100()
{
    step(100);
}

void ZolCalibrateRegister::CaliPlus10()
{
    step(10);
}

void ZolCalibrateRegister::CaliPlus1()
{
    step(1);
}

void ZolCalibrateRegister::CaliMinus10000()
{
    step(-10000);
}

void ZolCalibrateRegister::CaliMinus1000()
{
    step(-1000);
}

void ZolCalibrateRegister::CaliMinus100()
{
    step(-100);
}

void ZolCalibrateRegister::CaliMinus10()
{
    step(-10);
}

void ZolCalibrateRegister::CaliMinus1()
{
    step(-1);
}

// The register takes a whole number, truncated toward zero. A value no int can hold (a wild
// device answer, NaN) is shown but not sent: its conversion would send an arbitrary number.
void ZolCalibrateRegister::step(double amount)
{
    setValue(value + amount);
    const double truncated = std::trunc(value);
    if (truncated >= std::numeric_limits<int>::min()
        && truncated <= std::numeric_limits<int>::max())
        emit setCalibrationRegisterValue(static_cast<int>(truncated));
}

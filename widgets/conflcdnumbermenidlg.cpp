/*
 * A dialog that edits a number format. It keeps the last accepted notation and decimal count in
 * members that OK updates and Cancel writes back into the controls.
 */
#include "widgets/conflcdnumbermenidlg.h"

#include "ui_conflcdnumbermenidlg.h"

ConfLCDNumberMeniDlg::ConfLCDNumberMeniDlg(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::ConfLCDNumberMeniDlg>())
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &ConfLCDNumberMeniDlg::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &ConfLCDNumberMeniDlg::reject);
}

ConfLCDNumberMeniDlg::~ConfLCDNumberMeniDlg() = default;

void ConfLCDNumberMeniDlg::setValues(bool fixedNotation, int decimals)
{
    // The check box means exponential notation, so it shows the inverse of fixedNotation.
    ui->monFloatExpCheckBox->setChecked(!fixedNotation);
    ui->posAfterDecPointSpinBox->setValue(decimals);
}

bool ConfLCDNumberMeniDlg::fixedNotation() const
{
    return m_fixedNotation;
}

int ConfLCDNumberMeniDlg::decimals() const
{
    return m_decimals;
}

void ConfLCDNumberMeniDlg::accept()
{
    m_fixedNotation = !ui->monFloatExpCheckBox->isChecked();
    m_decimals = ui->posAfterDecPointSpinBox->value();
    QDialog::accept();
}

void ConfLCDNumberMeniDlg::reject()
{
    // Before any OK, this resets the controls to fixed notation with 2 decimals.
    setValues(m_fixedNotation, m_decimals);
    QDialog::reject();
}

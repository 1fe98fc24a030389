/*
 * A modal dialog that edits an LED check box's caption, its command and the colour indices for its
 * checked and unchecked states. setCheckBoxData fills the controls, OK copies them into the public
 * fields, and Cancel puts the controls back to the last accepted values. While the caption check
 * box is clear, the event filter keeps the caption equal to the command.
 */
#include "widgets/confcheckboxmenudlg.h"

#include "ui_confcheckboxmenudlg.h"

#include <QEvent>

ConfCheckBoxMenuDlg::ConfCheckBoxMenuDlg(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::ConfCheckBoxMenuDlg>())
{
    ui->setupUi(this);
    setModal(true);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &ConfCheckBoxMenuDlg::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &ConfCheckBoxMenuDlg::reject);
    ui->kbuttonCmdEdit->installEventFilter(this);
}

ConfCheckBoxMenuDlg::~ConfCheckBoxMenuDlg() = default;

void ConfCheckBoxMenuDlg::setCheckBoxData(const QString &caption, const QString &boxCommand,
                                          int checkedColor, int uncheckedColor)
{
    ui->kbuttonNameEdit->setText(caption);
    ui->kbuttonCmdEdit->setText(boxCommand);
    // The colours are combo-box positions, and accept stores them as they are into the ledColor
    // fields.
    ui->kCheckedColorComboBox->setCurrentIndex(checkedColor);
    ui->kUncheckedColorComboBox->setCurrentIndex(uncheckedColor);
}

// An LED without a command shows nothing: no caption and gray in both states.
void ConfCheckBoxMenuDlg::accept()
{
    command = ui->kbuttonCmdEdit->text();
    // With the box clear, the command "led1" also becomes the name "led1".
    name = ui->CmdNotNameCheckBox->isChecked() ? ui->kbuttonNameEdit->text() : command;
    colorChecked = ui->kCheckedColorComboBox->currentIndex();
    colorUnchecked = ui->kUncheckedColorComboBox->currentIndex();
    // An empty command overrides whatever was picked: colours chosen as 3 and 5 are stored as 0
    // and 0, and the caption is cleared.
    if (command.isEmpty()) {
        colorChecked = 0;
        colorUnchecked = 0;
        name.clear();
    }
    QDialog::accept();
}

void ConfCheckBoxMenuDlg::reject()
{
    // These are the values from the last OK, or empty text and index 0 before any OK.
    ui->kbuttonCmdEdit->setText(command);
    ui->kbuttonNameEdit->setText(name);
    ui->kCheckedColorComboBox->setCurrentIndex(colorChecked);
    ui->kUncheckedColorComboBox->setCurrentIndex(colorUnchecked);
    QDialog::reject();
}

// While the caption is tied to the command, every key typed into the command edit is
// mirrored into the name edit.
bool ConfCheckBoxMenuDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->kbuttonCmdEdit && event->type() == QEvent::KeyRelease) {
        if (!ui->CmdNotNameCheckBox->isChecked())
            ui->kbuttonNameEdit->setText(ui->kbuttonCmdEdit->text());
        // Only the release is swallowed; typing happens on the key press, which still reaches the
        // edit.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

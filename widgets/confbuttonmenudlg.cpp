/*
 * A modal dialog that edits a button's caption and command. OK copies the edits into the public
 * name and command fields, and Cancel puts the edits back from those fields. While the caption
 * check box is clear, an event filter keeps the caption equal to the command.
 */
#include "widgets/confbuttonmenudlg.h"

#include "ui_confbuttonmenudlg.h"

#include <QEvent>

ConfButtonMenuDlg::ConfButtonMenuDlg(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::ConfButtonMenuDlg>())
{
    ui->setupUi(this);
    setModal(true);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &ConfButtonMenuDlg::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &ConfButtonMenuDlg::reject);
    ui->kbuttonCmdEdit->installEventFilter(this);
}

ConfButtonMenuDlg::~ConfButtonMenuDlg() = default;

void ConfButtonMenuDlg::setButtonData(const QString &caption, const QString &buttonCommand)
{
    ui->kbuttonNameEdit->setText(caption);
    ui->kbuttonCmdEdit->setText(buttonCommand);
}

void ConfButtonMenuDlg::accept()
{
    command = ui->kbuttonCmdEdit->text();
    // With the box clear the caption is the command itself: the command "ls -l" also gives the
    // name "ls -l".
    name = ui->CmdNotNameCheckBox->isChecked() ? ui->kbuttonNameEdit->text() : command;
    QDialog::accept();
}

void ConfButtonMenuDlg::reject()
{
    // These are the values from the last OK, or empty strings before any OK, so the next run of
    // this dialog starts from them.
    ui->kbuttonCmdEdit->setText(command);
    ui->kbuttonNameEdit->setText(name);
    QDialog::reject();
}

// While the caption is tied to the command, every key typed into the command edit is
// mirrored into the name edit.
bool ConfButtonMenuDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->kbuttonCmdEdit && event->type() == QEvent::KeyRelease) {
        if (!ui->CmdNotNameCheckBox->isChecked())
            ui->kbuttonNameEdit->setText(ui->kbuttonCmdEdit->text());
        // Returning true only swallows the key release; the key press that typed the character has
        // already reached the edit.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

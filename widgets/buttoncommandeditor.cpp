/*
 * Gives a button a context-menu entry that opens a settings dialog for the button's caption and
 * for a command string held outside the editor. The button's context-menu position goes to
 * showContextMenu, and the entry runs editCommand, which writes the dialog's result into that
 * string, the caption and the tooltip.
 */
#include "widgets/buttoncommandeditor.h"

#include "widgets/confbuttonmenudlg.h"
#include "widgets/modalrunner.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>

ButtonCommandEditor::ButtonCommandEditor(QAbstractButton *button, QString *command,
                                         const QString &entryText)
    : button_(button),
      command_(command),
      entry_(new QAction(entryText, button))
{
    // CustomContextMenu makes Qt emit customContextMenuRequested instead of showing a default
    // menu.
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(entry_, &QAction::triggered, button, [this] { editCommand(); });
}

ButtonCommandEditor::~ButtonCommandEditor() = default;

void ButtonCommandEditor::showContextMenu(const QPoint &pos)
{
    QMenu menu(QAbstractButton::tr("Context menu"), button_);
    menu.addAction(entry_);
    ModalRunner::exec(menu, button_->mapToGlobal(pos));
}

void ButtonCommandEditor::editCommand()
{
    if (!dialog_)
        dialog_ = std::make_unique<ConfButtonMenuDlg>();
    // The edits are refilled from the button on every run, so changes made elsewhere show up.
    dialog_->setButtonData(button_->text(), *command_);
    if (ModalRunner::exec(*dialog_) != QDialog::Accepted)
        return;
    *command_ = dialog_->command;
    button_->setText(dialog_->name);
    button_->setToolTip(*command_);
}

/*
 * Hands context-menu and command editing to an editor that gets this button, the address of its
 * command member and the entry label.
 */
#include "widgets/qkradiobutton.h"

#include "widgets/buttoncommandeditor.h"

QKRadioButton::QKRadioButton(QWidget *parent)
    : QRadioButton(parent),
      m_editor(std::make_unique<ButtonCommandEditor>(this, &command, tr("Commando to send...")))
{
    connect(this, &QWidget::customContextMenuRequested, this, &QKRadioButton::showContextMenu);
}

QKRadioButton::~QKRadioButton() = default;

void QKRadioButton::showContextMenu(const QPoint &pos)
{
    m_editor->showContextMenu(pos);
}

void QKRadioButton::setCmdForButton()
{
    m_editor->editCommand();
}

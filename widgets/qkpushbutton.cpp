/*
 * Hands all context-menu and command editing to an editor that gets this button, the address of
 * its command member and the label of the menu entry.
 */
#include "widgets/qkpushbutton.h"

#include "widgets/buttoncommandeditor.h"

QKPushButton::QKPushButton(QWidget *parent)
    : QPushButton(parent),
      m_editor(std::make_unique<ButtonCommandEditor>(this, &command, QStringLiteral("Lege das Kommando fest...")))
{
    connect(this, &QWidget::customContextMenuRequested, this, &QKPushButton::showContextMenu);
}

QKPushButton::~QKPushButton() = default;

void QKPushButton::showContextMenu(const QPoint &pos)
{
    m_editor->showContextMenu(pos);
}

void QKPushButton::setCmdForButton()
{
    m_editor->editCommand();
}

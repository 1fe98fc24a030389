#include "widgets/qkradiobutton.h"

#include "widgets/confbuttonmenudlg.h"
#include "widgets/modalrunner.h"

#include <QAction>
#include <QMenu>

QKRadioButton::QKRadioButton(QWidget *parent)
    : QRadioButton(parent),
      m_commandEntry(new QAction(tr("Commando to send..."), this)),
      m_dialog(std::make_unique<ConfButtonMenuDlg>())
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &QKRadioButton::showContextMenu);
    connect(m_commandEntry, &QAction::triggered, this, &QKRadioButton::setCmdForButton);
}

QKRadioButton::~QKRadioButton() = default;

void QKRadioButton::showContextMenu(const QPoint &pos)
{
    QMenu menu(tr("Context menu"), this);
    menu.addAction(m_commandEntry);
    ModalRunner::exec(menu, mapToGlobal(pos));
}

void QKRadioButton::setCmdForButton()
{
    m_dialog->setButtonData(text(), command);
    if (ModalRunner::exec(*m_dialog) != QDialog::Accepted)
        return;
    command = m_dialog->command;
    setText(m_dialog->name);
    setToolTip(command);
}

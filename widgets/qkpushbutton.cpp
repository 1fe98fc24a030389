#include "widgets/qkpushbutton.h"

#include "widgets/confbuttonmenudlg.h"
#include "widgets/modalrunner.h"

#include <QAction>
#include <QMenu>

QKPushButton::QKPushButton(QWidget *parent)
    : QPushButton(parent),
      m_commandEntry(new QAction(QStringLiteral("Lege das Kommando fest..."), this)),
      m_dialog(std::make_unique<ConfButtonMenuDlg>())
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &QKPushButton::showContextMenu);
    connect(m_commandEntry, &QAction::triggered, this, &QKPushButton::setCmdForButton);
}

QKPushButton::~QKPushButton() = default;

void QKPushButton::showContextMenu(const QPoint &pos)
{
    QMenu menu(tr("Context menu"), this);
    menu.addAction(m_commandEntry);
    ModalRunner::exec(menu, mapToGlobal(pos));
}

void QKPushButton::setCmdForButton()
{
    m_dialog->setButtonData(text(), command);
    if (ModalRunner::exec(*m_dialog) != QDialog::Accepted)
        return;
    command = m_dialog->command;
    setText(m_dialog->name);
    setToolTip(command);
}

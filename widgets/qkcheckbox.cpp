/*
 * Routes the LED's right click to a menu holding one entry. That entry opens the settings dialog,
 * filled with the current caption, command and colours. Only an accepted dialog writes its values
 * back, sets the tool tip to the command and restyles the LED.
 */
#include "widgets/qkcheckbox.h"

#include "widgets/confcheckboxmenudlg.h"
#include "widgets/modalrunner.h"

#include <QAction>
#include <QMenu>

QKCheckBox::QKCheckBox(QWidget *parent)
    : QCheckBox(parent),
      m_commandEntry(new QAction(tr("Commando to send..."), this))
{
    // The box installs the filter on itself; the filter is a member, so it lives exactly as long
    // as the box.
    installEventFilter(&m_readOnly);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &QKCheckBox::showContextMenu);
    connect(m_commandEntry, &QAction::triggered, this, &QKCheckBox::setCmdForButton);
}

QKCheckBox::~QKCheckBox() = default;

void QKCheckBox::applyLedStyleSheet()
{
    setStyleSheet(ledStyleSheet(colorChecked, colorUnchecked));
}

void QKCheckBox::showContextMenu(const QPoint &pos)
{
    QMenu menu(tr("Context menu"), this);
    menu.addAction(m_commandEntry);
    ModalRunner::exec(menu, mapToGlobal(pos));
}

void QKCheckBox::setCmdForButton()
{
    if (!m_dialog)
        m_dialog = std::make_unique<ConfCheckBoxMenuDlg>();
    m_dialog->setCheckBoxData(text(), command, colorChecked, colorUnchecked);
    // A rejected dialog changes nothing.
    if (ModalRunner::exec(*m_dialog) != QDialog::Accepted)
        return;
    command = m_dialog->command;
    colorChecked = m_dialog->colorChecked;
    colorUnchecked = m_dialog->colorUnchecked;
    setText(m_dialog->name);
    setToolTip(command);
    applyLedStyleSheet();
}

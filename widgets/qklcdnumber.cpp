/*
 * Gives the LCD a right-click menu with one Settings entry. That entry loads the current format
 * into the dialog and runs it modally; on acceptance it takes the new notation and digit count.
 */
#include "widgets/qklcdnumber.h"

#include "widgets/conflcdnumbermenidlg.h"
#include "widgets/modalrunner.h"

#include <QAction>
#include <QMenu>

QKLcdNumber::QKLcdNumber(QWidget *parent)
    : QLCDNumber(parent),
      m_settingsEntry(new QAction(tr("Settings"), this)),
      m_dialog(std::make_unique<ConfLCDNumberMeniDlg>())
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &QKLcdNumber::showContextMenu);
    connect(m_settingsEntry, &QAction::triggered, this, &QKLcdNumber::setCmdForButton);
}

QKLcdNumber::~QKLcdNumber() = default;

void QKLcdNumber::showContextMenu(const QPoint &pos)
{
    QMenu menu(tr("Context menu"), this);
    menu.addAction(m_settingsEntry);
    ModalRunner::exec(menu, mapToGlobal(pos));
}

// A new format shows at once: the value on display is written again in it.
void QKLcdNumber::setCmdForButton()
{
    m_dialog->setValues(fixedNotation, decimals);
    if (ModalRunner::exec(*m_dialog) != QDialog::Accepted)
        return;
    fixedNotation = m_dialog->fixedNotation();
    decimals = m_dialog->decimals();
    // The current value() is written again: 3.14159 with fixed notation and 2 decimals shows
    // "3.14", with 'E' it shows "3.14E+00".
    display(QString::number(value(), fixedNotation ? 'f' : 'E', decimals));
}

/*
 * Base row that creates the title edit, the command edit and an image-styled switch inside a
 * margin-free grid, but places none of them; derived rows do. Toggling the switch enables or
 * disables both edits through activate(). The context menu offers one checkable entry that sets
 * the switch.
 */
#include "widgets/zolcommandboxrow.h"

#include "widgets/modalrunner.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>

ZolCommandBoxRow::ZolCommandBoxRow(QWidget *parent)
    : QWidget(parent),
      gridLayout(new QGridLayout(this)),
      titleEdit(new QLineEdit(this)),
      commandEdit(new QLineEdit(this)),
      onOffSwitch(new QCheckBox(this))
{
    gridLayout->setContentsMargins(0, 0, 0, 0);
    titleEdit->setFixedSize(100, 30);
    titleEdit->setPlaceholderText(tr("Title"));
    // Both edits start disabled to match the unchecked switch, because toggled is not emitted for
    // the initial state.
    titleEdit->setEnabled(false);
    commandEdit->setFixedSize(100, 30);
    commandEdit->setPlaceholderText(tr("Command"));
    commandEdit->setEnabled(false);
    onOffSwitch->setFixedSize(100, 30);
    // The indicator images replace the default check box; the width fits the 44-pixel image after
    // its 28-pixel padding.
    onOffSwitch->setStyleSheet(QStringLiteral(
        "QCheckBox::indicator  {\n    width: 44px;\n    height: 24px;\n    padding-left: 28px;\n}\n"
        "QCheckBox::indicator:unchecked  {\n    image: url(:/images/images/icon_Offon.png);\n}\n"
        "QCheckBox::indicator:checked  {\n    image: url(:/images/images/icon_Onoff.png);\n}\n"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(onOffSwitch, &QCheckBox::toggled, this, &ZolCommandBoxRow::activate);
    connect(this, &QWidget::customContextMenuRequested, this, &ZolCommandBoxRow::showContextMenu);
}

QString ZolCommandBoxRow::getTitleText() const
{
    return titleEdit->text();
}

QString ZolCommandBoxRow::getCommandText() const
{
    return commandEdit->text();
}

bool ZolCommandBoxRow::isActive() const
{
    return onOffSwitch->isChecked();
}

int ZolCommandBoxRow::getGridColumnCount() const
{
    // Counts only the columns the grid uses, so a derived row filling columns 0 to 4 reports 5.
    return gridLayout->columnCount();
}

void ZolCommandBoxRow::setTitleText(QString title)
{
    titleEdit->setText(title);
}

void ZolCommandBoxRow::setCommandText(QString command)
{
    commandEdit->setText(command);
}

void ZolCommandBoxRow::setActive(bool active)
{
    onOffSwitch->setChecked(active);
}

void ZolCommandBoxRow::activate(bool active)
{
    // Virtual, so a derived row's override can also switch its own widgets.
    titleEdit->setEnabled(active);
    commandEdit->setEnabled(active);
}

void ZolCommandBoxRow::showContextMenu(QPoint pos)
{
    QMenu menu(tr("Context menu"), this);
    addActivateEntry(menu);
    ModalRunner::exec(menu, mapToGlobal(pos));
}

// The entry goes through the switch, so the row's fields follow by activate().
void ZolCommandBoxRow::addActivateEntry(QMenu &menu)
{
    QAction *entry = menu.addAction(QStringLiteral("Activate"));
    entry->setCheckable(true);
    // For an active row the entry reads Deactivate and starts checked, so triggering it passes
    // false to setActive; an inactive row gets Activate, unchecked, which passes true.
    if (isActive()) {
        entry->setText(QStringLiteral("Deactivate"));
        entry->setChecked(true);
    }
    connect(entry, &QAction::triggered, this, &ZolCommandBoxRow::setActive);
    menu.addSeparator();
}

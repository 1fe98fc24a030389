/*
 * A floating tool window that stacks the list-name edit, a column of command rows and three
 * control buttons. The caller sets buttonCount and then calls buildEmptyButtons or
 * buildButtonsFromList once. Each of these puts the name edit, the rows and then the control
 * buttons into the same layout. The window re-emits each row's send and stop signals as its own.
 * Save collects every row's macro and name into entries and emits them with the list name. The
 * window's geometry is kept in the native settings under a key made from the list name.
 */
#include "widgets/customcommandbuttonwindow.h"

#include "widgets/customcommandbutton.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The older native settings store keeps the windows' places between runs.
const char organisation[] = "Zol Plenavi GmbH";
// The store is opened from these two names on every save and restore.
const char application[] = "Zol_Terminal";

} // namespace

CustomCommandButtonWindow::CustomCommandButtonWindow(const QString &listName,
                                                     const QStringList &savedEntries,
                                                     QWidget *parent)
    : QWidget(nullptr),
      saveButton(new QPushButton(tr("Save"), this)),
      toggleConfigButton(new QPushButton(tr("Toggle Config"), this)),
      toggleStopButton(new QPushButton(tr("Toggle Stop"), this)),
      listNameEdit(new QLineEdit(listName, this)),
      entries(savedEntries),
      layout(new QVBoxLayout(this))
{
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // SetFixedSize pins the window to the layout's size hint, so it follows the number of rows and
    // cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setParent(parent);
    resize(220, 220);
    // setParent drops the window type, so these flags come after it and keep the widget a separate
    // tool window with only a close button.
    setWindowFlags(Qt::Tool | Qt::WindowCloseButtonHint);
    setMinimumSize(50, 50);
    // Closing deletes the window and with it the rows, which the layout made its children.
    setAttribute(Qt::WA_DeleteOnClose);
    connect(toggleConfigButton, &QPushButton::clicked, this,
            &CustomCommandButtonWindow::toggleWidgetConfigurationMode);
    connect(toggleStopButton, &QPushButton::clicked, this,
            &CustomCommandButtonWindow::toggleShowStopButton);
    connect(saveButton, &QPushButton::clicked, this,
            &CustomCommandButtonWindow::saveConfigurationButtonPressed);
}

void CustomCommandButtonWindow::buildEmptyButtons()
{
    beginLayout();
    for (int i = 0; i < buttonCount; ++i)
        addRow();
    endLayout();
}

// The row count comes from the caller; a count beyond the entries gives unnamed empty rows
// rather than reading past the list.
void CustomCommandButtonWindow::buildButtonsFromList()
{
    beginLayout();
    for (int i = 0; i < buttonCount; ++i) {
        CustomCommandButton *row = addRow();
        row->configMacroButton->hide();
        // Pairs are name then macro: row 2 reads its name from entries[4] and its macro from
        // entries[5].
        const QString name = entries.value(2 * i);
        row->macroNameEdit->setText(name);
        row->sendMacroButton->setText(name);
        row->macroEdit->setPlainText(entries.value(2 * i + 1));
    }
    endLayout();
}

CustomCommandButton *CustomCommandButtonWindow::addRow()
{
    // Created without a parent; addWidget makes the window its parent.
    auto *row = new CustomCommandButton(nullptr);
    buttons.append(row);
    layout->addWidget(row);
    // New rows show Send and Config only; the editors appear on the row's own Config toggle.
    row->macroEdit->hide();
    row->macroNameEdit->hide();
    row->stopMacroButton->hide();
    connect(row, &CustomCommandButton::ccBtransmitMacroToList, this,
            &CustomCommandButtonWindow::forwardMacroToInterface);
    connect(row, &CustomCommandButton::ccBstopTransmitMacro, this,
            &CustomCommandButtonWindow::forwardStopCommandToInterface);
    return row;
}

void CustomCommandButtonWindow::beginLayout()
{
    layout->addWidget(listNameEdit);
    layout->addSpacing(10);
}

void CustomCommandButtonWindow::endLayout()
{
    layout->addSpacing(10);
    layout->addWidget(toggleConfigButton);
    layout->addWidget(toggleStopButton);
    layout->addWidget(saveButton);
}

void CustomCommandButtonWindow::saveConfigurationButtonPressed()
{
    // The list is rebuilt from the rows as they stand, one pair per row in row order.
    entries.clear();
    adjustSize();
    for (const CustomCommandButton *row : qAsConst(buttons))
        entries << row->macroEdit->toPlainText() << row->macroNameEdit->text();
    emit saveConfigurationList(listNameEdit->text(), entries);
}

void CustomCommandButtonWindow::forwardMacroToInterface(const QString &msg)
{
    emit ccBtransmitMacroToInterface(msg);
}

void CustomCommandButtonWindow::forwardStopCommandToInterface()
{
    emit ccBtransmitStopCommandToInterface();
}

void CustomCommandButtonWindow::toggleWidgetConfigurationMode()
{
    // With no rows there is nothing to toggle, and first() needs a row.
    if (buttons.isEmpty())
        return;
    // The first row decides the direction: if its button is hidden, all are shown, otherwise all
    // are hidden. Rows that got out of step line up again.
    const bool show = buttons.first()->configMacroButton->isHidden();
    for (CustomCommandButton *row : qAsConst(buttons))
        row->configMacroButton->setVisible(show);
}

void CustomCommandButtonWindow::toggleShowStopButton()
{
    if (buttons.isEmpty())
        return;
    const bool show = buttons.first()->stopMacroButton->isHidden();
    for (CustomCommandButton *row : qAsConst(buttons))
        row->stopMacroButton->setVisible(show);
}

void CustomCommandButtonWindow::closeCCBWCWidgetsOnClose()
{
    QSettings store{QLatin1String(organisation), QLatin1String(application)};
    // The geometry is saved before close(), since WA_DeleteOnClose deletes the window once it is
    // closed.
    store.setValue(geometryKey(), saveGeometry());
    close();
}

void CustomCommandButtonWindow::restoreGeometrySettings()
{
    const QSettings store{QLatin1String(organisation), QLatin1String(application)};
    const QVariant stored = store.value(geometryKey());
    // A list that was never saved keeps its current size and place.
    if (stored.isValid())
        restoreGeometry(stored.toByteArray());
}

QString CustomCommandButtonWindow::geometryKey() const
{
    // The key comes from the name now in the edit: the list "Setup" uses "ccbwTestGeometrySetup",
    // and renaming the list moves its geometry to a new key.
    return QStringLiteral("ccbwTestGeometry") + listNameEdit->text();
}

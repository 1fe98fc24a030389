/*
 * A row widget that holds a macro text edit, a name edit and Send, Stop and Config buttons. Config
 * shows or hides the two editors and, on hiding them, renames Send from the name edit. Send emits
 * the macro as plain text and Stop emits a stop request; the owning window forwards both.
 */
#include "widgets/customcommandbutton.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

CustomCommandButton::CustomCommandButton(QWidget *parent)
    : QWidget(parent),
      sendMacroButton(new QPushButton(tr("Send"), this)),
      stopMacroButton(new QPushButton(tr("Stop"), this)),
      configMacroButton(new QPushButton(tr("Config"), this)),
      macroEdit(new QTextEdit(this)),
      macroNameEdit(new QLineEdit(this))
{
    // Closing the row deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    // Stop and Config keep a fixed 75-pixel width, so Send takes the rest of the row.
    stopMacroButton->setFixedWidth(75);
    configMacroButton->setFixedWidth(75);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(0);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addWidget(sendMacroButton);
    buttonRow->addWidget(stopMacroButton);
    buttonRow->addWidget(configMacroButton);

    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(macroEdit);
    column->addWidget(macroNameEdit);
    column->addLayout(buttonRow);
    resize(0, 0);

    connect(configMacroButton, &QPushButton::clicked, this,
            &CustomCommandButton::toggleConfigurationMode);
    connect(sendMacroButton, &QPushButton::clicked, this, &CustomCommandButton::sendButtonPressed);
    connect(stopMacroButton, &QPushButton::clicked, this, &CustomCommandButton::stopButtonPressed);
}

void CustomCommandButton::toggleConfigurationMode()
{
    // The flag starts false while the owning window hides the editors, so the first press shows
    // them.
    configurationMode = !configurationMode;
    macroEdit->setVisible(configurationMode);
    macroNameEdit->setVisible(configurationMode);
    // Leaving the editors renames the button, unless the name was cleared.
    if (!configurationMode && !macroNameEdit->text().isEmpty())
        sendMacroButton->setText(macroNameEdit->text());
}

void CustomCommandButton::sendButtonPressed()
{
    emit ccBtransmitMacroToList(macroEdit->toPlainText());
}

void CustomCommandButton::stopButtonPressed()
{
    emit ccBstopTransmitMacro();
}

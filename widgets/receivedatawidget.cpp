/*
 * Builds the receive window in code: the text edit above a row of Clear and Save buttons, with
 * Clear emptying the edit.
 */
#include "widgets/receivedatawidget.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

ReceiveDataWidget::ReceiveDataWidget(QWidget *parent)
    : QWidget(parent), edit(new QPlainTextEdit(this))
{
    auto *clearButton = new QPushButton(tr("Clear"), this);
    auto *saveButton = new QPushButton(tr("Save"), this);
    // Made without a parent; addLayout below makes it a child of the vertical layout.
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(clearButton);
    buttons->addWidget(saveButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(edit);
    layout->addLayout(buttons);
    // Starts at 300×600 pixels but may be shrunk down to 110×110.
    resize(300, 600);
    setMinimumSize(110, 110);

    connect(clearButton, &QPushButton::clicked, this,
            &ReceiveDataWidget::clearPlainTextEditContent);
    connect(saveButton, &QPushButton::clicked, this, &ReceiveDataWidget::savePlainTextEditToFile);
}

void ReceiveDataWidget::clearPlainTextEditContent()
{
    edit->clear();
}

// Saving is not offered yet: the button stays and writes nothing.
void ReceiveDataWidget::savePlainTextEditToFile() {}

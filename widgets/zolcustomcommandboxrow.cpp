#include "widgets/zolcustomcommandboxrow.h"

#include "widgets/modalrunner.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

ZolCustomCommandBoxRow::ZolCustomCommandBoxRow(QWidget *parent)
    : ZolCommandBoxRow(parent),
      sendButton(new QPushButton(tr("Send"), this)),
      answerLabel(new QLabel(this))
{
    sendButton->setEnabled(false);
    answerLabel->setFixedSize(100, 30);
    answerLabel->setStyleSheet(QStringLiteral("border: 1px solid gray;"));
    answerLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    answerLabel->setEnabled(false);
    gridLayout->addWidget(titleEdit, 0, 0);
    gridLayout->addWidget(commandEdit, 0, 1);
    gridLayout->addWidget(sendButton, 0, 2);
    gridLayout->addWidget(answerLabel, 0, 3);
    gridLayout->addWidget(onOffSwitch, 0, 4);
    connect(sendButton, &QPushButton::clicked, this, &ZolCustomCommandBoxRow::onSendButtonClicked);
    connect(commandEdit, &QLineEdit::textChanged, this, &ZolCustomCommandBoxRow::onTextChanged);
}

// Answers reach only a label the row itself has enabled (an active query row); whether
// the panel around the row is enabled does not matter.
void ZolCustomCommandBoxRow::setAnswerText(const QString &answer)
{
    if (answerLabel->isEnabledTo(this))
        answerLabel->setText(answer);
}

void ZolCustomCommandBoxRow::activate(bool active)
{
    titleEdit->setEnabled(active);
    commandEdit->setEnabled(active);
    sendButton->setEnabled(active);
    if (active)
        onTextChanged(commandEdit->text());
    else
        answerLabel->setEnabled(false);
}

void ZolCustomCommandBoxRow::showContextMenu(QPoint pos)
{
    QMenu menu(tr("Context menu"), this);
    addActivateEntry(menu);
    QAction *settings = menu.addAction(QStringLiteral("Settings"));
    connect(settings, &QAction::triggered, this, &ZolCustomCommandBoxRow::showSettingstMenu);
    menu.addSeparator();
    ModalRunner::exec(menu, mapToGlobal(pos));
}

void ZolCustomCommandBoxRow::setAutoSendMode(bool active)
{
    autoSendMode = active;
    sendButton->setText(active ? tr("Auto") : tr("Send"));
}

// A small tool window, shown without blocking; it deletes itself when closed.
void ZolCustomCommandBoxRow::showSettingstMenu()
{
    auto *window = new QWidget(this, Qt::Tool);
    window->setObjectName(QStringLiteral("autoSendSettings"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    window->setFixedSize(250, 150);
    window->setWindowTitle(QCoreApplication::translate("QDialog", "Settings"));
    auto *label = new QLabel(tr("Auto Send Mode:"), window);
    label->setFixedSize(150, 30);
    auto *modeBox = new QCheckBox(window);
    modeBox->setChecked(autoSendMode);
    auto *ok = new QPushButton(tr("OK"), window);
    auto *cancel = new QPushButton(tr("Cancel"), window);
    auto *layout = new QGridLayout(window);
    layout->addWidget(label, 0, 0);
    layout->addWidget(modeBox, 0, 1);
    layout->addWidget(ok, 1, 0);
    layout->addWidget(cancel, 1, 1);
    connect(cancel, &QPushButton::clicked, window, &QWidget::close);
    connect(ok, &QPushButton::clicked, window, [this, window, modeBox] {
        setAutoSendMode(modeBox->isChecked());
        window->close();
    });
    window->show();
}

// Only a query ("?") has an answer to show, and only while the row is switched on (the
// command edit is enabled exactly then); a command set on a switched-off row keeps the
// answer field off.
void ZolCustomCommandBoxRow::onTextChanged(QString text)
{
    answerLabel->setEnabled(commandEdit->isEnabledTo(this) && text.contains(QLatin1Char('?')));
}

void ZolCustomCommandBoxRow::onSendButtonClicked()
{
    const QString command = commandEdit->text();
    if (!command.isEmpty())
        emit sendCommand(command);
}

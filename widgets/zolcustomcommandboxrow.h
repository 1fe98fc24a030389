#pragma once
// The command row the device panels use: title, command, Send button, answer field and
// on/off switch. Send emits the command; the owner shows the device's answer with
// setAnswerText, which only a query row (command with "?") displays.
#include "widgets/zolcommandboxrow.h"

class QLabel;
class QPushButton;

class ZolCustomCommandBoxRow : public ZolCommandBoxRow
{
    Q_OBJECT

public:
    explicit ZolCustomCommandBoxRow(QWidget *parent = nullptr);

    void setAnswerText(const QString &answer);

public slots:
    void activate(bool active) override;
    void showContextMenu(QPoint pos) override;
    virtual void setAutoSendMode(bool active);
    virtual void showSettingstMenu();
    virtual void onTextChanged(QString text);

private slots:
    void onSendButtonClicked();

private:
    QPushButton *sendButton;
    QLabel *answerLabel;
    bool autoSendMode = false;
};

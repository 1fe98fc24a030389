#pragma once
// One row of a custom command-button window: a Send button that hands the row's macro on, a
// Stop button, and a Config button that shows the editors for the row's name and macro.
#include <QWidget>

class QLineEdit;
class QPushButton;
class QTextEdit;

class CustomCommandButton : public QWidget
{
    Q_OBJECT

public:
    explicit CustomCommandButton(QWidget *parent = nullptr);

    QPushButton *sendMacroButton;
    QPushButton *stopMacroButton;
    QPushButton *configMacroButton;
    QTextEdit *macroEdit;
    QLineEdit *macroNameEdit;

signals:
    void ccBtransmitMacroToList(const QString &macro);
    void ccBstopTransmitMacro();

public slots:
    void toggleConfigurationMode();
    void sendButtonPressed();
    void stopButtonPressed();

private:
    bool configurationMode = false;
};

#pragma once
// A radio button that carries a device command; the user edits command and caption from
// its context menu. The owner reads `command` and does the sending.
#include <QRadioButton>
#include <memory>

class ButtonCommandEditor;

class QKRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit QKRadioButton(QWidget *parent = nullptr);
    ~QKRadioButton() override;

    QString command;

public slots:
    void showContextMenu(const QPoint &pos);
    void setCmdForButton();

private:
    std::unique_ptr<ButtonCommandEditor> m_editor;
};

#pragma once
// A push button that carries a device command; the user edits command and caption from
// its context menu. The owner reads `command` and does the sending.
#include <QPushButton>
#include <memory>

class ButtonCommandEditor;

class QKPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit QKPushButton(QWidget *parent = nullptr);
    ~QKPushButton() override;

    QString command;

public slots:
    void showContextMenu(const QPoint &pos);
    void setCmdForButton();

private:
    std::unique_ptr<ButtonCommandEditor> m_editor;
};

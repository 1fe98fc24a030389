#pragma once
// A push button that carries a device command; the user edits command and caption from
// its context menu. The owner reads `command` and does the sending.
#include <QPushButton>
#include <memory>

class ConfButtonMenuDlg;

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
    QAction *m_commandEntry;
    // One dialog for the button's whole life, so it remembers its controls between uses.
    std::unique_ptr<ConfButtonMenuDlg> m_dialog;
};

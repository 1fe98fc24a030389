#pragma once
// A radio button that carries a device command; the user edits command and caption from
// its context menu. The owner reads `command` and does the sending.
#include <QRadioButton>
#include <memory>

class ConfButtonMenuDlg;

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
    QAction *m_commandEntry;
    // One dialog for the button's whole life, so it remembers its controls between uses.
    std::unique_ptr<ConfButtonMenuDlg> m_dialog;
};

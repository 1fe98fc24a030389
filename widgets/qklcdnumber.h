#pragma once
// An LCD number that carries the format its owner writes values in: fixed-point or
// exponential, with `decimals` digits after the point. The user edits the format from
// the context menu.
#include <QLCDNumber>
#include <memory>

class ConfLCDNumberMeniDlg;

class QKLcdNumber : public QLCDNumber
{
    Q_OBJECT

public:
    explicit QKLcdNumber(QWidget *parent = nullptr);
    ~QKLcdNumber() override;

    bool fixedNotation = false;
    int decimals = 0;

public slots:
    void showContextMenu(const QPoint &pos);
    void setCmdForButton();

private:
    QAction *m_settingsEntry;
    // One dialog for the LCD's whole life, so it remembers its controls between uses.
    std::unique_ptr<ConfLCDNumberMeniDlg> m_dialog;
};

#pragma once
// Edits the command and caption of a configurable push or radio button. The dialog keeps
// its own copy: the caller presets the edits, runs it and reads name and command after OK.
#include <QDialog>
#include <memory>

namespace Ui {
class ConfButtonMenuDlg;
}

class ConfButtonMenuDlg : public QDialog
{
    Q_OBJECT

public:
    explicit ConfButtonMenuDlg(QWidget *parent = nullptr);
    ~ConfButtonMenuDlg() override;

    // Fills the edits only; the stored values change on OK.
    void setButtonData(const QString &caption, const QString &buttonCommand);

    QString name;
    QString command;

public slots:
    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<Ui::ConfButtonMenuDlg> ui;
};

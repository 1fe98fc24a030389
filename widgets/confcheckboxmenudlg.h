#pragma once
// Edits command, caption and the two LED colours of an LED check box. The dialog keeps its
// own copy: the caller presets the controls, runs it and reads the values after OK.
#include "widgets/ledstylesheet.h"

#include <QDialog>
#include <memory>

namespace Ui {
class ConfCheckBoxMenuDlg;
}

class ConfCheckBoxMenuDlg : public QDialog
{
    Q_OBJECT

public:
    explicit ConfCheckBoxMenuDlg(QWidget *parent = nullptr);
    ~ConfCheckBoxMenuDlg() override;

    // Fills the controls only; the stored values change on OK.
    void setCheckBoxData(const QString &caption, const QString &boxCommand, int checkedColor,
                         int uncheckedColor);

    QString name;
    QString command;
    ledColor colorChecked = 0;
    ledColor colorUnchecked = 0;

public slots:
    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<Ui::ConfCheckBoxMenuDlg> ui;
};
